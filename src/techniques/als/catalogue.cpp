/*
 * Builds the list of sets, each with one pair of exits, for the houses that the caller asks for.
 * The listing opens a house in the writer, the hidden and naked halves then hand over cells, and
 * the writer picks the exits and passes over pairs it knows. It looks these up among the sets
 * written so far, so the order of the houses decides which of two duplicates stays.
 */
#include "techniques/als/catalogue.h"

#include <algorithm>

namespace qelvani::als {
namespace {

constexpr std::size_t kUsualSetCount = 384;
constexpr int kMaxDoubleExits = 4;

bool shareASegment(Cell a, Cell b) { return sharedHouses({a, b}).size() > 1; }

}  // namespace

SetWriter::SetWriter(const Board& board) : board_(board) { sets_.reserve(kUsualSetCount); }

void SetWriter::begin(House house) {
  house_ = house;
  ranges_[house] = {sets_.size(), sets_.size()};
}

void SetWriter::addBivalueCell(Cell cell) {
  const DigitSet digits = board_.candidates(cell);
  // The cell lies in several houses, so only its row enters it. A listing of boxes alone thus has
  // no bivalue cells.
  if (house_ == rowOf(cell)) addPair({cell}, digits.last(), digits.first());
}

void SetWriter::addBySinglePlaces(const SetCells& set) {
  const DigitSet digits = board_.candidatesIn(setOf(set));
  const DigitSet singles = digitsWithPlaces(1, setOf(set));
  // Leaving out the first single keeps its pairs from coming up again turned round: with singles 2
  // and 5 among 2, 5 and 7, 2 takes 5 and 7, but 5 takes just 7.
  for (Digit second : singles) addPairs(set, digits - singles.first(), second);
}

void SetWriter::addByDoublePlaces(const SetCells& set) {
  const CellSet cells = setOf(set);
  const SetCells ordered = set.size() == 3 ? SetCells(cells) : set;
  // Three cells pass only if two that follow one another share both a line and a box.
  if (ordered.size() == 3 && !shareASegment(ordered[0], ordered[1]) &&
      !shareASegment(ordered[1], ordered[2])) {
    return;
  }
  DigitSet taken;
  for (Digit second : digitsWithPlaces(2, cells)) {
    // A digit that has been second is no longer taken as a first, so with 1, 4 and 6 in two places
    // each, 4 still meets 6 but not 1.
    if (taken.size() == kMaxDoubleExits) return;
    taken |= second;
    addPairs(ordered, board_.candidatesIn(cells) - taken, second);
  }
}

void SetWriter::addByExit(const SetCells& set, Digit second) {
  addPairs(set, board_.candidatesIn(setOf(set)), second);
}

void SetWriter::addPair(const SetCells& set, Digit first, Digit second) {
  const CellSet cells = setOf(set);
  append(set, {first, board_.places(first) & cells}, {second, board_.places(second) & cells});
}

DigitSet SetWriter::digitsWithPlaces(int count, CellSet cells) const {
  return board_.candidatesIn(cells).where(
      [&](Digit digit) { return (board_.places(digit) & cells).size() == count; });
}

void SetWriter::addPairs(const SetCells& set, DigitSet firsts, Digit second) {
  const CellSet cells = setOf(set);
  const Exit secondExit(second, board_.places(second) & cells);
  for (Digit first : firsts - second) {
    const Exit firstExit(first, board_.places(first) & cells);
    const bool inOneCell = (firstExit.cells | secondExit.cells).size() == 1;
    if (!inOneCell && !isKnown(set, firstExit, secondExit)) append(set, firstExit, secondExit);
  }
}

void SetWriter::append(const SetCells& set, const Exit& first, const Exit& second) {
  sets_.push_back({first, second, setOf(set), set, house_});
  ranges_[house_].end = sets_.size();
  firstsWith_[house_][second.digit] |= first.digit;
}

// On a line, two sets with the same exits count as one, and they stand for a box's set too. Among
// a box's own sets, the cells and their order must match as well.
bool SetWriter::isKnown(const SetCells& set, const Exit& first, const Exit& second) const {
  const HouseSet holdingBoth = first.houses & second.houses;
  for (House house : holdingBoth) {
    // This lookup spares a walk through the house's sets, and it finds nothing in a house that was
    // not listed.
    if (!firstsWith_[house][second.digit].contains(first.digit)) continue;
    for (const Als& known : setsOf(house)) {
      if (known.first == first && known.second == second &&
          (!house.isBox() || known.ordered == set)) {
        return true;
      }
    }
  }
  return false;
}

std::span<const Als> SetWriter::setsOf(House house) const {
  return std::span(sets_).subspan(ranges_[house].begin, ranges_[house].end - ranges_[house].begin);
}

std::vector<Als> listSets(const Board& board, HouseSet houses) {
  SetWriter writer(board);
  for (HouseSet group : {houses & kLines, houses & kBoxes}) {
    for (House house : group) {
      writer.begin(house);
      addHiddenSets(board, house, writer);
      addNakedSets(board, house, writer);
    }
  }
  std::vector<Als> sets = std::move(writer).sets();
  // The lines had to be written first for the check of the boxes' sets, but callers get the boxes
  // first. Without a box set the rotation changes nothing.
  const auto firstInBox =
      std::ranges::find_if(sets, [](const Als& set) { return set.house.isBox(); });
  std::rotate(sets.begin(), firstInBox, sets.end());
  return sets;
}

}  // namespace qelvani::als
