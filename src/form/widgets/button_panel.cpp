/*
 * Lays out the main window's buttons from a table and keeps their captions and enabled state in
 * step with the display. The constructor makes one button per table entry and files it in
 * buttons_, and display() walks that map. Two captions are blank in the table because display()
 * supplies them.
 */
#include "form/widgets/button_panel.h"

#include "form/widgets/info_panels.h"

namespace qelvani {
namespace {

using enum Button;

struct Place {
  Button button;
  std::string_view caption;
  int row;
  int column;
  int span = 1;
};

constexpr auto kPlaces = std::to_array<Place>({
    {kTeach, "解题教学", 0, 0, 3},
    {kBreakdown, "技巧分解", 0, 3},
    {kHint, "解题提示", 1, 0},
    {kQuickSolve, "简单速解", 1, 1},
    {kManual, "人工解题", 1, 2},
    {kRestart, "重新开始", 1, 3},
    {kChooseBank, "题库选题", 2, 0},
    {kBrowse, "", 2, 1},
    {kPrevious, "上 一  题", 2, 2},
    {kNext, "下 一  题", 2, 3},
    {kInput, "数独题输入", 3, 0},
    {kSave, "保  存", 3, 1},
    {kModify, "", 3, 2},
    {kDelete, "删除数独题", 3, 3},
    {kOrderTechniques, "解题技巧", 4, 0},
    {kChooseTechniques, "选择技巧", 4, 1},
    {kInstructions, "操作说明", 4, 2},
    {kExit, "退　出", 4, 3},
});

struct RowCaption {
  const char* name;
  std::string_view text;
  int row;
};

// Row 1 has no caption of its own.
constexpr auto kRowCaptions = std::to_array<RowCaption>(
    {{"", "解题", 0}, {"Label5", "选题", 2}, {"", "编辑", 3}, {"", "设置", 4}});

constexpr int kCaptionWidth = 32;
constexpr int kGap = 6;
// (402 - 32 + 6) / 4 = 94, so a button of one column is 88 wide and the fourth ends at 32 + 4 * 94
// - 6 = 402, flush with the panel.
constexpr int kColumnPitch = (kPanelWidth - kCaptionWidth + kGap) / 4;
// The last entry is the end of the last row, not a row itself: heightOf(4) needs it to give 180 -
// 146 - 6 = 28.
constexpr std::array kRowTops = {0, 44, 78, 112, 146, 180};

int heightOf(int row) { return kRowTops[row + 1] - kRowTops[row] - kGap; }

}  // namespace

ButtonPanel::ButtonPanel(QWidget* parent) : QWidget(parent) {
  setFixedSize(kPanelWidth, kRowTops.back() - kGap);
  setStyleSheet(buttonStyleSheet());
  for (const RowCaption& caption : kRowCaptions) {
    (new Label(this, caption.name, 12, kMutedColour, caption.text))
        ->placed({0, kRowTops[caption.row], kCaptionWidth, heightOf(caption.row)});
  }
  // Only table entries get into buttons_; operator[] throws for others, such as kSavePaste, whose
  // button TechniquePanel makes.
  for (const Place& place : kPlaces) {
    const bool isMain = place.button == kTeach;
    QPushButton* button = buttons_[place.button] =
        newButton(this, static_cast<int>(place.button), place.caption);
    button->setProperty("main", isMain);
    button->setFont(fontOfSize(isMain ? 18 : 13, isMain));
    button->setGeometry(kCaptionWidth + place.column * kColumnPitch, kRowTops[place.row],
                        place.span * kColumnPitch - kGap, heightOf(place.row));
  }
}

void ButtonPanel::display(const Display& display) {
  buttons_[kBrowse]->setText(toQt(display.bankCaption));
  buttons_[kModify]->setText(display.modificationOpen ? "关闭修改" : "打开修改");
  for (auto [button, widget] : buttons_) {
    const bool enabled = display.buttons.isEnabled(button);
    // The focus would pass to the next button, and a held key would press that one.
    if (!enabled && widget->hasFocus()) window()->setFocus();
    widget->setEnabled(enabled);
  }
}

}  // namespace qelvani
