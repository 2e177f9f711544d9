/*
 * Builds frameless dialogs on a base that centres, frames and dismisses them. A dialog does not
 * hide itself: its buttons and Escape run actions given by the owner, and it goes away when
 * display() is told that it is not visible. The subclasses lay out their contents in their
 * constructors, taking buttons from addButton(); the message dialog also takes new text and
 * colours at each display. centreOnScreen() serves other windows too, such as the browser.
 */
#include "form/widgets/dialogs.h"

#include <QGridLayout>
#include <QPainter>
#include <QScreen>

namespace qelvani {
namespace {

constexpr auto kGuide = std::to_array<std::string_view>({
    "1. 输入数独题：按“数独题输入”，用鼠标点击盘面上的候选数，或在右边小键盘里键入数字；",
    "　  全是数字的题目也可以整行粘贴，共 81 个字符，空格处写 0 或留空（首尾两格须写 0）。",
    "　  输入后先按“保  存”，然后才能解题。",
    "2. 改正输错的题：依次按“重新开始”和“打开修改”，在右边小键盘里改正，",
    "　  改好后按“关闭修改”，再按一次“重新开始”。",
    "3. 每按一次“解题教学”走一步。一步里有几处推理时，可按“技巧分解”逐个查看，",
    "　  试数链和图叠加的过程也用它回放。",
    "4. 遇到简单的局面，按“简单速解”可以一次填完所有唯一数，节省时间。",
    "5. 本程序有一百多种技巧，只有打开的才会用到。按“选择技巧”，把某一行的“关”",
    "　  由 1 改为 0 就关掉该技巧，由 0 改为 1 就重新打开。",
    "6. 程序按“解题技巧”里“序”的先后试用各种技巧。想专门学习某种技巧，就把它的",
    "　  “序”改小。排在前面的技巧比较简单，算得也快。",
    "7. 技巧的名称和分类依照数独技巧教程，名称后面的数字（如 p35）是教程的页码，",
    "　  您可以对照教程学习。",
    "8. “题库选题”里有 14 个题库。第一个收有一百道高难度题，您新输入的题也保存在那里；",
    "　  第二、第三个是为编写本程序收集的教学例题，注明了所用的技巧；第四个是检验题；",
    "　  后十个是由易到难的分级习题。",
    "",
    "数独的乐趣在于推理，愿您每一步都想得明白。",
    "感谢您使用本程序。",
    "如果发现错误，请记下题目和所用的技巧，告诉我们。",
});

}  // namespace

void centreOnScreen(QWidget& window) {
  const QRect screen =
      (window.parentWidget() ? window.parentWidget() : &window)->screen()->availableGeometry();
  // On a screen 1920 wide starting at 0 the centre is 959, so a window 1110 wide goes to 404. One
  // larger than the screen would start off its edge; max() keeps the top left corner in view.
  window.move(std::max(screen.left(), screen.center().x() - window.width() / 2),
              std::max(screen.top(), screen.center().y() - window.height() / 2));
}

Dialog::Dialog(QWidget* parent, const QString& name, int frameWidth, Action dismiss)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      frameWidth_(frameWidth),
      dismiss_(std::move(dismiss)) {
  setObjectName(name);
  // The second colour is the window's, which paintEvent() fills the inside with.
  setPalette(QPalette(toQt(kWindowColour), Qt::white));
}

void Dialog::display(bool visible) {
  // Centred just on the way from hidden to shown, so repeated calls leave the dialog where it
  // stands.
  if (visible && !isVisible()) centreOnScreen(*this);
  setVisible(visible);
}

QPushButton* Dialog::addButton(int number, std::string_view caption, Action action) {
  QPushButton* button = newButton(this, number, caption);
  button->setStyleSheet(buttonStyleSheet());
  button->setMinimumWidth(88);
  connect(button, &QPushButton::clicked, this, std::move(action));
  return button;
}

void Dialog::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), toQt(kAccentColour));
  painter.fillRect(rect().adjusted(frameWidth_, frameWidth_, -frameWidth_, -frameWidth_),
                   palette().window());
}

// choices must not be empty: the action of the last one also becomes what Escape does.
MessageDialog::MessageDialog(QWidget* parent, const QString& name, QSize size, int frameWidth,
                             const std::vector<Choice>& choices)
    : Dialog(parent, name, frameWidth, choices.back().action),
      first_(new Label(this, "Label1", 15)),
      second_(new Label(this, "Label2", 15)) {
  setFixedSize(size);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 14, 10, 14);
  column->setSpacing(2);
  for (Label* line : {first_, second_}) {
    line->setAlignment(Qt::AlignCenter);
    // The text's own size is left out of the layout, so a long line cannot push the buttons out of
    // the fixed size. The two lines share the height equally, and one alone gets it all.
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    column->addWidget(line, 1);
  }
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  row->setAlignment(Qt::AlignCenter);
  for (int number = 1; const Choice& choice : choices) {
    row->addWidget(addButton(number++, choice.caption, choice.action));
  }
  column->addSpacing(8);
  column->addLayout(row);
}

void MessageDialog::display(const Message& message) {
  for (auto [label, line] :
       {std::pair(first_, &message.first), std::pair(second_, &message.second)}) {
    label->display(line->text);
    label->setInk(line->ink);
    label->setHidden(line->text.empty());
  }
  setPalette(QPalette(toQt(kWindowColour), toQt(message.paper)));
  Dialog::display(message.visible);
}

InstructionsDialog::InstructionsDialog(QWidget* parent, const Action& close)
    : Dialog(parent, "Form5", 3, close) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(32, 20, 32, 20);
  column->setSpacing(5);
  column->addWidget((new Label(this, "Label1", 20, kTextColour, "操作说明"))->bold(), 0,
                    Qt::AlignCenter);
  column->addSpacing(8);
  for (int number = 2; std::string_view line : kGuide) {
    column->addWidget(new Label(this, QString("Label%1").arg(number++), 14, kTextColour, line));
  }
  column->addSpacing(8);
  column->addWidget(addButton(2, "退  出", close), 0, Qt::AlignCenter);
  setSizeGripEnabled(true);
  adjustSize();
}

BankChooser::BankChooser(QWidget* parent, const std::function<void(const Bank&)>& choose,
                         const Action& close)
    : Dialog(parent, "Form6", 3, close) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(28, 20, 28, 20);
  grid->setSpacing(8);
  // rowCount() is the first row not yet in the grid, so a group goes below what is there. Buttons
  // fill two columns: the fourth, with i - first = 3, lands in row top + 2, column 1.
  const auto addGroup = [&](const QString& name, std::string_view caption, int first, int end) {
    const int top = grid->rowCount();
    grid->addWidget((new Label(this, name, 15, kTextColour, caption))->bold(), top, 0, 1, 2);
    for (int i = first; i < end; ++i) {
      // choose is captured by copy, since the button outlives the constructor's reference.
      QPushButton* button =
          addButton(i + 1, kBanks[i].buttonCaption, [choose, i] { choose(kBanks[i]); });
      button->setFixedSize(176, 32);
      grid->addWidget(button, top + 1 + (i - first) / 2, (i - first) % 2);
    }
    // Giving the next row a height adds it to the grid, and so leaves a gap before whatever is
    // added next.
    grid->setRowMinimumHeight(grid->rowCount(), 4);
  };
  addGroup("Label2", "编程用数独题", 0, kFirstExerciseBank);
  addGroup("Label1", "标准数独习题库集", kFirstExerciseBank, kBanks.size());
  grid->addWidget(addButton(15, "退  出", close), grid->rowCount(), 0, 1, 2, Qt::AlignCenter);
  setFixedSize(sizeHint());
}

}  // namespace qelvani
