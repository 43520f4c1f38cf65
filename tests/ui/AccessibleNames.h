// Finds the controls of a window that carry no accessible name, so a test can show that every
// control is named after its caption.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace verda::ui::test {

inline QStringList UnnamedControls(const QWidget& window) {
  QStringList unnamed;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    const bool control = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
                         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
                         qobject_cast<const QAbstractItemView*>(w);
    // Editors inside spin and combo boxes are named by their owner.
    const bool inner = qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) ||
                       qobject_cast<const QComboBox*>(w->parentWidget());
    if (control && !inner && w->accessibleName().isEmpty())
      unnamed << QString::fromLatin1(w->metaObject()->className()) + " " + w->objectName();
  }
  return unnamed;
}

}  // namespace verda::ui::test
