/*
 * Steps TKWanimal objects day by day, either with GrowSimple alone or through the GrazeDay
 * fixture, and checks growth, starvation, pregnancy and lactation. Newborn and LactatingCow build
 * the starting animals. The number passed to SetMEintakeStrategy selects how energy intake is set.
 * Most checks compare the day's vars with a copy taken before the step or with values recomputed
 * from Params. Several also require the daily carbon and nitrogen balances to stay at zero within
 * a tolerance that grows with the animal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimalFixtures.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

using test::GrazeDay;
using test::MatureAnimal;
using test::OnePasture;
using test::Rules;
using test::SetAllRules;

const TDateTime kStart = EncodeDate(2001, 1, 1);

// Builds a newborn with age 0, the given intake strategy and an intake scale factor of 1. The
// setters come after DoBirth, so these are the values the first GrowSimple sees.
TKWanimal Newborn(Integer kind, Integer strategy) {
  TKWanimal a(kind);
  a.Init();
  a.DoBirth();
  a.SetAge(0);
  a.SetMEintakeStrategy(strategy);
  a.SetMEintake_sf(1);
  return a;
}

TEST(KWanimalGrowthTest, RequirementFeedingGrowsProteinAtItsPotential) {
  for (Integer kind : {1, 2}) {
    TKWanimal a = Newborn(kind, 1);
    for (int day = 1; day <= 600; ++day) {
      a.GrowSimple();
      // Checks run only on days 1, 151, 301 and 451, where day % 150 == 1.
      if (day % 150 != 1) continue;
      const TAnimalVars& v = a.Vars();
      // The tolerance is 1e-4 of the potential. The fat check adds 1e-7 so that it still holds
      // when the optimal fat gain is zero.
      EXPECT_NEAR(v.dW_P_net, v.dW_P_pot, 1e-4 * v.dW_P_pot) << kind << " day " << day;
      EXPECT_NEAR(v.dW_F_net, v.dW_F_opt, 1e-4 * v.dW_F_opt + 1e-7) << kind << " day " << day;
      EXPECT_GT(v.dW_P_net, 0);
    }
    // After 600 days of requirement feeding, each kind must weigh more than twice its birth weight
    // Wb.
    EXPECT_GT(a.Vars().W, 2 * a.Params().Wb);
  }
}

TEST(KWanimalGrowthTest, ZeroIntakeMobilisesFatAndProtein) {
  for (Integer kind : {1, 2}) {
    TKWanimal a = Newborn(kind, 1);
    // 200 days of growth first give the animal fat above its minimum before strategy 0 cuts its
    // intake.
    for (int day = 0; day < 200; ++day) a.GrowSimple();
    a.SetMEintakeStrategy(0);
    for (int day = 0; day < 5; ++day) {
      const TAnimalVars before = a.Vars();
      a.GrowSimple();
      const TAnimalVars& v = a.Vars();
      // Fat above the floor fFmn x W. Exactly the fraction k_Fd of it must go each day, so fat
      // falls geometrically toward the floor.
      const double fatAboveMin = before.W_F - a.Params().fFmn * before.W;
      ASSERT_GT(fatAboveMin, 0);
      EXPECT_NEAR(before.W_F - v.W_F, a.Params().k_Fd * fatAboveMin, 1e-5) << kind;
      EXPECT_LT(v.dW_P_net, 0);
      EXPECT_LT(v.ME_P_maint, v.ME_P_maint_req);
      // The energy from fat equals the fat energy available, negated because it is being
      // mobilised.
      EXPECT_FLOAT_EQ(v.ME_F, -a.ME_fat_avail());
    }
  }
  // A starving mature animal keeps half its mature protein.
  TKWanimal m = MatureAnimal(1);
  // After 200 unfed days the protein must sit exactly at 0.5 W_Pmx, not merely approach it.
  for (int day = 0; day < 200; ++day) m.GrowSimple();
  EXPECT_FLOAT_EQ(m.Vars().W_P, 0.5f * m.Params().W_Pmx);
}

TEST(KWanimalGrowthTest, MatureAnimalWithoutGrowthHoldsItsWeight) {
  TKWanimal a = MatureAnimal(1);
  // With growth off, the weights must stay exactly equal and all three intake requirements
  // collapse to the mature requirement.
  a.SetIncludeGrowth(false);
  TFeedMan_an r = Rules({1, 6});
  r.Frg_an_mx = 0.3f;
  SetAllRules(a, r);
  const TAnimalVars start = a.Vars();
  for (int day = 1; day <= 30; ++day) {
    // Each day advances the date from kStart and grazes one pasture at a stocking density of 10.
    GrazeDay(a, kStart + day, OnePasture(500, 400, 300, 300), 10);
    const TAnimalVars& v = a.Vars();
    EXPECT_EQ(v.W, start.W);
    EXPECT_EQ(v.W_P, start.W_P);
    EXPECT_EQ(v.W_F, start.W_F);
    EXPECT_EQ(v.ME_intake_opt_req, a.MEintakeMature_req());
    EXPECT_EQ(v.ME_intake_mx_req, a.MEintakeMature_req());
    EXPECT_EQ(v.ME_intake_maint_net_req, a.MEintakeMature_req());
    EXPECT_NEAR(v.Balance[elC], 0, 1e-6);
    EXPECT_NEAR(v.Balance[elN], 0, 1e-7);
  }
}

// The foetus grows day by day at the relative rate k_foetus, so it reaches W_kid_b on day
// tau_Preg within the difference between daily and continuous growth (4 % for sheep).
TEST(KWanimalGrowthTest, FoetusReachesBirthWeightAtTermThenPregnancyEnds) {
  for (Integer kind : {1, 2}) {
    TKWanimal a = MatureAnimal(kind);
    a.SetMEintakeStrategy(2);
    a.SetPreg(true);
    const TAnimalParams& p = a.Params();
    // On setting pregnancy the foetus starts at 1/32 of kid birth weight, which is five doublings
    // short of it.
    EXPECT_NEAR(a.Vars().W_foetus, p.W_kid_b / 32.0, 1e-5);
    int day = 0;
    // The date is set before each GrowSimple until the pregnancy day reaches tau_Preg.
    while (a.PregDay() < p.tau_Preg) {
      a.SetToday(kStart + ++day);
      a.GrowSimple();
    }
    EXPECT_NEAR(a.Vars().W_foetus, p.W_kid_b, 0.05 * p.W_kid_b) << kind;
    // While pregnant, total weight includes the foetus.
    EXPECT_NEAR(a.Vars().W, a.Vars().W_P + a.Vars().W_F + a.Vars().W_H + a.Vars().W_foetus, 1e-3);
    // One more day past term: the animal is pregnant before that step and not after it, and the
    // foetus weight is cleared.
    a.SetToday(kStart + ++day);
    EXPECT_TRUE(a.Preg());
    a.GrowSimple();
    a.SetToday(kStart + ++day);
    EXPECT_FALSE(a.Preg());
    EXPECT_EQ(a.Vars().W_foetus, 0);
  }
}

// Builds a mature dairy animal (kind 3) fed only forage (rule 6) at the given protein, with a
// forage cap of 1000. VDOptions switches nitrogen in the simulation on or off.
TKWanimal LactatingCow(Single forageProtein, bool withN) {
  TKWanimal a = MatureAnimal(3);
  TVDOptions o = a.VDOptions();
  o.IncludeNutrient = withN;
  a.SetVDOptions(o);
  a.SetForage(TAnimalSupp{0.45f, forageProtein, 0, 0.7f, 0});
  TFeedMan_an r = Rules({6});
  r.Frg_an_mx = 1000;
  SetAllRules(a, r);
  a.SetLact(true);
  return a;
}

TEST(KWanimalGrowthTest, NoCompulsoryFatLossOnDayFlactDy0) {
  TKWanimal a = LactatingCow(0.2f, true);
  const Integer d0 = a.Params().Flact_dy0;
  for (int day = 1; day <= d0; ++day) {
    // Empty pasture inputs leave the forage rule as the only feed.
    GrazeDay(a, kStart + day, TAnimalPastureInputs{}, 1);
    // On the day before Flact_dy0 fat is still being mobilised. On day Flact_dy0 itself, the
    // checks below require no fat change.
    if (day == d0 - 1) {
      EXPECT_LT(a.Vars().ME_F, 0);
    }
  }
  EXPECT_EQ(a.LactDay(), d0);
  EXPECT_EQ(a.Vars().ME_F, 0);
  EXPECT_EQ(a.Vars().dW_F_net, 0);
  EXPECT_GT(a.Vars().Milk, 0);
}

TEST(KWanimalGrowthTest, LowNitrogenDietCutsMilkUntilUrineNIsZero) {
  TKWanimal a = LactatingCow(0.08f, true);
  for (int day = 1; day <= 30; ++day) GrazeDay(a, kStart + day, TAnimalPastureInputs{}, 1);
  const TAnimalVars& v = a.Vars();
  const TAnimalParams& p = a.Params();
  // Energy per unit of milk: milk energy over its efficiency Y_L, less E_UN times the milk's N
  // fraction.
  const double E_milk = p.E_milk_L / p.Y_L - p.E_UN * p.fNu_milk[elN];
  const double milkBefore = v.ME_lact / E_milk;
  EXPECT_EQ(a.Outputs().Nu_urine[elN], 0);
  EXPECT_GT(v.Milk, 0);
  // Milk must be at least one unit below what ME_lact alone would support, which shows nitrogen is
  // the limit.
  EXPECT_LT(v.Milk, milkBefore - 1);
  EXPECT_NEAR(v.Milk_solids, v.Milk * p.fMilkSolids, 1e-5);
  EXPECT_NEAR(v.Balance[elN], 0, 1e-5);
  // The carbon of the milk cut is respired, so no carbon is lost from the balance.
  EXPECT_NEAR(v.Balance[elC], 0, 1e-5);

  // Without nitrogen in the simulation the milk is not limited by it.
  TKWanimal c = LactatingCow(0.08f, false);
  for (int day = 1; day <= 30; ++day) GrazeDay(c, kStart + day, TAnimalPastureInputs{}, 1);
  // With nitrogen off, milk equals the energy-limited amount.
  EXPECT_NEAR(c.Vars().Milk, c.Vars().ME_lact / E_milk, 1e-4);
  EXPECT_NEAR(c.Vars().Balance[elC], 0, 1e-3);
}

TEST(KWanimalGrowthTest, DailyCarbonAndNitrogenBalanceIsZero) {
  struct Scenario {
    const char* name;
    Integer kind;
    bool mature, preg, lact;
    std::initializer_list<Integer> order;
    Single sd, conc;
  };
  // The scenarios cover growing, dry, pregnant and lactating-pregnant animals. sd is the stocking
  // density passed to GrazeDay and conc the minimum concentrate.
  const Scenario scenarios[] = {
      {"growing lamb on pasture and concentrate", 1, false, false, false, {2, 1}, 10, 0.05f},
      {"dry ewe on pasture and forage", 1, true, false, false, {1, 6}, 10, 0},
      {"pregnant cow", 2, true, true, false, {1, 6}, 1, 0},
      {"lactating pregnant dairy cow", 3, true, true, true, {2, 1, 3, 6}, 1, 1},
  };
  for (const Scenario& s : scenarios) {
    TKWanimal a(s.kind);
    a.Init();
    if (s.mature) {
      a.DoMaturity();
    } else {
      a.DoBirth();
      a.SetMEintakeStrategy(1);
      // Young animals get 90 days of requirement growth before the feed rules apply.
      for (int d = 0; d < 90; ++d) a.GrowSimple();
    }
    TFeedMan_an r = Rules(s.order);
    r.Conc_an_mn = s.conc;
    r.Conc_an_mx = 2;
    r.Frg_an_mx = 0.5f;
    SetAllRules(a, r);
    if (s.lact) a.SetLact(true);
    if (s.preg) a.SetPreg(true);
    for (int day = 1; day <= 120; ++day) {
      GrazeDay(a, kStart + day, OnePasture(800, 600, 300, 300), s.sd);
      const TAnimalVars& v = a.Vars();
      // The carbon tolerance scales with the day's carbon intake plus 0.76 W_F + 0.53 W_P, so
      // larger animals get proportionally wider bounds. Nitrogen uses 0.16 W_P + 1.
      const double scaleC = a.Intake().Intake_tot_an[elC] + 0.76 * v.W_F + 0.53 * v.W_P;
      ASSERT_NEAR(v.Balance[elC], 0, 2e-6 * scaleC) << s.name << " day " << day;
      ASSERT_NEAR(v.Balance[elN], 0, 2e-6 * (0.16 * v.W_P + 1)) << s.name << " day " << day;
      ASSERT_GE(a.Outputs().Nu_urine[elN], 0);
      ASSERT_GE(v.Milk, 0);
    }
    EXPECT_GT(a.Intake().Intake_tot_an[elC], 0) << s.name;
  }
}

// N absorbed below the N a growing animal would retain in protein limits its protein growth to the
// N available: urine N is zero, no N is created and the carbon of the protein not formed is respired.
TEST(KWanimalGrowthTest, NitrogenShortfallOfANonLactatingAnimalLimitsItsProtein) {
  TKWanimal a = Newborn(1, 1);
  for (int d = 0; d < 90; ++d) a.GrowSimple();
  TFeedMan_an r = Rules({2, 1});
  r.Conc_an_mn = 1;
  SetAllRules(a, r);
  const Single proteinBefore = a.Vars().W_P;
  GrazeDay(a, kStart + 1, OnePasture(800, 600, 300, 300), 10);
  const TAnimalVars& v = a.Vars();
  const TAnimalIntake& in = a.Intake();
  // M is formed from carbon intake with fBN and muB. The N available for protein is 0.85 of N
  // intake less M, and 0.16 times the protein gain must match it.
  const double M = 2.2222222 * in.Intake_tot_an[elC] * a.Params().fBN * a.Params().muB;
  const double available = 0.85 * in.Intake_tot_an[elN] - M;
  EXPECT_EQ(a.Outputs().Nu_urine[elN], 0);
  EXPECT_NEAR(0.16 * v.dW_P_net, available, 1e-7);
  EXPECT_NEAR(v.W_P - proteinBefore, v.dW_P_net, 1e-6);
  EXPECT_NEAR(v.W, v.W_P + v.W_F + v.W_H, 1e-5);
  EXPECT_NEAR(v.Balance[elN], 0, 1e-6);
  EXPECT_NEAR(v.Balance[elC], 0, 1e-6);
}

}  // namespace
}  // namespace verda
