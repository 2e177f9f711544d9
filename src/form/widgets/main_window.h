#pragma once

#include <QWidget>
#include <filesystem>

#include "form/session.h"

namespace qelvani {

class BankChooser;
class BoardWidget;
class ButtonPanel;
class FactsPanel;
class InstructionsDialog;
class KeypadWidget;
class Label;
class MessageDialog;
class PictureWidget;
class TechniquePanel;

// Turns each event into a command, and then has every widget draw its share of the display.
class MainWindow : public QWidget, private Host {
 public:
  // Throws TableError if the data folder is missing or in use.
  explicit MainWindow(const std::filesystem::path& dataFolder);
  ~MainWindow() override;

  const Session& session() const { return session_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  using Command = std::function<void(Session&)>;

  void addPanels(const std::filesystem::path& pictureFolder);
  void addDialogs();
  void connectButtons();
  void connectGrid();
  std::function<void()> actionFor(Command command);
  void perform(const Command& command);
  void refresh();

  int browse(const Sheet& sheet) override;
  void showProgress() override;

  Session session_;
  std::optional<QPoint> dragOffset_;

  BoardWidget* board_ = nullptr;
  FactsPanel* facts_ = nullptr;
  KeypadWidget* keypad_ = nullptr;
  PictureWidget* smallPicture_ = nullptr;
  PictureWidget* largePicture_ = nullptr;
  Label* pictureCaption_ = nullptr;
  TechniquePanel* technique_ = nullptr;
  ButtonPanel* buttons_ = nullptr;

  MessageDialog* message_ = nullptr;
  MessageDialog* deleteQuestion_ = nullptr;
  MessageDialog* correction_ = nullptr;
  InstructionsDialog* instructions_ = nullptr;
  BankChooser* bankChooser_ = nullptr;
};

// Says why the program cannot start, and leaves the user time to read it.
void reportFailedStart(const TableError& error);

}  // namespace qelvani
