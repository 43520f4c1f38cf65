#include <gtest/gtest.h>

#include <vector>

#include "SimFixture.h"
#include "farm/KWSim.h"

namespace verda {
namespace {

using test::MakeSim;
using test::RunDays;

TSP_GrazeParams GrazeOption(const TKWsim& sim, Integer option) {
  TSP_GrazeParams g = sim.SP_GrazeParams();
  g.SP_GrazeOption = option;
  return g;
}

// Monthly cuts fall on the last day of each month, February's included; a cut releases the paddock.
TEST(KWSimManagementTest, MonthlyCutsOnMonthEnds) {
  auto sim = MakeSim(moSP_Cut, 2004, 1);
  TSP_CutParams c = sim->SP_CutParams();
  c.SP_CutParams_simple.Residual = 0.01f;
  sim->SetSP_CutParams(c);
  sim->Init();
  std::vector<TDateTime> released, cut;
  RunDays(*sim, EncodeDate(2004, 1, 1), EncodeDate(2004, 4, 30), [&](TDateTime d) {
    if (sim->RotationRelease(1)) released.push_back(d);
    if (sim->Paddock(1).CutYield() > 0) cut.push_back(d);
  });
  const std::vector<TDateTime> ends{EncodeDate(2004, 1, 31), EncodeDate(2004, 2, 29), EncodeDate(2004, 3, 31),
                                    EncodeDate(2004, 4, 30)};
  EXPECT_EQ(released, ends);
  EXPECT_EQ(cut, ends);
  EXPECT_NEAR(sim->Paddock(1).Vars().Wtot[elC][0], 0.01, 1e-6);
}

TEST(KWSimManagementTest, DatedCutsOnTheirDatesOnly) {
  auto sim = MakeSim(moSP_Cut, 2004, 1);
  TSP_CutParams c = sim->SP_CutParams();
  c.SP_CutOption = 1;
  c.SP_CutParams_date.Residual = 0.01f;
  c.SP_CutParams_date.CutDate[1] = EncodeDate(2004, 3, 3) + 0.5;
  c.SP_CutParams_date.CutDate[2] = EncodeDate(2004, 5, 20);
  c.SP_CutParams_date.CutDateCount = 2;
  sim->SetSP_CutParams(c);
  sim->Init();
  std::vector<TDateTime> released;
  RunDays(*sim, EncodeDate(2004, 1, 1), EncodeDate(2004, 6, 30), [&](TDateTime d) {
    if (sim->RotationRelease(1)) released.push_back(d);
  });
  EXPECT_EQ(released, (std::vector<TDateTime>{EncodeDate(2004, 3, 3), EncodeDate(2004, 5, 20)}));
}

// Option 3 with a one-month interval grazes on each month's last day and releases the paddock
// the next day; with seven days it grazes on simulation days 7, 14, 21 ...
TEST(KWSimManagementTest, FixedIntervalGrazing) {
  for (const bool days : {false, true}) {
    auto sim = MakeSim(moSP_Graze, 2004, 1);
    TSP_GrazeParams g = GrazeOption(*sim, 3);
    g.SP_GrazeParams_RG_time.Interval_days = days;
    g.SP_GrazeParams_RG_time.Interval = days ? 7 : 1;
    g.SP_GrazeParams_RG_time.Wpas_residual = 0.005f;
    sim->SetSP_GrazeParams(g);
    sim->Init();
    std::vector<Integer> grazed, released;
    RunDays(*sim, EncodeDate(2004, 1, 1), EncodeDate(2004, 3, 31), [&](TDateTime) {
      if (sim->AnimalsOnPdk(1)) {
        grazed.push_back(sim->SimDay());
        EXPECT_GT(sim->Animal(1).SD(), 0.0f);
        EXPECT_GT(sim->Paddock(1).AnIntake_pas(), 0.0f);
      } else {
        EXPECT_EQ(sim->Animal(1).SD(), 0.0f);
      }
      if (sim->RotationRelease(1)) released.push_back(sim->SimDay());
    });
    EXPECT_FLOAT_EQ(sim->Animal(1).WPasResidual(), 50.0f);
    // The stock start on the paddock and leave on day 1.
    const std::vector<Integer> expected = days ? std::vector<Integer>{7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 91}
                                               : std::vector<Integer>{31, 60, 91};
    EXPECT_EQ(grazed, expected) << days;
    std::vector<Integer> next{1};
    for (const Integer d : expected)
      if (d < 91) next.push_back(d + 1);
    EXPECT_EQ(released, next) << days;
  }
}

// Option 1 sets the density from the energy above the residual; capped, 2 ha hold 100 head.
TEST(KWSimManagementTest, VariableStockDensityCappedAndStopped) {
  auto sim = MakeSim(moSP_Graze, 2004, 1);
  TPaddockParams a = sim->Paddock(1).Params();
  a.area = 2;
  sim->Paddock(1).SetParams(a);
  TSP_GrazeParams g = GrazeOption(*sim, 1);
  g.SP_GrazeParams_VSS.vss_interval = 1;
  g.SP_GrazeParams_VSS.vss_interval_days = true;
  g.SP_GrazeParams_VSS.Residual_vss = 0.001f;
  g.SP_GrazeParams_VSS.Implement_vss_SD_mx = true;
  g.SP_GrazeParams_VSS.vss_SD_mx = 50;
  sim->SetSP_GrazeParams(g);
  sim->Init();
  RunDays(*sim, EncodeDate(2004, 1, 1), EncodeDate(2004, 1, 1));
  EXPECT_EQ(sim->NoAnimals(1, 1), 100);
  EXPECT_EQ(sim->an_no_tot(), 100);
  EXPECT_FLOAT_EQ(sim->Animal(1).SD(), 50.0f);
  EXPECT_FLOAT_EQ(sim->Paddock(1).SD(), 50.0f);

  // At or below the residual, no stock until the next adjustment day.
  g.SP_GrazeParams_VSS.Residual_vss = 10;
  sim->SetSP_GrazeParams(g);
  RunDays(*sim, EncodeDate(2004, 1, 2), EncodeDate(2004, 1, 2));
  EXPECT_EQ(sim->Animal(1).SD(), 0.0f);
  EXPECT_EQ(sim->Paddock(1).AnIntake_pas(), 0.0f);
}

// Option 4 with one day on the paddock: on the first day, off the next, back the day after.
TEST(KWSimManagementTest, FeedOnOfferAndDaysOnPaddock) {
  auto sim = MakeSim(moSP_Graze, 2004, 1);
  TSP_GrazeParams g = GrazeOption(*sim, 4);
  g.SP_GrazeParams_RG_wt_days.Wpas_graze = 0.001f;
  g.SP_GrazeParams_RG_wt_days.Wresidual = 0.0005f;
  sim->SetSP_GrazeParams(g);
  sim->Init();
  const Integer head = sim->SP_GrazeParams().SP_GrazeParams_RG_wt_days.NoAnimals;
  ASSERT_GT(head, 0);
  std::vector<bool> on;
  RunDays(*sim, EncodeDate(2004, 1, 1), EncodeDate(2004, 1, 5), [&](TDateTime) {
    on.push_back(sim->AnimalsOnPdk(1));
    EXPECT_EQ(sim->NoAnimals(1, 1), head);
    EXPECT_EQ(sim->Animal(1).SD() > 0, sim->AnimalsOnPdk(1));
  });
  EXPECT_EQ(on, (std::vector<bool>{true, false, true, false, true}));
  EXPECT_FLOAT_EQ(sim->Animal(1).WPasResidual(), 5.0f);
}

// Option 5: the first entry for today gives the head count; no entry, no stock.
TEST(KWSimManagementTest, GrazingByDateUsesTheFirstEntryOfTheDay) {
  auto sim = MakeSim(moSP_Graze, 2004, 1);
  TSP_GrazeParams g = GrazeOption(*sim, 5);
  auto& r = g.SP_GrazeParams_RG_wt_date;
  r.GrazeDate[1] = EncodeDate(2004, 1, 3);
  r.GrazeDateAnNo[1] = 30;
  r.GrazeDate[2] = EncodeDate(2004, 1, 3);
  r.GrazeDateAnNo[2] = 70;
  r.GrazeDateCount = 2;
  sim->SetSP_GrazeParams(g);
  sim->Init();
  RunDays(*sim, EncodeDate(2004, 1, 1), EncodeDate(2004, 1, 2));
  EXPECT_FALSE(sim->AnimalsOnPdk(1));
  EXPECT_EQ(sim->Animal(1).SD(), 0.0f);
  RunDays(*sim, EncodeDate(2004, 1, 3), EncodeDate(2004, 1, 3));
  EXPECT_TRUE(sim->AnimalsOnPdk(1));
  EXPECT_EQ(sim->NoAnimals(1, 1), 30);
  EXPECT_EQ(sim->an_no_tot(), 30);
  EXPECT_FLOAT_EQ(sim->Animal(1).SD(), 3.0f);
  RunDays(*sim, EncodeDate(2004, 1, 4), EncodeDate(2004, 1, 4));
  EXPECT_FALSE(sim->AnimalsOnPdk(1));
  EXPECT_TRUE(sim->RotationRelease(1));
}

// Set stocking: every mob stands at the whole herd's density and grazes for its share of the head.
TEST(KWSimManagementTest, SetStockingSharesThePaddockAmongTheMobs) {
  auto sim = MakeSim(moSP_Graze, 2004, 1, 2);
  sim->SetManOption_stock(3, 0);
  sim->SetImplementAnimalSysNo(3, 2, true);
  sim->SetNoAnimals_init(3, 1, 60);
  sim->SetNoAnimals_init(3, 2, 40);
  sim->Init();
  RunDays(*sim, EncodeDate(2004, 1, 1), EncodeDate(2004, 1, 1));
  EXPECT_EQ(sim->an_no_tot(), 100);
  for (int n = 1; n <= 2; ++n) {
    EXPECT_FLOAT_EQ(sim->Animal(n).SD(), 10.0f) << n;
    EXPECT_FLOAT_EQ(sim->Animal(n).SD_tot(), 10.0f) << n;
  }
  const double eaten = 0.6 * sim->Animal(1).Intake().Intake_pas_ha[elC] + 0.4 * sim->Animal(2).Intake().Intake_pas_ha[elC];
  EXPECT_GT(eaten, 0);
  EXPECT_NEAR(sim->Paddock(1).AnIntake_pas(), eaten, 1e-6 * eaten);
  EXPECT_FLOAT_EQ(sim->Paddock(1).SD(), 10.0f);
}

// The single-paddock crop is sown on its day and harvested on the day it matures.
TEST(KWSimManagementTest, CropHarvestedOnTheDayItMatures) {
  auto sim = MakeSim(moSP_Crop, 2004, 2);
  sim->Init();
  const TKWPlant& crop = sim->Paddock(1).Plant(6);
  EXPECT_TRUE(sim->Paddock(1).CropPdk());
  EXPECT_FALSE(sim->Paddock(1).Implement_ps(7));
  Integer before = crop.Phase();
  TDateTime sown = 0, harvested = 0;
  RunDays(*sim, EncodeDate(2004, 1, 1), EncodeDate(2005, 12, 31), [&](TDateTime d) {
    EXPECT_NE(crop.Phase(), 7);
    if (before == 0 && crop.Phase() == 1 && sown == 0) sown = d;
    if (before == 6 && crop.Phase() == 0 && harvested == 0) harvested = d;
    before = crop.Phase();
  });
  EXPECT_EQ(sown, EncodeDate(2004, 3, 15));
  EXPECT_GT(harvested, sown);
  EXPECT_LT(harvested, EncodeDate(2005, 1, 1));
}

// Regular fires burn on their day every FireFreq years counted from the reference year; random
// fires with a frequency of one year burn every year.
TEST(KWSimManagementTest, FiresOnTheirYearsAndDay) {
  for (const bool random : {false, true}) {
    auto sim = MakeSim(moSP_Cut, 1949, 8);
    TFireParams f = sim->FireParams();
    f.ImplementFire = true;
    f.FireRandom = random;
    f.FireFreq = random ? 1 : 5;
    sim->SetFireParams(f);
    sim->Init();
    std::vector<TDateTime> fires;
    RunDays(*sim, EncodeDate(1949, 1, 1), EncodeDate(1956, 12, 31), [&](TDateTime d) {
      if (sim->Paddock(1).BalVars().Fire_COx > 0) fires.push_back(d);
    });
    std::vector<TDateTime> expected;
    for (int y = 1949; y <= 1956; ++y)
      if (random || (y - 1950) % 5 == 0) expected.push_back(EncodeDate(y, 9, 1));
    EXPECT_EQ(fires, expected) << random;
  }
}

}  // namespace
}  // namespace verda
