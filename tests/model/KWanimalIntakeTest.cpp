/*
 * Tests how TKWanimal divides a day's intake among pasture, concentrate and forage. It covers
 * substitution, the feeding switch driven by weight and pasture mass, per-pool limits, residual
 * pasture, energy ceilings and total caps. It also covers milk for young animals, the reference
 * intake table and capacity by stage. PrepareDay sets up the day and calls InitDay. A test then
 * reads the prepared state, runs CalcIntake alone, or runs the whole day with RunOneDay.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AnimalFixtures.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

using test::MatureAnimal;
using test::OnePasture;
using test::Rules;
using test::SetAllRules;

const TDateTime kDay = EncodeDate(2001, 3, 1);

// The day up to the feed steps: date, offer, stocking and the daily preparation.
void PrepareDay(TKWanimal& a, const TAnimalPastureInputs& offer, Single sd, Single residual = 0) {
  // SD and SD_tot get the same value, and the animal is put on the paddock. InitDay comes last so
  // that it sees the date, offer, stocking and residual.
  a.SetToday(kDay);
  a.SetPastureInputs(offer);
  a.SetSD(sd);
  a.SetSD_tot(sd);
  a.SetOnPdk(true);
  a.SetWPasResidual(residual);
  a.InitDay();
}

TEST(KWanimalIntakeTest, SubstitutionOnlyWhenSupplementComesFirst) {
  TKWanimal base = MatureAnimal(1);
  base.SetLact(true);  // an uncapped lactating animal has no energy ceiling
  const TAnimalPastureInputs offer = OnePasture(400, 300, 200, 300);
  // Each call copies the base animal, applies the order and minimum concentrate, and returns
  // pasture intake after CalcIntake. cap0 receives the reference capacity read before intake is
  // computed.
  const auto pastureAfter = [&](std::initializer_list<Integer> order, Single conc, Single& cap0) {
    TKWanimal a = base;
    TFeedMan_an r = Rules(order);
    r.Conc_an_mn = conc;
    SetAllRules(a, r);
    PrepareDay(a, offer, 10);
    cap0 = a.FI_an_WPref();
    a.CalcIntake();
    return a.I_an_pas();
  };
  Single cap0 = 0;
  const Single alone = pastureAfter({1}, 0.2f, cap0);
  const Single pastureFirst = pastureAfter({1, 2}, 0.2f, cap0);
  const Single suppFirst = pastureAfter({2, 1}, 0.2f, cap0);
  EXPECT_GT(alone, 0);
  // Pasture eaten first is not reduced by the concentrate that follows.
  EXPECT_EQ(pastureFirst, alone);

  TKWanimal a = base;
  PrepareDay(a, offer, 10);
  // The substitution is redone by hand. The concentrate intake Ic is 0.2 unless its own capacity
  // is smaller. Pasture capacity shrinks by Ic's share of the concentrate capacity. It is then
  // scaled by digestibility, pasture mass and 1 - 0.8 Ic / (cap sd Ipas_mx).
  const double sd = a.fn_I_dig_sf(a.PastureInputs().dig_pas_tot);
  const double sw = a.fn_I_Wpas_sf(offer.Wpasture_tot);
  const double Ipas_mx = a.Params().fn_Ipas_mx;
  const double concCap = a.fn_I_dig_sf(a.Conc().digTot) * cap0 * Ipas_mx;
  const double Ic = std::min(concCap, 0.2);
  const double cap = cap0 * (1 - Ic / concCap);
  const double expected = cap * sd * sw * (1 - 0.8 * Ic / (cap * sd * Ipas_mx));
  EXPECT_NEAR(suppFirst, expected, 1e-5);
  EXPECT_LT(suppFirst, pastureFirst);
}

TEST(KWanimalIntakeTest, FeedingHysteresisOfADryMatureAnimal) {
  TKWanimal a = MatureAnimal(1);
  // Switch thresholds: weights 50 and 55 and pasture masses 500 and 1000.
  a.SetFeedMan_wt(TFeedMan_Wt_an{false, 50, 55, 500, 1000});
  struct Step {
    Single W, Wpas;
    bool feed;
  };
  // Trace: feeding starts at 45 and 400, when both values are below their lower thresholds. It
  // stays on at 60/800 and 52/1200 because one value is still below its upper threshold. It stops
  // at 56/1000, stays off at 52/400, and restarts at 49/499.
  const Step steps[] = {{60, 1200, false}, {45, 600, false}, {45, 400, true},  {60, 800, true},
                        {52, 1200, true},  {56, 1000, false}, {52, 400, false}, {49, 499, true}};
  int n = 0;
  for (const Step& s : steps) {
    TAnimalVars v = a.Vars();
    v.W = s.W;
    a.SetVars(v);
    TAnimalPastureInputs p{};
    p.Wpasture_tot = s.Wpas;
    a.SetPastureInputs(p);
    a.InitDay();
    EXPECT_EQ(a.FeedSupp(), s.feed) << "step " << n++;
  }
  // A pregnant animal is always offered supplements, and the switch stays on afterwards until
  // both stop thresholds are reached.
  TAnimalVars v = a.Vars();
  v.W = 60;
  a.SetVars(v);
  TAnimalPastureInputs p{};
  p.Wpasture_tot = 300;
  a.SetPastureInputs(p);
  a.SetFeedMan_wt(TFeedMan_Wt_an{false, 50, 55, 500, 1000});
  a.SetPreg(true);
  a.InitDay();
  EXPECT_TRUE(a.FeedSupp());
  a.SetPreg(false);
  a.InitDay();
  EXPECT_TRUE(a.FeedSupp());
}

TEST(KWanimalIntakeTest, NoPoolEatenBeyondWhatItHolds) {
  TKWanimal a = MatureAnimal(2);
  TAnimalPastureInputs offer = OnePasture(1, 500, 300, 300, 0.04f);
  // Species 1 is made strongly preferred while its live leaf holds only 1. Demand from 200 head
  // then exceeds that pool, which must be eaten exactly and no further.
  offer.pref_sp_live[1] = 10;
  offer.pref_sp_leaf[1] = 10;
  SetAllRules(a, Rules({1}));
  PrepareDay(a, offer, 200);  // far more animals than the pasture can feed
  a.RunOneDay();
  const TAnimalIntake& in = a.Intake();
  EXPECT_GT(in.Intake_pas_ha[elC], 0);
  // The bound allows a relative margin of 1e-6 for rounding.
  EXPECT_LE(in.Intake_pas_ha[elC], offer.Wpasture_tot * (1 + 1e-6));
  const TElArraySps* pools[4] = {&offer.Wpasture_live_leaf, &offer.Wpasture_live_sheath, &offer.Wpasture_dead_leaf,
                                 &offer.Wpasture_dead_sheath};
  const TElArraySps* eaten[4] = {&in.Intake_live_leaf_ha, &in.Intake_live_sheath_ha, &in.Intake_dead_leaf_ha,
                                 &in.Intake_dead_sheath_ha};
  for (int k = 0; k < 4; ++k) {
    for (const TElement el : {elC, elN}) {
      EXPECT_GE((*eaten[k])[el][1], 0) << k;
      EXPECT_LE((*eaten[k])[el][1], (*pools[k])[el][1]) << k << " el " << el;
    }
  }
  EXPECT_FLOAT_EQ(in.Intake_live_leaf_ha[elC][1], 1);
  // Per-hectare intake equals per-animal intake times the 200 head.
  EXPECT_NEAR(in.Intake_pas_an[elC] * 200, in.Intake_pas_ha[elC], 1e-3);
}

TEST(KWanimalIntakeTest, PastureAtResidualGivesOnlySupplement) {
  TKWanimal a = MatureAnimal(1);
  TFeedMan_an r = Rules({1, 6});
  r.Frg_an_mx = 0.2f;
  SetAllRules(a, r);
  // A residual of 400 against four pools of 100 leaves no pasture to graze, so the forage at its
  // 0.2 cap is the whole diet.
  PrepareDay(a, OnePasture(100, 100, 100, 100), 10, 400);
  a.RunOneDay();
  EXPECT_EQ(a.I_an_pas(), 0);
  EXPECT_FLOAT_EQ(a.Intake().Intake_frg_an[elC], 0.2f);
  EXPECT_FLOAT_EQ(a.Intake().Intake_pas_frac, 1);
  EXPECT_NEAR(a.Intake().Intake_frg_an[elN], 0.2 * 0.2 * 0.16, 1e-7);
}

TEST(KWanimalIntakeTest, EnergyCeilingStopsFeedingUnlessLactatingWithoutCap) {
  TKWanimal dry = MatureAnimal(1);
  dry.SetIncludeGrowth(false);
  // Forage comes first with a cap of 1000, so only the energy ceiling stops the dry animal, before
  // pasture is reached.
  TFeedMan_an r = Rules({6, 1});
  r.Frg_an_mx = 1000;
  SetAllRules(dry, r);
  TKWanimal lact = dry;
  lact.SetLact(true);

  PrepareDay(dry, OnePasture(400, 300, 200, 300), 10);
  dry.RunOneDay();
  const Single ceiling = dry.Vars().ME_intake_mx_req;
  EXPECT_FLOAT_EQ(ceiling, dry.MEintakeMature_req());
  EXPECT_NEAR(dry.Intake().ME_intake_an, ceiling, 1e-4);
  // Forage carbon equals the ceiling divided by the forage's ME per unit.
  EXPECT_NEAR(dry.Intake().Intake_frg_an[elC], ceiling / dry.phi_frg_ME(), 1e-5);
  EXPECT_EQ(dry.I_an_pas(), 0);

  PrepareDay(lact, OnePasture(400, 300, 200, 300), 10);
  lact.RunOneDay();
  EXPECT_GT(lact.Intake().ME_intake_an, lact.Vars().ME_intake_mx_req);
  EXPECT_GT(lact.Intake().Intake_frg_an[elC], ceiling / lact.phi_frg_ME());
}

TEST(KWanimalIntakeTest, TotalIntakeCapTakesTheExcessOffTheStep) {
  struct Case {
    std::initializer_list<Integer> order;
    Single forage, pasture;
  };
  // With a total cap of 0.3, pasture first takes all of it and leaves no forage. Forage first
  // takes its 0.2 cap, and pasture gets the remaining 0.1.
  const Case cases[] = {{{1, 6}, 0, 0.3f}, {{6, 1}, 0.2f, 0.1f}};
  for (const Case& c : cases) {
    TKWanimal a = MatureAnimal(1);
    TFeedMan_an r = Rules(c.order);
    r.Frg_an_mx = 0.2f;
    r.Implement_Itot_mx = true;
    r.Itot_mx = 0.3f;
    SetAllRules(a, r);
    PrepareDay(a, OnePasture(600, 400, 200, 300), 10);
    a.RunOneDay();
    EXPECT_NEAR(a.I_an_pas(), c.pasture, 1e-6);
    EXPECT_NEAR(a.Intake().Intake_frg_an[elC], c.forage, 1e-6);
    EXPECT_NEAR(a.Intake().ME_intake_pas_an, c.pasture * a.phi_pas_ME(), 1e-5);
  }
}

TEST(KWanimalIntakeTest, YoungAnimalDrinksOnlyTheMilkItCanUse) {
  TKWanimal a(1);
  a.Init();
  a.DoBirth();
  a.SetAge(0);
  SetAllRules(a, Rules({1}));
  PrepareDay(a, TAnimalPastureInputs{}, 10);
  TAnimalIntake in = a.Intake();
  // The milk offered far exceeds need; RunOneDay must cut it to Intake_milk_req.
  in.Intake_milk = 100;
  a.SetIntake(in);
  a.RunOneDay();
  const TAnimalIntake& out = a.Intake();
  EXPECT_GT(out.Intake_milk_req, 0);
  EXPECT_FLOAT_EQ(out.Intake_milk, out.Intake_milk_req);
  EXPECT_NEAR(out.ME_intake_an, a.Vars().ME_intake_mx_req, 1e-4);
  EXPECT_NEAR(out.Intake_milk_an[elN], out.Intake_milk * a.Params().fNu_milk[elN], 1e-7);
  // Per-hectare milk is per-animal milk times the stocking density of 10.
  EXPECT_NEAR(out.Intake_milk_ha[elC], 10 * out.Intake_milk_an[elC], 1e-6);
}

TEST(KWanimalIntakeTest, ReferenceIntakeTable) {
  for (Integer kind : {1, 2}) {
    TKWanimal a(kind);
    a.Init();
    const TAnimalI_Wref& t = a.I_Wref();
    const TAnimalParams& p = a.Params();
    EXPECT_FLOAT_EQ(t.arrWP[0], p.W_Pb);
    EXPECT_FLOAT_EQ(t.arrW[0], p.Wb);
    for (int i = 1; i <= 100; ++i) EXPECT_GE(t.arrWP[i], t.arrWP[i - 1]) << i;
    EXPECT_GE(t.arrWP[100], 0.99 * p.W_Pmx);
    // Mature capacity is 1.1 times the last of the 101 table entries, which run from birth protein
    // upward.
    EXPECT_FLOAT_EQ(t.Imx_pas_ref, static_cast<Single>(1.1 * t.arr_I_pas_ref[100]));
    EXPECT_GT(a.MEintakeMature_req(), 0);
    EXPECT_NEAR(a.MEintakePregMx_req(), p.preg_E_fac * p.k_foetus * p.Wb, 1e-4);

    // fn_IWref returns table entries exactly at grid points, interpolates linearly between them,
    // and holds the last entry beyond the table.
    for (int i : {0, 10, 50, 90}) EXPECT_FLOAT_EQ(a.fn_IWref(t.arrWP[i]), t.arr_I_pas_ref[i]) << i;
    const Single mid = 0.5f * (t.arrWP[40] + t.arrWP[41]);
    EXPECT_NEAR(a.fn_IWref(mid), 0.5 * (t.arr_I_pas_ref[40] + t.arr_I_pas_ref[41]), 1e-4);
    EXPECT_FLOAT_EQ(a.fn_IWref(2 * p.W_Pmx), t.arr_I_pas_ref[100]);
    // Once mature, the lookup ignores protein and gives Imx_pas_ref. With growth off it gives the
    // last table entry instead.
    a.DoMaturity();
    EXPECT_FLOAT_EQ(a.fn_IWref(0), t.Imx_pas_ref);
    a.SetIncludeGrowth(false);
    EXPECT_FLOAT_EQ(a.fn_IWref(0), t.arr_I_pas_ref[100]);
  }
}

TEST(KWanimalIntakeTest, CapacityByStage) {
  TKWanimal a = MatureAnimal(3);
  PrepareDay(a, TAnimalPastureInputs{}, 1);
  const Single dry = a.FI_an_WPref();
  EXPECT_FLOAT_EQ(dry, a.I_Wref().Imx_pas_ref);
  a.SetPreg(true);
  PrepareDay(a, TAnimalPastureInputs{}, 1);
  EXPECT_FLOAT_EQ(a.FI_an_WPref(), dry);  // pregnancy does not raise intake capacity
  a.SetPreg(false);
  a.SetLact(true);
  // Each PrepareDay advances LactDay by one, so after twenty calls capacity is the dry capacity
  // times fn_ILact(20).
  for (int d = 0; d < 20; ++d) PrepareDay(a, TAnimalPastureInputs{}, 1);
  EXPECT_EQ(a.LactDay(), 20);
  EXPECT_NEAR(a.FI_an_WPref(), dry * a.fn_ILact(20), 1e-5);
}

}  // namespace
}  // namespace verda
