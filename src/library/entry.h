#pragma once

#include <optional>
#include <string_view>

#include "library/collection.h"

// The rules for a puzzle that the user enters.
namespace qelvani {

inline constexpr int kFewestTypedGivens = 17;

// The two save buttons differ in small ways.
enum class SaveButton { kBesidePasteBox, kMain };

bool isBlankPaste(std::string_view text);
// Row by row, 81 positions once blanks and line breaks around it are gone. Anything but 1 to 9
// leaves a cell empty; a character that is not ASCII takes two positions.
std::optional<Grid> parsePaste(std::string_view text);

// The cells of the first digit that stands twice in a row, or else in a column.
CellSet firstRepetition(const Grid& grid);

// Appends the puzzle to the player bank's records, and returns its number. None if the bank is
// full.
std::optional<int> addPuzzle(Collection& playerBank, const Grid& givens, SaveButton button);

}  // namespace qelvani
