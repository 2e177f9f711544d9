/*
 * Replays a trial move by move and shows the templates of an overlay one at a time. For a trial,
 * playTrialMove draws the replay's own board, fetches the next move and adds the colours and names
 * for that kind of move; callers repeat it until it returns false. The conclusion switches back to
 * the real board through paintTrialResult. paintOverlay keeps no state of its own: the index picks
 * the picture.
 */
#include "display/replay_painter.h"

#include "display/board_painter.h"
#include "display/messages.h"
#include "display/step_painter.h"
#include "teaching/overloaded.h"

namespace qelvani {
namespace {

// The cell that is going to die keeps its colours, and shows its losses as they come.
void paintTrialBoard(BoardView& view, const Board& trialBoard, const Finding& finding) {
  const std::optional<Cell> dead = finding.trial->deadCell;
  // The dead cell is left out, so its styles from earlier moves survive this repaint.
  paintCandidates(view, trialBoard, dead ? kCells - *dead : kCells);
  inkValues(view, trialBoard.filledCells(), kBlack);
  if (!dead) return;
  // Digits marked in the first part that the trial board no longer has. With marks 2, 5, 8 and
  // only 5 left, 2 and 8 are lost.
  const DigitSet lost = finding.parts.front().marks[*dead].digits - trialBoard.candidates(*dead);
  // Hiding has to come first: the lost digits are among those hidden, and the next line brings
  // them back as struck.
  hideSquares(view, *dead, ~trialBoard.candidates(*dead));
  showSquares(view, *dead, lost, kStruckStyle);
}

void explainNakedSingle(Display& display, const Board& trialBoard, const Single& single) {
  for (Digit digit : kDigits) {
    const CellSet holders = trialBoard.placements(digit) & peers(single.cell);
    // One holder per digit is enough as a reason. A digit that no peer holds gets no mark.
    if (holders.any()) inkValues(display.board, holders.first(), kBlue);
  }
  display.technique = {"入门技巧：", "唯一余数摒除法", "3。Naked Single"};
  setNakedSingleLegend(display.legend, single.digit, std::nullopt);
}

void explainHiddenSingle(Display& display, const Board& trialBoard, const Single& single) {
  // Needs a single with a house; playTrialMove sends those without one to explainNakedSingle.
  const House house = *single.house;
  for (Cell cell : trialBoard.emptyCells(house)) {
    markExcluded(display.board, cell, single.digit);
    // The reason must lie outside the house, where the digit is still to be placed.
    const CellSet outside = peers(cell) - house.cells();
    if (const CellSet holders = trialBoard.placements(single.digit) & outside; holders.any()) {
      inkValues(display.board, holders.first(), kBlue);
    } else {
      // No placed digit excludes this cell, so the digit's remaining candidates among the outside
      // peers are marked as the cause instead.
      styleSquares(display.board, trialBoard.places(single.digit) & outside, single.digit,
                   kCauseStyle);
    }
  }

  // Indexed by the number of the house's kind, so the order block, row, column must match that
  // enumeration.
  constexpr std::array<NamesView, 3> kNamesByKind = {{
      {"区块摒除法", "1。Locked Candidates"},
      {"行摒除法", "1。Hidden Single Row"},
      {"列摒除法", "1。Hidden Single Column"},
  }};
  const NamesView names = kNamesByKind[static_cast<int>(house.kind())];
  display.technique = {"入门技巧：", std::string(names.chinese), std::string(names.english)};
  setHiddenSingleLegend(display.legend, single.digit);
}

void concludeTrial(Display& display, const Board& board, const Finding& finding) {
  announceTrialConclusion(display.message, *finding.trial);
  // Repaints the whole board, so the dead cell's strikes below can only follow it.
  paintTrialResult(display.board, board, finding);
  if (const std::optional<Cell> dead = finding.trial->deadCell) {
    styleSquares(display.board, *dead, board.candidates(*dead), kStruckStyle);
  }
}

}  // namespace

bool playTrialMove(Display& display, TrialReplay& replay, const Board& board,
                   const Finding& finding) {
  // Reads the replay's board before next() is called, so the move's colours go on top of the
  // position that preceded it.
  paintTrialBoard(display.board, replay.board(), finding);
  const TrialReplay::Move move = replay.next();
  std::visit(Overloaded{
                 [&](TrialReplay::Assumption assumed) {
                   showValue(display.board, assumed.trial.cell, assumed.trial.digit,
                             {kMagenta, kLightGreen});
                 },
                 [&](const Propagation& propagation) { paintPropagation(display, propagation); },
                 [&](const Single& single) {
                   showValue(display.board, single.cell, single.digit, kNewValueStyle);
                   (single.house ? explainHiddenSingle : explainNakedSingle)(
                       display, replay.board(), single);
                 },
                 [&](TrialReplay::Conclusion) { concludeTrial(display, board, finding); },
             },
             move);
  return !std::holds_alternative<TrialReplay::Conclusion>(move);
}

void paintTrialResult(BoardView& view, const Board& board, const Finding& finding) {
  const Part& part = finding.parts.front();
  const TrialLog& log = *finding.trial;
  paintBoard(view, board);
  shadeSquares(view, setOf(part.leadingStrike().cause), kDigits, kLightBlue);
  for (const Strike& strike : part.strikes)
    showSquares(view, strike.cell, strike.digit, kStruckStyle);
  // A dead cell involves the whole pattern in the proof; a trial that ran to completion concerns
  // just the cell it started from.
  for (Cell cell : log.deadCell ? part.patternCells() : CellSet(log.trial.cell)) {
    styleSquares(view, cell, part.marks[cell].digits & board.candidates(cell), kPatternStyle);
  }
}

void paintOverlay(BoardView& view, const Board& board, const Finding& finding, int index) {
  const Part& part = finding.parts.front();
  // Needs a finding with an overlay; the optional is not checked.
  const auto& [digit, templates] = *finding.overlay;
  for (Cell cell : board.emptyCells()) {
    // Clears the values that an earlier index put into empty cells, and the loop below restores
    // their candidates. Struck cells are skipped after the reset, so their squares keep the look
    // they have.
    view[cell].value.reset();
    if (part.struckCells().contains(cell)) continue;
    for (Digit each : kDigits) view.square(cell, each).visible = board.has(cell, each);
  }
  // With three templates, indexes 0 to 2 show one each and index 3 shows the leading strike's
  // cause, by ink alone.
  if (index < std::ssize(templates)) {
    for (Cell cell : templates[index]) showValue(view, cell, digit, {kBlue, kWhite});
  } else {
    for (Cell cell : part.leadingStrike().cause) view.square(cell, digit).style.ink = kBlue;
  }
}

}  // namespace qelvani
