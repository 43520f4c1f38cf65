#include "model/KWMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace verda {

double TR(double x, double xmn, double xref, double xopt, double q) {
  if (x < xmn) return 0;
  const double xp = std::min(x, xopt);
  return std::pow((xp - xmn) / (xref - xmn), q) * ((1 + q) * xopt - xmn - q * xp) /
         ((1 + q) * xopt - xmn - q * xref);
}

double Beta(double x, double mn, double mx, double opt, double q) {
  if (x < mn || x > mx) return 0;
  const double e = q * (mx - opt) / (opt - mn);
  return (std::pow(x - mn, q) * std::pow(mx - x, e)) / (std::pow(opt - mn, q) * std::pow(mx - opt, e));
}

double NRH(double theta, double Pm, double alpha, double I) {
  const double s = alpha * I + Pm;
  // With theta 1 the discriminant is a square that rounding can push a hair below zero.
  if (theta > 0) return (s - std::sqrt(std::max(0.0, s * s - 4 * theta * alpha * I * Pm))) / (2 * theta);
  return s > 0 ? alpha * I * Pm / s : 0;
}

double fn_PeakScale(double a, double xm, double x) {
  return std::pow(x / xm, a) * std::exp(a * (1 - x / xm));
}

double fn_RampScale(double h, double x1, double x0, double x) {
  if (x <= x0) return 0;
  if (x >= x1) return 1;
  const double r = (x - x0) / (x1 - x0);
  return std::pow(r, h) * ((h + 1) * x1 - x0 - h * x) / (x1 - x0);
}

double HalfLifeRate(double t) { return t > 0 ? std::log(2.0) / t : -1; }

namespace {

// A whole double as an integer: NaN gives 0 and values beyond the integer range its nearest end.
std::int64_t Saturate(double whole) {
  constexpr double top = 9223372036854775807.0;  // 2^63, the first double above the range
  if (std::isnan(whole)) return 0;
  if (whole >= top) return std::numeric_limits<std::int64_t>::max();
  if (whole < -top) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(whole);
}

}  // namespace

std::int64_t Round(double x) { return Saturate(std::nearbyint(x)); }
std::int64_t Trunc(double x) { return Saturate(std::trunc(x)); }

double TRandomGen::Random() {
  FSeed = FSeed * 134775813u + 1u;
  return FSeed * (1.0 / 4294967296.0);
}

Integer TRandomGen::RandomInt(Integer a, Integer b) {
  return static_cast<Integer>(a + Trunc(Random() * (static_cast<double>(b) - a + 1)));
}

}  // namespace verda
