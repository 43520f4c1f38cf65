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

struct TShot {
  std::string Name;
  TShotOpen Open;
};

// One line in a window's source file adds its shot:
//   const TShotRegistration shot("GraphOptions", [](TFrmVerda& main) { return ...; });
class TShotRegistration {
 public:
  TShotRegistration(std::string name, TShotOpen open);
};

// The registered shots, by name.
std::vector<TShot> Shots();

// Saves the main window as FrmVerda.png and every registered shot; returns the names not written.
std::vector<std::string> TakeScreenshots(TFrmVerda& main, const QString& folder);

}  // namespace verda::ui
