// Doubly linked sets. Two sets that can share neither x nor z take one of them each, since neither
// can do without both. So x and z leave the rest of their lines, and each set, now one digit short,
// is locked on all its other digits.
//
//   [  z  .  x  ]     The two links run across the line of a set,
//      |     |        like the rungs of a ladder.
//   [  z  .  x  ]

#include "techniques/als/doubly_linked_pair.h"

#include "board/orientation.h"

namespace qelvani::als {
namespace {

// The lines of the two links.
struct Rungs {
  House closing;  // From the last set back to the first.
  House joining;  // From the first set to the last.
};

std::optional<Rungs> rungsOf(const Passage& first, const Passage& last) {
  const House line = first.set->house.isBox() ? last.set->house : first.set->house;
  if (line.isBox() || last.set->isBivalueCell()) return std::nullopt;
  const HouseKind across = Orientation::along(line).crossKind();
  const std::optional<House> closing = sharedHouse(across, first.in->cells | last.out->cells);
  const std::optional<House> joining =
      sharedHouse(across, first.out->cells | last.in->cells.first());
  if (!closing || !joining) return std::nullopt;
  return Rungs{*closing, *joining};
}

bool areOnParallelLines(const Passage& first, const Passage& last) {
  return first.set->house.kind() == last.set->house.kind() && first.in->isSingle() &&
         first.out->isSingle() && last.in->isSingle() && last.out->isSingle();
}

// Each set comes with its end of the closing link.
bool areBoxSetAndLinePair(const Als& boxSet, const Exit& boxEnd, const Als& linePair,
                          const Exit& lineEnd) {
  return boxSet.house.isBox() && boxSet.size() >= 3 && boxEnd.houses.size() == 2 &&
         linePair.size() == 2 && lineEnd.isSingle();
}

// The name of the ladder's layout, if it is one that is taught.
std::optional<std::string_view> ladderName(const Passage& first, const Passage& last) {
  if (areOnParallelLines(first, last)) return "待定双数组 - (循环1) ";
  if (areBoxSetAndLinePair(*first.set, *first.in, *last.set, *last.out) ||
      areBoxSetAndLinePair(*last.set, *last.out, *first.set, *first.in)) {
    return "待定双数组 - (循环2) ";
  }
  return std::nullopt;
}

// Five cells of a line, three of them in one box, where a bivalue cell sees both their exits.
bool areLineSetAndBivalueCell(const Passage& first, const Passage& last) {
  const Als& lineSet = *first.set;
  const std::optional<House> box = sharedBox(first.in->cells | first.out->cells | last.set->cells);
  return box && last.set->isBivalueCell() && !lineSet.house.isBox() && lineSet.size() == 5 &&
         first.out->isSingle() && (lineSet.cells & box->cells()).size() == 3;
}

void strikeByLadder(const Board& board, const SetChain& pair, Rungs rungs, Recorder& found) {
  const auto strike = [&, cause = pair.cause()](Digit digit, CellSet cells) {
    found.strike(digit, cells - pair.cells(), cause);
  };
  strike(pair.end().digit, rungs.closing.cells());
  // Sets linked through a box may hold the digit off the line.
  const Exit& joined = *pair.last().in;
  if (joined.cells.within(rungs.joining.cells())) strike(joined.digit, rungs.joining.cells());

  const std::array sets = {pair.first().set, pair.last().set};
  for (const Als* set : sets) {
    for (Digit digit : set->innerDigits(board)) {
      if ((board.places(digit) & set->cells).size() >= 2) strike(digit, set->house.cells());
    }
  }
  for (const Als* set : sets) {
    for (Digit digit : set->innerDigits(board)) {
      const CellSet places = board.places(digit) & set->cells;
      if (places.size() == 2) strike(digit, commonPeers(places));
    }
  }
}

void commit(const SetChain& pair, std::string_view name, Recorder& found) {
  pair.highlightExits(found);
  pair.colourSets(found);
  found.commit({name, kEnglishChainName});
}

}  // namespace

bool recordDoublyLinkedPair(const Board& board, const SetChain& pair, Recorder& found) {
  const Passage& first = pair.first();
  const Passage& last = pair.last();

  const std::optional<Rungs> rungs = rungsOf(first, last);
  if (const auto name = rungs ? ladderName(first, last) : std::nullopt) {
    strikeByLadder(board, pair, *rungs, found);
    if (!found.hasStrikes()) return true;
    pair.drawLinks(found);
    found.link(last.out->cells.first(), first.in->cells.first(), first.in->digit);
    commit(pair, *name, found);
    return true;
  }

  if (!areLineSetAndBivalueCell(first, last)) return false;
  const Als& lineSet = *first.set;
  if (found.strike(lineSet.innerDigits(board), lineSet.house.cells() - lineSet.cells,
                   pair.cause())) {
    commit(pair, "待定双数组 - (循环3) ", found);
  }
  return true;
}

}  // namespace qelvani::als
