// Soil water component: construction, built-in soil types, defaults, options, profile and the
// parameter writer that spreads the horizon values over the layers.
#include <cmath>

#include "model/KWMath.h"
#include "model/KWwater.h"

namespace verda {

namespace {

// There are five names, so WaterTypeName gives an empty view for types 5 and 6, and for any index
// outside 0 to 4.
constexpr std::string_view FNames[] = {"System", "*Light", "*Medium", "*Heavy", "*Duplex"};

// Horizon values of the built-in soil types 1, 2, 3, 5 and 6 (type 4 combines 2 and 3).
struct TSoilTypeValues {
  Single BD, th_ad, th_w, th_fc, Ksat, fClay;
  bool SetsClay;
};

// The row index is the soil type. Rows 0 and 4 are never read, because SetSoilType skips those
// types after mapping type 4 to rows 2 and 3.
constexpr TSoilTypeValues SoilTypeValues[] = {
    {0, 0, 0, 0, 0, 0, false},
    {1400, 0.05f, 0.1f, 0.2f, 0.3f, 0, false},
    {1200, 0.1f, 0.2f, 0.4f, 0.15f, 0, false},
    {1000, 0.15f, 0.25f, 0.5f, 0.05f, 0, false},
    {0, 0, 0, 0, 0, 0, false},
    {1400, 0.03f, 0.05f, 0.18f, 0.3f, 0.15f, true},
    {1000, 0.09f, 0.18f, 0.36f, 0.05f, 0.2f, true},
};

// Example: a BD of 1400 gives 1 - 1400/2650 = 0.472. A BD of 0 gives 1.
Single SaturationFromBulkDensity(Single BD) { return static_cast<Single>(1.0 - BD / 2650.0); }

// Exponent that makes the conductivity at field capacity equal q_fc; 1 when it cannot be formed.
Single ConductivityExponent(Single q_fc, Single Ksat, Single th_fc, Single th_sat) {
  if (Ksat <= 0) return 1;
  // Example: q_fc 0.0001, Ksat 0.3, th_fc 0.2 and th_sat 0.472 give ln(1/3000)/ln(0.424) =
  // -8.01/-0.858 = 9.3. If th_fc equals th_sat, or q_fc is 0, the result is not finite and falls
  // back to 1.
  const double s =
      std::log(static_cast<double>(q_fc) / Ksat) / std::log(static_cast<double>(th_fc) / th_sat);
  return std::isfinite(s) ? static_cast<Single>(s) : 1.0f;
}

}  // namespace

TKWwater::TKWwater(Integer Index) : FWaterType(Index) {}

std::string_view TKWwater::WaterTypeName(Integer Index) {
  return Index >= 0 && Index < 5 ? FNames[Index] : std::string_view{};
}

void TKWwater::Assign(const TKWclass* source) {
  TKWclass::Assign(source);
  // The cast gives null when source is not a TKWwater. In that case only the base part is copied.
  // Otherwise the whole object is copied, caches included.
  const auto* w = dynamic_cast<const TKWwater*>(source);
  if (w != nullptr && w != this) *this = *w;
}

void TKWwater::SetSoilType() {
  TWaterParams& p = FParams;
  for (int h = 1; h <= MaxHorizons; ++h) {
    p.H_th_ad[h] = 0.1f;
    p.H_th_w[h] = 0.15f;
    p.H_th_fc[h] = 0.3f;
    // This saturation uses the bulk density from before the second loop changes it. SetDefs later
    // calls SetSoilParams, which forms it again from the new density.
    p.H_th_sat[h] = SaturationFromBulkDensity(FSoilParams.H_BD[h]);
    p.H_Ksat[h] = 0.1f;
  }
  for (int h = 1; h <= MaxHorizons; ++h) {
    Integer t = FWaterType;
    // Duplex: horizon 1 takes the type 2 row, and every deeper horizon takes the type 3 row.
    if (t == 4) t = h == 1 ? 2 : 3;
    // Type 0 and out-of-range types keep the generic values from the first loop.
    if (t < 1 || t >= WaterTypeCount || t == 4) continue;
    const TSoilTypeValues& s = SoilTypeValues[t];
    FSoilParams.H_BD[h] = s.BD;
    p.H_th_ad[h] = s.th_ad;
    p.H_th_w[h] = s.th_w;
    p.H_th_fc[h] = s.th_fc;
    p.H_Ksat[h] = s.Ksat;
    if (s.SetsClay) FSoilParams.H_fClay[h] = s.fClay;
  }
}

void TKWwater::SetDefs() {
  TKWclass::SetDefs();
  SetSoilType();
  TWaterParams& p = FParams;
  p.q_fc = 0.0001f;
  // Example for the Light type: th_top is (0.1 + 0.2) / 2 = 0.15.
  p.th_top = static_cast<Single>((static_cast<double>(p.H_th_w[1]) + p.H_th_fc[1]) / 2);
  p.th_base = p.H_th_fc[3];
  p.th_zh = FSoilParams.SoilDepth / 2;
  p.th_q = 5;
  p.zh_evap = 0.05f;
  p.m_surface_bare = 0.005f;
  p.m_LAI_mx = 0.0005f;
  p.m_litter_mx = 0.0222222f;
  p.Wlitter_evap_h = 0.045f;
  p.drip_rate = 0.5f;
  p.runoff_lam_0 = 5;
  p.runoff_lam_mx = 1;
  p.inclination = 0.01f;
  p.LatFlowLength = 100;
  p.disp_coeff = 0.5f;
  FUsePMeqn = true;
  const TVDOptions options = FVDOptions;
  SetVDOptions(options);
  // The flag is set before the profile call so that SetSoilParams goes on to SetParams and spreads
  // the horizon values over the layers.
  LocalDefsSet = true;
  const TSoilParams profile = FSoilParams;
  SetSoilParams(profile);
}

void TKWwater::SetVDOptions(const TVDOptions& value) {
  TKWclass::SetVDOptions(value);
  // With patches there are two zones, and every solute loop runs to Fp_mx.
  Fp_mx = FVDOptions.IncludePatches ? 2 : 1;
  CompleteNuVars();
}

void TKWwater::SetSoilParams(const TSoilParams& value) {
  TKWclass::SetSoilParams(value);
  for (int h = 1; h <= MaxHorizons; ++h)
    FParams.H_th_sat[h] = SaturationFromBulkDensity(FSoilParams.H_BD[h]);
  // Until SetDefs has run once, a new profile only updates saturation. The horizon values are not
  // spread.
  if (LocalDefsSet) {
    const TWaterParams params = FParams;
    SetParams(params);
  }
  CompleteNuVars();
}

void TKWwater::SetParams(const TWaterParams& value) {
  FParams = value;
  TWaterParams& p = FParams;
  // Ksat is capped at 1 before both the profile spread and the exponent use it.
  for (int h = 1; h <= MaxHorizons; ++h) p.H_Ksat[h] = MinS(p.H_Ksat[h], 1);
  HorizonParamsToProfile(p.H_th_ad, p.th_ad);
  HorizonParamsToProfile(p.H_th_w, p.th_w);
  HorizonParamsToProfile(p.H_th_fc, p.th_fc);
  HorizonParamsToProfile(p.H_th_sat, p.th_sat);
  HorizonParamsToProfile(p.H_Ksat, p.Ksat);
  // The exponent is formed per horizon from the capped Ksat, then spread into the layer array
  // sigma that the daily steps read.
  for (int h = 1; h <= MaxHorizons; ++h)
    p.H_sigma[h] = ConductivityExponent(p.q_fc, p.H_Ksat[h], p.H_th_fc[h], p.H_th_sat[h]);
  HorizonParamsToProfile(p.H_sigma, sigma);
}

}  // namespace verda
