/*
 * Tests of TNitrifInhib, the nitrification inhibitor schedule, and the factor it gives each
 * paddock per day. They cover the recovery curve after an application, its end, whether a new
 * application date restarts an active period, and separate day counts per paddock. SetUp turns
 * Implement on, and FactorOn repeats the driver's call order: SetPdk, then SetToday, then
 * NI_inhib.
 */
#include <gtest/gtest.h>

#include "farm/NitrifInhib.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

class NitrifInhibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TNitrInhibParams p = ni.Params();
    p.Implement = true;
    ni.SetParams(p);
  }

  // The driver's daily calls for one paddock: the day, then the factor.
  Single FactorOn(TDateTime day, Integer pdk = 1) {
    ni.SetPdk(pdk);
    ni.SetToday(day);
    return ni.NI_inhib();
  }

  void SetDuration(Integer days) {
    TNitrInhibParams p = ni.Params();
    p.NI_duration = days;
    ni.SetParams(p);
  }

  TNitrifInhib ni;
};

TEST_F(NitrifInhibTest, FactorRecoversAlongTheCurveAndEnds) {
  const TDateTime start = EncodeDate(2000, 12, 30);
  // The two days before the 1 January application give a factor of 1.
  EXPECT_FLOAT_EQ(FactorOn(start), 1.0f);
  EXPECT_FLOAT_EQ(FactorOn(start + 1), 1.0f);
  const TDateTime app = EncodeDate(2001, 1, 1);
  // Day d of the period gives 0.2 + 0.8*(d/60)^2. That is about 0.2002 on day 1, 0.4 on day 30 and
  // 0.9736 on day 59, and NI_days equals d throughout.
  for (int day = 1; day <= 59; ++day) {
    const double r = day / 60.0;
    EXPECT_FLOAT_EQ(FactorOn(app + day - 1), static_cast<float>(0.2 + r * r * 0.8)) << day;
    EXPECT_EQ(ni.NI_days(), day);
  }
  // On the 60th day the factor is back to 1 and the period has ended.
  EXPECT_FLOAT_EQ(FactorOn(app + 59), 1.0f);
  EXPECT_FALSE(ni.NI_active());
  // For the rest of the year the factor stays 1 and the count stays 0. ASSERT stops this long loop
  // at the first failure.
  for (TDateTime day = app + 60; day < EncodeDate(2002, 1, 1); day += 1) {
    ASSERT_FLOAT_EQ(FactorOn(day), 1.0f);
    ASSERT_EQ(ni.NI_days(), 0);
  }
  // The next 1 January starts a new period at its day-one value.
  EXPECT_FLOAT_EQ(FactorOn(EncodeDate(2002, 1, 1)), static_cast<float>(0.2 + 0.8 / 3600));
}

TEST_F(NitrifInhibTest, ApplicationDateWhileActiveDoesNotRestart) {
  // A 400-day period runs past the next 1 January application.
  SetDuration(400);
  const TDateTime app = EncodeDate(2001, 1, 1);
  for (int day = 1; day <= 365; ++day) FactorOn(app + day - 1);
  EXPECT_LT(FactorOn(EncodeDate(2002, 1, 1)), 1.0f);
  // The active period goes on counting to 366 instead of restarting at 1.
  EXPECT_EQ(ni.NI_days(), 366);
  for (int day = 367; day < 400; ++day) FactorOn(app + day - 1);
  EXPECT_FLOAT_EQ(FactorOn(app + 399), 1.0f);
  EXPECT_FALSE(ni.NI_active());
}

TEST_F(NitrifInhibTest, PeriodEndingTheDayBeforeTheNextApplicationRestarts) {
  // With 365 days, 31 December is the last day of the period and gives 1. The period has ended by
  // the next 1 January, so that date starts a new one.
  SetDuration(365);
  const TDateTime app = EncodeDate(2001, 1, 1);
  for (int day = 1; day <= 364; ++day) EXPECT_LT(FactorOn(app + day - 1), 1.0f);
  EXPECT_FLOAT_EQ(FactorOn(EncodeDate(2001, 12, 31)), 1.0f);
  EXPECT_LT(FactorOn(EncodeDate(2002, 1, 1)), 1.0f);
  EXPECT_EQ(ni.NI_days(), 1);
}

TEST_F(NitrifInhibTest, FactorIsOneWhenNotImplementedOrNeverActive) {
  TNitrInhibParams p = ni.Params();
  p.Implement = false;
  ni.SetParams(p);
  EXPECT_FLOAT_EQ(FactorOn(EncodeDate(2001, 1, 1)), 1.0f);
  EXPECT_TRUE(ni.NI_active());
  p.Implement = true;
  ni.SetParams(p);
  // The period is reset and shortened to 0 days, so even an application day gives 1 and leaves the
  // period inactive.
  ni.Init();
  SetDuration(0);
  EXPECT_FLOAT_EQ(FactorOn(EncodeDate(2002, 1, 1)), 1.0f);
  EXPECT_FALSE(ni.NI_active());
}

TEST_F(NitrifInhibTest, EachPaddockCountsItsOwnDays) {
  const TDateTime app = EncodeDate(2001, 1, 1);
  for (int day = 1; day <= 30; ++day)
    for (int pdk = 1; pdk <= 3; ++pdk) FactorOn(app + day - 1, pdk);
  for (int pdk = 1; pdk <= 3; ++pdk) {
    ni.SetPdk(pdk);
    EXPECT_EQ(ni.NI_days(), 30) << pdk;
  }
  // A paddock that starts receiving the schedule later has no application of its own yet.
  EXPECT_FLOAT_EQ(FactorOn(app + 30, 4), 1.0f);
  EXPECT_EQ(ni.NI_days(), 0);

  TNitrifInhib copy;
  // Assign copies the parameters, yet the copy's period is not active.
  copy.Assign(&ni);
  EXPECT_TRUE(copy.Params().Implement);
  EXPECT_FALSE(copy.NI_active());
  // Init clears each paddock's count; paddock 2 goes from 30 days back to 0.
  ni.Init();
  ni.SetPdk(2);
  EXPECT_FALSE(ni.NI_active());
  EXPECT_EQ(ni.NI_days(), 0);
}

}  // namespace
}  // namespace verda
