// The desktop program: the main window of the variant the program starts as, then the splash
// centred on it for its minimum time.
#include <QApplication>

#include "ui/dialogs/FrmSplash.h"
#include "ui/main/FrmVerda.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  verda::ui::TFrmVerda window(1);
  QApplication::setApplicationDisplayName(window.windowTitle());
  window.show();
  const verda::TVDFrmOptions& options = window.FrmOptions();
  auto* splash = new verda::ui::TFrmSplash(options.ModelNo(), QString::fromStdString(options.ProgNameFull()),
                                           options.kw());
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->ShowOver(window);
  return QApplication::exec();
}
