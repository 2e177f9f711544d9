/*
 * Checks what typing, clicking and hovering do in each editing mode: input, solving by hand and
 * modification. A mode is started by a command, decides where digits are written, and ends when
 * another command such as restart takes over. The tests compare the squares and frames on the
 * display with the session's input and the puzzles stored in the folder.
 */
#include "form/desk.h"

namespace qelvani::test {
namespace {

using namespace commands;

class Editing : public Desk {
 protected:
  CellSet hidden(int digit) const {
    return kCells.where([&](Cell each) { return !square(each.id() * 10 + digit).visible; });
  }
};

TEST_F(Editing, TypingReplacingAndClearingKeepTheSquaresInStep) {
  const Cell edited = Cell::fromId(48);
  press(startInput);
  type(48, 7);
  // A typed digit hides its own squares in the cell and all its peers; the other digits vanish
  // from that cell alone.
  EXPECT_EQ(hidden(7), peers(edited) | edited);
  EXPECT_EQ(hidden(2), edited);
  type(48, 2);
  // Replacing 7 by 2 must bring the 7 back to the peers. Only 48 itself, being filled, still hides
  // it.
  EXPECT_EQ(hidden(7), edited);
  EXPECT_EQ(hidden(2), peers(edited) | edited);
  click(187);
  type(48, 0);
  // 18 now holds the clicked 7, so it hides its 2 as a filled cell, while the peers of 48 show
  // theirs again.
  EXPECT_EQ(ids(hidden(2)), "18");
  // The 7 in 18 shares column 8 with 48 and keeps this square hidden after the clearing.
  EXPECT_FALSE(square(487).visible);
  EXPECT_FALSE(cell(48).value);
}

TEST_F(Editing, AClearedTwinStaysHiddenOnlyIfTheOtherComesLaterInItsBox) {
  // 44 shares only row 4 with 41, and the 5 of 41 shows again; 63 lies in the same box, and it
  // stays hidden.
  for (auto [twin, shown] : {std::pair(44, true), {63, false}}) {
    press(startInput);
    type(41, 5);
    type(twin, 5);
    type(41, 0);
    EXPECT_EQ(square(415).visible, shown);
  }
}

TEST_F(Editing, EachModeWritesItsOwnTargetAndNoModeNothing) {
  press(restart);
  const Collection before = working();
  click(124);
  type(12, 4);
  EXPECT_FALSE(cell(12).value);

  press(solveByHand);
  press(openBankChooser);
  click(125);
  click(124);
  type(13, 1);
  // Solving by hand writes to the session's input and leaves the stored puzzle alone.
  EXPECT_EQ(ids(filledCells(session.input.digits)), "12");
  EXPECT_EQ(data.working(), before);

  press(restart);
  press(toggleModification);
  EXPECT_EQ(data.working().currentPuzzle()->solved, 0);
  type(11, 0);
  type(13, 1);
  click(149);
  EXPECT_EQ(cell(13).style.paper, kGrey);
  EXPECT_EQ(cell(14).style.paper, kWhite);
  // Modification writes to the stored givens instead: 11 is cleared to 0 and 13 gets its 1, while
  // the input below still has only 12.
  EXPECT_EQ(toText(data.working().currentPuzzle()->givens).substr(0, 6), "001908");
  EXPECT_EQ(ids(filledCells(session.input.digits)), "12");
  press(toggleModification);
  EXPECT_EQ(cell(14).style, kGivenStyle);
  EXPECT_EQ(enabled(), "7 10 14 18 20");
}

TEST_F(Editing, ADeleteRequestEndsTheModificationBeforeChangingBank) {
  press(restart);
  press(toggleModification);
  press(askToDelete);
  // The request has ended the modification, so this 4 must not reach the stored puzzle.
  type(12, 4);
  EXPECT_EQ(data.working(), data.stored(kPlayerBank));
}

TEST_F(Editing, TheCandidateFrameStaysBehindOverAHiddenSquare) {
  press(restart);
  press(solveByHand);
  session.editor.hover({Cell::fromId(12), Digit(4)});
  session.editor.hover({Cell::fromId(11), Digit(4)});
  // The cell frame follows to 11, but the 4 there is hidden, so the candidate frame stays on the 4
  // of 12.
  EXPECT_EQ(display.board.frames, (Frames{true, Cell::fromId(11), {Cell::fromId(12), Digit(4)}}));
}

// Input and manual solving park the frames on candidate 5 of cell 55; modification finds them where
// the last mode left them. Each mode hides them where they stand.
TEST_F(Editing, TheFramesParkAsAModeStartsAndHideWithoutMoving) {
  using Command = void (*)(Session&);
  const Frames parked{true, Cell::fromId(55), {Cell::fromId(55), Digit(5)}};
  const auto standing = [](bool visible, int code) {
    const Candidate candidate{Cell::fromId(code / 10), Digit(code % 10)};
    return Frames{visible, candidate.cell, candidate};
  };
  for (auto [start, finish, parks] : {std::tuple<Command, Command, bool>(startInput, restart, true),
                                      {solveByHand, restart, true},
                                      {toggleModification, toggleModification, false}}) {
    press(restart);
    // Moves the frames off their parking place first, so that parking and staying put can be told
    // apart.
    press(solveByHand);
    session.editor.hover({Cell::fromId(12), Digit(4)});
    press(restart);
    EXPECT_EQ(display.board.frames, standing(false, 124));
    press(start);
    EXPECT_EQ(display.board.frames, parks ? parked : standing(true, 124));
    session.editor.hover({Cell::fromId(39), Digit(7)});
    press(finish);
    EXPECT_EQ(display.board.frames, standing(false, 397));
  }
}

}  // namespace
}  // namespace qelvani::test
