#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QTimer>
#include <filesystem>

namespace qelvani {

// A picture that can be clicked. One that is missing leaves its frame empty.
class PictureWidget : public QAbstractButton {
 public:
  PictureWidget(QWidget* parent, const QString& name, std::filesystem::path folder,
                Qt::AspectRatioMode fitting);

  void display(std::string_view file);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::filesystem::path folder_;
  Qt::AspectRatioMode fitting_;
  std::string file_;
  std::optional<QPixmap> picture_;  // Read when it is first drawn.
  QPixmap scaled_;
};

// The picture that greets the user: it stands for three seconds, then shrinks away.
class Splash : public PictureWidget {
 public:
  Splash(QWidget* parent, std::filesystem::path folder, QRect area);

 private:
  void shrink();
  void dismiss();

  QTimer timer_;
  QPoint centre_;
};

}  // namespace qelvani
