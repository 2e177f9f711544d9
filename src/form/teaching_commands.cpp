/*
 * Runs the solving commands on the session's solve and shows the outcome. teach takes one step: a
 * built-in one if there is any, else the result of a walk through the technique list, which
 * showStep paints and, for a finding, keeps in session.breakdown. breakDown then shows that
 * finding piece by piece, while quickSolve runs the solver in one go. Digits that the user placed
 * are read from the screen by teach and hint, which must collect them before they repaint the
 * board.
 */
#include <chrono>
#include <utility>

#include "board/text.h"
#include "display/board_painter.h"
#include "display/breakdown_painter.h"
#include "display/messages.h"
#include "display/replay_painter.h"
#include "display/step_painter.h"
#include "form/commands.h"
#include "teaching/grading.h"
#include "teaching/overloaded.h"

namespace qelvani::commands {
namespace {

using enum Button;

// A walk shows its progress only once it has taken this long, so that quick steps do not flicker.
constexpr std::chrono::milliseconds kPatience{100};

Step walkShowingProgress(Session& session) {
  TechniqueList& list = session.techniques();
  const int rowCount = list.unparkedCount();
  auto nextShowing = std::chrono::steady_clock::now() + kPatience;
  session.display.buttons.disable({kQuickSolve});
  return walkList(session.solve, list, [&](const TechniqueRow& row) {
    announceRow(session.display, row, rowCount);
    // Each row passed in is announced, but drawn only when the time is up. Rows reached at 40 and
    // 90 ms draw nothing; one at 120 ms does, and the next drawing waits another 100 ms from the
    // end of that one.
    if (std::chrono::steady_clock::now() < nextShowing) return;
    session.host.showProgress();
    nextShowing = std::chrono::steady_clock::now() + kPatience;
  });
}

// Stores first: if that fails, there is no congratulation, and the button stays on for another try.
void complete(Session& session, const Grading& grading, Colour ink) {
  session.library.change([&](Collection& working) {
    working.storeSolution(session.solve.board(), session.solve.fillOrder(), grading);
  });
  announceCompletion(session.display, ink);
  session.display.facts.grade = grading.grade;
  session.display.buttons.disable({kTeach, kQuickSolve, kBreakdown, kManual, kHint});
}

void showFind(Session& session, TechniqueFind& find) {
  Display& display = session.display;
  const TechniqueList& list = session.techniques();
  const TechniqueRow& row = list.rows()[find.row];
  // The finding is moved into the session, where breakDown will use it, so find.finding must not
  // be read after this. The reference points into session.breakdown, which must not be reset while
  // painting.
  const Explanation& explanation =
      session.breakdown.emplace(Breakdown{{std::move(find.finding), row}}).explanation;

  display.message.visible = false;
  if (list.isHighestUsed(row)) display.facts.highestTechnique = trimmed(row.name);
  paintOwnNames(display, row, explanation.finding);
  paintFinding(display, session.solve, explanation, session.storedSolution());
  display.buttons.setEnabled(kBreakdown, explanation.canBeBrokenDown());
}

void giveUp(Session& session, const EndOfList& end) {
  Display& display = session.display;
  const Grading grading = gradeUnfinished(session.techniques());
  announceEndOfList(display);
  paintEndOfList(display, session.solve.board(), end);
  display.facts.grade = grading.grade;
  display.facts.highestTechnique = grading.highestTechnique;
  display.buttons.disable({kTeach, kQuickSolve});
  // Stored last, unlike in complete: should the storing throw, the outcome is already on screen.
  session.library.change([&](Collection& working) {
    working.storeUnfinished(session.solve.board(), session.solve.fillCount(), grading);
  });
}

void showStep(Session& session, Step& step) {
  Display& display = session.display;
  // These two ends set their own buttons, and the fill count on screen is left as it was.
  if (!std::holds_alternative<Completion>(step) && !std::holds_alternative<Contradiction>(step)) {
    paintFillCount(display, session.solve);
    display.buttons.enable({kRestart, kChooseBank, kManual, kOrderTechniques, kChooseTechniques});
    display.buttons.disable({kModify});
  }
  std::visit(Overloaded{
                 [&](Completion) {
                   const Grading grading = gradeTaught(session.techniques());
                   complete(session, grading, kRed);
                   display.facts.highestTechnique = grading.highestTechnique;
                 },
                 [&](const Contradiction& contradiction) {
                   paintDeadCells(display.board, contradiction.deadCells);
                   announceContradiction(display);
                   display.buttons.disable({kTeach, kQuickSolve});
                   display.buttons.enable({kRestart});
                 },
                 [&](const Propagation& propagation) { paintPropagation(display, propagation); },
                 [&](const Single& single) {
                   paintSingle(display, session.solve, single);
                   display.buttons.enable({kQuickSolve});
                 },
                 [&](TechniqueFind& find) { showFind(session, find); },
                 [&](const EndOfList& end) { giveUp(session, end); },
             },
             step);
}

void replayTrial(Session& session, Breakdown& breakdown) {
  const Board& board = session.solve.board();
  const Finding& finding = breakdown.explanation.finding;
  // Made at the first click and kept, so each later click plays on in the same trial. The caller
  // must have checked that finding.trial is set.
  if (!breakdown.replay) breakdown.replay.emplace(board, *finding.trial);
  session.display.buttons.disable({kQuickSolve, kRestart});
  // False ends the replay: the breakdown button goes off, and the next teach paints the result of
  // the trial.
  if (!playTrialMove(session.display, *breakdown.replay, board, finding)) {
    session.display.buttons.disable({kBreakdown});
  }
}

// The values that still bear the hint's mark for a wrong digit. A repaint takes it off.
CellSet markedAsWrong(const Session& session) {
  // The ink on screen is what tells correctDigit and keepWrongDigit which cells the hint meant.
  return session.solve.board().filledCells().where(
      [&](Cell cell) { return session.display.board[cell].style.ink == kWrongDigitInk; });
}

}  // namespace

void teach(Session& session) {
  Display& display = session.display;
  Solve& solve = session.solve;
  display.message.visible = false;
  display.legend.route = Legend().route;
  display.picture.showLarge(pictures::kTeaching);
  display.buttons.disable({kBreakdown});

  const std::optional<Breakdown> last = std::exchange(session.breakdown, std::nullopt);
  // After a replay, this click only puts the trial's result on the board. The breakdown is already
  // gone by then, so the next click takes a real step.
  if (last && last->replay) {
    paintTrialResult(display.board, solve.board(), last->explanation.finding);
    return;
  }

  // Values that no step placed were not counted, and may as well be givens.
  const bool uncounted = solve.fillCount() < solve.board().filledCells().size();
  session.editor.end();
  prepareStep(solve, digitsByHand(display.board));
  display.board.links.clear();
  paintBoard(display.board, solve.board());

  std::optional<Step> step = builtInStep(solve);
  // The list is walked only when no built-in step applies.
  if (!step) step = walkShowingProgress(session);
  showStep(session, *step);
  // With 28 filled cells and a fill count of 25, three values were not counted, so the legend
  // shows the cause of the propagation on grey.
  if (uncounted && std::holds_alternative<Propagation>(*step)) {
    display.legend.cause.style.paper = kGrey;
  }
}

void quickSolve(Session& session) {
  Display& display = session.display;
  session.breakdown.reset();
  announceQuickSolve(display);
  display.buttons.enable({kChooseBank, kRestart});
  display.buttons.disable({kBreakdown, kModify, kQuickSolve});

  const std::optional<Step> end = qelvani::quickSolve(session.solve);
  paintBoard(display.board, session.solve.board());
  paintFillCount(display, session.solve);
  if (!end) {
    display.message.show("", "", kBlue);
    display.message.visible = false;
  } else if (const auto* contradiction = std::get_if<Contradiction>(&*end)) {
    paintDeadCells(display.board, contradiction->deadCells);
    announceContradiction(display);
    display.message.paper = kLightBlue;
    display.buttons.disable({kTeach, kManual});
  } else {
    // Any end other than a contradiction is taken for a full solution, and is graded and stored.
    complete(session, gradeQuickSolved(session.techniques()), kRose);
    display.buttons.enable({kPrevious, kNext});
  }
}

void breakDown(Session& session) {
  Display& display = session.display;
  const Board& board = session.solve.board();
  display.message.visible = false;
  if (!session.breakdown) return paintNoParts(display, board);

  Breakdown& breakdown = *session.breakdown;
  const Finding& finding = breakdown.explanation.finding;
  if (finding.trial) return replayTrial(session, breakdown);

  // After the last part or template comes a view of the whole, and then the first again.
  const int count = finding.overlay ? finding.overlay->templates.size() : finding.parts.size();
  // With three parts, count is 3 and the clicks give 0, 1, 2, then 3 for the whole, then (3 + 1) %
  // 4 = 0 again. For an overlay the last index goes to paintOverlay like the others.
  const int index = std::exchange(breakdown.next, (breakdown.next + 1) % (count + 1));
  if (finding.overlay) {
    paintOverlay(display.board, board, finding, index);
  } else if (index < count) {
    paintPart(display, board, breakdown.explanation, index, session.storedSolution());
  } else {
    paintAllParts(display, board, breakdown.explanation, session.storedSolution());
  }
}

void hint(Session& session) {
  Display& display = session.display;
  Solve& solve = session.solve;
  const Grid solution = session.storedSolution();
  const Grid byHand = digitsByHand(display.board);
  session.editor.end();
  if (std::exchange(session.breakdown, std::nullopt)) paintBoard(display.board, solve.board());
  display.board.links.clear();
  // The user's digits go into the solve first, so that a wrong one among them can be found.
  solve.takeOver(byHand);
  solve.propagatePending();

  if (const std::optional<WrongDigit> wrong = findWrongDigit(solve.board(), solution)) {
    announceWrongDigit(display, *wrong);
  } else {
    const Collection& working = session.library.working();
    // Reached when no wrong digit was found, so an earlier offer to correct one is withdrawn.
    display.message.visible = display.correction.visible = false;
    paintBoard(display.board, solve.board());
    if (working.currentPuzzle()) fillKeypad(display.keypad, working.currentPuzzle()->givens);
    // The stored fill order has to be in place before nextHint looks at the solve.
    if (working.currentSolve()) solve.adoptFillOrder(working.currentSolve()->fillOrder);

    const Hint given = nextHint(solve, solution);
    solve.recount();
    paintHint(display, solve, given);
    if (std::holds_alternative<NoHint>(given)) display.buttons.disable({kHint});
  }
  paintFillCount(display, solve);
  display.buttons.enable({kQuickSolve, kManual, kRestart});
}

void correctDigit(Session& session) {
  Display& display = session.display;
  const Board& board = session.solve.board();
  const Grid solution = session.storedSolution();
  Grid corrections;
  // The marks are collected before the painting below, which would remove them. Cells without a
  // mark stay empty in corrections, and so are not inked blue at the end.
  for (Cell cell : markedAsWrong(session)) corrections[cell] = solution[cell];
  session.solve.correct(corrections);
  session.breakdown.reset();

  // Digits clicked in since the hint stay where they are, to be taken over later.
  const CellSet byHand = filledCells(digitsByHand(display.board)) & board.emptyCells();
  paintValues(display.board, board, ~byHand);
  paintCandidates(display.board, board, ~byHand);
  inkValues(display.board, filledCells(corrections), kBlue);
  display.correction.visible = false;
  display.buttons.enable({kManual});
}

void keepWrongDigit(Session& session) {
  session.display.correction.visible = false;
  // Black ink also removes the mark, so the digit no longer counts as wrong for correctDigit.
  inkValues(session.display.board, markedAsWrong(session), kBlack);
}

void solveByHand(Session& session) {
  Display& display = session.display;
  display.message.visible = false;
  session.breakdown.reset();
  session.solve.propagatePending();
  display.board.links.clear();
  paintBoard(display.board, session.solve.board());
  // Starts from the input record, which storeEdits keeps up to date in manual mode. The keypad is
  // off in this mode, so digits come by clicks on the squares.
  session.editor.begin(GridEditor::Mode::kManual, session.input.digits);
  display.buttons.disable({kManual, kBreakdown, kChooseTechniques, kQuickSolve});
  display.buttons.enable({kHint});
}

}  // namespace qelvani::commands
