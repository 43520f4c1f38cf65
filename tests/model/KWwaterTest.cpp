// Soil water component set-up: built-in soil types, the parameter writer, the initial profile,
// irrigation by hours and the split of the mineral solutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/KWwater.h"

namespace verda {
namespace {

// Builds a water component of the given soil type, loads its defaults and runs Init so that the
// initial profile and the totals exist before a test reads them; tests that write parameters or
// contents afterwards call Init again where they need a new profile.
TKWwater MakeWater(Integer type) {
  TKWwater w(type);
  w.SetDefs();
  w.Init();
  return w;
}

// One built-in soil type with the values expected in each of its three horizons.
struct SoilTypeCase {
  Integer type;
  Single BD, th_ad, th_w, th_fc, Ksat;
};

TEST(KWwaterSetUp, BuiltInSoilTypesFillEveryHorizon) {
  // Type 4 is left out here because its horizons differ and it is checked on its own below.
  const SoilTypeCase cases[] = {
      {0, 1200, 0.1f, 0.15f, 0.3f, 0.1f},   {1, 1400, 0.05f, 0.1f, 0.2f, 0.3f},
      {2, 1200, 0.1f, 0.2f, 0.4f, 0.15f},   {3, 1000, 0.15f, 0.25f, 0.5f, 0.05f},
      {5, 1400, 0.03f, 0.05f, 0.18f, 0.3f}, {6, 1000, 0.09f, 0.18f, 0.36f, 0.05f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const TKWwater w = MakeWater(c.type);
    for (int h = 1; h <= 3; ++h) {
      EXPECT_FLOAT_EQ(w.SoilParams().H_BD[h], c.BD);
      EXPECT_FLOAT_EQ(w.Params().H_th_ad[h], c.th_ad);
      EXPECT_FLOAT_EQ(w.Params().H_th_w[h], c.th_w);
      EXPECT_FLOAT_EQ(w.Params().H_th_fc[h], c.th_fc);
      EXPECT_FLOAT_EQ(w.Params().H_Ksat[h], c.Ksat);
      // Saturated content is expected to be the porosity from bulk density over 2650, e.g. BD 1200
      // gives 1 - 1200/2650 = 0.5472.
      EXPECT_NEAR(w.Params().H_th_sat[h], 1 - c.BD / 2650, 1e-6);
    }
  }
  // Types 5 and 6 are also checked for clay fractions that differ between horizons.
  EXPECT_FLOAT_EQ(MakeWater(5).SoilParams().H_fClay[2], 0.15f);
  EXPECT_FLOAT_EQ(MakeWater(6).SoilParams().H_fClay[3], 0.2f);
  EXPECT_EQ(TKWwater::WaterTypeName(4), "*Duplex");
  EXPECT_EQ(TKWwater::WaterTypeName(5), "");
}

TEST(KWwaterSetUp, DuplexHasMediumTopOverHeavySubsoil) {
  const TKWwater w = MakeWater(4);
  EXPECT_FLOAT_EQ(w.SoilParams().H_BD[1], 1200);
  EXPECT_FLOAT_EQ(w.Params().H_th_fc[1], 0.4f);
  EXPECT_FLOAT_EQ(w.SoilParams().H_BD[2], 1000);
  EXPECT_FLOAT_EQ(w.Params().H_Ksat[3], 0.05f);
  // The layers follow the horizon they lie in (horizon 1 ends at 0.5 m).
  EXPECT_FLOAT_EQ(w.Params().Ksat[1], 0.15f);
  // LayerB(0.5) is the layer whose bottom lies at the end of horizon 1, so the next layer is the
  // first of the heavy subsoil and carries its Ksat and bulk density.
  EXPECT_FLOAT_EQ(w.Params().Ksat[w.LayerB(0.5f) + 1], 0.05f);
  EXPECT_FLOAT_EQ(w.SoilParams().BD[w.LayerB(0.5f) + 1], 1000);
}

TEST(KWwaterSetUp, ScalarDefaultsFollowTheSoil) {
  const TKWwater w = MakeWater(2);
  const TWaterParams& p = w.Params();
  EXPECT_FLOAT_EQ(p.th_top, 0.3f);
  EXPECT_FLOAT_EQ(p.th_base, 0.4f);
  EXPECT_FLOAT_EQ(p.th_zh, w.SoilParams().SoilDepth / 2);
  EXPECT_TRUE(w.UsePMeqn());
  // With patches included by default p_mx is 2. Turning IncludePatches off through the options
  // before Init brings it to 1.
  EXPECT_EQ(w.p_mx(), 2);
  TKWwater noPatches(2);
  noPatches.SetDefs();
  TVDOptions o = noPatches.VDOptions();
  o.IncludePatches = false;
  noPatches.SetVDOptions(o);
  EXPECT_EQ(noPatches.p_mx(), 1);
}

TEST(KWwaterSetUp, ConductivityAtFieldCapacityIsTheDrainageThreshold) {
  for (Integer type : {1, 2, 3, 4, 5, 6}) {
    const TKWwater w = MakeWater(type);
    const TWaterParams& p = w.Params();
    for (int h = 1; h <= 3; ++h)
      EXPECT_NEAR(TKWwater::fn_q_th(p.H_th_fc[h], p.H_Ksat[h], p.H_th_sat[h], p.H_sigma[h]), p.q_fc,
                  1e-8);
    EXPECT_FLOAT_EQ(TKWwater::fn_q_th(p.th_sat[1], p.Ksat[1], p.th_sat[1], p.H_sigma[1]),
                    p.Ksat[1]);
  }
}

TEST(KWwaterSetUp, ParamsWriterCapsKsatAndKeepsExponentsFinite) {
  TKWwater w = MakeWater(2);
  TWaterParams p = w.Params();
  // These are degenerate inputs: Ksat above 1, Ksat of zero, and field capacity equal to
  // saturation. The writer is expected to cap the first at 1 in both the horizon and the layer
  // arrays, and to set sigma to 1 for the other two.
  p.H_Ksat[1] = 3;
  p.H_Ksat[2] = 0;
  p.H_th_fc[3] = p.H_th_sat[3];
  w.SetParams(p);
  EXPECT_FLOAT_EQ(w.Params().H_Ksat[1], 1);
  EXPECT_FLOAT_EQ(w.Params().Ksat[1], 1);
  EXPECT_FLOAT_EQ(w.Params().H_sigma[2], 1);
  EXPECT_FLOAT_EQ(w.Params().H_sigma[3], 1);
  // A zero saturated content yields a rate of exactly 0.
  EXPECT_EQ(TKWwater::fn_q_th(0.3f, 0.1f, 0, 2), 0);
}

TEST(KWwaterSetUp, ProfileChangeRecomputesSaturationAndLayers) {
  TKWwater w = MakeWater(2);
  TSoilParams sp = w.SoilParams();
  // 1 - 1590/2650 = 0.4. Both the horizon value and the layers below 0.5 m must follow the new
  // bulk density.
  sp.H_BD[2] = 1590;
  w.SetSoilParams(sp);
  EXPECT_NEAR(w.Params().H_th_sat[2], 0.4, 1e-6);
  EXPECT_NEAR(w.Params().th_sat[w.LayerB(0.5f) + 1], 0.4, 1e-6);
}

TEST(KWwaterSetUp, InitialProfileRunsFromSurfaceToBaseBelowSaturation) {
  TKWwater w = MakeWater(2);
  const TWaterParams& p = w.Params();
  const TWaterVars& v = w.Vars();
  const int n = w.SoilParams().NoSoilLayers;
  EXPECT_NEAR(v.th[1], p.th_top, 1e-4);
  EXPECT_NEAR(v.th[n], p.th_base, 0.02);
  // Contents must not fall with depth between th_top at the surface and roughly th_base in the
  // last layer.
  for (int L = 2; L <= n; ++L) EXPECT_GE(v.th[L], v.th[L - 1]);
  // A base wetter than saturation is held at saturation.
  TWaterParams wet = p;
  // 0.9 exceeds every saturated content, so Init must clip the whole profile at th_sat, and the
  // base layer sits exactly on it.
  wet.th_base = 0.9f;
  w.SetParams(wet);
  w.Init();
  for (int L = 1; L <= n; ++L) EXPECT_LE(w.Vars().th[L], w.Params().th_sat[L]);
  EXPECT_FLOAT_EQ(w.Vars().th[n], w.Params().th_sat[n]);
}

TEST(KWwaterSetUp, InitKeepsGivenContentsWhenAsked) {
  TKWwater w = MakeWater(3);
  TWaterVars v = w.Vars();
  for (int L = 1; L <= 32; ++L) v.th[L] = 0.33f;
  w.SetVars(v);
  // A reset flag of -1 makes Init keep the contents already written, so every layer stays at 0.33
  // and the total is 0.33 times the depth.
  w.SetResetICs(-1);
  w.Init();
  EXPECT_FLOAT_EQ(w.Vars().th[5], 0.33f);
  EXPECT_NEAR(w.Vars().TotalSoilWater, 0.33 * w.SoilParams().SoilDepth, 1e-5);
}

// Medium soil, 0.05 m top layers: layer 1 wet (above field capacity), layer 2 between wilting
// point and field capacity, layer 3 below wilting point, the rest at field capacity.
TEST(KWwaterSetUp, TotalsSplitTheProfileByItsLimits) {
  TKWwater w = MakeWater(2);
  TWaterVars v = w.Vars();
  v.th = w.Params().th_fc;
  v.th[1] = 0.5f;
  v.th[2] = 0.3f;
  v.th[3] = 0.1f;
  v.m_surface = 0.001f;
  v.m_litter = 0.0005f;
  w.SetVars(v);
  w.CalcTotalWater();
  const TWaterVars& t = w.Vars();
  const int n = w.SoilParams().NoSoilLayers;
  const double depth = w.SoilParams().SoilDepth;
  // The three 0.05 m top layers take 0.15 m. Every layer below holds fc 0.4.
  const double atFc = 0.4 * (depth - 0.15);  // every layer of the medium soil has fc 0.4
  EXPECT_NEAR(t.TotalSoilWater, atFc + (0.5 + 0.3 + 0.1) * 0.05, 1e-5);
  // The surface water (0.001) and the litter water (0.0005) add 0.0015 to the soil water.
  EXPECT_NEAR(t.TotalWater, t.TotalSoilWater + 0.0015, 1e-6);
  // Counts water above wilting point (0.2), not below zero. The layers at fc give 0.2 each; the
  // top layers give 0.5-0.2 = 0.3, 0.3-0.2 = 0.1 and 0.1-0.2 → 0, i.e. 0.4 in all, of which the
  // expectation writes 0.3+0.1.
  EXPECT_NEAR(t.SWC_W2sat, 0.2 * (depth - 0.15) + (0.3 + 0.1) * 0.05, 1e-5);
  // Only layers not above field capacity count towards the water up to field capacity.
  EXPECT_NEAR(t.SWC_W2fc, 0.2 * (depth - 0.15) + 0.1 * 0.05, 1e-5);
  // Before any day the rooted zone is the top layer alone.
  EXPECT_NEAR(t.PAWfrac, 0.3 / 0.2, 1e-5);
  // Water above a depth counts the layers whose bottom lies above it.
  EXPECT_NEAR(w.fnWater2Depth(0.1f), (0.5 + 0.3) * 0.05, 1e-6);
  // The bottom of layer 3 lies at 0.15, so 0.14 still leaves it out and 0.15 takes it in.
  EXPECT_NEAR(w.fnWater2Depth(0.14f), (0.5 + 0.3) * 0.05, 1e-6);
  EXPECT_NEAR(w.fnWater2Depth(0.15f), (0.5 + 0.3 + 0.1) * 0.05, 1e-6);
  EXPECT_NEAR(w.fnWater2Depth(10), t.TotalSoilWater, 1e-6);
  EXPECT_EQ(n, 22);
}

TEST(KWwaterSetUp, AssignCopiesAnotherWaterComponentOnly) {
  TKWwater source = MakeWater(3);
  TWaterVars v = source.Vars();
  v.th[4] = 0.44f;
  source.SetVars(v);
  TKWwater copy = MakeWater(1);
  // Type, parameters, contents and wet-day step count all come from the source.
  copy.Assign(&source);
  EXPECT_EQ(copy.WaterType(), 3);
  EXPECT_EQ(copy.Params(), source.Params());
  EXPECT_FLOAT_EQ(copy.Vars().th[4], 0.44f);
  EXPECT_EQ(copy.dt_steps_wetday(), source.dt_steps_wetday());
  TKWclass base;
  base.SetDefs();
  TKWwater other = MakeWater(1);
  // A plain TKWclass is not a water component, so Assign leaves type and parameters as they were.
  other.Assign(&base);
  EXPECT_EQ(other.WaterType(), 1);
  EXPECT_FLOAT_EQ(other.Params().H_th_fc[1], 0.2f);
}

TEST(KWwaterSetUp, WetDayStepsCoverTheFastestDrainage) {
  for (Integer type : {1, 2, 3, 4, 5, 6}) {
    const TKWwater w = MakeWater(type);
    const TWaterParams& p = w.Params();
    double fastest = 1;
    for (int L = 1; L <= w.SoilParams().NoSoilLayers; ++L)
      fastest = std::max<double>(fastest,
                                 p.Ksat[L] / ((p.th_sat[L] - p.th_fc[L]) * w.SoilParams().dz[L]));
    EXPECT_EQ(w.dt_steps_wetday() % 24, 0);
    // The count is rounded up to a multiple of 24 above 1.5 times the fastest rate plus 1. For
    // example, a rate of 10 gives 16, which rounds up to 24.
    EXPECT_GE(w.dt_steps_wetday(), 1.5 * fastest + 1 - 1e-9);
    EXPECT_LT(w.dt_steps_wetday(), 1.5 * fastest + 25);
  }
}

TEST(KWwaterSetUp, IrrigationIsSpreadOverTheGivenHours) {
  TKWwater w = MakeWater(2);
  w.SetToday(w.Today() + 1);
  // The 12 mm falls in hours 9 to 11 (the end hour is excluded): 12/3 = 4 mm a hour, held as 0.004
  // m.
  w.ApplyIrrig(12, 9, 12);
  for (int h = 1; h <= 24; ++h)
    EXPECT_FLOAT_EQ(w.IrrigSubDay()[h], h >= 9 && h <= 11 ? 0.004f : 0.0f);
  EXPECT_FLOAT_EQ(w.Vars().Irrig, 12);
  // A zero amount, a negative amount and an empty hour range are each ignored, so the daily total
  // stays at 12.
  w.ApplyIrrig(0, 1, 5);
  w.ApplyIrrig(-3, 1, 5);
  w.ApplyIrrig(5, 7, 7);
  EXPECT_FLOAT_EQ(w.Vars().Irrig, 12);
  // Moving to the next day clears both the hourly and the daily irrigation.
  w.SetToday(w.Today() + 1);
  EXPECT_FLOAT_EQ(w.IrrigSubDay()[10], 0);
  EXPECT_FLOAT_EQ(w.Vars().Irrig, 0);
}

TEST(KWwaterSetUp, EnvironmentIsHeldInMetres) {
  TKWwater w = MakeWater(2);
  TWater_Env e;
  e.Rain = 12;
  e.RainSubDay[3] = 12;
  e.PotEvap = 5;
  e.fday = 0.5f;
  // The writer turns rain and evaporation from mm into m, while fday, a fraction, is kept as
  // given.
  w.SetEnv(e);
  EXPECT_FLOAT_EQ(w.Env().Rain, 0.012f);
  EXPECT_FLOAT_EQ(w.Env().RainSubDay[3], 0.012f);
  EXPECT_FLOAT_EQ(w.Env().PotEvap, 0.005f);
  EXPECT_FLOAT_EQ(w.Env().fday, 0.5f);
}

TEST(KWwaterSetUp, SoluteSplitReassemblesWhatWasGiven) {
  TKWwater w = MakeWater(2);
  TWaterVars v = w.Vars();
  v.th[1] = w.Params().th_w[1];    // dry: nothing mobile
  v.th[2] = w.Params().th_sat[2];  // saturated: the most mobile
  // The dry and saturated layers are the extremes for splitting solutes between mobile and
  // immobile water, yet the totals and the solution amounts must still read back as written.
  w.SetVars(v);
  TWaterNuVars nu;
  for (int z = 0; z <= 2; ++z)
    for (int L = 1; L <= 32; ++L) {
      nu.Nu_W[z][csNO3][L] = 0.002f;
      nu.Nu_W_soln[z][csNO3][L] = 0.002f;
      nu.Nu_W[z][csNH4][L] = 0.003f;
      nu.Nu_W_soln[z][csNH4][L] = 0.001f;
    }
  nu.Nu_leach[1][csNO3] = 5;
  w.SetNuVars(nu);
  const TWaterNuVars back = w.NuVars();
  // Only zones 1 and 2 are checked. Leaching written as 5 reads back as 0.
  for (int z = 1; z <= 2; ++z)
    for (int L = 1; L <= w.SoilParams().NoSoilLayers; ++L) {
      EXPECT_FLOAT_EQ(back.Nu_W[z][csNO3][L], 0.002f);
      EXPECT_FLOAT_EQ(back.Nu_W_soln[z][csNH4][L], 0.001f);
      EXPECT_FLOAT_EQ(back.Nu_W[z][csNH4][L], 0.003f);
    }
  EXPECT_EQ(back.Nu_leach[1][csNO3], 0);
}

}  // namespace
}  // namespace verda
