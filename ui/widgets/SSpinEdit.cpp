/*
 * Implements the single-precision spin edit on the shared base. The line edit's text is the only
 * store of the value: Value parses and clamps it on each read, and SetValue clamps, formats and
 * writes it back. Stepping, reformatting on leave and the width hint all go through these two, and
 * Decimals ties the shown precision to the increment.
 */
#include "ui/widgets/SSpinEdit.h"

#include <charconv>
#include <cmath>

#include <QLineEdit>

#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda::ui {

bool ParseSingle(const QString& text, Single& value) {
  std::string s = text.trimmed().toStdString();
  // from_chars takes no leading plus, so it is dropped first; "+-1" is refused rather than read as
  // -1.
  if (!s.empty() && s[0] == '+') {
    s.erase(0, 1);
    if (!s.empty() && s[0] == '-') return false;
  }
  // from_chars ignores the locale, so "1,5" becomes "1.5".
  for (char& c : s)
    if (c == ',') c = '.';
  if (s.empty()) return false;
  double d = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), d);
  // The whole text must convert: "1.5x" stops at the x and is refused, as are inf and nan.
  if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(d)) return false;
  value = static_cast<Single>(d);
  // A double beyond float range, such as 1e40, becomes infinite on the cast and is refused.
  return std::isfinite(value);
}

TSSpinEdit::TSSpinEdit(QWidget* parent) : TSpinEditBase(parent) { SetValue(0); }

void TSSpinEdit::SetIncrement(Single v) {
  // Read with the old decimals, then rewritten with the new ones.
  const Single current = Value();
  FIncrement = v;
  SetValue(current);
  updateGeometry();
}

int TSSpinEdit::Decimals() const {
  if (!(FIncrement > 0)) return 2;
  // Increment 0.001 gives round(1 + 3) = 4 decimals; 0.1 gives 2; 1 gives 1, shown as 2.
  const auto d = static_cast<int>(Round(1.0 - std::log10(static_cast<double>(FIncrement))));
  return d <= 1 ? 2 : d;
}

Single TSSpinEdit::CheckValue(Single v) const {
  if (FMinValue == 0 && FMaxValue == 0) return v;
  if (v < FMinValue) return FMinValue;
  if (v > FMaxValue) return FMaxValue;
  return v;
}

Single TSSpinEdit::Value() const {
  Single v = 0;
  if (!ParseSingle(text(), v)) return FMinValue;
  return CheckValue(v);
}

void TSSpinEdit::SetValue(Single v) {
  lineEdit()->setText(QString::fromStdString(FormatFixed(CheckValue(v), 0, Decimals())));
}

void TSSpinEdit::StepValue(int steps) {
  SetValue(static_cast<Single>(static_cast<double>(Value()) + steps * static_cast<double>(FIncrement)));
}

void TSSpinEdit::Reformat() { SetValue(Value()); }

bool TSSpinEdit::NumberCharacter(QChar c) const {
  return c.isDigit() || c == u'+' || c == u'-' || c == u'.' || c == u',' || c == u'e' || c == u'E' || c == u' ';
}

QString TSSpinEdit::WidestText() const {
  QString w = QString::fromStdString(FormatFixed(100, 0, Decimals()));
  for (const Single v : {FMinValue, FMaxValue}) {
    const QString t = QString::fromStdString(FormatFixed(v, 0, Decimals()));
    if (t.size() > w.size()) w = t;
  }
  return w;
}

}  // namespace verda::ui
