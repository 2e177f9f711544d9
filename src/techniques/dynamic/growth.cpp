/*
 * Grows a branch until it decides one candidate, and lists the switches that lead out of a cell.
 */
#include "techniques/dynamic/growth.h"

namespace qelvani::dynamic {

std::optional<Branch> growToTarget(const DynamicLinks& links, const Branch& start,
                                   const Growth& growth) {
  const Target target = growth.target.value();
  auto judge = [target](const Branch& branch) {
    const bool removed = target.aim == Target::Aim::kRemove && branch.sees(target.candidate);
    return removed ? Verdict::kClose : Verdict::kDescend;
  };
  // kAtTarget skips last steps that cannot reach the target, which is sound only because this
  // judge closes on nothing but sight of it.
  return detail::Grower(links, start, growth, judge, detail::Closes::kAtTarget).run();
}

InlineVector<Step, 3> stepsOutOf(const DynamicLinks& links, Candidate held, Digit leaving) {
  InlineVector<Step, 3> steps;
  for (HouseKind kind : kHouseKinds) {
    if (!links.switchDigits(held.cell, kind).contains(leaving)) continue;
    const auto [near, far] = links.from(held.cell, kind, leaving);
    if (near.isGroup()) continue;
    // With 5 held and 7 leaving, the step starts from 5 but its link runs on 7.
    const ChainEnd from{held.cell, held.digit};
    steps.push_back({{chains::wayThrough(kind), from, near, far, leaving}, held.cell});
  }
  return steps;
}

}  // namespace qelvani::dynamic
