// Chains of two, three and four sets, each linked to the next by a digit that only one of the two
// can take: ALS-XZ, the ALS-XY-wing and the ALS chain. A first set yields one pattern at most.

#include "techniques/als/als.h"
#include "techniques/als/doubly_linked_pair.h"
#include "techniques/als/set_chain.h"

namespace qelvani::als {

void findWings(const Board& board, Recorder& found) {
  found.limitParts(kMaxParts);
  const AlsTable table(board);
  Endings endings(board, table);
  for (const Passage& first : table.passages()) {
    if (!startsLinkedSets(first)) continue;
    endings.collectFor(first);
    SetChain chain{first};
    const auto closesAsPair = [&] {
      return chain.end().digit == first.in->digit &&
             (recordDoublyLinkedPair(board, chain, found) ||
              chain.recordBetweenEnds("待定双数组 - (p1122-2) ", found));
    };
    const auto closesAsWing = [&] {
      return endings.reachedBy(chain.end()) && chain.tryLinking(endings.all(), [&] {
        return chain.recordBetweenEnds("待定三数组 - (p1122-1) ", found);
      });
    };
    chain.tryLinking(table.enteredBy(chain.end().digit),
                     [&] { return closesAsPair() || closesAsWing(); });
    if (found.full()) return;
  }
}

void findChainsOfFour(const Board& board, Recorder& found) {
  found.limitParts(kMaxParts);
  const AlsTable table(board);
  Endings endings(board, table);
  for (const Passage& first : table.passages()) {
    if (!startsLinkedSets(first) || !endings.collectFor(first)) continue;
    SetChain chain{first};
    const auto closesWithFourth = [&] {
      return endings.reachedBy(chain.end()) && chain.tryLinking(endings.all(), [&] {
        return chain.recordBetweenEnds("待定四数组 - (Quv6-8) ", found);
      });
    };
    chain.tryLinking(table.enteredBy(chain.end().digit), [&] {
      return chain.tryLinking(table.enteredBy(chain.end().digit), closesWithFourth);
    });
    if (found.full()) return;
  }
}

}  // namespace qelvani::als
