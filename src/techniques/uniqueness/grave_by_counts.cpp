// The bivalue universal grave. A board on which every empty cell has two candidates, and every
// candidate two places in each house, has no solution or two. If a few surplus candidates are all
// that keeps the board from this, one of them is true, and whatever contradicts them all is false.
//
// The surplus is recognised here by how many places a candidate has in its box, row and column.

#include <fmt/format.h>

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

// Room for four trivalue cells, or for one beside a cell of any size.
using Candidates = InlineVector<Candidate, 12>;

CellSet cellsOf(const Candidates& candidates) {
  CellSet cells;
  for (Candidate candidate : candidates) cells |= candidate.cell;
  return cells;
}

DigitSet digitsOf(const Candidates& candidates, CellSet cells = kCells) {
  DigitSet digits;
  for (Candidate candidate : candidates) {
    if (cells.contains(candidate.cell)) digits |= candidate.digit;
  }
  return digits;
}

Candidates candidatesOf(const Board& board, CellSet cells, DigitSet digits) {
  Candidates candidates;
  for (Cell cell : cells) {
    for (Digit digit : board.candidates(cell) & digits) candidates.push_back({cell, digit});
  }
  return candidates;
}

// The candidates of the cells that have more than two, by their places in their three houses.
struct Tally {
  Tally(const Board& board, CellSet wideCells) : cells(wideCells) {
    for (Candidate candidate : candidatesOf(board, cells, kDigits)) {
      std::array<int, 3> counts;
      std::ranges::transform(housesOf(candidate.cell), counts.begin(), [&](House house) {
        return board.places(candidate.digit, house).size();
      });
      std::ranges::sort(counts);
      if (counts == std::array{3, 3, 3}) {
        grave.push_back(candidate);
      } else if (counts == std::array{2, 3, 3}) {
        near.push_back(candidate);
      } else if (counts.front() >= 3) {
        crowded.push_back(candidate);
      }
    }
  }

  CellSet withGraveDigits(int count) const {
    return cells.where([&](Cell cell) { return digitsOf(grave, cell).size() == count; });
  }
  DigitSet shownIn(Cell cell) const { return digitsOf(grave, cell) | digitsOf(crowded, cell); }

  CellSet cells;
  Candidates grave;    // Three places in each house.
  Candidates near;     // Three in two houses, and two in the third.
  Candidates crowded;  // At least three in each, and more in some.
};

Candidates allButGraveDigits(const Board& board, const Tally& tally) {
  return candidatesOf(board, tally.cells, ~digitsOf(tally.grave));
}

Candidates crowdedDigitInPeer(const Board& board, const Tally& tally) {
  const DigitSet digit = digitsOf(tally.crowded);
  const auto peer = (board.bivalueCells() & commonPeers(cellsOf(tally.crowded))).firstIfAny();
  return digit.size() == 1 && peer ? candidatesOf(board, *peer, digit) : Candidates();
}

Candidates nearDigits(const Board&, const Tally& tally) {
  Candidates struck;
  for (Cell cell : cellsOf(tally.near)) struck.push_back({cell, digitsOf(tally.near, cell).last()});
  return struck;
}

Candidates commonGraveDigit(const Board& board, const Tally& tally) {
  const DigitSet thrice = kDigits.where(
      [&](Digit digit) { return std::ranges::count(tally.grave, digit, &Candidate::digit) == 3; });
  return candidatesOf(board, tally.withGraveDigits(2), thrice);
}

Candidates loneGraveDigit(const Board& board, const Tally& tally) {
  const auto lone = tally.withGraveDigits(1).firstIfAny();
  if (!lone) return {};
  return candidatesOf(board, tally.withGraveDigits(2), tally.shownIn(*lone).first());
}

Candidates crowdedBesideGraveDigit(const Board& board, const Tally& tally) {
  const DigitSet digit = digitsOf(tally.crowded);
  if (digit.size() != 1) return {};
  return candidatesOf(board, cellsOf(tally.grave) & cellsOf(tally.crowded), digit);
}

struct Form {
  int trivalueCells;
  int largerCells;
  std::optional<int> grave, near, crowded;  // How many digits of each kind, where that matters.
  Candidates (*toStrike)(const Board&, const Tally&);
  std::string_view name;
  int type;

  bool fits(const Tally& tally) const {
    const auto counts = [](std::optional<int> wanted, const Candidates& candidates) {
      return !wanted || *wanted == candidates.size();
    };
    return counts(grave, tally.grave) && counts(near, tally.near) && counts(crowded, tally.crowded);
  }
};

constexpr auto kAny = std::nullopt;
constexpr Form kForms[] = {
    {1, 0, 1, kAny, kAny, allButGraveDigits, "标准型 BUG+(p124)", 1},
    {3, 0, kAny, kAny, 3, crowdedDigitInPeer, "同数 BUG+3 (p128)", 2},
    {2, 0, 2, 1, kAny, nearDigits, "异数 BUG+2 (p129)", 2},
    {2, 0, 2, 2, kAny, nearDigits, "异数 BUG+2 (p130-1)", 2},
    {0, 1, 2, kAny, kAny, allButGraveDigits, "真数 BUG+2 (p130-2)", 2},
    {3, 0, 4, kAny, kAny, commonGraveDigit, "异数 BUG+3 (p131)", 2},
    {1, 1, 3, 3, kAny, loneGraveDigit, "异数 BUG+3(p132-1)", 2},
    {4, 0, 2, kAny, 3, crowdedBesideGraveDigit, "异数 BUG+4(p132-2)", 2},
};

bool contradicts(Candidate a, Candidate b) {
  return a.cell == b.cell ? a.digit != b.digit : a.digit == b.digit && sees(a.cell, b.cell);
}

// The counts only suggest a grave. This is the proof: the wide cells can be cut down to a grave by
// taking only candidates that contradict each of those to be struck.
bool eachLeadsToGrave(const Board& board, CellSet wideCells, const Candidates& struck) {
  if (wideCells.empty()) return isGrave(board, board.emptyCells());
  const Cell cell = wideCells.first();
  const DigitSet digits = board.candidates(cell);
  const DigitSet maySurplus = digits.where([&](Digit digit) {
    return std::ranges::all_of(struck, [&](Candidate c) { return contradicts(c, {cell, digit}); });
  });
  for (Digit low : digits) {
    for (Digit high : digits.after(low)) {
      if ((digits - low - high).within(maySurplus) &&
          eachLeadsToGrave(narrowed(board, cell, {low, high}), wideCells - cell, struck)) {
        return true;
      }
    }
  }
  return false;
}

// On a board that is a grave already, one solution is as good as the other.
void chooseOneSolution(const Board& board, Recorder& found) {
  const auto cell = board.bivalueCells().firstIfAny();
  if (!cell) return;
  found.strike(board.candidates(*cell).first(), *cell, {*cell});
  found.commit({"全双值格 (这是一个多解题)"});
}

}  // namespace

void findGraveByCounts(const Board& board, Recorder& found) {
  const CellSet wideCells = cellsWithAtLeast(board, 3);
  if (wideCells.empty()) return chooseOneSolution(board, found);
  const int trivalue = board.trivalueCells().size();
  for (const Form& form : kForms) {
    if (form.trivalueCells != trivalue || form.largerCells != wideCells.size() - trivalue) continue;
    const Tally tally(board, wideCells);
    if (!form.fits(tally)) continue;
    const Candidates struck = form.toStrike(board, tally);
    if (struck.empty() || !eachLeadsToGrave(board, wideCells, struck)) return;

    for (auto [cell, digit] : struck) found.strike(digit, cell, wideCells);
    for (Cell cell : wideCells) found.highlight(cell, tally.shownIn(cell));
    found.commit({fmt::format("全双值格 {}", form.name),
                  fmt::format("Bivalue Universal Grave Type {}", form.type)});
    return;
  }
}

}  // namespace qelvani::uniqueness
