#include "ui/dialogs/FrmLayoutSave.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace verda::ui {

namespace {

bool IsEnter(const QKeyEvent& e) { return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter; }
bool IsEnterOrEsc(const QKeyEvent& e) { return IsEnter(e) || e.key() == Qt::Key_Escape; }

}  // namespace

TFrmLayoutSave::TFrmLayoutSave(const QString& caption, QWidget* parent)
    : TNameDialog(caption, QStringLiteral("Layout name:"), parent) {
  // The name field keeps its key releases to itself; the window watches them there.
  NameEdit()->installEventFilter(this);
}

// Enter and Esc act when the key is released, so their press does nothing.
void TFrmLayoutSave::keyPressEvent(QKeyEvent* event) {
  if (IsEnterOrEsc(*event)) {
    event->accept();
    return;
  }
  TNameDialog::keyPressEvent(event);
}

void TFrmLayoutSave::keyReleaseEvent(QKeyEvent* event) {
  if (!ReleasedEnterOrEsc(*event)) TNameDialog::keyReleaseEvent(event);
}

bool TFrmLayoutSave::eventFilter(QObject* watched, QEvent* event) {
  if (watched == NameEdit() && event->type() == QEvent::KeyRelease)
    return ReleasedEnterOrEsc(*static_cast<QKeyEvent*>(event));
  return TNameDialog::eventFilter(watched, event);
}

bool TFrmLayoutSave::ReleasedEnterOrEsc(const QKeyEvent& event) {
  if (event.isAutoRepeat() || !IsEnterOrEsc(event)) return false;
  if (IsEnter(event)) {
    OkButton()->click();
  } else {
    reject();
  }
  return true;
}

}  // namespace verda::ui
