#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "board/board.h"
#include "board/finding.h"

namespace qelvani {

// Names that are only copied if they get used. Constant tables of variants hold these.
struct NamesView {
  std::string_view chinese;
  std::string_view english;
};

// A technique's only way to change the board, so that nothing is struck without being shown.
//
// A part is drafted by strikes and marks in any order, and closed by commit(). Strikes reach the
// board at once: the `const Board&` a technique searches is this same, live board. A draft that
// struck nothing is dropped whole, so a search need not test its targets first:
//
//   if (!found.strike(digit, commonPeers(ends), chain)) continue;
//   found.highlight(setOf(chain), digit);
//   found.commit(kNames);
//   if (found.full()) return;
class Recorder {
 public:
  explicit Recorder(Board& board, int partLimit = Finding::kMaxParts)
      : board_(board), partLimit_(partLimit) {}

  // Strikes the digit from those of the cells that have it, and tells whether any had. The cause is
  // a CellList, or a CellSet to be taken in board order.
  template <typename Cause = CellList>
  bool strike(Digit digit, CellSet cells, const Cause& cause) {
    if (!board_.places(digit).intersects(cells)) return false;
    record(digit, cells, CellList(cause));
    return true;
  }
  template <typename Cause = CellList>
  bool strike(DigitSet digits, CellSet cells, const Cause& cause) {
    bool struck = false;
    for (Digit digit : digits) struck |= strike(digit, cells, cause);
    return struck;
  }
  // Strikes every other candidate. This is how a technique places a digit.
  template <typename Cause = CellList>
  bool keepOnly(DigitSet digits, CellSet cells, const Cause& cause) {
    return strike(~digits, cells, cause);
  }

  // Adds pattern digits to the cells.
  void highlight(CellSet cells, DigitSet digits);
  // Adds, in each cell, those of its present candidates that are among `digits`.
  void highlightCandidates(CellSet cells, DigitSet digits = kDigits);
  // A later code or class replaces an earlier one.
  void mark(CellSet cells, CellCode code);
  void classify(CellSet cells, ColourClass colourClass);
  // The fins of a fish. A fin shows on the cell's first pattern digit.
  void markFins(CellSet cells);
  // The candidates of the colour that a colouring argument is about.
  void colour(CellSet cells, Digit digit);
  // Links past the twentieth of a part are not drawn.
  void link(Cell from, Cell to, Digit digit);

  // Whether the draft has struck anything, and where.
  bool hasStrikes() const { return draft_ && !draft_->strikes.empty(); }
  CellSet struckCells() const { return draft_ ? draft_->struckCells() : CellSet(); }

  // Closes the draft, and tells whether it became a part. Its names go on the cells it struck,
  // unless the technique says on which. Once full, further drafts are added to the last part.
  bool commit(NamesView names = {}, std::optional<CellSet> namedCells = std::nullopt) {
    return draft_ && close(names, namedCells);
  }

  // Lowers the number of parts; a caller's lower limit stands.
  void limitParts(int limit) { partLimit_ = std::min(partLimit_, limit); }
  int partCount() const { return static_cast<int>(finding_.parts.size()); }
  bool full() const { return partCount() >= partLimit_; }

  void attach(TrialLog trial) { finding_.trial = std::move(trial); }
  void attach(OverlayTemplates overlay) { finding_.overlay = std::move(overlay); }

  const Finding& finding() const& { return finding_; }
  Finding finding() && { return std::move(finding_); }

 private:
  Part& draft();
  void record(Digit digit, CellSet cells, const CellList& cause);
  bool close(NamesView names, std::optional<CellSet> namedCells);

  Board& board_;
  int partLimit_;
  std::optional<Part> draft_;
  Finding finding_;
};

}  // namespace qelvani
