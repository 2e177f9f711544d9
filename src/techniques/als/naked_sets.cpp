// Naked sets. Each grows from a seed cell of two, three or four candidates by taking in cells of
// the house that bring few new digits. A shape is written as its cells' candidates, seed first:
// "ab abc acd" is a bivalue seed and two trivalue cells. Most shapes take only the first cell that
// fits, and the larger ones are tried only in a house with enough empty cells.

#include "board/sieve.h"
#include "techniques/als/catalogue.h"

namespace qelvani::als {
namespace {

class NakedSets {
 public:
  NakedSets(const Board& board, House house, Cell seed, SetWriter& writer)
      : board_(board),
        house_(board, house.cells() - seed),
        room_(board.emptyCells(house).size()),
        seed_(seed),
        base_(board.candidates(seed)),
        writer_(writer) {}

  void add() {
    switch (base_.size()) {
      case 2:
        writer_.addBivalueCell(seed_);
        for (Cell second : sized(3).with(base_)) growPairInTriple(second);
        growOverlappingPairs();
        if (room_ >= 6) growPairInQuad();
        break;
      case 3:
        if (room_ >= 5) growTripleInQuad();
        growOverlappingTriples();
        growTwinTriples();
        break;
      case 4:
        if (room_ >= 5) growTwinQuads();
        if (room_ >= 7) growQuadInQuint();
        break;
    }
  }

 private:
  Sieve sized(int count) const { return house_.sized(count); }
  DigitSet digitsOf(Cell cell) const { return board_.candidates(cell); }
  // The digits that the cell adds to the seed's.
  DigitSet newIn(Cell cell) const { return digitsOf(cell) - base_; }
  DigitSet sharedWith(Cell cell) const { return digitsOf(cell) & base_; }
  DigitSet missingFrom(Cell cell) const { return base_ - digitsOf(cell); }

  // Adds the set that the first of `last` completes, if there is one.
  void complete(SetCells set, const Sieve& last) {
    if (!last.first()) return;
    set.push_back(*last.first());
    writer_.addBySinglePlaces(set);
  }
  // The same, for the shapes in which every digit has at least two places.
  void completeDense(SetCells set, const Sieve& last) {
    if (!last.first()) return;
    set.push_back(*last.first());
    writer_.addByDoublePlaces(set);
  }

  // ab abc
  void growPairInTriple(Cell second) {
    const DigitSet extra = newIn(second);
    writer_.addBySinglePlaces({seed_, second});

    // ab abc abd, then ade
    if (const auto third = sized(3).after(second).with(base_).without(extra).first()) {
      writer_.addBySinglePlaces({seed_, second, *third});
      if (room_ >= 6) {
        complete({seed_, second, *third},
                 sized(3).with(newIn(*third)).without(extra).withOneOf(base_));
      }
    }

    // ab abc acd
    const Sieve triples = sized(3).with(extra).withOneOf(base_);
    for (Cell third : triples) writer_.addBySinglePlaces({seed_, second, third});

    // ab abc abcd or acd, then abde
    for (Cell third : triples.cells() | sized(4).with(digitsOf(second)).cells()) {
      if (room_ >= 4) writer_.addBySinglePlaces({seed_, second, third});
      if (room_ >= 6) {
        complete({seed_, second, third},
                 sized(4).with(base_ | (newIn(third) - extra)).without(extra));
      }
    }

    // ab abc cde acde
    if (const auto third = sized(3).with(extra).without(base_).first()) {
      completeDense({seed_, second, *third}, sized(4).with(digitsOf(*third)).withOneOf(base_));
    }
  }

  // ab ac, then abd or acd
  void growOverlappingPairs() {
    const auto second = sized(2).withOneOf(base_).first();
    if (!second) return;
    writer_.addBySinglePlaces({seed_, *second});
    for (Cell third : sized(3).with(sharedWith(*second)).withOneOf(base_ ^ digitsOf(*second))) {
      writer_.addBySinglePlaces({seed_, *second, third});
    }
  }

  // ab abcd acd cde
  void growPairInQuad() {
    for (Cell second : sized(4).with(base_)) {
      const Sieve triples = sized(3).with(newIn(second));
      if (const auto third = triples.withOneOf(base_).first()) {
        complete({seed_, second, *third}, triples.without(base_));
      }
    }
  }

  // abc abcd
  void growTripleInQuad() {
    const auto second = sized(4).with(base_).first();
    if (!second) return;
    const DigitSet extra = newIn(*second);

    // abc abcd abcd ade
    const auto twin = sized(4).except(*second).with(digitsOf(*second)).first();
    if (twin && room_ >= 6) {
      complete({seed_, *second, *twin}, sized(3).with(extra).withAnyOf(base_));
    }

    // abc abcd abe ce
    if (const auto third = sized(3).without(extra).withTwoOf(base_).first()) {
      complete({seed_, *second, *third}, sized(2).with(base_ ^ digitsOf(*third)));
    }
  }

  // abc abd
  void growOverlappingTriples() {
    const auto second = sized(3).withTwoOf(base_).first();
    if (!second) return;
    const DigitSet shared = sharedWith(*second);
    const DigitSet unshared = base_ ^ digitsOf(*second);
    const Sieve bridges = sized(2).with(unshared);

    // abc abd ace cd
    const auto third = sized(3).with(missingFrom(*second)).withOneOf(shared).first();
    if (third && room_ >= 5 && newIn(*third) != newIn(*second)) {
      complete({seed_, *second, *third}, bridges);
    }

    // abc abd cd
    completeDense({seed_, *second}, bridges);

    // abc abd acd cdef, then e with two of abcd
    const auto bridge = sized(3).with(unshared).withOneOf(shared).first();
    const auto fourth = sized(4).with(unshared).without(shared).first();
    if (!bridge || !fourth || room_ < 6) return;
    for (Cell fifth :
         sized(3).withOneOf(digitsOf(*fourth) - unshared).withTwoOf(base_ | unshared)) {
      writer_.addBySinglePlaces({seed_, *second, *bridge, *fourth, fifth});
    }
  }

  // abc abc
  void growTwinTriples() {
    const auto twin = sized(3).with(base_).first();
    if (!twin) return;
    writer_.addByDoublePlaces({seed_, *twin});

    if (const auto third = sized(3).withTwoOf(base_).first()) growTwinsAndTriple(*twin, *third);

    // abc abc abde ad
    const auto quad = sized(4).withTwoOf(base_).first();
    if (quad && room_ >= 6) {
      complete({seed_, *twin, *quad},
               sized(2).withOneOf(sharedWith(*quad)).withOneOf(newIn(*quad)));
    }

    // abc abc ad, then bde or bcd
    const auto pair = sized(2).withOneOf(base_).first();
    if (!pair) return;
    for (Cell fourth : sized(3).with(newIn(*pair)).without(sharedWith(*pair)).withAnyOf(base_)) {
      writer_.addBySinglePlaces({seed_, *twin, *pair, fourth});
    }
  }

  // abc abc abd
  void growTwinsAndTriple(Cell twin, Cell third) {
    const DigitSet shared = sharedWith(third);
    writer_.addBySinglePlaces({seed_, twin, third});

    // abc abc abd abef abdef
    const auto fourth = sized(4).with(shared).without(base_ ^ digitsOf(third)).first();
    if (fourth && room_ >= 6) {
      completeDense({seed_, twin, third, *fourth},
                    sized(5).with(digitsOf(third) | digitsOf(*fourth)));
    }

    // abc abc abd ace
    complete({seed_, twin, third},
             sized(3).with(missingFrom(third)).without(newIn(third)).withOneOf(shared));
  }

  // abcd abcd ab
  void growTwinQuads() {
    if (const auto twin = sized(4).with(base_).first()) {
      completeDense({seed_, *twin}, sized(2).withTwoOf(base_));
    }
  }

  // abcd abcde abcef ae adfg adfg
  void growQuadInQuint() {
    const auto second = sized(5).with(base_).first();
    if (!second) return;
    const auto third = sized(5).with(newIn(*second)).withSomeOf(3, base_).first();
    const auto pair = sized(2).with(newIn(*second)).withOneOf(base_).first();
    if (!third || !pair) return;
    const DigitSet known = digitsOf(*second) | digitsOf(*third);
    const DigitSet wanted = (digitsOf(*second) ^ digitsOf(*third)) | sharedWith(*pair);
    // With fewer than three digits fixed, the last two cells would bring in too many of their own.
    if (wanted.size() < 3) return;
    const auto fifth = sized(4).with(wanted).first();
    if (!fifth || digitsOf(*fifth).within(known)) return;
    completeDense({seed_, *second, *third, *pair, *fifth},
                  sized(4).except(*fifth).with(digitsOf(*fifth)));
  }

  const Board& board_;
  Sieve house_;  // Less the seed.
  int room_;     // The number of its empty cells.
  Cell seed_;
  DigitSet base_;  // The seed's candidates.
  SetWriter& writer_;
};

}  // namespace

void addNakedSets(const Board& board, House house, SetWriter& writer) {
  for (Cell seed : board.emptyCells(house)) NakedSets(board, house, seed, writer).add();
}

}  // namespace qelvani::als
