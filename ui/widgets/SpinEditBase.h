// What the two spin edits share: an edit box with arrows whose arrows (buttons, arrow keys, wheel)
// step the value and raise OnUpClick or OnDownClick, and whose leaving re-clamps and reformats the
// value and raises OnExit. Keystrokes raise nothing: the window reacts to leaving and to the arrows.
#pragma once

#include <QAbstractSpinBox>

namespace verda::ui {

class TSpinEditBase : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEditBase(QWidget* parent = nullptr);

  void stepBy(int steps) override;
  // Wide enough for the widest value of the limits.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void OnUpClick();
  void OnDownClick();
  void OnExit();

 protected:
  // Moves the value by the given number of increments (clamped) and shows it.
  virtual void StepValue(int steps) = 0;
  // Shows the value read from the text, clamped and formatted.
  virtual void Reformat() = 0;
  // Characters a number of this control may hold; other keys are ignored.
  virtual bool NumberCharacter(QChar c) const = 0;
  // The widest text the value may need.
  virtual QString WidestText() const = 0;

  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  void focusOutEvent(QFocusEvent* event) override;
};

// Calls handler when the user leaves the spin edit or presses one of its arrows.
template <class Context, class F>
void OnSpinEdit(TSpinEditBase* edit, Context* context, F handler) {
  QObject::connect(edit, &TSpinEditBase::OnExit, context, handler);
  QObject::connect(edit, &TSpinEditBase::OnUpClick, context, handler);
  QObject::connect(edit, &TSpinEditBase::OnDownClick, context, handler);
}

}  // namespace verda::ui
