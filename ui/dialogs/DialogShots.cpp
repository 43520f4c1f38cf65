// The dialogs in the screenshot run, each filled as the program first shows it.
#include <QWidget>

#include "farm/KWSim.h"
#include "io/ProgramVersion.h"
#include "ui/Screenshots.h"
#include "ui/dialogs/FrmAbout.h"
#include "ui/dialogs/FrmCopyMsg.h"
#include "ui/dialogs/FrmGHGfactors.h"
#include "ui/dialogs/FrmGraphOptions.h"
#include "ui/dialogs/FrmImportModule.h"
#include "ui/dialogs/FrmLayoutSave.h"
#include "ui/dialogs/FrmMilkUnits.h"
#include "ui/dialogs/FrmParamsSave.h"
#include "ui/dialogs/FrmSplash.h"
#include "ui/main/FrmVerda.h"

namespace verda::ui {

namespace {

// The program's full name, as the options store it, converted for the windows.
QString FullName(TFrmVerda& main) { return QString::fromStdString(main.FrmOptions().ProgNameFull()); }

// Filled as the program fills it, without running its exec, so the run shows and saves it as a
// plain window.
const TShotRegistration about("FrmAbout", [](TFrmVerda& main) {
  auto w = std::make_unique<TFrmAbout>();
  w->Fill(FullName(main));
  return std::unique_ptr<QWidget>(std::move(w));
});

const TShotRegistration splash("FrmSplash", [](TFrmVerda& main) {
  const TVDFrmOptions& o = main.FrmOptions();
  auto w = std::make_unique<TFrmSplash>(o.ModelNo(), FullName(main), o.kw());
  // The splash places itself over the main window before the run shows it.
  w->ShowOver(main);
  return std::unique_ptr<QWidget>(std::move(w));
});

const TModalShotRegistration paddockCopy("FrmCopyMsg", [](TFrmVerda& main) {
  // Centred on the main window with kind 1, so it appears as the paddock copy message.
  TFrmCopyMsg(&main).executeCentred(main, 1);
});

const TModalShotRegistration ghg("FrmGHGfactors", [](TFrmVerda& main) {
  // The factors a fresh simulation of the options' model gives, the values the window would first
  // show.
  TGHGfactors factors = TKWsim(main.FrmOptions().ModelNo()).GHGfactors();
  TFrmGHGfactors(&main).execute(factors);
});

const TModalShotRegistration graphOptions("FrmGraphOptions", [](TFrmVerda& main) {
  // A copy of the options, so the window's edits never reach the main window's own.
  TVDGraphOptions options = main.FrmOptions();
  TFrmGraphOptions(&main).execute(options);
});

const TModalShotRegistration milk("FrmMilkUnits", [](TFrmVerda& main) {
  // The window edits this local copy; the options keep their own value.
  bool litres = main.FrmOptions().MilkUnits_L();
  TFrmMilkUnits(&main).execute(litres);
});

const TModalShotRegistration paramsSave("FrmParamsSave", [](TFrmVerda& main) {
  QString name = "Ryegrass";
  TFrmParamsSave(&main).execute(main.FrmOptions(), name);
});

const TModalShotRegistration importModule("FrmImportModule", [](TFrmVerda& main) {
  QString name = "Ryegrass";
  // Sample file properties for the window to show; no file is read.
  const TFileProps props{main.FrmOptions().ProgName(), ProgramVersion().Text, "farmer", "3/04/2025; 10.15.42"};
  TFrmImportModule(&main).execute("/home/farmer/Ryegrass.plx", name, props);
});

const TModalShotRegistration layoutSave("FrmLayoutSave", [](TFrmVerda& main) {
  QString name = "Cut trial";
  // The same window class twice, told apart by caption; the export profile shot is registered
  // under its own file name.
  TFrmLayoutSave(CaptionSaveLayout, &main).execute(name);
});

const TModalShotRegistration exportProfileSave("FrmLayoutSave_ExportProfile", [](TFrmVerda& main) {
  QString name = "All variables";
  TFrmLayoutSave(CaptionSaveExportProfile, &main).execute(name);
});

}  // namespace

}  // namespace verda::ui
