// The single-precision spin edit: a value limited to MinValue..MaxValue unless both limits are 0,
// stepped by Increment and shown with the decimals the increment calls for; a text that does not
// convert reads as MinValue. Decimals show with a full stop; a comma is read as one too.
#pragma once

#include "model/KWStuff.h"
#include "ui/widgets/SpinEditBase.h"

namespace verda::ui {

class TSSpinEdit : public TSpinEditBase {
  Q_OBJECT

 public:
  explicit TSSpinEdit(QWidget* parent = nullptr);

  Single MinValue() const { return FMinValue; }
  void SetMinValue(Single v) {
    FMinValue = v;
    updateGeometry();
  }
  Single MaxValue() const { return FMaxValue; }
  void SetMaxValue(Single v) {
    FMaxValue = v;
    updateGeometry();
  }
  Single Increment() const { return FIncrement; }
  // Sets the step and shows the value with the decimals it calls for.
  void SetIncrement(Single v);

  // Decimals shown: round(1 - log10(Increment)), and 2 whenever that gives 1 or less.
  int Decimals() const;
  Single Value() const;
  void SetValue(Single v);
  Single CheckValue(Single v) const;

 protected:
  void StepValue(int steps) override;
  void Reformat() override;
  bool NumberCharacter(QChar c) const override;
  QString WidestText() const override;

 private:
  Single FMinValue = 0;
  Single FMaxValue = 0;
  Single FIncrement = 1;
};

// A decimal number in text with a full stop or a comma; false when the text is not one.
bool ParseSingle(const QString& text, Single& value);

}  // namespace verda::ui
