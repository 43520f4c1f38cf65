// Soil water component over whole days: the water balance, the choice of sub-steps, the timing of
// hourly rain, saturation back-up, canopy interception and drip, and solute leaching.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/KWwater.h"

namespace verda {
namespace {

TKWwater MakeWater(Integer type) {
  TKWwater w(type);
  w.SetDefs();
  w.Init();
  return w;
}

TWater_Env DryEnv(Single potEvap = 0, Single fday = 0.5f) {
  TWater_Env e;
  e.fday = fday;
  e.PotEvap = potEvap;
  return e;
}

// Rain of the given mm spread evenly over hourly elements first..last.
TWater_Env RainEnv(Single mm, int first, int last, Single potEvap = 0) {
  TWater_Env e = DryEnv(potEvap);
  e.Rain = mm;
  for (int h = first; h <= last; ++h) e.RainSubDay[h] = mm / static_cast<Single>(last - first + 1);
  return e;
}

TWaterPlantInfo Sward(const TKWwater& w, Single transpMm) {
  TWaterPlantInfo pi;
  pi.LI_tot_frac = 0.6f;
  pi.LAI_tot = 2.5f;
  pi.W_litter = 0.08f;
  pi.RootDepth = 0.6f;
  const int roots = w.LayerB(pi.RootDepth);
  for (int L = 1; L <= roots; ++L) pi.TranspL[L] = transpMm / 1000.0f / static_cast<Single>(roots);
  return pi;
}

void RunDay(TKWwater& w, const TWater_Env& env, const TWaterPlantInfo& pi) {
  w.SetToday(w.Today() + 1);
  w.SetPlantInfo(pi);
  w.SetEnv(env);
  w.RunOneDay();
}

void SetProfile(TKWwater& w, const TLayerArrayS& th) {
  TWaterVars v = w.Vars();
  v.th = th;
  w.SetVars(v);
  w.CalcTotalWater();
}

TEST(KWwaterDay, BalanceIsZeroEveryDayOnEverySoil) {
  for (Integer type : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(type);
    TKWwater w = MakeWater(type);
    int wetDays = 0, dryDays = 0;
    for (int day = 1; day <= 240; ++day) {
      TWater_Env env = DryEnv(day % 30 < 15 ? 6.0f : 2.0f, 0.55f);
      if (day % 5 == 0) env = RainEnv(15, 14, 17, 3);
      if (day % 23 == 0) env = RainEnv(90, 5, 7, 1);
      w.SetToday(w.Today() + 1);
      w.SetPlantInfo(Sward(w, day % 30 < 15 ? 4.0f : 1.0f));
      w.SetEnv(env);
      if (day % 7 == 0) w.ApplyIrrig(25, 9, 12);
      w.RunOneDay();
      const TWaterVars& v = w.Vars();
      ASSERT_NEAR(v.Balance, 0, 1e-6) << "day " << day;
      (env.Rain > 0 ? wetDays : dryDays)++;
      EXPECT_GE(v.m_surface, 0);
      EXPECT_GE(v.m_LAI, 0);
      EXPECT_GE(v.m_litter, 0);
      EXPECT_GE(v.Drainage, 0);
      EXPECT_GE(v.Runoff, 0);
      for (int L = 1; L <= w.SoilParams().NoSoilLayers; ++L) {
        EXPECT_GE(v.th[L], 0);
        EXPECT_LE(v.th[L], w.Params().th_sat[L]);
      }
    }
    EXPECT_GT(wetDays, 40);
    EXPECT_GT(dryDays, 150);
  }
}

TEST(KWwaterDay, DryDayAtFieldCapacityUsesTwentyFourSteps) {
  TKWwater w = MakeWater(2);
  RunDay(w, DryEnv(4), Sward(w, 3));
  EXPECT_EQ(w.dt_steps(), 24);
  SetProfile(w, w.Params().th_fc);
  RunDay(w, DryEnv(4), Sward(w, 3));
  EXPECT_EQ(w.dt_steps(), 24);
  RunDay(w, RainEnv(5, 10, 10), Sward(w, 3));
  EXPECT_EQ(w.dt_steps(), w.dt_steps_wetday());
  // A saturated profile of fast-draining soil needs more than 24 steps even on a dry day.
  TWaterParams p = w.Params();
  for (int h = 1; h <= 3; ++h) p.H_Ksat[h] = 1;
  w.SetParams(p);
  SetProfile(w, w.Params().th_sat);
  RunDay(w, DryEnv(), TWaterPlantInfo{});
  EXPECT_GT(w.dt_steps(), 24);
  EXPECT_EQ(w.dt_steps() % 24, 0);
}

TEST(KWwaterDay, SubStepsMapOntoTheHourOfTheDay) {
  EXPECT_EQ(TKWwater::SubStepHour(1, 24), 1);
  EXPECT_EQ(TKWwater::SubStepHour(24, 24), 24);
  EXPECT_EQ(TKWwater::SubStepHour(7, 48), 4);
  EXPECT_EQ(TKWwater::SubStepHour(8, 48), 4);
  EXPECT_EQ(TKWwater::SubStepHour(9, 48), 5);
  EXPECT_EQ(TKWwater::SubStepHour(72, 72), 24);
}

// On an air-dry medium soil nothing drains and the infiltration capacity is half of Ksat until the
// top layer reaches field capacity, so the water that got in tells in how many steps it could.
TEST(KWwaterDay, RainOfOneHourReachesTheSoilOnlyFromThatHour) {
  const struct { int hour; } cases[] = {{24}, {23}, {22}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    TKWwater w = MakeWater(2);
    TWaterParams p = w.Params();
    p.inclination = 0;
    w.SetParams(p);
    w.Init();
    SetProfile(w, w.Params().th_ad);
    const Single before = w.Vars().TotalSoilWater;
    RunDay(w, RainEnv(20, c.hour, c.hour), TWaterPlantInfo{});
    const int N = w.dt_steps();
    const int stepsFromHour = N - (c.hour - 1) * N / 24;
    const double gained = w.Vars().TotalSoilWater - before;
    EXPECT_NEAR(gained, stepsFromHour * w.Params().Ksat[1] * 0.5 / N, 1e-6);
    EXPECT_NEAR(w.Vars().m_surface, 0.020 - gained, 1e-6);
    EXPECT_NEAR(w.Vars().Balance, 0, 1e-7);
  }
  // Early rain has the whole day to get in.
  TKWwater early = MakeWater(2);
  SetProfile(early, early.Params().th_ad);
  RunDay(early, RainEnv(20, 1, 1), TWaterPlantInfo{});
  EXPECT_EQ(early.Vars().m_surface, 0);
}

TEST(KWwaterDay, RainSuppressesEvaporationOnlyInItsOwnSteps) {
  // Air-dry soil: the only water that can evaporate is the rain left on the surface.
  auto evapAfterRainAt = [](int hour) {
    TKWwater w = MakeWater(3);
    TWaterParams p = w.Params();
    p.inclination = 0;
    w.SetParams(p);
    w.Init();
    SetProfile(w, w.Params().th_ad);
    RunDay(w, RainEnv(30, hour, hour, 8), TWaterPlantInfo{});
    EXPECT_NEAR(w.Vars().Balance, 0, 1e-7);
    return w.Vars().Evap_soil;
  };
  EXPECT_EQ(evapAfterRainAt(24), 0);     // falls after the daylight steps
  EXPECT_GT(evapAfterRainAt(1), 0.001);  // ponds before daylight and evaporates
}

// Rain that the canopy and the litter hold entirely leaves no water on the surface: each such step
// evaporates as a dry step does, so a day of small showers over every daylight hour evaporates from
// the litter what a dry day with the same wet canopy and litter does. (The single-precision rounding of what the litter took once left
// a residue of about 1e-12 m counted as water reaching the surface, and evaporation was skipped.)
TEST(KWwaterDay, RainHeldByTheLitterLeavesEvaporationAlone) {
  auto evap = [](Single rainMm) {
    TKWwater w = MakeWater(3);
    TWaterParams p = w.Params();
    p.inclination = 0;
    w.SetParams(p);
    w.Init();
    SetProfile(w, w.Params().th_ad);
    TWaterPlantInfo pi{};
    pi.W_litter = 0.5f;
    pi.LAI_tot = 2;
    pi.LI_tot_frac = 0.3f;
    TWaterVars v = w.Vars();
    v.m_litter = static_cast<Single>(0.5 * w.Params().m_litter_mx * pi.W_litter);
    v.m_LAI = static_cast<Single>(0.5 * w.Params().m_LAI_mx * pi.LAI_tot);
    w.SetVars(v);
    w.CalcTotalWater();
    TWater_Env env = RainEnv(rainMm, 1, 12, 4);
    env.fday = 0.5f;
    RunDay(w, env, pi);
    EXPECT_NEAR(w.Vars().Balance, 0, 1e-7);
    EXPECT_GE(w.Vars().m_surface, -1e-9f);
    return w.Vars().Evap_soil;
  };
  const Single dry = evap(0);
  ASSERT_GT(dry, 0);
  for (int k = 0; k < 40; ++k) {
    const Single mm = 0.01f + 0.0037f * static_cast<Single>(k);
    SCOPED_TRACE(mm);
    EXPECT_NEAR(evap(mm), dry, 1e-9);
  }
}

// Rain on a saturated duplex: the medium topsoil takes 150 mm/d but the heavy subsoil passes only
// 50 mm/d, so what it cannot pass backs up layer by layer to the surface.
TEST(KWwaterDay, SaturatedProfilePushesWaterBackToTheSurface) {
  for (Single inclination : {0.0f, 0.05f}) {
    SCOPED_TRACE(inclination);
    TKWwater w = MakeWater(4);
    TWaterParams p = w.Params();
    p.inclination = inclination;
    w.SetParams(p);
    w.Init();
    SetProfile(w, w.Params().th_sat);
    RunDay(w, RainEnv(100, 1, 24), TWaterPlantInfo{});
    const TWaterVars& v = w.Vars();
    EXPECT_NEAR(v.Balance, 0, 1e-6);
    EXPECT_NEAR(v.Drainage, 0.05, 1e-6);
    for (int L = 1; L <= w.SoilParams().NoSoilLayers; ++L)
      EXPECT_NEAR(v.th[L], w.Params().th_sat[L], 1e-5);
    EXPECT_NEAR(v.m_surface + v.Runoff, 0.05, 1e-5);
    if (inclination > 0) {
      EXPECT_GT(v.Runoff, 0.01);
    } else {
      EXPECT_EQ(v.Runoff, 0);
    }
  }
}

TEST(KWwaterDay, DrainageAloneStopsAtFieldCapacity) {
  TKWwater w = MakeWater(1);
  SetProfile(w, w.Params().th_sat);
  TLayerArrayS last = w.Vars().th;
  double drained = 0;
  for (int day = 1; day <= 30; ++day) {
    RunDay(w, DryEnv(), TWaterPlantInfo{});
    drained += w.Vars().Drainage;
    for (int L = 1; L <= w.SoilParams().NoSoilLayers; ++L) {
      EXPECT_GE(w.Vars().th[L], w.Params().th_fc[L] * (1 - 1e-6));
      EXPECT_LE(w.Vars().th[L], last[L] + 1e-6);
    }
    last = w.Vars().th;
    ASSERT_NEAR(w.Vars().Balance, 0, 1e-7);
  }
  EXPECT_GT(drained, 0.1);
}

TEST(KWwaterDay, CanopyHoldsRainUpToItsCapacityAndDropsItAllAtDayEnd) {
  TKWwater w = MakeWater(2);
  TWaterPlantInfo pi = Sward(w, 0);
  pi.W_litter = 0;
  RunDay(w, RainEnv(10, 1, 24), pi);
  EXPECT_EQ(w.Vars().m_LAI, 0);  // the last step lets go of the canopy water
  EXPECT_NEAR(w.Vars().Balance, 0, 1e-7);
  // Litter holds at most its capacity.
  pi.W_litter = 0.09f;
  RunDay(w, RainEnv(40, 1, 24), pi);
  EXPECT_LE(w.Vars().m_litter, w.Params().m_litter_mx * pi.W_litter * (1 + 1e-6));
  EXPECT_GT(w.Vars().m_litter, 0);
  // Without a canopy nothing is intercepted and water left on it from before drips off.
  TWaterVars v = w.Vars();
  v.m_LAI = 0.0004f;
  w.SetVars(v);
  TWaterPlantInfo bare;
  RunDay(w, RainEnv(5, 3, 3), bare);
  EXPECT_EQ(w.Vars().m_LAI, 0);
  EXPECT_NEAR(w.Vars().Balance, 0, 1e-7);
}

// A store that rounds a hair above its capacity (the capacity formed in double, the store held in
// float) must neither hand water back nor count as water reaching the surface, which would stop
// evaporation on every dry step.
TEST(KWwaterDay, StoresAboveCapacityGiveNothingBack) {
  TKWwater w = MakeWater(2);
  TWaterPlantInfo pi = Sward(w, 0);
  const double perLAI = w.Params().m_LAI_mx;
  const double perLitter = w.Params().m_litter_mx;
  auto roundsUp = [](double capacity) { return static_cast<float>(capacity) > capacity; };
  while (!roundsUp(perLAI * pi.LAI_tot)) pi.LAI_tot = std::nextafter(pi.LAI_tot, 10.0f);
  while (!roundsUp(perLitter * pi.W_litter)) pi.W_litter = std::nextafter(pi.W_litter, 1.0f);
  TWaterVars v = w.Vars();
  v.m_LAI = static_cast<Single>(perLAI * pi.LAI_tot);
  v.m_litter = static_cast<Single>(perLitter * pi.W_litter);
  w.SetVars(v);
  w.CalcTotalWater();
  RunDay(w, DryEnv(5), pi);
  EXPECT_GT(w.Vars().Evap_canopy, 0);
  EXPECT_GT(w.Vars().Evap_soil, 0.0005);
  EXPECT_LT(w.Vars().m_litter, v.m_litter);
  EXPECT_NEAR(w.Vars().Balance, 0, 1e-7);
}

TEST(KWwaterDay, TranspirationComesFromTheRootedLayersOnly) {
  TKWwater w = MakeWater(2);
  const TLayerArrayS before = w.Vars().th;
  TWaterPlantInfo pi = Sward(w, 4);
  pi.LI_tot_frac = 0;
  pi.LAI_tot = 0;
  RunDay(w, DryEnv(0, 0.5f), pi);
  EXPECT_NEAR(w.Vars().Transp, 0.004, 1e-7);  // 12 daylight steps of 24 at fday 0.5
  const int rooted = w.LayerB(pi.RootDepth);
  EXPECT_EQ(w.Lmx_Wr(), rooted);
  EXPECT_LT(w.Vars().th[rooted], before[rooted]);
  EXPECT_EQ(w.Vars().th[rooted + 1], before[rooted + 1]);
  EXPECT_NEAR(w.Vars().Balance, 0, 1e-7);
}

TEST(KWwaterDay, NitrateLeachesWithDrainageAndNitrogenIsConserved) {
  TKWwater w = MakeWater(1);
  SetProfile(w, w.Params().th_sat);
  const int n = w.SoilParams().NoSoilLayers;
  TWaterNuVars nu;
  for (int z = 0; z <= 2; ++z)
    for (int L = 1; L <= 32; ++L) {
      nu.Nu_W[z][csNO3][L] = L == 1 ? 0.01f : 0;
      nu.Nu_W_soln[z][csNO3][L] = L == 1 ? 0.01f : 0;
      nu.Nu_W[z][csNH4][L] = 0.004f;
      nu.Nu_W_soln[z][csNH4][L] = 0.001f;
    }
  double leached = 0;
  for (int day = 1; day <= 20; ++day) {
    w.SetToday(w.Today() + 1);
    w.SetPlantInfo(TWaterPlantInfo{});
    w.SetEnv(day % 3 == 0 ? RainEnv(30, 4, 9) : DryEnv());
    w.SetNuVars(nu);
    w.RunOneDay();
    nu = w.NuVars();
    leached += nu.Nu_leach[1][csNO3];
    double no3 = 0;
    for (int L = 1; L <= n; ++L) no3 += nu.Nu_W[1][csNO3][L];
    ASSERT_NEAR(no3 + leached, 0.01, 1e-7) << "day " << day;
    for (int L = 1; L <= n; ++L) ASSERT_GE(nu.Nu_W[2][csNH4][L], 0.003f - 1e-7);
  }
  EXPECT_LT(nu.Nu_W[1][csNO3][1], 0.005);  // nitrate moved down from the top layer
  EXPECT_GT(nu.Nu_W[1][csNO3][2], 0);
  EXPECT_EQ(nu.Nu_W[0][csNO3][1], 0.01f);  // the mean zone is the nutrient component's own
}

// Only the deep layers drain. The layers above keep their solution, except that a negative free
// amount (nitrate in layer 2) is set to zero by any movement of solutes, flowing there or not;
// nitrate and ammonium, alike in the deep layers, move alike there.
TEST(KWwaterDay, SolutesAboveTheDrainingLayersKeepTheirAmounts) {
  TKWwater w = MakeWater(2);
  const TWaterParams& p = w.Params();
  const int n = w.SoilParams().NoSoilLayers;
  TLayerArrayS th = p.th_fc;
  for (int L = n - 5; L <= n; ++L) th[L] = p.th_sat[L];
  SetProfile(w, th);
  TWaterNuVars nu;
  for (int L = 1; L <= n; ++L)
    for (TChemSpecies cs : {csNO3, csNH4}) {
      nu.Nu_W[1][cs][L] = 0.02f;
      nu.Nu_W_soln[1][cs][L] = cs == csNO3 && L == 2 ? -0.001f : 0.01f;
    }
  w.SetToday(w.Today() + 1);
  w.SetPlantInfo(TWaterPlantInfo{});
  w.SetEnv(DryEnv());
  w.SetNuVars(nu);
  w.RunOneDay();
  const TWaterNuVars after = w.NuVars();
  for (int L = 1; L < n - 5; ++L) {
    EXPECT_EQ(after.Nu_W_soln[1][csNH4][L], 0.01f) << L;
    if (L != 2) {
      EXPECT_EQ(after.Nu_W_soln[1][csNO3][L], 0.01f) << L;
    }
  }
  const double lim = p.th_fc[2] - static_cast<double>(p.disp_coeff) * (p.th_fc[2] - p.th_w[2]);
  const double freeShare = (p.th_fc[2] - lim) / p.th_sat[2];
  EXPECT_NEAR(after.Nu_W_soln[1][csNO3][2], -0.001 * (1 - freeShare), 1e-9);
  for (int L = n - 5; L <= n; ++L) EXPECT_EQ(after.Nu_W_soln[1][csNO3][L], after.Nu_W_soln[1][csNH4][L]) << L;
  EXPECT_GT(after.Nu_leach[1][csNH4], 0);
  EXPECT_EQ(after.Nu_leach[1][csNO3], after.Nu_leach[1][csNH4]);
}

}  // namespace
}  // namespace verda
