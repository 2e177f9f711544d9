/*
 * Checks how findings, their single parts and solved singles are turned into styled squares,
 * links, legends and messages, and how screen points and links are measured. The fixture's paint
 * builds a small position, runs a hand-written search function on it and paints the result; the
 * breakdown tests then repaint the same display part by part. Squares are named by three digits,
 * so 157 is the 7 of cell 15. A style gives the ink first and the paper second.
 */
#include <gtest/gtest.h>

#include "display/board_painter.h"
#include "display/breakdown_painter.h"
#include "display/geometry.h"
#include "display/step_painter.h"
#include "support/boards.h"
#include "support/data_folder.h"

namespace qelvani::test {
namespace {

constexpr Digit k5{5};

// Paints findings that are made by hand, on a board with a given in 91 and a placed value in 99.
class Painter : public testing::Test {
 protected:
  void paint(int displayKind, void (*find)(const Board&, Recorder&), int routeKind = 0) {
    solve = tools::parsePosition(tools::toPositionLine(boardOf("r9c1:9 r9c9=8 r1c1{25} r1c5{57}")))
                .start();
    display = {};
    // The board is painted before the finding is applied, so the display starts from the position
    // in which the search began.
    paintBoard(display.board, solve.board());
    explanation = {solve.apply(Module("", find), {}),
                   {.order = 7, .routeKind = routeKind, .displayKind = displayKind}};
    paintFinding(display, solve, explanation, solution);
  }
  const Square& square(int code) {
    return display.board.square(Cell::fromId(code / 10), Digit(code % 10));
  }

  Solve solve;
  Display display;
  Explanation explanation;
  // Empty unless a test stores a digit. It must be set before paint, which hands it on to
  // paintFinding.
  Grid solution;
};

void chain(const Board&, Recorder& found) {
  // The order of the causes matters, as the route is numbered by it: 15 comes before 11.
  found.strike(k5, cells("13"), {Cell::fromId(15), Cell::fromId(11), Cell::fromId(91)});
  // Cell 11 has only 2 and 5, so the 9 is highlighted without being a candidate there.
  found.highlight(cells("11"), digits("59"));
  found.link(Cell::fromId(15), Cell::fromId(11), k5);
  found.commit({"链", " Chain "});
}

void twoChains(const Board& board, Recorder& found) {
  chain(board, found);
  found.strike(digits("34"), cells("77"), cells("71"));
  found.mark(cells("72"), CellCode::kThirdSet);
  found.link(Cell::fromId(71), Cell::fromId(72), Digit(3));
  found.commit({"二", "Second"});
}

TEST_F(Painter, ShowsCausesByDisplayKind) {
  struct Case {
    int kind;
    Colour otherDigit, sameDigit, filledCause;
    Style struck;
  };
  // The first element names its type, from which the list takes that of the braces after it.
  for (const Case& c : {Case{10, kWhite, kWhite, kBlack, kCandidateStyle},
                        {14, kWhite, kWhite, kBlack, kStruckStyle},
                        {15, kLightBlue, kLightBlue, kBlue, kStruckStyle},
                        {17, kLightBlue, kLightBlue, kBlack, kStruckStyle},
                        {18, kWhite, kLightBlue, kBlack, kStruckStyle}}) {
    SCOPED_TRACE(c.kind);
    paint(c.kind, chain);
    // The chain strikes 5 because of 15, which holds 5 and 7. Kinds 15 and 17 colour both, 18
    // colours just the struck digit 5, and 10 and 14 colour neither.
    EXPECT_EQ(square(157).style.paper, c.otherDigit);
    EXPECT_EQ(square(155).style.paper, c.sameDigit);
    EXPECT_EQ(display.board[Cell::fromId(91)].style.ink, c.filledCause);
    EXPECT_EQ(square(135), (Square{true, 5, c.struck}));
    EXPECT_EQ(square(115).style == kPatternStyle, c.kind > 10);
    // Highlighting must not bring up a square whose digit is no candidate.
    EXPECT_FALSE(square(119).visible);
    EXPECT_EQ(display.board.links.size(), c.kind > 10 ? 1 : 0);
  }
}

TEST_F(Painter, NumbersTheRouteInUnusedSquares) {
  paint(17, chain, 1);
  // Cell 15 has only 5 and 7, so its square 1 is free to carry the number of the step.
  EXPECT_EQ(square(151), (Square{true, 1, kRouteStyle}));
  EXPECT_EQ(square(111), (Square{true, 2, kRouteStyle}));
  EXPECT_EQ(display.legend.route.text, "1");
}

TEST_F(Painter, ShowsCodesFinsAndColourClasses) {
  paint(17, [](const Board& board, Recorder& found) {
    found.mark(cells("15 16"), CellCode::kBivalue);
    found.mark(cells("11 99"), CellCode::kSecondSet);
    found.highlight(cells("31"), k5);
    found.markFins(cells("31"));
    found.colour(cells("44"), k5);
    found.classify(cells("91"), ColourClass::kSecond);
    found.classify(cells("92"), ColourClass::kFirst);
    // The chain comes last because it strikes and commits; all the marks above end up in its one
    // part.
    chain(board, found);
  });
  // Both cells are marked as bivalue, but only 15, with its 5 and 7, takes the style.
  EXPECT_EQ(square(157).style, kBivalueStyle);
  EXPECT_EQ(square(167).style, kCandidateStyle);
  // The highlighted 5 keeps the pattern style over the colour of the second set.
  EXPECT_EQ(square(115).style, kPatternStyle);
  // 3 is no candidate of 11. Its square is shown with ink and paper alike, so that it fills up the
  // cell's colour and no digit can be read.
  EXPECT_EQ(square(113), (Square{true, 3, {kLightGreen, kLightGreen}}));
  EXPECT_EQ(display.board[Cell::fromId(99)].style, (Style{kBlue, kLightGreen}));
  EXPECT_EQ(square(315).style, kSingledOutStyle);
  EXPECT_EQ(square(314).style, (Style{kBlue, kLightGreen}));
  EXPECT_EQ(square(445).style, kSingledOutStyle);
  // Cell 91 is also a cause of the chain, and that outranks its colour class.
  EXPECT_EQ(display.board[Cell::fromId(91)].style, kCauseStyle);
  EXPECT_EQ(square(929), (Square{true, 9, {kLightBlue, kLightBlue}}));

  paintPart(display, solve.board(), explanation, 0, solution);
  EXPECT_EQ(square(315).style, kSingledOutStyle);
}

TEST_F(Painter, WarnsOfAStrikeAgainstTheStoredSolution) {
  // The chain strikes 5 from 13, so a stored 5 there makes that strike contradict the solution.
  solution[Cell::fromId(13)] = k5;
  paint(17, twoChains);
  EXPECT_EQ(square(135).style, (Style{kWhite, kRed}));
  EXPECT_EQ(display.message.first.text, "错误提示：白字红色底是错误摒除数，可关");
  paintPart(display, solve.board(), explanation, 0, solution);
  EXPECT_EQ(square(135).style, (Style{kYellow, kRed}));
}

TEST_F(Painter, LeavesLinksCodesAndRoutesOfSeveralPartsToTheBreakdown) {
  paint(17, twoChains, 1);
  EXPECT_TRUE(explanation.canBeBrokenDown());
  // With two parts the overall picture drops the links, the set colours and the route numbers,
  // even though a route was asked for.
  EXPECT_TRUE(display.board.links.empty());
  EXPECT_EQ(square(721).style, kCandidateStyle);
  EXPECT_FALSE(square(151).visible);

  paintPart(display, solve.board(), explanation, 0, {});
  EXPECT_EQ(display.technique.englishName, " 7。Chain");
  // The 3 of 77 is struck by the second part, so while the first is shown it has a look of its
  // own, not yet the struck style.
  EXPECT_EQ(square(773), (Square{true, 3, {kWhite, kLightBlue}}));
  // Unlike the overall picture, the breakdown does show the highlighted 9 that 11 lacks.
  EXPECT_EQ(square(119), (Square{true, 9, {kWhite, kPink}}));
  EXPECT_EQ(square(151).number, 1);

  paintPart(display, solve.board(), explanation, 1, {});
  EXPECT_EQ(display.technique.name, "二");
  EXPECT_EQ(display.board.links.at(0).from.id(), 71);
  EXPECT_EQ(square(773).style, kStruckStyle);
  EXPECT_EQ(square(721).style.paper, kLightPurple);
  // The cause colour of the first part must be gone when the second is painted.
  EXPECT_EQ(square(157).style, kCandidateStyle);

  paintAllParts(display, solve.board(), explanation, {});
  EXPECT_TRUE(display.board.links.empty());
  EXPECT_EQ(square(135).style, kStruckStyle);
  EXPECT_EQ(square(157).style, kCauseStyle);
  EXPECT_EQ(display.legend.effect.text, "4");
}

TEST_F(Painter, ExplainsSinglesByWhatStruckTheOthers) {
  paint(17, [](const Board&, Recorder& found) {
    // Row 9 already holds 9 and 8, so without 2 to 7 only the 1 is left in 95.
    found.strike(digits("234567"), cells("95"), cells("15 11"));
    found.commit();
  });
  const auto show = [&](Single single) {
    paintBoard(display.board, solve.board());
    // The single is placed in a copy, so that each call starts from the same position.
    Solve after = solve;
    after.placeSingle(single);
    paintSingle(display, after, single);
  };
  show({Cell::fromId(95), Digit(1)});
  EXPECT_EQ(display.board[Cell::fromId(95)].style, kNewValueStyle);
  EXPECT_EQ(display.board[Cell::fromId(99)].style.ink, kBlue);
  EXPECT_EQ(square(157).style, kCauseStyle);
  EXPECT_EQ(display.legend.cause.text, "9");

  // A single within a house: what matters is why the other cells lack the 5. So the 5 of cause 15
  // is coloured and its 7 is not.
  show({Cell::fromId(94), k5, House::row(9)});
  // The square of the struck 5 is marked with number 0 instead of its digit.
  EXPECT_EQ(square(955), (Square{true, 0, {kBlue, kYellow}}));
  EXPECT_EQ(square(155).style.paper, kLightBlue);
  EXPECT_EQ(square(157).style.paper, kWhite);
  EXPECT_EQ(display.technique.name, "行摒除法 (p9)");
}

TEST(Geometry, PlacesTheLegsOfALink) {
  // A leg is its left or upper end, then its width and height. From 11 to 13 it runs from x 74 to
  // 188 at y 57; the way back lies at y 65, so that opposite links do not cover each other. A link
  // that changes both row and column takes two legs, and one from a cell to itself takes none.
  const std::vector<std::tuple<int, int, std::vector<Leg>>> cases = {
      {11, 13, {{{74, 57}, 114, 0}}},
      {13, 11, {{{74, 65}, 114, 0}}},
      {11, 31, {{{65, 74}, 0, 114}}},
      {31, 11, {{{57, 74}, 0, 114}}},
      {11, 23, {{{74, 60}, 129, 0}, {{204, 60}, 0, 55}}},
      {23, 11, {{{60, 132}, 128, 0}, {{60, 75}, 0, 57}}},
      {21, 13, {{{60, 60}, 128, 0}, {{60, 60}, 0, 55}}},
      {13, 21, {{{74, 132}, 129, 0}, {{204, 74}, 0, 57}}},
      {11, 11, {}},
  };
  for (const auto& [from, to, legs] : cases) {
    EXPECT_EQ(legsOf({Cell::fromId(from), Cell::fromId(to), k5}), legs) << from << "-" << to;
  }
}

TEST(Geometry, FindsTheSquareUnderAPointUpToItsEdges) {
  // Squares are 24 wide and the board runs from 24 up to, but not including, 24 + 27 * 24 = 672.
  // Point 47, 48 is thus in the first column and second row of cell 11, which is its 4.
  for (auto [point, code] : {std::pair<Point, int>{{24, 24}, 111},
                             {{47, 48}, 114},
                             {{96, 95}, 127},
                             {{671, 671}, 999},
                             {{23, 30}, 0},
                             {{30, 672}, 0}}) {
    const std::optional<Candidate> square = squareAt(point);
    // Code 0 stands for a point outside the board.
    EXPECT_EQ(square ? tools::codeOf(*square) : 0, code);
  }
}

}  // namespace
}  // namespace qelvani::test
