#include "ui/Screenshots.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include "ui/main/FrmVerda.h"

namespace verda::ui {

namespace {

std::vector<TShot>& Registry() {
  static std::vector<TShot> shots;
  return shots;
}

// Lets the window be laid out, exposed and painted before it is grabbed.
void Settle(QWidget& w) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 2000 && (w.windowHandle() == nullptr || !w.windowHandle()->isExposed()))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  while (t.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

bool Save(QWidget& w, const QString& folder, const std::string& name) {
  Settle(w);
  return w.grab().save(QDir(folder).filePath(QString::fromStdString(name) + ".png"), "PNG");
}

}  // namespace

TShotRegistration::TShotRegistration(std::string name, TShotOpen open) {
  Registry().push_back({std::move(name), std::move(open)});
}

std::vector<TShot> Shots() {
  std::vector<TShot> shots = Registry();
  std::sort(shots.begin(), shots.end(), [](const TShot& a, const TShot& b) { return a.Name < b.Name; });
  return shots;
}

std::vector<std::string> TakeScreenshots(TFrmVerda& main, const QString& folder) {
  std::vector<std::string> failed;
  QDir().mkpath(folder);
  main.show();
  if (!Save(main, folder, "FrmVerda")) failed.push_back("FrmVerda");
  for (const TShot& shot : Shots()) {
    std::unique_ptr<QWidget> w = shot.Open(main);
    if (!w) {
      failed.push_back(shot.Name);
      continue;
    }
    w->show();
    if (!Save(*w, folder, shot.Name)) failed.push_back(shot.Name);
    w->close();
  }
  return failed;
}

}  // namespace verda::ui
