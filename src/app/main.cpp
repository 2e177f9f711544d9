#include <QApplication>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "form/widgets/look.h"
#include "form/widgets/main_window.h"

int main(int argc, char** argv) {
  // Under a file size limit a write should fail and be reported, not kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication::setDesktopSettingsAware(false);
  const QApplication application(argc, argv);
  QApplication::setApplicationName("Qelvani");
  qelvani::applyLook();
  try {
    qelvani::MainWindow window(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                               "data");
    window.show();
    return QApplication::exec();
  } catch (const qelvani::TableError& error) {
    std::fprintf(stderr, "%s %s\n", error.what(), error.reason().c_str());
    qelvani::reportFailedStart(error);
    return 1;
  }
}
