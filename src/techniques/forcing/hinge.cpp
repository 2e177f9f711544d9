// A forcing loop in which two of the three places of x in a line meet in one bivalue cell.
//
//   first place    x -- x ==== x -- (x = y)      Across a strong link, the hinge becomes y.
//   seeing place   x ---------------^     |      It sees the hinge, which becomes y too.
//   third place    x -- ... ==== y ------ *      A branch ends on y.
//
// So y leaves a cell (*) that sees both the hinge and the end of that branch.

#include "techniques/forcing/forcing.h"
#include "techniques/forcing/levels.h"
#include "techniques/forcing/pivot.h"

namespace qelvani::forcing {
namespace {

using dynamic::Branch;
using dynamic::Verdict;

constexpr int kFewestEmptyCells = 5;
constexpr int kBranchSteps = 5;
constexpr std::array kLinkToCell = {
    Level{.switches = false, .bivalueCells = false, .farGroups = FarGroups::kRefused}};
constexpr std::array kStepToHinge = {Level{.switches = false, .houseLinks = false}};

class HingeSearch {
 public:
  HingeSearch(const Board& board, Recorder& found) : board_(board), found_(found), links_(board) {}

  void tryPivot(Pivot pivot) {
    for (int turn = 0; turn < pivot.size() && !found_.full(); ++turn, pivot.rotate()) {
      const Branch start(pivot.first(), pivot.cells);
      dynamic::forEachBranch(links_, start, kLinkToCell, [&](const Branch& link) {
        dynamic::forEachBranch(links_, link, kStepToHinge,
                               [&](const Branch& lead) { return tryHinge(pivot, lead); });
        return !found_.full();
      });
    }
  }

 private:
  // Tells whether to try the link's other hinges. A third branch that fails rules them all out.
  bool tryHinge(const Pivot& pivot, const Branch& lead) {
    const auto [first, digit] = pivot.first();
    const Candidate hinge{lead.end().cell, lead.end().digit};
    const std::optional<Cell> seeing = ((pivot.cells - first) & peers(hinge.cell)).firstIfAny();
    if (!seeing) return true;

    const Branch start(Candidate{(pivot.cells - first - *seeing).first(), digit}, lead.blocked());
    const std::optional<Branch> branch = growPast(hinge, start);
    if (!branch) return false;

    const Candidate target{targetsOf(hinge, *branch).first(), hinge.digit};
    dynamic::Figure figure;
    figure.follow(lead).add({*seeing, digit}).lineTo({*seeing, digit});
    figure.follow(*branch).lineTo(target).lineTo(hinge);
    conclude(pivot, figure, {target}, "区域除一动态环(p254-4)", found_);
    links_ = dynamic::DynamicLinks(board_);
    return !found_.full();
  }

  std::optional<Branch> growPast(Candidate hinge, const Branch& start) const {
    return dynamic::grow(
        links_, start, {.firstLevel = 3, .levels = kAnySteps<kBranchSteps>, .target = {}},
        [&](const Branch& branch) {
          return targetsOf(hinge, branch).any() ? Verdict::kClose : Verdict::kDescend;
        });
  }

  CellSet targetsOf(Candidate hinge, const Branch& branch) const {
    if (branch.end().digit != hinge.digit) return {};
    return (board_.places(hinge.digit) & peers(hinge.cell) & branch.end().sight) - branch.blocked();
  }

  const Board& board_;
  Recorder& found_;
  dynamic::DynamicLinks links_;
};

}  // namespace

void findHingeLoops(const Board& board, Recorder& found) {
  HingeSearch search(board, found);
  forEachLinePivot(board, 3, kFewestEmptyCells, found,
                   [&](const Pivot& pivot) { search.tryPivot(pivot); });
}

}  // namespace qelvani::forcing
