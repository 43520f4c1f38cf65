// The desktop program: the main window of the variant the program starts as, then the splash
// centred on it for its minimum time. Without a display it runs on the offscreen platform.
// "--screenshots FOLDER" saves a picture of every window and dialog into FOLDER and quits;
// "--editor pasture" or "--editor crop" opens the plant editor alone, "--climate FILE" (a SILO
// file) giving the crop phenology analysis its climate.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QTimer>

#include "graph/GuiApplication.h"
#include "io/SILOReader.h"
#include "model/Climate.h"
#include "ui/Screenshots.h"
#include "ui/dialogs/FrmSplash.h"
#include "ui/editors/FrmPlant.h"
#include "ui/main/FrmVerda.h"

int main(int argc, char* argv[]) {
  verda::graph::ChoosePlatformFromEnvironment();
  QApplication app(argc, argv);
  QString shotFolder;
  const char* editor = nullptr;
  const char* climateFile = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshots") == 0) shotFolder = QString::fromLocal8Bit(argv[i + 1]);
    if (std::strcmp(argv[i], "--editor") == 0) editor = argv[i + 1];
    if (std::strcmp(argv[i], "--climate") == 0) climateFile = argv[i + 1];
  }
  if (editor != nullptr) {
    const bool crop = std::strcmp(editor, "crop") == 0;
    if (!crop && std::strcmp(editor, "pasture") != 0) {
      std::fprintf(stderr, "--editor takes pasture or crop\n");
      return 2;
    }
    verda::TVDFrmOptions options(1);
    options.ReadFromReg();
    verda::TClimate climate;
    const bool withClimate = climateFile != nullptr && verda::LoadSILOClimate(climate, climateFile).Loaded;
    if (climateFile != nullptr && !withClimate) std::fprintf(stderr, "Can't find file: %s\n", climateFile);
    verda::ui::TFrmPlant window(options, crop ? verda::pkCrop : verda::pkPasture, withClimate ? &climate : nullptr);
    window.execute();
    return 0;
  }

  verda::ui::TFrmVerda window(1);
  QApplication::setApplicationDisplayName(window.windowTitle());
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
