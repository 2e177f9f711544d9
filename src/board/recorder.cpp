/*
 * Builds a finding part by part from the strikes and marks that a technique reports. The first
 * strike or mark opens a draft and later ones add to it. close() moves the draft into the finding,
 * merges it into the last part once the limit is reached, or drops it when it struck nothing. In
 * each case the draft is gone afterwards, so the next part starts without marks.
 */
#include "board/recorder.h"

namespace qelvani {
namespace {

// The lowest digit of the first set that is not empty stays the leading one: adding 4 and 7, then
// 2, leaves 4.
void addDigits(CellMarks& marks, DigitSet digits) {
  if (marks.digits.empty() && digits.any()) marks.leadingDigit = digits.first();
  marks.digits |= digits;
}

void merge(CellMarks& into, const CellMarks& later) {
  // Has to run before the union below, which hides whether the earlier part had digits here.
  if (into.digits.empty()) into.leadingDigit = later.leadingDigit;
  into.digits |= later.digits;
  into.coloured |= later.coloured;
  into.fin |= later.fin;
  if (later.code != CellCode::kNone) into.code = later.code;
  if (later.colourClass != ColourClass::kNone) into.colourClass = later.colourClass;
}

// The last part gathers whatever comes after it. It can draw only one chain: the latest.
void merge(Part& into, const Part& later) {
  into.strikes.insert(into.strikes.end(), later.strikes.begin(), later.strikes.end());
  for (Cell cell : kCells) merge(into.marks[cell], later.marks[cell]);
  if (!later.links.empty()) into.links = later.links;
  // The names follow the part whose first named cell comes earliest in board order; a tie goes to
  // the later part.
  if (!later.names.chinese.empty() && later.namedCells.any() &&
      (into.namedCells.empty() || later.namedCells.first() <= into.namedCells.first())) {
    into.names = later.names;
    into.namedCells |= later.namedCells;
  }
}

}  // namespace

Part& Recorder::draft() { return draft_ ? *draft_ : draft_.emplace(); }

void Recorder::record(Digit digit, CellSet cells, const CellList& cause) {
  for (Cell cell : board_.strike(digit, cells)) draft().strikes.push_back({cell, digit, cause});
}

void Recorder::highlight(CellSet cells, DigitSet digits) {
  for (Cell cell : cells) addDigits(draft().marks[cell], digits);
}

void Recorder::highlightCandidates(CellSet cells, DigitSet digits) {
  for (Cell cell : cells) addDigits(draft().marks[cell], board_.candidates(cell) & digits);
}

void Recorder::mark(CellSet cells, CellCode code) {
  for (Cell cell : cells) draft().marks[cell].code = code;
}

void Recorder::classify(CellSet cells, ColourClass colourClass) {
  for (Cell cell : cells) draft().marks[cell].colourClass = colourClass;
}

void Recorder::markFins(CellSet cells) {
  for (Cell cell : cells) draft().marks[cell].fin = true;
}

void Recorder::colour(CellSet cells, Digit digit) {
  for (Cell cell : cells) draft().marks[cell].coloured |= digit;
}

void Recorder::link(Cell from, Cell to, Digit digit) {
  if (draft().links.size() < Part::kMaxLinks) draft().links.push_back({from, to, digit});
}

bool Recorder::close(NamesView names, std::optional<CellSet> namedCells) {
  const bool struck = hasStrikes();
  if (struck) {
    draft_->names = {std::string(names.chinese), std::string(names.english)};
    draft_->namedCells = namedCells.value_or(draft_->struckCells());
    if (full()) {
      merge(finding_.parts.back(), *draft_);
    } else {
      finding_.parts.push_back(std::move(*draft_));
    }
  }
  // Needed after the move too, since a moved-from optional still holds a part.
  draft_.reset();
  return struck;
}

}  // namespace qelvani
