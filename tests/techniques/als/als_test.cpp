#include <fmt/format.h>
#include <gtest/gtest.h>

#include "common/solver.h"
#include "support/boards.h"
#include "support/firing.h"

namespace qelvani::test {
namespace {

constexpr std::string_view kThreePetals =
    "r1c1{123} r1c2{123} r2c1{124} r2c2{45} r2c4{456} r1c4{126}";
constexpr std::string_view kFourPetals =
    "r1c1{123} r1c2{12} r1c3{34} r2c3{1245} r2c4{25} r1c4{26} r4c3{27} r4c5{78} r4c7{678}";
constexpr std::string_view kFivePetals =
    "r1c1{123} r1c2{1234} r1c3{145} r2c1{45} r1c4{16789} r2c4{26} r2c5{237} r4c5{23} r4c4{38} "
    "r5c4{49} r5c6{48}";

// The board of words like "r1c2{134}", mirrored in its main diagonal.
std::string transposed(std::string text) {
  for (std::size_t at = text.find('r'); at != text.npos; at = text.find('r', at + 1)) {
    std::swap(text[at + 1], text[at + 3]);
  }
  return text;
}

// The board with one of its words replaced.
std::string changed(std::string_view board, std::string_view word) {
  std::string text(board);
  const std::size_t at = text.find(word.substr(0, 4));
  return text.replace(at, text.find('}', at) + 1 - at, word);
}

// Runs the module, and has the solver confirm every strike.
Finding runChecked(std::string_view module, std::string_view text) {
  const Board board = boardOf(text);
  EXPECT_FALSE(tools::solutions(board, 1).empty()) << text;
  const Finding finding = run(module, board);
  for (const auto& [cell, digit] : finding.struck()) {
    Board assumed = board;
    assumed.place(cell, digit);
    EXPECT_TRUE(tools::solutions(assumed, 1).empty()) << cell.id() << digit.value() << ": " << text;
  }
  return finding;
}

// The coded cells, each with its code: "11=6 15=7".
std::string codes(const Part& part) {
  std::string text;
  for (Cell cell : kCells) {
    const int code = static_cast<int>(part.marks[cell].code);
    if (code != 0) text += fmt::format("{}{}={}", text.empty() ? "" : " ", cell.id(), code);
  }
  return text;
}

TEST(Als, EveryVariantFires) { expectEveryVariantFires("als"); }

TEST(Als, ShowsEachPatternAsItIsTaught) {
  struct Case {
    std::string_view module, board, name, struck, cause, pattern, codes, links;
  };
  const Case cases[] = {
      {"程序93", "r1c1{12} r1c5{13} r5c5{23}", "待定双数组 - (p1122-2) ", "512", "11 15 55",
       "112 153 552 553", "11=6 15=6 55=7", "15-55:3"},
      {"程序93", "r1c1{12} r1c5{13} r5c5{34} r5c9{45} r6c8{25}", "待定三数组 - (p1122-1) ",
       "182 612", "59 68 55 11 15", "112 153 553 554 594 682", "11=8 15=8 55=7 59=6 68=6",
       "59-55:4 55-15:3"},
      // The link on 1 runs through the box, so 1 stays on the first row.
      {"程序93", "r1c2{134} r2c2{234} r2c3{24} r1c1{19} r2c1{129}", "待定双数组 - (循环2) ",
       "133 134 139 242 252 262 272 282 292 313 314 319 323 324 329 333 334 339 419 423 519 523 "
       "619 623 719 723 819 823 919 923",
       "23 22 12 11 21", "111 121 211 212 222 232", "11=7 12=6 21=7 22=6 23=6", "12-11:1 21-22:2"},
      {"程序94", "r1c1{12} r1c5{13} r5c5{34} r5c9{45} r9c9{25}", "待定四数组 - (Quv6-8) ",
       "192 912", "11 15 55 59 99", "112 153 553 554 594 595 992 995", "11=6 15=6 55=7 59=8 99=9",
       "15-55:3 55-59:4 59-99:5"},
      {"程序95", "r1c1{12} r1c5{13} r5c1{24} r5c5{34}", "待定三数组链 - (Zub201)",
       "253 353 453 653 753 853 953", "11 15 11 51 51 55", "111 112 153 512 514 553",
       "11=7 15=6 51=8 55=8", ""},
      // Bridges of a bivalue cell, of two links that meet in a cell, and of a bent link.
      {"程序96", "r1c1{13} r1c5{12} r5c5{24} r5c9{45} r9c9{35}", "", "193 913", "11 15 55 55 59 99",
       "113 152 552 554 594 993", "11=6 15=6 59=7 99=7", "15-55:2 55-59:4"},
      {"程序96",
       "r1c1{13} r1c5{12} r8c9{34} "
       "2@123456789/123456789/123456789/123456789/58/123456789/123456789/123456789/123456789 "
       "4@12345679/12345679/12345679/12345679/123456789/12345679/12345679/123456789/12345679",
       "", "193 813", "11 15 55 58 58 88 89", "113 152 552 582 584 884 893 894", "11=6 15=6 89=7",
       "15-55:2 55-58:2 58-88:4 88-89:4"},
      {"程序96",
       "r1c1{13} r1c5{12} r9c6{23} "
       "2@123456789/123456789/123456789/1235678/123578/123789/123456789/123456789/123456789",
       "", "163 913", "11 15 55 45 46 96", "113 152 452 462 552 962 963", "11=6 15=6 96=7",
       "15-55:2 55-45:2 45-46:2 46-96:2"},
      {"程序52", "r1c1{134} r1c2{34} r2c3{24} r1c5{123}", "", "132 242 252 262", "12 23 11 15",
       "111 113 123 151 152 153 232", "", ""},
      {"程序54",
       "r5c1{12} r5c5{13} r9c5{23} "
       "2@19/123456789/123456789/123456789/123456789/123456789/123456789/123456789/123456789",
       "弱ALS同区异数 2 (双强链)", "992", "19 11 51 55 95", "112 192 512 553 952 953",
       "51=7 55=7 95=2", "19-11:2 11-51:2 55-95:3"},
      // A loop, which also locks the set on 4.
      {"程序54",
       "r5c1{12} r5c5{13} r9c5{34} r9c9{24} "
       "2@19/123456789/123456789/123456789/123456789/123456789/123456789/123456789/123456789",
       "弱ALS同区异数 2 (连续环2)",
       "153 212 253 292 312 353 392 412 453 492 521 531 541 561 571 581 591 592 612 653 692 712 "
       "753 792 812 853 892 912 914 924 934 944 964 974 984",
       "11 19 95 99 55 51", "112 192 511 512 551 553 953 992", "51=2 55=2 95=7 99=7",
       "11-19:2 19-99:2 95-55:3 55-51:1 51-11:2"},
      {"程序51", kThreePetals, "三花瓣死亡绽放摒除法", "131 132", "11 12 21 22 24 14",
       "111 112 121 122 141 142 146 211 212 214 225 244 245 246", "14=3 21=3 22=3", ""},
      {"程序51", kFourPetals, "四花瓣死亡绽放摒除法", "176", "11 12 13 23 24 14 43 45 47",
       "111 121 134 146 231 232 234 235 245 432 476", "11=3 12=3 13=3 24=3 43=3", ""},
      {"程序51", kFivePetals, "五花瓣死亡绽放摒除法", "152", "11 12 13 21 14 24 25 45 44 54 56",
       "111 112 121 122 131 141 146 147 148 149 242 246 252 257 448 452 549",
       "11=3 12=3 13=3 24=3 25=3 44=3 54=3", ""},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.board);
    const Finding finding = runChecked(expected.module, expected.board);
    ASSERT_FALSE(finding.empty());
    const Part& part = finding.parts.front();
    EXPECT_EQ(part.names.chinese, expected.name);
    EXPECT_EQ(struck(part), expected.struck);
    EXPECT_EQ(ids(part.leadingStrike().cause), expected.cause);
    EXPECT_EQ(pattern(part), expected.pattern);
    EXPECT_EQ(codes(part), expected.codes);
    EXPECT_EQ(links(part), expected.links);
  }
}

TEST(SharedCells, AHiddenPairDoesNotJoinASetToItself) {
  EXPECT_EQ(struck(runChecked("程序95",
                              "r1c1{1245} r1c2{123} r1c3{345} r1c4{345} r1c5{345} r1c6=6 r1c7=7 "
                              "r1c8=8 r1c9=9 r5c2{13}")),
            "");
}

TEST(BridgedSets, AnExitInTwoBoxesDoesNotReachAGroupInOneOfThem) {
  // The set r1c1 r1c5 leaves by 2 in both cells. Column 6 has 2 in r1c6, r2c6 and r7c6 only.
  EXPECT_EQ(struck(runChecked("程序96",
                              "r1c1{123} r1c5{123} r7c9{23} "
                              "2@123456789/123456789/12345789/12345789/12345789/12345789/"
                              "123456789/12345789/12345789")),
            "");
}

TEST(Als, StopsAtItsNumberOfParts) {
  const Board board = afterSingles(
      boardOf("000006008402008090060030200010002300009700001076000080003020070000003500950000000"));
  for (std::string_view module : {"程序93", "程序94", "程序96"}) {
    EXPECT_EQ(run(module, board).parts.size(), 9) << module;
  }
  EXPECT_EQ(run("程序54", board).parts.size(), 14);
  // Part of the way through a puzzle, with eleven chains through shared cells. The tenth would
  // strike 281, 381 and 681.
  const Finding midway = runChecked(
      "程序95",
      "020000070900802004000000000012070580000080000800509003109403207000761000004090300 "
      "020045070907802604040007002412376589090184726876529003189453267200761000764298300");
  EXPECT_EQ(midway.parts.size(), 9);
  EXPECT_EQ(struck(midway), "149 171 178 253 313 333 346 379 389 879 885 985");
}

TEST(DeathBlossom, IsFoundAlongColumnsToo) {
  EXPECT_EQ(struck(runChecked("程序51", transposed(std::string(kThreePetals)))), "311 312");
  EXPECT_EQ(struck(runChecked("程序51", transposed(std::string(kFourPetals)))), "716");
  EXPECT_EQ(struck(runChecked("程序51", transposed(std::string(kFivePetals)))), "512");
}

TEST(DeathBlossom, NeedsEveryPetalToForceTheConclusion) {
  const std::pair<std::string, std::string_view> cases[] = {
      // The line petal would lose one of the digits it should lock.
      {changed(kThreePetals, "r2c4{145}"), ""},
      // The branch has the stem's lower digit: the segment must be able to take the target itself.
      {changed(kFourPetals, "r4c3{17}"), ""},
      {changed(changed(changed(kFourPetals, "r4c3{17}"), "r1c4{24}"), "r4c7{478}"), "174"},
      // The tip would keep a digit of its own.
      {changed(kFourPetals, "r4c5{67}"), ""},
      // A feeder of three candidates pairs with its mate.
      {changed(kFivePetals, "r5c4{489}"), "152"},
  };
  for (const auto& [board, expected] : cases) {
    EXPECT_EQ(struck(runChecked("程序51", board)), expected) << board;
  }
}

}  // namespace
}  // namespace qelvani::test
