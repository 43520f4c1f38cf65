#include <gtest/gtest.h>

#include <vector>

#include "SimFixture.h"
#include "farm/AnnualDate.h"
#include "farm/KWSim.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

using test::MakeSim;
using test::RunDays;

// A set-stocked single paddock with the given stock option and only systems first..last implemented.
std::unique_ptr<TKWsim> StockedFarm(Integer stock, int first, int last, int firstYear, int years, Integer model = 1) {
  auto sim = MakeSim(moSP_Graze, firstYear, years, model);
  const Integer cat = sim->AnimalCat();
  sim->SetManOption_stock(cat, stock);
  for (int n = 1; n <= MaxAnimalSystems; ++n) sim->SetImplementAnimalSysNo(cat, n, n >= first && n <= last);
  return sim;
}

// Days on which the weaners of system n arrive and leave.
struct TWeanerDays {
  std::vector<TDateTime> bought, sold;
};

TWeanerDays WeanerDays(TKWsim& sim, Integer n, TDateTime from, TDateTime to) {
  TWeanerDays d;
  bool on = false;
  RunDays(sim, from, to, [&](TDateTime day) {
    const bool now = sim.AnimalSystems().WeanerOn[1][n];
    if (now && !on) d.bought.push_back(day);
    if (!now && on) d.sold.push_back(day);
    on = now;
  });
  return d;
}

// Weaners bought on 1 April at their purchase weight and sold by age in months: six monthly
// anniversaries bring the sale on 1 October, unless they outgrow the sale weight first. An import
// on the 31st counts its months on the last day of shorter months.
TEST(KWSimAnimalSystemsTest, WeanersSoldByAgeOrWeight) {
  struct TCase {
    Integer dy_start, mn_start, months;
    Single Wt_end;
    TDateTime sold;  // 0: before the date below
  };
  const TCase cases[] = {
      {1, 4, 6, 1000, EncodeDate(2004, 10, 1)},
      {31, 5, 1, 1000, EncodeDate(2004, 6, 30)},
      {31, 5, 3, 1000, EncodeDate(2004, 8, 31)},
      {31, 5, 4, 1000, EncodeDate(2004, 9, 30)},
      {1, 4, 6, 21, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.mn_start * 100 + c.months);
    auto sim = StockedFarm(1, 2, 2, 2004, 1);
    TWeanerParams w = sim->AnimalSystems().WeanerParams[1][2];
    w.dy_start = c.dy_start;
    w.mn_start = c.mn_start;
    w.RemoveOption = 1;
    w.months = c.months;
    w.Wt_end = c.Wt_end;
    sim->AnimalSystemsRef().WeanerParams[1][2] = w;
    sim->Init();
    EXPECT_EQ(sim->NoAnimals(1, 2), 0);
    const TWeanerDays d = WeanerDays(*sim, 2, EncodeDate(2004, 1, 1), EncodeDate(2004, 12, 31));
    ASSERT_EQ(d.bought.size(), 1u);
    EXPECT_EQ(d.bought[0], EncodeDate(2004, c.mn_start, c.dy_start));
    ASSERT_EQ(d.sold.size(), 1u);
    if (c.sold > 0) {
      EXPECT_EQ(d.sold[0], c.sold);
    } else {
      EXPECT_LT(d.sold[0], EncodeDate(2004, 10, 1));
    }
    EXPECT_EQ(sim->NoAnimals(1, 2), 0);
  }
}

// A bought weaner arrives at its purchase weight with the farm's head, growing, not mature.
TEST(KWSimAnimalSystemsTest, WeanersArriveAtTheirPurchaseWeight) {
  auto sim = StockedFarm(1, 2, 2, 2004, 1);
  sim->SetNoAnimals_init(1, 2, 70);
  sim->Init();
  RunDays(*sim, EncodeDate(2004, 3, 31), EncodeDate(2004, 4, 1));
  const TKWanimal& mob = sim->Animal(2);
  EXPECT_EQ(sim->NoAnimals(1, 2), 70);
  EXPECT_EQ(sim->an_no_tot(), 70);
  EXPECT_FALSE(mob.Mature());
  EXPECT_EQ(mob.MEintakeStrategy(), 0);
  EXPECT_GE(mob.Vars().W, 19.5f);  // bought at 20 kg, then one day on the paddock
  EXPECT_LT(mob.Vars().W, 22.0f);
}

// Without multiple imports a year only the first weaner system whose date comes is bought each
// calendar year; with them, every system is bought.
TEST(KWSimAnimalSystemsTest, OneWeanerPurchaseAYearWhenMultipleImportsAreOff) {
  for (const bool multiple : {false, true}) {
    SCOPED_TRACE(multiple);
    auto sim = StockedFarm(1, 2, 4, 2004, 2);
    sim->AnimalSystemsRef().AllowMultWeanerPerYr[1] = multiple;
    sim->Init();
    std::vector<int> bought(5, 0);
    std::vector<bool> on(5, false);
    RunDays(*sim, EncodeDate(2004, 1, 1), EncodeDate(2005, 12, 31), [&](TDateTime) {
      for (int n = 2; n <= 4; ++n) {
        const bool now = sim->AnimalSystems().WeanerOn[1][n];
        if (now && !on[n]) ++bought[n];
        on[n] = now;
      }
    });
    EXPECT_EQ(bought[2], 2);
    EXPECT_EQ(bought[3], multiple ? 2 : 0);
    EXPECT_EQ(bought[4], multiple ? 2 : 0);
  }
}

// Fifty dams with twins give a hundred young on the birth day; each young drinks its share, half
// of a dam's milk, up to what it can use, and the dam's milk ceiling is what her twins could use.
TEST(KWSimAnimalSystemsTest, TwinsShareTheirDamsMilk) {
  auto sim = StockedFarm(2, 7, 8, 2004, 1);
  sim->SetNoAnimals_init(1, 7, 50);
  sim->Init();
  ASSERT_EQ(sim->AnimalSystems().DamParams[1][7].NoKids, 2);
  RunDays(*sim, EncodeDate(2004, 7, 1), EncodeDate(2004, 7, 14));
  EXPECT_EQ(sim->NoAnimals(1, 8), 0);
  EXPECT_FALSE(sim->Animal(7).Lact());
  int drinking = 0;
  Single born = 0;
  RunDays(*sim, EncodeDate(2004, 7, 15), EncodeDate(2004, 8, 15), [&](TDateTime) {
    const TKWanimal& dam = sim->Animal(7);
    const TKWanimal& kid = sim->Animal(8);
    EXPECT_EQ(sim->NoAnimals(1, 8), 100);
    EXPECT_EQ(sim->an_no_tot(), 150);
    EXPECT_TRUE(sim->AnimalSystems().KidOn[1][7]);
    EXPECT_TRUE(dam.Lact());
    EXPECT_FALSE(kid.Mature());
    const Single offered = dam.Vars().Milk / 2;
    EXPECT_FLOAT_EQ(kid.Intake().Intake_milk, std::min(offered, kid.Intake().Intake_milk_req));
    EXPECT_FLOAT_EQ(dam.Vars().Milk_mx, 2 * kid.Intake().Intake_milk_req);
    if (kid.Intake().Intake_milk > 0) ++drinking;
    if (born == 0) born = kid.Vars().W;
  });
  EXPECT_GT(drinking, 25);
  EXPECT_GT(sim->Animal(8).Vars().W, born + 2);  // twin lambs growing on milk and pasture
}

// Young removed by age in weeks leave on day 168 after birth; the dam then stops lactating.
TEST(KWSimAnimalSystemsTest, YoungRemovedOnDay168ByWeeks) {
  auto sim = StockedFarm(2, 5, 6, 2004, 2);
  TDamParams d = sim->AnimalSystems().DamParams[1][5];
  d.RemoveOption = 2;
  d.weeks = 24;
  d.Wt_end = 1000;
  sim->AnimalSystemsRef().DamParams[1][5] = d;
  sim->Init();
  const TDateTime birth = EncodeDate(2004, 7, 15);
  TDateTime removed = 0;
  RunDays(*sim, EncodeDate(2004, 7, 1), EncodeDate(2005, 3, 1), [&](TDateTime day) {
    if (removed == 0 && day > birth && sim->NoAnimals(1, 6) == 0) removed = day;
  });
  EXPECT_EQ(removed - birth, 168);
  EXPECT_FALSE(sim->Animal(5).Lact());
  EXPECT_FLOAT_EQ(sim->Animal(5).Vars().Milk_mx, 0);
  EXPECT_FALSE(sim->AnimalSystems().KidOn[1][5]);
}

// A dairy herd calving on 15 July with a gestation of 283 days is mated on day of the year 278
// every year (5 October in a common year, 4 October in a leap year), calves and starts lactating
// on 15 July, and dries off after its lactation length.
TEST(KWSimAnimalSystemsTest, DairyHerdMatesCalvesAndDriesOff) {
  auto sim = StockedFarm(3, 1, 1, 2003, 2, 2);
  TAnimalParams p = sim->Animal(1).Params();
  p.tau_Preg = 283;
  sim->Animal(1).SetParams(p);
  sim->Init();
  EXPECT_EQ(sim->AnimalSystems().mate_doy[1], 278);
  std::vector<TDateTime> mated, calved, dried;
  bool preg = false, lact = false;
  RunDays(*sim, EncodeDate(2003, 1, 1), EncodeDate(2004, 12, 31), [&](TDateTime day) {
    const TKWanimal& cow = sim->Animal(1);
    if (cow.Preg() && !preg) mated.push_back(day);
    if (cow.Lact() && !lact) calved.push_back(day);
    if (!cow.Lact() && lact) dried.push_back(day);
    preg = cow.Preg();
    lact = cow.Lact();
  });
  EXPECT_EQ(mated, (std::vector<TDateTime>{EncodeDate(2003, 10, 5), EncodeDate(2004, 10, 4)}));
  EXPECT_EQ(calved, (std::vector<TDateTime>{EncodeDate(2003, 7, 15), EncodeDate(2004, 7, 15)}));
  const Integer lactDays = sim->AnimalSystems().DamParams[3][1].LactDays;
  ASSERT_EQ(dried.size(), 1u);
  EXPECT_EQ(dried[0] - EncodeDate(2003, 7, 15), lactDays);
}

// A dairy herd calving on 29 February calves every year, on 28 February in common years, after a
// pregnancy from the mating day the common-year calving date gives.
TEST(KWSimAnimalSystemsTest, HerdCalvingOn29FebruaryCalvesEveryYear) {
  auto sim = StockedFarm(3, 1, 1, 2003, 6, 2);
  TDamParams d = sim->AnimalSystems().DamParams[3][1];
  d.Birth_dy = 29;
  d.Birth_mn = 2;
  sim->AnimalSystemsRef().DamParams[3][1] = d;
  sim->Init();
  const Integer tau = static_cast<Integer>(sim->Animal(1).Params().tau_Preg);
  EXPECT_EQ(sim->AnimalSystems().mate_doy[1], DayOfYear(EncodeDate(1902, 2, 28) - tau));
  std::vector<TDateTime> calved;
  bool lact = false, pregBeforeCalving = true;
  RunDays(*sim, EncodeDate(2003, 1, 1), EncodeDate(2008, 12, 31), [&](TDateTime day) {
    const TKWanimal& cow = sim->Animal(1);
    if (cow.Lact() && !lact) calved.push_back(day);
    lact = cow.Lact();
    if (day > EncodeDate(2003, 12, 31) && IsAnnualDateToday(29, 2, day + 1)) pregBeforeCalving &= cow.Preg();
  });
  EXPECT_EQ(calved, (std::vector<TDateTime>{EncodeDate(2003, 2, 28), EncodeDate(2004, 2, 29), EncodeDate(2005, 2, 28),
                                            EncodeDate(2006, 2, 28), EncodeDate(2007, 2, 28), EncodeDate(2008, 2, 29)}));
  EXPECT_TRUE(pregBeforeCalving);
}

// Annual dates: 29 February is 28 February in common years; 30 February and month 13 are no dates.
TEST(KWSimAnimalSystemsTest, AnnualDatesOf29February) {
  EXPECT_TRUE(IsAnnualDate(29, 2));
  EXPECT_FALSE(IsAnnualDate(30, 2));
  EXPECT_FALSE(IsAnnualDate(31, 4));
  EXPECT_FALSE(IsAnnualDate(1, 13));
  EXPECT_FALSE(IsAnnualDate(0, 1));
  EXPECT_TRUE(IsAnnualDateToday(29, 2, EncodeDate(2003, 2, 28)));
  EXPECT_FALSE(IsAnnualDateToday(29, 2, EncodeDate(2004, 2, 28)));
  EXPECT_TRUE(IsAnnualDateToday(29, 2, EncodeDate(2004, 2, 29)));
  EXPECT_TRUE(IsAnnualDateToday(28, 2, EncodeDate(2004, 2, 28)));
  EXPECT_EQ(AnnualDateIn(1902, 29, 2), EncodeDate(1902, 2, 28));
  EXPECT_EQ(AnnualDateIn(1904, 29, 2), EncodeDate(1904, 2, 29));
  EXPECT_EQ(AnnualDateIn(1904, 30, 2), 0);
}

// The self-replacing herd: young born each year, cut to the replacements kept at weaning, aged a
// year at each birth date with their death rate, and the group at the replacement age joining the
// dams at mating.
TEST(KWSimAnimalSystemsTest, ReplacementHerdAgesItsYoung) {
  auto sim = StockedFarm(4, 13, 17, 2004, 4);
  TDamReplacementParams r = sim->AnimalSystems().DamReplacementParams[1][13];
  r.NoMother = 100;
  sim->SetDamReplacementParams(1, 13, r);
  ASSERT_EQ(sim->AnimalSystems().DamReplacementParams[1][13].NoKidsReplace, 26);
  sim->Init();
  const auto heads = [&] {
    std::vector<int> h;
    for (int n = 13; n <= 17; ++n) h.push_back(sim->NoAnimals(1, n));
    return h;
  };
  RunDays(*sim, EncodeDate(2004, 1, 1), EncodeDate(2004, 7, 15));
  EXPECT_EQ(heads(), (std::vector<int>{100, 100, 0, 0, 0}));
  EXPECT_TRUE(sim->Animal(13).Lact());
  RunDays(*sim, EncodeDate(2004, 7, 16), EncodeDate(2005, 1, 15));
  EXPECT_EQ(heads(), (std::vector<int>{100, 26, 0, 0, 0}));
  RunDays(*sim, EncodeDate(2005, 1, 16), EncodeDate(2005, 7, 15));
  EXPECT_EQ(heads(), (std::vector<int>{100, 100, 24, 0, 0}));
  RunDays(*sim, EncodeDate(2005, 7, 16), EncodeDate(2006, 7, 15));
  EXPECT_EQ(heads(), (std::vector<int>{100, 100, 24, 22, 0}));
  // At the next mating (before the birth date) the two-year-olds join the dams.
  const TDateTime mating = DateOfDayOfYear(sim->AnimalSystems().mate_doy[13], 2007);
  ASSERT_LT(mating, EncodeDate(2007, 7, 15));
  RunDays(*sim, EncodeDate(2006, 7, 16), mating);
  EXPECT_EQ(heads(), (std::vector<int>{100, 26, 24, 0, 0}));
  EXPECT_TRUE(sim->Animal(13).Preg());
}

// With no system implemented the farm has no head and a rotation move is requested every day: the
// fixed-time rule starts a new paddock every day.
TEST(KWSimAnimalSystemsTest, NoSystemRequestsAMoveEveryDay) {
  auto sim = MakeSim(moMP_Graze, 2004, 1);
  for (int p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p <= 3);
  for (int n = 1; n <= MaxAnimalSystems; ++n) sim->SetImplementAnimalSysNo(1, n, false);
  TMP_GrazeParams g = sim->MP_GrazeParams_array(1);
  g.MP_GrazeOption = 0;
  sim->SetMP_GrazeParams_array(1, g);
  sim->Init();
  RunDays(*sim, EncodeDate(2004, 1, 1), EncodeDate(2004, 1, 20), [&](TDateTime) {
    EXPECT_EQ(sim->an_no_tot(), 0);
    EXPECT_EQ(sim->MP_DaysOnPdk(), 1);
  });
}

}  // namespace
}  // namespace verda
