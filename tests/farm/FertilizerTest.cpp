/*
 * Checks when TFertilizer decides to apply fertilizer and how much, rule by rule (FertOption 1 to
 * 5). Each test sets parameters through ParamsRef. ApplyOn then gives the day and environment
 * before calling Apply, and the test reads the amounts from App. SetUp sets amounts and an
 * environment that already pass the soil, leaf and interval tests, so each test changes only the
 * condition it probes.
 */
#include <gtest/gtest.h>

#include "farm/Fertilizer.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

class FertilizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFertParams& p = fert.ParamsRef();
    p.Implement = true;
    p.Amount[csNO3] = 0.001f;
    p.Amount[csNH4] = 0.003f;
    env.SoilNuTest[elN] = 5;     // below the default threshold of 10 ppm
    env.LeafNuFrac[elN] = 0.5f;  // below the default threshold of 0.8
    // 100 days is well past the 14-day minimum interval shown by the interval test.
    env.DaysSinceApp = 100;
  }

  // One driver call for the paddock: the day, its environment, the decision.
  bool ApplyOn(TDateTime day) {
    fert.SetToday(day);
    fert.SetEnv(env);
    return fert.Apply();
  }

  TFertilizer fert;
  TFertEnv env;
};

TEST_F(FertilizerTest, SeasonLimitsRulesOneToThree) {
  // Each case gives the season's start and end as day and month, then a date and whether rules 1
  // to 3 apply on it.
  struct Case {
    int dy_start, mn_start, dy_end, mn_end, y, m, d;
    bool applies;
  };
  const Case cases[] = {
      {1, 4, 30, 11, 2001, 3, 31, false},  // the default season, 1 April to 30 November
      {1, 4, 30, 11, 2001, 4, 1, true},
      {1, 4, 30, 11, 2001, 11, 30, true},
      {1, 4, 30, 11, 2001, 12, 1, false},
      {1, 11, 31, 1, 2001, 12, 31, true},  // a season over the new year
      {1, 11, 31, 1, 2002, 1, 1, true},
      {1, 11, 31, 1, 2002, 2, 1, false},
      {1, 11, 31, 1, 2001, 10, 31, false},
      {15, 6, 15, 6, 2001, 6, 14, true},  // start equal to end: the whole year
      {15, 6, 15, 6, 2001, 12, 31, true},
  };
  for (const int option : {1, 2, 3}) {
    // Rule 3 applies only on a rotation release, so the release is set here for every rule.
    env.RotationRelease = true;
    for (const Case& c : cases) {
      TFertParams& p = fert.ParamsRef();
      p.FertOption = option;
      p.dy_start = c.dy_start;
      p.mn_start = c.mn_start;
      p.dy_end = c.dy_end;
      p.mn_end = c.mn_end;
      EXPECT_EQ(ApplyOn(EncodeDate(c.y, c.m, c.d)), c.applies)
          << "rule " << option << " on " << c.y << "-" << c.m << "-" << c.d;
    }
  }
  // The last case leaves a whole-year season with rule 3. With the season check off, rule 3 still
  // applies on 31 October.
  fert.ParamsRef().ApplydtRange = false;
  EXPECT_TRUE(ApplyOn(EncodeDate(2001, 10, 31)));
}

TEST_F(FertilizerTest, MinimumIntervalHoldsBackRulesOneAndTwoOnly) {
  const TDateTime day = EncodeDate(2001, 6, 1);
  for (const int option : {1, 2}) {
    fert.ParamsRef().FertOption = option;
    // At 13 days since the last application, rules 1 and 2 wait; at 14 days they apply. Rule 3
    // below applies even at 0 days.
    env.DaysSinceApp = 13;
    EXPECT_FALSE(ApplyOn(day)) << option;
    env.DaysSinceApp = 14;
    EXPECT_TRUE(ApplyOn(day)) << option;
  }
  fert.ParamsRef().FertOption = 3;
  env.RotationRelease = true;
  env.DaysSinceApp = 0;
  EXPECT_TRUE(ApplyOn(day));
}

TEST_F(FertilizerTest, ThresholdsAreStrict) {
  const TDateTime day = EncodeDate(2001, 6, 1);
  // Both values equal their default thresholds, and only a value strictly below a threshold
  // triggers an application, as the leaf value 0.79 then does for rule 2.
  env.SoilNuTest[elN] = 10;
  env.LeafNuFrac[elN] = 0.8f;
  fert.ParamsRef().FertOption = 1;
  EXPECT_FALSE(ApplyOn(day));
  fert.ParamsRef().FertOption = 2;
  EXPECT_FALSE(ApplyOn(day));
  env.LeafNuFrac[elN] = 0.79f;
  EXPECT_TRUE(ApplyOn(day));
  // The amounts applied are the Amount parameters set in SetUp.
  EXPECT_FLOAT_EQ(fert.App()[csNO3], 0.001f);
  EXPECT_FLOAT_EQ(fert.App()[csNH4], 0.003f);
}

TEST_F(FertilizerTest, RotationReleaseWithDailyEquivalent) {
  const TDateTime day = EncodeDate(2001, 6, 1);
  fert.ParamsRef().FertOption = 3;
  env.RotationRelease = false;
  EXPECT_FALSE(ApplyOn(day));
  env.RotationRelease = true;
  env.ReleaseDays = 21;
  ASSERT_TRUE(ApplyOn(day));
  EXPECT_FLOAT_EQ(fert.App()[csNO3], 0.001f);
  fert.ParamsRef().ApplyDailyEquiv = true;
  ASSERT_TRUE(ApplyOn(day));
  // With the daily equivalent on, each amount is multiplied by ReleaseDays: 21 × 0.001 = 0.021 for
  // NO3.
  EXPECT_FLOAT_EQ(fert.App()[csNO3], 21 * 0.001f);
  EXPECT_FLOAT_EQ(fert.App()[csNH4], 21 * 0.003f);
  // The daily equivalent belongs to rule 3 alone.
  fert.ParamsRef().FertOption = 1;
  ASSERT_TRUE(ApplyOn(day));
  EXPECT_FLOAT_EQ(fert.App()[csNH4], 0.003f);
}

TEST_F(FertilizerTest, FixedDateEveryYearWhateverSeasonAndInterval) {
  TFertParams& p = fert.ParamsRef();
  // Rule 4 applies on 1 September of every year tested and not on 2 September or 1 October. This
  // holds despite a season of April to May and no days since the last application.
  p.FertOption = 4;
  p.dy_start = 1;
  p.mn_start = 4;
  p.dy_end = 31;
  p.mn_end = 5;
  env.DaysSinceApp = 0;
  for (int year = 2001; year <= 2004; ++year) {
    EXPECT_TRUE(ApplyOn(EncodeDate(year, 9, 1))) << year;
    EXPECT_FALSE(ApplyOn(EncodeDate(year, 9, 2))) << year;
    EXPECT_FALSE(ApplyOn(EncodeDate(year, 10, 1))) << year;
  }
}

TEST_F(FertilizerTest, DatedListUsesTheFirstEntryOfTheDayOnce) {
  TFertParams& p = fert.ParamsRef();
  p.FertOption = 5;
  TFertParams_date& d = p.FertParams_date;
  // Entries are indexed from 1. Entries 2 and 3 fall on the same day, and only entry 2, the first
  // of them, is used.
  d.FertDate[1] = EncodeDate(2001, 1, 10);
  d.FertDate[2] = EncodeDate(2001, 12, 20) + 0.75;  // a time of day does not matter
  d.FertDate[3] = EncodeDate(2001, 12, 20);
  d.FertDateAmount[1][csNH4] = 0.002f;
  d.FertDateAmount[2][csNO3] = 0.004f;
  d.FertDateAmount[2][csNH4] = 0.005f;
  d.FertDateAmount[3][csNO3] = 0.1f;
  d.FertDateAmount[3][csNH4] = 0.1f;
  d.FertDateCount = 3;
  env.DaysSinceApp = 0;  // neither the interval nor the season holds back dated applications
  ASSERT_TRUE(ApplyOn(EncodeDate(2001, 12, 20)));
  EXPECT_FLOAT_EQ(fert.App()[csNO3], 0.004f);
  EXPECT_FLOAT_EQ(fert.App()[csNH4], 0.005f);
  ASSERT_TRUE(ApplyOn(EncodeDate(2001, 1, 10)));
  EXPECT_FLOAT_EQ(fert.App()[csNO3], 0.0f);
  EXPECT_FLOAT_EQ(fert.App()[csNH4], 0.002f);
  // On a day not in the list no application is made, and App reads zero.
  EXPECT_FALSE(ApplyOn(EncodeDate(2001, 1, 11)));
  EXPECT_FLOAT_EQ(fert.App()[csNH4], 0.0f);
  d.FertDateCount = 0;
  // With a count of 0 the list is empty and no date applies.
  EXPECT_FALSE(ApplyOn(EncodeDate(2001, 12, 20)));
}

TEST_F(FertilizerTest, DatedListNeverReadsBeyondItsCapacity) {
  TFertParams_date& d = fert.ParamsRef().FertParams_date;
  fert.ParamsRef().FertOption = 5;
  // The entry at index MaxDatedEntries is still read, but the one past it is not, even with a
  // count ten above capacity.
  d.FertDate[MaxDatedEntries] = EncodeDate(2001, 5, 1);
  d.FertDateAmount[MaxDatedEntries][csNH4] = 0.001f;
  d.FertDate[MaxDatedEntries + 1] = EncodeDate(2001, 5, 2);  // a date with no amount
  d.FertDateCount = MaxDatedEntries + 10;
  EXPECT_TRUE(ApplyOn(EncodeDate(2001, 5, 1)));
  EXPECT_FALSE(ApplyOn(EncodeDate(2001, 5, 2)));
  // LimitDatedCount clamps the count to MaxDatedEntries and returns true only when it had to
  // change it.
  EXPECT_TRUE(LimitDatedCount(d.FertDateCount));
  EXPECT_EQ(d.FertDateCount, MaxDatedEntries);
  EXPECT_FALSE(LimitDatedCount(d.FertDateCount));
}

TEST_F(FertilizerTest, NeverAppliesWhenOffOrWithAnUnknownRule) {
  const TDateTime day = EncodeDate(2001, 9, 1);
  env.RotationRelease = true;
  // The values 0, 6 and -1 lie outside rules 1 to 5, so no application follows.
  for (const int option : {0, 6, -1}) {
    fert.ParamsRef().FertOption = option;
    EXPECT_FALSE(ApplyOn(day)) << option;
  }
  fert.ParamsRef().FertOption = 1;
  fert.ParamsRef().Implement = false;
  EXPECT_FALSE(ApplyOn(day));
  EXPECT_FLOAT_EQ(fert.App()[csNH4], 0.0f);
}

TEST_F(FertilizerTest, AssignCopiesParametersEnvironmentAndAmounts) {
  fert.ParamsRef().FertOption = 1;
  ASSERT_TRUE(ApplyOn(EncodeDate(2001, 6, 1)));
  TFertilizer copy;
  copy.Assign(&fert);
  EXPECT_EQ(copy.Params().Amount, fert.Params().Amount);
  EXPECT_TRUE(copy.Params().Implement);
  EXPECT_FLOAT_EQ(copy.Env().SoilNuTest[elN], 5.0f);
  EXPECT_EQ(copy.App(), fert.App());
  EXPECT_EQ(copy.Today(), fert.Today());
}

}  // namespace
}  // namespace verda
