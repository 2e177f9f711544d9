#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "library/collection.h"
#include "teaching/technique_list.h"

namespace qelvani::tools {

// A line of data/banks/<code>.txt: "givens | page | the technique that it is an example of".
struct BankEntry {
  Grid givens;
  std::string page;
  std::string technique;
};

std::vector<BankEntry> shippedEntries(const Bank& bank);

// A bank's records, each with the grade, solution and fill order that teaching it by the list
// gives. A puzzle that the list cannot finish is left unsolved.
Collection teachAll(const Bank& bank, const std::vector<BankEntry>& entries,
                    const TechniqueList& list);

// Writes the tables of a fresh installation. A table that is there is the user's, and is left
// alone.
void installTables(const std::filesystem::path& folder, const TechniqueList& list,
                   const std::function<Collection(const Bank&)>& contentsOf);

}  // namespace qelvani::tools
