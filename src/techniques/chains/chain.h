#pragma once

#include <span>

#include "board/recorder.h"
#include "techniques/chains/extension.h"

namespace qelvani::chains {

class Chain;

// The ways in which the two ends of a chain, one of which must be true, rule something out.
enum class Closure : std::uint8_t {
  kForcedStart,    // Back in the start cell on the start digit: the cell holds it.
  kLoopInCell,     // Back in the start cell on another digit: a continuous loop.
  kCommonDigit,    // One digit at both ends: it leaves what sees them both.
  kCrossedDigits,  // Two digits at ends that see each other: each leaves the other's cell.
  kLoopInHouse,    // One digit at ends that see each other: a continuous loop.
};

// Which ends may lose a digit when the digits cross. Only a single cell ever does, and unless both
// ends are single cells they must lie in one box.
enum class Crossing : std::uint8_t {
  kEitherEnd,      // To the other end's cell or group.
  kNotToGroups,    // To a single cell, or to a start that is a pattern's node in one segment.
  kStartCellOnly,  // The start stands for a locked subset, which has no room for the end's digit.
  kNever,
};

// What a chain grows from: a pattern that proves that end A or end B is true. Each kind of pattern
// derives from this, to show itself and, if it must, to read a loop its own way.
struct ChainStart {
  ChainEnd endA;   // Where the chain is closed.
  ChainEnd endB;   // Where it grows.
  CellList cells;  // The head of the cause list. No step may use these.
  NamesView names;
  Crossing crossing = Crossing::kEitherEnd;
  DigitSet subsetDigits;     // What a start cell that stands for a subset has room for after all.
  bool allowsReturn = true;  // Whether a step may come back to the cell of end A.

  virtual ~ChainStart() = default;

  // Marks and links the pattern, once the chain has struck something. The steps are shown next.
  virtual void show(const Chain& chain, Recorder& found) const = 0;
  // Strikes for a chain that may be a continuous loop, and returns what to append to the names. By
  // default that is strikeAlongLoop(), if the chain isContinuousLoop().
  virtual NamesView strikeLoop(const Board& board, const Chain& chain, Closure closure,
                               Recorder& found) const;
};

// A start and the steps grown from it so far. Each step knows the end it left, so steps need not
// follow on from one another: some may lengthen the chain on the side of end A.
class Chain {
 public:
  explicit Chain(const ChainStart& start)
      : endA(start.endA), end(start.endB), start_(start), cells_{setOf(start.cells)} {}

  ChainEnd endA;
  ChainEnd end;  // The growing end.

  const ChainStart& start() const { return start_; }
  std::span<const Step> steps() const { return {steps_.begin(), steps_.end()}; }
  CellSet cells() const { return cells_.back(); }
  // The cells in chain order. It lets a chain stand as a cause, which is listed only when needed.
  explicit operator CellList() const {
    CellList list = start_.cells;
    for (const Step& step : steps_) list.append(step.cells());
    return list;
  }

  void push(const Step& step) {
    cells_.push_back(cells() | step.entered.cellSet() | step.far.cellSet());
    steps_.push_back(step);
    end = step.end();
  }
  void pop() {
    end = steps_.back().from;
    steps_.pop_back();
    cells_.pop_back();
  }

 private:
  static constexpr int kMaxSteps = 7;

  const ChainStart& start_;
  InlineVector<Step, kMaxSteps> steps_;
  InlineVector<CellSet, kMaxSteps + 1> cells_;
};

}  // namespace qelvani::chains
