// The desktop program: the main window of the variant the program starts as, with the files named
// on the command line opened when it is first shown, then the splash centred on it for its minimum
// time. Without a display it runs on the offscreen platform. "--screenshots FOLDER" saves a picture
// of every window and dialog into FOLDER and quits.
#include <cstdio>

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "graph/GuiApplication.h"
#include "ui/Screenshots.h"
#include "ui/dialogs/FrmSplash.h"
#include "ui/main/FrmVerda.h"

int main(int argc, char* argv[]) {
  verda::graph::ChoosePlatformFromEnvironment();
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(":/verda.svg"));
  QGuiApplication::setDesktopFileName("verda");
  QString shotFolder;
  QStringList files;
  const QStringList args = QApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--screenshots" && i + 1 < args.size()) shotFolder = args[++i];
    else files << args[i];
  }

  verda::ui::TFrmVerda window(1, files);
  QApplication::setApplicationDisplayName(QString::fromStdString(window.FrmOptions().ProgNameFull()));
  window.show();
  if (!shotFolder.isEmpty()) {
    QTimer::singleShot(0, &window, [&window, shotFolder] {
      const auto failed = verda::ui::TakeScreenshots(window, shotFolder);
      for (const auto& name : failed) std::fprintf(stderr, "Could not save the picture of %s\n", name.c_str());
      window.close();
      QApplication::exit(failed.empty() ? 0 : 1);
    });
    return QApplication::exec();
  }
  const verda::TVDFrmOptions& options = window.FrmOptions();
  auto* splash = new verda::ui::TFrmSplash(options.ModelNo(), QString::fromStdString(options.ProgNameFull()),
                                           options.kw());
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->ShowOver(window);
  return QApplication::exec();
}
