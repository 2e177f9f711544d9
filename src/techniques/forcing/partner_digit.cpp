// A forcing loop in which a partner digit b folds one of the three places of a into another.
//
//   lone          far           boxed   outside
//    a      |     a b     |     a b       b        a and b have three places each in the line.
//           |             |    (a b)               The pair cell.
//
// If the boxed place holds a, the pair cell holds b, and the line's b must go to the far place. So
// the lone place holds a, or the far place holds a or b. One branch grows from the lone place, and
// one from what both digits imply: that the far place holds no third digit. A candidate that both
// branches rule out is struck.

#include "techniques/forcing/forcing.h"
#include "techniques/forcing/levels.h"
#include "techniques/forcing/pivot.h"

namespace qelvani::forcing {
namespace {

using dynamic::Branch;
using dynamic::Figure;
using dynamic::Verdict;

constexpr int kMaxParts = 9;
constexpr std::array kSwitchOnly = {Level{.houseLinks = false, .bivalueCells = false}};

struct Pattern {
  Digit digit;
  Digit partner;
  Cell lone;
  Cell far;
  Cell boxed;
  Cell outside;
  Cell pairCell;

  CellSet cells() const { return {lone, far, boxed, outside, pairCell}; }

  Figure figure() const {
    Figure drawn;
    drawn.moveTo(far);
    for (Cell cell : {far, boxed, outside, pairCell}) {
      drawn.add({cell, partner}).lineTo({cell, partner});
    }
    for (Cell cell : {pairCell, boxed}) drawn.add({cell, digit}).lineTo({cell, digit});
    return drawn;
  }
};

std::optional<Pattern> patternOf(const Board& board, const Pivot& pivot, House line,
                                 Digit partner) {
  const Digit digit = pivot.first().digit;
  const CellSet partnerPlaces = board.places(partner, line);
  const CellSet shared = partnerPlaces & pivot.cells;
  if (shared.size() != 2 || partnerPlaces.size() != 3) return std::nullopt;

  const Cell outside = (partnerPlaces - shared).first();
  const CellSet box = boxCells(outside);
  const CellSet pairCells = (board.cellsWithExactly({digit, partner}) & box) - line.cells();
  if (pairCells.empty() || !shared.intersects(box)) return std::nullopt;
  if (housesMeeting(HouseKind::kBox, pivot.cells).size() != 3) return std::nullopt;
  return Pattern{.digit = digit,
                 .partner = partner,
                 .lone = (pivot.cells - shared).first(),
                 .far = (shared - box).first(),
                 .boxed = (shared & box).first(),
                 .outside = outside,
                 .pairCell = pairCells.first()};
}

// The steps of the search return false once the recorder is full.
class PartnerSearch {
 public:
  PartnerSearch(const Board& board, const Pivot& pivot, const Pattern& pattern, Recorder& found)
      : board_(board), pivot_(pivot), pattern_(pattern), found_(found), links_(board) {}

  bool run() {
    const Branch lone(Candidate{pattern_.lone, pattern_.digit}, pattern_.cells());
    return dynamic::forEachBranch(links_, lone, kAnySteps<2>, [&](const Branch& lead) {
      const Branch far(Candidate{pattern_.far, pattern_.digit}, lead.blocked());
      return dynamic::forEachBranch(links_, far, kSwitchOnly, [&](const Branch& switched) {
        return switched.end().digit == pattern_.partner || tryBranches(lead, switched);
      });
    });
  }

 private:
  bool tryBranches(const Branch& lead, const Branch& switched) {
    const auto judge = [&](const Branch& branch) {
      return targetOf(lead, branch) ? Verdict::kClose : Verdict::kDescend;
    };
    const std::optional<Branch> branch =
        targetOf(lead, switched)
            ? switched
            : dynamic::grow(links_, switched,
                            {.firstLevel = 4, .levels = kAnySteps<4>, .target = {}}, judge);
    if (!branch) return true;

    const Candidate target{*targetOf(lead, *branch), lead.end().digit};
    Figure figure = pattern_.figure();
    figure.follow(lead).follow(*branch).add(target).lineTo(target);
    figure.lineTo({lead.end().cell, target.digit});
    conclude(pivot_, figure, {target}, "区域除一动态环(p6125)", found_);
    links_ = dynamic::DynamicLinks(board_);
    return !found_.full();
  }

  // The cell that loses the lead's digit either way: the first that both ends see, if it is on no
  // branch, or the one where the branch ends on another digit.
  std::optional<Cell> targetOf(const Branch& lead, const Branch& branch) const {
    const CellSet seenByLead = board_.places(lead.end().digit) & lead.end().sight;
    const dynamic::ChainEnd& end = branch.end();
    if (end.digit == lead.end().digit) {
      const std::optional<Cell> seen = (seenByLead & end.sight).firstIfAny();
      return seen && !branch.blocked().contains(*seen) ? seen : std::nullopt;
    }
    const bool fillsCell =
        end.reach == chains::Reach::kAll && branch.lastStep().way != dynamic::Way::kBivalue;
    return fillsCell && seenByLead.contains(end.cell) ? std::optional(end.cell) : std::nullopt;
  }

  const Board& board_;
  const Pivot& pivot_;
  const Pattern& pattern_;
  Recorder& found_;
  dynamic::DynamicLinks links_;
};

}  // namespace

void findPartnerDigitLoops(const Board& board, Recorder& found) {
  found.limitParts(kMaxParts);
  forEachLinePivot(board, 3, 0, found, [&](const Pivot& pivot) {
    const House line = *sharedLine(pivot.cells);
    for (Digit partner : kDigits) {
      const std::optional<Pattern> pattern = patternOf(board, pivot, line, partner);
      if (pattern && !PartnerSearch(board, pivot, *pattern, found).run()) return;
    }
  });
}

}  // namespace qelvani::forcing
