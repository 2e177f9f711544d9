#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <string_view>

#include "display/colours.h"

// The quiet look of everything around the board.
namespace qelvani {

inline constexpr Colour kWindowColour{243, 245, 248};
inline constexpr Colour kTextColour{32, 41, 54};
inline constexpr Colour kMutedColour{104, 115, 131};
inline constexpr Colour kBorderColour{203, 210, 220};
inline constexpr Colour kGridColour{44, 54, 70};
inline constexpr Colour kAccentColour{31, 104, 190};

// Fixes style, colours and font, whatever the desktop's theme.
void applyLook();
QString buttonStyleSheet();

inline QColor toQt(Colour colour) { return {colour.red, colour.green, colour.blue}; }
inline QString toQt(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }
QFont fontOfSize(int pixels, bool bold = false);

// A label of fixed size whose font shrinks until its text fits.
class Label : public QLabel {
 public:
  Label(QWidget* parent, const QString& name, int pixels, Colour ink = kTextColour,
        std::string_view text = {});

  // These return the label, so that it can be set up in one expression.
  Label* placed(QRect area, Qt::Alignment alignment = Qt::AlignLeft);
  Label* bold();
  Label* wrapping();

  void display(std::string_view text);
  void setInk(Colour ink);
  void setColours(Style style);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fit();

  int pixels_;
};

QPushButton* newButton(QWidget* parent, int number, std::string_view caption);

}  // namespace qelvani
