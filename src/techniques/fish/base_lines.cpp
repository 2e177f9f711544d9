/*
 * Narrows the places of one digit to those on a few chosen lines and tells how they spread over
 * the cross lines. The constructor gathers the base cells, lines and covers once, and the queries
 * then filter those lists in their stored order. A query for a single house that finds none gives
 * the empty set.
 */
#include "techniques/fish/base_lines.h"

#include <algorithm>

namespace qelvani::fish {
namespace {

template <typename Predicate>
Houses where(const Houses& houses, Predicate holds) {
  Houses chosen;
  for (CellSet house : houses) {
    if (holds(house)) chosen.push_back(house);
  }
  return chosen;
}

CellSet frontIfAny(const Houses& houses) { return houses.empty() ? CellSet() : houses.front(); }

}  // namespace

Counts sorted(Counts counts) {
  std::ranges::sort(counts);
  return counts;
}

// The base cells must be set before the body runs, because holds() reads them to pick the covers.
BaseLines::BaseLines(const DigitView& view, HouseSet lines)
    : DigitView(view), cells_(view.places(cellsOf(lines))) {
  for (House line : lines) lines_.push_back(line.cells());
  for (House cross : orientation().crossLines()) {
    if (holds(cross.cells())) covers_.push_back(cross.cells());
  }
}

Counts BaseLines::lengths() const {
  Counts counts;
  for (CellSet line : lines_) counts.push_back(weight(line));
  return counts;
}

CellSet BaseLines::lineOfLength(int length) const {
  CellSet last;
  for (CellSet line : lines_) {
    if (weight(line) == length) last = line;
  }
  return last;
}

Houses BaseLines::covers(CellSet area) const {
  return where(covers_, [&](CellSet cover) { return cover.intersects(area); });
}

// The area only selects covers. Their weight is counted over their whole length, so a cover with
// one base cell inside and one outside weighs 2.
Houses BaseLines::coversOfWeight(int wanted, CellSet area) const {
  return where(covers_,
               [&](CellSet cover) { return cover.intersects(area) && weight(cover) == wanted; });
}

CellSet BaseLines::coverOfWeight(int wanted, CellSet area) const {
  return frontIfAny(coversOfWeight(wanted, area));
}

Counts BaseLines::weights(CellSet area) const {
  Counts counts;
  for (CellSet cover : covers_) {
    if (cover.intersects(area)) counts.push_back(weight(cover));
  }
  return sorted(counts);
}

// Only neighbours in the list are paired, so a full chute with covers 1, 2, 3 gives (1, 2) and (2,
// 3), while covers 1 and 3 alone give one pair.
InlineVector<CoverPair, 6> BaseLines::pairs() const {
  InlineVector<CoverPair, 6> found;
  for (int i = 1; i < covers_.size(); ++i) {
    const CellSet low = covers_[i - 1];
    const CellSet high = covers_[i];
    if (box(low) == box(high)) found.push_back({low, high, chute(low) - low - high});
  }
  return found;
}

Houses BaseLines::chutes() const {
  const Orientation across = orientation().transposed();
  return {across.chuteCells(1), across.chuteCells(2), across.chuteCells(3)};
}

Houses BaseLines::chutesWith(int coverCount) const {
  return where(chutes(), [&](CellSet area) { return covers(area).size() == coverCount; });
}

// Two pairs come from one full chute or from two chutes of two covers; the latter have no full
// chute and give the empty set.
CellSet BaseLines::loneFullChute() const {
  return pairs().size() == 2 ? frontIfAny(chutesWith(3)) : CellSet();
}

// The wanted weights must ascend, since weights() sorts its own: {3, 1, 2} would match nothing.
CellSet BaseLines::chuteWeighing(const Counts& wanted) const {
  return frontIfAny(where(chutes(), [&](CellSet area) { return weights(area) == wanted; }));
}

}  // namespace qelvani::fish
