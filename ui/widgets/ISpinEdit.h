// The integer spin edit: a whole-number value limited to MinValue..MaxValue unless both limits are
// 0, stepped by Increment; a text that does not convert reads as MinValue.
#pragma once

#include "model/KWStuff.h"
#include "ui/widgets/SpinEditBase.h"

namespace verda::ui {

class TISpinEdit : public TSpinEditBase {
  Q_OBJECT

 public:
  explicit TISpinEdit(QWidget* parent = nullptr);

  Integer MinValue() const { return FMinValue; }
  void SetMinValue(Integer v) {
    FMinValue = v;
    updateGeometry();
  }
  Integer MaxValue() const { return FMaxValue; }
  void SetMaxValue(Integer v) {
    FMaxValue = v;
    updateGeometry();
  }
  Integer Increment() const { return FIncrement; }
  void SetIncrement(Integer v) { FIncrement = v; }

  // The text converted and limited; MinValue when the text is not a whole number.
  Integer Value() const;
  // Shows v limited to the range.
  void SetValue(Integer v);
  // v limited to MinValue..MaxValue, or v itself when both limits are 0.
  Integer CheckValue(Integer v) const;

 protected:
  void StepValue(int steps) override;
  void Reformat() override;
  bool NumberCharacter(QChar c) const override;
  QString WidestText() const override;

 private:
  Integer FMinValue = 0;
  Integer FMaxValue = 0;
  Integer FIncrement = 1;
};

// A whole number in text ("+12", " -3 "); false when the text is not one.
bool ParseInteger(const QString& text, Integer& value);

}  // namespace verda::ui
