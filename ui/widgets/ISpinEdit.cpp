/*
 * Integer spin-edit behaviour on top of TSpinEditBase: the text is parsed with ParseInteger and
 * limited by CheckValue, and each step and reformat writes back through SetValue.
 */
#include "ui/widgets/ISpinEdit.h"

#include <charconv>
#include <limits>

#include <QLineEdit>

namespace verda::ui {

// The plus sign is stripped because from_chars takes none, and "+-5" is rejected. Trailing
// characters such as "12a", or a number out of Integer's range, also fail.
bool ParseInteger(const QString& text, Integer& value) {
  std::string s = text.trimmed().toStdString();
  if (!s.empty() && s[0] == '+') {
    s.erase(0, 1);
    if (!s.empty() && s[0] == '-') return false;
  }
  if (s.empty()) return false;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), value);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

TISpinEdit::TISpinEdit(QWidget* parent) : TSpinEditBase(parent) { SetValue(0); }

// For example, with limits 1..10, 0 gives 1 and 12 gives 10.
Integer TISpinEdit::CheckValue(Integer v) const {
  if (FMinValue == 0 && FMaxValue == 0) return v;
  if (v < FMinValue) return FMinValue;
  if (v > FMaxValue) return FMaxValue;
  return v;
}

Integer TISpinEdit::Value() const {
  Integer v = 0;
  if (!ParseInteger(text(), v)) return FMinValue;
  return CheckValue(v);
}

void TISpinEdit::SetValue(Integer v) { lineEdit()->setText(QString::number(CheckValue(v))); }

void TISpinEdit::StepValue(int steps) {
  // The sum is formed in long long and clamped to Integer's range before it is shown.
  const long long next = static_cast<long long>(Value()) + static_cast<long long>(steps) * FIncrement;
  const long long lo = std::numeric_limits<Integer>::min(), hi = std::numeric_limits<Integer>::max();
  SetValue(static_cast<Integer>(next < lo ? lo : (next > hi ? hi : next)));
}

void TISpinEdit::Reformat() { SetValue(Value()); }

bool TISpinEdit::NumberCharacter(QChar c) const {
  return c.isDigit() || c == u'+' || c == u'-' || c == u' ';
}

// The text is at least four digits wide; a limit such as -10000 with more characters widens it.
QString TISpinEdit::WidestText() const {
  QString w = QStringLiteral("0000");
  for (const Integer v : {FMinValue, FMaxValue}) {
    const QString t = QString::number(v);
    if (t.size() > w.size()) w = t;
  }
  return w;
}

}  // namespace verda::ui
