/*
 * Tests TSt_data, the store of results by unit, sub-item (such as a soil layer), year and day of
 * year, and TStorage's numbering and layout of the stored items. A store is sized from the run's
 * dates by MakeStorageDates and Initx and filled with Setx(unit, sub, year, doy, value).
 * CalcTotals then writes unit 0 as the weighted sum of the units and day 0 of each year as the
 * annual sum. Statistics by day of year or by month read only complete calendar years and give 0
 * with fewer than ten of them.
 */
#include "results/KWSimStorageData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/KWUtils.h"
#include "results/KWSimStorage.h"

namespace verda {
namespace {

// Initx sizes the units and sub-items; a failure shows as a test failure but still returns the
// store.
TSt_data Sized(TDateTime d0, TDateTime d1, Integer units, Integer subs) {
  TSt_data d(MakeStorageDates(d0, d1));
  EXPECT_TRUE(d.Initx(units, subs));
  return d;
}

TEST(KWSimStorageDataTest, CompleteYearsOfARunFromJulyToJune) {
  // 2000 and 2012 are partial, leaving 2001..2011, that is 11 complete years.
  const TStorage_dates d = MakeStorageDates(EncodeDate(2000, 7, 1), EncodeDate(2012, 6, 30));
  EXPECT_EQ(d.yr_start, 2000);
  EXPECT_EQ(d.yr_end, 2012);
  EXPECT_EQ(d.yr_start_full, 2001);
  EXPECT_EQ(d.yr_end_full, 2011);
  EXPECT_EQ(d.NoYrs_full, 11);
  const TStorage_dates whole = MakeStorageDates(EncodeDate(2001, 1, 1), EncodeDate(2010, 12, 31));
  EXPECT_EQ(whole.yr_start_full, 2001);
  EXPECT_EQ(whole.yr_end_full, 2010);
  EXPECT_EQ(whole.NoYrs_full, 10);
}

// The statistics read the complete years 2001..2011 only: the partial years hold values far
// outside that would show in the mean, the maximum and the minimum.
TEST(KWSimStorageDataTest, StatisticsUseOnlyTheCompleteYears) {
  // No extra units or sub-items: only unit 0, sub 0 is written.
  TSt_data d = Sized(EncodeDate(2000, 7, 1), EncodeDate(2012, 6, 30), 0, 0);
  for (Integer y = 2000; y <= 2012; ++y) {
    const bool full = y >= 2001 && y <= 2011;
    // Day 100 holds 1..11 in the complete years.
    d.Setx(0, 0, y, 100, full ? static_cast<Single>(y - 2000) : 1000.0f);
    d.Setx(0, 0, y, DayOfYear(EncodeDate(y, 3, 1)), full ? 1.0f : 1000.0f);
    d.Setx(0, 0, y, DayOfYear(EncodeDate(y, 3, 31)), full ? 2.0f : 1000.0f);
  }
  // Statistic 0 is the mean (6 for 1..11), 1 the maximum (11), 9 the minimum (1); each complete
  // year's March sums 1 + 2 = 3. Indices outside 0..9 give 0.
  EXPECT_FLOAT_EQ(d.GetStats_doy(0, 0, 100, 0), 6.0f);
  EXPECT_FLOAT_EQ(d.GetStats_doy(0, 0, 100, 1), 11.0f);
  EXPECT_FLOAT_EQ(d.GetStats_doy(0, 0, 100, 9), 1.0f);
  EXPECT_FLOAT_EQ(d.GetStats_mn(0, 0, 3, 0), 3.0f);
  EXPECT_FLOAT_EQ(d.GetStats_mn(0, 0, 3, 1), 3.0f);
  EXPECT_EQ(d.GetStats_doy(0, 0, 100, 10), 0.0f);
  EXPECT_EQ(d.GetStats_doy(0, 0, 100, -1), 0.0f);
}

TEST(KWSimStorageDataTest, NineCompleteYearsGiveNoStatistics) {
  TSt_data d = Sized(EncodeDate(2001, 1, 1), EncodeDate(2009, 12, 31), 0, 0);
  for (Integer y = 2001; y <= 2009; ++y)
    for (Integer doy = 1; doy <= 365; ++doy) d.Setx(0, 0, y, doy, 5.0f + static_cast<Single>(y));
  for (Integer i = 0; i <= 9; ++i) {
    EXPECT_EQ(d.GetStats_doy(0, 0, 40, i), 0.0f) << i;
    EXPECT_EQ(d.GetStats_mn(0, 0, 2, i), 0.0f) << i;
  }
}

// With ten years the percentiles 95, 90, 75, 50, 25, 10 and 5 are the sorted values at positions
// 9, 8, 7, 4, 2, 1 and 0; monthly sums count 29 February in leap years.
TEST(KWSimStorageDataTest, PercentilesAndLeapYearMonths) {
  TSt_data d = Sized(EncodeDate(2001, 1, 1), EncodeDate(2010, 12, 31), 0, 0);
  // Sorted, these are 10, 20, ..., 100, with mean 55.
  const Single doyValues[10] = {70, 20, 100, 40, 10, 90, 30, 60, 80, 50};  // years 2001..2010
  for (Integer y = 2001; y <= 2010; ++y) {
    d.Setx(0, 0, y, 200, doyValues[y - 2001]);
    // February occupies days 32 to 31 + its length.
    for (Integer day = 1; day <= DaysOfMonth(y, 2); ++day) d.Setx(0, 0, y, 31 + day, 1.0f);
  }
  const Single expected[10] = {55, 100, 100, 90, 80, 50, 30, 20, 10, 10};
  for (Integer i = 0; i <= 9; ++i) EXPECT_FLOAT_EQ(d.GetStats_doy(0, 0, 200, i), expected[i]) << i;
  EXPECT_FLOAT_EQ(d.GetStats_mn(0, 0, 2, 1), 29.0f);  // 2004 and 2008
  EXPECT_FLOAT_EQ(d.GetStats_mn(0, 0, 2, 9), 28.0f);
  // (8 x 28 + 2 x 29) / 10 = 28.2.
  EXPECT_FLOAT_EQ(d.GetStats_mn(0, 0, 2, 0), 28.2f);
}

// Two paddocks of 10 ha and 30 ha: the whole farm is 0.25 x the first + 0.75 x the second for days
// and annual totals alike; layers get no annual totals; repeating the totals changes nothing.
TEST(KWSimStorageDataTest, WeightedWholeFarmAndRepeatableTotals) {
  const TDateTime d0 = EncodeDate(2003, 11, 1), d1 = EncodeDate(2005, 2, 10);
  TSt_data pdk = Sized(d0, d1, 2, 0);
  TSt_data layer = Sized(d0, d1, 2, 3);
  for (TDateTime x = d0; x <= d1; x += 1) {
    const Integer y = YearOfDate(x), doy = DayOfYear(x);
    pdk.Setx(1, 0, y, doy, 2.0f + static_cast<Single>(doy % 7));
    pdk.Setx(2, 0, y, doy, 10.0f);
    for (Integer L = 1; L <= 3; ++L) {
      layer.Setx(1, L, y, doy, static_cast<Single>(L));
      layer.Setx(2, L, y, doy, 4.0f * static_cast<Single>(L));
    }
  }
  // w[0] is not used; w[k] weights unit k.
  const std::vector<Single> w{0, 0.25f, 0.75f};
  pdk.CalcTotals(2, 0, w);
  layer.CalcTotals(2, 3, w);

  double annual1 = 0;
  for (TDateTime x = EncodeDate(2004, 1, 1); x <= EncodeDate(2004, 12, 31); x += 1)
    annual1 += 2.0 + DayOfYear(x) % 7;
  EXPECT_FLOAT_EQ(pdk.Getx(1, 0, 2004, 0), static_cast<Single>(annual1));
  // 2004 is a leap year: 366 days x 10 = 3660.
  EXPECT_FLOAT_EQ(pdk.Getx(2, 0, 2004, 0), 3660.0f);
  EXPECT_FLOAT_EQ(pdk.Getx(0, 0, 2004, 0), static_cast<Single>(0.25 * annual1 + 0.75 * 3660.0));
  // Day 50: 0.25 x (2 + 1) + 0.75 x 10 = 8.25.
  EXPECT_FLOAT_EQ(pdk.Getx(0, 0, 2004, 50), 0.25f * (2.0f + 50 % 7) + 7.5f);
  // 1 November to 31 December 2003 is 61 days, times 10.
  EXPECT_FLOAT_EQ(pdk.Getx(2, 0, 2003, 0), 610.0f);  // 61 days of 2003
  // Layer 2 holds 2 in unit 1 and 8 in unit 2: 0.25 x 2 + 0.75 x 8 = 6.5.
  EXPECT_FLOAT_EQ(layer.Getx(0, 2, 2004, 10), 0.25f * 2 + 0.75f * 8);
  for (Integer k = 0; k <= 2; ++k)
    for (Integer L = 1; L <= 3; ++L) EXPECT_EQ(layer.Getx(k, L, 2004, 0), 0.0f);

  // A snapshot of every day, day 0 included, for each unit and year; two more CalcTotals calls
  // must not add the totals onto themselves.
  std::vector<Single> before;
  for (Integer k = 0; k <= 2; ++k)
    for (Integer y = 2003; y <= 2005; ++y)
      for (Integer doy = 0; doy <= 366; ++doy) before.push_back(pdk.Getx(k, 0, y, doy));
  pdk.CalcTotals(2, 0, w);
  pdk.CalcTotals(2, 0, w);
  std::size_t at = 0;
  for (Integer k = 0; k <= 2; ++k)
    for (Integer y = 2003; y <= 2005; ++y)
      for (Integer doy = 0; doy <= 366; ++doy) ASSERT_EQ(pdk.Getx(k, 0, y, doy), before[at++]);
}

// With one unit the whole farm is that unit's weighted value, formed as a sum like any other:
// a negative zero of the unit gives a plain zero.
TEST(KWSimStorageDataTest, OneUnitGivesTheWholeFarmItsWeightedValues) {
  TSt_data one(MakeStorageDates(EncodeDate(2004, 1, 1), EncodeDate(2004, 12, 31)));
  ASSERT_TRUE(one.Initx(1, 2));
  one.Setx(1, 0, 2004, 5, -0.0f);
  one.Setx(1, 0, 2004, 6, 3.0f);
  one.Setx(1, 2, 2004, 366, 4.0f);
  const std::vector<Single> w{0, 0.5f};
  one.CalcTotals(1, 2, w);
  // 0.5 x 3 = 1.5 both for the day and for the year, since the other days hold zero.
  EXPECT_EQ(one.Getx(0, 0, 2004, 6), 1.5f);
  EXPECT_EQ(one.Getx(0, 0, 2004, 0), 1.5f);
  EXPECT_EQ(one.Getx(0, 2, 2004, 366), 2.0f);
  EXPECT_FALSE(std::signbit(one.Getx(0, 0, 2004, 5)));
}

TEST(KWSimStorageDataTest, UnitNumberingFollowsPaddockOrder) {
  TStorage s;
  // The included paddocks are 3, 7 and 12 and the included animals 2 and 5.
  s.IncludePdk[3] = s.IncludePdk[7] = s.IncludePdk[12] = true;
  s.IncludeAn[2] = s.IncludeAn[5] = true;
  // The item number is the paddock's 1-based position among the included ones, and 0 when the
  // paddock is not included.
  EXPECT_EQ(s.fnItemNo_pdk(7), 2);
  EXPECT_EQ(s.fnItemNo_pdk(12), 3);
  EXPECT_EQ(s.fnItemNo_pdk(4), 0);
  EXPECT_EQ(s.fnPdkNo(1), 3);
  EXPECT_EQ(s.fnPdkNo(3), 12);
  EXPECT_EQ(s.fnPdkNo(4), 30);
  EXPECT_EQ(s.fnItemNo_an(5), 2);
  EXPECT_EQ(s.fnItemNo_an(1), 0);
  EXPECT_EQ(s.fnAnNo(1), 2);
  EXPECT_EQ(s.fnAnNo(3), 17);
}

// Urine patches change only the layer family: 7 items instead of 3.
TEST(KWSimStorageDataTest, LayerFamilyWithAndWithoutPatches) {
  for (const bool patches : {false, true}) {
    TStorage s;
    s.IncludePdk[1] = s.IncludePdk[2] = true;
    s.IncludeAn[1] = true;
    // The fourth argument switches urine patches on or off.
    ASSERT_TRUE(s.InitFor(EncodeDate(2001, 1, 1), EncodeDate(2002, 12, 31), false, patches));
    EXPECT_EQ(s.St_pdk_L.size(), patches ? 7u : 3u);
    EXPECT_EQ(LayerItemInfo(patches).size(), s.St_pdk_L.size());
    // Paddock items do not depend on the patch setting.
    EXPECT_EQ(s.St_pdk.size(), 176u);
    EXPECT_EQ(s.St_an.size(), 19u);
    EXPECT_EQ(s.St_clm.size(), 6u);
    EXPECT_EQ(s.NoPdks(), 2);
    EXPECT_EQ(s.NoAns(), 1);
    EXPECT_EQ(s.St_pdk_L[0].Subs(), 33);
    // Three units: the whole farm (unit 0) and the two paddocks.
    EXPECT_EQ(s.St_pdk[0].Units(), 3);
    EXPECT_EQ(s.St_pdk[0].Years(), 2);
    EXPECT_EQ(PdkItemInfo()[stpCO2e].Name, "net_ghg_kg_co2e_ha_d");
    EXPECT_EQ(PdkItemInfo()[stpWtot_sp + 2].Name, "shoot_dw_sp3_t_ha");
  }
  TStorage single;
  // With the third argument true the store holds one paddock and no animals.
  ASSERT_TRUE(single.InitFor(EncodeDate(2001, 1, 1), EncodeDate(2001, 12, 31), true, false));
  EXPECT_EQ(single.NoPdks(), 1);
  EXPECT_EQ(single.NoAns(), 0);
}

}  // namespace
}  // namespace verda
