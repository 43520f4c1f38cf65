#include "ui/widgets/SpinEditBase.h"

#include <QLineEdit>

namespace verda::ui {

TSpinEditBase::TSpinEditBase(QWidget* parent) : QAbstractSpinBox(parent) {
  setAccelerated(false);
  setKeyboardTracking(false);
  // The text is taken as it stands; reading it converts, limits and reformats.
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void TSpinEditBase::stepBy(int steps) {
  if (steps == 0) return;
  StepValue(steps);
  if (steps > 0)
    emit OnUpClick();
  else
    emit OnDownClick();
}

QAbstractSpinBox::StepEnabled TSpinEditBase::stepEnabled() const {
  return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

QValidator::State TSpinEditBase::validate(QString& input, int&) const {
  for (const QChar c : input)
    if (!NumberCharacter(c)) return QValidator::Invalid;
  return QValidator::Acceptable;
}

void TSpinEditBase::fixup(QString&) const {}

void TSpinEditBase::focusOutEvent(QFocusEvent* event) {
  Reformat();
  QAbstractSpinBox::focusOutEvent(event);
  emit OnExit();
}

}  // namespace verda::ui
