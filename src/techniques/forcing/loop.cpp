/*
 * Searches for forcing loops by checking cheaply what each alternative could reach before it grows
 * any branch. For each pivot, mayAgree drops it if the outlooks share no target; otherwise each
 * alternative in turn supplies the lead, the lead names targets, and tryTarget grows a branch to
 * the target from each of the others. A visitor's true means "go on", also after a failure, and
 * false ends the search. Links, implications and prospects all describe the present board, so they
 * are renewed together after each part.
 */
#include "techniques/forcing/loop.h"

#include <utility>

#include "techniques/dynamic/pivots.h"
#include "techniques/forcing/implications.h"

namespace qelvani::forcing {
namespace {

using dynamic::Branch;
using dynamic::DynamicLinks;
using dynamic::Figure;

// No lead may have more steps than this. A longer one could reach targets that the outlook lacks,
// and mayAgree might then drop a pivot that has a loop.
constexpr int kLongestLead = 2;

// Visits the branches that enter a conjugate pair of the start's digit, in boxes, rows and then
// columns, each from its first cell that sees the start.
template <typename Visit>
bool forEachConjugatePair(const DynamicLinks& links, const Branch& start, Visit visit) {
  const dynamic::ChainEnd& from = start.end();
  for (HouseKind kind : kHouseKinds) {
    const CellSet entries = links.linked(kind, from.digit) & from.sight;
    for (Cell entry : entries) {
      const CellSet pair = links.board().places(from.digit, houseOf(kind, entry));
      if (pair.size() != 2 || pair.intersects(start.blocked())) continue;
      // If both cells of the pair see the start, only the first serves as entry, so the house
      // gives its pair once.
      if (entry != (pair & entries).first()) continue;
      const auto [near, far] = links.from(entry, kind, from.digit);
      Branch branch = start;
      branch.push({{chains::wayThrough(kind), from, near, far, from.digit}, entry});
      if (!visit(branch)) return false;
    }
  }
  return true;
}

void drawLead(const Loop& loop, const Branch& lead, Candidate target, Figure& figure) {
  figure.follow(lead);
  if (loop.aim == Aim::kRemove) figure.add(target).lineTo(target);
  if (loop.style.leadDrawnThroughGroups) {
    // The lines are drawn anew through the listed candidates, in their order. A target to be
    // removed must be listed by now, or the lead would stop short of it.
    figure.links.clear();
    figure.moveTo(lead.start().cell);
    for (Candidate candidate : figure.candidates) figure.lineTo(candidate);
  }
}

void drawBranch(const Style& style, const Branch& branch, Candidate target, Figure& figure) {
  const int firstLine = figure.links.size();
  if (style.listing == Style::Listing::kTargetInFront) figure.add(target);
  figure.follow(branch).lineTo(target);
  if (style.listing == Style::Listing::kLastCellLeftOut) figure.candidates.pop_back();
  // Each line takes the digit of the one before, and the first takes the start's. With a start on
  // 2, lines on 4, 7, 7 become 2, 4, 7. Lines drawn before this branch keep theirs.
  if (style.anchorsLag) {
    Digit before = branch.start().digit;
    for (int i = firstLine; i < figure.links.size(); ++i) std::swap(figure.links[i].digit, before);
  }
}

// After each part the search goes on where it stood, over the links of the changed board. Its steps
// return false once the recorder is full.
class LoopSearch {
 public:
  LoopSearch(const Board& board, const Loop& loop, Recorder& found)
      : board_(board), loop_(loop), found_(found), links_(board), implications_(links_) {
    found.limitParts(loop.maxParts);
  }

  void tryPivot(const Pivot& pivot) {
    pivot_ = pivot;
    // Prospects belong to one pivot, and the list has room for just its alternatives, four at
    // most.
    prospects_.clear();
    if (!mayAgree()) return;
    for (int turn = 0; turn < pivot.size() && tryLeads(); ++turn) pivot_.rotate();
  }

 private:
  // The targets that a branch from the alternative may decide on the present board: its outlook,
  // less those that a branch has failed to reach. No other target is worth a growth.
  struct Prospect {
    Candidate alternative;
    PerDigit<CellSet> targets;
  };

  PerDigit<CellSet>& prospectsOf(Candidate alternative) {
    const auto known = std::ranges::find(prospects_, alternative, &Prospect::alternative);
    if (known != prospects_.end()) return known->targets;
    const std::span<const Level> levels = loop_.branches.levels;
    // The same outlook must cover the alternative's turn as the lead.
    const int steps = std::max(static_cast<int>(levels.size()), kLongestLead);
    const Outlook outlook = implications_.outlook(board_, alternative, steps, levels[0].switches);
    prospects_.push_back(
        {alternative, loop_.aim == Aim::kPlace ? outlook.placed : outlook.removed});
    return prospects_.back().targets;
  }

  // Whether any target is within reach of all the alternatives.
  bool mayAgree() {
    PerDigit<CellSet> shared;
    // Cells of the pivot are no targets. From the rest, each alternative keeps what it can reach
    // too, and the first one that leaves nothing ends the check.
    shared.fill(~pivot_.cells);
    return std::ranges::all_of(pivot_.alternatives, [&](Candidate alternative) {
      const PerDigit<CellSet>& targets = prospectsOf(alternative);
      CellSet left;
      for (Digit digit : kDigits) left |= shared[digit] &= targets[digit];
      return left.any();
    });
  }

  bool tryLeads() {
    const Branch start(pivot_.first(), loop_.lead.avoidsPivot ? pivot_.cells : CellSet());
    const auto visit = [this](const Branch& lead) { return tryTargetsOf(lead); };
    switch (loop_.lead.kind) {
      case Lead::Kind::kConjugatePair:
        return forEachConjugatePair(links_, start, visit);
      case Lead::Kind::kGrown:
        return dynamic::forEachBranch(links_, start, loop_.lead.levels, visit);
      case Lead::Kind::kNone:
        break;
    }
    return visit(start);
  }

  bool tryTargetsOf(const Branch& lead) {
    const dynamic::ChainEnd& end = lead.end();
    if (loop_.aim == Aim::kPlace) {
      // A group does not say which of its cells has the digit, so such a lead names no target and
      // the search passes on.
      return lead.lastStep().far.isGroup() || tryTarget(lead, {end.cell, end.digit});
    }
    for (Cell cell : (board_.places(end.digit) & end.sight) - lead.blocked() - pivot_.cells) {
      if (!tryTarget(lead, {cell, end.digit})) return false;
    }
    return true;
  }

  bool tryTarget(const Branch& lead, Candidate target) {
    // All the others are checked before the first branch grows, since one that cannot reach the
    // target makes the rest of the work useless.
    for (Candidate alternative : pivot_.others()) {
      if (!prospectsOf(alternative)[target.digit].contains(target.cell)) return true;
    }
    Figure figure;
    drawLead(loop_, lead, target, figure);
    for (Candidate alternative : pivot_.others()) {
      const std::optional<Branch> branch = branchTo(target, alternative);
      if (!branch) {
        // The branch depends on the alternative and the target but not on the lead. So the failure
        // holds for other leads and turns as well, and is remembered until the board changes.
        prospectsOf(alternative)[target.digit] -= target.cell;
        return true;
      }
      drawBranch(loop_.style, *branch, target, figure);
    }
    conclude(pivot_, figure, {target, loop_.aim}, loop_.name, found_);
    if (found_.full()) return false;
    // The implications are made from the new links, so the links come first. Prospects go too,
    // since both the outlooks and the noted failures were found on the board as it was before.
    links_ = DynamicLinks(board_);
    implications_ = Implications(links_);
    prospects_.clear();
    return true;
  }

  std::optional<Branch> branchTo(Candidate target, Candidate alternative) const {
    const Branches& rules = loop_.branches;
    const Branch start(alternative, rules.avoidTarget ? target.cell : CellSet());
    // A start that sees the target may serve as a whole branch without any step, unless the loop
    // demands one.
    if (!rules.needStep && start.sees(target)) return start;
    return dynamic::growToTarget(
        links_, start,
        {.firstLevel = rules.firstLevel, .levels = rules.levels, .target = {{target, loop_.aim}}});
  }

  const Board& board_;
  // Only a reference is kept. Callers may pass the temporary that limitedTo returns, which lasts
  // until the call that owns this search is over.
  const Loop& loop_;
  Recorder& found_;
  // Declared before the implications, which the constructor builds from it.
  DynamicLinks links_;
  Implications implications_;
  Pivot pivot_;
  InlineVector<Prospect, 4> prospects_;
};

}  // namespace

void findAroundCells(const Board& board, const Loop& loop, int pivotSize, Recorder& found) {
  // A depth of 0 or less leaves no levels after limitedTo, and prospectsOf reads the first one.
  if (loop.branches.levels.empty()) return;
  LoopSearch search(board, loop, found);
  dynamic::forEachPivotCell(board, pivotSize, found, [&](Cell cell) {
    search.tryPivot(Pivot::inCell(cell, board.candidates(cell)));
  });
}

void findAroundLines(const Board& board, const Loop& loop, int pivotSize, int fewestEmptyCells,
                     Recorder& found) {
  if (loop.branches.levels.empty()) return;
  LoopSearch search(board, loop, found);
  forEachLinePivot(board, pivotSize, fewestEmptyCells, found,
                   [&](const Pivot& pivot) { search.tryPivot(pivot); });
}

}  // namespace qelvani::forcing
