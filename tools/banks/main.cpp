// Fills data/banks with puzzles chosen by the rows of the shipped list that they need.

#include <fmt/format.h>
#include <fmt/os.h>

#include <CLI/CLI.hpp>
#include <map>
#include <set>
#include <span>

#include "banks/breeding.h"
#include "common/shipped_list.h"
#include "common/text_file.h"

namespace qelvani::tools {
namespace {

constexpr std::size_t kBankSize = 100;

// Banks whose hardest rows have a difficulty in this range. They share its puzzles, easiest first.
struct Tier {
  int lowest;
  int highest;
  std::vector<int> banks;
};

const std::vector<Tier> kTiers = {
    {9, 10, {301}},          {8, 8, {304}},      {8, 8, {314}}, {7, 7, {310, 311, 312, 313}},
    {6, 6, {307, 308, 309}}, {5, 5, {305, 306}},
};

class Stock {
 public:
  Stock(const TechniqueList& list, std::vector<Specimen> specimens)
      : rows_(list.rows()), specimens_(std::move(specimens)) {}

  // An example of each row that has a page, or of each that has none, then more until there are
  // enough. The best example needs nothing harder than its row, and is short.
  std::vector<std::string> examples(bool withPage) {
    std::multimap<int, std::string> lines;
    for (std::size_t before = SIZE_MAX; lines.size() < kBankSize && lines.size() != before;) {
      before = lines.size();
      for (int row = 0; row < std::ssize(rows_); ++row) {
        if (rows_[row].page.empty() == withPage) continue;
        const Specimen* best = nullptr;
        for (const Specimen& each : specimens_) {
          if (!std::ranges::binary_search(each.rowsUsed, row)) continue;
          if ((!best || hardness(each) < hardness(*best)) && !isTaken(each, -row)) best = &each;
        }
        if (!best) continue;
        lines.emplace(
            row, fmt::format("{} | {} | {}", take(*best, -row), rows_[row].page, rows_[row].name));
      }
    }
    std::vector<std::string> inListOrder;
    for (const auto& [row, line] : lines) inListOrder.push_back(line);
    return inListOrder;
  }

  // The tier's rows take turns, so that no common one crowds out the others.
  std::vector<std::string> graded(const Tier& tier) {
    const std::size_t wanted = kBankSize * tier.banks.size();
    std::multimap<std::pair<int, int>, std::string> lines;
    for (std::size_t before = SIZE_MAX; lines.size() != before;) {
      before = lines.size();
      std::set<int> rowsServed;
      for (const Specimen& each : specimens_) {
        const int difficulty = difficultyOf(rows_[each.hardestRow]);
        if (lines.size() == wanted || difficulty < tier.lowest || difficulty > tier.highest)
          continue;
        if (isTaken(each, tier.lowest) || !rowsServed.insert(each.hardestRow).second) continue;
        lines.emplace(hardness(each), take(each, tier.lowest));
      }
    }
    if (lines.size() < wanted) {
      throw InputError(fmt::format("only {} puzzles of difficulty {}", lines.size(), tier.lowest));
    }
    std::vector<std::string> easiestFirst;
    for (const auto& [rank, line] : lines) easiestFirst.push_back(line);
    return easiestFirst;
  }

 private:
  static std::pair<int, int> hardness(const Specimen& specimen) {
    return {specimen.hardestRow, specimen.techniqueSteps};
  }
  // A lineage serves each purpose once, since its puzzles are alike.
  bool isTaken(const Specimen& specimen, int purpose) const {
    return served_.contains({specimen.lineage, purpose}) ||
           taken_.contains(qelvani::toText(specimen.givens));
  }
  std::string take(const Specimen& specimen, int purpose) {
    served_.insert({specimen.lineage, purpose});
    return *taken_.insert(qelvani::toText(specimen.givens)).first;
  }

  const std::vector<TechniqueRow>& rows_;
  std::vector<Specimen> specimens_;
  std::set<std::pair<int, int>> served_;
  std::set<std::string> taken_;
};

void writeBank(int code, std::string_view description, std::span<const std::string> lines) {
  fmt::output_file(sourcePath(fmt::format("data/banks/{}.txt", code)).string())
      .print("# {}\n# Made by qelvani-banks.\n{}\n", description, fmt::join(lines, "\n"));
}

void fillBanks(Stock& stock) {
  writeBank(302, "Examples of the rows that have no page: givens | page | technique",
            stock.examples(false));
  writeBank(303, "Examples of the rows that have a page: givens | page | technique",
            stock.examples(true));
  for (const Tier& tier : kTiers) {
    const std::vector<std::string> lines = stock.graded(tier);
    const std::string description =
        fmt::format("The hardest row needed has difficulty {}{}.", tier.lowest,
                    tier.highest > tier.lowest ? " or more" : "");
    for (std::size_t i = 0; i < tier.banks.size(); ++i) {
      writeBank(tier.banks[i], description, std::span(lines).subspan(i * kBankSize, kBankSize));
    }
  }
}

}  // namespace
}  // namespace qelvani::tools

int main(int argc, char** argv) {
  using namespace qelvani::tools;

  CLI::App app(
      "Breeds puzzles, and rewrites data/banks. The same seed and list give the same banks.");
  int lineages = 4096;
  int tries = 250;
  std::uint32_t seed = 1;
  unsigned threads = 0;
  app.add_option("--lineages", lineages);
  app.add_option("--tries", tries, "Changes of givens to try in each lineage");
  app.add_option("--seed", seed);
  app.add_option("--threads", threads, "Threads to breed on; by default one for each core");
  CLI11_PARSE(app, argc, argv);
  try {
    const qelvani::TechniqueList list = shippedList();
    Stock stock(list, breed(list, lineages, tries, seed, threads));
    fillBanks(stock);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
