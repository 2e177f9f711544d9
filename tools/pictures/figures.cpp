/*
 * Paints what stands in a landscape, from trees and towers to boats and birds, with the painter
 * that Canvas holds. Single shapes are built in unit coordinates while a Placed shifts and scales
 * that painter, and its destructor puts the painter back. Forest, flowers, grottoes and stairs
 * work straight in the canvas's own coordinates. Later shapes cover earlier ones, so the order of
 * drawing is the order of depth.
 */
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

#include "pictures/canvas.h"

namespace qelvani::tools {
namespace {

const QColor kTimber(66, 46, 38);

// Figures are drawn one unit large, with their foot at the origin and up being negative.
class Placed {
 public:
  Placed(QPainter& painter, QPointF foot, double size) : painter_(painter) {
    // Translating comes before scaling so that foot stays in the caller's coordinates; the other
    // way round it would be multiplied by size.
    painter.save();
    painter.translate(foot);
    painter.scale(size, size);
  }
  // A Placed must be a named local, since a temporary would undo the placement before anything is
  // drawn. Declared inside a loop, it ends with each pass, so placements do not pile up.
  ~Placed() { painter_.restore(); }

 private:
  QPainter& painter_;
};

}  // namespace

void Canvas::pine(QPointF foot, double height, QColor colour) {
  const Placed placed(painter_, foot, height);
  painter_.fillRect(QRectF(-0.015, -0.2, 0.03, 0.2), kTimber);
  for (int tier = 0; tier < 4; ++tier) {
    // Bases climb from -0.1 to -0.64 and each tip is 0.36 above its base, so the last tip lands at
    // -1, the full height. Steps of 0.18 make neighbouring tiers overlap by half.
    const double base = -0.1 - 0.18 * tier;
    const double half = 0.2 - 0.04 * tier;
    fill(QPolygonF({{-half, base}, {half, base}, {0, base - 0.36}}),
         colour.lighter(100 + 5 * tier));
  }
}

void Canvas::forest(QRectF area, int count, double height, const std::vector<QColor>& colours) {
  std::vector<QPointF> feet(count);
  for (QPointF& foot : feet) foot = within(area);
  // Feet lower in the picture are nearer, so painting by rising y lets near trees cover far ones.
  std::ranges::sort(feet, {}, &QPointF::y);
  for (QPointF foot : feet)
    pine(foot, height * between(0.7, 1.2), colours[random_.below(colours.size())]);
}

void Canvas::leaningPine(QPointF foot, double height, QColor colour) {
  const Placed placed(painter_, foot, height);
  QPainterPath trunk({0, 0.1});
  trunk.cubicTo({0.12, -0.3}, {-0.1, -0.6}, {0.1, -0.95});
  stroke(trunk, kTimber, 0.055);
  for (QPointF tip : {QPointF(0.55, -0.42), {-0.22, -0.56}, {0.42, -0.7}, {0.1, -0.96}}) {
    QPainterPath bough({0.04, tip.y() + 0.1});
    // The control point is level with the start, so a bough leaves the trunk flat and then bends
    // up to its tip.
    bough.quadTo({tip.x() / 2, tip.y() + 0.1}, tip);
    stroke(bough, kTimber, 0.022);
    for (int i = 0; i < 9; ++i) {
      // Factors run from 90, slightly darker than colour, to 130, so the lightest needles are
      // painted on top.
      oval(tip + within({-0.15, -0.06, 0.3, 0.06}), 0.24, 0.06, colour.lighter(90 + 5 * i));
    }
  }
}

void Canvas::pagoda(QPointF foot, double height, int storeys, QColor wall, QColor roof) {
  // A storey is one unit high and the spire adds 0.8, so the whole comes to height: 44 with 7
  // storeys gives about 5.64 a storey.
  const Placed placed(painter_, foot, height / (storeys + 0.8));
  for (int storey = 0; storey < storeys; ++storey) {
    const double half = 0.85 - 0.5 * storey / storeys;
    const double eaves = -storey - 0.62;
    // The wall reaches 0.04 below its floor, over the top of the roof beneath, so no gap shows
    // between storeys.
    painter_.fillRect(QRectF(-half, eaves, 2 * half, 0.66), wall);
    painter_.fillRect(QRectF(-0.12, eaves + 0.2, 0.24, 0.42), kTimber);
    QPainterPath tiles({-half - 0.55, eaves - 0.16});
    tiles.quadTo({0, eaves + 0.25}, {half + 0.55, eaves - 0.16});
    tiles.quadTo({half, eaves - 0.1}, {half - 0.3, eaves - 0.44});
    tiles.lineTo(-half + 0.3, eaves - 0.44);
    tiles.quadTo({-half, eaves - 0.1}, {-half - 0.55, eaves - 0.16});
    fill(tiles, roof);
  }
  // Adding 0.0 makes the value a double, because braces refuse to narrow an int variable.
  fill(QPolygonF({{-0.12, -storeys + 0.0}, {0.12, -storeys + 0.0}, {0, -storeys - 0.8}}), roof);
}

void Canvas::kiln(QPointF foot, double height, QColor brick) {
  const Placed placed(painter_, foot, height);
  QPainterPath body({-0.25, 0});
  body.cubicTo({-0.34, -0.5}, {-0.06, -0.55}, {-0.05, -1});
  body.lineTo(0.05, -1);
  body.cubicTo({0.06, -0.55}, {0.34, -0.5}, {0.25, 0});
  QLinearGradient light(-0.28, 0, 0.28, 0);
  light.setStops({{0, brick.lighter(125)}, {1, brick.darker(135)}});
  fill(body, light);
  QPainterPath door({-0.07, 0});
  door.cubicTo({-0.08, -0.27}, {0.08, -0.27}, {0.07, 0});
  fill(door, brick.darker(260));
  for (double x : {-0.1, 0.0, 0.1}) oval({x, -0.38}, 0.035, 0.06, brick.darker(220));
}

void Canvas::yurt(QPointF foot, double width) {
  // The roof peaks at 0.58 of the width, so a yurt 10 wide is 5.8 high.
  const Placed placed(painter_, foot, width);
  fill(QPolygonF({{-0.5, 0}, {-0.5, -0.3}, {0, -0.58}, {0.5, -0.3}, {0.5, 0}}),
       QColor(250, 248, 240));
  painter_.fillRect(QRectF(-0.5, -0.31, 1, 0.05), QColor(60, 110, 180));
  painter_.fillRect(QRectF(-0.08, -0.22, 0.16, 0.22), QColor(200, 80, 50));
}

void Canvas::flock(QRectF area, int count) {
  for (int i = 0; i < count; ++i) {
    const QPointF foot = within(area);
    // Size grows from 1.6 at the top edge to 4 at the bottom, 2.8 halfway. The area needs some
    // height, as it is the divisor.
    const Placed placed(painter_, foot, 1.6 + 2.4 * (foot.y() - area.top()) / area.height());
    for (double x : {-0.25, 0.2}) painter_.fillRect(QRectF(x, -0.25, 0.07, 0.25), kTimber);
    oval({0, -0.45}, 1, 0.6, QColor(252, 250, 242));
    oval({random_.oneIn(2) ? 0.5 : -0.5, -0.42}, 0.28, 0.3, kTimber);
  }
}

void Canvas::figure(QPointF foot, double height, QColor dress) {
  const Placed placed(painter_, foot, height);
  fill(QPolygonF({{-0.2, 0}, {0.2, 0}, {0.08, -0.76}, {-0.08, -0.76}}), dress);
  oval({0, -0.84}, 0.17, 0.19, QColor(240, 200, 165));
  fill(QPolygonF({{-0.19, -0.87}, {0.19, -0.87}, {0, -1.02}}), QColor(222, 184, 110));
  painter_.fillRect(QRectF(0.24, -0.95, 0.025, 0.95), kTimber);
}

void Canvas::boat(QPointF waterline, double length) {
  // The figure places itself, so it is drawn before the painter is scaled for the hull, which then
  // covers its feet.
  figure(waterline + QPointF(length / 5, -length / 30), length / 2.6, QColor(60, 66, 84));
  const Placed placed(painter_, waterline, length);
  QPainterPath hull({-0.5, -0.09});
  hull.quadTo({0, 0.16}, {0.5, -0.09});
  hull.quadTo({0, 0}, {-0.5, -0.09});
  fill(hull, kTimber);
}

void Canvas::flowers(QRectF area, int count, const std::vector<QColor>& colours) {
  for (int i = 0; i < count; ++i) {
    const QPointF at = within(area);
    // Depth is 0 at the far edge and 1 at the near one, where beds are 30 wide instead of 8. At x
    // 120 that gives bed 45 far off and 41 close by. Adding 40 keeps bed, later used for an index,
    // above zero for x from 0 to 160.
    const double depth = (at.y() - area.top()) / area.height();
    // Beds of one colour fan out towards the viewer.
    const int bed = static_cast<int>(40 + (at.x() - 80) / (8 + 22 * depth));
    const double size = (0.5 + 1.5 * depth) * between(0.7, 1.2);
    oval(at, size, size * 0.8, colours[bed % colours.size()].lighter(between(90, 118)));
  }
}

void Canvas::grottoes(QRectF face, int rows) {
  const double pitch = face.height() / rows;
  for (int row = 0; row < rows; ++row) {
    const double floor = face.top() + (row + 1) * pitch;
    // Upper rows are narrower: with 6 rows on a width of 44, the top one is inset by 6.6 and the
    // bottom one by 1.1, before the random part.
    const double inset = (rows - row) * face.width() / 40 + between(0, 2);
    const QRectF walkway(face.left() + inset, floor, face.width() - 2 * inset, 0.5);
    // Each niche has a slot 3.4 wide, and dropping the fraction keeps the last one on the walkway.
    for (int i = 0; i < static_cast<int>(walkway.width() / 3.4); ++i) {
      if (random_.oneIn(4)) continue;
      QPainterPath niche;
      niche.addRoundedRect(walkway.left() + 0.9 + 3.4 * i, floor - pitch * 0.55, 1.8, pitch * 0.55,
                           0.8, 0.8);
      fill(niche, QColor(72, 36, 28));
    }
    painter_.fillRect(walkway, QColor(238, 220, 190));
  }
}

void Canvas::stairs(QPointF foot, QPointF top, QColor colour) {
  constexpr int kSteps = 46;
  for (int step = 0; step < kSteps; ++step) {
    // The power packs the steps closer towards the top, as distance would: halfway through them t
    // is already about 0.62. Without the double, step / kSteps would be an integer division and
    // give 0 throughout.
    const double t = 1 - std::pow(1 - step / double{kSteps}, 1.4);
    // The sideways swing starts at 0 and fades with 1 - t, so the flight still closes in on top.
    const QPointF at = foot + (top - foot) * t + QPointF(5 * (1 - t) * std::sin(9 * t), 0);
    const double width = 8 - 6.6 * t;
    painter_.fillRect(QRectF(at.x() - width / 2, at.y(), width, 0.9 - 0.6 * t), colour);
  }
}

void Canvas::birds(QPointF near, int count) {
  for (int i = 0; i < count; ++i) {
    const Placed placed(painter_, near + within({-12, -5, 24, 10}), between(0.9, 1.5));
    QPainterPath wings({-1, -0.2});
    wings.quadTo({-0.4, -0.6}, {0, 0});
    wings.quadTo({0.4, -0.6}, {1, -0.2});
    stroke(wings, QColor(50, 56, 72), 0.2);
  }
}

}  // namespace qelvani::tools
