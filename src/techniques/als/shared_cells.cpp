// Three sets joined by the cells they share. A joint is the only place of one digit in the set
// before it and of another digit in the set after it, so taking the one robs it of the other.
//
//   z [ first  x ]                  x and y meet in one cell, v and w in another.
//            [ y  middle  v ]
//                       [ w  last ] z

#include "techniques/als/als.h"
#include "techniques/als/endings.h"
#include "techniques/als/set_chain.h"

namespace qelvani::als {
namespace {

bool beginsWith(const Als& set, const Als& earlier) {
  return std::ranges::mismatch(earlier.ordered, set.ordered).in1 == earlier.ordered.end();
}

bool joins(const Passage& earlier, const Passage& next) {
  return next.in->cells == earlier.out->cells && next.in->digit != earlier.out->digit &&
         !next.set->isBivalueCell() && !beginsWith(*next.set, *earlier.set);
}

// The way through `set` by which it joins the first set.
std::optional<Passage> middleAfter(const Passage& first, const Als& set) {
  for (const Passage& middle : {Passage::forwards(set), Passage::backwards(set)}) {
    if (joins(first, middle)) return middle;
  }
  return std::nullopt;
}

bool record(const Passage& first, const Passage& middle, const Passage& last, Recorder& found) {
  const SetChain chain{first, middle, last};
  if (!chain.strikeBetweenEnds(found)) return false;
  // A joint shows only the two digits that meet in it.
  const CellSet firstJoint = first.out->cells;
  const CellSet lastJoint = middle.out->cells;
  found.highlight((first.in->cells | last.out->cells) - firstJoint - lastJoint, first.in->digit);
  found.highlight(firstJoint - lastJoint, {first.out->digit, middle.in->digit});
  found.highlight(lastJoint, {middle.out->digit, last.in->digit});
  chain.colourSets(found);
  return found.commit({"待定三数组链 - (Zub201)", kEnglishChainName});
}

// A middle set has two exits of one cell each.
struct Hinge {
  CellSet joints;
  const Als* set;
};

std::vector<Hinge> hingesOf(const AlsTable& table) {
  std::vector<Hinge> hinges;
  for (const Als& set : table.sets()) {
    if (set.isBivalueCell() || !set.first.isSingle() || !set.second.isSingle()) continue;
    hinges.push_back({set.first.cells | set.second.cells, &set});
  }
  return hinges;
}

bool closeAfter(const AlsTable& table, const Passage& first, const Passage& middle, CellSet targets,
                Recorder& found) {
  const Cell joint = middle.out->cells.first();
  const Digit digit = first.in->digit;
  return table.offer([&](const Page& page) { return page.in.at(joint) & page.out.with(digit); },
                     [&](const Passage& last) {
                       return last.out->seers.intersects(targets) && joins(middle, last) &&
                              record(first, middle, last, found);
                     });
}

}  // namespace

void findChainsThroughSharedCells(const Board& board, Recorder& found) {
  found.limitParts(kMaxParts);
  const AlsTable table(board);
  const std::vector<Hinge> hinges = hingesOf(table);
  for (const Als& set : table.sets()) {
    const Passage first = Passage::forwards(set);
    const CellSet targets = targetsOf(board, first);
    if (set.isBivalueCell() || !first.out->isSingle() || targets.empty()) continue;
    for (const Hinge& hinge : hinges) {
      if (!hinge.joints.intersects(first.out->cells)) continue;
      const std::optional<Passage> middle = middleAfter(first, *hinge.set);
      if (middle && closeAfter(table, first, *middle, targets - hinge.set->cells, found)) break;
    }
    if (found.full()) return;
  }
}

}  // namespace qelvani::als
