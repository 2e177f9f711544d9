#pragma once

#include "board/orientation.h"
#include "techniques/chains/extension.h"

// Pieces that several of the start patterns are made of.
namespace qelvani::chains {

// Whether the cells can be one node: one to three cells that share a box and a line.
constexpr bool formNode(CellSet cells) { return sharedBox(cells) && sharedLine(cells); }

// The reach through every house that holds all the cells, which lie on one line.
constexpr Reach sharedReach(CellSet cells) {
  if (cells.size() == 1) return Reach::kAll;
  const HouseKind lineKind = sharedLine(cells)->kind();
  return sharedBox(cells) ? boxOr(lineKind) : reachThrough(lineKind);
}

// A node as an end that leads on through all of its houses.
constexpr ChainEnd endAt(CellSet node, Digit digit) {
  return {node.first(), digit, sharedReach(node)};
}

// A node that was found in a house, as an end. A group leads on only through its other house.
constexpr ChainEnd endBeyond(House house, CellSet node, Digit digit) {
  if (node.size() == 1) return {node.first(), digit};
  return {node.first(), digit,
          house.isBox() ? reachThrough(sharedLine(node)->kind()) : Reach::kBox};
}

// The same, but a single cell that was found in a box does not look into that box either.
constexpr ChainEnd endLookingBeyond(House house, CellSet node, Digit digit) {
  ChainEnd end = endBeyond(house, node, digit);
  if (house.isBox() && node.size() == 1) end.sight = sightOf(end.cell, Reach::kRowOrColumn);
  return end;
}

}  // namespace qelvani::chains
