#include <gtest/gtest.h>

#include <algorithm>

#include "TestData.h"
#include "farm/PaddockAlone.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

// Ryegrass and white clover on the real Dalby record for five years, cut to 1.5 t DM/ha on the
// first of each month: the annual carbon and nitrogen balances and the daily water balance close,
// the soil holds no more than its saturated capacity, and the sward grows at rates of tens of kg
// of dry matter per hectare a day in its good months.
TEST(KWPaddockClimateTest, FiveYearsAtDalbyBalanceAndStayPhysical) {
  if (test::SharedDataDir().empty()) GTEST_SKIP() << "no shared climate data";
  TClimate climate;
  ASSERT_TRUE(LoadSILOClimate(climate, test::SharedDataDir() / "AU_Dalby_fao56.txt").Loaded);
  TKWPaddock pdk;
  pdk.SetImplement_ps(true, 2);
  const TDateTime start = EncodeDate(1940, 1, 1), end = EncodeDate(1944, 12, 31);
  InitPaddockAlone(pdk, climate, PaddockAloneOptions(), start);
  double saturated = 0;
  const TSoilParams& sp = pdk.Water().SoilParams();
  for (Integer L = 1; L <= sp.NoSoilLayers; ++L) saturated += pdk.Water().Params().th_sat[L] * sp.dz[L];

  int years = 0;
  double bestMonth = 0, monthGrowth = 0;
  for (TDateTime d = start; d <= end; d += 1) {
    const TDateParts p = DecodeDate(d);
    climate.SetToday(d);
    pdk.SetToday(d);
    if (p.Day == 1) {
      bestMonth = std::max(bestMonth, monthGrowth / 30);
      monthGrowth = 0;
      pdk.Cut(1.5f * 0.1f * 0.45f);
    }
    pdk.RunOneDay();
    pdk.CalcMassBalance();
    monthGrowth += pdk.Vars().dWgross[0] / 0.45 * 1e4;
    const TWaterVars& w = pdk.Water().Vars();
    ASSERT_NEAR(w.Balance, 0, 1e-6) << p.Year << "-" << p.Month << "-" << p.Day;
    ASSERT_GT(w.TotalSoilWater, 0);
    ASSERT_LE(w.TotalSoilWater, saturated);
    ASSERT_LT(pdk.Vars().Wtot[elC][0] / 0.45 * 10, 15) << "t DM/ha";
    if (p.Month == 12 && p.Day == 31) {
      ++years;
      EXPECT_NEAR(pdk.BalVars().Balance[elC], 0, 1e-4) << p.Year;
      EXPECT_NEAR(pdk.BalVars().Balance[elN], 0, 1e-5) << p.Year;
    }
  }
  EXPECT_EQ(years, 5);
  EXPECT_GT(bestMonth, 20);
  EXPECT_LT(bestMonth, 200);
}

}  // namespace
}  // namespace verda
