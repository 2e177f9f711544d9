/*
 * Searches for puzzles that the list can teach to the end, by climbing over their givens in many
 * lineages. breed runs these batch by batch, followLineage climbs by a score, and examine supplies
 * the facts behind it by solving the puzzle. The counts in examplesOfRow change only between
 * batches, so the lineages of a batch read them without a lock, and all see the same ones.
 */
#include "banks/breeding.h"

#include <fmt/format.h>

#include <set>

#include "common/generator.h"
#include "common/parallel.h"
#include "common/text_file.h"
#include "common/whole_solve.h"

namespace qelvani::tools {
namespace {

// Lineages run side by side in batches of a fixed size, so that the cores' number changes nothing.
constexpr int kBatchSize = 64;

std::optional<Specimen> examine(const Grid& givens, TechniqueList& list, int lineage) {
  Specimen specimen{.givens = givens, .lineage = lineage};
  Solve solve(givens);
  list.startPuzzle();
  const Step end = teachToEnd(solve, [&] {
    ++specimen.techniqueSteps;
    return walkList(solve, list);
  });
  if (!std::holds_alternative<Completion>(end)) return std::nullopt;
  for (int row = 0; row < std::ssize(list.rows()); ++row) {
    if (!list.rows()[row].isUsed()) continue;
    specimen.rowsUsed.push_back(row);
    if (difficultyOf(list.rows()[row]) >= difficultyOf(list.rows()[specimen.hardestRow])) {
      specimen.hardestRow = row;
    }
  }
  if (!specimen.rowsUsed.empty()) specimen.lastOrder = list.rows()[specimen.rowsUsed.back()].order;
  return specimen;
}

// Of lineages 0 to 3, the even ones score by the hardest row and the odd ones by rarity, and 2 and
// 3 first climb by resistance, for 4 times as many tries. The list is a copy because each solve
// marks its rows as used.
std::vector<Specimen> followLineage(TechniqueList list, int lineage, int tries, std::uint32_t seed,
                                    const std::vector<int>& examplesOfRow) {
  Random random(seed, lineage);
  std::vector<Specimen> kept;
  std::set<int> rowsSeen;
  // Besides scoring, this collects each puzzle that needs a row new to the lineage, whether or not
  // climb moves on to it.
  const auto interest = [&](const Grid& givens) {
    const std::optional<Specimen> specimen = examine(givens, list, lineage);
    if (!specimen) return -1;
    int rarity = 0;
    bool isNew = false;
    for (int row : specimen->rowsUsed) {
      // A row with no examples yet adds 10000, one with 4 adds 2000.
      rarity += 10000 / (1 + examplesOfRow[row]);
      isNew |= rowsSeen.insert(row).second;
    }
    if (isNew) kept.push_back(*specimen);
    // Row 12 with 30 steps scores 1230, under row 13 with 5 steps at 1305.
    return lineage % 2 == 0 ? 100 * specimen->hardestRow + specimen->techniqueSteps : rarity;
  };
  // Resistance is a smoother slope than the list's rows, and leads to the very hard puzzles.
  const Grid start =
      climb(randomPuzzle(random), lineage % 4 < 2 ? 0 : 4 * tries, random, resistance);
  const std::optional<Specimen> last =
      examine(climb(start, tries, random, interest), list, lineage);
  if (last && (kept.empty() || kept.back().givens != last->givens)) kept.push_back(*last);
  return kept;
}

}  // namespace

int difficultyOf(const TechniqueRow& row) { return number(row.difficulty); }

std::vector<Specimen> breed(const TechniqueList& list, int lineages, int tries, std::uint32_t seed,
                            unsigned threads) {
  std::vector<Specimen> all;
  std::vector<int> examplesOfRow(list.rows().size());
  for (int first = 0; first < lineages; first += kBatchSize) {
    std::vector<std::vector<Specimen>> batch(std::min(kBatchSize, lineages - first));
    forEachInParallel(
        batch.size(),
        [&](int i) { batch[i] = followLineage(list, first + i, tries, seed, examplesOfRow); },
        threads);
    // Goes in lineage order once the whole batch is done, so that the threads' order has no effect
    // on the result.
    for (const std::vector<Specimen>& lineage : batch) {
      all.insert(all.end(), lineage.begin(), lineage.end());
      for (const Specimen& specimen : lineage) {
        for (int row : specimen.rowsUsed) ++examplesOfRow[row];
      }
    }
    fmt::print(stderr, "\r{} of {} lineages, {} rows used", first + batch.size(), lineages,
               std::ranges::count_if(examplesOfRow, [](int count) { return count > 0; }));
  }
  fmt::print(stderr, "\n");
  return all;
}

}  // namespace qelvani::tools
