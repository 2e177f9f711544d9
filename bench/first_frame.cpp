// Starts as the program does, on the given data folder, and exits once the window has been drawn.

#include <QApplication>
#include <QWindow>

#include "form/widgets/look.h"
#include "form/widgets/main_window.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  QApplication::setDesktopSettingsAware(false);
  const QApplication application(argc, argv);
  qelvani::applyLook();
  qelvani::MainWindow window(argv[1]);
  window.show();
  while (!window.windowHandle()->isExposed()) QApplication::processEvents();
  window.repaint();
}
