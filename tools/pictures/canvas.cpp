/*
 * Paints the parts of a landscape as filled shapes, with y growing downwards. Random curves are
 * combined into skylines, closed into areas and filled with gradients. Each call paints over what
 * is there, so the order of calls sets the depth. They also share one random generator, so an
 * added call can change the shapes painted after it. Finishing closes the painter and must come
 * last.
 */
#include "pictures/canvas.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace qelvani::tools {
namespace {

constexpr double kWidth = 160;
constexpr double kHeight = 90;
constexpr double kStep = 0.2;

QColor faded(QColor colour, double opacity) {
  colour.setAlphaF(opacity);
  return colour;
}

// Beyond its two ends the gradient holds the end colours, so the sky below 56 keeps the colour of
// the horizon.
QLinearGradient downward(double top, double bottom, QColor upper, QColor lower) {
  QLinearGradient gradient(0, top, 0, bottom);
  gradient.setStops({{0, upper}, {1, lower}});
  return gradient;
}

double smoothStep(double low, double high, double value) {
  const double t = std::clamp((value - low) / (high - low), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Closes the curve down to `bottom`, or up to it if that lies above, as for snow. The flat tail
// past the right edge matters for shading: without it, a copy shifted left would bare a false
// strip of shade there.
QPainterPath areaUnder(const std::function<double(double)>& top, double bottom) {
  QPainterPath path({-1, bottom});
  for (int i = 0; i * kStep <= kWidth; ++i) path.lineTo(i * kStep, top(i * kStep));
  path.lineTo(kWidth + 10, top(kWidth));
  path.lineTo(kWidth + 10, bottom);
  return path;
}

}  // namespace

Canvas::Canvas(QSize pixels, std::uint32_t seed)
    : image_(pixels, QImage::Format_RGB32), painter_(&image_), random_(seed) {
  painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter_.scale(pixels.width() / kWidth, pixels.height() / kHeight);
}

QImage Canvas::finish() {
  painter_.end();
  return image_;
}

void Canvas::sky(QColor top, QColor horizon) {
  painter_.fillRect(QRectF(0, 0, kWidth, kHeight), downward(0, 56, top, horizon));
}

void Canvas::sun(QPointF centre, double radius, QColor colour) {
  QRadialGradient glow(centre, 7 * radius);
  glow.setStops({{0, faded(colour, 0.75)}, {0.35, faded(colour, 0.22)}, {1, faded(colour, 0)}});
  // An oval takes full widths, so 14 radii match the gradient's reach of 7.
  oval(centre, 14 * radius, 14 * radius, glow);
  oval(centre, 2 * radius, 2 * radius, colour.lighter(108));
}

void Canvas::clouds(int count, QColor colour) {
  for (int i = 0; i < count; ++i) {
    // Each cloud's middle keeps to its own slot: with 4 clouds the slots are 40 wide, and the
    // second middle lies between 44 and 76.
    const QPointF base((i + between(0.1, 0.9)) * kWidth / count, between(10, 28));
    const double size = between(3, 5.5);
    QPainterPath cloud;
    // The parts overlap, and the default odd-even rule would cut holes where they do.
    cloud.setFillRule(Qt::WindingFill);
    cloud.addRoundedRect(base.x() - 3 * size, base.y() - 0.7 * size, 6 * size, 0.7 * size,
                         0.35 * size, 0.35 * size);
    for (double offset : {-1.5, -0.3, 1.1}) {
      const double radius = size * between(0.55, 0.95);
      cloud.addEllipse(base + QPointF(offset * size, -radius * 0.85), radius * 1.15, radius * 0.85);
    }
    fill(cloud, downward(base.y() - 2 * size, base.y(), faded(colour, 0.95), faded(colour, 0.55)));
  }
}

std::function<double(double)> Canvas::noise(double wavelength) {
  // The curve takes x from 0 to the canvas's width, and the spare knots cover index + 1 at the
  // right end. It holds its own copy of the knots, so it outlives this call and repeats its
  // values.
  std::vector<double> knots(static_cast<int>(kWidth / wavelength) + 3);
  for (double& knot : knots) knot = between(0, 1);
  return [=](double x) {
    const int index = static_cast<int>(x / wavelength);
    return std::lerp(knots[index], knots[index + 1], smoothStep(0, 1, x / wavelength - index));
  };
}

std::function<double(double)> Canvas::profile(Relief relief) {
  const auto broad = noise(46), medium = noise(13), fine = noise(4), grain = noise(1.2);
  if (relief == Relief::kRolling) return [=](double x) { return 0.9 * broad(x) + 0.1 * medium(x); };
  if (relief == Relief::kMesas) {
    return [=](double x) {
      // Narrow steps make cliffs between terraces. A level of 0.6 has passed the first two but not
      // the third, which gives 0.3 + 0.35 = 0.65, plus grain.
      const double level = 0.8 * medium(x) + 0.2 * fine(x);
      return 0.3 * smoothStep(0.2, 0.5, level) + 0.35 * smoothStep(0.48, 0.52, level) +
             0.3 * smoothStep(0.63, 0.66, level) + 0.03 * grain(x);
    };
  }
  struct Summit {
    double x, halfWidth, height;
  };
  const bool jagged = relief == Relief::kJagged;
  const double spacing = jagged ? 24 : relief == Relief::kKarst ? 17 : 8;
  std::vector<Summit> summits;
  for (double x = between(-5, 5); x < kWidth + spacing;) {
    summits.push_back({x, spacing * between(0.55, 0.8) * (jagged ? 2.2 : 1), between(0.4, 1)});
    x += spacing * between(0.6, 1.4);
  }
  return [=](double x) {
    double highest = 0;
    for (const Summit& summit : summits) {
      const double d = std::abs(x - summit.x) / summit.halfWidth;
      // At d = 0.5 a jagged summit has 0.5 of its height left, karst about 0.65 and a pillar about
      // 0.9, so pillars get flat tops and steep sides.
      const double shape =
          jagged ? 1 - d : std::exp(-std::pow(1.45 * d, relief == Relief::kKarst ? 2.6 : 7));
      // Taking the highest summit, not the sum, keeps close neighbours from piling up.
      highest = std::max(highest, summit.height * shape);
    }
    return 0.9 * highest + (jagged ? 0.08 : 0.05) * fine(x) + 0.025 * grain(x);
  };
}

void Canvas::range(const Range& range) {
  const auto height = profile(range.relief);
  const QPainterPath hills =
      areaUnder([&](double x) { return range.base - range.height * height(x); }, kHeight);
  const double fadedAt = range.relief == Relief::kRolling ? range.base + 18 : range.base;
  fill(hills, downward(range.base - range.height, fadedAt, range.crest, range.foot));

  if (range.snowLine > 0) {
    const auto edge = noise(2.5);
    const QPainterPath above =
        areaUnder([&](double x) { return range.snowLine + 7 * edge(x); }, -1);
    fill(hills.intersected(above), QColor(248, 251, 255));
  }
  if (range.relief == Relief::kRolling) return;
  // The light comes from the left: what a copy shifted that way does not cover lies in shade.
  const QPainterPath shade =
      hills.subtracted(hills.translated(range.relief == Relief::kJagged ? -5 : -2.5, 1.2));
  fill(shade, downward(range.base - range.height, range.base, QColor(20, 30, 80, 52),
                       QColor(20, 30, 80, 0)));
  if (range.relief == Relief::kMesas || range.relief == Relief::kPillars) {
    for (double y = range.base - range.height; y < range.base;) {
      QPainterPath stratum;
      // A band is less than 0.7 thick and the next starts at least 1.5 lower, so they never
      // overlap.
      stratum.addRect(0, y, kWidth, between(0.2, 0.7));
      fill(hills.intersected(stratum), QColor(40, 20, 10, 26));
      y += between(1.5, 3.5);
    }
  }
}

void Canvas::peak(QPointF foot, double width, double height, double bluntness, QColor crest,
                  QColor base) {
  const auto rough = noise(2);
  const QPainterPath rock = areaUnder(
      [&](double x) {
        // Here d is 0 in the middle and 1 at the edge of the foot. With a bluntness of 2, the rock
        // at d = 0.5 stands at 1 - 0.25 = 0.75 of its height. Past 1.2 the curve drops to the
        // bottom of the area and encloses nothing.
        const double d = 2 * std::abs(x - foot.x()) / width;
        return d > 1.2 ? kHeight + 9 : foot.y() - height * (1 - std::pow(d, bluntness)) + rough(x);
      },
      kHeight + 9);
  fill(rock, downward(foot.y() - height, foot.y(), crest, base));
  fill(rock.subtracted(rock.translated(-width / 5, 1)), QColor(20, 20, 60, 40));
}

void Canvas::mist(double level, QColor colour) {
  QLinearGradient band(0, level - 12, 0, level + 12);
  // The densest line, at 0.55 of the 24 units, lies 1.2 below the level.
  band.setStops({{0, faded(colour, 0)}, {0.55, faded(colour, 0.85)}, {1, faded(colour, 0)}});
  painter_.fillRect(QRectF(0, level - 12, kWidth, 24), band);
}

void Canvas::lake(double shore, QColor tint) {
  const QRectF water(0, shore, kWidth, kHeight - shore);
  // Reads back what is painted so far, so whatever should be mirrored must come first. The
  // reflection is squeezed to 0.7 of its height.
  const int rows = static_cast<int>(shore / kHeight * image_.height());
  painter_.drawImage(QRectF(0, shore, kWidth, 0.7 * shore),
                     image_.copy(0, 0, image_.width(), rows).mirrored());
  painter_.fillRect(water, downward(shore, kHeight, faded(tint, 0.35), faded(tint, 0.75)));
  for (int i = 0; i < 70; ++i) oval(within(water), between(4, 18), 0.22, QColor(255, 255, 255, 70));
}

void Canvas::river(double from, QColor colour) {
  QPolygonF leftBank, rightBank;
  for (int i = 0; i <= 300; ++i) {
    const double t = i / 300.0;
    // The root crowds the bends together far away and stretches them out near the viewer. Swing
    // and width grow with t: the river widens from 1.6 to 27.6.
    const QPointF middle(84 + (5 + 34 * t) * std::sin(15 * std::sqrt(t)),
                         from + (kHeight + 2 - from) * t);
    leftBank << middle - QPointF(0.8 + 13 * t, 0);
    // Prepending runs this bank back upwards, so that the two joined make one outline that does
    // not cross itself.
    rightBank.prepend(middle + QPointF(0.8 + 13 * t, 0));
  }
  fill(leftBank + rightBank, downward(from, kHeight, colour.lighter(115), colour));
}

QPointF Canvas::within(QRectF area) {
  return {between(area.left(), area.right()), between(area.top(), area.bottom())};
}

void Canvas::fill(const QPolygonF& polygon, const QBrush& brush) {
  QPainterPath path;
  path.addPolygon(polygon);
  fill(path, brush);
}

void Canvas::oval(QPointF centre, double width, double height, const QBrush& brush) {
  QPainterPath path;
  path.addEllipse(centre, width / 2, height / 2);
  fill(path, brush);
}

void Canvas::stroke(const QPainterPath& path, QColor colour, double width) {
  painter_.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace qelvani::tools
