#include "techniques/als/endings.h"

namespace qelvani::als {
namespace {

// The passages of a page whose way out would take the digit from one of the targets.
Slots striking(const Page& page, Digit digit, CellSet targets) {
  Slots slots;
  for (Cell target : targets) slots |= page.out.sharingHouseWith(target) - page.covering[target];
  return slots & page.out.with(digit);
}

}  // namespace

bool Endings::collectFor(const Passage& first) {
  // A set's passages follow one another, and often have the same way in.
  const Question question{first.set->cells, targetsOf(board_, first), first.in->digit};
  if (question.setCells != question_.setCells) {
    for (const Page& page : table_.pages()) {
      pages_[page.number].apart = ~page.overlapping(question.setCells);
    }
  }
  if (question != question_) {
    question_ = question;
    collectLast();
    collectLastButOne();
  }
  return entering_.any();
}

void Endings::collectLast() {
  entrances_ = {};
  entering_ = {};
  for (const Page& page : table_.pages()) {
    const Slots last = apart(page) & striking(page, question_.digit, question_.targets);
    pages_[page.number].last = last;
    for (Slot slot : last) {
      const Exit& entry = *table_.passage(page, slot).in;
      entrances_[entry.digit] |= entry.houses;
      entering_ |= entry.digit;
    }
  }
}

void Endings::collectLastButOne() {
  for (Choices& choices : pages_) choices.lastButOne = {};
  for (Digit digit : entering_) {
    for (const Page& page : table_.pages()) {
      pages_[page.number].lastButOne |= apart(page) & page.out.with(digit, entrances_[digit]);
    }
  }
}

}  // namespace qelvani::als
