// The desktop program: the main window of the variant the program starts as, with the files named
// on the command line opened when it is first shown.
#include <QApplication>
#include <QIcon>

#include "ui/main/FrmVerda.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(":/verda.svg"));
  QGuiApplication::setDesktopFileName("verda");
  verda::ui::TFrmVerda window(1, QApplication::arguments().mid(1));
  QApplication::setApplicationDisplayName(QString::fromStdString(window.FrmOptions().ProgNameFull()));
  window.show();
  return QApplication::exec();
}
