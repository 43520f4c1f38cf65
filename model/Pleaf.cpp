#include "model/Pleaf.h"

#include <algorithm>
#include <cmath>

#include "model/KWMath.h"

namespace verda {

namespace {

constexpr double DoubleCO2 = 2.0 * TPleaf::AmbientCO2;
constexpr double Changed = 1e-6;

// CO2 factor: a non-rectangular hyperbola in CO2 through 1 at ambient and F2 at double ambient,
// tending to Fm; its curvature and slope follow from those three points. Where no curvature in
// [0, 1] fits them, the curve keeps passing through 1 at ambient with the nearest curvature: the
// rectangular hyperbola when F2 lies below it (the flattest curve), otherwise the broken line
// min(C / ambient, Fm) (the sharpest), which also serves a leaf without CO2 response (Fm <= 1).
double CO2Factor(double Fm, double F2, double C) {
  const double denom = F2 * F2 * (Fm - 1) - 2 * (Fm - F2);
  if (Fm > F2 && denom != 0) {
    const double theta = Fm * ((Fm - 1) * F2 - 2 * (Fm - F2)) / denom;
    if (theta >= 0 && theta <= 1) {
      const double alpha = F2 * (Fm - theta * F2) / (DoubleCO2 * (Fm - F2));
      return NRH(theta, Fm, alpha, C);
    }
  }
  if (Fm > 1) {
    const double x = Fm / (Fm - 1);  // slope times ambient CO2 of the rectangular curve
    if (F2 < Fm * 2 * x / (2 * x + Fm)) return NRH(0, Fm, x / TPleaf::AmbientCO2, C);
  }
  return std::min(C / TPleaf::AmbientCO2, Fm);
}

}  // namespace

TPleaf::TPleaf(bool C3) : FC3(C3) {
  const TPleaf_Params defaults = DefaultParams(C3);
  FParams.fN_ref = defaults.fN_ref;
  FParams.T_ref = defaults.T_ref;
  SetDefs();
}

TPleaf_Params TPleaf::DefaultParams(bool C3) {
  if (C3)
    return {.lam_al = 0.02f, .gam_al = 6, .th = 0.8f, .fN_ref = 0.0888889f, .T_ref = 20,
            .al_amb_15 = 0.08f, .Pm_ref = 16, .T_Pm_mn = 3, .T_Pm_opt_amb = 23, .q_Pm = 2,
            .gam_Pm = 10, .fN_Pm_mx = 0.0888889f, .fC_mx = 1.5f, .fC_2Ca = 1.2f, .Rd_ref = 2,
            .Q10_Rd = 1.5f};
  return {.lam_al = 0.02f, .gam_al = 6, .th = 0.8f, .fN_ref = 0.0666667f, .T_ref = 25,
          .al_amb_15 = 0.08f, .Pm_ref = 20, .T_Pm_mn = 12, .T_Pm_opt_amb = 35, .q_Pm = 1.5f,
          .gam_Pm = 10, .fN_Pm_mx = 0.0666667f, .fC_mx = 1.1f, .fC_2Ca = 1.05f, .Rd_ref = 1.5f,
          .Q10_Rd = 1.5f};
}

void TPleaf::SetDefs() {
  FParams = DefaultParams(FC3);
  FfN = 0.0888889f;
  FEnv = {.PPF = 750, .T = 22, .C = AmbientCO2};
  CalcCO2Factors();
  CalcTempCO2Factors();
  CalcNFactors();
}

void TPleaf::Assign(const TPleaf* source) {
  if (source == nullptr) return;
  FEnv = source->FEnv;
  FC3 = source->FC3;
  FParams = source->FParams;
  FfN = source->FfN;
  FCache = source->FCache;
}

void TPleaf::SetEnv(const TPleaf_env& value) {
  const bool newC = std::fabs(static_cast<double>(value.C) - FEnv.C) > Changed;
  const bool newT = std::fabs(static_cast<double>(value.T) - FEnv.T) > Changed;
  FEnv = value;
  if (newC) CalcCO2Factors();
  if (newC || newT) CalcTempCO2Factors();
}

void TPleaf::SetParams(const TPleaf_Params& value) {
  FParams = value;
  CalcCO2Factors();
  CalcTempCO2Factors();
  SetEnv(FEnv);
}

void TPleaf::SetfN(Single value) {
  FfN = value;
  CalcNFactors();
}

// FfC, Fal_Topt, FTopt_Pmx and FTmx_Pmx: the factors that depend on CO2 alone.
void TPleaf::CalcCO2Factors() {
  const TPleaf_Params& p = FParams;
  FCache.FfC = static_cast<Single>(CO2Factor(p.fC_mx, p.fC_2Ca, FEnv.C));
  FCache.Fal_Topt = static_cast<Single>(15.0 + static_cast<double>(p.gam_al) * (FCache.FfC - 1.0));
  FCache.FTopt_Pmx = static_cast<Single>(
      std::max<double>(p.T_ref, p.T_Pm_opt_amb + static_cast<double>(p.gam_Pm) * (FCache.FfC - 1.0)));
  const double q = p.q_Pm;
  FCache.FTmx_Pmx = static_cast<Single>(((1 + q) * FCache.FTopt_Pmx - p.T_Pm_mn) / q);
}

// al_TC and fPmx_TC with Fal and FPmx, from the stored nitrogen factors.
void TPleaf::CalcTempCO2Factors() {
  const TPleaf_Params& p = FParams;
  TPleaf_Cache& c = FCache;
  const double T = FEnv.T;

  // The C3 decline above Fal_Topt, a * (1 - lam_al * (T - Fal_Topt) / FfC), written without the
  // division so that a zero CO2 factor gives the floor rather than an undefined value.
  double a = static_cast<double>(p.al_amb_15) * c.FfC;
  if (FC3 && T > c.Fal_Topt) a = static_cast<double>(p.al_amb_15) * (c.FfC - p.lam_al * (T - c.Fal_Topt));
  c.al_TC = static_cast<Single>(std::max(0.001, a));
  c.Fal = static_cast<Single>(static_cast<double>(c.al_TC) * c.al_fN);

  // A C4 leaf keeps its optimum rate above the optimum temperature.
  const double Tp = FC3 ? T : std::min<double>(T, c.FTopt_Pmx);
  const double q = p.q_Pm;
  const double D = (1 + q) * c.FTopt_Pmx - p.T_Pm_mn - q * p.T_ref;
  double g = 0;
  if (Tp > p.T_Pm_mn && Tp < c.FTmx_Pmx && D > 0)
    g = std::pow((Tp - p.T_Pm_mn) / (static_cast<double>(p.T_ref) - p.T_Pm_mn), q) *
        ((1 + q) * c.FTopt_Pmx - p.T_Pm_mn - q * Tp) / D;
  c.fPmx_TC = static_cast<Single>(c.FfC * g);
  c.FPmx = static_cast<Single>(static_cast<double>(p.Pm_ref) * c.fPmx_TC * c.fPmx_fN);
}

// al_fN and fPmx_fN with Fal and FPmx, from the stored temperature-and-CO2 factors.
void TPleaf::CalcNFactors() {
  const TPleaf_Params& p = FParams;
  TPleaf_Cache& c = FCache;
  const double n = std::min(FfN, p.fN_Pm_mx);
  c.al_fN = static_cast<Single>(0.5 + 0.5 * std::min(1.0, n / p.fN_ref));
  c.Fal = static_cast<Single>(static_cast<double>(c.al_TC) * c.al_fN);
  c.fPmx_fN = static_cast<Single>(n / p.fN_ref);
  c.FPmx = static_cast<Single>(static_cast<double>(p.Pm_ref) * c.fPmx_TC * c.fPmx_fN);
}

Single TPleaf::Get_Pg_leaf() const {
  return static_cast<Single>(NRH(FParams.th, FCache.FPmx, FCache.Fal, FEnv.PPF));
}

Single TPleaf::Get_Rd_leaf() const {
  const TPleaf_Params& p = FParams;
  const double n = std::min(FfN, p.fN_Pm_mx);
  return static_cast<Single>(n * p.Rd_ref / p.fN_ref *
                             std::pow(static_cast<double>(p.Q10_Rd), (FEnv.T - static_cast<double>(p.T_ref)) / 10));
}

Single TPleaf::Get_Pn_leaf() const {
  return static_cast<Single>(static_cast<double>(Get_Pg_leaf()) - Get_Rd_leaf());
}

}  // namespace verda
