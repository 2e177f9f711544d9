// The death blossom with five petals. Every digit of the stem puts t into a cell that sees the
// target.
//
//   utw  utwd  udx | ukors  *    .     u: the neighbour pairs with dx, so tw is locked on the line.
//   dx   .     .   | kt     oty  .     k: the box petal becomes t.
//   ---------------+---------------    o: the cross petal pairs with the tip, locking t and y.
//                  | ry     ty   .     r: the relay becomes y, and the tip t.
//                  | sv     .    vr    s: the feeder and its mate take r from the relay, likewise.

#include "techniques/als/blossom.h"

namespace qelvani::als {
namespace {

// The pattern as far as it lies in the anchor's chute, less the cross petal.
struct Core {
  Cell pair;  // The bivalue cell that goes with the anchor's neighbour.
  Cell stem;
  Cell boxPetal;
  Digit segmentDigit;
  Digit boxDigit;
  Digit target;
  DigitSet open;  // The stem's other three digits.
};

std::optional<Blossom> withCrossPetal(const Anchor& anchor, const Core& core, Cell crossPetal) {
  const DigitSet tipDigits = anchor.digitsOf(crossPetal) - core.open;
  const Digit crossDigit = (anchor.digitsOf(crossPetal) & core.open).first();
  const DigitSet farDigits = core.open - crossDigit;
  const auto tip = anchor.among(anchor.crossLine(crossPetal) - anchor.box(crossPetal))
                       .withOnly(tipDigits)
                       .first();
  if (!tip) return std::nullopt;

  const Sieve farBox = anchor.among(anchor.box(*tip));
  const Sieve seeingStem = farBox.in(anchor.crossLine(core.stem));
  const auto relay = seeingStem.sized(2).with(tipDigits - core.target).withOneOf(farDigits).first();
  if (!relay) return std::nullopt;
  const Digit relayDigit = (anchor.digitsOf(*relay) & farDigits).first();
  const Digit feederDigit = (farDigits - relayDigit).first();

  auto feeder = seeingStem.sized(2).with(feederDigit).first();
  if (!feeder) feeder = seeingStem.sized(3).with(farDigits).first();
  if (!feeder || anchor.digitsOf(*feeder) == farDigits) return std::nullopt;
  const auto mate = farBox.withOnly((anchor.digitsOf(*feeder) - feederDigit) | relayDigit).first();
  if (!mate) return std::nullopt;

  return Blossom{
      .names = {"五花瓣死亡绽放摒除法", "Death Blossom Wih 5 Petals"},
      .cells = {anchor.cell(), anchor.partner(), anchor.neighbour(), core.pair, core.stem,
                core.boxPetal, crossPetal, *tip, *relay, *feeder, *mate},
      .stem = core.stem,
      .petals = {{anchor.segment(), core.segmentDigit},
                 {crossPetal, crossDigit},
                 {*relay, relayDigit},
                 {core.boxPetal, core.boxDigit},
                 {*feeder, feederDigit}},
      .digits = core.target,
      .targets = anchor.line(anchor.cell()) & anchor.crossLine(crossPetal),
  };
}

std::optional<Blossom> withStem(const Anchor& anchor, Cell pair, Cell stem, Digit segmentDigit) {
  const DigitSet lacking = anchor.digits() - anchor.digitsOf(stem);
  if (lacking.empty()) return std::nullopt;
  const Digit target = lacking.first();
  const DigitSet others = anchor.digitsOf(stem) - segmentDigit;

  const Sieve inBox = anchor.among(anchor.box(stem)).with(target);
  const auto boxPetal = inBox.sized(2).withOneOf(others).first();
  if (!boxPetal) return std::nullopt;
  const Digit boxDigit = (anchor.digitsOf(*boxPetal) - target).first();

  const Core core{pair, stem, *boxPetal, segmentDigit, boxDigit, target, others - boxDigit};
  for (Cell crossPetal : inBox.sized(3).withOneOf(core.open)) {
    if (auto blossom = withCrossPetal(anchor, core, crossPetal)) return blossom;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Blossom> fivePetalBlossom(const Anchor& anchor) {
  const DigitSet extra = anchor.digitsOf(anchor.partner()) - anchor.digits();
  const auto neighbour =
      anchor.among(anchor.neighbour()).sized(3).with(extra).withOneOf(anchor.digits()).first();
  if (!neighbour) return std::nullopt;
  const Digit segmentDigit = (anchor.digitsOf(*neighbour) & anchor.digits()).first();
  const auto pair = anchor.among(anchor.box(anchor.cell()) - anchor.segment())
                        .withOnly(anchor.digitsOf(*neighbour) - segmentDigit)
                        .first();
  if (!pair) return std::nullopt;

  const Sieve beyondBox = anchor.among(anchor.line(anchor.cell()) - anchor.segment());
  for (Cell stem : beyondBox.sized(5).with(segmentDigit)) {
    if (auto blossom = withStem(anchor, *pair, stem, segmentDigit)) return blossom;
  }
  return std::nullopt;
}

}  // namespace qelvani::als
