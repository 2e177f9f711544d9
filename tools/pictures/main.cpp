// Paints the landscapes of data/pictures.

#include <fmt/format.h>

#include <QCoreApplication>
#include <QDir>

#include "pictures/canvas.h"

namespace qelvani::tools {
namespace {

using enum Relief;

// Plain numbers become colours through QColor's QRgb constructor, which ignores the alpha byte and
// makes them opaque.
const std::vector<QColor> kEvergreen = {0x24573f, 0x2f6b48, 0x1d4a3a};
const std::vector<QColor> kAutumn = {0xe0a12e, 0xd27a26, 0xedc24a, 0x35603f};
// Flowers takes these in turn, bed by bed, so neighbours in this list are neighbours in the field.
const std::vector<QColor> kBlossom = {0xe8486a, 0xffd23f, 0xb565d8, 0xff8a3d, 0xfff3f6};

// Each call paints over the ones before it, so the scenes start with the sky and work towards the
// viewer. Here the trees have their feet at 59 to 63, the pagoda stands in front of them at 64,
// and the flowers begin at 65.
void expoGarden(Canvas& c) {
  c.sky(0x5aa9e6, 0xe4f4fb);
  c.clouds(4, Qt::white);
  c.range({kRolling, 54, 22, 0x86b5b8, 0xc4e0d6});
  c.range({kRolling, 62, 10, 0x5c9e63, 0x4c9150});
  c.forest({0, 59, 160, 4}, 46, 9, kEvergreen);
  c.pagoda({108, 64}, 26, 3, 0xc8503c, 0x3d4e5c);
  c.flowers({0, 65, 160, 25}, 5200, kBlossom);
}

void brickTowers(Canvas& c) {
  c.sky(0x4f93d6, 0xfde6c6);
  c.sun({28, 26}, 4, 0xfff3d0);
  c.clouds(3, 0xfffaf2);
  c.range({kRolling, 56, 16, 0x9db2c6, 0xd6d9cf});
  c.range({kRolling, 63, 5, 0x77a355, 0x5c8c48});
  // The tallest kiln comes last: its base spans 81 to 103 and covers the edges of those at 76 and
  // 108, which reach in to about 84 and 100.5. Naming the pair type once lets the compiler deduce
  // it for the bare braces that follow.
  for (auto [x, height] : {std::pair(62, 22), {122, 20}, {76, 33}, {108, 30}, {92, 44}}) {
    // QPointF is spelled out with parentheses because x is an int variable, which braces would
    // refuse to narrow.
    c.kiln(QPointF(x, 64), height, 0xc2603c);
  }
  c.forest({4, 62, 42, 2}, 12, 10, kEvergreen);
  c.forest({134, 62, 26, 2}, 8, 10, kEvergreen);
  c.lake(65, 0x4a8fb8);
}

void redCliffs(Canvas& c) {
  c.sky(0x6aa5d8, 0xf3ecdc);
  c.clouds(3, Qt::white);
  c.range({kMesas, 58, 34, 0xb7a9b4, 0xdcdde0});
  // Mist goes on between the two mesa ranges, so that it veils the far one and leaves the near one
  // clear.
  c.mist(58, Qt::white);
  c.range({kMesas, 78, 46, 0xb5714e, 0x7d8a62});
  c.range({kRolling, 88, 14, 0x3e7048, 0x27523a});
  c.forest({0, 84, 160, 8}, 60, 11, kEvergreen);
  c.birds({120, 20}, 4);
}

void windCarvedDesert(Canvas& c) {
  c.sky(0x59457f, 0xffb46b);
  c.sun({112, 42}, 6, 0xffe2a0);
  c.range({kMesas, 60, 18, 0xc77a62, 0xe9a06a});
  c.range({kMesas, 74, 32, 0xb0532f, 0xd98a4c});
  c.range({kRolling, 80, 8, 0xe0a05a, 0xb9743c});
  c.range({kRolling, 92, 10, 0x9c5630, 0x6e3a26});
}

void windingRiver(Canvas& c) {
  c.sky(0x5876b0, 0xffd9a0);
  c.sun({86, 33}, 4, 0xfff0c0);
  c.range({kJagged, 48, 16, 0x7f86b0, 0xc7b0b0, 34});
  c.range({kRolling, 49, 2, 0x9aa653, 0x4a7238});
  c.river(49, 0xf7d9a4);
  // The yurt further up the picture is also the smaller one, which makes it look further away.
  c.yurt({22, 66}, 8);
  c.yurt({33, 63}, 6);
  c.birds({40, 20}, 5);
}

void snowPeaks(Canvas& c) {
  c.sky(0x2a68c0, 0xcfe6f8);
  c.clouds(2, Qt::white);
  c.range({kJagged, 62, 38, 0x8fa9cc, 0xc8d8ea, 40});
  c.range({kJagged, 78, 62, 0x55688c, 0x93a9c6, 44});
  c.range({kRolling, 86, 12, 0xffffff, 0xcfdff2});
  c.forest({0, 82, 56, 9}, 22, 14, kEvergreen);
  c.forest({128, 84, 32, 7}, 9, 14, kEvergreen);
}

void autumnLake(Canvas& c) {
  c.sky(0x3f8fdc, 0xdff0fa);
  c.clouds(4, Qt::white);
  c.range({kRolling, 50, 24, 0x7f9cb8, 0xb9c8c8});
  c.range({kRolling, 57, 14, 0xb9923e, 0x9a7a34});
  // The band of feet ends at 59, the level then given to the lake, so the trees line the shore.
  c.forest({0, 53, 160, 6}, 170, 9, kAutumn);
  c.lake(59, 0x2470b4);
}

void mountainStairs(Canvas& c) {
  c.sky(0x7fb2dc, 0xf6f1e6);
  c.range({kJagged, 62, 34, 0x93a8c0, 0xe4e9ee});
  c.mist(62, Qt::white);
  c.peak({128, 92}, 44, 56, 2, 0x9a9aa0, 0x5f7a6c);
  c.peak({88, 94}, 78, 80, 1.6, 0xa8a09a, 0x4f6c58);
  c.stairs({80, 90}, {88, 18}, 0xf0e8d8);
  // At height 72 the stairs run from about 81.7 to 88.1, so the figure at 82 stands on their left
  // edge. Moving either means working this out again.
  c.figure({82, 72}, 6, 0xd0402e);
  c.leaningPine({12, 88}, 48, 0x24573f);
}

void shepherdess(Canvas& c) {
  c.sky(0x3d95e0, 0xe0f3fc);
  c.clouds(5, Qt::white);
  c.range({kRolling, 52, 12, 0x8fbfa8, 0xb5d7a8});
  c.range({kRolling, 60, 12, 0x9acb5c, 0x7db84c});
  c.yurt({126, 60}, 10);
  c.yurt({139, 61}, 7);
  // This nearer hill follows the yurts so that it can pass in front of them, and comes before the
  // flock that grazes on it.
  c.range({kRolling, 70, 8, 0x82c04a, 0x529a3a});
  c.flock({52, 68, 96, 17}, 26);
  c.figure({34, 83}, 19, 0xd8383e);
}

void forestMorning(Canvas& c) {
  c.sky(0x6f8fcb, 0xffdcb4);
  c.sun({104, 33}, 5, 0xfff2cc);
  c.range({kRolling, 48, 18, 0xa79fc2, 0xf2d2bc});
  c.range({kRolling, 56, 14, 0x7f8bb0, 0xdcc8c0});
  c.mist(56, 0xfff0e0);
  c.forest({0, 61, 160, 3}, 150, 8, {0x5b7a88, 0x66858c});
  c.lake(64, 0x8aa0c8);
  // The near bank and its pines, 30 high against 8 on the far shore, come after the lake because
  // they stand on the viewer's side of it.
  c.range({kRolling, 94, 10, 0x2c4a44, 0x1c3434});
  c.forest({0, 86, 40, 6}, 12, 30, kEvergreen);
  c.birds({70, 22}, 5);
}

void stoneForest(Canvas& c) {
  c.sky(0x86bade, 0xeef5ee);
  c.clouds(3, Qt::white);
  c.range({kRolling, 54, 22, 0x8fb8a8, 0xd0e4d8});
  c.range({kPillars, 68, 32, 0x9ea8ae, 0xb7ccbc});
  c.range({kPillars, 86, 38, 0x747c84, 0x5f7c62});
  c.range({kRolling, 90, 8, 0x4c8a48, 0x356c3c});
  // The strip is only 4 deep, yet flowers still goes through its whole range of sizes and bed
  // widths within it. With two colours the beds simply alternate.
  c.flowers({0, 86, 160, 4}, 160, {0xfff3f6, 0xffd23f});
}

void seaOfClouds(Canvas& c) {
  c.sky(0x7b8fc8, 0xffe0c8);
  c.sun({122, 24}, 4, 0xfff4dc);
  c.range({kJagged, 56, 28, 0x8e96be, 0xf0dede});
  c.mist(56, Qt::white);
  c.range({kKarst, 76, 44, 0x5f6c92, 0xe0dce6});
  c.mist(77, Qt::white);
  c.peak({14, 96}, 60, 34, 3, 0x414a60, 0x2a3244);
  // The peak rises 34 from 96, so its top is at 62; the pine is rooted just below that, at 64.
  c.leaningPine({20, 64}, 36, 0x1d4a3a);
}

void lakePagoda(Canvas& c) {
  c.sky(0x2f3f7c, 0xf2b48c);
  c.sun({34, 18}, 3.5, 0xfff8e0);
  c.range({kKarst, 58, 30, 0x62689c, 0xb896a4});
  c.range({kRolling, 60, 5, 0x2c4a52, 0x223c44});
  c.pagoda({104, 60}, 44, 7, 0xffc860, 0x5a2e2e);
  // These trees follow the pagoda so that they hide its foot, which is at 60 like the lowest of
  // theirs.
  c.forest({60, 59, 100, 1}, 22, 7, kEvergreen);
  c.lake(60, 0x34467c);
}

void karstReflection(Canvas& c) {
  c.sky(0x8cc4dc, 0xf4f6e8);
  c.range({kKarst, 56, 32, 0x9cc0c4, 0xe0eee6});
  c.range({kKarst, 59, 24, 0x6aa396, 0xb4d4c0});
  c.peak({108, 60}, 36, 32, 2.2, 0x3f7f60, 0x5a9a68);
  // The peak's top is at 60 - 32 = 28, so a foot at 30 sinks the pagoda a little into the rock
  // instead of leaving it hovering.
  c.pagoda({108, 30}, 18, 5, 0xe8dcc4, 0x5a4a44);
  c.lake(60, 0x5aa8a4);
  // The boat has to follow the lake, or the water would be painted over it.
  c.boat({50, 76}, 20);
  c.birds({50, 16}, 4);
}

void sevenCrags(Canvas& c) {
  c.sky(0x58a8e4, 0xeaf6f8);
  c.clouds(4, Qt::white);
  c.range({kRolling, 54, 18, 0xa4c4d4, 0xd4e8e8});
  // The four lower crags go first and the three taller ones then fill the gaps, each 22 from its
  // neighbours.
  for (auto [x, height] :
       {std::pair(14, 20), {58, 24}, {102, 22}, {146, 18}, {36, 30}, {124, 28}, {80, 34}}) {
    c.peak(QPointF(x, 60), 24, height, 2.4, 0x4a8862, 0x7fa88c);
  }
  c.pagoda({58, 60}, 11, 2, 0xc8503c, 0xe0a838);
  c.lake(60, 0x3a9cb8);
  c.boat({116, 78}, 15);
}

void goldenSummit(Canvas& c) {
  c.sky(0x4a6cb4, 0xffd8b0);
  c.sun({30, 40}, 5, 0xffeec0);
  c.range({kJagged, 68, 20, 0x9490b8, 0xf4dcd0});
  c.mist(68, Qt::white);
  c.peak({98, 90}, 34, 64, 7, 0xc08a5c, 0x4c5c54);
  // The summit is at 90 - 64 = 26, and the two temples stand 5 to either side of its middle,
  // slightly below the top. A change to the peak has to move them too.
  c.pagoda({93, 27.5}, 8, 1, 0xc8503c, 0x3d4450);
  c.pagoda({103, 27.5}, 8, 1, 0xc8503c, 0x3d4450);
  c.mist(82, 0xfff4ec);
  c.range({kRolling, 94, 14, 0x2f5446, 0x203c36});
}

void cliffWalk(Canvas& c) {
  c.sky(0x4c9ae0, 0xeaf2f6);
  c.range({kJagged, 60, 26, 0x9ab4d0, 0xdfe8f0});
  c.range({kJagged, 76, 28, 0x6c94a4, 0xc8dce0});
  c.mist(76, Qt::white);
  c.peak({10, 94}, 130, 78, 6, 0xc48a62, 0x7a6a50);
  c.stairs({52, 90}, {16, 22}, 0xf4e8d0);
  // The cliff's top is at 94 - 78 = 16, so feet between 17 and 18.5 put these trees along its
  // upper edge.
  c.forest({0, 17, 40, 1.5}, 14, 8, kEvergreen);
  c.range({kRolling, 96, 12, 0x3e7048, 0x27523a});
  c.birds({118, 24}, 6);
}

void flowerFields(Canvas& c) {
  c.sky(0x78bcec, 0xfdf0f0);
  c.sun({132, 16}, 4, 0xfffbe0);
  c.range({kKarst, 52, 22, 0x94bcb8, 0xd4e8d8});
  c.range({kRolling, 54, 3, 0x6cae58, 0x4c9448});
  c.flowers({0, 54, 160, 36}, 9000, {0xf06aa8, 0x9a6ae0, 0xfff3f6, 0xf04a58, 0xffc83a});
}

void grottoMountain(Canvas& c) {
  c.sky(0x6cacdc, 0xf4f0e0);
  c.clouds(3, Qt::white);
  c.range({kRolling, 62, 26, 0x8cb0ac, 0xc8dcc8});
  c.peak({80, 82}, 62, 62, 3.4, 0xb8704c, 0xcf9468);
  c.forest({68, 21, 24, 1.5}, 14, 6, kEvergreen);
  // The rows are cut into the peak just painted, whose top is at 20. Each row gets 32 / 6, about
  // 5.3, and its niches are 55% of that high.
  c.grottoes({58, 36, 44, 32}, 6);
  c.range({kRolling, 84, 10, 0x4c8850, 0x2f6040});
  c.forest({0, 80, 160, 11}, 90, 10, kEvergreen);
}

void grottoFace(Canvas& c) {
  c.sky(0x8a84bc, 0xffd4a4);
  c.sun({26, 36}, 5, 0xffecc0);
  c.range({kJagged, 68, 26, 0x9c88a8, 0xe8c4ac});
  c.peak({118, 94}, 108, 90, 4, 0xa85a3c, 0xd08c58);
  // Seven rows share a height of 54, about 7.7 each, so the niches look larger here than in
  // grottoMountain.
  c.grottoes({80, 24, 76, 54}, 7);
  c.range({kRolling, 92, 12, 0x6a6a38, 0x44502e});
  c.forest({0, 84, 76, 8}, 40, 14, kAutumn);
}

// Pairs the name of a picture with the function that paints it; a new scene needs both the
// function and a row in kScenes.
struct Scene {
  const char* file;
  void (*paint)(Canvas&);
};

constexpr auto kScenes = std::to_array<Scene>({
    {"img01昆明-世愽园.jpg", expoGarden},
    {"img03弥勒-东方韵.jpg", brickTowers},
    {"img05南太行-天界山.jpg", redCliffs},
    {"img07新疆-世界魔鬼城.jpg", windCarvedDesert},
    {"img08新疆-巴音布鲁克.jpg", windingRiver},
    {"img10瑞士-铁力士雪山.jpg", snowPeaks},
    {"img11阿尔山.jpg", autumnLake},
    {"img12登黄山 (1).jpg", mountainStairs},
    {"img13乌拉盖草原-牧羊女.jpg", shepherdess},
    {"img15阿尔山早晨.jpg", forestMorning},
    {"img16恩施-棱布垭石林1.jpg", stoneForest},
    {"img19黄山-西海大峡谷.jpg", seaOfClouds},
    {"img23桂林-木龙湖.jpg", lakePagoda},
    {"img25桂林-塔山清影.jpg", karstReflection},
    {"img26肇庆-七星岩.jpg", sevenCrags},
    {"img27铜仁梵净山-老金顶.jpg", goldenSummit},
    {"img28邯郸武定-东太行.jpg", cliffWalk},
    {"img29南宁-花花世界.jpg", flowerFields},
    {"img30天水-麦积山1.jpg", grottoMountain},
    {"img31天水-麦积山2.jpg", grottoFace},
});

}  // namespace
}  // namespace qelvani::tools

int main(int argc, char** argv) {
  using namespace qelvani::tools;

  const QCoreApplication application(argc, argv);
  if (argc != 2) {
    fmt::print(stderr, "usage: qelvani-pictures FOLDER\n");
    return 2;
  }
  // Seeds follow the place in kScenes, from 1 to 20, so a scene inserted midway changes the seed
  // of all those after it. New ones at the end leave the others alone.
  for (std::uint32_t seed = 1; const Scene& scene : kScenes) {
    // A fresh canvas for each scene keeps anything painted or drawn at random in one from reaching
    // the next.
    Canvas canvas({1280, 720}, seed++);
    scene.paint(canvas);
    // The first failure ends the run with 1: pictures already saved stay, and later ones are not
    // tried. The folder is not created here.
    if (!canvas.finish().save(QDir(argv[1]).filePath(scene.file), "JPEG", 86)) {
      fmt::print(stderr, "cannot write {}\n", scene.file);
      return 1;
    }
  }
}
