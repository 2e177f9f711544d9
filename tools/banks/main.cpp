// Fills data/banks with puzzles chosen by the rows of the shipped list that they need.

#include <fmt/format.h>
#include <fmt/os.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "banks/breeding.h"
#include "common/shipped_list.h"
#include "common/text_file.h"

namespace qelvani::tools {
namespace {

constexpr std::size_t kBankSize = 100;

// A bank of puzzles whose hardest rows have a difficulty in this range. The exercises, and the test
// bank beside them, aim at a mean order of the last row that their puzzles need, which their tables
// name as the highest. The aims rise with the exercises' numbers, a few rows apart, so that a small
// change in what a row finds keeps them in order. A bank with no aim takes its rows in turn. The
// banks choose in this order, the hardest first.
struct Grade {
  int bank;
  int lowest;
  int highest;
  std::optional<int> aim;
};

const std::vector<Grade> kGrades = {
    {301, 9, 10, {}}, {304, 8, 8, 88}, {314, 8, 8, 76}, {313, 7, 7, 69},
    {312, 7, 7, 64},  {311, 7, 7, 60}, {310, 7, 7, 56}, {309, 6, 6, 51},
    {308, 6, 6, 45},  {307, 6, 6, 38}, {306, 5, 5, 31}, {305, 5, 5, 23},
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

  // Easiest first.
  std::vector<const Specimen*> graded(const Grade& grade) {
    std::vector<const Specimen*> candidates;
    for (const Specimen& each : specimens_) {
      const int difficulty = difficultyOf(rows_[each.hardestRow]);
      if (grade.lowest <= difficulty && difficulty <= grade.highest) candidates.push_back(&each);
    }
    Chosen chosen;
    if (grade.aim) {
      aimAt(*grade.aim, candidates, grade.lowest, chosen);
    } else {
      takeRowsInTurn(candidates, grade.lowest, chosen);
    }
    if (chosen.size() < kBankSize) {
      throw InputError(fmt::format("only {} puzzles for {}", chosen.size(), grade.bank));
    }
    std::vector<const Specimen*> easiestFirst;
    for (const auto& [rank, each] : chosen) easiestFirst.push_back(each);
    return easiestFirst;
  }

 private:
  using Chosen = std::multimap<std::pair<int, int>, const Specimen*>;

  // So that no common row crowds out the others.
  void takeRowsInTurn(const std::vector<const Specimen*>& candidates, int purpose, Chosen& chosen) {
    for (std::size_t before = SIZE_MAX; chosen.size() != before;) {
      before = chosen.size();
      std::set<int> rowsServed;
      for (const Specimen* each : candidates) {
        if (chosen.size() == kBankSize || isTaken(*each, purpose)) continue;
        if (!rowsServed.insert(each->hardestRow).second) continue;
        take(*each, purpose);
        chosen.emplace(hardness(*each), each);
      }
    }
  }

  // Takes the puzzle nearest the aim from above while the mean of those taken is under it, and
  // from below while it is not, or from the other side when one runs out. Of those on a side, a
  // hardest row that the bank has needed less often comes first.
  void aimAt(int aim, std::vector<const Specimen*> candidates, int purpose, Chosen& chosen) {
    std::ranges::stable_sort(candidates, {},
                             [&](const Specimen* each) { return std::abs(each->lastOrder - aim); });
    std::map<int, int> timesOfRow;
    int sum = 0;
    const auto nearest = [&](bool fromAbove) {
      const Specimen* best = nullptr;
      for (const Specimen* each : candidates) {
        if ((each->lastOrder > aim) != fromAbove) continue;
        if (best && timesOfRow[each->hardestRow] >= timesOfRow[best->hardestRow]) continue;
        if (isTaken(*each, purpose)) continue;
        best = each;
        if (timesOfRow[best->hardestRow] == 0) break;
      }
      return best;
    };
    while (chosen.size() < kBankSize) {
      const bool fromAbove = sum < aim * std::ssize(chosen);
      const Specimen* next = nearest(fromAbove);
      if (!next) next = nearest(!fromAbove);
      if (!next) return;
      ++timesOfRow[next->hardestRow];
      sum += next->lastOrder;
      take(*next, purpose);
      chosen.emplace(hardness(*next), next);
    }
  }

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
  for (const Grade& grade : kGrades) {
    std::vector<std::string> lines;
    double sum = 0;
    for (const Specimen* each : stock.graded(grade)) {
      lines.push_back(qelvani::toText(each->givens));
      sum += each->lastOrder;
    }
    writeBank(grade.bank,
              fmt::format("The hardest row needed has difficulty {}{}.", grade.lowest,
                          grade.highest > grade.lowest ? " or more" : ""),
              lines);
    fmt::print(stderr, "{}: the last row needed is at {:.1f} on average\n", grade.bank,
               sum / std::ssize(lines));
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
