/*
 * Collects named shots, registered from other source files at static initialisation, and
 * photographs them over the main window into PNG files. Registrations push into one function-local
 * registry; Shots hands out a copy sorted by name, and TakeScreenshots walks that copy after
 * saving the main window itself. Windows that are plain widgets are created, shown, saved and
 * closed; modal windows are run through their own exec, and a zero-time timer saves and closes
 * them from inside their event loop. Each picture is the grabbed window under a drawn caption
 * strip.
 */
#include "ui/Screenshots.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/main/FrmVerda.h"

namespace verda::ui {

namespace {

// A function-local static, so registrations made by global objects in other files find it built
// whatever order those files initialise in.
std::vector<TShot>& Registry() {
  static std::vector<TShot> shots;
  return shots;
}

// Lets the window be laid out, exposed and painted before it is grabbed.
void Settle(QWidget& w) {
  QElapsedTimer t;
  t.start();
  // Waits at most 2 s for the window to be exposed; the second loop then pads to 300 ms since the
  // start, so a slow exposure adds no further wait.
  while (t.elapsed() < 2000 && (w.windowHandle() == nullptr || !w.windowHandle()->isExposed()))
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  while (t.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The window's picture under a strip showing its caption, as a title bar would.
bool Save(QWidget& w, const QString& folder, const std::string& name) {
  Settle(w);
  const QPixmap body = w.grab();
  // The caption strip is one font line plus 10 px; a 16 px font gives a 26 px strip above the
  // body.
  const int strip = QFontMetrics(w.font()).height() + 10;
  QImage picture(body.width(), body.height() + strip, QImage::Format_RGB32);
  picture.fill(QColor(60, 60, 60));
  QPainter p(&picture);
  p.setPen(Qt::white);
  p.setFont(w.font());
  p.drawText(QRect(8, 0, body.width() - 16, strip), Qt::AlignVCenter | Qt::AlignLeft, w.windowTitle());
  p.drawPixmap(0, strip, body);
  p.end();
  return picture.save(QDir(folder).filePath(QString::fromStdString(name) + ".png"), "PNG");
}

// Runs the modal window and saves it from inside its event loop.
bool SaveModal(const TShot& shot, TFrmVerda& main, const QString& folder) {
  bool saved = false;
  // Queued before Exec blocks, the timer fires once the modal window's event loop runs; closing
  // the window is what lets Exec return.
  QTimer::singleShot(0, &main, [&] {
    // With no modal window up, nothing is saved and the shot is reported as failed.
    if (QWidget* w = QApplication::activeModalWidget()) {
      saved = Save(*w, folder, shot.Name);
      w->close();
    }
  });
  shot.Exec(main);
  return saved;
}

}  // namespace

TShotRegistration::TShotRegistration(std::string name, TShotOpen open) {
  // The unused member of the pair is left empty; TakeScreenshots tells the two kinds apart by
  // whether Exec is set.
  Registry().push_back({std::move(name), std::move(open), {}});
}

TModalShotRegistration::TModalShotRegistration(std::string name, TShotExec exec) {
  Registry().push_back({std::move(name), {}, std::move(exec)});
}

std::vector<TShot> Shots() {
  std::vector<TShot> shots = Registry();
  // Sorting makes the run's order, and so the file list, independent of registration order.
  std::sort(shots.begin(), shots.end(), [](const TShot& a, const TShot& b) { return a.Name < b.Name; });
  return shots;
}

std::vector<std::string> TakeScreenshots(TFrmVerda& main, const QString& folder) {
  std::vector<std::string> failed;
  // The folder is created first, with any missing parents.
  QDir().mkpath(folder);
  main.show();
  if (!Save(main, folder, "FrmVerda")) failed.push_back("FrmVerda");
  for (const TShot& shot : Shots()) {
    if (shot.Exec) {
      if (!SaveModal(shot, main, folder)) failed.push_back(shot.Name);
      continue;
    }
    // A shot whose Open gives no window is reported as failed without being saved.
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
