/*
 * Holds the palette, and the pairs of ink and paper that the display is drawn with. Painters hand
 * these values to squares, cells and swatches, and also compare them: the paper found on a square
 * can decide whether it is painted over. All are compile-time constants, shared by the files that
 * include them.
 */
#pragma once

#include <cstdint>

namespace qelvani {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kGrey{192, 192, 192};
inline constexpr Colour kWindowGrey{240, 240, 240};
inline constexpr Colour kPaleGrey{244, 244, 244};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kAzure{0, 128, 255};
inline constexpr Colour kSkyBlue{28, 128, 255};
inline constexpr Colour kLightBlue{0, 255, 255};
inline constexpr Colour kLightGreen{128, 255, 128};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kOrange{255, 128, 64};
inline constexpr Colour kDeepOrange{255, 128, 0};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kDarkRed{128, 0, 0};
inline constexpr Colour kMaroon{128, 0, 64};
inline constexpr Colour kRose{255, 0, 128};
// Doubles as a marker: paintCellCode() does not flood a square on this paper with a set colour.
inline constexpr Colour kPink{255, 128, 255};
inline constexpr Colour kMagenta{255, 0, 255};
inline constexpr Colour kLightPurple{128, 128, 255};
inline constexpr Colour kViolet{128, 0, 255};
inline constexpr Colour kPurple{128, 0, 128};
inline constexpr Colour kDarkPurple{64, 0, 64};

inline constexpr Colour kWrongDigitInk = kRose;

// The colour of a digit, and the colour behind it.
struct Style {
  // Ink comes before paper in a brace list: {kWhite, kPink} is white on pink.
  Colour ink = kBlack;
  Colour paper = kWhite;

  constexpr bool operator==(const Style&) const = default;
};

inline constexpr Style kGivenStyle{kBlack, kGrey};
inline constexpr Style kValueStyle{kBlack, kWhite};
inline constexpr Style kNewValueStyle{kMagenta, kWhite};
// The default of a Square, and so what paintCandidates() restores.
inline constexpr Style kCandidateStyle{kBlue, kWhite};
inline constexpr Style kStruckStyle{kOrange, kYellow};
inline constexpr Style kCauseStyle{kBlue, kLightBlue};
// The paper must remain kPink, or set colours would flood the pattern digits.
inline constexpr Style kPatternStyle{kRed, kPink};
inline constexpr Style kSingledOutStyle{kDarkPurple, kViolet};
inline constexpr Style kBivalueStyle{kMaroon, kDeepOrange};
inline constexpr Style kRouteStyle{kRed, kWhite};
inline constexpr Style kHintedStyle{kMagenta, kLightBlue};

}  // namespace qelvani
