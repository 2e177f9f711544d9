// Standard dynamic chains. A digit has three places in a line. If it stood in the hinge, the lead
// would clear the first place, the hinge itself the place it sees, and a second branch the last
// place. So the hinge loses the digit.

#include "techniques/dynamic/contradiction.h"
#include "techniques/dynamic/dynamic.h"
#include "techniques/dynamic/hinge.h"

namespace qelvani::dynamic {
namespace {

void record(const Hinge& hinge, const Branch& second, std::string_view name, Recorder& found) {
  const Candidate last = hinge.lastPlace();
  Figure figure = hinge.figure().followSteps(second).lineTo(last);
  // A last place that is only seen is joined on the digit of the first line.
  if (second.end().cell != last.cell) figure.links.back().digit = figure.links.front().digit;
  found.strike(last.digit, hinge.cell, figure);
  figure.commit(hinge.places.cells(), {name, kContradiction}, found);
}

// The second branch begins with a switch in the hinge.
std::optional<Branch> growFromWeakHinge(const DynamicLinks& links, const Hinge& hinge) {
  static constexpr Level kSwitch[] = {{.houseLinks = false, .bivalueCells = false}};
  std::optional<Branch> grown;
  const std::optional<Branch> switched =
      grow(links, Branch(hinge.candidate(), hinge.lead.blocked()),
           {2, kSwitch, Target{hinge.lastPlace()}}, [&](const Branch& branch) {
             grown = growContradiction(links, branch, 3, hinge.lastPlace());
             return grown ? Verdict::kClose : Verdict::kDrop;
           });
  return grown ? grown : switched;
}

// The lead ends in a conjugate pair of another digit, from a partner cell to the hinge. With the
// hinge taken, the partner holds that digit, and the second branch leaves it on its highest other.
std::optional<Branch> growFromStrongHinge(const DynamicLinks& links, const Hinge& hinge) {
  const Candidate partner{hinge.lead.lastStep().entry, hinge.lead.end().digit};
  const DigitSet others = links.board().candidates(partner.cell) - partner.digit;
  if (others.empty()) return std::nullopt;
  for (const Step& step : stepsOutOf(links, partner, others.last())) {
    if (step.far.cellSet().intersects(hinge.lead.blocked())) continue;
    if (!seesWhole(hinge.cell, step.entered)) continue;
    Branch second(partner, hinge.lead.blocked());
    second.push(step);
    if (auto closed = growContradiction(links, second, 4, hinge.lastPlace())) return closed;
  }
  return std::nullopt;
}

}  // namespace

void findWeakHingeChains(const Board& board, Recorder& found) {
  found.limitParts(9);
  const DynamicLinks links(board);
  forEachThreePlaces(board, found, [&](const ThreePlaces& places) {
    forEachWeakHinge(links, places, found, [&](const Hinge& hinge) {
      if (!board.has(hinge.cell, places.digit)) return;
      if (const std::optional<Branch> second = growFromWeakHinge(links, hinge)) {
        record(hinge, *second, "标准动态链摒除法 (p274)", found);
      }
    });
  });
}

void findStrongHingeChains(const Board& board, Recorder& found) {
  static constexpr Level kLead[] = {
      {.houseLinks = false},
      {.switches = false, .bivalueCells = false, .farGroups = FarGroups::kRefused}};
  const DynamicLinks links(board);
  forEachThreePlaces(board, found, [&](const ThreePlaces& places) {
    forEachBranch(links, Branch(places.start(), places.cells()), kLead, [&](const Branch& lead) {
      const Cell cell = lead.end().cell;
      if (lead.lastStep().entered.isGroup() || !board.has(cell, places.digit)) return true;
      const CellSet seen = sightAcross(places.line, cell) & CellSet{places.second, places.third};
      if (seen.empty()) return true;
      const Hinge hinge{places, lead, cell,
                        seen.contains(places.second) ? places.second : places.third};
      if (const std::optional<Branch> second = growFromStrongHinge(links, hinge)) {
        record(hinge, *second, "标准动态链摒除法 (p269)", found);
      }
      return !found.full();
    });
  });
}

}  // namespace qelvani::dynamic
