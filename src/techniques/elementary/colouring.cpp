// Simple and multi colouring of one digit, for digits whose strong links form one cluster or two.

#include "techniques/elementary/conjugate_graph.h"
#include "techniques/elementary/elementary.h"

namespace qelvani::elementary {
namespace {

constexpr NamesView kSimpleTrapNames{"单一涂色(色分原则1)(p309)", "Simple C0lors   1.Color Trap"};
constexpr NamesView kMultiTrapNames{"复合涂色(色分原则1)(p311)", "Multi C0lors   1.Color Trap"};
constexpr NamesView kMultiWrapNames{"复合涂色(色分原则2)", "Multi C0lors   2.Color Wrap"};

// One colour is true, so a cell that sees both cannot take the digit.
bool trySimpleTrap(Digit digit, const Cluster& cluster, Recorder& found) {
  const CellSet trapped =
      seeingAny(cluster.cells(Colour::kFirst)) & seeingAny(cluster.cells(Colour::kSecond));
  if (!found.strike(digit, trapped - cluster.cells(), cluster.cells())) return false;
  found.highlight(cluster.cells(Colour::kFirst), digit);
  return found.commit(kSimpleTrapNames);
}

struct TwoClusters {
  Digit digit;
  CellSet leaves;
  Cluster first;
  Cluster second;

  CellSet cells() const { return first.cells() | second.cells(); }
  CellSet cells(Colour colour) const { return first.cells(colour) | second.cells(colour); }
  CellSet leavesOf(const Cluster& cluster) const { return leaves & cluster.cells(); }
};

// Leaves of the two clusters meet in one box. They cannot both be true, so one of their opposite
// colours is, and a cell that sees both of those cannot take the digit.
bool tryMultiTrap(TwoClusters both, House box, Recorder& found) {
  const CellSet meeting = both.leaves & box.cells();
  const int ofFirstColour = (meeting & both.cells(Colour::kFirst)).size();
  if (ofFirstColour == 0 || ofFirstColour == 2) both.second.swapColours();

  for (const auto& [own, other] :
       {std::pair(both.first, both.second), std::pair(both.second, both.first)}) {
    const Cell leaf = (meeting & own.cells()).first();
    const std::optional<Cell> farLeaf = ((both.leaves & own.unlike(leaf)) - meeting).firstIfAny();
    if (!farLeaf) continue;
    const CellSet alternative = other.cells(own.colourOf(leaf));
    // With three leaves in the box, the swap may have left no rival opposite the alternative.
    if (!meeting.intersects(other.cells() - alternative)) return false;

    const CellSet trapped = (peers(*farLeaf) & seeingAny(alternative)) - both.cells();
    if (!found.strike(both.digit, trapped, both.cells())) return false;
    found.highlight(both.cells(Colour::kFirst), both.digit);
    found.colour(both.cells(Colour::kSecond), both.digit);
    found.mark(alternative, CellCode::kSecondSet);
    return found.commit(kMultiTrapNames);
  }
  return false;
}

// One colour of a cluster sees both colours of the other, and is therefore false.
bool tryMultiWrap(TwoClusters both, Recorder& found) {
  if (both.leavesOf(both.first).size() != 1) std::swap(both.first, both.second);
  if (both.leavesOf(both.first).size() != 1) return false;
  const Cell loneLeaf = both.leavesOf(both.first).first();
  const CellSet falseCells = both.first.like(loneLeaf);

  const CellSet otherLeaves = both.leavesOf(both.second);
  const std::optional<Cell> seen = (otherLeaves & peers(loneLeaf)).firstIfAny();
  if (!seen) return false;
  const std::optional<Cell> rival = (otherLeaves & both.second.unlike(*seen)).firstIfAny();
  if (!rival) return false;
  const std::optional<Cell> witness = ((falseCells - loneLeaf) & peers(*rival)).firstIfAny();
  if (!witness) return false;

  found.strike(both.digit, falseCells, both.cells());
  found.highlight(both.cells(Colour::kFirst), both.digit);
  found.mark({loneLeaf, *seen, *rival, *witness}, CellCode::kSecondSet);
  return found.commit(kMultiWrapNames);
}

bool tryMultiColouring(const TwoClusters& both, Recorder& found) {
  const HouseSet sharedBoxes = housesMeeting(HouseKind::kBox, both.leavesOf(both.first)) &
                               housesMeeting(HouseKind::kBox, both.leavesOf(both.second));
  if (sharedBoxes.empty()) return tryMultiWrap(both, found);
  return sharedBoxes.size() == 1 && tryMultiTrap(both, sharedBoxes.first(), found);
}

}  // namespace

void findColouring(const Board& board, Recorder& found) {
  for (Digit digit : kDigits) {
    const ConjugateGraph graph(board, digit);
    if (graph.inner().size() < 3 || graph.leaves().size() < 2) continue;
    const Clusters clusters = graph.clusters();
    if (clusters.size() == 1 && trySimpleTrap(digit, clusters[0], found)) return;
    if (clusters.size() == 2 &&
        tryMultiColouring({digit, graph.leaves(), clusters[0], clusters[1]}, found)) {
      return;
    }
  }
}

}  // namespace qelvani::elementary
