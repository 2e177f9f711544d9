// Nested almost-locked-set chains. Four cells of a line would have only three digits between them
// without three extra candidates, so one of the extras is true.
//
//    p q r     q r [x]     q r [y]     p q [z]       The third cell may lack q or r,
//                 |           |           :          and the fourth has either.
//                 x ===== hinge (y)       :
//                           x ===== x . . .
//
// A hinge that held the digit of an extra it sees would rule that one out, the leading extra by a
// strong link, and the last extra by a branch. So it loses that digit.

#include "techniques/dynamic/contradiction.h"
#include "techniques/dynamic/dynamic.h"
#include "techniques/dynamic/figure.h"
#include "techniques/dynamic/pivots.h"

namespace qelvani::dynamic {
namespace {

constexpr NamesView kNames{"嵌套ALS动态链(p270) ", kContradiction};

struct NestedSet {
  House line;
  Cell core;
  DigitSet coreDigits;
  std::array<Candidate, 3> extras;

  CellSet cells() const { return {core, extras[0].cell, extras[1].cell, extras[2].cell}; }
};

class Search {
 public:
  Search(const Board& board, Recorder& found) : board_(board), links_(board), found_(found) {}

  void searchLine(House line) {
    const int trivalueCount = cellsIn(line, 3).size();
    if (trivalueCount < 3 || (trivalueCount == 3 && cellsIn(line, 2).empty())) return;
    const auto trivalueCells = [&] { return cellsIn(line, 3); };
    CellSet cores;
    forEachRemaining(trivalueCells, found_, [&](Cell core) {
      cores |= core;
      NestedSet set{line, core, board_.candidates(core)};
      forEachRemaining(trivalueCells, found_, [&](Cell second) {
        const DigitSet pair = board_.candidates(second) & set.coreDigits;
        if (pair.size() != 2) return;
        set.extras[0] = extraOf(set, second);
        addThirdCell(set, pair, cores);
      });
    });
  }

 private:
  CellSet cellsIn(House line, int count) const {
    return board_.cellsWithCount(count) & line.cells();
  }

  Candidate extraOf(const NestedSet& set, Cell cell) const {
    return {cell, (board_.candidates(cell) - set.coreDigits).first()};
  }

  // The third cell has both digits of the pair, or else the lower, or else the higher.
  void addThirdCell(NestedSet& set, DigitSet pair, CellSet cores) {
    for (DigitSet shared : {pair, DigitSet(pair.first()), DigitSet(pair.last())}) {
      const auto thirdCells = [&] {
        return (cellsIn(set.line, shared.size() + 1) & board_.cellsWithAll(shared)) - cores -
               board_.cellsWithAny((set.coreDigits - shared) | set.extras[0].digit);
      };
      forEachRemaining(thirdCells, found_, [&](Cell third) {
        set.extras[1] = extraOf(set, third);
        addFourthCell(set, pair, cores);
      });
    }
  }

  void addFourthCell(NestedSet& set, DigitSet pair, CellSet cores) {
    const auto fourthCells = [&] {
      const CellSet withOneOfPair = board_.places(pair.first()) ^ board_.places(pair.last());
      return (cellsIn(set.line, 3) & withOneOfPair & board_.cellsWithAll(set.coreDigits - pair)) -
             cores - board_.cellsWithAny({set.extras[0].digit, set.extras[1].digit});
    };
    forEachRemaining(fourthCells, found_, [&](Cell fourth) {
      set.extras[2] = extraOf(set, fourth);
      for (const auto& extras : rotationsOf(set.extras[0], set.extras[1], set.extras[2])) {
        if (!found_.full()) searchHinges(set, extras[0], extras[1], extras[2]);
      }
    });
  }

  void searchHinges(const NestedSet& set, Candidate leading, Candidate second, Candidate third) {
    static constexpr Level kLead[] = {
        {.switches = false, .bivalueCells = false, .farGroups = FarGroups::kRefused}};
    const Branch start(ChainEnd{leading.cell, leading.digit, reachAcross(set.line)}, set.cells());
    forEachBranch(links_, start, kLead, [&](const Branch& lead) {
      const Cell hinge = lead.end().cell;
      const auto isSeen = [&](Candidate extra) {
        return links_.board().has(hinge, extra.digit) &&
               sightAcross(set.line, extra.cell).contains(hinge);
      };
      if (isSeen(second)) {
        growFromHinge(set, lead, second, third);
      } else if (isSeen(third)) {
        growFromHinge(set, lead, third, second);
      }
      return !found_.full();
    });
  }

  // The branch may walk back over the lead's own link.
  void growFromHinge(const NestedSet& set, const Branch& lead, Candidate seen, Candidate last) {
    const Candidate hinge{lead.end().cell, seen.digit};
    if (!board_.has(hinge.cell, hinge.digit)) return;
    for (const Step& step : stepsOutOf(links_, hinge, lead.end().digit)) {
      if (step.entered.reach != chains::Reach::kAll || step.far.last() == last.cell) continue;
      Branch branch = lead;
      branch.push(step);
      const std::optional<Branch> closed = growContradiction(links_, branch, 3, last);
      if (!closed) continue;

      Figure figure;
      for (Digit digit : set.coreDigits) figure.add({set.core, digit});
      figure.candidates.append(set.extras);
      figure.followSteps(*closed).lineTo(last).moveTo(hinge.cell).lineTo(seen);
      found_.strike(hinge.digit, hinge.cell, figure);
      figure.commit(set.cells(), kNames, found_);
      return;
    }
  }

  const Board& board_;
  const DynamicLinks links_;
  Recorder& found_;
};

}  // namespace

void findNestedSetChains(const Board& board, Recorder& found) {
  found.limitParts(9);
  Search search(board, found);
  for (House line : kLines) search.searchLine(line);
}

}  // namespace qelvani::dynamic
