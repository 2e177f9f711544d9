#pragma once

#include <optional>

#include "techniques/fish/digit_view.h"

// Where the fish that need no base lines are traced from.
namespace qelvani::fish {

// A line with three places: a pair in one box and a lone place in another.
struct SplitLine {
  CellSet pairBox;
  CellSet lowCross;  // The cross lines of the pair.
  CellSet highCross;
  CellSet thirdCross;  // The other one through its box.
  CellSet loneBox;
  CellSet loneCross;

  CellSet pairCrosses() const { return lowCross | highCross; }
};

inline std::optional<SplitLine> splitLine(const DigitView& view, CellSet line) {
  const CellSet places = view.places(line);
  if (places.size() != 3) return std::nullopt;
  const CellSet pairBox = box(secondOf(places));
  const CellSet pair = places & pairBox;
  if (pair.size() != 2) return std::nullopt;
  const CellSet low = view.cross(pair);
  const CellSet high = view.cross(pair - low);
  return SplitLine{.pairBox = pairBox,
                   .lowCross = low,
                   .highCross = high,
                   .thirdCross = view.cross(pairBox - low - high),
                   .loneBox = box(places - pair),
                   .loneCross = view.cross(places - pair)};
}

// Places of a box, each the first that shares no row or column with those before it.
inline InlineVector<Cell, 3> diagonalPlaces(const DigitView& view, CellSet anchorBox) {
  InlineVector<Cell, 3> diagonal;
  for (CellSet rest = view.places(anchorBox); rest.any();
       rest -= view.line(rest) | view.cross(rest)) {
    diagonal.push_back(rest.first());
  }
  return diagonal;
}

}  // namespace qelvani::fish
