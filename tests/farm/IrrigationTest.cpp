/*
 * Drives TIrrigation through ApplyOn, which selects a paddock, sets the day and environment, then
 * asks Apply for the decision; App and RainDeficit are read afterwards for the selected paddock.
 * SetUp switches irrigation on with no evapotranspiration, full water and a long time since the
 * last application, so each test sets only what drives its rule.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "farm/Irrigation.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

class IrrigationTest : public ::testing::Test {
 protected:
  // DaysSinceApp of 100 keeps the minimum interval from holding back any rule unless a test lowers
  // it.
  void SetUp() override {
    irrig.ParamsRef().Implement = true;
    irrig.Init();
    env.FAO56 = 0;
    env.PAWFrac = 1;
    env.GLFwater = 1;
    env.DaysSinceApp = 100;
  }

  // One driver call for a paddock: the day, its environment (which advances its deficit), the
  // decision.
  bool ApplyOn(TDateTime day, Integer pdk = 1) {
    irrig.SetPdk(pdk);
    irrig.SetToday(day);
    irrig.SetEnv(env);
    return irrig.Apply();
  }

  TIrrigation irrig;
  TIrrigEnv env;
};

TEST_F(IrrigationTest, DefaultSeasonRunsFromNovemberToApril) {
  irrig.ParamsRef().IrrigOption = 2;
  env.PAWFrac = 0.5f;
  // With DaysSinceApp at 100 and PAWFrac 0.5 enough for rule 2, only the season decides: every day
  // from November to April applies, none from May to October.
  for (TDateTime day = EncodeDate(2000, 1, 1); day <= EncodeDate(2000, 12, 31); day += 1) {
    const int month = DecodeDate(day).Month;
    const bool in_season = month >= 11 || month <= 4;
    EXPECT_EQ(ApplyOn(day), in_season) << DecodeDate(day).Month << "/" << DecodeDate(day).Day;
  }
  irrig.ParamsRef().ApplydtRange = false;
  EXPECT_TRUE(ApplyOn(EncodeDate(2001, 7, 1)));
}

TEST_F(IrrigationTest, RainfallDeficitAccumulatesAndResets) {
  TIrrigParams& p = irrig.ParamsRef();
  p.IrrigOption = 1;
  p.ApplydtRange = false;
  const TDateTime day = EncodeDate(2001, 1, 1);
  env.FAO56 = 5;
  EXPECT_FALSE(ApplyOn(day));
  EXPECT_FLOAT_EQ(irrig.RainDeficit(), 5.0f);
  // The deficit adds FAO56 less rain: 5 + 5 - 3 = 7.
  env.Rain = 3;
  EXPECT_FALSE(ApplyOn(day + 1));
  EXPECT_FLOAT_EQ(irrig.RainDeficit(), 7.0f);
  env.Rain = 20;
  // 7 + 5 - 20 would be -8; the deficit floors at 0.
  EXPECT_FALSE(ApplyOn(day + 2));
  EXPECT_FLOAT_EQ(irrig.RainDeficit(), 0.0f);
  env.Rain = 0;
  for (int i = 3; i <= 7; ++i)
    EXPECT_FALSE(ApplyOn(day + i)) << i;  // a deficit of 25 is not above 25
  EXPECT_FLOAT_EQ(irrig.RainDeficit(), 25.0f);
  // Day 8 brings 30, above 25: 50 mm is applied and the deficit starts again from 0.
  ASSERT_TRUE(ApplyOn(day + 8));
  EXPECT_FLOAT_EQ(irrig.App(), 50.0f);
  EXPECT_FLOAT_EQ(irrig.RainDeficit(), 0.0f);
}

TEST_F(IrrigationTest, MinimumIntervalHoldsBackRulesOneToThree) {
  TIrrigParams& p = irrig.ParamsRef();
  p.ApplydtRange = false;
  env.FAO56 = 30;
  env.PAWFrac = 0.1f;
  env.GLFwater = 0.1f;
  const TDateTime day = EncodeDate(2001, 1, 1);
  for (const int option : {1, 2, 3}) {
    p.IrrigOption = option;
    // The environment triggers every rule (a deficit of 30 on the first call, low PAWFrac and
    // GLFwater), so only the days since application decide: 4 holds back, 5 lets through.
    env.DaysSinceApp = 4;
    EXPECT_FALSE(ApplyOn(day)) << option;
    env.DaysSinceApp = 5;
    EXPECT_TRUE(ApplyOn(day)) << option;
  }
}

TEST_F(IrrigationTest, FixedIntervalAllYearRound) {
  irrig.ParamsRef().IrrigOption = 4;
  Integer days_since = 0;  // the driver's counter for the paddock
  std::vector<TDateTime> applied;
  for (TDateTime day = EncodeDate(2001, 1, 1); day <= EncodeDate(2001, 12, 31); day += 1) {
    // Counting before the call and resetting on application puts the first application on day 7
    // and each next one 7 days later.
    days_since += 1;
    env.DaysSinceApp = days_since;
    if (ApplyOn(day)) {
      applied.push_back(day);
      days_since = 0;
    }
  }
  ASSERT_FALSE(applied.empty());
  EXPECT_EQ(applied.front(), EncodeDate(2001, 1, 7));
  std::set<int> months;
  for (std::size_t i = 0; i < applied.size(); ++i) {
    months.insert(DecodeDate(applied[i]).Month);
    if (i > 0) {
      EXPECT_EQ(applied[i] - applied[i - 1], 7.0);
    }
  }
  // Rule 4 applies in all twelve months although the date range was left on.
  EXPECT_EQ(months.size(), 12u);
}

TEST_F(IrrigationTest, DatedListUsesTheFirstEntryOfTheDayOnly) {
  TIrrigParams& p = irrig.ParamsRef();
  p.IrrigOption = 5;
  TIrrigParams_date& d = p.IrrigParams_date;
  d.IrrigDate[1] = EncodeDate(2001, 7, 4);  // outside the season
  d.IrrigDate[2] = EncodeDate(2001, 7, 4);
  d.IrrigDateAmount[1] = 12;
  d.IrrigDateAmount[2] = 40;
  d.IrrigDateCount = 2;
  // Zero days since application still lets the dated rule apply, and only the first of the two
  // entries for 4 July is applied.
  env.DaysSinceApp = 0;
  ASSERT_TRUE(ApplyOn(EncodeDate(2001, 7, 4)));
  EXPECT_FLOAT_EQ(irrig.App(), 12.0f);
  EXPECT_FALSE(ApplyOn(EncodeDate(2001, 7, 5)));
  EXPECT_FLOAT_EQ(irrig.App(), 0.0f);
}

TEST_F(IrrigationTest, EachPaddockKeepsItsOwnDeficit) {
  TIrrigParams& p = irrig.ParamsRef();
  p.IrrigOption = 1;
  p.ApplydtRange = false;
  p.RainfallDeficitCrit = 1000;
  env.FAO56 = 5;
  const TDateTime start = EncodeDate(2001, 1, 1);
  // A threshold of 1000 lets ten days of FAO56 5 build 50 in each of the three paddocks.
  for (int i = 0; i < 10; ++i)
    for (int pdk = 1; pdk <= 3; ++pdk) EXPECT_FALSE(ApplyOn(start + i, pdk));
  for (int pdk = 1; pdk <= 3; ++pdk) {
    irrig.SetPdk(pdk);
    EXPECT_FLOAT_EQ(irrig.RainDeficit(), 50.0f) << pdk;
  }
  p.RainfallDeficitCrit = 52;
  // Paddock 2 reaches 55, above 52, and is irrigated; paddock 1, not driven that day, keeps its
  // 50.
  EXPECT_TRUE(ApplyOn(start + 10, 2));
  EXPECT_FLOAT_EQ(irrig.RainDeficit(), 0.0f);
  irrig.SetPdk(1);
  EXPECT_FLOAT_EQ(irrig.RainDeficit(), 50.0f);
  irrig.SetPdk(31);  // not a paddock: the selection stays
  EXPECT_EQ(irrig.Pdk(), 1);

  TIrrigation copy;
  copy.Init();
  copy.Assign(&irrig);
  EXPECT_FLOAT_EQ(copy.RainDeficit(), 0.0f);
  EXPECT_EQ(copy.Params().RainfallDeficitCrit, 52);
  EXPECT_FLOAT_EQ(copy.Env().FAO56, 5.0f);
  // Init clears the deficit of every paddock.
  irrig.Init();
  for (int pdk = 1; pdk <= 3; ++pdk) {
    irrig.SetPdk(pdk);
    EXPECT_FLOAT_EQ(irrig.RainDeficit(), 0.0f) << pdk;
  }
}

TEST_F(IrrigationTest, NeverAppliesWhenOffOrWithAnUnknownRule) {
  env.PAWFrac = 0;
  env.GLFwater = 0;
  env.FAO56 = 100;
  // Options 0 and 6 never apply even under a large deficit and empty soil water.
  for (const int option : {0, 6}) {
    irrig.ParamsRef().IrrigOption = option;
    EXPECT_FALSE(ApplyOn(EncodeDate(2001, 1, 1))) << option;
  }
  irrig.ParamsRef().IrrigOption = 2;
  irrig.ParamsRef().Implement = false;
  EXPECT_FALSE(ApplyOn(EncodeDate(2001, 1, 1)));
}

}  // namespace
}  // namespace verda
