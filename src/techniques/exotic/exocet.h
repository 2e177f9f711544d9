#pragma once

#include "board/recorder.h"
#include "techniques/exotic/thirds.h"

// An exocet is a base (B) of two cells in one segment, and two targets (T) in which its two digits
// must stand again. As a rule that is because three cross lines each need every base digit, and
// outside the base's chute the filled cells (#) leave a digit room for only two of them.
//
//   B B # | . . . | . . .
//   . . . | T . . | # . .
//   . . . | # . . | T . .
//   ----|---|-------|----
//       #   #       #
//
// So the targets lose every digit that the base does not have.
namespace qelvani::exotic {

// A deduction from an exocet. It is drawn up in full, on the board as it was, before any of it is
// struck: the cells that a late argument adds belong to the cause of every strike.
class Exocet {
 public:
  // `cover` is the filled cells of the cross lines.
  Exocet(Orientation way, CellSet base, CellSet cover)
      : base_(base),
        cover_(cover),
        firstClass_(cover & way.chuteCells(way.chuteOf(base.first()))) {}

  void joinBase(CellSet cells) { base_ |= cells; }
  void joinCause(CellSet cells) { cause_ |= cells; }
  // A filled cell that the argument needs, painted like the cover cells of the base's chute.
  void addWitness(CellSet cells) { firstClass_ |= cells; }

  void strike(DigitSet digits, CellSet cells) { strikes_.push_back({digits, cells}); }
  void keepOnly(DigitSet digits, CellSet cells) { strike(~digits, cells); }
  void highlight(DigitSet digits, CellSet cells) { highlights_.push_back({digits, cells}); }
  void name(NamesView names) { names_ = {std::string(names.chinese), std::string(names.english)}; }

  // Makes a part of it, if it strikes anything.
  void record(Recorder& found) const;

 private:
  struct Candidates {
    DigitSet digits;
    CellSet cells;
  };

  CellSet base_;
  CellSet cover_;
  CellSet firstClass_;
  CellSet cause_;
  InlineVector<Candidates, 8> strikes_;
  InlineVector<Candidates, 4> highlights_;
  Names names_;
};

// The empty cells of the cross lines in the base's chute that do not see the base.
inline CellSet targetsOf(const Board& board, Orientation way, Cell base, CellSet crossLines) {
  return (board.emptyCells() & crossLines & way.chuteCells(way.chuteOf(base))) - peers(base);
}

}  // namespace qelvani::exotic
