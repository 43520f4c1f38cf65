// The screenshot run's picture of the results grid: the example simulation opened in a main window
// and run from its Run button, the Simulation page showing the nine graphs of the default layout.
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

}  // namespace

}  // namespace verda::ui
