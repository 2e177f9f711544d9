/*
 * Turns pasted text into a grid, looks for repeated digits and files new puzzles in the player's
 * bank. A new puzzle's number is found in two steps: preferredNumber goes on from the last puzzle,
 * and freeNumber searches from there for one that is not taken.
 */
#include "library/entry.h"

#include "board/house.h"
#include "board/text.h"

namespace qelvani {
namespace {

constexpr std::string_view kPasteBlanks = " \r\n";

int preferredNumber(const Collection& bank, SaveButton button) {
  if (bank.puzzles.empty()) return kPlayerBank.firstNumber;
  const int last = bank.puzzles.back().number;
  // After 1499 the next choice is 1002. If the last number lies beyond that, say 1600, kMain goes
  // on to 1601, while the other case still returns to 1002.
  const bool wraps =
      button == SaveButton::kMain ? last == kPlayerBank.lastNumber : last >= kPlayerBank.lastNumber;
  return wraps ? kPlayerBank.firstNumber + 1 : last + 1;
}

std::optional<int> freeNumber(const Collection& bank, int preferred) {
  if (preferred > kPlayerBank.lastNumber && !bank.usesNumber(preferred)) return preferred;
  const int start = kPlayerBank.holds(preferred) ? preferred - kPlayerBank.firstNumber : 0;
  const int count = kPlayerBank.lastNumber - kPlayerBank.firstNumber + 1;
  // Tries each number of the bank once: with 1002 preferred, up to 1499 and then 1001.
  for (int skipped = 0; skipped < count; ++skipped) {
    const int number = kPlayerBank.firstNumber + (start + skipped) % count;
    if (!bank.usesNumber(number)) return number;
  }
  return std::nullopt;
}

}  // namespace

bool isBlankPaste(std::string_view text) { return trimmed(text, kPasteBlanks).empty(); }

std::optional<Grid> parsePaste(std::string_view text) {
  std::string positions;
  for (unsigned char byte : trimmed(text, kPasteBlanks)) {
    // In UTF-8 a wide character starts with a byte from 0xC0 up, and its further bytes, 0x80 to
    // 0xBF, are skipped. It counts as two zeros, so a full-width space between 5 and 7 gives 5007.
    const bool startsWideCharacter = byte >= 0xC0;
    if (startsWideCharacter) positions += "00";
    if (byte < 0x80) positions += static_cast<char>(byte);
  }
  if (positions.size() != Cell::kCount) return std::nullopt;
  return gridFromText(positions);
}

CellSet firstRepetition(const Grid& grid) {
  for (House line : kLines) {
    for (Digit digit : kDigits) {
      const CellSet cells = line.cells().where([&](Cell cell) { return grid[cell] == digit; });
      if (cells.size() > 1) return cells;
    }
  }
  return {};
}

std::optional<int> addPuzzle(Collection& playerBank, const Grid& givens, SaveButton button) {
  if (button == SaveButton::kBesidePasteBox) {
    // Done before the numbering, which goes by the last puzzle left.
    std::erase_if(playerBank.puzzles, [](const PuzzleRecord& each) { return each.number == 0; });
  }
  const std::optional<int> number = freeNumber(playerBank, preferredNumber(playerBank, button));
  if (number) playerBank.append(*number, givens);
  return number;
}

}  // namespace qelvani
