#pragma once

#include "techniques/fish/digit_view.h"

namespace qelvani::fish {

using Counts = InlineVector<int, 9>;

Counts sorted(Counts counts);

// Two cover lines of one chute with no cover line between them, and the chute's other line.
struct CoverPair {
  CellSet low;
  CellSet high;
  CellSet third;

  CellSet both() const { return low | high; }
};

// Two to five parallel lines that a fish might be built on. Their places are the base cells, and
// the cross lines through those are the cover lines. The weight of an area is its number of base
// cells, and a base line's own weight is called its length.
class BaseLines : public DigitView {
 public:
  BaseLines(const DigitView& view, HouseSet lines);

  // The base lines, in ascending order.
  const CellSet* begin() const { return lines_.begin(); }
  const CellSet* end() const { return lines_.end(); }
  int size() const { return lines_.size(); }
  CellSet operator[](int i) const { return lines_[i]; }
  Counts lengths() const;
  // Of several, the last.
  CellSet lineOfLength(int length) const;
  bool shareBand(CellSet a, CellSet b) const { return band(a) == band(b); }

  CellSet cells(CellSet area = kCells) const { return cells_ & area; }
  int weight(CellSet area) const { return cells(area).size(); }
  bool holds(CellSet area) const { return cells_.intersects(area); }
  // The places that are not base cells.
  CellSet others(CellSet area) const { return places(area) - cells_; }

  // The cover lines through the area, in ascending order.
  Houses covers(CellSet area = kCells) const;
  Houses coversOfWeight(int wanted, CellSet area = kCells) const;
  // Of several, the first.
  CellSet coverOfWeight(int wanted, CellSet area = kCells) const;
  // The weights of the cover lines through the area, lightest first.
  Counts weights(CellSet area = kCells) const;

  InlineVector<CoverPair, 6> pairs() const;
  // The chutes with this many cover lines, in ascending order. One with three is full.
  Houses chutesWith(int coverCount) const;
  // The full chute, if no other chute has as many as two cover lines.
  CellSet loneFullChute() const;
  // The chute whose cover lines have these weights, lightest first.
  CellSet chuteWeighing(const Counts& wanted) const;

 private:
  Houses chutes() const;

  Houses lines_;
  Houses covers_;
  CellSet cells_;
};

}  // namespace qelvani::fish
