// The desktop program: the main window of the variant the program starts as ("--variant N", else the
// variant the settings keep from the last start), with the files named on the command line opened
// when it is first shown, then the splash centred on it for its minimum time. Without a display it
// runs on the offscreen platform. "--screenshots FOLDER" saves a picture of every window and dialog
// into FOLDER and quits; "--editor pasture" or "--editor crop" opens the plant editor alone,
// "--climate FILE" (a SILO file) giving the crop phenology analysis its climate; "--editor water"
// opens the soil water editor alone, "--editor nutrient" the soil nutrient editor.
#include <cstdio>

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "graph/GuiApplication.h"
#include "io/SILOReader.h"
#include "io/SettingsRegistry.h"
#include "model/Climate.h"
#include "ui/Screenshots.h"
#include "ui/dialogs/FrmSplash.h"
#include "ui/editors/FrmNutrient.h"
#include "ui/editors/FrmPlant.h"
#include "ui/editors/FrmWater.h"
#include "ui/main/FrmVerda.h"
#include "ui/main/StartArguments.h"

namespace {

// An editor on its own: 0 when closed, 2 for a kind it does not know.
int RunEditor(verda::Integer variant, const QString& kind, const QString& climateFile) {
  if (kind != "pasture" && kind != "crop" && kind != "water" && kind != "nutrient") {
    std::fprintf(stderr, "--editor takes pasture, crop, water or nutrient\n");
    return 2;
  }
  verda::TVDFrmOptions options(variant);
  options.ReadFromReg();
  if (kind == "nutrient") {
    verda::ui::TFrmNutrient window(options);
    window.execute();
    return 0;
  }
  if (kind == "water") {
    verda::ui::TFrmWater window(options);
    window.execute();
    return 0;
  }
  verda::TClimate climate;
  const bool withClimate =
      !climateFile.isEmpty() && verda::LoadSILOClimate(climate, climateFile.toStdString()).Loaded;
  if (!climateFile.isEmpty() && !withClimate)
    std::fprintf(stderr, "Can't find file: %s\n", climateFile.toLocal8Bit().constData());
  verda::ui::TFrmPlant window(options, kind == "crop" ? verda::pkCrop : verda::pkPasture,
                              withClimate ? &climate : nullptr);
  window.execute();
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  verda::graph::ChoosePlatformFromEnvironment();
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(":/verda.svg"));
  QGuiApplication::setDesktopFileName("verda");
  const verda::ui::TStartArguments start =
      verda::ui::ReadStartArguments(QApplication::arguments(), verda::TSettingsRegistry::DefaultFile());
  if (!start.Problem.isEmpty()) {
    std::fprintf(stderr, "%s\n", start.Problem.toLocal8Bit().constData());
    return 2;
  }
  if (!start.Editor.isEmpty()) return RunEditor(start.Variant, start.Editor, start.ClimateFile);
  const QString& shotFolder = start.ShotFolder;

  verda::ui::TFrmVerda window(start.Variant, start.Files);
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
