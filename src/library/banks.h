/*
 * Lists the puzzle banks, each with its range of puzzle numbers, and derives the names of a bank's
 * two tables from its code.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qelvani {

struct Bank {
  int code;
  int firstNumber;
  int lastNumber;
  std::string_view buttonCaption;
  std::string_view captionWhenChosen;
  // Repeats captionWhenChosen unless a bank gives a third caption, as bank 313 does.
  std::string_view captionAtStart = captionWhenChosen;

  // Code 301 gives 表301 here and 表401 from solveTable.
  std::string puzzleTable() const { return "表" + std::to_string(code); }
  std::string solveTable() const { return "表" + std::to_string(code + 100); }
  // Both ends belong to the bank: 1001 and 1499 are in the first one, 1500 is in none.
  constexpr bool holds(int number) const { return firstNumber <= number && number <= lastNumber; }
};

// The ranges must not overlap, since bankByNumbers takes the first one that fits.
inline constexpr std::array<Bank, 14> kBanks = {{
    {301, 1001, 1499, "玩家输入数独题", "玩家输入题"},
    {302, 1501, 1800, "网上下载数独题", "网上下载题"},
    {303, 1801, 2500, "《数独教程》习题", "《教程》题"},
    {304, 2501, 3000, "检验题(难度8级)", "检验题(8级)"},
    {305, 3001, 3500, "习题 1(难度5级)", "习题 1(5级)"},
    {306, 3501, 4000, "习题 2(难度5级)", "习题 2(5级)"},
    {307, 4001, 4500, "习题 3(难度5级)", "习题 3(6级)"},
    {308, 4501, 5000, "习题 4(难度6级)", "习题 4(6级)"},
    {309, 5001, 5500, "习题 5(难度6级)", "习题 5(6级)"},
    {310, 5501, 6000, "习题 6(难度7级)", "习题 6(7级)"},
    {311, 6001, 6500, "习题 7(难度7级)", "习题 7(7级)"},
    {312, 6501, 7000, "习题 8(难度7级)", "习题 8(7级)"},
    {313, 7001, 7500, "习题 9(难度7级)", "习题 9(8级)", "习题 9(7级)"},
    {314, 7501, 8000, "习题 10(难度8级)", "习题10(8级)"},
}};

// The only bank that puzzles are saved to and deleted from.
inline constexpr const Bank& kPlayerBank = kBanks[0];
// From here on come the ten graded sets of exercises.
inline constexpr int kFirstExerciseBank = 4;

}  // namespace qelvani
