/*
 * Builds a throwaway installation and gives tests raw access to its files. The four puzzles are
 * taught once with the given list, and each bank then gets a renumbered copy of that result.
 * Copying a DataFolder copies the files into a folder of its own, so a change in one does not show
 * in the other. The destructor removes the folder.
 */
#include "support/data_folder.h"

#include <cstdlib>
#include <fstream>

#include "common/shipped_list.h"
#include "shipping/shipping.h"
#include "tables/dbf.h"
#include "teaching/list_layout.h"

namespace qelvani::test {
namespace {

namespace fs = std::filesystem;

// In memory where possible, since every change of a table is synced.
fs::path newTemporaryFolder() {
  for (const fs::path& parent : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
    // mkdtemp replaces the X's in place, so the string must be writable and holds the real path on
    // success. On failure the next parent is tried.
    std::string name = parent / "qelvani-test-XXXXXX";
    if (mkdtemp(name.data())) return name;
  }
  throw std::runtime_error("no temporary folder");
}

}  // namespace

TechniqueList listOf(const std::vector<std::string>& modules) {
  const std::vector<TechniqueRow> shipped = tools::shippedList().rows();
  std::vector<TechniqueRow> rows(shipped.begin(), shipped.begin() + TechniqueRow::kFirstWalked - 1);
  for (const std::string& module : modules) {
    const auto row = std::ranges::find(shipped, module, &TechniqueRow::module);
    // A name that is not in the shipped list gets a bare row, so tests can use made-up modules
    // such as "a".
    rows.push_back(row == shipped.end() ? TechniqueRow{.module = module, .displayKind = 17} : *row);
  }
  // The three orders start out equal, so working order and base order differ only once a test
  // edits the list.
  for (int order = 1; TechniqueRow & row : rows)
    row.order = row.baseOrder = row.savedOrder = order++;
  return TechniqueList(rows);
}

DataFolder::DataFolder(const TechniqueList& list) : path_(newTemporaryFolder()) {
  std::vector<tools::BankEntry> entries;
  for (const char* puzzle : {kEasy, kNeedsIntersection, kNeedsSubset, kHard}) {
    entries.push_back({gridFromText(puzzle)});
  }
  const Collection taught = tools::teachAll(kPlayerBank, entries, list);
  tools::installTables(path_, list, [&](const Bank& bank) {
    Collection renumbered = taught;
    for (int i = 0; i < std::ssize(entries); ++i) {
      // A puzzle and its solve share an index and must get the same number: with firstNumber n,
      // the four run from n to n + 3.
      renumbered.puzzles[i].number = renumbered.solves[i].number = bank.firstNumber + i;
    }
    return renumbered;
  });
}

DataFolder::DataFolder(const DataFolder& other) : path_(newTemporaryFolder()) {
  fs::copy(other.path_, path_);
}

DataFolder::~DataFolder() {
  // The overload with an error code reports a failed removal there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path DataFolder::fileOf(const std::string& table) const { return path_ / fileNameOf(table); }

std::string DataFolder::bytesOf(const std::string& table) const {
  std::ostringstream bytes;
  // A file that cannot be opened gives an empty string here, not an exception.
  bytes << std::ifstream(fileOf(table), std::ios::binary).rdbuf();
  return bytes.str();
}

void DataFolder::overwrite(const std::string& table, const std::string& bytes) const {
  std::ofstream(fileOf(table), std::ios::binary) << bytes;
}

Collection DataFolder::stored(const std::string& puzzleTable, const std::string& solveTable) const {
  return {puzzleLayout().fromTable(decodeDbf(puzzleTable, bytesOf(puzzleTable))),
          solveLayout().fromTable(decodeDbf(solveTable, bytesOf(solveTable)))};
}

std::vector<TechniqueRow> DataFolder::storedRows() const {
  return techniqueLayout().fromTable(decodeDbf(kTechniqueTable, bytesOf(kTechniqueTable)));
}

int abuseFactor() {
  const char* factor = std::getenv("QELVANI_ABUSE");
  // An unset variable and one that is not a number both give 1.
  return factor ? parseNumber(factor).value_or(1) : 1;
}

}  // namespace qelvani::test
