// Chains of almost locked sets. If the first set does without z, it takes its way out; that robs
// the next set of its way in, and so on, until the last set must take z. So z stands at one end of
// the chain or the other, and no cell that sees both ends can hold it.
//
//   z [ first ] x ---- x [ second ] y ---- y [ last ] z

#pragma once

#include "board/recorder.h"
#include "techniques/als/als_table.h"

namespace qelvani::als {

inline constexpr int kMaxParts = 9;
inline constexpr std::string_view kEnglishChainName = "Strong ALS - XY-Wing ";

class SetChain {
 public:
  SetChain(std::initializer_list<Passage> passages);

  const Passage& first() const { return passages_.front(); }
  const Passage& last() const { return passages_.back(); }
  const Exit& end() const { return *last().out; }
  CellSet cells() const { return cells_; }
  CellList cause() const;

  // Appends in turn each passage that `choose(page)` names and that can be linked to the end, until
  // `done()` holds.
  template <typename Choose, typename Done>
  bool tryLinking(const AlsTable& table, Choose choose, Done done) {
    const Exit& from = end();
    return table.offer(
        [&](const Page& page) { return page.in.with(from.digit, from.houses) & choose(page); },
        [&](const Passage& next) {
          if (!hasRoomFor(*next.set)) return false;
          passages_.push_back(next);
          cells_ |= next.set->cells;
          if (done()) return true;
          cells_ -= next.set->cells;
          passages_.pop_back();
          return false;
        });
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
