/*
 * Checks how StaticLinks and DynamicLinks divide the places of one digit in a house into a near
 * and a far node. A case builds a board for digit 5, asks for the link from one cell and compares
 * its text. Both tables go through the same helper, so their answers can be set side by side.
 */
#include "techniques/chains/link_table.h"

#include <gtest/gtest.h>

#include "support/boards.h"

namespace qelvani::test {
namespace {

using namespace chains;

constexpr Digit kFive(5);

// A board on which 5 has only these places.
Board withPlaces(std::string_view places) {
  Board board;
  board.strike(kFive, ~cells(places));
  return board;
}

std::string text(const Node& node) {
  // The position of a name must equal the numeric value of its Reach.
  constexpr std::array kReaches = {"b", "r", "c", "br", "bc", "rc", "all"};
  return ids(node.cells) + " " + kReaches[static_cast<int>(node.reach)];
}

template <typename Links>
std::string linkFrom(const Links& links, int id, HouseKind kind) {
  const Cell cell = Cell::fromId(id);
  // A cell without a link ends here, before from is called.
  if (!links.linked(kind, kFive).contains(cell)) return "none";
  const StrongLink link = links.from(cell, kind, kFive);
  return text(link.near) + " = " + text(link.far);
}

struct Case {
  const char* places;
  int from;
  HouseKind kind;
  const char* link;
};

TEST(StaticLinks, SplitsThePlacesOfAHouseIntoTwoNodes) {
  using enum HouseKind;
  // "11 13" is expected under the box and not under the row, though both houses contain the pair.
  // In row 1, "11 14 17" lies in three boxes, so no two places can form a group.
  for (const Case& c : std::initializer_list<Case>{
           {"11 22", 22, kBox, "22 all = 11 all"},
           {"11 13", 11, kBox, "11 c = 13 c"},
           {"11 13", 11, kRow, "none"},
           {"11 12 13", 11, kBox, "none"},
           {"11 22 33", 11, kBox, "none"},
           {"11 22 31", 22, kBox, "22 all = 31 11 c"},
           {"11 12 17", 17, kRow, "17 all = 12 11 b"},
           {"11 14 17", 11, kRow, "none"},
           {"11 21 71 91", 21, kColumn, "11 21 b = 71 91 b"},
           {"11 12 21 22", 11, kBox, "11 12 r = 21 22 r"},
           {"11 12 21 32", 12, kBox, "12 32 c = 11 21 c"},
           {"11 12 21 32", 21, kBox, "21 11 c = 32 12 c"},
           {"11 22 23 31", 22, kBox, "22 23 r = 11 31 c"},
           {"11 12 13 21", 21, kBox, "21 r = 13 12 11 r"},
           {"11 21 22 31", 11, kBox, "11 21 31 c = 22 c"},
           {"11 12 21 33", 11, kBox, "none"},
       }) {
    EXPECT_EQ(linkFrom(StaticLinks::grouped(withPlaces(c.places)), c.from, c.kind), c.link)
        << c.places;
  }
  EXPECT_EQ(linkFrom(StaticLinks::plain(withPlaces("11 12 17")), 17, kRow), "none");
}

TEST(DynamicLinks, DiffersOnBentLinksAndOnTheOrderOfNodes) {
  using enum HouseKind;
  // For "12 21 22" the corner 22 stands in both nodes when asked from 12 or 21.
  for (const Case& c : std::initializer_list<Case>{
           {"12 21 22", 22, kBox, "none"},
           {"12 21 22", 21, kBox, "21 22 r = 22 12 c"},
           {"12 21 22", 12, kBox, "12 22 c = 22 21 r"},
           {"11 13 22", 13, kBox, "13 11 r = 22 all"},
           {"11 13 22", 22, kBox, "22 all = 11 13 r"},
           {"11 14 16", 16, kRow, "14 16 b = 11 all"},
           {"11 12 13 21", 13, kBox, "11 12 13 r = 21 r"},
       }) {
    EXPECT_EQ(linkFrom(DynamicLinks(withPlaces(c.places)), c.from, c.kind), c.link) << c.places;
  }
}

}  // namespace
}  // namespace qelvani::test
