#pragma once

#include <QLineEdit>
#include <array>

#include "display/display.h"
#include "form/widgets/look.h"

namespace qelvani {

inline constexpr int kPanelWidth = 402;

// The title, and what is known of the current puzzle.
class FactsPanel : public QWidget {
 public:
  explicit FactsPanel(QWidget* parent);

  void display(const Facts& facts);

 private:
  std::array<Label*, 4> headings_;
  std::array<Label*, 4> values_;
};

// The names of the last step and the legend to its colours. In input mode it holds the paste box.
class TechniquePanel : public QWidget {
 public:
  explicit TechniquePanel(QWidget* parent);

  void display(const Display& display);
  QLineEdit* pasteBox() const { return pasteBox_; }
  QPushButton* saveButton() const { return saveButton_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void addLegend();

  Label* heading_;
  Label* level_;
  Label* name_;
  Label* englishName_;
  QLineEdit* pasteBox_;
  QPushButton* saveButton_;
  std::array<Label*, 4> swatches_;
  std::array<Label*, 4> meanings_;
};

}  // namespace qelvani
