#pragma once

#include "techniques/chains/chain.h"

namespace qelvani::chains {

// The plainest start: a strong link of one digit in a row or a column, taken in one direction.
struct LineLink : ChainStart {
  LineLink(const StrongLink& link, Digit digit);

  void show(const Chain& chain, Recorder& found) const override;
};

// Visits the links of the rows and then of the columns, digit by digit, in board order of their
// first cells, each from its first node and then from its second.
template <typename Visit>
void forEachLineLink(const StaticLinks& links, Visit visit) {
  for (HouseKind kind : {HouseKind::kRow, HouseKind::kColumn}) {
    for (Digit digit : kDigits) {
      for (Cell cell : links.linked(kind, digit)) {
        const Layout& layout = links.layout(cell, kind, digit);
        if (cell != layout.first.first()) continue;
        visit(LineLink({layout.first, layout.second}, digit));
        visit(LineLink({layout.second.reversed(), layout.first.reversed()}, digit));
      }
    }
  }
}

}  // namespace qelvani::chains
