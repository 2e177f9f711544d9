// Chains of two, three and four sets, each linked to the next by a digit that only one of the two
// can take: ALS-XZ, the ALS-XY-wing and the ALS chain. A first set yields one pattern at most.

#include "techniques/als/als.h"
#include "techniques/als/doubly_linked_pair.h"
#include "techniques/als/endings.h"
#include "techniques/als/set_chain.h"

namespace qelvani::als {
namespace {

bool closeWithEnding(SetChain& chain, const AlsTable& table, const Endings& endings,
                     std::string_view name, Recorder& found) {
  return chain.tryLinking(
      table, [&](const Page& page) { return endings.last(page); },
      [&] { return chain.recordBetweenEnds(name, found); });
}

bool closeAsPair(const Board& board, const SetChain& pair, Recorder& found) {
  return pair.end().digit == pair.first().in->digit &&
         (recordDoublyLinkedPair(board, pair, found) ||
          pair.recordBetweenEnds("待定双数组 - (p1122-2) ", found));
}

}  // namespace

void findWings(const Board& board, Recorder& found) {
  found.limitParts(kMaxParts);
  const AlsTable table(board);
  Endings endings(board, table);
  for (const Passage& first : table.passages()) {
    if (!startsLinkedSets(first)) continue;
    endings.collectFor(first);
    // A doubly linked pair needs no target between its ends.
    const auto seconds = [&](const Page& page) {
      return endings.lastButOne(page) | (endings.apart(page) & page.out.with(first.in->digit));
    };
    SetChain chain{first};
    chain.tryLinking(table, seconds, [&] {
      return closeAsPair(board, chain, found) ||
             closeWithEnding(chain, table, endings, "待定三数组 - (p1122-1) ", found);
    });
    if (found.full()) return;
  }
}

void findChainsOfFour(const Board& board, Recorder& found) {
  found.limitParts(kMaxParts);
  const AlsTable table(board);
  Endings endings(board, table);
  const auto seconds = [&](const Page& page) { return endings.apart(page); };
  const auto thirds = [&](const Page& page) { return endings.lastButOne(page); };
  for (const Passage& first : table.passages()) {
    if (!startsLinkedSets(first) || !endings.collectFor(first)) continue;
    SetChain chain{first};
    chain.tryLinking(table, seconds, [&] {
      return chain.tryLinking(table, thirds, [&] {
        return closeWithEnding(chain, table, endings, "待定四数组 - (Quv6-8) ", found);
      });
    });
    if (found.full()) return;
  }
}

}  // namespace qelvani::als
