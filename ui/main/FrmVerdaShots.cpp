// The screenshot run's pictures of the main window with the example simulation opened: the results
// grid after a run from the Run button (the nine graphs of the default layout), and the farm pages.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QEventLoop>
#include <QPushButton>

#include "ui/Screenshots.h"
#include "ui/main/FrmVerda.h"
#include "ui/main/PageSimulation.h"

namespace verda::ui {

namespace {

const TShotRegistration shot("ResultsGrid", [](TFrmVerda&) -> std::unique_ptr<QWidget> {
  auto w = std::make_unique<TFrmVerda>(1, QStringList{QString(VERDA_EXAMPLES_DIR) + "/default.rvsx"});
  w->resize(1366, 768);
  w->show();
  w->PageButtons()->button(pgSimulation)->click();
  QEventLoop loop;
  QObject::connect(w.get(), &TFrmVerda::RunEnded, &loop, &QEventLoop::quit);
  w->PageSimulation().Run()->click();
  loop.exec();
  return w;
});

// The example opened in a main window of the screen's size, showing one page.
std::unique_ptr<QWidget> ExampleOnPage(TMainPage page) {
  auto w = std::make_unique<TFrmVerda>(1, QStringList{QString(VERDA_EXAMPLES_DIR) + "/default.rvsx"});
  w->resize(1366, 768);
  w->show();
  w->PageButtons()->button(page)->click();
  return w;
}

const TShotRegistration climate("PageClimate", [](TFrmVerda&) { return ExampleOnPage(pgClimate); });
const TShotRegistration paddocks("PagePaddocks", [](TFrmVerda&) { return ExampleOnPage(pgPaddocks); });
const TShotRegistration biophysics("PageBiophysics", [](TFrmVerda&) { return ExampleOnPage(pgBiophysics); });

}  // namespace

}  // namespace verda::ui
