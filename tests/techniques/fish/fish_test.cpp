/*
 * Tests the fish techniques on layouts of a single digit: nine groups parted by slashes, one for
 * each row, list the columns where the digit may go, and a dash stands for none. The first tests
 * run whole modules and compare strikes, causes, links and fins. The later ones call the shape
 * functions directly and pass their matches to provenTargets, which has to hold back a target that
 * can still be true. Digit 5 is the usual one; a second digit is added where the order of the
 * search matters.
 */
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

// Row 1 has 5 in columns 2 and 5, and row 4 is there to be struck. The second row varies: 25 is
// the plain pattern, 2456 adds fins in r5c4 and r5c6, and 246 lacks the corner r5c5. With fins
// only r4c5 is struck, since r4c2 does not see box 5.
TEST(XWing, ShowsItsTwoLinesAndItsFins) {
  const struct {
    std::string_view secondRow;
    std::string_view struck, cause, links, fins;
  } kCases[] = {
      {"25", "425 455", "12 15 52 55", "12-15:5 52-55:5", ""},
      {"2456", "455", "12 15 52 55", "12-15:5 52-55:5", "545 565"},
      {"246", "455", "12 15 52 54", "12-15:5 52-54:5", "545 565"},
  };
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.secondRow);
    const std::string secondRow(expected.secondRow);
    const Finding finding = run("程序18", layout("25/-/-/125789/" + secondRow + "/-/-/-/-"));
    ASSERT_EQ(finding.parts.size(), 1);
    EXPECT_EQ(struck(finding), expected.struck);
    EXPECT_EQ(ids(finding.parts[0].leadingStrike().cause), expected.cause);
    // When the corner is missing, the link ends at a fin instead: 52-54 for the row 246. So r5c4
    // is both an end of the link and one of the fins.
    EXPECT_EQ(links(finding.parts[0]), expected.links);
    EXPECT_EQ(pattern(finding.parts[0]), expected.fins);
  }
}

// Here row 5 has extra places in columns 4 and 7, which lie in boxes 5 and 6. No cell of row 4
// sees both, so nothing may be struck, whether the corner r5c5 is there or not.
TEST(XWing, NeedsItsFinsInOneBox) {
  EXPECT_TRUE(run("程序18", layout("25/-/-/125789/2457/-/-/-/-")).empty());
  EXPECT_TRUE(run("程序18", layout("25/-/-/25689/247/-/-/-/-")).empty());
}

TEST(XWing, GathersTheNinthAndLaterFindsInOnePart) {
  std::string text;
  for (char digit : std::string_view("12345")) {
    // Each digit gets two patterns, one in rows 1 and 5 and one in rows 2 and 6, and both strike
    // in row 4. Five digits make ten finds, two more than get a part of their own.
    text += digit + std::string("@25/37/-/123456789/25/37/-/-/- ");
  }
  const Finding finding = run("程序18", boardOf(text));
  ASSERT_EQ(finding.parts.size(), 9);
  // The ninth part holds the strikes of finds nine and ten together: columns 2 and 5 from the
  // first, columns 3 and 7 from the second.
  EXPECT_EQ(struck(finding.parts[8]), "425 435 455 475");
  // Strikes add up, but links do not: those left belong to the tenth find, in rows 2 and 6.
  EXPECT_EQ(links(finding.parts[8]), "23-27:5 63-67:5");
}

TEST(Fish, ShowsItsBaseSetsFinsAndCause) {
  const struct {
    std::string_view module, rows;
    HouseSet painted;
    std::string_view cause, pattern, fins, special;
  } kCases[] = {
      // A box that is added to the base lines is shown, but not blamed.
      {"程序073",
       "579/2346/237/2458/238/126/3567/679/1238",
       {House::box(1), House::row(5), House::row(9)},
       "52 53 58 91 92 93 98",
       "22 23 32 33 52 53 58 91 92 93 98",
       "91",
       ""},
      // A box that covers is neither painted nor blamed.
      {"程序073",
       "17/14678/39/25789/1249/13568/3467/1467/14567",
       {House::row(1), House::row(8), House::row(9)},
       "11 17 81 87 91 97",
       "11 17 81 84 86 87 91 94 95 96 97",
       "",
       ""},
      // A cannibal is set apart.
      {"程序073",
       "589/2367/378/357/15/357/23679/1247/13456",
       {House::row(1), House::row(3), House::row(4), House::row(6)},
       "15 18 19 33 38 43 45 47 63 65 67",
       "15 18 19 33 38 43 45 47 63 65 67",
       "",
       "37"},
      {"程序87",
       "378/1256/79/59/134678/234589/19/124789/26",
       {House::box(9), House::row(4), House::column(4)},
       "54 64 84",
       "45 49 54 64 79 84 87 88",
       "",
       "89"},
      // The cause goes set by set, so it names the inner fins twice.
      {"程序85",
       "14789/156/149/239/13469/1257/139/4568/159",
       {House::box(5), House::box(9), House::row(2), House::row(9), House::column(4)},
       "21 25 26 91 95 99 14 34 54 84 54 56 65 79 88 99",
       "14 21 25 26 34 54 56 65 79 84 88 91 95 99",
       "54 99",
       "56"},
  };
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.rows);
    const Finding finding = run(expected.module, layout(expected.rows));
    ASSERT_EQ(finding.parts.size(), 1);
    const Part& part = finding.parts[0];
    const CellSet special = cells(expected.special);
    // Painting covers whole houses, including cells where the digit cannot go. Special cells are
    // taken out because a cell carries one code at a time and theirs is checked on the next line.
    EXPECT_EQ(cellsCoded(part, CellCode::kSecondSet), cellsOf(expected.painted) - special);
    EXPECT_EQ(cellsCoded(part, CellCode::kFirstSet), special);
    EXPECT_EQ(ids(part.leadingStrike().cause), expected.cause);
    // Unlike the cause, the pattern names a cell once and in order of id. In the last case 54 and
    // 99 come twice in the cause, as each lies in two of the sets.
    EXPECT_EQ(ids(part.patternCells()), expected.pattern);
    EXPECT_EQ(ids(kCells.where([&](Cell cell) { return part.marks[cell].fin; })), expected.fins);
  }
}

// Digit 1 forms its pattern in columns and digit 5 in rows. On the shared board the rows win
// although 1 is the lower digit, so direction is the outer loop of the search. The strikes of 1
// are then absent, not merely later.
TEST(Fish, TakesRowsBeforeColumnsAndReportsOnlyTheFirst) {
  const std::string inColumns = "1@14/-/-/47/-/-/1279/-/- ";
  const std::string inRows = "5@14/-/-/47/-/-/17/1234789/-";
  EXPECT_EQ(struck(run("程序071", boardOf(inColumns))), "721 791");
  EXPECT_EQ(struck(run("程序071", boardOf(inColumns + inRows))), "815 845 875");
}

TEST(Fish, SomeSearchesGiveUpAtAShapeWithNothingToStrike) {
  const std::string fruitful = " 5@124568/48/2369/145/256/135678/248/24567/369";
  // The same layout for digit 4, less r3c2 and r3c6. As 4 is tried before 5, the search meets this
  // shape first and ends there, which hides the find that digit 5 gives when alone.
  const std::string barren = "4@124568/48/39/145/256/135678/248/24567/369";
  EXPECT_FALSE(run("程序83", boardOf(fruitful)).empty());
  EXPECT_TRUE(run("程序83", boardOf(barren + fruitful)).empty());
}

// In each layout the shape fits, but one of its targets can be true.
void expectSpared(const DigitView& view, const Matches& matches, int id) {
  const Cell cell = Cell::fromId(id);
  // Guards against an empty success. If no match aimed at the cell, the loop would have nothing to
  // refute, so at least one match must list it as a target before its absence from the proven ones
  // counts.
  bool aimedAt = false;
  for (const Match& match : matches) {
    aimedAt |= match.targets.contains(cell);
    EXPECT_FALSE(provenTargets(view, match).contains(cell));
  }
  EXPECT_TRUE(aimedAt);
}

TEST(FishProof, SparesWhatLookAlikesOnBaseLinesWouldStrike) {
  // The characters of baseLines are line numbers, so "158" means rows 1, 5 and 8, or columns where
  // the orientation says so. The orientation comes last with a default because one case alone
  // needs columns.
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
    // Only the listed lines serve as the base, so the case does not depend on how a full search
    // would choose them. The same object then serves as the view for the proof.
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
    // An anchored shape adds its matches to the list it is given and looks from this one anchor
    // only. The list is fresh for each case, so a match of an earlier layout cannot satisfy
    // expectSpared.
    shape(view, anchor.cells(), matches);
    expectSpared(view, matches, spared);
  }
}

// Row 2 has no place for the digit, so it is trivially true that a 5 in r3c1 shuts every place
// there. Taking that for a contradiction would prove any target whatever, although r1c4 stays open
// for row 1.
TEST(FishProof, AHouseWithoutPlacesProvesNothing) {
  const DigitView view(layout("14/-/123/-/-/-/-/-/-"), kFive, Orientation::rows());
  const Match match = {.targets = cells("31"),
                       .baseSets = {House::row(1).cells(), House::row(2).cells()}};
  EXPECT_TRUE(provenTargets(view, match).empty());
}

}  // namespace
}  // namespace qelvani::test
