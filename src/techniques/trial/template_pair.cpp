// Template brute force. Every template of one digit is tried with every template of another. The
// first pair from which singles, with one round of subsets, fill the grid is part of the solution,
// and is revealed a cell at a time.

#include "techniques/elementary/elementary.h"
#include "techniques/trial/digit_templates.h"
#include "techniques/trial/reveal.h"
#include "techniques/trial/trial.h"
#include "techniques/trial/trial_board.h"

namespace qelvani::trial {
namespace {

constexpr NamesView kNames = {"暴力技巧 (p562) "};

struct PairedDigits {
  OverlayTemplates first;
  OverlayTemplates second;
};

// Among the digits placed two or three times, a later one takes the lead unless it has more
// templates than both of those chosen so far.
std::optional<PairedDigits> chooseDigits(const Board& board) {
  PairedDigits chosen;
  int qualified = 0;
  for (Digit digit : kDigits) {
    const int placed = board.placements(digit).size();
    if ((placed != 2 && placed != 3) || board.places(digit).empty()) continue;
    std::vector<CellSet> templates = allTemplates(board.places(digit));
    const std::size_t most =
        std::max(chosen.first.templates.size(), chosen.second.templates.size());
    if (++qualified <= 2 || templates.size() <= most) {
      chosen.second = std::move(chosen.first);
      chosen.first = {digit, std::move(templates)};
    }
  }
  if (qualified < 2) return std::nullopt;
  return chosen;
}

Outcome assumeTemplate(TrialBoard& trial, Digit digit, CellSet cells) {
  for (Cell cell : cells) trial.place({cell, digit});
  return trial.settle();
}

bool subsetsLeadToFill(Board board) {
  Recorder unshown(board);
  elementary::findNakedSubsets(board, unshown);
  if (unshown.finding().empty()) elementary::findHiddenSubsets(board, unshown);
  return !unshown.finding().empty() && TrialBoard(board).settle() == Outcome::kFilled;
}

bool leadsToFill(TrialBoard trial, Digit digit, CellSet cells) {
  const Outcome outcome = assumeTemplate(trial, digit, cells);
  if (outcome == Outcome::kUndecided) return subsetsLeadToFill(trial.board());
  return outcome == Outcome::kFilled;
}

// The second template's first cell comes first, then the first template, then the rest of the
// second. The last cell of each is left to the singles.
PlacementStack inOrderOfReveal(const PairedDigits& digits, CellSet first, CellSet second) {
  PlacementStack stack{{second.first(), digits.second.digit}};
  for (Cell cell : first - first.last()) stack.push_back({cell, digits.first.digit});
  for (Cell cell : second - second.first() - second.last()) {
    stack.push_back({cell, digits.second.digit});
  }
  std::ranges::reverse(stack);
  return stack;
}

PlacementStack searchPairs(const Board& board, const PairedDigits& digits) {
  const TrialBoard start(board);
  const Digit secondDigit = digits.second.digit;
  for (CellSet first : digits.first.templates) {
    // The first template's singles hold for every pair it is in, and rule most of them out.
    TrialBoard trial = start;
    if (assumeTemplate(trial, digits.first.digit, first) == Outcome::kRefuted) continue;
    const CellSet open = trial.board().places(secondDigit) | trial.board().placements(secondDigit);
    for (CellSet second : digits.second.templates) {
      if (second.within(open) && leadsToFill(trial, secondDigit, second)) {
        return inOrderOfReveal(digits, first, second);
      }
    }
  }
  return {};
}

}  // namespace

void findByTemplatePair(const Board& board, Arguments, SolveMemory& memory, Recorder& found) {
  if (revealNext(board, memory.templatePair, found)) return;
  const std::optional<PairedDigits> digits = chooseDigits(board);
  if (!digits) return;
  memory.templatePair = searchPairs(board, *digits);
  revealNext(board, memory.templatePair, found, kNames);
}

}  // namespace qelvani::trial
