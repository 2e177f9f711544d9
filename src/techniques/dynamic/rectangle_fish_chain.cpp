// A finned X-Wing that meets a unique rectangle.
//
//    d s t    .   s t   . .  d            The rectangle on s and t needs d in the pivot (top left)
//    d s t w  .   s t                     or in the roof below it, or else w in the roof. A branch
//      *                                  from w clears the fin, and so completes the X-Wing.
//      d      .    .    . .  d  .  fin    Either way the rest of the pivot's line (*) loses d.

#include "techniques/dynamic/contradiction.h"
#include "techniques/dynamic/dynamic.h"
#include "techniques/dynamic/figure.h"
#include "techniques/dynamic/pivots.h"

namespace qelvani::dynamic {
namespace {

constexpr NamesView kNames{"嵌套ALS动态链(p270) ", kContradiction};

struct FinnedWing {
  Orientation way;  // Along the two base lines.
  Digit digit;
  std::array<Cell, 2> pair;      // The only places in their line.
  std::array<Cell, 2> opposite;  // Across from them, in the fin's line.
  Cell fin;

  CellList cells() const { return {pair[0], pair[1], opposite[0], opposite[1], fin}; }
};

struct Rectangle {
  Cell pivot;
  Candidate roof;  // With its fourth candidate.
  Cell besideRoof;
  Cell besidePivot;
};

std::optional<Rectangle> rectangleAt(const Board& board, const FinnedWing& wing, Cell pivot) {
  const DigitSet digits = board.candidates(pivot);
  if (digits.size() != 3) return std::nullopt;
  const std::optional<Cell> roof =
      (wing.way.transposed().segment(pivot) & board.cellsWithCount(4) & board.cellsWithAll(digits))
          .firstIfAny();
  if (!roof) return std::nullopt;
  const CellSet floors = board.cellsWithExactly(digits - wing.digit);
  const std::optional<Cell> besideRoof = (floors & wing.way.line(*roof).cells()).firstIfAny();
  if (!besideRoof) return std::nullopt;
  const Cell besidePivot = crossing(wing.way.line(pivot), wing.way.crossLine(*besideRoof));
  if (!floors.contains(besidePivot)) return std::nullopt;
  const Digit fourth = (board.candidates(*roof) - digits).first();
  return Rectangle{pivot, {*roof, fourth}, *besideRoof, besidePivot};
}

void growFromRoof(const DynamicLinks& links, const FinnedWing& wing, const Rectangle& rectangle,
                  Recorder& found) {
  const Digit digit = wing.digit;
  const Candidate fin{wing.fin, digit};
  const std::optional<Branch> branch =
      growContradiction(links, Branch(rectangle.roof, setOf(wing.cells())), 3, fin);
  if (!branch) return;

  const Candidate inRoof{rectangle.roof.cell, digit};
  Figure figure;
  figure.add(wing.cells(), digit).add(inRoof).moveTo(rectangle.pivot).lineTo(inRoof);
  figure.follow(*branch).lineTo(fin).moveTo(wing.opposite[0]);
  for (Cell cell : {wing.pair[0], wing.pair[1], wing.opposite[1]}) figure.lineTo({cell, digit});

  CellList cause(figure);
  cause.append({inRoof.cell, rectangle.besideRoof});
  found.strike(digit, wing.way.crossLine(rectangle.pivot).cells() - figure.cells(), cause);
  figure.commit({wing.opposite[0], wing.opposite[1], wing.fin, rectangle.pivot, inRoof.cell,
                 rectangle.besideRoof, rectangle.besidePivot},
                kNames, found);
}

// Visits the wings on the digit's two places in the line, if it has just two, in different boxes.
template <typename Visit>
void forEachWing(const Board& board, House line, Digit digit, const Recorder& found, Visit visit) {
  const CellSet pair = board.places(digit, line);
  if (pair.size() != 2 || sharedBox(pair)) return;
  const Orientation way = Orientation::along(line);
  const auto acrossFirst = [&] {
    return board.places(digit, way.crossLine(pair.first())) - boxOf(pair.first()).cells();
  };
  forEachRemaining(acrossFirst, found, [&](Cell first) {
    const House finLine = way.line(first);
    const CellSet places = board.places(digit, finLine);
    const Cell second = crossing(finLine, way.crossLine(pair.last()));
    if (places.size() != 3 || !places.contains(second)) return;
    const Cell fin = (places - first - second).first();
    visit(FinnedWing{way, digit, {pair.first(), pair.last()}, {first, second}, fin});
  });
}

}  // namespace

void findRectangleFishChains(const Board& board, Recorder& found) {
  found.limitParts(9);
  std::optional<DynamicLinks> links;  // Seldom needed.
  for (House line : kLines) {
    for (Digit digit : kDigits) {
      forEachWing(board, line, digit, found, [&](const FinnedWing& wing) {
        for (Cell pivot : wing.pair) {
          const std::optional<Rectangle> rectangle = rectangleAt(board, wing, pivot);
          if (!rectangle || found.full()) continue;
          if (!links) links.emplace(board);
          growFromRoof(*links, wing, *rectangle, found);
        }
      });
    }
  }
}

}  // namespace qelvani::dynamic
