/*
 * Fills two fixed-size panels, one with facts about the puzzle and one with the last technique,
 * its colour legend and the paste box. The constructors create and place the labels, and display()
 * then changes their text, colours and visibility. Labels that belong together are kept in
 * parallel arrays, so the order of the tables used to build them must match the order of the lists
 * in display().
 */
#include "form/widgets/info_panels.h"

#include <QPainter>
#include <limits>

namespace qelvani {
namespace {

constexpr char kReleaseDate[] = "2026.12.26";

struct FactSlot {
  int headingName;
  int valueName;
  std::string_view heading;
  // Covers heading and value together; the heading takes the first headingWidth pixels. For {150,
  // 36, 110, 20} and 38 the value starts at 188 and is 72 wide.
  QRect area;
  int headingWidth;
};

constexpr std::array<FactSlot, 4> kFactSlots = {{
    {9, 10, "编号", {0, 36, 130, 20}, 62},
    {20, 30, "完成", {150, 36, 110, 20}, 38},
    {40, 50, "难度", {280, 36, 122, 20}, 38},
    {60, 70, "最高技巧", {0, 58, kPanelWidth, 20}, 62},
}};

constexpr int kInset = 12;
constexpr int kInnerWidth = kPanelWidth - 2 * kInset;
constexpr int kLegendTop = 114;
constexpr int kChainLegendTop = 144;
constexpr int kSwatchSide = 24;

QString labelName(int number) { return QString("Label%1").arg(number); }

}  // namespace

FactsPanel::FactsPanel(QWidget* parent) : QWidget(parent) {
  setFixedSize(kPanelWidth, 78);
  (new Label(this, "Label2", 22, kTextColour, "标准数独计算"))->bold()->placed({0, 0, 200, 32});
  (new Label(this, "Label206", 12, kMutedColour, "Qelvani " QELVANI_VERSION))
      ->placed({220, 8, 106, 20}, Qt::AlignRight);
  (new Label(this, "Label4", 12, kMutedColour, kReleaseDate))
      ->placed({330, 8, 72, 20}, Qt::AlignRight);
  for (int i = 0; const FactSlot& slot : kFactSlots) {
    headings_[i] =
        (new Label(this, labelName(slot.headingName), 13, kMutedColour))
            ->placed({slot.area.topLeft(), QSize(slot.headingWidth, slot.area.height())});
    values_[i] = (new Label(this, labelName(slot.valueName), 15))
                     ->placed(slot.area.adjusted(slot.headingWidth, 0, 0, 0));
    ++i;
  }
}

void FactsPanel::display(const Facts& facts) {
  for (int i = 0; std::string_view value :
                  {facts.number, facts.filledCount, facts.grade, facts.highestTechnique}) {
    headings_[i]->display(facts.headingsVisible ? kFactSlots[i].heading : "");
    values_[i++]->display(value);
  }
}

TechniquePanel::TechniquePanel(QWidget* parent) : QWidget(parent) {
  setFixedSize(kPanelWidth, 178);
  heading_ = (new Label(this, "Label7", 13, kMutedColour))
                 ->placed({kInset, 6, kInnerWidth, 20}, Qt::AlignHCenter);
  level_ = (new Label(this, "Label100", 15, kMutedColour))->placed({kInset, 28, 78, 44});
  name_ = (new Label(this, "Label101", 17, kAccentColour))
              ->wrapping()
              ->placed({kInset + 78, 28, kInnerWidth - 78, 44});
  englishName_ = (new Label(this, "Label6", 13))->wrapping()->placed({kInset, 72, kInnerWidth, 34});

  // Shares its place with the level and name labels, which run from 28 to 72. It is created after
  // them and so stacks on top when display() shows it.
  pasteBox_ = new QLineEdit(this);
  pasteBox_->setObjectName("Text1");
  pasteBox_->setGeometry(kInset, 36, kInnerWidth - 84, 28);
  // The default limit of 32767 characters would cut a longer paste short.
  pasteBox_->setMaxLength(std::numeric_limits<int>::max());
  saveButton_ = newButton(this, static_cast<int>(Button::kSavePaste), "保  存");
  saveButton_->setStyleSheet(buttonStyleSheet());
  saveButton_->setGeometry(kPanelWidth - kInset - 78, 36, 78, 28);
  addLegend();
}

void TechniquePanel::addLegend() {
  constexpr std::array<std::array<int, 2>, 4> kNames = {
      {{102, 103}, {104, 105}, {8, 80}, {90, 106}}};
  // Columns start at 12, 110, 208 and 306. The text begins 30 further on and is 60 wide, so the
  // last one ends at 396, inside the panel's 402.
  constexpr int kPitch = 98;
  const auto swatchAt = [&](int name, int left, int top) {
    return (new Label(this, labelName(name), 17))
        ->placed({left, top, kSwatchSide, kSwatchSide}, Qt::AlignHCenter);
  };
  const auto textAt = [&](int name, int left, int top, std::string_view text) {
    return (new Label(this, labelName(name), 13, kMutedColour, text))
        ->placed({left, top, 60, kSwatchSide});
  };
  const auto leftOf = [](int column) { return kInset + column * kPitch; };
  for (int i = 0; i < 4; ++i) {
    swatches_[i] = swatchAt(kNames[i][0], leftOf(i), kLegendTop);
    meanings_[i] = textAt(kNames[i][1], leftOf(i) + 30, kLegendTop, "");
  }

  textAt(230, leftOf(0), kChainLegendTop, "组合链：");
  Label* bivalue = swatchAt(220, leftOf(1), kChainLegendTop);
  bivalue->display("5");
  bivalue->setColours(kBivalueStyle);
  textAt(1, leftOf(1) + 30, kChainLegendTop, "双值格");
  for (auto [name, column, text] : {std::tuple(207, 2, "强链"), std::tuple(208, 3, "弱链")}) {
    // An empty label in a single colour serves as the line sample. Placed 11 down and 2 high, it
    // sits in the middle of the 24 pixels of the text beside it.
    auto* line = new Label(this, {}, 9);
    line->placed({leftOf(column), kChainLegendTop + 11, kSwatchSide, 2})
        ->setColours({kRose, kRose});
    textAt(name, leftOf(column) + 30, kChainLegendTop, text);
  }
}

void TechniquePanel::display(const Display& display) {
  heading_->display(display.pasteBoxVisible ? "全数字数独题复制粘贴在下面框中"
                                            : " 解题技巧名称和过程推理说明 ");
  level_->display(display.technique.level);
  name_->display(display.technique.name);
  englishName_->display(display.technique.englishName);
  pasteBox_->setVisible(display.pasteBoxVisible);
  saveButton_->setVisible(display.pasteBoxVisible);
  // setText() would move the cursor to the end and drop the selection, so matching text is left
  // alone while the user types.
  if (pasteBox_->text().toStdString() != display.pasteText)
    pasteBox_->setText(toQt(display.pasteText));

  const Legend& legend = display.legend;
  for (int i = 0;
       const Swatch* swatch : {&legend.cause, &legend.effect, &legend.related, &legend.route}) {
    swatches_[i]->display(swatch->text);
    swatches_[i]->setColours(swatch->style);
    meanings_[i++]->display(swatch->meaning);
  }
}

void TechniquePanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(toQt(kBorderColour));
  painter.setBrush(Qt::white);
  // A pen 1 pixel wide drawn half a pixel in covers whole pixels; on the edge itself it would be
  // blurred over two, one of them outside the panel.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  for (const Label* swatch : swatches_) {
    // Children are painted after their parent, so of this 26 by 26 fill a rim of 1 pixel stays
    // around the label.
    painter.fillRect(swatch->geometry().adjusted(-1, -1, 1, 1), toQt(kBorderColour));
  }
}

}  // namespace qelvani
