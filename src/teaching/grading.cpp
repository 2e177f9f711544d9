/*
 * Derives a grade, a count and a technique name from the list of techniques used, with the same
 * rules for taught and quick solving but for one threshold and one fallback name.
 */
#include "teaching/grading.h"

#include "board/text.h"

namespace qelvani {
namespace {

std::string gradeOf(const TechniqueList& list, int mostRowsWhenEasy) {
  // The hardest group is tested first, so it wins when both were used.
  if (list.hasUsed("程序096") || list.hasUsed("程序097")) return "骨灰";
  if (list.hasUsed("程序094") || list.hasUsed("程序095")) return "困难";
  return list.usedCount() > mostRowsWhenEasy ? "中等" : "容易";
}

std::string highestName(const TechniqueList& list, std::string_view otherwise = {}) {
  const TechniqueRow* row = list.lastUsed();
  return std::string(row ? trimmed(row->name) : otherwise);
}

}  // namespace

Grading gradeTaught(const TechniqueList& list) {
  return {gradeOf(list, 1), list.usedCount(), highestName(list)};
}

Grading gradeQuickSolved(const TechniqueList& list) {
  // With a limit of 0, a count of 1 already gives 中等, where gradeTaught still gives 容易.
  return {gradeOf(list, 0), list.usedCount(), highestName(list, "区块摒除法")};
}

Grading gradeUnfinished(const TechniqueList& list) {
  return {"未完成", list.usedCount(), highestName(list)};
}

}  // namespace qelvani
