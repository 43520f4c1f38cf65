/*
 * Holds the state shared by every component: the date, the reset setting, the model options and
 * the soil profile. SetSoilParams derives layer depths, per-layer soil values from the horizons
 * and the count of layers in use. SetDefs fills in default values and runs them through
 * SetSoilParams. The layer lookups map a depth to a layer by summing thicknesses from the surface.
 */
#include "model/KWClass.h"

#include "model/KWUtils.h"

namespace verda {

namespace {

// Depth of the bottom of layer i, the partial sums kept in single precision.
Single CumulativeDepth(const TSoilParams& sp, int i) {
  Single d = 0;
  for (int k = 1; k <= i && k <= MaxSoilLayers; ++k) d = static_cast<Single>(d + sp.dz[k]);
  return d;
}

// Returns the first layer whose bottom reaches z. It gives 0 for z of 0 or less, and MaxSoilLayers
// when z lies below the profile. With the default 0.05 m top layers, z of 0.1 gives 2.
int FirstLayerReaching(const TSoilParams& sp, Single z) {
  Single d = 0;
  int i = 0;
  while (d < z && i < MaxSoilLayers) {
    ++i;
    d = static_cast<Single>(d + sp.dz[i]);
  }
  return i;
}

}  // namespace

void TKWclass::Assign(const TKWclass* source) {
  if (source == nullptr) return;
  FToday = source->FToday;
  FResetICs = source->FResetICs;
  FVDOptions = source->FVDOptions;
  FSoilParams = source->FSoilParams;
}

void TKWclass::SetDefs() {
  FToday = EncodeDate(2000, 1, 1);
  FResetICs = 0;
  FVDOptions = TVDOptions{};
  FVDOptions.ElActive[elC] = true;
  FVDOptions.ElActive[elN] = true;
  FVDOptions.IncludeSoilWater = true;
  FVDOptions.IncludeNutrient = true;
  FVDOptions.IncludePatches = true;
  FVDOptions.SimLoops = 0;

  TSoilParams& sp = FSoilParams;
  sp = TSoilParams{};
  for (int L = 1; L <= MaxSoilLayers; ++L) sp.dz[L] = L <= 4 ? 0.05f : 0.1f;
  sp.Horizons = 3;
  sp.HorizonDepths[1] = 0.5f;
  sp.HorizonDepths[2] = 1.0f;
  sp.HorizonDepths[3] = 2.0f;
  for (int h = 1; h <= MaxHorizons; ++h) {
    sp.H_BD[h] = 1200;
    sp.H_fClay[h] = 0.3f;
  }
  for (int i = 1; i <= 5; ++i) {
    sp.LT10[i] = LayerT(static_cast<Single>((i - 1) * 0.1));
    sp.LB10[i] = LayerB(static_cast<Single>(i * 0.1));
  }
  // A copy is passed so the argument is not the member that SetSoilParams overwrites. The call is
  // virtual, so an override runs.
  const TSoilParams copy = FSoilParams;
  SetSoilParams(copy);
}

void TKWclass::SetVDOptions(const TVDOptions& value) { FVDOptions = value; }

void TKWclass::Init() {}

void TKWclass::SetToday(TDateTime value) { FToday = value; }

void TKWclass::SetSoilParams(const TSoilParams& value) {
  FSoilParams = value;
  TSoilParams& sp = FSoilParams;
  sp.zt[1] = 0;
  sp.zm[1] = sp.dz[1] / 2;
  sp.zb[1] = sp.dz[1];
  for (int L = 2; L <= MaxSoilLayers; ++L) {
    sp.zt[L] = sp.zt[L - 1] + sp.dz[L - 1];
    sp.zb[L] = sp.zb[L - 1] + sp.dz[L];
    sp.zm[L] = (sp.zt[L] + sp.zb[L]) / 2;
  }
  sp.NoSoilLayers = MaxSoilLayers;
  sp.SoilDepth = sp.zb[MaxSoilLayers];
  HorizonParamsToProfile(sp.H_BD, sp.BD);
  HorizonParamsToProfile(sp.H_fClay, sp.fClay);
  // Scanning upward, the last match is the shallowest layer whose bottom reaches the deepest
  // horizon within 0.01%. With the defaults, the 2.0 m bottom gives layer 22. If no layer reaches
  // it, every layer counts.
  for (int L = MaxSoilLayers; L >= 1; --L) {
    if (static_cast<double>(sp.zb[L]) * 1.0001 > sp.HorizonDepths[sp.Horizons]) {
      sp.NoSoilLayers = L;
      sp.SoilDepth = sp.zb[L];
    }
    sp.ppm2kgm2[L] = static_cast<Single>(static_cast<double>(sp.dz[L]) * sp.BD[L] * 1e-6);
  }
}

Integer TKWclass::LayerT(Single z) const {
  const int i = FirstLayerReaching(FSoilParams, z);
  return i + 1 > MaxSoilLayers ? MaxSoilLayers : i + 1;
}

Integer TKWclass::LayerB(Single z) const { return FirstLayerReaching(FSoilParams, z); }

Single TKWclass::LayerDepthB(Integer LB) const {
  return LB <= 0 ? 0 : CumulativeDepth(FSoilParams, LB);
}

Single TKWclass::LayerDepthT(Integer LT) const { return LT <= 1 ? 0 : LayerDepthB(LT - 1); }

void TKWclass::HorizonParamsToProfile(const THorizonArrayS& HorizonParams,
                                      TLayerArrayS& ProfileParams) const {
  ProfileParams.Fill(0.0f);
  int h = 1;
  for (int L = 1; L <= MaxSoilLayers; ++L) {
    // A layer moves to the next horizon once its bottom passes the current horizon's depth, and
    // the last horizon runs to the profile bottom. With the defaults, a bottom of 0.5 m stays in
    // horizon 1 and a bottom of 0.6 m goes to horizon 2.
    if (static_cast<double>(FSoilParams.zb[L]) * 0.9999 > FSoilParams.HorizonDepths[h] &&
        h < FSoilParams.Horizons)
      ++h;
    ProfileParams[L] = HorizonParams[h];
  }
}

}  // namespace verda
