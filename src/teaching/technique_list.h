#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "techniques/module.h"

namespace qelvani {

// One entry of the technique list. The user can type into several of these fields, so the numbers
// stay numbers even where only 0 and 1 mean something.
struct TechniqueRow {
  // Numbers 1 to 3 belong to the built-in steps; rows that are switched off are parked at 200.
  static constexpr int kFirstWalked = 4;
  static constexpr int kParked = 200;
  static constexpr std::string_view kUsedMark = "**";

  int order = 0;
  int baseOrder = 0;   // Its place in the whole list, on or off.
  int savedOrder = 0;  // The order as the last edit left it.
  std::string module;
  int switchedOn = 1;
  int firstArgument = 0;
  int secondArgument = 0;
  int routeKind = 0;    // 1: number the cause cells in order.
  int displayKind = 0;  // How much of a finding is painted; 0 on the built-in steps.
  std::string name;
  std::string englishName;
  std::string level;
  std::string usedMark;
  int restsAfterFind = 0;  // 1: may not fire twice in a row.
  int resting = 0;
  int findCount = 0;  // Over all puzzles.
  std::string page;
  std::string difficulty;
  std::string sourceName;
  std::string sourceAddress;

  bool isBuiltIn() const { return displayKind == 0; }
  bool isUsed() const { return usedMark == kUsedMark; }
  bool runs() const { return switchedOn == 1 && resting == 0 && order < kParked; }
  // What the module is called with: the numbers that are not 0. None if one is negative.
  std::optional<Arguments> arguments() const;

  bool operator==(const TechniqueRow&) const = default;
};

// Which techniques are tried, in which order, and which of them the present puzzle has needed.
class TechniqueList {
 public:
  // A row that the walk comes to, with its module if there is one by that name.
  struct Stop {
    int row;
    const Module* module;
  };

  TechniqueList() = default;
  explicit TechniqueList(std::vector<TechniqueRow> rows);

  const std::vector<TechniqueRow>& rows() const { return rows_; }
  // The first row of each order number from 4 on, up to the first number that no row carries.
  const std::vector<Stop>& walk() const { return walk_; }
  int firstMissingOrder() const {
    return TechniqueRow::kFirstWalked + static_cast<int>(walk_.size());
  }
  int unparkedCount() const;

  void recordFind(int row);
  void clearUsedMarks();
  void startPuzzle();

  int usedCount() const;
  bool hasUsed(std::string_view module) const;
  // The used row that stands last in the table.
  const TechniqueRow* lastUsed() const;
  bool isHighestUsed(const TechniqueRow& row) const;

 private:
  std::vector<TechniqueRow> rows_;
  std::vector<Stop> walk_;
};

}  // namespace qelvani
