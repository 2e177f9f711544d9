// The death blossom with three petals. The anchor and its twin need only one more cell within their
// digits to lock a and b, and every digit of the stem supplies it.
//
//   abc  abc  *  | abg     e: the inner petal is left with ab, a triple in the box.
//   abe  ef   .  | efg     f: the outer petal joins the inner one, a quad in the box.
//                  stem    g: the line petal is left with ab, a triple on the line.

#include "techniques/als/blossom.h"

namespace qelvani::als {
namespace {

std::optional<Blossom> withBoxPetals(const Anchor& anchor, Cell inner, Cell outer) {
  const DigitSet locked = anchor.digitsOf(inner) & anchor.digits();
  const Digit innerDigit = (anchor.digitsOf(inner) - locked).first();
  const Digit outerDigit = (anchor.digitsOf(outer) - anchor.digitsOf(inner)).first();
  const Sieve beyondBox = anchor.among(anchor.line(inner) - anchor.box(inner));

  for (Cell stem : beyondBox.sized(3).with({innerDigit, outerDigit})) {
    const Digit lineDigit = (anchor.digitsOf(stem) - innerDigit - outerDigit).first();
    // A petal that lost one of the locked digits would lock nothing.
    if (locked.contains(lineDigit)) continue;
    const auto linePetal = anchor.among(anchor.box(stem) & anchor.line(anchor.cell()))
                               .withOnly(locked | lineDigit)
                               .first();
    if (!linePetal) continue;
    return Blossom{
        .names = {"三花瓣死亡绽放摒除法", "Death Blossom Wih 3 Petals"},
        .cells = {anchor.cell(), anchor.partner(), inner, outer, stem, *linePetal},
        .stem = stem,
        .petals = {{inner, innerDigit}, {outer, outerDigit}, {*linePetal, lineDigit}},
        .digits = locked,
        .targets = anchor.segment(),
    };
  }
  return std::nullopt;
}

}  // namespace

std::optional<Blossom> threePetalBlossom(const Anchor& anchor) {
  const Sieve offLine = anchor.among(anchor.box(anchor.cell()) - anchor.segment());
  CellSet triedAsInner;
  for (Cell inner : offLine.sized(3).withAnyOf(anchor.digits())) {
    triedAsInner |= inner;
    if ((anchor.digitsOf(inner) - anchor.digits()).size() != 1) continue;
    for (Cell outer : offLine.in(anchor.line(inner)).except(triedAsInner).sized(2, 3)) {
      if ((anchor.digitsOf(outer) - anchor.digitsOf(inner)).size() != 1) continue;
      if (auto blossom = withBoxPetals(anchor, inner, outer)) return blossom;
    }
  }
  return std::nullopt;
}

}  // namespace qelvani::als
