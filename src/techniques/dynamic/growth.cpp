#include "techniques/dynamic/growth.h"

namespace qelvani::dynamic {

std::optional<Branch> growToTarget(const DynamicLinks& links, const Branch& start,
                                   const Growth& growth) {
  const Target target = growth.target.value();
  return grow(links, start, growth, [target](const Branch& branch) {
    const bool removed = target.aim == Target::Aim::kRemove && branch.sees(target.candidate);
    return removed ? Verdict::kClose : Verdict::kDescend;
  });
}

}  // namespace qelvani::dynamic
