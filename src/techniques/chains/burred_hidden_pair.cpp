// Burred hidden pairs whose second digit is confined to the pair within its box. Unless the burr is
// true the pair is locked, and every other digit is driven out of it. Two searches use that:
//
//  - a third digit that is driven out lands in one node, which is so strongly linked to the burr;
//  - a chain from the burr ends on a foreign digit beside the pair, which loses it either way.

#include "techniques/chains/burred_places.h"
#include "techniques/chains/chains.h"
#include "techniques/chains/growth.h"

namespace qelvani::chains {
namespace {

template <typename Visit>
void forEachBurredHiddenPair(const Board& board, Visit visit) {
  forEachBurredPlaces(board, [&](const BurredPlaces& places) {
    for (Digit second : kDigits - places.digit) {
      if (board.places(second, boxOf(places.middle)) == places.pair()) visit(places, second);
    }
  });
}

// The burr, or else the node that a digit is driven into from one cell of the pair.
struct DrivenDigit : ChainStart {
  DrivenDigit(const BurredPlaces& burred, Digit secondDigit, Candidate drivenOut, CellSet into)
      : places(burred), second(secondDigit), driven(drivenOut), node(into) {
    endA = places.atBurr();
    endB = endAt(node, driven.digit);
    cells = places.cells();
    cells.push_back(driven.cell);
    cells.append(node);
    names = {"隐性毛刺数组 2 ", "Burred Hidden Subset 2"};
  }

  void show(const Chain&, Recorder& found) const override {
    places.showPlaces(found);
    found.highlightCandidates(places.pair(), second);
    found.highlight(driven.cell, driven.digit);
    found.highlightCandidates(node, driven.digit);
    found.link(driven.cell, node.first(), driven.digit);
  }

  BurredPlaces places;
  Digit second;
  Candidate driven;
  CellSet node;
};

// The chain closes at a cell of the pair, or at the third cell of a hidden triple.
struct LockedCell : ChainStart {
  LockedCell(const BurredPlaces& burred, Digit secondDigit, std::optional<Candidate> thirdCell,
             Candidate closing)
      : places(burred), second(secondDigit), third(thirdCell) {
    endA = {closing.cell, closing.digit};
    endB = places.atBurr();
    cells = places.cells();
    if (third) cells.push_back(third->cell);
    names = {"隐性毛刺数组 3", "Burred Hidden Subset 3"};
    crossing = Crossing::kStartCellOnly;
    subsetDigits = {closing.digit, places.digit};
    allowsReturn = false;
  }

  void show(const Chain&, Recorder& found) const override {
    places.showPlaces(found);
    found.highlight(places.pair(), second);
    if (third) found.highlight(places.pair() | third->cell, third->digit);
    places.linkPlaces(found);
  }

  BurredPlaces places;
  Digit second;
  std::optional<Candidate> third;
};

// The first digit that the pair shares with just one more cell of its box, or else of its line.
std::optional<Candidate> thirdOfTriple(const Board& board, const BurredPlaces& places,
                                       Digit second) {
  const DigitSet shared = board.candidates(places.outer) & board.candidates(places.middle);
  for (Digit digit : shared - places.digit - second) {
    CellSet rest = board.places(digit, boxOf(places.middle)) - places.pair();
    if (rest.size() != 1) rest = board.places(digit, places.line) - places.pair();
    if (rest.size() == 1 && rest != places.burr) return Candidate{rest.first(), digit};
  }
  return std::nullopt;
}

}  // namespace

void findBurredHiddenPairsBothSides(const Board& board, Recorder& found) {
  const StaticLinks links = StaticLinks::grouped(board);
  ChainSearch search(links, board, found);
  forEachBurredHiddenPair(board, [&](const BurredPlaces& places, Digit second) {
    for (Digit driven : kDigits - places.digit - second) {
      for (Cell cell : {places.outer, places.middle}) {
        if (!board.has(cell, driven)) continue;
        for (House house : housesOf(cell)) {
          const CellSet node = board.places(driven, house) - places.pair();
          if (!formNode(node) || node.contains(places.burr)) continue;
          DrivenDigit start(places, second, {cell, driven}, node);
          search.growBothSides(start, levelsAfterPattern(1));
          std::swap(start.endA, start.endB);
          search.growBothSides(start, levelsAfterPattern(1));
        }
      }
    }
  });
}

void findBurredHiddenPairsInBox(const Board& board, Recorder& found) {
  constexpr Level kLevel{.tests = {EndTest::kCrossedDigits}};
  static constexpr std::array kLevels = {kLevel, kLevel, kLevel};
  const StaticLinks links = StaticLinks::grouped(board);
  ChainSearch search(links, board, found);
  forEachBurredHiddenPair(board, [&](const BurredPlaces& places, Digit second) {
    const std::optional<Candidate> third = thirdOfTriple(board, places, second);
    for (Cell cell : {places.outer, places.middle}) {
      search.grow(LockedCell(places, second, third, {cell, second}), kLevels);
    }
    if (third) search.grow(LockedCell(places, second, third, *third), kLevels);
  });
}

}  // namespace qelvani::chains
