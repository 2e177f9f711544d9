// Chains of almost locked sets. If the first set does without z, it takes its way out; that robs
// the next set of its way in, and so on, until the last set must take z. So z stands at one end of
// the chain or the other, and no cell that sees both ends can hold it.
//
//   z [ first ] x ---- x [ second ] y ---- y [ last ] z

#pragma once

#include <span>
#include <vector>

#include "board/recorder.h"
#include "techniques/als/als_table.h"

namespace qelvani::als {

inline constexpr int kMaxParts = 9;
inline constexpr std::string_view kEnglishChainName = "Strong ALS - XY-Wing ";

// The passages that could end a chain from one first set with something to strike. Few can, so
// every search works these out first, and most go no further.
class Endings {
 public:
  Endings(const Board& board, const AlsTable& table) : board_(board), table_(table) {}

  // Collects those of another first set, and tells whether it has any.
  bool collectFor(const Passage& first);
  std::span<const Passage> all() const { return endings_; }
  // Whether the digit, standing in one of the houses, would rob an ending of its way in.
  bool reachedBy(Digit digit, HouseSet houses) const { return entries_[digit].intersects(houses); }
  bool reachedBy(const Exit& exit) const { return reachedBy(exit.digit, exit.houses); }

 private:
  const Board& board_;
  const AlsTable& table_;
  std::vector<Passage> endings_;
  PerDigit<HouseSet> entries_;
};

class SetChain {
 public:
  SetChain(std::initializer_list<Passage> passages);

  const Passage& first() const { return passages_.front(); }
  const Passage& last() const { return passages_.back(); }
  const Exit& end() const { return *last().out; }
  CellSet cells() const { return cells_; }
  CellList cause() const;

  // Appends in turn each of the passages that can be linked to the end, until `done()` holds.
  template <typename Done>
  bool tryLinking(std::span<const Passage> passages, Done done) {
    const Exit from = end();
    for (const Passage& next : passages) {
      if (!from.excludes(*next.in) || !hasRoomFor(*next.set)) continue;
      passages_.push_back(next);
      cells_ |= next.set->cells;
      if (done()) return true;
      cells_ -= next.set->cells;
      passages_.pop_back();
    }
    return false;
  }

  // Strikes the ends' digit wherever both are seen, and tells whether it stood anywhere.
  bool strikeBetweenEnds(Recorder& found) const;
  // Records that as a part, for a chain of linked sets.
  bool recordBetweenEnds(std::string_view chineseName, Recorder& found) const;

  void highlightExits(Recorder& found) const;
  void colourSets(Recorder& found) const;
  void drawLinks(Recorder& found) const;

 private:
  // Sets may not overlap, nor two lie in one house, unless the earlier is a bivalue cell.
  bool hasRoomFor(const Als& next) const {
    return !next.cells.intersects(cells_) &&
           std::ranges::none_of(passages_, [&](const Passage& earlier) {
             return earlier.set->house == next.house && !earlier.set->isBivalueCell();
           });
  }

  InlineVector<Passage, 4> passages_;
  CellSet cells_;
};

// A chain of linked sets starts at a set of several cells, and leaves it backwards only through a
// single cell.
inline bool startsLinkedSets(const Passage& first) {
  return !first.set->isBivalueCell() && (first.isForwards() || first.out->isSingle());
}

}  // namespace qelvani::als
