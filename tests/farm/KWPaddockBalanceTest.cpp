#include <gtest/gtest.h>

#include <cmath>

#include "PaddockFixture.h"

namespace verda {
namespace {

using test::SyntheticClimate;

// Ryegrass and white clover over four years of the synthetic climate, cut on the first of each
// month and grazed a little every day of the year's second half: on each 31 December the
// paddock's carbon and nitrogen balances close, and the soil water balance closes every day.
TEST(KWPaddockBalanceTest, AnnualCarbonNitrogenAndDailyWaterBalancesClose) {
  auto climate = SyntheticClimate(2001, 4);
  TKWPaddock pdk;
  pdk.SetImplement_ps(true, 2);
  const TDateTime start = EncodeDate(2001, 1, 1);
  InitPaddockAlone(pdk, *climate, PaddockAloneOptions(), start);
  int yearEnds = 0;
  double drainage = 0, transpiration = 0;
  for (TDateTime d = start; d <= climate->Dates().dt_end; d += 1) {
    climate->SetToday(d);
    pdk.SetToday(d);
    const TDateParts p = DecodeDate(d);
    if (p.Day == 1) pdk.Cut(0.06f);
    if (p.Month >= 7) {
      TPaddockGraze graze{};
      for (Integer ps : {1, 2}) {
        const TPlantVars& pv = pdk.Plant(ps).Vars();
        for (TElement el : {elC, elN}) {
          graze[ps].Intake_live_leaf[el] = 0.02f * pv.Wleaf_live[el];
          graze[ps].Intake_dead_sheath[el] = 0.01f * pv.Wsheath_dead[el];
        }
      }
      pdk.Graze(graze);
    }
    pdk.RunOneDay();
    pdk.CalcMassBalance();
    const TWaterVars& w = pdk.Water().Vars();
    ASSERT_NEAR(w.Balance, 0, 1e-6) << p.Year << "-" << p.Month << "-" << p.Day;
    drainage += w.Drainage;
    transpiration += w.Transp;
    if (p.Month == 12 && p.Day == 31) {
      ++yearEnds;
      const TPaddockBalVars& b = pdk.BalVars();
      EXPECT_GT(b.W_start[elC], 1);
      EXPECT_NEAR(b.Balance[elC], 0, 1e-4) << p.Year;
      EXPECT_NEAR(b.Balance[elN], 0, 1e-5) << p.Year;
      EXPECT_GT(b.TotInputs_plant[elC], 0.1) << p.Year;
      EXPECT_GT(b.TotInputs_soil[elN], 0) << p.Year;
    }
  }
  EXPECT_EQ(yearEnds, 4);
  // The storms drain through the profile and the sward transpires.
  EXPECT_GT(drainage, 0.01);
  EXPECT_GT(transpiration, 0.5);
}

// A run starting mid-year closes its first, partial year too.
TEST(KWPaddockBalanceTest, PartialFirstYearCloses) {
  auto climate = SyntheticClimate(2001, 1);
  TKWPaddock pdk;
  const TDateTime start = EncodeDate(2001, 7, 1);
  InitPaddockAlone(pdk, *climate, PaddockAloneOptions(), start);
  for (TDateTime d = start; d <= climate->Dates().dt_end; d += 1) RunPaddockAloneDay(pdk, *climate, d);
  EXPECT_NEAR(pdk.BalVars().Balance[elC], 0, 1e-4);
  EXPECT_NEAR(pdk.BalVars().Balance[elN], 0, 1e-5);
}

// Without the soil water and nutrient components the plants still grow and the carbon closes.
TEST(KWPaddockBalanceTest, CarbonOnlyRunCloses) {
  auto climate = SyntheticClimate(2001, 2);
  TKWPaddock pdk;
  const TDateTime start = EncodeDate(2001, 1, 1);
  InitPaddockAlone(pdk, *climate, PaddockAloneOptions(false, false), start);
  double growth = 0;
  for (TDateTime d = start; d <= climate->Dates().dt_end; d += 1) {
    RunPaddockAloneDay(pdk, *climate, d);
    growth += pdk.Vars().dWgross[0];
  }
  EXPECT_GT(growth, 0.1);
  EXPECT_NEAR(pdk.BalVars().Balance[elC], 0, 1e-4);
  EXPECT_EQ(pdk.BalVars().Balance[elN], 0);
}

}  // namespace
}  // namespace verda
