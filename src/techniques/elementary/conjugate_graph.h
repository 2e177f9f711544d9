#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"

namespace qelvani::elementary {

// In a cluster, all the candidates of one colour are true and all those of the other false.
enum class Colour : std::uint8_t { kFirst, kSecond };

constexpr Colour opposite(Colour colour) {
  return colour == Colour::kFirst ? Colour::kSecond : Colour::kFirst;
}

// Places of one digit that strong links join, coloured in turn.
class Cluster {
 public:
  CellSet cells() const { return coloured_[0] | coloured_[1]; }
  CellSet cells(Colour colour) const { return coloured_[static_cast<int>(colour)]; }
  Colour colourOf(Cell cell) const {
    return cells(Colour::kFirst).contains(cell) ? Colour::kFirst : Colour::kSecond;
  }
  CellSet like(Cell cell) const { return cells(colourOf(cell)); }
  CellSet unlike(Cell cell) const { return cells() - like(cell); }

  void add(CellSet cells, Colour colour) { coloured_[static_cast<int>(colour)] |= cells; }
  void swapColours() { std::swap(coloured_[0], coloured_[1]); }

 private:
  std::array<CellSet, 2> coloured_{};
};

// A cluster takes up two links at least, and a house gives one at most.
using Clusters = InlineVector<Cluster, House::kCount / 2>;

// The strong links of one digit. A box gives a link only if its two places share no line.
class ConjugateGraph {
 public:
  ConjugateGraph(const Board& board, Digit digit);

  // The places with one link, and those with more.
  CellSet leaves() const { return linked_ - inner_; }
  CellSet inner() const { return inner_; }
  CellSet linked() const { return linked_; }

  // In the order of their first inner cells. A link between two leaves belongs to none.
  Clusters clusters() const;

 private:
  CellSet partners(Cell cell) const;

  CellSet places_;
  HouseSet links_;
  CellSet linked_;
  CellSet inner_;
};

}  // namespace qelvani::elementary
