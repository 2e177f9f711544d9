#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/finding.h"
#include "board/grid.h"
#include "display/colours.h"
#include "display/pictures.h"

// Everything on screen, as plain values. Painters change it bit by bit, and what they leave alone
// stays as it was; the widgets only draw it.
namespace qelvani {

// One of the nine small squares of a cell. It lies over the cell's value.
struct Square {
  bool visible = false;
  int number = 0;  // Its own digit, a step of a route, or 0 for a blank.
  Style style = kCandidateStyle;

  bool operator==(const Square&) const = default;
};

struct CellView {
  std::optional<Digit> value;
  bool byHand = false;  // The user put the value there, and the board does not know of it yet.
  Style style = kValueStyle;
  PerDigit<Square> squares;

  bool operator==(const CellView&) const = default;
};

// The two frames that follow the mouse while the board is being edited.
struct Frames {
  bool visible = false;
  Cell cell = Cell::at(5, 5);
  Candidate candidate{Cell::at(5, 5), Digit(5)};

  bool operator==(const Frames&) const = default;
};

struct BoardView {
  PerCell<CellView> cells;
  std::vector<Link> links;
  Frames frames;

  CellView& operator[](Cell cell) { return cells[cell]; }
  const CellView& operator[](Cell cell) const { return cells[cell]; }
  Square& square(Cell cell, Digit digit) { return cells[cell].squares[digit]; }
  const Square& square(Cell cell, Digit digit) const { return cells[cell].squares[digit]; }
  bool operator==(const BoardView&) const = default;
};

// The small grid for typing digits.
struct Keypad {
  struct Box {
    std::string text;
    Colour paper = kWhite;
  };

  bool enabled = false;
  PerCell<Box> boxes;
};

// What is known of the current puzzle. Without one on the board, even the headings are blank.
struct Facts {
  bool headingsVisible = false;
  std::string number;
  std::string filledCount;
  std::string grade;
  std::string highestTechnique;
};

struct TechniqueTexts {
  std::string level;
  std::string name;
  std::string englishName;
};

// A sample of a style, and what it stands for.
struct Swatch {
  std::string meaning;
  std::string text;
  Style style{kBlack, kPaleGrey};
};

struct Legend {
  Swatch cause{"已知数"};
  Swatch effect{"摒除数"};
  Swatch related{"关联数"};
  Swatch route{"路线", "", {kBlack, kWindowGrey}};
};

// The picture is large and covers the keypad, or small and stands beside it.
struct PictureView {
  std::string_view file = pictures::kLoaded.file;
  std::string_view caption = pictures::kLoaded.caption;
  bool largeVisible = true;
  bool smallVisible = false;

  void set(Picture picture) {
    file = picture.file;
    caption = picture.caption;
  }
  void showLarge(Picture picture) {
    set(picture);
    largeVisible = true;
    smallVisible = false;
  }
};

// A dialog of two lines.
struct Message {
  struct Line {
    std::string text;
    Colour ink = kBlue;
  };

  bool visible = false;
  Line first;
  Line second{"　"};
  Colour paper = kWhite;

  void show(std::string firstLine, std::string secondLine, Colour ink) {
    first = {std::move(firstLine), ink};
    second = {std::move(secondLine), ink};
    visible = true;
  }
};

// The main window's buttons. The numbers are those in their object names.
enum class Button {
  kSave = 1,
  kInstructions = 2,
  kInput = 3,
  kExit = 4,
  kTeach = 5,
  kManual = 6,
  kRestart = 7,
  kBreakdown = 8,
  kSavePaste = 9,
  kModify = 10,
  kBrowse = 11,
  kPrevious = 12,
  kNext = 13,
  kDelete = 14,
  kChooseBank = 16,
  kOrderTechniques = 17,
  kChooseTechniques = 18,
  kQuickSolve = 19,
  kHint = 20,
};

class Buttons {
 public:
  bool isEnabled(Button button) const { return enabled_.contains(button); }
  void enable(std::initializer_list<Button> buttons) { enabled_.insert(buttons); }
  void disable(std::initializer_list<Button> buttons) {
    for (Button button : buttons) enabled_.erase(button);
  }
  void setEnabled(Button button, bool enabled) { enabled ? enable({button}) : disable({button}); }

 private:
  using enum Button;
  std::set<Button> enabled_ = {kInstructions, kInput,           kExit,
                               kRestart,      kSavePaste,       kBrowse,
                               kChooseBank,   kOrderTechniques, kChooseTechniques};
};

struct Display {
  BoardView board;
  Keypad keypad;
  Facts facts;
  TechniqueTexts technique;
  Legend legend;
  PictureView picture;
  Buttons buttons;
  std::string_view bankCaption = "当前库选题";
  bool modificationOpen = false;
  bool pasteBoxVisible = false;
  std::string pasteText;

  Message message;
  Message correction{.first = {"　", kRose}, .second = {"　", kRose}};
  bool deleteQuestionVisible = false;
  std::string deleteQuestion = "　";
  bool instructionsVisible = false;
  bool bankChooserVisible = false;
};

}  // namespace qelvani
