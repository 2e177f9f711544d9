// A site starts from a reference line with a filled cell in each of its boxes, and the cross lines
// through those. Of the other two chutes one, the cover chute, has another line on which all three
// are filled; the last holds the base.

#include "techniques/exotic/junior_sites.h"

#include "techniques/exotic/thirds.h"

namespace qelvani::exotic {
namespace {

// The cover cells of one box of the base chute.
struct BoxCover {
  House box;
  HouseSet lines;
};

using BoxCovers = InlineVector<BoxCover, 3>;

// Finds the bases from how the cover cells lie in the base chute.
class BaseFinder {
 public:
  BaseFinder(const JuniorSite& site, bool wholeLines, std::vector<JuniorSite>& sites)
      : site_(site), wholeLines_(wholeLines), sites_(sites) {
    for (House box : boxesMeeting(site.baseChute)) {
      const HouseSet lines = linesMeeting(site.way, site.cover & box.cells());
      (lines.empty() ? bare_ : lines.size() == 1 ? singles_ : doubles_).push_back({box, lines});
      if (lines.size() == 1) singleLines_ |= lines;
    }
  }

  void addSites() {
    if (doubles_.empty()) return withoutDouble();
    if (doubles_.size() == 1 && singles_.size() == 2) return withOneDouble();
    if (doubles_.size() == 2 && wholeLines_) return withTwoDoubles();
  }

 private:
  void withoutDouble() {
    if (singleLines_.size() != singles_.size()) return;
    if (singles_.size() == 3) return addEachSingle(Layout::kStandard);
    if (wholeLines_) return addEachSingle(Layout::kConjugate);
    if (singles_.size() == 2) {
      add(Layout::kStandard, bare_[0].box, linesMeeting(site_.way, site_.baseChute) - singleLines_);
    }
  }

  void withOneDouble() {
    const auto [box, lines] = doubles_[0];
    if (lines == singleLines_) return addEachSingle(Layout::kStandard);
    if (box > singles_[1].box && lines.intersects(singleLines_)) {
      add(Layout::kStandard, box, lines - singleLines_);
    }
  }

  void withTwoDoubles() {
    const HouseSet a = doubles_[0].lines, b = doubles_[1].lines;
    if ((a.first() == b.first()) == (a.last() == b.last())) return;
    const BoxCover rest = singles_.empty() ? bare_[0] : singles_[0];
    if (rest.lines.within(a & b)) add(Layout::kOneCell, rest.box, {a.first(), b.first()});
  }

  void addEachSingle(Layout layout) {
    for (const auto& [box, lines] : singles_) add(layout, box, lines);
  }

  void add(Layout layout, House box, HouseSet lines) {
    JuniorSite& site = sites_.emplace_back(site_);
    site.layout = layout;
    site.room = (box.cells() & cellsOf(lines)) - site.crossLines;
  }

  const JuniorSite& site_;
  bool wholeLines_;  // The cover chute has full lines and nothing besides.
  std::vector<JuniorSite>& sites_;
  BoxCovers bare_, singles_, doubles_;
  HouseSet singleLines_;
};

// The cover cells of a chute besides one full line, if it has one and they lie on a second.
std::optional<CellSet> besidesFullLine(Orientation way, int chute, CellSet cover) {
  for (House line : way.chuteLines(chute)) {
    if ((cover & line.cells()).size() != 3) continue;
    const CellSet rest = (cover & way.chuteCells(chute)) - line.cells();
    if (linesMeeting(way, rest).size() <= 1) return rest;
  }
  return std::nullopt;
}

// `anchors` are the three cells of the reference line that the cross lines run through.
void addSitesThrough(const Board& board, Orientation way, CellSet anchors,
                     std::vector<JuniorSite>& sites) {
  CellSet crossLines;
  for (Cell anchor : anchors) {
    const CellSet crossLine = way.crossCells(anchor);
    const int filled = (board.filledCells() & crossLine).size();
    if (filled < 2 || filled > 4) return;
    crossLines |= crossLine;
  }
  const CellSet cover = board.filledCells() & crossLines;
  if (cover.size() < 7) return;

  const auto [first, second] = otherChutes(way.chuteOf(anchors.first()));
  for (const auto& [coverChute, baseChute] : {std::pair(first, second), std::pair(second, first)}) {
    const std::optional<CellSet> rest = besidesFullLine(way, coverChute, cover);
    if (!rest) continue;
    // A lone cell on the second line covers nothing.
    const CellSet kept = rest->size() == 1 ? cover - *rest : cover;
    const JuniorSite site{way, crossLines, kept, way.chuteCells(baseChute), {}, {}};
    BaseFinder(site, rest->size() % 3 == 0, sites).addSites();
  }
}

}  // namespace

std::vector<JuniorSite> juniorSites(const Board& board) {
  std::vector<JuniorSite> sites;
  for (Orientation way : kOrientations) {
    for (House line : way.lines()) {
      const CellSet filled = board.filledCells() & line.cells();
      if (filled.size() < 3 || filled.size() > 4) continue;
      // An anchor is the only filled cell of its cross line in its box.
      const CellSet anchors = filled.where([&](Cell cell) {
        return (board.filledCells() & way.transposed().segment(cell)) == cell;
      });
      if (!meetsThreeBoxes(anchors)) continue;
      if (anchors.size() == 3) {
        addSitesThrough(board, way, anchors, sites);
        continue;
      }
      const CellSet twins =
          anchors.where([&](Cell cell) { return (anchors & way.segment(cell)) != cell; });
      addSitesThrough(board, way, anchors - twins.last(), sites);
      addSitesThrough(board, way, anchors - twins.first(), sites);
    }
  }
  return sites;
}

}  // namespace qelvani::exotic
