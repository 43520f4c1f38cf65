// The plant's response functions as pure functions of parameters and drivers: the daily step, the
// temperature-stress series, the paddock's forage quality and the grazing animal's selection use
// them, and so does the plant editor's drawing of them.
#pragma once

#include <cmath>

#include "model/KWMath.h"
#include "model/KWPlantParams.h"

namespace verda {

// Root density at depth z (m) relative to the surface, with the root front at depth (m).
double RootDistn(const TPlantParams& p, double depth, double z);

// The water content below which transpiration declines, th_r_coeff of the way from wilting point
// to field capacity.
inline Single TranspDeclineStart(Single thW, Single thFC, Single th_r_coeff) {
  return static_cast<Single>(thW + th_r_coeff * (static_cast<double>(thFC) - thW));
}

// Transpiration factor of a layer at water content th between the layer's wilting point, the
// content where the decline starts, field capacity and saturation.
inline double TranspFactor(double th, double thW, double thR, double thFC, double thSat, double th_sat_coeff) {
  if (th < thW) return 0;
  if (th < thR) return Ramp(th, thW, thR);
  if (th < thFC) return 1;
  const double span = thSat - thFC;
  if (span <= 0) return 1;
  const double f = 1 - (1 - th_sat_coeff) * (th - thFC) / span;
  return std::isfinite(f) ? f : 1.0;
}

// One day of the temperature-stress series: yesterday's factor s and today's temperatures.
Single LowTempStressStep(const TPlantParams& p, double s, double Tmn, double Tmean);
Single HighTempStressStep(const TPlantParams& p, double s, double Tmx, double Tmean);

// Potential uptake of a mineral species from a layer (kg m-2 d-1): uptake coefficient lam, the
// concentration in ppm, root carbon (kg C m-2) and the layer's share of the roots.
inline double PotentialNuUptake(Single lam, double ppm, double rootC, double fWr) {
  return static_cast<double>(lam) * ppm * rootC * fWr;
}

// The element remobilised from senescing tissue carrying flux of it.
inline Single RemobilisedNu(Single flux, Single fNu_remob) { return flux * fNu_remob; }

// Protein fraction of dry matter of tissue with N and C (kg m-2); 0 for no tissue.
double ProteinFraction(double N, double C);
// Digestibility of herbage of protein fraction P and soluble fraction S (fibre the rest) from the
// digestibilities of its fibre, protein and solubles.
double ForageDigestibility(double P, double S, double digF, double digP, double digS);

// Weights by which a grazing animal selects the four pools of one species (carbon, any unit):
// species preference sp, live over dead live, leaf over stem leaf.
struct TGrazeWeights {
  double live_leaf = 0, live_sheath = 0, dead_leaf = 0, dead_sheath = 0;
};
inline TGrazeWeights GrazeWeights(double sp, double live, double leaf, double Wlive_leaf, double Wlive_sheath,
                                  double Wdead_leaf, double Wdead_sheath) {
  return {sp * live * leaf * Wlive_leaf, sp * live * Wlive_sheath, sp * leaf * Wdead_leaf, sp * Wdead_sheath};
}

}  // namespace verda
