#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qelvani {

// Records for the table browser to show and edit.
struct Sheet {
  std::string title;
  std::vector<std::string> headings;
  int rowCount = 0;
  int startRow = 0;
  std::function<std::string(int row, int column)> text;
  // Stores what the user typed, or returns why not.
  std::function<std::optional<std::string>(int row, int column, const std::string& text)> edit;
};

inline constexpr char kDoesNotFit[] = "输入的内容不符合这一栏的格式或长度。";

// The little that a command needs from the window while it is still running.
class Host {
 public:
  virtual ~Host() = default;

  // Waits until the user closes the browser, and returns the row it then stands on.
  virtual int browse(const Sheet& sheet) = 0;
  // Draws the display now.
  virtual void showProgress() = 0;
};

}  // namespace qelvani
