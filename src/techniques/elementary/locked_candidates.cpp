// Locked candidates. A digit must take one of its places in a house. If those all lie in a second
// house too, it cannot stand anywhere else in that one.
//
//   x x . | * * * | * * *     The box has x only on its top row,
//   . . . |       |           so the rest of that row (*) loses it.
//   . . . |       |

#include <fmt/format.h>

#include "techniques/elementary/elementary.h"

namespace qelvani::elementary {
namespace {

std::string chineseName(House source, House target, int placeCount) {
  constexpr std::array kKindNames = {"宫", "行", "列"};
  return fmt::format("{}{}连数摒除{}同数。(p{}) ", kKindNames[static_cast<int>(source.kind())],
                     placeCount == 2 ? "双" : "三", kKindNames[static_cast<int>(target.kind())],
                     source.isBox() ? 35 : 36);
}

void strikeBeyond(const Board& board, House source, Digit digit, Recorder& found) {
  const CellSet places = board.places(digit, source);
  const std::optional<House> target = source.isBox() ? sharedLine(places) : sharedBox(places);
  if (target && found.strike(digit, target->cells() - places, places)) {
    found.commit({chineseName(source, *target, places.size()), "英文名： Locked Candidate"});
  }
}

}  // namespace

void findLockedCandidates(const Board& board, Recorder& found) {
  for (HouseKind kind : kHouseKinds) {
    // A digit that loses a place during this pass waits for the next run.
    const Board before = board;
    for (int placeCount : {2, 3}) {
      for (House house : housesOfKind(kind)) {
        for (Digit digit : kDigits) {
          const CellSet places = before.places(digit, house);
          if (places.size() == placeCount && places == board.places(digit, house)) {
            strikeBeyond(board, house, digit, found);
          }
        }
      }
    }
  }
}

}  // namespace qelvani::elementary
