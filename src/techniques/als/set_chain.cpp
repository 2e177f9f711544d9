/*
 * Turns a finished chain into a recorded part: the strike comes first, and only if it removes
 * something are the exits, sets and links drawn and the part committed.
 */
#include "techniques/als/set_chain.h"

namespace qelvani::als {

SetChain::SetChain(std::initializer_list<Passage> passages) : passages_(passages) {
  for (const Passage& passage : passages) cells_ |= passage.set->cells;
}

CellList SetChain::cause() const {
  CellList cause;
  for (const Passage& passage : passages_) cause.append(passage.set->ordered);
  return cause;
}

bool SetChain::strikeBetweenEnds(Recorder& found) const {
  const Exit& start = *first().in;
  // Unequal end digits prove nothing, so no strike is tried. The chain's own cells are spared, as
  // the digit's true place is among them.
  return end().digit == start.digit &&
         found.strike(start.digit, (start.seers & end().seers) - cells_, cause());
}

bool SetChain::recordBetweenEnds(std::string_view chineseName, Recorder& found) const {
  if (!strikeBetweenEnds(found)) return false;
  highlightExits(found);
  colourSets(found);
  drawLinks(found);
  return found.commit({chineseName, kEnglishChainName});
}

void SetChain::highlightExits(Recorder& found) const {
  found.highlight(first().in->cells | end().cells, end().digit);
  for (const Passage& passage : passages_) {
    found.highlight(passage.in->cells, passage.in->digit);
    found.highlight(passage.out->cells, passage.out->digit);
  }
}

void SetChain::colourSets(Recorder& found) const {
  // One code per set, four like the capacity of passages_; raise both together.
  constexpr std::array kCodes = {CellCode::kFirstSet, CellCode::kSecondSet, CellCode::kThirdSet,
                                 CellCode::kFourthSet};
  for (int i = 0; i < passages_.size(); ++i) found.mark(passages_[i].set->cells, kCodes[i]);
}

void SetChain::drawLinks(Recorder& found) const {
  for (int i = 1; i < passages_.size(); ++i) {
    // One digit serves both ends because tryLinking enters a set by the digit that left the
    // previous one. Three sets give two links.
    const Exit& from = *passages_[i - 1].out;
    found.link(from.cells.first(), passages_[i].in->cells.first(), from.digit);
  }
}

}  // namespace qelvani::als
