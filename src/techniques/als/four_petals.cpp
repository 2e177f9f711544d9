// The death blossom with four petals. Every digit of the stem puts h on the anchor's line or into
// the tip, so h leaves the cell of that line that sees the tip.
//
//   abc  ab  ce   | bh      | *       e, a: the segment is locked and takes b from the pincer.
//   .    .   abef | bf      |         f: the relay becomes b, which does the same.
//   --------------+---------+----     b: the branch becomes i, its follower j and the tip h.
//            bi   |     ij  | ijh

#include "techniques/als/blossom.h"

namespace qelvani::als {
namespace {

// The pattern as far as it lies in the anchor's chute.
struct Core {
  Cell stem;
  Cell relay;
  Cell pincer;
  Digit neighbourDigit;
  Digit relayDigit;
  DigitSet shared;  // The stem's two digits that the anchor has too. The pincer has the higher.
  Digit target;
};

std::optional<Core> findCore(const Anchor& anchor) {
  const Cell neighbour = anchor.neighbour();
  const DigitSet extra = anchor.digitsOf(neighbour) - anchor.digits();
  if (extra.size() != 1 || anchor.among(neighbour).sized(2, 3).cells().empty()) return std::nullopt;

  const auto stem = anchor.among(anchor.box(neighbour) & anchor.crossLine(neighbour))
                        .sized(4)
                        .with(extra)
                        .withAnyOf(anchor.digits())
                        .first();
  if (!stem) return std::nullopt;
  const DigitSet shared = anchor.digitsOf(*stem) & anchor.digits();
  if (shared.size() != 2) return std::nullopt;
  const Digit relayDigit = (anchor.digitsOf(*stem) - shared - extra).first();

  const auto relay = anchor.among(anchor.line(*stem) - anchor.box(*stem))
                         .withOnly({relayDigit, shared.last()})
                         .first();
  if (!relay) return std::nullopt;
  const auto pincer = anchor.among(anchor.crossLine(*relay) & anchor.line(anchor.cell()))
                          .sized(2)
                          .with(shared.last())
                          .first();
  if (!pincer) return std::nullopt;
  const Digit target = (anchor.digitsOf(*pincer) - shared.last()).first();
  return Core{*stem, *relay, *pincer, extra.first(), relayDigit, shared, target};
}

std::optional<Blossom> withBranch(const Anchor& anchor, const Core& core, Cell branch) {
  const Digit branchDigit = (anchor.digitsOf(branch) & core.shared).first();
  const Digit segmentDigit = (core.shared - branchDigit).first();
  // A segment that loses the pincer's digit cannot force the pincer: it must take the target
  // itself.
  const DigitSet inSegment = anchor.digits() | core.neighbourDigit;
  if (segmentDigit == core.shared.last() && !inSegment.contains(core.target)) return std::nullopt;

  const Sieve beyondBox = anchor.among(anchor.line(branch) - anchor.box(branch));
  const auto follower = beyondBox.sized(2).with(anchor.digitsOf(branch) - branchDigit).first();
  if (!follower || anchor.digitsOf(*follower).contains(core.target)) return std::nullopt;
  const auto tip = beyondBox.withOnly(anchor.digitsOf(*follower) | core.target).first();
  if (!tip) return std::nullopt;

  return Blossom{
      .names = {"四花瓣死亡绽放摒除法", "Death Blossom Wih 4 Petals"},
      .cells = {anchor.cell(), anchor.partner(), anchor.neighbour(), core.stem, core.relay,
                core.pincer, branch, *follower, *tip},
      .stem = core.stem,
      .petals = {{anchor.neighbour(), core.neighbourDigit},
                 {core.relay, core.relayDigit},
                 {branch, branchDigit},
                 {anchor.among(anchor.segment()).with(segmentDigit).cells(), segmentDigit}},
      .digits = core.target,
      .targets = anchor.line(anchor.cell()) & anchor.crossLine(*tip),
  };
}

}  // namespace

std::optional<Blossom> fourPetalBlossom(const Anchor& anchor) {
  const std::optional<Core> core = findCore(anchor);
  if (!core) return std::nullopt;
  const Sieve beyondBox = anchor.among(anchor.crossLine(core->stem) - anchor.box(core->stem));
  for (Cell branch : beyondBox.sized(2).withOneOf(core->shared)) {
    if (auto blossom = withBranch(anchor, *core, branch)) return blossom;
  }
  return std::nullopt;
}

}  // namespace qelvani::als
