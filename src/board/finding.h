#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/cell.h"
#include "board/house.h"

namespace qelvani {

// What a technique calls a deduction. An empty name leaves the one of the technique's row.
struct Names {
  std::string chinese;
  std::string english;
};

// How a pattern cell is painted. The numbers are stable, so that tables of variants can use them.
enum class CellCode : std::uint8_t {
  kNone = 0,
  kBivalue = 2,     // Both candidates amber, if the cell has just two.
  kSingledOut = 3,  // Its first pattern digit violet.
  kAmber = 5,       // Candidates amber on a light green cell.
  kFirstSet = 6,    // The whole cell light blue.
  kSecondSet = 7,   // Light green; also the base houses of a fish.
  kThirdSet = 8,    // Light purple.
  kFourthSet = 9,   // Yellow.
};

// Marks the cells, mostly filled ones, that frame a pattern.
enum class ColourClass : std::uint8_t { kNone, kFirst, kSecond };

struct Strike {
  Cell cell;
  Digit digit;
  CellList cause;
};

// A line drawn between two cells, anchored at both ends on the square of one digit.
struct Link {
  Cell from;
  Cell to;
  Digit digit;

  bool operator==(const Link&) const = default;
};

// What a part shows in one cell.
struct CellMarks {
  DigitSet digits;     // The pattern's digits here. They need not be candidates any more.
  Digit leadingDigit;  // The one of them that was highlighted first.
  DigitSet coloured;   // Candidates of the colour that a colouring argument is about.
  CellCode code = CellCode::kNone;
  ColourClass colourClass = ColourClass::kNone;
  bool fin = false;
};

// One deduction: what it strikes, and the pattern that shows why.
struct Part {
  static constexpr int kMaxLinks = 20;

  std::vector<Strike> strikes;  // In the order they were made.
  PerCell<CellMarks> marks;
  InlineVector<Link, kMaxLinks> links;
  Names names;
  CellSet namedCells;  // Decides whose names head a finding of several parts.

  CellSet struckCells() const;
  CellSet patternCells() const;
  // The first strike in the first struck cell.
  const Strike& leadingStrike() const;
};

// A digit forced into a cell: as the digit's last place in `house`, or else as the cell's last
// candidate.
struct Single {
  Cell cell;
  Digit digit;
  std::optional<House> house;

  bool operator==(const Single&) const = default;
};

// How a trial went, for replaying it.
struct TrialLog {
  Candidate trial;
  std::vector<Single> singles;   // What followed, in order.
  std::optional<Cell> deadCell;  // The cell emptied first; none if the trial filled the grid.
};

// Every way of placing the rest of a digit, for showing them one by one.
struct OverlayTemplates {
  Digit digit;
  std::vector<CellSet> templates;
};

// All that one run of a technique found. Every part strikes something.
struct Finding {
  static constexpr int kMaxParts = 15;

  std::vector<Part> parts;
  std::optional<TrialLog> trial;
  std::optional<OverlayTemplates> overlay;

  bool empty() const { return parts.empty(); }
  // The names to show for the whole: those that the first named cell was given last.
  Names headline() const;
  // Everything struck, in board order.
  std::vector<Candidate> struck() const;
};

}  // namespace qelvani
