#pragma once

#include "techniques/dynamic/figure.h"
#include "techniques/dynamic/growth.h"
#include "techniques/dynamic/pivots.h"

namespace qelvani::dynamic {

// A cell that cannot hold a digit unless the digit takes the last of its three places in a line.
//
//    first . . . seen . . . last      A branch from the first place rules the hinge out,
//      |          |                   and the hinge sees another place.
//      x ======= x - hinge
struct Hinge {
  const ThreePlaces& places;
  const Branch& lead;  // From the first place.
  Cell cell;
  Cell seenPlace;

  Candidate candidate() const { return {cell, places.digit}; }
  Candidate lastPlace() const { return {places.otherThan(seenPlace), places.digit}; }

  // The places and the lead, drawn on through the hinge to the seen place.
  Figure figure() const {
    Figure figure;
    figure.add(CellList{places.second, places.third, places.first}, places.digit).followSteps(lead);
    if (lead.end().cell != cell) figure.add(candidate()).lineTo(candidate());
    return figure.lineTo({seenPlace, places.digit});
  }
};

// Visits the hinges that see the far node of one house link from the first place: for each link
// those that see the second place, then the rest. It stops once the recorder is full.
template <typename Visit>
void forEachWeakHinge(const DynamicLinks& links, const ThreePlaces& places, const Recorder& found,
                      Visit visit) {
  static constexpr Level kHouseLink[] = {{.switches = false, .bivalueCells = false}};
  forEachBranch(links, Branch(places.start(), places.cells()), kHouseLink, [&](const Branch& lead) {
    CellSet untried = (links.board().places(places.digit) & lead.end().sight) - lead.blocked();
    for (Cell seen : {places.second, places.third}) {
      const CellSet hinges = untried & sightAcross(places.line, seen);
      untried -= hinges;
      for (Cell cell : hinges) {
        visit(Hinge{places, lead, cell, seen});
        if (found.full()) return false;
      }
    }
    return true;
  });
}

}  // namespace qelvani::dynamic
