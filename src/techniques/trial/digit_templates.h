#pragma once

#include <concepts>
#include <vector>

#include "board/house.h"

// A template of a digit is one way of placing all the rest of it: one of its places in each row
// that lacks it, no two in a column or a box. The solution is one of them.
namespace qelvani::trial {
namespace detail {

template <typename Visitor>
bool extendTemplate(CellSet chosen, CellSet places, HouseSet rows, Visitor& visit) {
  if (rows.empty()) return visit(chosen);
  const House row = rows.first();
  for (Cell cell : (places & row.cells())) {
    if (!extendTemplate(chosen | cell, places - peers(cell), rows - row, visit)) return false;
  }
  return true;
}

}  // namespace detail

// The rows that a digit with these places has yet to fill.
constexpr HouseSet freeRows(CellSet places) {
  return kRows.where([&](House row) { return places.intersects(row.cells()); });
}

// Visits the templates that fill `rows` from `places`, upper rows first and left to right, for as
// long as the visitor returns true. Tells whether it got through them all.
template <std::predicate<CellSet> Visitor>
bool forEachTemplate(CellSet places, HouseSet rows, Visitor visit) {
  return detail::extendTemplate({}, places, rows, visit);
}

template <std::predicate<CellSet> Visitor>
bool forEachTemplate(CellSet places, Visitor visit) {
  return forEachTemplate(places, freeRows(places), visit);
}

inline std::vector<CellSet> allTemplates(CellSet places) {
  std::vector<CellSet> templates;
  forEachTemplate(places, [&](CellSet cells) {
    templates.push_back(cells);
    return true;
  });
  return templates;
}

}  // namespace qelvani::trial
