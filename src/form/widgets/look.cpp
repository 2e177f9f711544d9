/*
 * Gives the program one appearance and supplies the labels and buttons that its widgets are built
 * from. applyLook sets the style, palette and font of the application as a whole. A Label
 * remembers the font size it was asked for, and both display and resizeEvent run fit, which looks
 * for the largest size that still fits.
 */
#include "form/widgets/look.h"

#include <QApplication>
#include <QStyleFactory>

namespace qelvani {

void applyLook() {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QPalette palette(toQt(kWindowColour), toQt(kWindowColour));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, toQt(kTextColour));
  }
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(247, 249, 251));
  palette.setColor(QPalette::Highlight, toQt(kAccentColour));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  QApplication::setPalette(palette);
  QApplication::setFont(fontOfSize(14));
}

// The outline is switched off, so the blue border is what shows the focus. Buttons whose dynamic
// property main is "true" get the filled look; Qt does not restyle a button by itself when such a
// property changes later.
QString buttonStyleSheet() {
  return R"(
    QPushButton { background: white; color: #202936; border: 1px solid #c1c9d5; border-radius: 5px;
                  min-height: 26px; outline: none; }
    QPushButton:hover { background: #eaf2fc; }
    QPushButton:hover, QPushButton:focus { border-color: #1f68be; }
    QPushButton:pressed { background: #d5e4f7; }
    QPushButton:disabled { background: #edf0f4; color: #a3acb9; border-color: #dde2e9; }
    QPushButton[main="true"]:enabled { background: #1f68be; color: white; border-color: #1a589f; }
    QPushButton[main="true"]:enabled:hover { background: #2b78d2; }
    QPushButton[main="true"]:enabled:pressed { background: #1a589f; }
    QPushButton[main="true"]:disabled { background: #bdd0e8; color: white; border-color: #bdd0e8; }
  )";
}

QFont fontOfSize(int pixels, bool bold) {
  QFont font("WenQuanYi Micro Hei");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

Label::Label(QWidget* parent, const QString& name, int pixels, Colour ink, std::string_view text)
    : QLabel(toQt(text), parent), pixels_(pixels) {
  setObjectName(name);
  // Plain text keeps a < or & in the text from being read as markup.
  setTextFormat(Qt::PlainText);
  setFont(fontOfSize(pixels));
  setInk(ink);
}

Label* Label::placed(QRect area, Qt::Alignment alignment) {
  setGeometry(area);
  setAlignment(alignment | Qt::AlignVCenter);
  return this;
}

Label* Label::bold() {
  // Starts again from the full size; later calls of fit read the weight back from font() and keep
  // it.
  setFont(fontOfSize(pixels_, true));
  return this;
}

Label* Label::wrapping() {
  setWordWrap(true);
  return this;
}

void Label::display(std::string_view text) {
  if (toQt(text) == this->text()) return;
  setText(toQt(text));
  fit();
}

void Label::setInk(Colour ink) {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, toQt(ink));
  setPalette(colours);
}

void Label::setColours(Style style) {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, toQt(style.ink));
  colours.setColor(QPalette::Window, toQt(style.paper));
  setPalette(colours);
  // Without this the paper colour would be set but not painted.
  setAutoFillBackground(true);
}

void Label::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fit();
}

// Starts from pixels_ and not from the current font, so a label can grow again when its text gets
// shorter. A label of 14 tries 14, 13 and so on; 9 is taken untested, so very long text can still
// be cut off.
void Label::fit() {
  constexpr int kSmallest = 9;
  const auto fits = [&](const QFont& tried) {
    const QRect needed =
        QFontMetrics(tried).boundingRect(rect(), wordWrap() ? Qt::TextWordWrap : 0, text());
    return needed.width() <= width() && needed.height() <= height();
  };
  int pixels = pixels_;
  while (pixels > kSmallest && !fits(fontOfSize(pixels, font().bold()))) --pixels;
  setFont(fontOfSize(pixels, font().bold()));
}

QPushButton* newButton(QWidget* parent, int number, std::string_view caption) {
  auto* button = new QPushButton(toQt(caption), parent);
  button->setObjectName(QString("Command%1").arg(number));
  button->setAutoDefault(false);
  return button;
}

}  // namespace qelvani
