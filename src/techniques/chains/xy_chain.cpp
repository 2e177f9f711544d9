// XY-chains: bivalue cells, each seeing the next and sharing a digit with it.
//
//   (z = a) -- (a = b) -- (b = c) -- (c = z)
//
// If the first cell is not z, the last one is, so z leaves every cell that sees both. If the two
// see each other the chain is a loop, and each link's digit lies in one of the link's two cells.

#include "techniques/chains/chains.h"
#include "techniques/chains/closure.h"

namespace qelvani::chains {
namespace {

constexpr int kMaxCells = 7;
constexpr NamesView kNames{"双值格链", "英文名：XY-Chain "};

// The search follows the live board, and goes on into the last part once the recorder is full.
class XyChainSearch {
 public:
  XyChainSearch(const Board& board, Recorder& found) : board_(board), found_(found) {}

  void growFrom(Cell start, Digit endDigit, CellSet earlierStarts) {
    cells_ = {start};
    digits_ = {endDigit, board_.otherDigit(start, endDigit)};
    grow(earlierStarts | start);
  }

 private:
  // A cell that was tried at one position stays out of the deeper ones too.
  void grow(CellSet tried) {
    while (const std::optional<Cell> cell = (nextCells() - tried).firstIfAny()) {
      tried |= *cell;
      cells_.push_back(*cell);
      digits_.push_back(board_.otherDigit(*cell, digits_.back()));
      if (digits_.back() == digits_.front()) close();
      if (cells_.size() < kMaxCells) grow(tried);
      cells_.pop_back();
      digits_.pop_back();
    }
  }

  CellSet nextCells() const {
    return board_.bivalueCells() & board_.places(digits_.back()) & peers(cells_.back());
  }

  void close() {
    const bool isLoop = cells_.size() > 2 && sees(cells_.front(), cells_.back());
    isLoop ? strikeAlongLoop() : strikeBetweenEnds();
    if (!found_.hasStrikes()) return;
    for (int i = 1; i < cells_.size(); ++i) found_.link(cells_[i - 1], cells_[i], digits_[i]);
    if (isLoop) found_.link(cells_.back(), cells_.front(), digits_.front());
    commitWithSuffix(
        kNames,
        isLoop ? NamesView{"(连续环 1)", "(Nice Loop )"} : NamesView{"(双强链 1)", "(AIC Type 1)"},
        found_);
  }

  // Two ends in one box strike in that box only.
  void strikeBetweenEnds() {
    const CellSet ends{cells_.front(), cells_.back()};
    const std::optional<House> box = sharedBox(ends);
    strikeOffChain(digits_.front(), box ? box->cells() : commonPeers(ends));
  }

  // A link that has both a line and a box strikes on the line only.
  void strikeAlongLoop() {
    for (int i = 0; i < cells_.size(); ++i) {
      const CellSet link{i == 0 ? cells_.back() : cells_[i - 1], cells_[i]};
      strikeOffChain(digits_[i], sharedLine(link).value_or(boxOf(cells_[i])).cells());
    }
  }

  void strikeOffChain(Digit digit, CellSet cells) {
    found_.strike(digit, cells - setOf(cells_), cells_);
  }

  const Board& board_;
  Recorder& found_;
  InlineVector<Cell, kMaxCells> cells_;
  InlineVector<Digit, kMaxCells + 1> digits_;  // Cell i is entered on digit i and left on the next.
};

}  // namespace

void findXyChains(const Board& board, Recorder& found) {
  XyChainSearch search(board, found);
  CellSet earlierStarts;
  for (Cell start : board.bivalueCells()) {
    if (!board.bivalueCells().contains(start)) continue;
    const DigitSet digits = board.candidates(start);
    for (Digit endDigit : {digits.last(), digits.first()}) {
      search.growFrom(start, endDigit, earlierStarts);
    }
    earlierStarts |= start;
  }
}

}  // namespace qelvani::chains
