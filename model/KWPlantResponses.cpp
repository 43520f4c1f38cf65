/*
 * Implements the plant response functions that need more than one expression: root density with
 * depth, one day's step of the low- and high-temperature stress series, and the protein fraction
 * and digestibility of forage. Each is a pure function of its arguments.
 */
#include "model/KWPlantResponses.h"

#include <algorithm>
#include <cmath>

#include "model/KWMath.h"

namespace verda {

namespace {

constexpr double Tiny = 1e-10;
constexpr double ProteinPerN = 6.25;
constexpr double DMPerC = 2.2222222;

}  // namespace

double RootDistn(const TPlantParams& p, double depth, double z) {
  const double scale = depth * p.Wr_depth_zh;
  // A zero or negative scale (no root front, or a zero Wr_depth_zh) gives zero density instead of
  // dividing by zero.
  if (scale <= 0) return 0;
  return 1 / (1 + std::pow(z * static_cast<double>(p.Wr_depth_mx) / scale, p.Wr_depth_q));
}

Single LowTempStressStep(const TPlantParams& p, double s, double Tmn, double Tmean) {
  // Warm night: recovery toward 1 by Tmean/Low_temp_crit_Tsum, e.g. s=0.5, Tmean=10, Tsum 100
  // gives 0.6. Cold: with Temp_mn_low 0 and Temp_mn_high 5, Tmn=2 multiplies s by 0.4.
  if (Tmn >= p.Temp_mn_high)
    return s < 1 && p.Low_temp_crit_Tsum > 0
               ? static_cast<Single>(std::min(1.0, s + std::max(0.0, Tmean / p.Low_temp_crit_Tsum)))
               : 1.0f;
  return static_cast<Single>(
      s * std::clamp((Tmn - p.Temp_mn_low) / (static_cast<double>(p.Temp_mn_high) - p.Temp_mn_low), 0.0, 1.0));
}

Single HighTempStressStep(const TPlantParams& p, double s, double Tmx, double Tmean) {
  if (Tmx > p.Temp_mx_low)
    return static_cast<Single>(
        s * std::clamp((p.Temp_mx_high - Tmx) / (static_cast<double>(p.Temp_mx_high) - p.Temp_mx_low), 0.0, 1.0));
  return s < 1 && p.High_temp_crit_Tsum > 0
             ? static_cast<Single>(std::min(1.0, s + std::max(0.0, (25 - Tmean) / p.High_temp_crit_Tsum)))
             : 1.0f;
}

// Protein is N × 6.25 over dry matter C × 2.2222222; C at or below 1e-10 gives 0.
double ProteinFraction(double N, double C) { return C > Tiny ? N * ProteinPerN / (C * DMPerC) : 0.0; }

double ForageDigestibility(double P, double S, double digF, double digP, double digS) {
  return (1 - P - S) * digF + P * digP + S * digS;
}

}  // namespace verda
