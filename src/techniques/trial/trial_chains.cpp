// Trial chains. A digit with few places in a line is put into each in turn, and the singles that
// follow are played out. If they leave a cell without candidates, the digit cannot stand there. If
// they fill the grid, it does.

#include "techniques/trial/trial.h"
#include "techniques/trial/trial_board.h"

namespace qelvani::trial {
namespace {

constexpr NamesView kBingoNames = {"试数链摒除法(p555)", "英文名：Bowman's Bingo"};
constexpr int kMaxBingoParts = 4;

// A trial that decided something, played on until no single was left.
struct DecisiveTrial {
  TrialLog log;
  CellSet places;     // Of the digit in its line.
  CellSet deadCells;  // At the very end.
};

DecisiveTrial playOut(TrialBoard trial, Candidate assumed, CellSet places) {
  TrialLog log{assumed};
  trial.place(assumed);
  while (true) {
    if (!log.deadCell) log.deadCell = trial.board().deadCells().firstIfAny();
    const std::optional<Single> single = trial.placeNextSingle();
    if (!single) return {std::move(log), places, trial.board().deadCells()};
    log.singles.push_back(*single);
  }
}

std::optional<DecisiveTrial> tryPlaces(const Board& board, House line, Digit digit,
                                       int placeCount) {
  const CellSet places = board.places(digit, line);
  if (places.size() != placeCount) return std::nullopt;
  const TrialBoard start(board);
  for (Cell place : places) {
    if (TrialBoard(start).assume({place, digit}) != Outcome::kUndecided) {
      return playOut(start, {place, digit}, places);
    }
  }
  return std::nullopt;
}

// A trial without a dead cell to show has filled the grid.
void draft(const DecisiveTrial& trial, std::optional<Cell> deadCell, Recorder& found) {
  const auto [cell, digit] = trial.log.trial;
  if (deadCell) {
    found.strike(digit, cell, trial.places);
    found.highlight(trial.places - cell, digit);
    found.highlightCandidates(*deadCell);
  } else {
    found.keepOnly(digit, cell, trial.places);
    found.highlight(trial.places, digit);
  }
}

}  // namespace

void findTwoPlaceTrial(const Board& board, Recorder& found) {
  for (House line : kLines) {
    for (Digit digit : kDigits) {
      std::optional<DecisiveTrial> trial = tryPlaces(board, line, digit, 2);
      if (!trial) continue;
      // The replay stops at the first cell to be emptied, so that is the one to show.
      draft(*trial, trial->log.deadCell, found);
      if (found.commit()) found.attach(std::move(trial->log));
      return;
    }
  }
}

void findThreePlaceTrials(const Board& board, Recorder& found) {
  found.limitParts(kMaxBingoParts);
  for (House line : kLines) {
    for (Digit digit : kDigits) {
      const std::optional<DecisiveTrial> trial = tryPlaces(board, line, digit, 3);
      if (!trial) continue;
      draft(*trial, trial->deadCells.firstIfAny(), found);
      found.commit(kBingoNames);
      if (trial->deadCells.empty() || found.full()) return;
    }
  }
}

}  // namespace qelvani::trial
