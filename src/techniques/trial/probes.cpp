/*
 * Tests candidates on copies of a reference board and strikes the refuted ones from the reference
 * itself, so later trials start from what earlier ones ruled out. One entry point goes through
 * rows and then columns, the other through trivalue cells.
 */
#include "techniques/trial/probes.h"

namespace qelvani::trial {
namespace {

// Candidates of which one must be true.
using Alternatives = InlineVector<Candidate, 3>;

class Probe {
 public:
  explicit Probe(const TrialBoard& start) : reference_(start) {}

  const Board& board() const { return reference_.board(); }
  const ProbeResult& result() const { return result_; }
  bool over() const { return result_.solved || reference_.outcome() != Outcome::kUndecided; }

  // Assumes each in turn, as far as the first that decides anything. Tells whether that one solved
  // the grid or was removed.
  bool tryEach(const Alternatives& alternatives) {
    for (Candidate candidate : alternatives) {
      TrialBoard trial = reference_;
      const Outcome outcome = trial.assume(candidate);
      // If the first of three alternatives stays undecided and the second is refuted, the second
      // is struck and the third goes untried.
      if (outcome == Outcome::kRefuted) return remove(candidate);
      if (outcome == Outcome::kFilled) return acceptIfValid(trial);
    }
    return false;
  }

 private:
  bool remove(Candidate candidate) {
    // The alternatives may have been listed before an earlier strike, so a candidate that is
    // already gone is not counted again.
    if (!board().has(candidate.cell, candidate.digit)) return false;
    ++result_.removals;
    reference_.strike(candidate);
    if (reference_.settle() == Outcome::kFilled) acceptIfValid(reference_);
    return true;
  }

  bool acceptIfValid(const TrialBoard& filled) {
    // A filled grid counts as solved only if its values pass this check.
    result_.solved = isSolution(filled.board().values());
    return result_.solved;
  }

  TrialBoard reference_;
  ProbeResult result_;
};

void probeUntilProgress(Probe& probe, HouseSet lines) {
  for (House line : lines) {
    for (Digit digit : kDigits) {
      const CellSet places = probe.board().places(digit, line);
      if (places.size() != 2 && places.size() != 3) continue;
      Alternatives alternatives;
      for (Cell place : places) alternatives.push_back({place, digit});
      if (probe.tryEach(alternatives)) return;
    }
  }
}

}  // namespace

ProbeResult probeLinePlaces(const TrialBoard& start) {
  Probe probe(start);
  probeUntilProgress(probe, kRows);
  // A removal in the rows does not keep the columns from being tried, so one probe removes at most
  // two candidates.
  if (!probe.over()) probeUntilProgress(probe, kColumns);
  return probe.result();
}

ProbeResult probeTrivalueCells(const TrialBoard& start) {
  Probe probe(start);
  for (Cell cell : start.board().trivalueCells()) {
    Alternatives alternatives;
    // Candidates are read from the start, not from the board as reduced so far.
    for (Digit digit : start.board().candidates(cell)) alternatives.push_back({cell, digit});
    probe.tryEach(alternatives);
    if (probe.over()) break;
  }
  return probe.result();
}

}  // namespace qelvani::trial
