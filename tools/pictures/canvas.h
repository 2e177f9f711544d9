#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

#include "common/random.h"

namespace qelvani::tools {

enum class Relief { kRolling, kJagged, kKarst, kMesas, kPillars };

// A range of hills that stands on `base`, and fades from its crest to its foot.
struct Range {
  Relief relief;
  double base;
  double height;
  QColor crest;
  QColor foot;
  double snowLine = 0;  // Whatever rises above this is white.
};

// A landscape 160 units wide and 90 high, painted from the back to the front.
class Canvas {
 public:
  Canvas(QSize pixels, std::uint32_t seed);

  QImage finish();

  // The land.
  void sky(QColor top, QColor horizon);
  void sun(QPointF centre, double radius, QColor colour);
  void clouds(int count, QColor colour);
  void range(const Range& range);
  // One tower of rock, as wide as `width` at its foot. A bluntness of 2 gives a dome.
  void peak(QPointF foot, double width, double height, double bluntness, QColor crest, QColor base);
  void mist(double level, QColor colour);
  // Mirrors all that is above the shore.
  void lake(double shore, QColor tint);
  void river(double from, QColor colour);

  // What stands on it. Each is placed by the middle of its foot.
  void pine(QPointF foot, double height, QColor colour);
  void forest(QRectF area, int count, double height, const std::vector<QColor>& colours);
  void leaningPine(QPointF foot, double height, QColor colour);
  void pagoda(QPointF foot, double height, int storeys, QColor wall, QColor roof);
  void kiln(QPointF foot, double height, QColor brick);
  void yurt(QPointF foot, double width);
  void flock(QRectF area, int count);
  void figure(QPointF foot, double height, QColor dress);
  void boat(QPointF waterline, double length);
  void flowers(QRectF area, int count, const std::vector<QColor>& colours);
  // Rows of niches and walkways on a cliff face.
  void grottoes(QRectF face, int rows);
  void stairs(QPointF foot, QPointF top, QColor colour);
  void birds(QPointF near, int count);

 private:
  double between(double low, double high) {
    return low + (high - low) * random_.below(10000) / 10000;
  }
  QPointF within(QRectF area);
  // A smooth random curve from 0 to 1 over the canvas's width.
  std::function<double(double)> noise(double wavelength);
  std::function<double(double)> profile(Relief relief);
  void fill(const QPainterPath& path, const QBrush& brush) { painter_.fillPath(path, brush); }
  void fill(const QPolygonF& polygon, const QBrush& brush);
  void oval(QPointF centre, double width, double height, const QBrush& brush);
  void stroke(const QPainterPath& path, QColor colour, double width);

  QImage image_;
  QPainter painter_;
  Random random_;
};

}  // namespace qelvani::tools
