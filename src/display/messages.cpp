/*
 * Writes the texts, ink colours and pictures that accompany events of a solve, from the start of a
 * row to its success or failure. The start of a row is looked up in a table of sceneries, by
 * module and sometimes by first argument, and falls back to a progress text. Functions that take a
 * Message leave the rest of the display alone, while those that take a Display may also change the
 * picture, the technique names or a board cell.
 */
#include "display/messages.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace qelvani {
namespace {

// The two lines of a message and the ink for both.
struct Notice {
  std::string_view first;
  std::string_view second;
  Colour ink;
};

constexpr Notice kHarderNotice{" 这题有点麻烦，正学习用更高级的技巧解",
                               "题，时间会长一些，请耐心再等会......", kDarkRed};
constexpr Notice kBruteForceNotice{"  这是一个骨灰级数独题，用暴力技巧",
                                   "解解试试，解题时间可能会长点......", kPurple};
constexpr Notice kLastResortNotice{"   这是哪儿找到到这个数独题，真还",
                                   "不好题，用顶级暴力再试试看......", kRed};
constexpr Picture kStoneForest{"img16恩施-棱布垭石林1.jpg", "恩施——棱布垭石林"};

// The long searches have a picture of their own. Without a notice, the dialog keeps its text.
struct Scenery {
  std::string_view module;
  Picture picture;
  const Notice* notice = nullptr;
  // If set, the row's first argument must equal it; if empty, any argument matches.
  std::optional<int> firstArgument;
};

// The first match wins. The two entries for 程序097 are told apart by their argument, 1 or 2; with
// any other argument that module matches nothing and gets the progress text.
constexpr auto kSceneries = std::to_array<Scenery>({
    {"程序099", {"img05南太行-天界山.jpg", "南太行——天界山"}},
    {"程序41", {"img19黄山-西海大峡谷.jpg", "黄山-西海大峡谷"}},
    {"程序42", {"img28邯郸武定-东太行.jpg", "邯郸武定—东太行"}},
    {"程序45", {"img12登黄山 (1).jpg", "黄 山"}},
    {"程序54", {"img29南宁-花花世界.jpg", "2南宁——花花世界"}},
    {"程序046", {"img23桂林-木龙湖.jpg", "桂林——木龙湖"}},
    {"程序63", {"img07新疆-世界魔鬼城.jpg", "新疆-世界魔鬼城"}},
    {"程序68", {"img27铜仁梵净山-老金顶.jpg", "梵净山——老金顶"}},
    {"程序65", {"img30天水-麦积山1.jpg", "天水——麦积山"}, &kHarderNotice},
    {"程序67", {"img31天水-麦积山2.jpg", "天水——麦积山"}, &kHarderNotice},
    {"程序094", {"img11阿尔山.jpg", "阿尔山"}},
    {"程序096", kStoneForest, &kBruteForceNotice},
    {"程序097", kStoneForest, &kBruteForceNotice, 1},
    {"程序097", {"img10瑞士-铁力士雪山.jpg", "瑞士-铁力士雪山"}, &kLastResortNotice, 2},
});

std::string nameOf(Cell cell) { return fmt::format("r{}c{}", cell.row(), cell.column()); }

}  // namespace

void announceRow(Display& display, const TechniqueRow& row, int rowCount) {
  display.technique = {row.level + "：", row.name,
                       fmt::format("{:3}。{}", row.order, row.englishName)};

  Message& message = display.message;
  const auto scenery = std::ranges::find_if(kSceneries, [&](const Scenery& each) {
    // Without an argument of its own, an entry compares the row's argument with itself, which
    // holds for any row.
    return each.module == row.module &&
           each.firstArgument.value_or(row.firstArgument) == row.firstArgument;
  });
  // No scenery: the progress text is shown and the picture on display stays.
  if (scenery == kSceneries.end()) {
    message.show("  正在用各种技巧一一试解,请稍等片刻......",
                 fmt::format("(已用技巧数){:3}/(全部技巧数){:3}", row.order, rowCount), kBlue);
  } else {
    display.picture.set(scenery->picture);
    if (const Notice* notice = scenery->notice) {
      message.show(std::string(notice->first), std::string(notice->second), notice->ink);
    }
  }
  // An entry without a notice, such as 程序41, does not call show, so visibility and paper are set
  // here for both branches.
  message.visible = true;
  message.paper = kWhite;
}

void announceQuickSolve(Display& display) {
  display.message.show("    正在计算，请稍等片刻......。", "　  　（马上就好。）", kBlue);
  display.message.paper = kWhite;
  display.picture.showLarge(pictures::kQuickSolving);
}

void announceCompletion(Display& display, Colour ink) {
  display.message.show("    计算完成，怎么样，我还行吧 。", "", ink);
  display.picture.showLarge(pictures::kCompleted);
}

void announceContradiction(Display& display) {
  display.message.show(" 程序错误，请检查数独题输入是否", "   有错，可改变程序排序再试试看。",
                       kPurple);
  display.picture.set(pictures::kFailed);
}

// Shares its picture with the contradiction, but shows it large and puts the message on light blue
// paper.
void announceEndOfList(Display& display) {
  display.message.show("对不起,算不出来,是不是输入错误，", "    或题目有问题？", kPurple);
  display.message.paper = kLightBlue;
  display.picture.showLarge(pictures::kFailed);
}

void announceWrongDigit(Display& display, WrongDigit wrong) {
  const auto [cell, digit] = wrong.entered;
  // Goes to the correction dialog, not the message. A 5 entered at row 3, column 7 where 8 is
  // right reads 3行7列5, followed by 8 as the correct digit.
  display.correction.show(fmt::format("{}行{}列{}输入错误，正确应该是{}。 ", cell.row(),
                                      cell.column(), digit.value(), wrong.right.value()),
                          "请选择直接改正，还是退出重新开始。", kRose);
  // Changes the ink alone, so the cell keeps its paper.
  display.board[cell].style.ink = kWrongDigitInk;
}

void announceTrialConclusion(Message& message, const TrialLog& log) {
  const std::string cell = nameOf(log.trial.cell);
  const int digit = log.trial.digit.value();
  // A dead cell refutes the assumed digit, and without one the trial is taken to have solved the
  // puzzle. For digit 4 in r2c5 the second line therefore says r2c5 <> 4 in the first case, and
  // the first line says r2c5 = 4 in the other.
  if (log.deadCell) {
    message.show(fmt::format("  {}单元格没有数字可填（全部摒除）。", nameOf(*log.deadCell)),
                 fmt::format("  所以 {} <> {}应该摒除。", cell, digit), kBlue);
  } else {
    message.show(fmt::format("  数独解题全部完成。所以 {} = {}，", cell, digit),
                 "   单元格其他数应全部摒除。", kBlue);
  }
}

void announceFailure(Message& message, const TableError& error) {
  message.show(error.what(), error.reason(), kRed);
  message.paper = kWhite;
}

void warnOfWrongStrike(Message& message, const TechniqueRow& row) {
  // For these two modules the text suggests a puzzle with several solutions and invites the user
  // to go on; for the others it speaks of an error first.
  if (row.module == "程序096" || row.module == "程序097") {
    message.show("   题本也可能是多解题，可继续解题，", " 试试另一种解法。", kRose);
  } else {
    message.show("错误提示：白字红色底是错误摒除数，可关", "闭本程序,再试试看。也有可能是多解题。",
                 kRose);
  }
}

}  // namespace qelvani
