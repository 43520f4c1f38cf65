/*
 * Tests the mineral nitrogen steps of the nutrient component: how urine is spread over layers, how
 * patch zones form and shrink, nitrification, denitrification, volatilisation, fertilizer, monthly
 * deposition, uptake deficits and the inactive nutrients. Most tests change parameters before
 * StartNutrient initialises the component, and several zero the organic decay so that only the
 * process under test moves mineral N. Zone 1 is the area outside urine patches and zone 2 is the
 * patch zone. Parameterised suites pin the numeric thresholds of each process.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "model/KWNutrient.h"
#include "tests/model/KWNutrientFixture.h"

namespace verda {
namespace {

using test::MakeNuEnv;
using test::MeanW;
using test::StartNutrient;

const TDateTime kMarch2 = EncodeDate(2001, 3, 2);

// With 100 head/ha, s = 0.01 head/m2, and 10 urine events of 0.5 m2 wet 0.05 of the area.
TNuAnimalInputs Cattle(Single an_ha, Single urineN) {
  TNuAnimalInputs a{};
  a.an_ha = an_ha;
  a.anUrine_in[elN] = urineN;
  a.anDung_in[elC] = 1.0f;
  a.anDung_in[elN] = 0.05f;
  a.anUrine_events = 10;
  a.anUrine_area = 0.5f;
  return a;
}

// Soil pools, litter and dung held still, so the mineral pools change only by the step tested.
TKWnutrient StillOrganic() {
  // With zero decay rates and no starting litter or dung, no organic N is mineralised into the
  // pools.
  TKWnutrient nu;
  TNuParams p = nu.Params();
  p.kF_ref = p.kS_ref = p.kFS = 0;
  p.WLitter_0 = p.WDung_0 = 0;
  nu.SetParams(p);
  return nu;
}

struct UrineDepthCase {
  Single depth;
  std::vector<double> weights;  // layers 1, 2, ...; the rest 0
};

class UrineDistribution : public ::testing::TestWithParam<UrineDepthCase> {};

TEST_P(UrineDistribution, WeightsFallWithDepthAndSumToOne) {
  TKWnutrient nu;
  TNuParams p = nu.Params();
  p.dUrine2soil = GetParam().depth;
  nu.SetParams(p);
  const auto& w = GetParam().weights;
  double sum = 0;
  for (int L = 1; L <= nu.SoilParams().NoSoilLayers; ++L) {
    const double expected = L <= static_cast<int>(w.size()) ? w[L - 1] : 0.0;
    // The expected weights are proportional to the urine depth minus each layer's midpoint. At
    // 0.15 m the midpoints 0.025, 0.075 and 0.125 give 0.125 : 0.075 : 0.025, which is 5 : 3 : 1
    // out of 9.
    EXPECT_NEAR(nu.d2L_urine()[L], expected, 5e-5) << "layer " << L;
    sum += nu.d2L_urine()[L];
  }
  EXPECT_NEAR(sum, 1, 1e-6);
}

// At 0.02 m the depth lies above the 0.025 m midpoint of layer 1, so layer 1 takes everything.
INSTANTIATE_TEST_SUITE_P(Depths, UrineDistribution,
                         ::testing::Values(UrineDepthCase{0.15f, {0.5556, 0.3333, 0.1111}},
                                           UrineDepthCase{0.1f, {0.75, 0.25}},
                                           UrineDepthCase{0.02f, {1.0}}));  // above mid top layer

TEST(KWNutrientMineral, FirstUrineDayCreatesPatchesCarryingTheUrine) {
  TKWnutrient nu;
  StartNutrient(nu, kMarch2);
  const TNuVars before = nu.Vars();
  ASSERT_EQ(before.fa_patch, 0);
  const TNuAnimalInputs a = Cattle(100, 0.1f);
  nu.SetAnimalInputs(a);
  const TNuVars& v = nu.Vars();
  const double s = 100 * 1e-4;
  const double wetted = s * 10 * 0.5;
  // With wetted 0.05, fa = 0.05 + 0.95 × 0.05 = 0.0975.
  const double fa = wetted + (1 - wetted) * wetted;
  EXPECT_NEAR(v.fa_patch, fa, 1e-7);
  // Urine N per m2 is 0.01 head/m2 × 0.1 = 0.001 kg.
  EXPECT_NEAR(v.Urine_in[elN], s * 0.1, 1e-9);
  EXPECT_NEAR(v.WDung[elC] - before.WDung[elC], s * 1.0, 1e-7);
  double gain = 0;
  for (int L = 1; L <= nu.SoilParams().NoSoilLayers; ++L) {
    EXPECT_FLOAT_EQ(v.WInorg[1][csNH4][L], before.WInorg[1][csNH4][L]);
    // All the urine N is concentrated in the patch area fa, so the patch layers gain it divided by
    // fa.
    const double inPatch = before.WInorg[1][csNH4][L] + nu.d2L_urine()[L] * s * 0.1 / fa;
    EXPECT_NEAR(v.WInorg[2][csNH4][L], inPatch, 1e-9);
    gain += MeanW(v, csNH4, L) - before.WInorg[0][csNH4][L];
  }
  // Weighted by area, the paddock mean gains exactly the urine N, so patching conserves mass.
  EXPECT_NEAR(gain, s * 0.1, 1e-8);

  nu.SetAnimalInputs(a);
  // A second urine day wets 0.05 of the area still outside patches: 0.0975 + 0.9025 × 0.05 =
  // 0.142625.
  EXPECT_NEAR(nu.Vars().fa_patch, fa + (1 - fa) * wetted, 1e-7);
}

TEST(KWNutrientMineral, WithoutPatchesUrineGoesStraightToZoneOne) {
  TKWnutrient nu;
  StartNutrient(nu, kMarch2, /*patches=*/false);
  // Without patches only zone 1 runs, and zone 0 mirrors it in both amount and ppm.
  EXPECT_EQ(nu.p_mx(), 1);
  const TNuVars before = nu.Vars();
  nu.SetAnimalInputs(Cattle(100, 0.1f));
  const TNuVars& v = nu.Vars();
  EXPECT_EQ(v.fa_patch, 0);
  for (int L = 1; L <= 4; ++L) {
    EXPECT_NEAR(v.WInorg[1][csNH4][L] - before.WInorg[1][csNH4][L], nu.d2L_urine()[L] * 0.01 * 0.1, 1e-9);
    EXPECT_EQ(v.WInorg[0][csNH4][L], v.WInorg[1][csNH4][L]);
    EXPECT_EQ(v.Inorg_ppm[0][csNH4][L], v.Inorg_ppm[1][csNH4][L]);
  }
}

// The area leaving the patches takes the background plus lam_p of the excess; the mean stays.
TEST(KWNutrientMineral, PatchesShrinkWithoutChangingThePaddockMean) {
  TKWnutrient nu;
  StartNutrient(nu, kMarch2);
  nu.SetAnimalInputs(Cattle(100, 0.1f));
  const TNuVars before = nu.Vars();
  nu.SetToday(kMarch2 + 1);
  const TNuVars& v = nu.Vars();
  // The patch area shrinks to 0.98 of itself per day.
  EXPECT_NEAR(v.fa_patch, before.fa_patch * 0.98, 1e-8);
  for (int L = 1; L <= 4; ++L) {
    EXPECT_NEAR(MeanW(v, csNH4, L), MeanW(before, csNH4, L), 1e-10);
    const double W1 = before.WInorg[1][csNH4][L];
    const double W2 = before.WInorg[2][csNH4][L];
    // If the patch zone is to hold the area-weighted mean, it must gain 0.02 of its excess over
    // zone 1.
    EXPECT_NEAR(v.WInorg[2][csNH4][L], W2 + 0.02 * (W2 - W1), 1e-9);
  }
}

TEST(KWNutrientMineral, NitrificationTakesNoMoreThanTheAmmoniumPresent) {
  TKWnutrient nu = StillOrganic();
  TNuParams p = nu.Params();
  // The huge maximum rate makes nitrification exhaust the ammonium, so the cap on what is present
  // decides the result.
  p.vMx_Nitr = 1e6;
  nu.SetParams(p);
  StartNutrient(nu, kMarch2, false);
  const TNuVars before = nu.Vars();
  nu.RunOneDay();
  const TNuVars& v = nu.Vars();
  double nitrified = 0;
  for (int L = 1; L <= nu.SoilParams().NoSoilLayers; ++L) {
    EXPECT_GE(v.WInorg[1][csNH4][L], 0) << "layer " << L;
    EXPECT_NEAR(v.WInorg[1][csNH4][L], 0, 1e-12);
    // Each unit of nitrate formed costs 1.02 units of ammonium, because 0.02 of the nitrified
    // amount is lost as N2O.
    const double n = before.WInorg[1][csNH4][L] / 1.02;
    EXPECT_NEAR(v.WInorg[1][csNO3][L] - before.WInorg[1][csNO3][L], n, 1e-10);
    nitrified += n;
  }
  EXPECT_NEAR(v.SoilDeNitrN2O[1], 0.02 * nitrified, 1e-10);
  // The default wetness, 0.3/0.55 ≈ 0.545 of the pores, is below the denitrification threshold, so
  // no N2 forms.
  EXPECT_EQ(v.SoilDeNitrN2[1], 0);
}

struct DenitrCase {
  Single phi;      // water-filled pore fraction
  bool any;        // denitrification occurs
  double fracN2O;  // share of it as N2O
};

class Denitrification : public ::testing::TestWithParam<DenitrCase> {};

TEST_P(Denitrification, WaterFilledPoresSetAmountAndGas) {
  const DenitrCase c = GetParam();
  TKWnutrient nu = StillOrganic();
  // Because th = 0.55 × satFrac and thSat = 0.55, satFrac is also the water-filled pore fraction.
  StartNutrient(nu, kMarch2, false, c.phi);
  TNuEnv env = nu.Env();
  env.NI_inhib = 0;  // no nitrification, so every gas loss comes from denitrification
  nu.SetEnv(env);
  // The water functions are checked directly and then against the gases produced over a day.
  EXPECT_EQ(nu.fn_water_denitr(c.phi) > 0, c.any);
  EXPECT_NEAR(nu.fn_water_denitrN2O(c.phi), c.fracN2O, 1e-6);
  nu.RunOneDay();
  const TNuVars& v = nu.Vars();
  const double total = static_cast<double>(v.SoilDeNitrN2O[1]) + v.SoilDeNitrN2[1];
  EXPECT_EQ(total > 0, c.any);
  if (c.any) {
    EXPECT_NEAR(v.SoilDeNitrN2O[1] / total, c.fracN2O, 1e-5);
  }
}

// Below about 0.6 there is no denitrification. Above it the N2O share falls from 1 at 0.65,
// through 0.5 at 0.8, to 0 at 0.95.
INSTANTIATE_TEST_SUITE_P(Thresholds, Denitrification,
                         ::testing::Values(DenitrCase{0.55f, false, 1}, DenitrCase{0.65f, true, 1},
                                           DenitrCase{0.8f, true, 0.5}, DenitrCase{0.95f, true, 0}));

// A layer keeps its water factors from day to day while its pores stay as full; new parameters
// form them afresh.
TEST(KWNutrientMineral, DenitrificationFollowsANewWaterThresholdAtTheSameWetness) {
  TKWnutrient nu = StillOrganic();
  StartNutrient(nu, kMarch2, false, 0.8);
  TNuEnv env = nu.Env();
  env.NI_inhib = 0;
  nu.SetEnv(env);
  nu.RunOneDay();
  EXPECT_GT(nu.Vars().SoilDeNitrN2O[1] + nu.Vars().SoilDeNitrN2[1], 0);
  TNuParams p = nu.Params();
  p.phi_mn_N2O = 0.9f;
  // Raising the N2O minimum to 0.9, above the layer's 0.8, must stop all gas loss on the next day
  // even though the wetness is unchanged.
  nu.SetParams(p);
  nu.SetToday(kMarch2 + 1);
  nu.SetEnv(env);
  nu.RunOneDay();
  EXPECT_EQ(nu.Vars().SoilDeNitrN2O[1], 0);
  EXPECT_EQ(nu.Vars().SoilDeNitrN2[1], 0);
}

TEST(KWNutrientMineral, DenitrificationIsBoundedByTheNitratePresent) {
  TKWnutrient nu = StillOrganic();
  TNuParams p = nu.Params();
  // At 0.95 the whole loss is N2, and the huge rate empties the nitrate, so N2 equals the
  // profile's nitrate.
  p.vMx_DeNitr = 1e6;
  nu.SetParams(p);
  StartNutrient(nu, kMarch2, false, 0.95);
  TNuEnv env = nu.Env();
  env.NI_inhib = 0;
  nu.SetEnv(env);
  const TNuVars before = nu.Vars();
  double nitrate = 0;
  for (int L = 1; L <= nu.SoilParams().NoSoilLayers; ++L) nitrate += before.WInorg[1][csNO3][L];
  nu.RunOneDay();
  for (int L = 1; L <= nu.SoilParams().NoSoilLayers; ++L) EXPECT_EQ(nu.Vars().WInorg[1][csNO3][L], 0);
  EXPECT_NEAR(nu.Vars().SoilDeNitrN2[1], nitrate, 1e-9);
}

struct VolatCase {
  Single ET, EvapSoil, Rain;
  double drive;  // (ET - Rain) / 5 where positive
};

class Volatilisation : public ::testing::TestWithParam<VolatCase> {};

TEST_P(Volatilisation, FollowsTheEvaporationSurplusOverRain) {
  const VolatCase c = GetParam();
  TKWnutrient nu;
  StartNutrient(nu, kMarch2, false);
  TNuEnv env = nu.Env();
  env.ET = c.ET;
  env.EvapSoil = c.EvapSoil;
  env.Rain = c.Rain;
  nu.SetEnv(env);
  nu.SetAnimalInputs(Cattle(100, 0.1f));
  TCSArrayS fert{};
  fert[csNH4] = 0.002f;
  nu.ApplyFert(fert);
  // Urine and fertilizer ammonium lose 0.2 × drive of their N. For ET 10 and no rain, drive is 2,
  // so 0.001 × 0.4 of the urine N is lost.
  EXPECT_NEAR(nu.Vars().VolatUrine, 0.01 * 0.1 * 0.2 * c.drive, 1e-9);
  EXPECT_NEAR(nu.Vars().VolatFert, 0.002 * 0.2 * c.drive, 1e-9);
  nu.RunOneDay();
  EXPECT_EQ(nu.Vars().VolatSoil[1] > 0, c.drive > 0);
  const TNuVars& v = nu.Vars();
  // The total adds urine, fertilizer and zone-0 soil volatilisation.
  EXPECT_NEAR(v.VolatTot, v.VolatUrine + v.VolatFert + v.VolatSoil[0], 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Days, Volatilisation,
                         ::testing::Values(VolatCase{10, 5, 0, 2.0}, VolatCase{3, 2, 5, 0.0},
                                           VolatCase{5, 5, 5, 0.0}));

struct FertCase {
  bool bulk;
};

class FertilizerWithPatches : public ::testing::TestWithParam<FertCase> {};

TEST_P(FertilizerWithPatches, BulkApplicationReachesOnlyTheAreaOutsidePatches) {
  const bool bulk = GetParam().bulk;
  TKWnutrient nu;
  StartNutrient(nu, kMarch2);
  TNuEnv env = nu.Env();
  env.ET = 10;  // 40 % of the ammonium volatilises
  nu.SetEnv(env);
  // Urine N of zero still creates patches, through the wetted area, without adding N to them.
  nu.SetAnimalInputs(Cattle(100, 0));
  nu.SetBulkNuApp(bulk);
  const TNuVars before = nu.Vars();
  const double fa = before.fa_patch;
  ASSERT_GT(fa, 0);
  TCSArrayS fert{};
  fert[csNO3] = 0.001f;
  fert[csNH4] = 0.002f;
  nu.ApplyFert(fert);
  const TNuVars& v = nu.Vars();
  // Bulk application reaches only the area outside patches, so the recorded input scales by 1 −
  // fa. A spread application reaches both zones in full.
  const double share = bulk ? 1 - fa : 1.0;
  EXPECT_NEAR(v.WInorg[1][csNO3][1] - before.WInorg[1][csNO3][1], 0.001, 1e-9);
  // The 0.4 lost to volatilisation leaves 0.6 of the ammonium in the soil.
  EXPECT_NEAR(v.WInorg[1][csNH4][1] - before.WInorg[1][csNH4][1], 0.002 * 0.6, 1e-9);
  EXPECT_NEAR(v.WInorg[2][csNO3][1] - before.WInorg[2][csNO3][1], bulk ? 0 : 0.001, 1e-9);
  EXPECT_NEAR(v.FertApp[elN], share * 0.003, 1e-9);
  EXPECT_NEAR(v.TotInputs[elN] - before.TotInputs[elN], share * 0.003, 1e-9);
  EXPECT_NEAR(v.VolatFert, share * 0.002 * 0.4, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Modes, FertilizerWithPatches, ::testing::Values(FertCase{true}, FertCase{false}));

// A month's deposition on the first of each month, February counted at 28 days even in leap years.
TEST(KWNutrientMineral, DepositionArrivesOnTheFirstOfEachMonth) {
  TKWnutrient nu;
  StartNutrient(nu, EncodeDate(2003, 12, 31));
  const double rate = nu.Params().Atm_Nu_input[elN];
  int lumps = 0;
  for (TDateTime d = EncodeDate(2004, 1, 1); d <= EncodeDate(2005, 12, 31); d += 1) {
    const TNuVars before = nu.Vars();
    nu.SetToday(d);
    const TDateParts parts = DecodeDate(d);
    // Year 1901 is not a leap year, so DaysOfMonth gives February 28 days in 2004 as well.
    // TotInputs holds only the day's inputs, so it is zero on other days.
    const double expected = parts.Day == 1 ? DaysOfMonth(1901, parts.Month) * rate : 0.0;
    ASSERT_NEAR(nu.Vars().TotInputs[elN], expected, 1e-12) << parts.Year << "-" << parts.Month;
    ASSERT_NEAR(nu.Vars().PdkInputs[elN], expected, 1e-12);
    if (parts.Day == 1) {
      ++lumps;
      EXPECT_NEAR(nu.Vars().WInorg[1][csNH4][1] - before.WInorg[1][csNH4][1], expected, 1e-10);
    }
    nu.RunOneDay();
  }
  // Two years from January 2004 give 24 monthly lumps.
  EXPECT_EQ(lumps, 24);
  // 0.23 kg N/ha over 28 days implies a rate of about 8.2e-7 kg N/m2 per day.
  EXPECT_NEAR(28 * rate * 10000, 0.23, 1e-3);  // kg N/ha in every February
}

// A patch-zone uptake exceeding what lies outside the patches is carried by the patch zone.
TEST(KWNutrientMineral, DeficitOutsidePatchesMovesIntoThePatchZone) {
  TKWnutrient nu = StillOrganic();
  nu.SetIncludeInorg(false);
  StartNutrient(nu, kMarch2);
  nu.SetAnimalInputs(Cattle(100, 0.1f));
  const TNuVars before = nu.Vars();
  TCSPatchLayerArrayS uptake{};
  // The uptake asks 1e-6 kg more than zone 1 holds in layer 2.
  uptake[1][csNH4][2] = before.WInorg[1][csNH4][2] + 1e-6f;
  nu.RemovePlantUptake(uptake);
  const double meanAfterUptake = MeanW(nu.Vars(), csNH4, 2);
  nu.RunOneDay();
  // Zone 1 stops at zero and the area-weighted mean is unchanged, so the patch zone bears the
  // shortfall.
  EXPECT_EQ(nu.Vars().WInorg[1][csNH4][2], 0);
  EXPECT_NEAR(MeanW(nu.Vars(), csNH4, 2), meanAfterUptake, 1e-10);
}

// Phosphate, sulphate and potassium never run; whatever a total or a report reads stays positive.
TEST(KWNutrientMineral, InactiveNutrientsStayNonNegative) {
  TKWnutrient nu;
  StartNutrient(nu, kMarch2);
  nu.SetAnimalInputs(Cattle(100, 0.1f));
  nu.RunOneDay();
  const TNuVars& v = nu.Vars();
  double profileP = 0;
  for (int L = 1; L <= nu.SoilParams().NoSoilLayers; ++L) {
    // The initial mineral P of the profile is the starting distribution at each layer midpoint
    // converted from ppm to kg m-2.
    profileP += nu.fn_InitNuDistn(csPO4, nu.SoilParams().zm[L]) * nu.SoilParams().ppm2kgm2[L];
    for (int z = 0; z <= 2; ++z) {
      EXPECT_GE(v.WPbuffer[z][L], 0);
      for (int cs = csPO4; cs <= csK; ++cs) {
        EXPECT_GE(v.WInorg[z][cs][L], 0);
        EXPECT_GE(v.Inorg_ppm[z][cs][L], 0);
      }
    }
  }
  const TElArrayS tot = nu.fn_Wnu_tot();
  EXPECT_GT(tot[elP], 0);
  EXPECT_GT(tot[elS], 0);
  EXPECT_GT(tot[elK], 0);
  const double organicP = v.WLitter[elP] + v.WDung[elP] + v.WOrg_Tot[elP];
  // Since P never runs, total P less its organic parts still equals the initial mineral profile.
  EXPECT_NEAR(tot[elP] - organicP, profileP, 1e-6 * profileP);
}

}  // namespace
}  // namespace verda
