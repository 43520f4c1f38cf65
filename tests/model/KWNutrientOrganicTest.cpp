/*
 * Tests the organic side of the nutrient component: decomposition of surface litter and dung,
 * turnover of the soil pools, mineralised N reaching the NH4 pools of each zone, depth summaries,
 * plant inputs, fire and ash. Each test starts a component through the fixture's StartNutrient at
 * a date, copies Vars() as the state before, then runs one day or applies one change. It then
 * checks the new state against amounts worked out from the parameters. Parameters and the
 * inorganic switch are set before StartNutrient, so the start already uses them.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "model/KWNutrient.h"
#include "tests/model/KWNutrientFixture.h"

namespace verda {
namespace {

using test::MakeNuEnv;
using test::StartNutrient;

const TDateTime kMarch2 = EncodeDate(2001, 3, 2);

// Litter alone on the surface: soil pools held still and no mineral transformations.
TKWnutrient LitterOnly(Single fNuLitterN) {
  TKWnutrient nu;
  TNuParams p = nu.Params();
  // Zero fast and slow soil rates and zero kFS hold the soil pools still, so any gain in the fast
  // pool comes only from litter moved into the soil and biomass formed on litter.
  p.kF_ref = p.kS_ref = p.kFS = 0;
  p.WDung_0 = 0;
  // Litter N per unit C is the one thing the cases vary; everything else keeps its default.
  p.fNuLitter_0[elN] = fNuLitterN;
  nu.SetParams(p);
  // With inorganic transformations off, a change in NH4 can only be mineralisation.
  nu.SetIncludeInorg(false);
  StartNutrient(nu, kMarch2);
  return nu;
}

// One case pairs a litter N:C with the yield and N release it should give; decomposes is false
// when the yield is too small for any decomposition, so litter is only moved into the soil.
struct LitterCase {
  Single fN;        // litter N per unit C
  double Y;         // expected microbial yield
  double mPerDN;    // expected N mineralised per unit N decomposed
  bool decomposes;
};

class LitterYield : public ::testing::TestWithParam<LitterCase> {};

// The biomass formed on litter always has the biomass N:C; what it does not need is mineralised.
TEST_P(LitterYield, BiomassTakesItsOwnNAndReleasesTheRest) {
  const LitterCase c = GetParam();
  TKWnutrient nu = LitterOnly(c.fN);
  const TNuVars before = nu.Vars();
  nu.RunOneDay();
  const TNuVars& after = nu.Vars();
  const TNuParams& p = nu.Params();

  // t is the litter C moved into the soil this day; it is taken off before decomposition is
  // computed.
  const double t = p.kLitter2soil * before.WLitter[elC];
  // Decomposition works on the litter left after that move, at the reference rate; a case with no
  // yield decomposes nothing.
  const double dC = c.decomposes ? p.kLitter_ref * (before.WLitter[elC] - t) : 0;
  const double dN = c.fN * dC;
  EXPECT_NEAR(after.Cresp_litter, (1 - c.Y) * dC, 1e-9);
  // The fast pool of layer 1 gains the moved litter C plus the C of the new biomass.
  EXPECT_NEAR(after.WOrg[Fast][elC][1] - before.WOrg[Fast][elC][1], t + c.Y * dC, 1e-7);
  const double mnz = after.WInorg[1][csNH4][1] - before.WInorg[1][csNH4][1];
  EXPECT_NEAR(mnz, c.mPerDN * dN, 1e-10);
  // Biomass N is the fast-pool N gain less the N that came in with the moved litter at the
  // litter's own N:C.
  const double biomassN = after.WOrg[Fast][elN][1] - before.WOrg[Fast][elN][1] - c.fN * t;
  if (c.decomposes) {
    EXPECT_NEAR(biomassN / (c.Y * dC), p.fNuBM[elN], 1e-3);
  } else {
    EXPECT_FLOAT_EQ(after.WLitter[elC], before.WLitter[elC] - t);
  }
  // Zone 2 gets exactly the N mineralised in zone 1.
  EXPECT_NEAR(after.WInorg[2][csNH4][1] - before.WInorg[2][csNH4][1], mnz, 1e-10);
}

// With the biomass N:C of 0.125 these cases imply, litter of 0.1 at yield 0.6 gives biomass N
// 0.075 dC against 0.1 dC decomposed, so 0.025 dC (0.25 of dN) is released; at 0.05 the yield
// drops to 0.05/0.125 = 0.4 and no N is left over.
INSTANTIATE_TEST_SUITE_P(
    Cases, LitterYield,
    ::testing::Values(LitterCase{0.125f, 0.6, 0.4, true},      // as rich in N as the biomass
                      LitterCase{0.05f, 0.4, 0.0, true},       // yield capped by N: all N kept
                      LitterCase{0.1f, 0.6, 0.25, true},       // full yield, some N released
                      LitterCase{0.0001f, 0.0, 0.0, false}));  // yield below 0.001

TEST(KWNutrientOrganic, DrySurfaceIncorporatesButDoesNotDecompose) {
  TKWnutrient nu;
  StartNutrient(nu, kMarch2);
  TNuEnv env = MakeNuEnv(nu, 0.3 / 0.55);
  // Layer 1 has no water, so its water factor is zero and nothing at the surface or in layer 1
  // decomposes.
  env.th[1] = 0;
  nu.SetEnv(env);
  ASSERT_EQ(nu.f_WaterL()[1], 0);
  const TNuVars before = nu.Vars();
  nu.RunOneDay();
  const TNuVars& after = nu.Vars();
  // Litter C and N and dung N still lose the same fraction by incorporation; dung C stays on the
  // surface.
  EXPECT_FLOAT_EQ(after.WLitter[elC], before.WLitter[elC] * (1 - 0.005f));
  EXPECT_FLOAT_EQ(after.WLitter[elN], before.WLitter[elN] * (1 - 0.005f));
  EXPECT_FLOAT_EQ(after.WDung[elC], before.WDung[elC]);
  EXPECT_FLOAT_EQ(after.WDung[elN], before.WDung[elN] * (1 - 0.005f));
  EXPECT_EQ(after.Cresp_litter, 0);
  EXPECT_EQ(after.Cresp_dung, 0);
  EXPECT_EQ(after.Cresp[1], 0);
  // Deeper layers still have water, so the soil as a whole still respires.
  EXPECT_GT(after.Cresp_soil, 0);
}

// Pools poorer in N than the biomass formed on them would immobilise N: their N stays put.
TEST(KWNutrientOrganic, SoilPoolsNeverImmobiliseNitrogen) {
  TKWnutrient nu;
  TNuParams p = nu.Params();
  p.WLitter_0 = p.WDung_0 = 0;
  // Both pools get an N:C of 0.02, below that of the biomass formed on them, so decomposing them
  // would need more N than they hold.
  p.fNuOrg_0[Fast][elN] = p.fNuOrg_0[Slow][elN] = 0.02f;
  nu.SetParams(p);
  nu.SetIncludeInorg(false);
  StartNutrient(nu, kMarch2);
  const TNuVars before = nu.Vars();
  nu.RunOneDay();
  const TNuVars& after = nu.Vars();
  EXPECT_GT(after.Cresp_soil, 0);
  EXPECT_LT(after.WOrg_Tot[elC], before.WOrg_Tot[elC]);
  EXPECT_EQ(after.WInorg_mnz_tot[elN], 0);
  // C is respired while organic N stays where it was, and no N is mineralised.
  EXPECT_NEAR(after.WOrg_Tot[elN], before.WOrg_Tot[elN], 1e-7);
  EXPECT_EQ(after.WInorg[1][csNH4][1], before.WInorg[1][csNH4][1]);
}

TEST(KWNutrientOrganic, MineralisedNitrogenReachesEveryZoneAndTheTopThirtyCentimetres) {
  TKWnutrient nu;
  TNuParams p = nu.Params();
  p.WLitter_0 = p.WDung_0 = 0;
  nu.SetParams(p);
  nu.SetIncludeInorg(false);
  StartNutrient(nu, kMarch2);
  const TNuVars before = nu.Vars();
  nu.RunOneDay();
  const TNuVars& v = nu.Vars();
  double top30 = 0;
  // LB10[3] is the last layer of the top 30 cm; the loop adds up mineralised N over those layers.
  for (int L = 1; L <= nu.SoilParams().LB10[3]; ++L) top30 += v.WInorg_mnz[elN][L];
  EXPECT_GT(top30, 0);
  for (int z = 1; z <= 2; ++z) {
    EXPECT_NEAR(v.Nmnz_30[z], top30, 1e-10);
    // Layer 4's NH4 gain equals its mineralised N in both zones.
    EXPECT_NEAR(v.WInorg[z][csNH4][4] - before.WInorg[z][csNH4][4], v.WInorg_mnz[elN][4], 1e-10);
  }
}

// A year at 20 C and field capacity: every layer of the top 30 cm runs at its reference rate.
TEST(KWNutrientOrganic, HalfLivesOfTheTopThirtyCentimetres) {
  TKWnutrient nu;
  StartNutrient(nu, EncodeDate(2001, 1, 1));
  // Every day of 2001 is run; on the first day the date set by StartNutrient is kept.
  for (TDateTime d = EncodeDate(2001, 1, 1); d <= EncodeDate(2001, 12, 31); d += 1) {
    if (d > EncodeDate(2001, 1, 1)) nu.SetToday(d);
    nu.RunOneDay();
  }
  // Half-life in years is ln 2 over the yearly rate: a fast rate of 0.001 a day gives about 1.9
  // years, a slow rate of 0.00004 a day about 47.5.
  EXPECT_NEAR(nu.Vars().HL_30F, std::log(2.0) / (365 * 0.001), 1e-3);
  EXPECT_NEAR(nu.Vars().HL_30S, std::log(2.0) / (365 * 0.00004), 0.05);
}

TEST(KWNutrientOrganic, NewLitterAndRootsSetMassWeightedRates) {
  TKWnutrient nu;
  StartNutrient(nu, kMarch2);
  const TNuVars before = nu.Vars();
  TNuPlantInputs in{};
  // New litter equal in C to the old litter gives a rate that is the plain mean of the old and new
  // rates.
  in.plWsh_in[elC] = before.WLitter[elC];
  in.plWsh_in[elN] = 0.04f * before.WLitter[elC];
  in.dig_Wsh_in = 0.8f;
  // Roots add as much C as layer 3's fast pool holds, so kF[3] becomes the mean of the two rates;
  // layer 4 gets no roots and keeps its rate.
  in.plWr_in[elC][3] = before.WOrg[Fast][elC][3];
  in.dig_Wr_in = 0.8f;
  nu.SetPlantInputs(in);
  const TNuVars& v = nu.Vars();
  EXPECT_NEAR(v.kLitter, (0.01 + 0.02) / 2, 1e-7);
  EXPECT_NEAR(v.kF[3], (0.001 + 0.002) / 2, 1e-8);
  EXPECT_FLOAT_EQ(v.kF[4], 0.001f);
  EXPECT_FLOAT_EQ(v.WLitter[elN], before.WLitter[elN] + in.plWsh_in[elN]);
  EXPECT_FLOAT_EQ(v.TotInputs[elC], in.plWsh_in[elC] + in.plWr_in[elC][3]);
}

TEST(KWNutrientOrganic, FireTakesLitterAndAshJoinsTheInertPool) {
  TKWnutrient nu;
  StartNutrient(nu, kMarch2);
  const TNuVars before = nu.Vars();
  // Burn takes the given fraction of litter, returns the C and N it took and records them as
  // outputs.
  const TElArrayS burnt = nu.Burn(0.95f);
  EXPECT_FLOAT_EQ(burnt[elC], 0.95f * before.WLitter[elC]);
  EXPECT_NEAR(nu.Vars().WLitter[elC], 0.05 * before.WLitter[elC], 1e-7);
  EXPECT_FLOAT_EQ(nu.Vars().TotOutputs[elN], burnt[elN]);
  TElArrayS ash{};
  ash[elC] = 0.001f;
  ash[elN] = 0.0001f;
  nu.AddAsh(ash);
  // Ash goes into the inert pool of layer 1 and raises its concentration.
  EXPECT_FLOAT_EQ(nu.Vars().WOrg[Inert][elC][1], before.WOrg[Inert][elC][1] + 0.001f);
  EXPECT_GT(nu.Vars().Cppm[Inert][1], before.Cppm[Inert][1]);
}

}  // namespace
}  // namespace verda

namespace verda {
namespace {

// Depth summaries on the default profile: the top 30 cm are layers 1 to 5, the 10-cm bands are
// layers 1-2, 3-4, 5, 6 and 7, and the soil test reads the top 15 cm (layers 1 to 3).
TEST(KWNutrientSummaries, DepthBandsAndSoilTestCoverTheirLayers) {
  TKWnutrient nu;
  test::StartNutrient(nu, kMarch2, false);
  const TNuVars& v = nu.Vars();
  const TSoilParams& sp = nu.SoilParams();
  // The lambda returns the organic C of a run of layers and that C divided by the summed ppm2kgm2
  // of the same layers.
  auto carbon = [&](int from, int to) {
    double C = 0, soil = 0;
    for (int L = from; L <= to; ++L) {
      C += v.WOrgTotL[elC][L];
      soil += sp.ppm2kgm2[L];
    }
    return std::pair{C, C / soil};
  };
  EXPECT_NEAR(v.WOrg_Tot_30[elC], carbon(1, 5).first, 1e-5);
  EXPECT_NEAR(v.Cppm_30, carbon(1, 5).second, 0.01);
  const int bands[5][2] = {{1, 2}, {3, 4}, {5, 5}, {6, 6}, {7, 7}};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(v.WOrg_d[i][elC], carbon(bands[i - 1][0], bands[i - 1][1]).first, 1e-6) << i;
    EXPECT_NEAR(v.Cppm_d[i], carbon(bands[i - 1][0], bands[i - 1][1]).second, 0.01) << i;
  }
  double n30 = 0, nFS = 0, cFS = 0;
  for (int L = 1; L <= 5; ++L) {
    n30 += v.WOrgTotL[elN][L];
    for (TOMPool p : {Fast, Slow}) {
      nFS += v.WOrg[p][elN][L];
      cFS += v.WOrg[p][elC][L];
    }
  }
  EXPECT_NEAR(v.C2N_30Tot, carbon(1, 5).first / n30, 1e-3);
  EXPECT_NEAR(v.C2N_30FS, cFS / nFS, 1e-3);
  // The inert pool of the top 30 cm has a C:N of 30.
  EXPECT_NEAR(v.C2N_30pool[Inert], 30, 1e-3);
  double test = 0;
  for (int L = 1; L <= 3; ++L)
    test += (v.Inorg_ppm[1][csNO3][L] + v.Inorg_ppm[1][csNH4][L]) * sp.dz[L] / 0.15;
  EXPECT_NEAR(v.Inorg_ppm_test[1][elN], test, 1e-4);
  EXPECT_EQ(v.Inorg_ppm_test[0][elN], v.Inorg_ppm_test[1][elN]);
}

}  // namespace
}  // namespace verda
