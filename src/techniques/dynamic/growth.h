#pragma once

// How the branches of dynamic chains, dynamic loops and forcing loops grow.
//
// A branch grows depth first, one step for each level. A level tries the five ways of
// chains/extension.h in order: switches (box, row, then column links, each by ascending digit), box
// links, row links, column links and bivalue cells (each in board order of the entry cell). No step
// uses a blocked cell of the branch. The order decides which chain is shown; it need not be the
// shortest.
//
//   growToTarget()    until the branch removes or places a given candidate
//   forEachBranch()   every branch of a fixed length
//   grow()            with a judge of the caller's own; the other two are built on it
//
// A judge or visitor may start other growths, and may assign a fresh table to the `links` in use.
// The search then goes on over the new links from where it stood.

#include <optional>
#include <span>
#include <utility>

#include "techniques/dynamic/branch.h"

namespace qelvani::dynamic {

// Which strong links may end in a group. The far node is judged as the table gives it, so a bent
// link always counts as ending in one. A link refused so can still be entered from its other side.
enum class FarGroups : std::uint8_t { kAllowed, kOfBoxLinksOnly, kRefused };

// Which steps may arrive in the target cell. A bivalue step never does.
enum class Arrivals : std::uint8_t { kAny, kBySwitch, kNone };

// The rules for one step of a branch.
struct Level {
  bool switches = true;  // Only from an end that canSwitch, as a start cell can.
  bool houseLinks = true;
  bool bivalueCells = true;
  FarGroups farGroups = FarGroups::kAllowed;
  Arrivals arrivals = Arrivals::kAny;
};

// The cell that a branch is to decide. A step arrives, and so closes the branch, if its far node is
// this cell alone and its digit serves the aim, even though the cell is blocked. Any other house
// link that ends there is refused. Whether the branch may otherwise pass through the cell depends,
// as for every cell, on whether the branch avoids it.
struct Target {
  enum class Aim : std::uint8_t { kRemove, kPlace };

  Candidate candidate;
  Aim aim = Aim::kRemove;

  bool isServedBy(Digit arriving) const {
    return (arriving == candidate.digit) == (aim == Aim::kPlace);
  }
};

struct Growth {
  // Levels are numbered through a whole figure, so a later branch need not begin with 1. Level 5
  // gives up on box links at the first entry cell in the end's own box.
  int firstLevel = 1;
  std::span<const Level> levels;  // One for each step that may be added.
  std::optional<Target> target;
  // Once a branch has closed, each earlier level still tries the rest of its present way, without
  // going deeper. A shorter branch that closes there is taken instead.
  bool prefersShorter = false;
};

// What a judge makes of a branch that has just been given a step.
enum class Verdict : std::uint8_t { kDescend, kDrop, kClose };

// Whether an end that sees one cell of a node may enter the node: through the house of the node's
// reach, and along a line only from outside the node's box.
constexpr bool seesWhole(Cell end, const chains::Node& node) {
  if (node.reach == chains::Reach::kAll) return true;
  return node.sight().contains(end) &&
         (node.reach == chains::Reach::kBox || boxOf(node.first()) != boxOf(end));
}

namespace detail {

// Where the judge may close a branch.
enum class Closes : std::uint8_t { kAnywhere, kAtTarget };

template <typename Judge>
class Grower {
 public:
  Grower(const DynamicLinks& links, const Branch& start, const Growth& growth, Judge& judge,
         Closes closes)
      : links_(links),
        growth_(growth),
        judge_(judge),
        branch_(start),
        targetCell_(growth.target ? CellSet(growth.target->candidate.cell) : CellSet()),
        closes_(closes) {}

  std::optional<Branch> run() {
    growLevel(0);
    return closed_;
  }

 private:
  static constexpr int kLevelOfBoxCut = 5;

  void growLevel(std::size_t depth) {
    if (depth == growth_.levels.size()) return;
    const Level& level = growth_.levels[depth];
    const ChainEnd end = branch_.end();
    if (level.switches && end.canSwitch) trySwitches(depth, end);
    for (HouseKind kind : kHouseKinds) {
      if (level.houseLinks && !closed_) tryHouseLinks(depth, end, kind);
    }
    if (level.bivalueCells && !closed_) tryBivalueCells(depth, end);
  }

  void trySwitches(std::size_t depth, const ChainEnd& end) {
    const Level& level = growth_.levels[depth];
    for (HouseKind kind : kHouseKinds) {
      DigitSet untried = kDigits - end.digit;
      while (const auto digit = (links_.switchDigits(end.cell, kind) & untried).firstIfAny()) {
        untried = untried.after(*digit);
        const CellSet far = links_.board().places(*digit, houseOf(kind, end.cell)) - end.cell;
        if (level.farGroups != FarGroups::kAllowed && far.size() > 1) continue;
        const bool arrives = far == targetCell_ && level.arrivals != Arrivals::kNone &&
                             growth_.target->isServedBy(*digit);
        if (!arrives && (far.intersects(branch_.blocked()) || isFutile(depth, *digit, far)))
          continue;
        const chains::Node farNode = links_.from(end.cell, kind, *digit).far;
        const Step step{{Way::kSwitch, end, {{end.cell}}, farNode, *digit}, end.cell};
        if (!take(depth, step, far, arrives)) return;
      }
    }
  }

  // A link is looked at once, from the first of its cells that the end sees, even if the end does
  // not see that cell's whole node.
  void tryHouseLinks(std::size_t depth, const ChainEnd& end, HouseKind kind) {
    const Level& level = growth_.levels[depth];
    const bool isBox = kind == HouseKind::kBox;
    const bool cutsOff = isBox && growth_.firstLevel + depth == kLevelOfBoxCut;
    const bool allowsGroup = level.farGroups == FarGroups::kAllowed ||
                             (isBox && level.farGroups == FarGroups::kOfBoxLinksOnly);
    const CellSet blocked = branch_.blocked();
    CellSet untried = end.sight - blocked;
    while (const auto entry = (links_.linked(kind, end.digit) & untried).firstIfAny()) {
      if (cutsOff && boxOf(*entry) == boxOf(end.cell)) return;
      untried -= *entry;
      const CellSet places = links_.board().places(end.digit, houseOf(kind, *entry));
      if (places.intersects(blocked - targetCell_) || isFutile(depth, end.digit, places)) continue;
      chains::StrongLink link = links_.from(*entry, kind, end.digit);
      if (!allowsGroup && link.far.isGroup()) continue;
      untried -= places;
      if (!enter(link, end.cell)) continue;

      const bool arrives = targetCell_.contains(link.far.last());
      if (arrives ? link.far.isGroup() || level.arrivals != Arrivals::kAny ||
                        !growth_.target->isServedBy(end.digit)
                  : places.intersects(blocked)) {
        continue;
      }
      const Step step{{chains::wayThrough(kind), end, link.near, link.far, end.digit}, *entry};
      if (!take(depth, step, places, arrives)) return;
    }
  }

  void tryBivalueCells(std::size_t depth, const ChainEnd& end) {
    const Board& board = links_.board();
    CellSet untried = end.sight - branch_.blocked();
    while (const auto cell =
               (board.bivalueCells() & board.places(end.digit) & untried).firstIfAny()) {
      untried -= *cell;
      const chains::Node node{{*cell}};
      const Digit other = board.otherDigit(*cell, end.digit);
      if (isFutile(depth, other, *cell)) continue;
      if (!take(depth, {{Way::kBivalue, end, node, node, other}, *cell}, *cell, false)) return;
    }
  }

  // Most steps are last steps, and most of those end nowhere near the target.
  bool isFutile(std::size_t depth, Digit digit, CellSet cells) const {
    if (closes_ != Closes::kAtTarget || depth + 1 < growth_.levels.size()) return false;
    const Candidate target = growth_.target->candidate;
    return !cells.contains(target.cell) &&
           !(digit == target.digit && cells.intersects(peers(target.cell)));
  }

  // Whether the link can be entered from the end. The corner of a bent link goes with the near node
  // if the end sees it too, and else with the far node.
  static bool enter(chains::StrongLink& link, Cell end) {
    if (link.near.last() != link.far.first()) return seesWhole(end, link.near);
    if (link.near.sight().contains(end)) {
      link.far = {{link.far.last()}};
    } else {
      link.near = {{link.near.first()}};
    }
    return true;
  }

  // Grows on from the step, and tells whether its way is to be tried further.
  bool take(std::size_t depth, const Step& step, CellSet cells, bool arrives) {
    branch_.push(step, cells);
    const Verdict verdict = arrives ? Verdict::kClose : judge_(std::as_const(branch_));
    if (verdict == Verdict::kClose) {
      closed_ = branch_;
    } else if (verdict == Verdict::kDescend && !closed_) {
      growLevel(depth + 1);
    }
    branch_.pop();
    return verdict != Verdict::kClose && (!closed_ || growth_.prefersShorter);
  }

  const DynamicLinks& links_;
  const Growth& growth_;
  Judge& judge_;
  Branch branch_;
  CellSet targetCell_;
  Closes closes_;
  std::optional<Branch> closed_;
};

}  // namespace detail

// Grows on from the end of `start` and returns the branch that closed, if any. The judge, a
// `Verdict(const Branch&)`, is asked after every step except one that arrives.
template <typename Judge>
std::optional<Branch> grow(const DynamicLinks& links, const Branch& start, const Growth& growth,
                           Judge judge) {
  return detail::Grower<Judge>(links, start, growth, judge, detail::Closes::kAnywhere).run();
}

// Grows until a step arrives in the growth's target or, if the aim is to remove it, until a new end
// sees it. The start itself is not tested. The branch arrived if its end is in the target cell.
std::optional<Branch> growToTarget(const DynamicLinks& links, const Branch& start,
                                   const Growth& growth);

// The steps by which one more digit leaves the cell of `held`, which cannot hold both: that digit's
// box, row and column link, where the cell is a node by itself and no arm of a bent link.
InlineVector<Step, 3> stepsOutOf(const DynamicLinks& links, Candidate held, Digit leaving);

// Visits every branch that adds one step for each level, from level 1. The visitor returns false to
// stop, and so then does this.
template <typename Visit>
bool forEachBranch(const DynamicLinks& links, const Branch& start, std::span<const Level> levels,
                   Visit visit) {
  const int fullLength = start.length() + static_cast<int>(levels.size());
  return !grow(links, start, {.levels = levels}, [&](const Branch& branch) {
    return branch.length() < fullLength || visit(branch) ? Verdict::kDescend : Verdict::kClose;
  });
}

}  // namespace qelvani::dynamic
