#include <gtest/gtest.h>

#include "support/boards.h"
#include "support/firing.h"
#include "techniques/fish/shapes.h"

namespace qelvani::test {
namespace {

using namespace fish;

const Digit kFive(5);

// The columns that hold a 5, row by row.
Board layout(std::string_view rows) { return boardOf("5@" + std::string(rows)); }

TEST(Fish, EveryVariantFires) { expectEveryVariantFires("fish"); }

// In each layout the shape fits, but one of its targets can be true.
void expectSpared(const DigitView& view, const Matches& matches, int id) {
  const Cell cell = Cell::fromId(id);
  bool aimedAt = false;
  for (const Match& match : matches) {
    aimedAt |= match.targets.contains(cell);
    EXPECT_FALSE(provenTargets(view, match).contains(cell));
  }
  EXPECT_TRUE(aimedAt);
}

TEST(FishProof, SparesWhatLookAlikesOnBaseLinesWouldStrike) {
  const struct {
    LineShape* shape;
    std::string_view rows;
    std::string_view baseLines;
    int spared;
    Orientation orientation = Orientation::rows();
  } kCases[] = {
      {mutantLeviathan, "127/135/68/1289/257/4578/149/237/69", "158", 23},
      {mixedFinSquirmbag, "-/479/58/189/-/39/578/149/135", "248", 69},
      {cannibalStarfish, "15/1358/1679/13578/12589/49/469/1258/158", "24589", 51},
      {ringJellyfish, "359/47/259/-/-/789/59/258/348", "1389", 75},
      {crossedStarfish, "12458/139/3589/34/58/129/-/12/-", "1346", 29},
      {crossedSiameseStarfish, "2369/3469/378/78/-/-/269/34/2478", "2379", 83},
      {fiveLineRingStarfish, "3458/2467/2578/58/147/168/356/25/-", "12478", 38},
      {finnedCrossStarfish, "23479/1567/1349/356/26/-/349/3567/147", "2378", 13},
      {twoBoxStarfish, "389/25789/126/1589/5678/139/129/38/-", "234", 18},
      {finnedFrankenStarfish, "68/12459/2345/35/2356/-/49/368/14", "3458", 24},
      {innerFinnedFrankenFish, "69/468/-/-/46/4689/-/-/-", "25", 16},
      {innerFinnedTwoBoxSquirmbag, "3479/1236/68/27/-/389/139/268/249", "247", 19,
       Orientation::columns()},
      {twoCrossSquirmbag, "2348/57/257/-/56/-/347/238/267", "259", 35},
      {oneCrossSquirmbag, "568/-/467/345/49/378/4689/-/568", "1469", 74},
  };
  for (const auto& [shape, rows, baseLines, spared, orientation] : kCases) {
    SCOPED_TRACE(rows);
    HouseSet lines;
    for (char number : baseLines) lines |= orientation.line(number - '0');
    const BaseLines base(DigitView(layout(rows), kFive, orientation), lines);
    expectSpared(base, matchesOn(base, *shape), spared);
  }
}

TEST(FishProof, SparesWhatAnchoredLookAlikesWouldStrike) {
  const struct {
    AnchoredShape* shape;
    std::string_view rows;
    House anchor;
    int spared;
  } kCases[] = {
      {diagonalSquirmbag, "26/357/247/56/-/-/26/34/-", House::box(2), 16},
      {diagonalWhale, "568/26/137/-/19/29/3568/17/256", House::box(7), 33},
      {threeLineMixedFinWhale, "589/2379/148/35/18/47/-/128/39", House::box(5), 43},
      {threeCrossMixedFinWhale, "12358/168/579/467/2589/35/2569/137/49", House::box(9), 37},
      {fourBoxStarfish, "57/12579/129/247/247/19/-/-/-", House::row(6), 25},
      {threeBoxStarfish, "38/69/1579/125/3567/2789/19/-/28", House::row(6), 57},
      {twoBoxWhale, "78/35/14/189/-/378/489/-/578", House::row(6), 18},
      {threeBoxWhale, "15/248/4579/48/459/-/178/29/-", House::row(5), 44},
  };
  for (const auto& [shape, rows, anchor, spared] : kCases) {
    SCOPED_TRACE(rows);
    const DigitView view(layout(rows), kFive, Orientation::rows());
    Matches matches;
    shape(view, anchor.cells(), matches);
    expectSpared(view, matches, spared);
  }
}

TEST(FishProof, AHouseWithoutPlacesProvesNothing) {
  const DigitView view(layout("14/-/123/-/-/-/-/-/-"), kFive, Orientation::rows());
  const Match match = {.targets = cells("31"),
                       .baseSets = {House::row(1).cells(), House::row(2).cells()}};
  EXPECT_TRUE(provenTargets(view, match).empty());
}

}  // namespace
}  // namespace qelvani::test
