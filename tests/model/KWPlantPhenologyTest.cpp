#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PlantTestSupport.h"
#include "model/Climate.h"
#include "model/KWPlantTempStress.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

using test::DayWeather;
using test::SetLoam;
using test::SetSoilN;
using test::SetSwardProfile;
using test::Switches;

void RunDay(TKWPlant& p, TDateTime d, const TPlant_env& e) {
  p.SetEnv(e);
  p.SetToday(d);
  SetSwardProfile(p, e);
  p.RunOneDay();
  p.CalcMassBalance();
}

// A crop on a loam at field capacity, sown on the given date.
TKWPlant SownCrop(Integer type, TPlant_env& e) {
  TKWPlant p(type, pkCrop);
  SetLoam(p, e);
  p.Init(1);
  p.DoSowing();
  return p;
}

TEST(KWPlantPhenologyTest, ThermalTimeThresholdPassesOnlyWhenExceeded) {
  TPlant_env e = DayWeather(10, 20);  // mean 15, base 5: 10 degree-days a day
  TKWPlant p = SownCrop(2, e);
  TPlantParams pp = p.Params();
  pp.veg2se_Tsum = 200;
  p.SetParams(pp);
  const TDateTime sow = EncodeDate(2001, 5, 15);
  int emerged = 0, elongated = 0;
  for (int day = 1; day <= 60 && elongated == 0; ++day) {
    RunDay(p, sow + day, e);
    if (emerged == 0 && p.Phase() == 2) emerged = day;
    if (p.Phase() == 3) elongated = day;
  }
  EXPECT_EQ(emerged, pp.days2emergence);
  EXPECT_EQ(elongated - emerged, 21);  // from the day after emergence, 210 > 200 on the 21st day
  EXPECT_FLOAT_EQ(p.Phenology().veg2se_Tsum_count, 210);
  EXPECT_FLOAT_EQ(p.Phenology().veg2a_Tsum_count, 210);
}

TEST(KWPlantPhenologyTest, GerminationWaitsForAWetTopLayer) {
  TPlant_env e = DayWeather(10, 20);
  TKWPlant p = SownCrop(1, e);
  e.th[1] = 0.25f;  // below 0.85 of field capacity (0.272)
  const TDateTime sow = EncodeDate(2001, 3, 15);
  for (int day = 1; day <= 30; ++day) {
    RunDay(p, sow + day, e);
    ASSERT_EQ(p.Phase(), 1) << day;
    EXPECT_EQ(p.Vars().dWsh[elC], 0);
  }
  e.th[1] = 0.28f;
  RunDay(p, sow + 31, e);
  EXPECT_EQ(p.Phase(), 2);
  EXPECT_GT(p.Vars().dWsh[elC], 0);
}

TEST(KWPlantPhenologyTest, WinterCerealNeedsColdNightsBeforeThermalTimeCounts) {
  for (const Single Tmn : {10.0f, 2.0f}) {
    TPlant_env e = DayWeather(Tmn, 20);
    TKWPlant p = SownCrop(1, e);
    const TDateTime sow = EncodeDate(2001, 5, 1);
    std::vector<Single> depth;
    for (int day = 1; day <= 80; ++day) {
      RunDay(p, sow + day, e);
      if (p.Phase() >= 2) depth.push_back(p.Vars().Wr_depth);
    }
    if (Tmn >= p.Params().vernTcrit) {
      EXPECT_EQ(p.Phase(), 2);
      EXPECT_FALSE(p.Vars().vswitch);
      EXPECT_EQ(p.Phenology().veg2se_Tsum_count, 0);
      EXPECT_EQ(p.Phenology().fVeg, 0);
    } else {
      EXPECT_TRUE(p.Vars().vswitch);
      EXPECT_GT(p.Phenology().veg2se_Tsum_count, 0);
    }
    // depth[n] is vegetative day n (0 the day of emergence, which keeps the starting depth); the
    // root front reaches full depth on vegetative day 30 and stays there.
    ASSERT_GE(depth.size(), 40u);
    EXPECT_FLOAT_EQ(depth[0], p.Params().Wr_depth_0_annual);
    EXPECT_NEAR(depth[15], 0.1 + 0.9 * 0.5, 1e-6);
    for (std::size_t i = 30; i < depth.size(); ++i) EXPECT_FLOAT_EQ(depth[i], p.Params().Wr_depth_mx);
    EXPECT_EQ(p.Lmx_Wr(), p.LayerB(p.Params().Wr_depth_mx));
  }
}

// A spring wheat crop from sowing to harvest with water and nitrogen: the phases follow in order,
// grain fills after anthesis, the balance closes every day, and the harvested crop lies fallow
// with its residual shoot still turning over.
TEST(KWPlantPhenologyTest, CerealFromSowingToHarvest) {
  TPlant_env e = DayWeather(8, 22);
  TKWPlant p(2, pkCrop);
  p.SetVDOptions(Switches(true, true));
  SetLoam(p, e);
  SetSoilN(e, 0.0005f, 8, 0.0001f, 2);
  p.Init(1);
  EXPECT_EQ(p.Phase(), 0);
  const TDateTime sow = EncodeDate(2001, 9, 1);
  p.SetEnv(e);
  p.SetToday(sow);
  p.DoSowing();
  std::vector<int> firstDay(8, 0);
  int day = 0;
  for (day = 1; day <= 250 && p.Phase() != 7; ++day) {
    RunDay(p, sow + day, e);
    if (firstDay[static_cast<std::size_t>(p.Phase())] == 0) firstDay[static_cast<std::size_t>(p.Phase())] = day;
    const TPlantVars& v = p.Vars();
    ASSERT_NEAR(v.Balance[elC], 0, 1e-6 * (v.Wshoot[elC] + v.Wroot[elC]) + 1e-12) << day;
    ASSERT_NEAR(v.Balance[elN], 0, 1e-6 * (v.Wshoot[elN] + v.Wroot[elN]) + 1e-12) << day;
    if (p.Phase() <= 4) {
      ASSERT_EQ(v.Wgrain[elC], 0);
    }
  }
  ASSERT_EQ(p.Phase(), 7);
  for (int ph = 2; ph <= 7; ++ph) EXPECT_GT(firstDay[static_cast<std::size_t>(ph)], firstDay[static_cast<std::size_t>(ph - 1)]);
  const TPlantVars before = p.Vars();
  EXPECT_GT(before.Wgrain[elC], 0);
  EXPECT_GT(before.Wgrain[elN], 0);

  p.SetToday(sow + day);
  const Single residual = 0.02f;
  const TPlantCropYieldVars y = p.DoHarvest(residual);
  EXPECT_EQ(y.Wgrain, before.Wgrain);
  EXPECT_FLOAT_EQ(y.HI, before.Wgrain[elC] / before.Wshoot[elC]);
  EXPECT_NEAR(y.Wplant[elC], before.Wshoot[elC] - before.Wgrain[elC] - residual, 1e-6);
  EXPECT_EQ(p.Phase(), 0);
  EXPECT_NEAR(p.Vars().Wshoot[elC], residual, 1e-6);
  EXPECT_EQ(p.Vars().Wgrain[elC], 0);
  EXPECT_EQ(p.Phenology().a2sd_Tsum_count, 0);
  SetSwardProfile(p, e);
  p.RunOneDay();
  p.CalcMassBalance();
  // The harvest day's balance moves the whole crop: its float rounding scales with the crop before.
  EXPECT_NEAR(p.Vars().Balance[elC], 0, 1e-6 * (before.Wshoot[elC] + before.Wroot[elC]));
  EXPECT_NEAR(p.Vars().Balance[elN], 0, 1e-9);

  // Fallow: no growth, but standing dead and roots still turn over.
  for (int k = 1; k <= 5; ++k) {
    RunDay(p, sow + day + k, e);
    const TPlantVars& v = p.Vars();
    EXPECT_EQ(p.Phase(), 0);
    EXPECT_EQ(v.dWsh[elC], 0);
    EXPECT_EQ(v.Pg_day, 0);
    EXPECT_GT(v.W_shoot2litter[elC], 0);
    EXPECT_GT(v.W_root2soil[elC][1], 0);
    EXPECT_NEAR(v.Balance[elC], 0, 1e-8);
  }
}

// The phase counters of a crop in a constant climate (10 degree-days a day, nights 2 C below the
// vernalisation threshold). On the day a phase is entered, that phase's counters stay at 0 (the
// day's thermal time went to the phase just left); they count from the next day. Entry days by
// hand: emergence on day 10; winter wheat vernalised on vegetative day 151 (302 > 300), then 21,
// 11, 26, 21 and 31 days of accumulation for targets 200, 100, 250, 200, 300; the bulb 151 and
// 21 days for 1500 and 200; the leafy crop vernalised on day 151, then 51 and 71 days for 500
// and 700.
TEST(KWPlantPhenologyTest, EachPhaseCountsFromTheDayAfterItIsEntered) {
  struct TCase {
    Integer Type;
    std::vector<std::pair<Integer, int>> Entries;  // phase, day after sowing it is entered
  };
  const std::vector<TCase> cases{
      {1, {{2, 10}, {3, 181}, {4, 192}, {5, 218}, {6, 239}, {7, 270}}},
      {5, {{2, 10}, {3, 161}, {4, 182}}},
      {6, {{2, 10}, {3, 211}, {4, 282}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Type);
    TPlant_env e = DayWeather(8, 22);
    TKWPlant p = SownCrop(c.Type, e);
    const bool cereal = p.CropKind() == ckCereal;
    // The counter of the phase and its value after one day of counting.
    const auto counter = [&](Integer phase) -> double {
      const TPlantPhenology& ph = p.Phenology();
      if (phase == 2) return ph.veg_day_count;
      if (!cereal) return ph.a2m_Tsum_count;
      const Single counts[] = {ph.se2b_Tsum_count, ph.b2a_Tsum_count, ph.a2sd_Tsum_count, ph.sd2m_Tsum_count};
      return counts[phase - 3];
    };
    const TDateTime sow = EncodeDate(2001, 3, 15);
    std::vector<std::pair<Integer, int>> entered;
    Integer last = p.Phase();
    for (int day = 1; day <= 400 && last != c.Entries.back().first; ++day) {
      RunDay(p, sow + day, e);
      const Integer phase = p.Phase();
      if (phase == last) continue;
      entered.emplace_back(phase, day);
      last = phase;
      if (phase == c.Entries.back().first) break;
      EXPECT_EQ(counter(phase), 0) << "phase " << phase << " on its first day";
      if (phase == 2) {
        EXPECT_EQ(p.Phenology().vern_Tsum_count, 0);
        EXPECT_EQ(p.Phenology().veg2se_Tsum_count + p.Phenology().veg2a_Tsum_count, 0);
      }
      RunDay(p, sow + ++day, e);
      ASSERT_EQ(p.Phase(), phase);
      EXPECT_EQ(counter(phase), phase == 2 ? 1 : 10) << "phase " << phase << " on its second day";
      if (phase == 2 && p.Params().vernalize) {
        EXPECT_EQ(p.Phenology().vern_Tsum_count, 2);
      }
    }
    EXPECT_EQ(entered, c.Entries);
  }
}

TEST(KWPlantPhenologyTest, BulbFillsBeforeAnthesisAndLeafyCropsHaveNoHarvestIndex) {
  for (const Integer type : {5, 6}) {
    TPlant_env e = DayWeather(10, 24);
    TKWPlant p = SownCrop(type, e);
    const TDateTime sow = EncodeDate(2001, 12, 1);
    for (int day = 1; day <= 60; ++day) RunDay(p, sow + day, e);
    ASSERT_EQ(p.Phase(), 2);
    const TPlantCropYieldVars y = p.DoHarvest(0);
    if (type == 5) {
      EXPECT_GT(y.Wgrain[elC], 0);
      EXPECT_GT(y.HI, 0);
      EXPECT_LT(y.HI, 0.5);
    } else {
      EXPECT_EQ(y.Wgrain[elC], 0);
      EXPECT_EQ(y.HI, 0);
    }
    EXPECT_NEAR(p.Vars().Wshoot[elC], 0, 1e-9);
  }
}

// An annual pasture keeps to its calendar: absent until emergence on 1 April, vegetative until
// anthesis on 1 December, reproductive until maturity on 15 January, and turning over but not
// growing outside those phases.
TEST(KWPlantPhenologyTest, AnnualPastureFollowsItsDates) {
  TKWPlant p(8, pkPasture);
  p.Init(1);
  EXPECT_EQ(p.Phase(), 0);
  const TPlant_env e = DayWeather(8, 20);
  const TDateTime start = EncodeDate(2001, 3, 1);
  const TDateTime emergence = EncodeDate(2001, 4, 1), anthesis = EncodeDate(2001, 12, 1),
                  maturity = EncodeDate(2002, 1, 15);
  for (TDateTime d = start; d <= EncodeDate(2002, 3, 1); d += 1) {
    RunDay(p, d, e);
    const TPlantVars& v = p.Vars();
    const Integer expected = d < emergence ? 0 : d < anthesis ? 2 : d < maturity ? 3 : 4;
    ASSERT_EQ(p.Phase(), expected) << DecodeDate(d).Day << "/" << DecodeDate(d).Month;
    if (expected == 0 || expected == 4) {
      ASSERT_EQ(v.dWsh[elC], 0);
    }
    if (expected == 2 || expected == 3) {
      ASSERT_GT(v.dWsh[elC], 0);
    }
    if (expected == 4) {
      ASSERT_GT(v.W_shoot2litter[elC], 0);
    }
    ASSERT_NEAR(v.Balance[elC], 0, 1e-6 * (v.Wshoot[elC] + v.Wroot[elC]) + 1e-12);
    if (d == emergence) {
      EXPECT_EQ(p.Phenology().veg_day_count, 1);
    }
  }
}

// A climate store over the given daily minimum and maximum temperatures from 1 January 2001.
void FillClimate(TClimate& c, const std::vector<std::pair<Single, Single>>& days) {
  const TDateTime start = EncodeDate(2001, 1, 1);
  c.SetDates({start, start + static_cast<double>(days.size()) - 1, 0, 0});
  for (std::size_t i = 0; i < days.size(); ++i) {
    c.SetToday(start + static_cast<double>(i));
    c.SetTmn(days[i].first);
    c.SetTmx(days[i].second);
    c.SetRS(20e6f);
    c.SetVP(1000);
  }
  c.Init();
}

TEST(KWPlantPhenologyTest, TemperatureStressAccumulatesAndRecovers) {
  TClimate climate;
  TKWPlant p(3, pkPasture);  // generic C4: low-temperature stress between 3 and 7 C, 100 degree-days
  EXPECT_FALSE(p.CalcTempStress());
  p.SetClimate(&climate);
  FillClimate(climate, {{10, 20}, {10, 20}, {10, 20}});
  EXPECT_TRUE(p.CalcTempStress());
  const auto one = [](Single s) { return s == 1.0f; };
  EXPECT_TRUE(std::all_of(p.Tstress().Tstress_low.begin(), p.Tstress().Tstress_low.end(), one));
  EXPECT_TRUE(std::all_of(p.Tstress().Tstress_high.begin(), p.Tstress().Tstress_high.end(), one));

  FillClimate(climate, {{10, 20}, {5, 15}, {4, 14}, {10, 20}, {10, 20}, {10, 20}, {10, 20}});
  climate.SetToday(EncodeDate(2001, 1, 1));
  EXPECT_TRUE(p.CalcTempStress());
  const TPlantTstress& s = p.Tstress();
  EXPECT_FLOAT_EQ(s.Low(0), 1);
  EXPECT_FLOAT_EQ(s.Low(1), 1);
  EXPECT_FLOAT_EQ(s.Low(2), 0.5f);
  EXPECT_FLOAT_EQ(s.Low(3), 0.125f);
  EXPECT_FLOAT_EQ(s.Low(4), 0.275f);
  EXPECT_FLOAT_EQ(s.Low(5), 0.425f);
  EXPECT_FLOAT_EQ(s.Low(7), 0.725f);
  // The series covers the loaded days only; days before and after it are unstressed.
  EXPECT_EQ(s.Tstress_low.size(), 8u);
  EXPECT_FLOAT_EQ(s.Low(8), 1);
  EXPECT_FLOAT_EQ(s.Low(-1), 1);
  EXPECT_FLOAT_EQ(s.High(3), 1);
  EXPECT_EQ(climate.Today(), EncodeDate(2001, 1, 1));

  TKWPlant phalaris(9, pkPasture);  // high-temperature stress between 30 and 35 C
  phalaris.SetClimate(&climate);
  FillClimate(climate, {{15, 25}, {15, 32.5f}, {15, 35}, {15, 25}});
  EXPECT_TRUE(phalaris.CalcTempStress());
  EXPECT_FLOAT_EQ(phalaris.Tstress().High(2), 0.5f);
  EXPECT_FLOAT_EQ(phalaris.Tstress().High(3), 0);
  EXPECT_FLOAT_EQ(phalaris.Tstress().High(4), 0.05f);
  EXPECT_FLOAT_EQ(phalaris.Tstress().Low(2), 1);
}

TEST(KWPlantPhenologyTest, TemperatureStressSeriesSharedBetweenEqualPlants) {
  TClimate climate;
  FillClimate(climate, {{10, 20}, {5, 15}, {4, 14}, {10, 20}});
  TKWPlant alone(3, pkPasture), first(3, pkPasture), second(3, pkPasture), colder(3, pkPasture);
  TPlantParams pp = colder.Params();
  pp.Temp_mn_high = 9;
  colder.SetParams(pp);
  for (TKWPlant* p : {&alone, &first, &second, &colder}) p->SetClimate(&climate);
  TTempStressCache cache;
  ASSERT_TRUE(alone.CalcTempStress());
  ASSERT_TRUE(first.CalcTempStress(&cache));
  ASSERT_TRUE(second.CalcTempStress(&cache));
  ASSERT_TRUE(colder.CalcTempStress(&cache));
  EXPECT_EQ(&first.Tstress(), &second.Tstress());
  EXPECT_NE(&first.Tstress(), &colder.Tstress());
  EXPECT_EQ(second.Tstress().Tstress_low, alone.Tstress().Tstress_low);
  EXPECT_FLOAT_EQ(colder.Tstress().Low(2), 1.0f / 3);
  EXPECT_FLOAT_EQ(second.Tstress().Low(2), 0.5f);
  // A plant without stress holds no series, whatever the cache holds.
  TKWPlant ryegrass(7, pkPasture);
  ryegrass.SetClimate(&climate);
  EXPECT_FALSE(ryegrass.CalcTempStress(&cache));
  EXPECT_TRUE(ryegrass.Tstress().Tstress_low.empty());
}

TEST(KWPlantPhenologyTest, TemperatureStressOfTheDayScalesPhotosynthesis) {
  TClimate climate;
  FillClimate(climate, {{10, 20}, {5, 15}});
  TKWPlant stressed(3, pkPasture), free(3, pkPasture);
  stressed.SetClimate(&climate);
  free.SetClimate(&climate);
  ASSERT_TRUE(stressed.CalcTempStress());
  TPlantParams pp = free.Params();
  pp.Implement_low_temps = false;
  free.SetParams(pp);
  const TDateTime d = EncodeDate(2001, 1, 2);
  climate.SetToday(d);
  const TPlant_env e = DayWeather(10, 26);
  RunDay(stressed, d, e);
  RunDay(free, d, e);
  EXPECT_EQ(stressed.Count(), 2);
  EXPECT_NEAR(stressed.Vars().Pg_day, 0.5 * free.Vars().Pg_day, 1e-6 * free.Vars().Pg_day);
}

}  // namespace
}  // namespace verda
