// Chains from almost unique rectangles. They assume that the puzzle has one solution.

#include "techniques/chains/almost_rectangle.h"
#include "techniques/chains/chains.h"
#include "techniques/chains/growth.h"

namespace qelvani::chains {
namespace {

constexpr int kUsualDepth = 2;

// Grows from each end in turn. No turn is begun for the sake of one last part.
void growFromEitherEnd(AlmostRectangle start, int depth, ChainSearch& search,
                       const Recorder& found) {
  for (int side = 0; side < 2 && found.partCount() < Finding::kMaxParts - 1; ++side) {
    search.growBothSides(start, levelsAfterPattern(depth));
    std::swap(start.endA, start.endB);
  }
}

}  // namespace

void findAlmostRectangleChains(const Board& board, Recorder& found) {
  constexpr int kMaxStarts = 11;
  const StaticLinks links = StaticLinks::grouped(board);
  ChainSearch search(links, board, found);
  int starts = 0;
  forEachAlmostRectangle(links.board(), [&](const AlmostRectangle& start) {
    if (++starts <= kMaxStarts) growFromEitherEnd(start, kUsualDepth, search, found);
  });
}

// The row's depth holds until the first locked rectangle.
void findAlmostRectangleLoops(const Board& board, Arguments arguments, Recorder& found) {
  const StaticLinks links = StaticLinks::grouped(board);
  ChainSearch search(links, board, found);
  int depth = arguments.first > 0 ? arguments.first : kUsualDepth;
  const auto grow = [&](const AlmostRectangle& start) {
    growFromEitherEnd(start, depth, search, found);
  };
  forEachAlmostRectangleLoop(board, grow, [&](const AlmostRectangle& start) {
    depth = kUsualDepth;
    grow(start);
  });
}

}  // namespace qelvani::chains
