/*
 * Draws picture files scaled to their widget, reading each at its first paint and keeping the
 * original and a scaled copy until display names another file. Splash builds on that: one timer
 * first waits, then drives the shrinking, and each new size makes paintEvent scale the picture
 * afresh.
 */
#include "form/widgets/picture_widget.h"

#include <QPainter>

#include "display/pictures.h"
#include "form/widgets/look.h"

namespace qelvani {

PictureWidget::PictureWidget(QWidget* parent, const QString& name, std::filesystem::path folder,
                             Qt::AspectRatioMode fitting)
    : QAbstractButton(parent), folder_(std::move(folder)), fitting_(fitting) {
  setObjectName(name);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
}

void PictureWidget::display(std::string_view file) {
  if (file == file_) return;
  file_ = file;
  picture_.reset();
  scaled_ = {};
  update();
}

void PictureWidget::paintEvent(QPaintEvent* /*event*/) {
  // A file that cannot be read is remembered as a null pixmap, so it is not tried again at each
  // paint.
  if (!picture_) picture_ = QPixmap(toQt((folder_ / file_).native()));
  QPainter painter(this);
  painter.fillRect(rect(), toQt(kWindowColour));
  if (picture_->isNull()) {
    painter.setPen(toQt(kBorderColour));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    return;
  }
  // Counted in device pixels: at a ratio of 2, a widget 226 high gets a picture up to 452 high.
  const QSize inPixels = picture_->size().scaled(size() * devicePixelRatio(), fitting_);
  if (scaled_.size() != inPixels) {
    scaled_ = picture_->scaled(inPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(devicePixelRatio());
  }
  const QSizeF spare = size() - scaled_.deviceIndependentSize();
  painter.drawPixmap(QPoint(spare.width() / 2, spare.height() / 2), scaled_);
}

Splash::Splash(QWidget* parent, std::filesystem::path folder, QRect area)
    : PictureWidget(parent, "Image1", std::move(folder), Qt::IgnoreAspectRatio),
      timer_(this),
      centre_(area.center()) {
  setGeometry(area);
  display(pictures::kSplash.file);
  timer_.setObjectName("Timer1");
  connect(&timer_, &QTimer::timeout, this, &Splash::shrink);
  connect(this, &QAbstractButton::clicked, this, &Splash::dismiss);
  timer_.start(3000);
}

// From 652 by 435, losing 3 and 2 a step, 215 steps lead to 7 by 5, where it is dismissed. centre_
// is kept from the start because the centre of each smaller rectangle is rounded and could drift.
void Splash::shrink() {
  timer_.setInterval(6);
  QRect area(QPoint(), size() - QSize(3, 2));
  area.moveCenter(centre_);
  setGeometry(area);
  if (height() <= 5) dismiss();
}

void Splash::dismiss() {
  timer_.stop();
  hide();
}

}  // namespace qelvani
