// Interpolation on a curve and the graph's data as tab-separated text.
#include <charconv>
#include <cmath>

#include "results/KWGraph2.h"

namespace verda {

namespace {

// b at a = ai on the first segment of (a, b) that encloses ai; the mean of its two b values when
// the segment has no width; 0 when no segment encloses ai.
Single Interpolate(const TCurveArray& a, const TCurveArray& b, int last, Single ai) {
  for (int j = 0; j < last; ++j) {
    const double a0 = a[j], a1 = a[j + 1];
    if ((a0 <= ai && ai <= a1) || (a1 <= ai && ai <= a0)) {
      const double d = a1 - a0;
      if (d != 0) return static_cast<Single>(b[j] + (ai - a0) * (b[j + 1] - b[j]) / d);
      return static_cast<Single>((static_cast<double>(b[j]) + b[j + 1]) / 2);
    }
  }
  return 0;
}

// A value in plain decimals, shortest text that reads back as the same single value; very large
// and very small magnitudes in exponent form.
std::string NumberText(Single v) {
  if (v == 0) return "0";  // also a negative zero
  char buf[64];
  const float a = std::fabs(v);
  const auto format = (a == 0 || (a >= 1e-5f && a < 1e15f)) ? std::chars_format::fixed : std::chars_format::general;
  const auto res = std::to_chars(buf, buf + sizeof buf, v, format);
  return std::string(buf, res.ptr);
}

}  // namespace

Single TKWGraph2::y_of_x(int cn, Single xi) const {
  if (cn < 1 || cn > MaxGraphCurves) return 0;
  return Interpolate(x[cn], y[cn], NoPts(), xi);
}

Single TKWGraph2::x_of_y(int cn, Single yi) const {
  if (cn < 1 || cn > MaxGraphCurves) return 0;
  return Interpolate(y[cn], x[cn], NoPts(), yi);
}

std::string TKWGraph2::DataText() const {
  std::string text = "x1\ty1";
  for (int k = 2; k <= NoCurves(); ++k) text += "\tx" + std::to_string(k) + "\ty" + std::to_string(k);
  for (int j = 0; j <= NoPts(); ++j) {
    text += "\r\n";
    for (int k = 1; k <= NoCurves(); ++k) {
      if (k > 1) text += '\t';
      text += NumberText(x[k][j]) + '\t' + NumberText(y[k][j]);
    }
  }
  return text;
}

}  // namespace verda
