#include <gtest/gtest.h>

#include <cmath>

#include "PaddockFixture.h"

namespace verda {
namespace {

using test::SyntheticClimate;

TEST(KWPaddockTest, CreatedWithItsSlotsAndDefaults) {
  TKWPaddock pdk;
  EXPECT_EQ(pdk.Params(), TPaddockParams{});
  EXPECT_FLOAT_EQ(pdk.Params().area, 10);
  EXPECT_FLOAT_EQ(pdk.NI_inhib(), 1);
  EXPECT_FALSE(pdk.CropPdk());
  EXPECT_EQ(pdk.NoPlantSpecies(), 1);
  ASSERT_EQ(pdk.SpNames().size(), 9u);
  EXPECT_EQ(pdk.SpNames()[0], "Total");
  EXPECT_EQ(pdk.SpNames()[1], "*P ryegrass");
  EXPECT_EQ(pdk.SpNames()[2], "*White clover");
  EXPECT_EQ(pdk.SpNames()[8], "*Maize");
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    EXPECT_EQ(pdk.Implement_ps(ps), ps == 1);
    EXPECT_EQ(pdk.GetSpeciesUsed_ps()[ps], ps == 1);
    EXPECT_EQ(pdk.Plant(ps).PlantKind(), ps <= 5 ? pkPasture : pkCrop);
  }
  // The soil water component has its soil profile from the start.
  EXPECT_GT(pdk.Water().SoilParams().NoSoilLayers, 0);
}

// A slot switched off and on again stays marked as used; the species count follows the pasture
// slots in use from day to day, and is 1 in a crop paddock.
TEST(KWPaddockTest, SlotSwitchesAndSpeciesCount) {
  auto climate = SyntheticClimate(2001, 1);
  TKWPaddock pdk;
  pdk.SetImplement_ps(true, 2);
  pdk.SetImplement_ps(true, 4);
  EXPECT_EQ(pdk.NoPlantSpecies(), 3);
  pdk.SetImplement_ps(false, 2);
  EXPECT_EQ(pdk.NoPlantSpecies(), 2);
  EXPECT_TRUE(pdk.GetSpeciesUsed_ps()[2]);
  EXPECT_FALSE(pdk.ActivePlant(2));
  pdk.SetImplement_ps(true, 7);
  EXPECT_FALSE(pdk.ActivePlant(7));
  EXPECT_EQ(pdk.NoPlantSpecies(), 2);

  const TDateTime start = EncodeDate(2001, 3, 1);
  InitPaddockAlone(pdk, *climate, PaddockAloneOptions(), start);
  EXPECT_FALSE(pdk.GetSpeciesUsed_ps()[2]);  // Init marks the pasture slots in use now
  for (TDateTime d = start; d < start + 5; d += 1) {
    RunPaddockAloneDay(pdk, *climate, d);
    EXPECT_EQ(pdk.NoPlantSpecies(), 2);
  }
  pdk.SetCropPdk(true);
  pdk.SetImplement_ps(true, 6);
  EXPECT_EQ(pdk.NoPlantSpecies(), 1);
  EXPECT_TRUE(pdk.ActivePlant(6) && pdk.ActivePlant(7) && !pdk.ActivePlant(1));
}

// A cut to 0.045 kg C/m2 of a sward holding 60 % and 40 % of its shoot in two species leaves
// 0.027 and 0.018, and the yield is what was removed.
TEST(KWPaddockTest, CutSharesTheResidualByShootShare) {
  auto climate = SyntheticClimate(2001, 1);
  TKWPaddock pdk;
  pdk.SetImplement_ps(true, 2);
  for (const auto& [ps, shoot] : {std::pair{1, 0.12f}, std::pair{2, 0.08f}}) {
    TPlantParams p = pdk.Plant(ps).Params();
    p.Wsh_0 = shoot;  // shared by the two species at the start
    pdk.Plant(ps).SetParams(p);
  }
  InitPaddockAlone(pdk, *climate, PaddockAloneOptions(), EncodeDate(2001, 4, 1));
  const TPaddockVars& v = pdk.Vars();
  ASSERT_NEAR(v.Wtot[elC][1], 0.06, 1e-7);
  ASSERT_NEAR(v.fWtot[1], 0.6, 1e-6);
  const Single N0 = v.Wtot[elN][0];
  pdk.Cut(0.045f);
  EXPECT_NEAR(v.Wtot[elC][1], 0.027, 1e-7);
  EXPECT_NEAR(v.Wtot[elC][2], 0.018, 1e-7);
  EXPECT_NEAR(v.Wtot[elC][0], 0.045, 1e-7);
  EXPECT_NEAR(pdk.CutYield(), 0.055, 1e-7);
  EXPECT_LT(v.Wtot[elN][0], N0);
  // A residual above the sward takes nothing.
  pdk.Cut(0.1f);
  EXPECT_EQ(pdk.CutYield(), 0);
  EXPECT_NEAR(v.Wtot[elC][0], 0.045, 1e-7);
}

// A fire burns eps_fire of the herbage and of the litter; the emissions are their fractions of
// what burnt, and what they leave is the ash (burnt C = CO2 + CH4 + ash C), of which gam_ash
// returns to the soil with the ash's N:C; the paddock's balances still close over the year.
TEST(KWPaddockTest, BurnRemovesHerbageAndLitterAndReturnsAsh) {
  auto climate = SyntheticClimate(2001, 1);
  TKWPaddock pdk;
  const TDateTime start = EncodeDate(2001, 1, 1);
  InitPaddockAlone(pdk, *climate, PaddockAloneOptions(), start);
  for (TDateTime d = start; d < EncodeDate(2001, 6, 1); d += 1) RunPaddockAloneDay(pdk, *climate, d);
  const TDateTime fire = EncodeDate(2001, 6, 1);
  climate->SetToday(fire);
  pdk.SetToday(fire);
  pdk.RunOneDay();
  pdk.Nutrient().CompleteSummaries();
  const TElArrayS herbage{pdk.Vars().Wtot[elC][0], pdk.Vars().Wtot[elN][0]};
  const TNuVars before = pdk.Nutrient().Vars();
  ASSERT_GT(before.WLitter[elC], 0);
  const TFireParams fp{};
  pdk.Burn(fp);
  const TNuVars& after = pdk.Nutrient().Vars();
  EXPECT_NEAR(pdk.Vars().Wtot[elC][0], (1 - fp.eps_fire) * herbage[elC], 1e-6);
  EXPECT_NEAR(after.WLitter[elC], (1 - fp.eps_fire) * before.WLitter[elC], 1e-7);
  EXPECT_NEAR(after.WLitter[elN], (1 - fp.eps_fire) * before.WLitter[elN], 1e-8);

  TElArrayS burnt{};
  for (TElement el : {elC, elN})
    burnt[el] = (herbage[el] - pdk.Vars().Wtot[el][0]) + (before.WLitter[el] - after.WLitter[el]);
  const TPaddockBalVars& b = pdk.BalVars();
  EXPECT_NEAR(b.Fire_COx, fp.be_COx * burnt[elC], 1e-7);
  EXPECT_NEAR(b.Fire_CH4, fp.be_CH4 * burnt[elC], 1e-9);
  EXPECT_NEAR(b.Fire_N2O, fp.be_N2O * burnt[elN], 1e-10);
  const double ashC = (after.WOrg[Inert][elC][1] - before.WOrg[Inert][elC][1]) / fp.gam_ash;
  const double ashN = (after.WOrg[Inert][elN][1] - before.WOrg[Inert][elN][1]) / fp.gam_ash;
  EXPECT_NEAR(burnt[elC], b.Fire_COx + b.Fire_CH4 + ashC, 2e-6);
  EXPECT_NEAR(ashN, fp.fN_ash * ashC, 1e-8);

  pdk.CalcMassBalance();
  for (TDateTime d = fire + 1; d <= EncodeDate(2001, 12, 31); d += 1) RunPaddockAloneDay(pdk, *climate, d);
  EXPECT_NEAR(b.Balance[elC], 0, 1e-4);
  EXPECT_NEAR(b.Balance[elN], 0, 1e-5);
}

// Excreta and respiration of the animals reach the soil and the day's carbon exchange.
TEST(KWPaddockTest, AnimalInputsAndGrazing) {
  auto climate = SyntheticClimate(2001, 1);
  TKWPaddock pdk;
  const TDateTime d = EncodeDate(2001, 2, 1);
  InitPaddockAlone(pdk, *climate, PaddockAloneOptions(), d);
  climate->SetToday(d);
  pdk.SetToday(d);
  TNuAnimalInputs in{};
  in.an_ha = 20;
  in.anResp_C = 0.5f;
  in.anResp_CO2 = 1.8f;
  in.anResp_CH4 = 0.02f;
  in.anDung_in[elC] = 0.3f;
  in.anDung_in[elN] = 0.01f;
  pdk.SetAnimalInputs(in);
  pdk.SetAnimalInputs(in);
  EXPECT_NEAR(pdk.BalVars().Cresp_An_pdk_C, 2 * 20e-4 * 0.5, 1e-9);
  EXPECT_NEAR(pdk.BalVars().Cresp_An_pdk_CH4, 2 * 20e-4 * 0.02, 1e-10);

  TPaddockGraze graze{};
  const Single live = pdk.Vars().Wlive[elC][1];
  graze[1].Intake_live_leaf[elC] = 0.1f * pdk.Plant(1).Vars().Wleaf_live[elC];
  pdk.Graze(graze);
  EXPECT_LT(pdk.Vars().Wlive[elC][1], live);
  // The summaries after grazing keep the day's light interception for the soil water balance.
  const Single LI = pdk.Vars().LI_tot_frac;
  EXPECT_GT(LI, 0.1f);
  pdk.RunOneDay();
  EXPECT_EQ(pdk.Water().PlantInfo().LI_tot_frac, LI);
  const TPaddockBalVars& b = pdk.BalVars();
  EXPECT_NEAR(b.Cnet, pdk.Vars().Pn_day[0] - pdk.Nutrient().Vars().Cresp_tot - b.Cresp_An_pdk_C, 1e-7);
}

// Assign copies the whole paddock, components included; the partial copies only their part.
TEST(KWPaddockTest, AssignAndPartialCopies) {
  TKWPaddock a, b;
  TPaddockParams p = a.Params();
  p.area = 3;
  p.k_dead = 0.4f;
  p.inclination = 0.1f;
  a.SetParams(p);
  a.SetImplement_ps(true, 3);
  b.Assign_area(a);
  EXPECT_FLOAT_EQ(b.Params().area, 3);
  EXPECT_FLOAT_EQ(b.Params().k_dead, 0.3f);
  EXPECT_FALSE(b.Implement_ps(3));
  b.Assign_plants(a);
  EXPECT_FLOAT_EQ(b.Params().k_dead, 0.4f);
  EXPECT_TRUE(b.Implement_ps(3));
  EXPECT_EQ(b.NoPlantSpecies(), 2);
  EXPECT_FLOAT_EQ(b.Params().inclination, 0.03f);
  b.Assign_water(a);
  EXPECT_FLOAT_EQ(b.Params().inclination, 0.1f);
  TKWPaddock c;
  c.Assign(&a);
  EXPECT_EQ(c.Params(), a.Params());
  EXPECT_EQ(c.GetImplement_ps(), a.GetImplement_ps());
  EXPECT_EQ(c.Plant(3).Params(), a.Plant(3).Params());
}

}  // namespace
}  // namespace verda

namespace verda {
namespace {

// The summaries agree with the plants: totals are sums, shares add to one, the root profile holds
// the root mass, and the forage fractions of each part add to one with protein from its N.
TEST(KWPaddockSummaryTest, TotalsSharesAndForageQualityAgreeWithThePlants) {
  auto climate = test::SyntheticClimate(2001, 1);
  TKWPaddock pdk;
  pdk.SetImplement_ps(true, 2);
  const TDateTime start = EncodeDate(2001, 9, 1);
  InitPaddockAlone(pdk, *climate, PaddockAloneOptions(), start);
  for (TDateTime d = start; d < start + 40; d += 1) RunPaddockAloneDay(pdk, *climate, d);
  const TPaddockVars& v = pdk.Vars();
  double share = 0, roots = 0, rootProfile = 0;
  for (Integer ps : {1, 2}) {
    const TPlantVars& pv = pdk.Plant(ps).Vars();
    EXPECT_FLOAT_EQ(v.Wtot[elN][ps], pv.Wshoot[elN]);
    share += v.fWtot[ps];
    roots += pv.Wroot[elC];
    EXPECT_GT(v.Dig_live[ps], v.Dig_dead[ps]);
    EXPECT_GE(v.Dig_tot[ps], v.Dig_dead[ps]);
    EXPECT_LE(v.Dig_tot[ps], v.Dig_live[ps]);
    EXPECT_NEAR(v.fP_leaf_live[ps], pv.Wleaf_live[elN] * 6.25 / (pv.Wleaf_live[elC] * 2.2222222), 1e-5);
    EXPECT_NEAR(v.fF_leaf_live[ps] + v.fP_leaf_live[ps] + v.fS_leaf_live[ps], 1, 1e-6);
    EXPECT_NEAR(v.fF_sheath_dead[ps] + v.fP_sheath_dead[ps] + v.fS_sheath_dead[ps], 1, 1e-6);
  }
  for (Integer L = 1; L <= MaxSoilLayers; ++L) rootProfile += v.WrootL[0][L];
  EXPECT_NEAR(share, 1, 1e-6);
  EXPECT_NEAR(v.Wtot[elC][0], v.Wtot[elC][1] + v.Wtot[elC][2], 1e-7);
  EXPECT_NEAR(v.fWlive[0] + v.fWdead[0], 1, 1e-6);
  EXPECT_NEAR(rootProfile, roots, 1e-6);
  EXPECT_GE(v.Dig_tot[0], v.Dig_dead[0]);
  EXPECT_LE(v.Dig_tot[0], v.Dig_live[0]);
  EXPECT_LE(v.GLF_water[0], 1);
  EXPECT_LE(v.GLF_nu[elN][0], 1);
  EXPECT_FLOAT_EQ(v.RootDepth, std::max(pdk.Plant(1).Vars().Wr_depth, pdk.Plant(2).Vars().Wr_depth));
  EXPECT_GT(v.WaterRootZone, 0);
  EXPECT_LT(v.WaterRootZone, v.WaterProfile);
  EXPECT_FLOAT_EQ(v.WaterTopLayer, pdk.Water().Vars().th[1]);
}

}  // namespace
}  // namespace verda

namespace verda {
namespace {

// A harvest takes the current crop down to the residual; its yield lasts until the next day runs.
TEST(KWPaddockHarvestTest, HarvestOfTheCurrentCrop) {
  auto climate = test::SyntheticClimate(2001, 1);
  TKWPaddock pdk;
  pdk.SetCropPdk(true);
  pdk.SetImplement_ps(true, 7);
  const TDateTime start = EncodeDate(2001, 4, 1);
  InitPaddockAlone(pdk, *climate, PaddockAloneOptions(), start);
  pdk.Plant(7).DoSowing();
  TDateTime d = start;
  for (; d < start + 120; d += 1) RunPaddockAloneDay(pdk, *climate, d);
  climate->SetToday(d);
  pdk.SetToday(d);
  ASSERT_EQ(pdk.CurrentCropPlantID(), 7);
  const Single shoot = pdk.Vars().Wtot[elC][7];
  ASSERT_GT(shoot, 0.02f);
  pdk.Harvest(0.01f);
  EXPECT_NEAR(pdk.CropYield().Wplant[elC] + pdk.CropYield().Wgrain[elC], shoot - 0.01f, 1e-6);
  EXPECT_NEAR(pdk.Vars().Wtot[elC][0], 0.01f, 1e-6);
  EXPECT_EQ(pdk.Plant(7).Phase(), 0);
  pdk.RunOneDay();
  EXPECT_EQ(pdk.CropYield().Wplant[elC], 0);
}

}  // namespace
}  // namespace verda
