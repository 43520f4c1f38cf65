/*
 * Tests of the farm driver TKWsim: what a variant number sets up, the flags each management option
 * sets, the supplement and dam replacement settings, the day counters, which of two schedules on
 * the same day wins, and whether a farm repeats itself after a second Init or an Assign copy. Most
 * tests build a one-paddock farm with MakeSim, change settings, call Init, and then step days with
 * RunDays. Its after-callback records the state of each finished day.
 */
#include "farm/KWSim.h"

#include <gtest/gtest.h>

#include <vector>

#include "SimFixture.h"
#include "farm/KWSimChecks.h"

namespace verda {
namespace {

using test::MakeSim;
using test::RunDays;

TEST(KWSimTest, CreationFollowsTheVariant) {
  // The constructor argument picks the variant: 1, 0 and 2 here. Variant 1 implements only
  // paddocks 1 to 4, while variant 0 implements them all.
  const TKWsim rvs(1), verda(0), dairy(2);
  for (int p = 1; p <= MaxPaddocks; ++p) {
    EXPECT_EQ(rvs.ImplementPaddock(p), p <= 4) << p;
    EXPECT_TRUE(verda.ImplementPaddock(p));
  }
  EXPECT_EQ(rvs.NuRemoved(), 0.0f);
  EXPECT_EQ(verda.NuRemoved(), 0.2f);
  EXPECT_EQ(dairy.NuRemoved(), 0.2f);
  EXPECT_EQ(rvs.AnimalCat(), 1);
  EXPECT_EQ(dairy.AnimalCat(), 3);
  // NoAnimals_init is indexed by category, then mob. Category 3 has 30 head in mob 1 and none in
  // mob 2.
  EXPECT_EQ(rvs.NoAnimals_init(1, 5), 100);
  EXPECT_EQ(rvs.NoAnimals_init(2, 5), 20);
  EXPECT_EQ(rvs.NoAnimals_init(3, 1), 30);
  EXPECT_EQ(rvs.NoAnimals_init(3, 2), 0);
  EXPECT_EQ(rvs.ManOption(), moSP_Graze);
  EXPECT_TRUE(rvs.AnimalSim());
  EXPECT_EQ(rvs.ManOption_stock(3), 3);
  EXPECT_EQ(rvs.GHGfactors(), (TGHGfactors{21, 310}));
  EXPECT_EQ(rvs.Dates().dt_start, EncodeDate(1901, 1, 1));
  EXPECT_EQ(rvs.Dates().dt_end, EncodeDate(2011, 12, 31));
  EXPECT_EQ(rvs.NoPaddocks(), 4);
  // The option-4 head count follows from the paddock's area and the reference intake of mob 1.
  EXPECT_GT(rvs.SP_GrazeParams().SP_GrazeParams_RG_wt_days.NoAnimals, 0);
}

TEST(KWSimTest, ManagementOptionSetsItsFlags) {
  TKWsim sim(1);
  // Each case gives the flags expected once SetManOption has set that option.
  struct Case {
    Integer option;
    bool single, animals, crop;
  };
  // The cases run in this order so that option 2 comes straight after option 3. That order is what
  // the crop-flag check for option 2 relies on.
  for (const Case c : {Case{0, true, false, false}, Case{1, true, true, false}, Case{3, true, false, true},
                       Case{2, false, true, true}}) {
    sim.SetManOption(c.option);
    EXPECT_EQ(sim.Single_pdk_sim(), c.single) << c.option;
    EXPECT_EQ(sim.AnimalSim(), c.animals) << c.option;
    EXPECT_EQ(sim.Crop_sim(), c.crop) << c.option;  // option 2 keeps the crop flag of option 3
  }
}

TEST(KWSimTest, SupplementsAreCompletedAndHandedToEveryMob) {
  TKWsim sim(1);
  // Only four fields are set here, with the fifth left 0. SetConc completes fS as 0.6, and digTot
  // then works out as 0.3*0.5 + 0.85*0.1 + 0.85*0.6 = 0.745.
  sim.SetConc({0.3f, 0.1f, 0.9f, 0.5f, 0});
  EXPECT_FLOAT_EQ(sim.Conc().fS, 0.6f);
  EXPECT_FLOAT_EQ(sim.Conc().digTot, 0.3f * 0.5f + 0.85f * 0.1f + 0.85f * 0.6f);
  // Each mob, from 1 to MaxAnimalSystems, must hold exactly the farm's digTot after SetConc.
  for (int n = 1; n <= MaxAnimalSystems; ++n) EXPECT_EQ(sim.Animal(n).Conc().digTot, sim.Conc().digTot);
}

TEST(KWSimTest, ReplacementYoungReachTheYearlyTarget) {
  TKWsim sim(1);
  // This is a copy of the [1][13] entry. Editing it changes nothing until SetDamReplacementParams
  // writes it back.
  TDamReplacementParams r = sim.AnimalSystems().DamReplacementParams[1][13];
  r.NoMother = 100;
  r.NoKids = 1;
  sim.SetDamReplacementParams(1, 13, r);
  // 100 mothers with one kid each give 26 replacement young.
  EXPECT_EQ(sim.AnimalSystems().DamReplacementParams[1][13].NoKidsReplace, 26);
}

// The default farm includes the averages. Set-stocking option 3 turns them off, moMP_Graze turns
// them on again, and stock option 2 for category 1 turns them off.
TEST(KWSimTest, AveragesOverTheMobsForMatureStockUnderSetStockingOrRotation) {
  TKWsim sim(1);
  TSP_GrazeParams g = sim.SP_GrazeParams();
  EXPECT_TRUE(sim.IncludeAnAverages());
  g.SP_GrazeOption = 3;
  sim.SetSP_GrazeParams(g);
  EXPECT_FALSE(sim.IncludeAnAverages());
  sim.SetManOption(moMP_Graze);
  EXPECT_TRUE(sim.IncludeAnAverages());
  sim.SetManOption_stock(1, 2);
  EXPECT_FALSE(sim.IncludeAnAverages());
}

// FSimWeek counts weeks begun; a run from 15 March counts no month until 1 April and no year until
// the next 1 January.
TEST(KWSimTest, DayCountersCountFromInit) {
  auto sim = MakeSim(moSP_Cut, 2001, 2);
  sim->Init();
  const TDateTime start = EncodeDate(2001, 3, 15);
  std::vector<Integer> weeks, months, years;
  RunDays(*sim, start, EncodeDate(2002, 1, 2), [&](TDateTime) {
    weeks.push_back(sim->SimWeek());
    months.push_back(sim->SimMonth());
    years.push_back(sim->SimYear());
  });
  EXPECT_EQ(weeks[0], 1);
  EXPECT_EQ(weeks[6], 1);
  EXPECT_EQ(weeks[7], 2);
  // From 15 March to 1 April is 17 days, so index 17 holds 1 April's counters and index 16 holds
  // 31 March's.
  const int april1 = static_cast<int>(EncodeDate(2001, 4, 1) - start);
  EXPECT_EQ(months[april1 - 1], 0);
  EXPECT_EQ(months[april1], 1);
  // From 15 March 2001 to 1 January 2002 is 292 days, so index 292 is New Year's Day.
  const int jan1 = static_cast<int>(EncodeDate(2002, 1, 1) - start);
  EXPECT_EQ(years[jan1 - 1], 0);
  EXPECT_EQ(years[jan1], 1);
  // Ten months have begun by 1 January: April to December, then January.
  EXPECT_EQ(months[jan1], 10);
  // The run stops on 2 January, which is index 293. After 294 days SimDay reads 294, because the
  // first day counts as 1.
  EXPECT_EQ(sim->SimDay(), jan1 + 2);
  EXPECT_EQ(sim->SimDayOfMonth(), 2);
}

// Two schedules of each kind fire on the same day: only the lower-numbered one applies.
TEST(KWSimTest, TheFirstApplyingScheduleWins) {
  auto sim = MakeSim(moSP_Cut, 2001, 1);
  for (int i = 1; i <= 2; ++i) {
    TFertParams f = sim->Fertilizer(i).Params();
    f.Implement = true;
    f.FertOption = foFixedDate;
    f.App_dy = 10;
    f.App_mn = 6;
    // Schedule i brings 0.001*i of NO3 and 10*i mm of water, so the amount applied shows which
    // schedule was used.
    f.Amount[csNO3] = 0.001f * i;
    f.Amount[csNH4] = 0;
    sim->Fertilizer(i).SetParams(f);
    TIrrigParams w = sim->Irrigation(i).Params();
    w.Implement = true;
    w.IrrigOption = ioInterval;
    w.IrrigInterval = 1;
    w.Amount = 10 * i;
    sim->Irrigation(i).SetParams(w);
  }
  sim->Init();
  const TDateTime day = EncodeDate(2001, 6, 10);
  // The days up to 9 June run first, and 10 June is then stepped alone so the checks read that
  // day's state.
  RunDays(*sim, EncodeDate(2001, 6, 1), day - 1);
  sim->SetToday(day);
  sim->RunOneDay();
  const TKWPaddock& pdk = sim->Paddock(1);
  // This is schedule 1's amount; schedule 2 would have given 0.002.
  EXPECT_FLOAT_EQ(pdk.Nutrient().Vars().FertApp[elN], 0.001f);
  EXPECT_EQ(sim->DaysSinceApp_Fert(1), 0);
  EXPECT_FLOAT_EQ(pdk.Water().Vars().Irrig, 10.0f);
  EXPECT_EQ(sim->DaysSinceApp_Irrig(1), 0);
}

TEST(KWSimTest, NoInhibitorScheduleLeavesNitrificationUnchecked) {
  auto sim = MakeSim(moSP_Cut, 2001, 1);
  sim->Init();
  // The factor is set to 0.3 before a day with no inhibitor schedule implemented. The day's run
  // must bring it back to 1.
  sim->Paddock(1).SetNI_inhib(0.3f);
  RunDays(*sim, EncodeDate(2001, 1, 1), EncodeDate(2001, 1, 1));
  EXPECT_EQ(sim->Paddock(1).NI_inhib(), 1.0f);
}

// Init starts every schedule afresh: an inhibitor period still active at the end of one run does
// not carry into the next, so a second run of the same farm repeats the first.
TEST(KWSimTest, ASecondRunRepeatsTheFirst) {
  auto sim = MakeSim(moSP_Graze, 2001, 1);
  TNitrInhibParams ni = sim->NitrifInhib(1).Params();
  ni.Implement = true;
  ni.App_dy = 1;
  ni.App_mn = 12;
  // The application on 1 December keeps the inhibitor active at the end of the year.
  sim->NitrifInhib(1).SetParams(ni);
  const TDateTime start = EncodeDate(2001, 1, 1), end = EncodeDate(2001, 12, 31);
  std::vector<Single> first, second;
  // Init comes before each run, so the second run starts from the same state as the first.
  sim->Init();
  RunDays(*sim, start, end, [&](TDateTime) {
    first.push_back(sim->Paddock(1).NI_inhib());
    first.push_back(sim->Paddock(1).Vars().Wtot[elC][0]);
    first.push_back(sim->Animal(1).Vars().W);
  });
  sim->Init();
  RunDays(*sim, start, end, [&](TDateTime) {
    second.push_back(sim->Paddock(1).NI_inhib());
    second.push_back(sim->Paddock(1).Vars().Wtot[elC][0]);
    second.push_back(sim->Animal(1).Vars().W);
  });
  // The inhibitor acts at the end of the first run but not on the first day of either run.
  EXPECT_LT(first[first.size() - 3], 1.0f);
  // The second run's first value is its day-one inhibitor factor.
  EXPECT_EQ(second[0], 1.0f);
  // Three values per day are compared exactly across the two whole runs.
  EXPECT_EQ(first, second);
}

// A copy made mid-run continues exactly as the original.
TEST(KWSimTest, ACopyContinuesLikeTheOriginal) {
  auto sim = MakeSim(moSP_Graze, 2001, 1);
  sim->Init();
  RunDays(*sim, EncodeDate(2001, 1, 1), EncodeDate(2001, 3, 31));
  auto copy = std::make_unique<TKWsim>(1);
  // The test sets the copy's climate itself before calling Assign with the running farm.
  copy->Climate() = sim->Climate();
  copy->Assign(sim.get());
  const TDateTime from = EncodeDate(2001, 4, 1), to = EncodeDate(2001, 6, 30);
  RunDays(*sim, from, to);
  RunDays(*copy, from, to);
  // The comparisons are exact, so the copy and the original must agree to the bit after three more
  // months.
  EXPECT_EQ(copy->Paddock(1).Vars().Wtot[elC][0], sim->Paddock(1).Vars().Wtot[elC][0]);
  EXPECT_EQ(copy->Paddock(1).Nutrient().Vars().WOrg_Tot[elN], sim->Paddock(1).Nutrient().Vars().WOrg_Tot[elN]);
  EXPECT_EQ(copy->Animal(1).Vars().W, sim->Animal(1).Vars().W);
  EXPECT_EQ(copy->SimDay(), sim->SimDay());
}

TEST(KWSimTest, FewestSoilLayersAmongTheImplementedPaddocks) {
  TKWsim sim(1);
  for (int p = 1; p <= MaxPaddocks; ++p) sim.SetImplementPaddock(p, p <= 2);
  for (const auto& [p, layers] : {std::pair{1, 22}, std::pair{2, 18}}) {
    TSoilParams sp = sim.Paddock(p).Water().SoilParams();
    // Moving the deepest horizon boundary to zb[layers] gives the paddock that many soil layers,
    // as the ASSERT confirms.
    sp.HorizonDepths[sp.Horizons] = sp.zb[layers];
    sim.Paddock(p).Water().SetSoilParams(sp);
    ASSERT_EQ(sim.Paddock(p).Water().SoilParams().NoSoilLayers, layers);
  }
  sim.SetManOption(moSP_Cut);
  sim.Init();
  // Paddocks 1 and 2 have 22 and 18 layers, and the farm takes the smaller.
  EXPECT_EQ(sim.NoLayers(), 18);
}

}  // namespace
}  // namespace verda

namespace verda {
namespace {

// In a single-paddock option only the single paddock runs its day, but the schedules serve every
// implemented paddock.
TEST(KWSimTest, SchedulesServeEveryImplementedPaddock) {
  auto sim = test::MakeSim(moSP_Cut, 2001, 1);
  sim->SetImplementPaddock(2, true);
  TFertParams f = sim->Fertilizer(1).Params();
  f.Implement = true;
  f.FertOption = foFixedDate;
  f.App_dy = 10;
  f.App_mn = 6;
  sim->Fertilizer(1).SetParams(f);
  sim->Init();
  // This is paddock 2's shoot carbon before any day runs.
  const Single before = sim->Paddock(2).Vars().Wtot[elC][0];
  test::RunDays(*sim, EncodeDate(2001, 6, 1), EncodeDate(2001, 6, 10));
  for (int p = 1; p <= 2; ++p) EXPECT_EQ(sim->DaysSinceApp_Fert(p), 0) << p;
  EXPECT_GT(sim->Paddock(2).Nutrient().Vars().FertApp[elN], 0.0f);
  // Paddock 2 received fertilizer but did not run its days, so its plant state is unchanged.
  EXPECT_EQ(sim->Paddock(2).Vars().Wtot[elC][0], before);
  EXPECT_NE(sim->Paddock(1).Vars().Wtot[elC][0], before);
  const TSimDayBalances b = DayBalances(*sim);
  // The soil N and plant C balances of the day's run must close to within 1e-6.
  EXPECT_LT(b.SoilN, 1e-6);
  EXPECT_LT(b.PlantC, 1e-6);
}

}  // namespace
}  // namespace verda
