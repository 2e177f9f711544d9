// Loops through a cell with three candidates. A stem leaves the pivot on one of them and forks into
// two branches, which come back to see the pivot on the other two.
//
//                 .--- first branch --- y ---.
//    x --- stem --+                          pivot (x y z)
//                 '--- second branch -- z ---'
//
// Whichever digit the pivot takes, one side of each weak link on the stem is true. That need not
// hold on a branch: the other branch may be the one that runs backwards.

#include "techniques/dynamic/dynamic.h"
#include "techniques/dynamic/figure.h"
#include "techniques/dynamic/growth.h"
#include "techniques/dynamic/pivots.h"

namespace qelvani::dynamic {
namespace {

// The second branch begins at level 4 and never arrives in the pivot.
constexpr Level kSecondBranch[] = {{.switches = false, .arrivals = Arrivals::kNone},
                                   {.arrivals = Arrivals::kNone},
                                   {.arrivals = Arrivals::kNone},
                                   {.arrivals = Arrivals::kNone}};

struct Loop {
  Cell pivot;
  Branch first;  // With the stem.
  Branch second;
  Figure figure;
};

// Whether the branch has come back to see its start cell on another of that cell's digits.
bool comesBack(const Branch& branch, DigitSet pivotDigits) {
  return (pivotDigits - branch.start().digit).contains(branch.end().digit) &&
         branch.end().sight.contains(branch.start().cell);
}

std::optional<Loop> closeLoop(const DynamicLinks& links, const Branch& first, DigitSet pivotDigits,
                              const ChainEnd& fork, std::span<const Level> levels) {
  const Cell pivot = first.start().cell;
  const Candidate byFirst{pivot, first.end().digit};
  const Candidate bySecond{pivot, (pivotDigits - first.start().digit - byFirst.digit).first()};
  const std::optional<Branch> second =
      growToTarget(links, Branch(fork, first.blocked()), {4, levels, Target{bySecond}});
  if (!second) return std::nullopt;
  Loop loop{pivot, first, *second};
  loop.figure.follow(first).add(byFirst).lineTo(byFirst);
  loop.figure.followSteps(*second).add(bySecond).lineTo(bySecond);
  return loop;
}

// The dynamic loop. A house link leads to one cell, where the first branch switches digit and takes
// one more step. The second branch starts from the digit switched to, as true in that cell, so the
// first branch runs backwards exactly when the pivot holds its digit. Its weak links strike.
class DynamicLoopStrikes {
 public:
  explicit DynamicLoopStrikes(const Branch& first) : last_(first.lastStep()) {
    if (last_.way == Way::kSwitch || last_.far.isGroup()) return;
    const chains::Node& before = first.steps()[1].far;
    const House house = before.reach == chains::Reach::kBox ? boxOf(before.last())
                                                            : lineOrBox(before.last(), last_.entry);
    atEntry_ = house.cells() & commonPeers(before.cellSet() | last_.entered.cellSet());
    atPivot_ = lineOrBox(last_.far.last(), first.start().cell).cells();
  }

  bool anyOn(const Board& board, CellSet spared) const {
    if (last_.way == Way::kSwitch) return (board.candidates(last_.entry) - switched()).any();
    return board.places(last_.from.digit).intersects(atEntry_ - spared) ||
           board.places(last_.digit).intersects(atPivot_ - spared);
  }

  void make(const Figure& figure, Recorder& found) const {
    if (last_.way == Way::kSwitch) found.keepOnly(switched(), last_.entry, figure);
    found.strike(last_.from.digit, atEntry_ - figure.cells(), figure);
    found.strike(last_.digit, atPivot_ - figure.cells(), figure);
  }

 private:
  static House lineOrBox(Cell a, Cell b) { return sharedLine({a, b}).value_or(boxOf(a)); }
  DigitSet switched() const { return {last_.from.digit, last_.digit}; }

  const Step& last_;
  CellSet atEntry_;
  CellSet atPivot_;
};

bool recordDynamicLoop(const Board& board, const DynamicLinks& links, const Branch& first,
                       DigitSet pivotDigits, Recorder& found) {
  const DynamicLoopStrikes strikes(first);
  if (!strikes.anyOn(board, first.blocked())) return false;
  ChainEnd fork = first.steps()[0].end();
  fork.digit = first.steps()[1].digit;
  const std::optional<Loop> loop = closeLoop(links, first, pivotDigits, fork, kSecondBranch);
  if (!loop) return false;
  strikes.make(loop->figure, found);
  if (!found.hasStrikes()) return false;
  for (const Branch* branch : {&loop->first, &loop->second}) {
    for (const Step& step : branch->steps()) {
      if (step.way == Way::kBivalue) found.mark(step.entry, CellCode::kBivalue);
    }
  }
  return loop->figure.commit(loop->pivot,
                             {"动态单元格标准环 (p275)", "Dynamic Continuous (Nice) Loop"}, found);
}

// The nested loop. Its stem is two bivalue cells, and it forks at the second of them, the hub.
void strikeNestedLoop(const Loop& loop, Recorder& found) {
  const Figure& figure = loop.figure;
  const auto strikeBetween = [&](const ChainEnd& end, Cell next, CellSet within = kCells) {
    const House house = sharedHouses({end.cell, next}).first();
    found.strike(end.digit, (house.cells() & within) - figure.cells(), figure);
  };
  const std::span<const Step> first = loop.first.steps();
  const std::span<const Step> second = loop.second.steps();

  strikeBetween(first[0].from, first[0].entry);
  const CellSet stem{first[0].entry, first[1].entry};
  if (const std::optional<House> row = sharedHouse(HouseKind::kRow, stem)) {
    found.strike(first[0].digit, row->cells() - stem, figure);
  } else {
    strikeBetween(first[1].from, first[1].entry);
  }

  // The hub's digit is in the hub or at the head of a branch. If the two heads exclude each other
  // too, exactly one of the three has it, and every other link of the branches is sound.
  const CellSet secondHead = second[0].entered.cellSet();
  if (!secondHead.within(peers(first[2].entry))) return;
  const CellSet seeingFork = commonPeers(secondHead | first[2].entry | first[1].entry);
  const auto strikeBranch = [&](std::span<const Step> steps) {
    strikeBetween(steps.front().from, steps.front().entry, seeingFork);
    for (const Step& step : steps.subspan(1)) {
      if (step.way != Way::kSwitch) strikeBetween(step.from, step.entry);
    }
    strikeBetween(steps.back().end(), loop.pivot);
  };
  strikeBranch(first.subspan(2));
  strikeBranch(second);
}

bool recordNestedLoop(const DynamicLinks& links, const Branch& first, DigitSet pivotDigits,
                      Recorder& found) {
  const ChainEnd hub = first.steps()[1].end();
  if (hub.digit == first.start().digit) return false;
  const std::optional<Loop> loop =
      closeLoop(links, first, pivotDigits, hub, std::span(kSecondBranch).first(3));
  if (!loop) return false;
  strikeNestedLoop(*loop, found);
  return loop->figure.commit(loop->pivot,
                             {"单元格嵌套动态环 (p279)", "Dynamic Grouped Continuous Loop"}, found);
}

// Offers `record` every first branch that comes back, from each pivot's digits in the given order
// of their ranks. After a find the search goes on over fresh links.
template <typename Record>
void searchPivots(const Board& board, std::array<int, 3> digitOrder, std::span<const Level> levels,
                  Recorder& found, Record record) {
  found.limitParts(9);
  DynamicLinks links(board);
  forEachPivotCell(board, 3, found, [&](Cell pivot) {
    const DigitSet digits = board.candidates(pivot);
    for (int rank : digitOrder) {
      const Branch start(Candidate{pivot, digits.nth(rank)});
      forEachBranch(links, start, levels, [&](const Branch& first) {
        if (comesBack(first, digits) && record(links, first, digits)) links = DynamicLinks(board);
        return !found.full();
      });
      if (found.full()) return;
    }
  });
}

}  // namespace

void findDynamicCellLoops(const Board& board, Recorder& found) {
  static constexpr Level kFirstBranch[] = {
      {.switches = false, .bivalueCells = false, .farGroups = FarGroups::kRefused},
      {.houseLinks = false, .bivalueCells = false},
      {}};
  searchPivots(board, {0, 2, 1}, kFirstBranch, found,
               [&](const DynamicLinks& links, const Branch& first, DigitSet digits) {
                 return recordDynamicLoop(board, links, first, digits, found);
               });
}

void findNestedCellLoops(const Board& board, Recorder& found) {
  static constexpr Level kBivalueCell{.switches = false, .houseLinks = false};
  static constexpr Level kFirstBranch[] = {kBivalueCell, kBivalueCell, kBivalueCell, {}};
  searchPivots(board, {0, 1, 2}, kFirstBranch, found,
               [&](const DynamicLinks& links, const Branch& first, DigitSet digits) {
                 return recordNestedLoop(links, first, digits, found);
               });
}

}  // namespace qelvani::dynamic
