// Three sets joined by the cells they share. A joint is the only place of one digit in the set
// before it and of another digit in the set after it, so taking the one robs it of the other.
//
//   z [ first  x ]                  x and y meet in one cell, v and w in another.
//            [ y  middle  v ]
//                       [ w  last ] z

#include "techniques/als/als.h"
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

// The way through `set` by which it joins the first set and ends in a single cell.
std::optional<Passage> middleAfter(const Passage& first, const Als& set) {
  for (const Passage& middle : {Passage::forwards(set), Passage::backwards(set)}) {
    if (joins(first, middle) && middle.out->isSingle()) return middle;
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

void recordFirstChain(const AlsTable& table, const Passage& first, const Endings& endings,
                      Recorder& found) {
  for (const Als& set : table.sets()) {
    if (!set.cells.contains(first.out->cells)) continue;
    const std::optional<Passage> middle = middleAfter(first, set);
    if (!middle) continue;
    for (const Passage& last : endings.all()) {
      if (joins(*middle, last) && record(first, *middle, last, found)) return;
    }
  }
}

}  // namespace

void findChainsThroughSharedCells(const Board& board, Recorder& found) {
  found.limitParts(kMaxParts);
  const AlsTable table(board);
  Endings endings(board, table);
  for (const Als& set : table.sets()) {
    const Passage first = Passage::forwards(set);
    if (set.isBivalueCell() || !first.out->isSingle() || !endings.collectFor(first)) continue;
    recordFirstChain(table, first, endings, found);
    if (found.full()) return;
  }
}

}  // namespace qelvani::als
