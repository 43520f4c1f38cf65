/*
 * Holds the behaviour both spin edits share on top of QAbstractSpinBox. Qt's arrow handling calls
 * stepBy, which hands the move to the subclass's StepValue and then raises a signal. Typing is
 * only filtered by character, and the text is converted only when the subclass reads it. Leaving
 * the control reformats it through Reformat and then raises OnExit.
 */
#include "ui/widgets/SpinEditBase.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace verda::ui {

TSpinEditBase::TSpinEditBase(QWidget* parent) : QAbstractSpinBox(parent) {
  setAccelerated(false);
  setKeyboardTracking(false);
  // The text is taken as it stands; reading it converts, limits and reformats.
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void TSpinEditBase::stepBy(int steps) {
  // A zero step moves nothing and raises no signal.
  if (steps == 0) return;
  StepValue(steps);
  if (steps > 0)
    emit OnUpClick();
  else
    emit OnDownClick();
}

QSize TSpinEditBase::sizeHint() const {
  ensurePolished();
  const QFontMetrics fm(font());
  const int h = lineEdit()->sizeHint().height();
  // A space and 2 pixels of room beyond the widest text; the style then adds the frame and arrows.
  const int w = fm.horizontalAdvance(WidestText() + u' ') + 2;
  QStyleOptionSpinBox opt;
  initStyleOption(&opt);
  return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, QSize(w, h), this);
}

// Layouts can never squeeze the control below its widest value.
QSize TSpinEditBase::minimumSizeHint() const { return sizeHint(); }

QAbstractSpinBox::StepEnabled TSpinEditBase::stepEnabled() const {
  return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

QValidator::State TSpinEditBase::validate(QString& input, int&) const {
  // Only the characters are checked, not their order; whether the text converts is decided when it
  // is read.
  for (const QChar c : input)
    if (!NumberCharacter(c)) return QValidator::Invalid;
  return QValidator::Acceptable;
}

void TSpinEditBase::fixup(QString&) const {}

void TSpinEditBase::focusOutEvent(QFocusEvent* event) {
  // Another window or a pop-up taking the focus is not leaving the control.
  const bool leaving = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
  // Reformat runs before the base handler and OnExit after it, so OnExit handlers read the
  // reformatted text.
  if (leaving) Reformat();
  QAbstractSpinBox::focusOutEvent(event);
  if (leaving) emit OnExit();
}

}  // namespace verda::ui
