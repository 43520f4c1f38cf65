// Numeric helpers and response shapes shared by the model components, and the reproducible
// 32-bit linear congruential random generator that each climate store and simulation owns.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/KWStuff.h"

namespace verda {

inline Single MaxS(Single a, Single b) { return b >= a ? b : a; }
inline Single MinS(Single a, Single b) { return b > a ? a : b; }
inline Integer MaxI(Integer a, Integer b) { return b >= a ? b : a; }
inline Integer MinI(Integer a, Integer b) { return b > a ? a : b; }

inline double Ramp(double x, double a, double b) {
  const double lo = std::min(a, b);
  const double hi = std::max(a, b);
  if (lo * 1.00001 > hi) return x >= lo ? 1.0 : 0.0;
  const double r = (x - lo) / (hi - lo);
  return r < 0 ? 0 : (r > 1 ? 1 : r);
}

double TR(double x, double xmn, double xref, double xopt, double q);
double Beta(double x, double mn, double mx, double opt, double q);
double NRH(double theta, double Pm, double alpha, double I);
double fn_PeakScale(double a, double xm, double x);
double fn_RampScale(double h, double x1, double x0, double x);
double HalfLifeRate(double t);

// Rounding of the model: halves go to the even neighbour; Trunc drops the fraction. Both give 0
// for NaN and the nearest end of the range beyond it.
std::int64_t Round(double x);
std::int64_t Trunc(double x);

// The generator: seed := seed * 134775813 + 1 (mod 2^32); Random = seed * 2^-32. Each owner keeps
// its own, so draws of one simulation never depend on what another did.
class TRandomGen {
 public:
  explicit TRandomGen(std::uint32_t seed = 1) : FSeed(seed) {}
  void SetSeed(std::uint32_t seed) { FSeed = seed; }
  std::uint32_t Seed() const { return FSeed; }
  double Random();
  // a + Trunc(Random * (b - a + 1)), an integer in a..b.
  Integer RandomInt(Integer a, Integer b);

 private:
  std::uint32_t FSeed;
};

}  // namespace verda
