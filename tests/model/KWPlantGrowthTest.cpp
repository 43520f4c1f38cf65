/*
 * Tests a plant's daily run: its starting pools, the closing of its C and N balance through
 * growth, senescence, grazing and cutting, N uptake and fixation, and transpiration across the
 * soil water range. It also tests canopy photosynthesis and that a day allocates no memory. RunDay
 * calls in the order a paddock uses: environment, date, light profile, growth, then mass balance.
 * The Switches options turn water and nitrogen simulation on, and in some tests patches.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"

#include <cmath>
#include <cstdlib>

#include "PlantTestSupport.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

using test::DayWeather;
using test::SetLoam;
using test::SetSoilN;
using test::SetSwardProfile;
using test::Switches;

// Runs one day as a paddock would: weather, daily preparation, light profile, growth, balance.
void RunDay(TKWPlant& p, TDateTime d, const TPlant_env& e) {
  p.SetEnv(e);
  p.SetToday(d);
  SetSwardProfile(p, e);
  p.RunOneDay();
  p.CalcMassBalance();
}

TEST(KWPlantGrowthTest, PerennialStartsFromItsInitialShootAndRoot) {
  TKWPlant p(7, pkPasture);
  p.Init(2);
  const TPlantVars& v = p.Vars();
  const TPlantParams& pp = p.Params();
  // Init(2) gives half of Wsh_0. The live part is spread equally over the three live classes and
  // the rest is dead in class 4.
  const double live = pp.Wsh_0 / 2 * pp.fLive_0;
  const double dead = pp.Wsh_0 / 2 - live;
  for (int j = 1; j <= 3; ++j) {
    EXPECT_NEAR(v.Wleaf_ar[elC][j], pp.rho_leaf_0 * live / 3, 1e-8);
    EXPECT_NEAR(v.Wsheath_ar[elC][j], (1 - pp.rho_leaf_0) * live / 3, 1e-8);
    EXPECT_NEAR(v.Wleaf_ar[elN][j], v.Wleaf_ar[elC][j] * pp.fNu_leaf_opt[elN], 1e-9);
  }
  EXPECT_NEAR(v.Wleaf_ar[elC][4], pp.rho_leaf_0 * dead, 1e-8);
  // Dead sheath starts at half the optimum N:C of sheath.
  EXPECT_NEAR(v.Wsheath_ar[elN][4], v.Wsheath_ar[elC][4] * pp.fNu_sheath_opt[elN] / 2, 1e-9);
  EXPECT_NEAR(v.Wshoot[elC], pp.Wsh_0 / 2, 1e-7);
  EXPECT_NEAR(v.Wroot[elC], pp.Wr_0 / 2, 1e-8);
  EXPECT_FLOAT_EQ(v.fNu_leaf_live[elN], pp.fNu_leaf_opt[elN]);
  EXPECT_FLOAT_EQ(v.fNu_sheath_dead[elN], pp.fNu_sheath_opt[elN] / 2);
  EXPECT_FLOAT_EQ(v.fNu_root[elN], pp.fNu_root_opt[elN]);
  EXPECT_FLOAT_EQ(v.Wr_depth, pp.Wr_depth_mx);
  EXPECT_EQ(p.Phase(), 2);
  double roots = 0;
  // Root fractions over the rooted layers add up to one.
  for (int L = 1; L <= p.Lmx_Wr(); ++L) roots += v.fWr_L[L];
  EXPECT_NEAR(roots, 1, 1e-6);
  // The three live leaf classes are equal, so LAI is sigma_ref times three times class 1.
  EXPECT_NEAR(v.LAI_live, pp.sigma_ref * 3 * v.Wleaf_ar[elC][1], 1e-5);
}

// A season of a ryegrass sward with water and nitrogen, grazed and cut: the plant's carbon and
// nitrogen balance closes every day.
TEST(KWPlantGrowthTest, MassBalanceClosesThroughGrowthSenescenceGrazingAndCutting) {
  for (const bool patches : {false, true}) {
    TKWPlant p(7, pkPasture);
    p.SetVDOptions(Switches(true, true, patches));
    TPlant_env e = DayWeather();
    SetLoam(p, e);
    SetSoilN(e, 0.0004f, 6, 0.0001f, 2);
    e.fa_patch = 0.1f;
    p.Init(1);
    const TDateTime start = EncodeDate(2001, 9, 1);
    double grown = 0, litter = 0;
    for (int day = 0; day < 150; ++day) {
      const TDateTime d = start + day;
      TPlant_env today = DayWeather(static_cast<Single>(6 + 4 * std::sin(day * 0.3)),
                                    static_cast<Single>(17 + 5 * std::sin(day * 0.2)));
      // Weather changes daily while soil water and mineral N keep the values set before the loop.
      today.th = e.th;
      today.WInorg = e.WInorg;
      today.Inorg_ppm = e.Inorg_ppm;
      today.fa_patch = e.fa_patch;
      if (day % 20 == 19) today.th.Fill(0.16f);  // a dry day now and then
      p.SetEnv(today);
      p.SetToday(d);
      if (day == 60) {
        const TPlantVars& v = p.Vars();
        TPlantGraze g{};
        for (TElement el : {elC, elN}) {
          g.Intake_live_leaf[el] = 0.4f * v.Wleaf_live[el];
          g.Intake_live_sheath[el] = 0.2f * v.Wsheath_live[el];
          g.Intake_dead_leaf[el] = 0.5f * v.Wleaf_dead[el];
          // Dead sheath intake is twice what is there; grazing takes what exists, leaving none.
          g.Intake_dead_sheath[el] = 2.0f * v.Wsheath_dead[el];  // more than there is
        }
        p.Graze(g);
        EXPECT_FLOAT_EQ(p.Vars().Wsheath_dead[elC], 0);
      }
      if (day == 100) {
        const Single before = p.Vars().Wshoot[elC];
        const TElArrayS removed = p.Cut(0.03f);
        EXPECT_NEAR(removed[elC], before - 0.03f, 1e-6);
        EXPECT_NEAR(p.Vars().Wshoot[elC], 0.03f, 1e-6);
      }
      SetSwardProfile(p, today);
      p.RunOneDay();
      p.CalcMassBalance();
      grown += p.Vars().dWsh[elC];
      litter += p.Vars().W_shoot2litter[elC];
      const TPlantVars& v = p.Vars();
      const double scaleC = v.Wshoot[elC] + v.Wroot[elC];
      const double scaleN = v.Wshoot[elN] + v.Wroot[elN];
      // The allowed balance error grows with the size of the plant, so a bigger sward is not held
      // to a tighter relative bound.
      ASSERT_NEAR(v.Balance[elC], 0, 2e-6 * scaleC) << "day " << day;
      ASSERT_NEAR(v.Balance[elN], 0, 2e-6 * scaleN) << "day " << day;
      for (int j = 1; j <= 4; ++j) ASSERT_GE(v.Wleaf_ar[elN][j], 0);
    }
    EXPECT_GT(grown, 0.05);
    EXPECT_GT(litter, 0.01);
  }
}

TEST(KWPlantGrowthTest, LegumeFixesExactlyItsShortfall) {
  for (const Integer type : {11, 7}) {  // white clover fixes, ryegrass does not
    TKWPlant p(type, pkPasture);
    p.SetVDOptions(Switches(false, true));
    p.Init(1);
    TPlant_env e = DayWeather();
    // Soil N is kept low so that uptake falls short of demand.
    SetSoilN(e, 0.00002f, 0.3f, 0, 0);
    RunDay(p, EncodeDate(2001, 10, 1), e);
    RunDay(p, EncodeDate(2001, 10, 2), e);
    const TPlantVars& v = p.Vars();
    const TPlantParams& pp = p.Params();
    const double rl = pp.rho_leaf_ref;
    // Demand is new shoot C at the maximum N:C, split between leaf and sheath by rho_leaf_ref,
    // plus new root C at the root maximum N:C.
    const double demand = (pp.fNu_leaf_mx[elN] * rl + (1 - rl) * pp.fNu_sheath_mx[elN]) * v.dWsh[elC] +
                          static_cast<double>(v.dWr[elC]) * pp.fNu_root_mx[elN];
    const double newN = static_cast<double>(v.dW_leaf[elN]) + v.dW_sheath[elN] + v.dWr[elN];
    ASSERT_GT(demand, 0);
    EXPECT_LT(v.GLF_Nu[elN], 1);
    EXPECT_NEAR(v.TotInputs[elN], v.Nu_up_tot[csNO3] + v.Nu_up_tot[csNH4] + v.Nfix, 1e-12);
    if (p.Legume()) {
      EXPECT_GT(v.Nfix, 0);
      // A legume fixes just the shortfall, so its new N meets demand, and GLF_Nu counts only the
      // part taken from the soil.
      EXPECT_NEAR(newN, demand, 1e-6 * demand);
      EXPECT_FLOAT_EQ(v.RNfix, pp.Nfix_resp_coeff * v.Nfix);
      EXPECT_NEAR(v.GLF_Nu[elN], (newN - v.Nfix) / demand, 1e-5);
    } else {
      EXPECT_EQ(v.Nfix, 0);
      EXPECT_LT(newN, demand);
      EXPECT_NEAR(v.GLF_Nu[elN], newN / demand, 1e-5);
    }
  }
}

TEST(KWPlantGrowthTest, NitrogenStaysAtItsStartWhenNutrientsAreOff) {
  TKWPlant p(7, pkPasture);
  p.Init(1);
  const TPlantVars start = p.Vars();
  // Without Switches, N pools and N:C keep their start values, the N and water factors stay 1 and
  // there is no transpiration.
  for (int day = 0; day < 40; ++day) RunDay(p, EncodeDate(2001, 10, 1) + day, DayWeather());
  const TPlantVars& v = p.Vars();
  EXPECT_GT(v.Wshoot[elC], start.Wshoot[elC]);
  EXPECT_EQ(v.Wleaf_ar[elN], start.Wleaf_ar[elN]);
  EXPECT_EQ(v.Wroot[elN], start.Wroot[elN]);
  EXPECT_EQ(v.fNu_leaf_live, start.fNu_leaf_live);
  EXPECT_EQ(v.fNu_root, start.fNu_root);
  EXPECT_EQ(v.GLF_Nu[elN], 1);
  EXPECT_EQ(v.GLF_water, 1);
  EXPECT_EQ(v.TotalTransp, 0);
}

TEST(KWPlantGrowthTest, LeafNitrogenAboveTheMaximumCountsAsTheOptimum) {
  TKWPlant p(7, pkPasture);
  p.SetVDOptions(Switches(false, true));
  p.Init(1);
  const TPlant_env e = DayWeather();
  RunDay(p, EncodeDate(2001, 10, 1), e);
  const Single leafN = p.Vars().Wleaf_live[elN] / p.Vars().Wleaf_live[elC];
  // After one day the leaf N:C is below its optimum, and fN reports that value.
  ASSERT_LT(leafN, p.Params().fNu_leaf_opt[elN]);
  RunDay(p, EncodeDate(2001, 10, 2), e);
  EXPECT_NEAR(p.Leaf().fN(), leafN, 1e-6);
  TPlantParams pp = p.Params();
  // Once the maximum leaf N:C is set below the actual value, fN reports the optimum instead.
  pp.fNu_leaf_mx[elN] = 0.5f * leafN;
  p.SetParams(pp);
  RunDay(p, EncodeDate(2001, 10, 3), e);
  EXPECT_FLOAT_EQ(p.Leaf().fN(), pp.fNu_leaf_opt[elN]);
}

TEST(KWPlantGrowthTest, TranspirationFollowsTheRootsAndStopsAtWiltingPoint) {
  TKWPlant p(7, pkPasture);
  p.SetVDOptions(Switches(true, false));
  TPlant_env e = DayWeather();
  SetLoam(p, e);
  TPlantParams pp = p.Params();
  // One transpiration loop makes the split over layers exact.
  pp.transp_loops = 1;
  p.SetParams(pp);
  p.Init(1);
  e.th.Fill(0.30f);  // between the onset of stress (0.28) and field capacity
  e.PotTransp = 0.002f;
  p.SetEnv(e);
  p.CalcTransp();
  const TPlantVars& v = p.Vars();
  EXPECT_NEAR(v.TotalTransp, 0.002, 1e-8);
  // With no stress each rooted layer supplies its root fraction of the potential transpiration.
  for (int L = 1; L <= p.Lmx_Wr(); ++L) EXPECT_NEAR(v.TranspL[L], 0.002 * v.fWr_L[L], 1e-9) << L;
  EXPECT_FLOAT_EQ(v.GLF_water, 1);

  e.th[2] = 0.10f;  // below wilting point
  p.SetEnv(e);
  p.CalcTransp();
  EXPECT_EQ(p.Vars().TranspL[2], 0);
  EXPECT_LT(p.Vars().GLF_water, 1);
  // A layer below wilting supplies nothing, and the water factor drops by that layer's root share.
  EXPECT_NEAR(p.Vars().GLF_water, 1 - p.Vars().fWr_L[2], 1e-5);

  e.th.Fill(0.11f);
  p.SetEnv(e);
  p.CalcTransp();
  EXPECT_EQ(p.Vars().TotalTransp, 0);
  EXPECT_EQ(p.Vars().GLF_water, 0);
}

TEST(KWPlantGrowthTest, TranspirationFactorAcrossTheWaterRange) {
  TKWPlant p(7, pkPasture);
  TPlant_env e = DayWeather();
  SetLoam(p, e);  // wilting 0.12, onset 0.28, field capacity 0.32, saturation 0.45
  const struct {
    Single th, factor;
  } cases[] = {{0.10f, 0}, {0.20f, 0.5f}, {0.28f, 1}, {0.31f, 1}, {0.45f, 0.5f}, {0.385f, 0.75f}};
  for (const auto& c : cases) {
    e.th[1] = c.th;
    p.SetEnv(e);
    EXPECT_NEAR(p.fn_TranspFactor(1), c.factor, 1e-5) << c.th;
  }
  TPlant_WaterParams w = p.WaterParams();
  // With saturation equal to field capacity the falling stretch is empty, and water above field
  // capacity gives 1.
  w.thSat[1] = w.thFC[1];
  p.SetWaterParams(w);
  e.th[1] = 0.4f;
  p.SetEnv(e);
  EXPECT_EQ(p.fn_TranspFactor(1), 1);
}

// A sward of LAI about 3 on a mild clear spring day grows at a believable rate (kg d.wt/ha/day),
// the single-species canopy and the paddock's profile agree, and nothing grows in the dark.
TEST(KWPlantGrowthTest, CanopyGrowthIsPhysical) {
  TKWPlant p(7, pkPasture);
  p.Init(1);
  TPlantParams pp = p.Params();
  pp.Wsh_0 = 0.11f;
  p.SetParams(pp);
  // Init runs again so the pools take up the new Wsh_0.
  p.Init(1);
  const TPlant_env e = DayWeather(8, 20);
  RunDay(p, EncodeDate(2001, 10, 1), e);
  ASSERT_NEAR(p.Vars().LAI_live, 3, 1);
  const double sward = p.Vars().Pg_day;
  const double growth = p.Vars().dWsh[elC] * 22222.2;
  EXPECT_GT(growth, 30);
  EXPECT_LT(growth, 150);
  // All net photosynthesis of the day goes to shoot and root growth.
  EXPECT_NEAR(p.Vars().Pn_day, p.Vars().dWsh[elC] + p.Vars().dWr[elC], 1e-8);

  TKWPlant mono = p;
  // The single-species canopy is computed without the paddock's profile and must come within 15%
  // of the sward value.
  mono.SetImplementMono(true);
  mono.SetEnv(e);
  mono.SetToday(EncodeDate(2001, 10, 2));
  mono.RunOneDay();
  EXPECT_NEAR(mono.Vars().Pg_day, sward, 0.15 * sward);

  TPlant_env dark = e;
  dark.JsPPF = dark.JdPPF = 0;
  RunDay(p, EncodeDate(2001, 10, 2), dark);
  EXPECT_EQ(p.Vars().Pg_day, 0);
  EXPECT_EQ(p.Vars().dWsh[elC], 0);
  // In the dark nothing grows, but shoot senescence still sends material to litter.
  EXPECT_GT(p.Vars().W_shoot2litter[elC], 0);
}

TEST(KWPlantGrowthTest, APlantDayAllocatesNothing) {
  TKWPlant p(7, pkPasture);
  p.SetVDOptions(Switches(true, true, true));
  TPlant_env e = DayWeather();
  SetLoam(p, e);
  SetSoilN(e, 0.0004f, 6, 0.0001f, 2);
  p.Init(1);
  SetSwardProfile(p, e);
  // Allocations are counted from here over 30 days and a cut, after setup is done.
  const long before = test::AllocationCount();
  for (int day = 0; day < 30; ++day) {
    p.SetEnv(e);
    p.SetToday(EncodeDate(2001, 10, 1) + day);
    p.RunOneDay();
    p.CalcMassBalance();
  }
  p.Cut(0.01f);
  EXPECT_EQ(test::AllocationCount() - before, 0);
  // Constructing another plant must allocate, which shows the counter works when counting is
  // available.
  const TKWPlant other(1, pkPasture);  // the counter does see allocations
  if (test::AllocationsCounted()) {
    EXPECT_GT(test::AllocationCount() - before, 0);
  }
}

}  // namespace
}  // namespace verda
