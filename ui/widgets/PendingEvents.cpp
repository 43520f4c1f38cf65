/*
 * Runs queued Qt events from inside long work: either all of them, or all but socket notifiers and
 * timers.
 */
#include "ui/widgets/PendingEvents.h"

#include <QCoreApplication>

namespace verda::ui {

void ProcessPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void ProcessInputAndPaint() {
  QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}

}  // namespace verda::ui
