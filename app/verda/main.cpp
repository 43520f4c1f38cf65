// The desktop program: the main window of the variant the program starts as.
#include <QApplication>

#include "ui/main/FrmVerda.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  verda::ui::TFrmVerda window(1);
  QApplication::setApplicationDisplayName(window.windowTitle());
  window.show();
  return QApplication::exec();
}
