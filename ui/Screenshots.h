// The screenshot run: each window and dialog registers, in its own source file, a named shot that
// opens it over the main window; the run saves the main window and every shot as FOLDER/<name>.png.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

class QWidget;

namespace verda::ui {

class TFrmVerda;

// Creates the window to photograph, filled as a user first sees it; the run shows, saves and frees it.
using TShotOpen = std::function<std::unique_ptr<QWidget>(TFrmVerda& main)>;
// Runs a modal window as the program does (its execute); the run saves the window once it is up
// and closes it as Cancel or the window's close button would.
using TShotExec = std::function<void(TFrmVerda& main)>;

struct TShot {
  std::string Name;
  TShotOpen Open;  // one of the two
  TShotExec Exec;
};

// One line in a window's source file (or a file of shots beside it) adds its shot:
//   const TShotRegistration shot("FrmAbout", [](TFrmVerda& main) { return ...; });
//   const TModalShotRegistration shot("FrmMilkUnits", [](TFrmVerda&) { bool l = true; TFrmMilkUnits().execute(l); });
class TShotRegistration {
 public:
  TShotRegistration(std::string name, TShotOpen open);
};
class TModalShotRegistration {
 public:
  TModalShotRegistration(std::string name, TShotExec exec);
};

// The registered shots, by name.
std::vector<TShot> Shots();

// Saves the main window as FrmVerda.png and every registered shot; returns the names not written.
std::vector<std::string> TakeScreenshots(TFrmVerda& main, const QString& folder);

}  // namespace verda::ui
