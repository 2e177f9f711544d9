#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "library/collection.h"
#include "teaching/technique_list.h"

namespace qelvani::test {

// Singles finish the first. The second needs locked candidates once, the third a naked subset once.
inline constexpr char kEasy[] =
    "500008000000040981090000000910002000000701042700403000007000006150060409000100025";
inline constexpr char kEasySolution[] =
    "541978263673245981298316574914682357385791642726453198437529816152867439869134725";
inline constexpr char kNeedsIntersection[] =
    "200000070100029000000040800000900010050000000987004020026000000500300080000070309";
inline constexpr char kNeedsSubset[] =
    "100208005040100000000065004000300070030000460209000010610003000908000000007000620";
// Intersections and subsets get stuck on this one.
inline constexpr char kHard[] =
    "000000000000200084090308000060020800301809000080400002800000070900002560003060040";

// The built-in steps, then the shipped rows of these modules in this order.
TechniqueList listOf(const std::vector<std::string>& modules);

// A fresh installation in a temporary folder. Every bank holds the four puzzles above; the working
// copies are those of the first exercise bank.
class DataFolder {
 public:
  explicit DataFolder(const TechniqueList& list = listOf({"程序14", "程序15"}));
  DataFolder(const DataFolder& other);
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path fileOf(const std::string& table) const;
  std::string bytesOf(const std::string& table) const;
  void overwrite(const std::string& table, const std::string& bytes) const;
  // These read the files as they are, past any lock.
  Collection stored(const std::string& puzzleTable, const std::string& solveTable) const;
  Collection stored(const Bank& bank) const {
    return stored(bank.puzzleTable(), bank.solveTable());
  }
  Collection working() const { return stored(kWorkingPuzzleTable, kWorkingSolveTable); }
  std::vector<TechniqueRow> storedRows() const;

 private:
  std::filesystem::path path_;
};

// How many times longer than usual the random tests run: the variable QELVANI_ABUSE, or 1.
int abuseFactor();

}  // namespace qelvani::test
