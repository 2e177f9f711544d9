#pragma once

#include <span>

#include "techniques/chains/extension.h"

namespace qelvani::dynamic {

using chains::ChainEnd;
using chains::DynamicLinks;
using chains::Way;

// A step over the dynamic links, which are drawn through the cell at which they were entered.
struct Step : chains::Step {
  Cell entry;  // One of `entered`: for a switch the end cell, else a cell that sees the end.

  bool isHouseLink() const { return way != Way::kSwitch && way != Way::kBivalue; }
};

// What follows, step by step, from taking one candidate as true.
class Branch {
 public:
  // No step may use the start cell or the `avoided` cells.
  explicit Branch(const ChainEnd& start, CellSet avoided = {})
      : start_(start), end_(start), blocked_{avoided | start.cell} {}
  explicit Branch(Candidate start, CellSet avoided = {})
      : Branch(ChainEnd{start.cell, start.digit}, avoided) {}

  const ChainEnd& start() const { return start_; }
  const ChainEnd& end() const { return end_; }
  int length() const { return steps_.size(); }
  std::span<const Step> steps() const { return {steps_.begin(), steps_.end()}; }
  const Step& lastStep() const { return steps_.back(); }
  // The cells of the branch, and those it avoids.
  CellSet blocked() const { return blocked_.back(); }

  // Whether the end rules the candidate out by seeing it. The end also "sees" its own node.
  bool sees(Candidate candidate) const {
    return end_.digit == candidate.digit && end_.sight.contains(candidate.cell);
  }

  // `cells` are those of both the step's nodes.
  void push(const Step& step, CellSet cells) {
    blocked_.push_back(blocked() | cells);
    steps_.push_back(step);
    end_ = step.end();
  }
  void push(const Step& step) { push(step, setOf(step.cells())); }
  void pop() {
    end_ = steps_.back().from;
    steps_.pop_back();
    blocked_.pop_back();
  }

 private:
  static constexpr int kMaxSteps = 6;

  ChainEnd start_;
  ChainEnd end_;
  InlineVector<CellSet, kMaxSteps + 1> blocked_;
  InlineVector<Step, kMaxSteps> steps_;
};

}  // namespace qelvani::dynamic
