/*
 * Tests the removal of shoot by cutting and grazing. For cutting, it checks how much leaf, sheath
 * and grain goes, what is recorded as output and what state is left behind. Sward builds a
 * ryegrass pasture with a chosen cut mode and leaf share, and Cut returns the C and N it removed.
 * Age classes 1 to 3 of leaf and sheath hold live material and class 4 holds dead material.
 * Grazing intakes are asked per live and dead class.
 */
#include <gtest/gtest.h>

#include "PlantTestSupport.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

using test::DayWeather;
using test::SetLoam;
using test::SetSoilN;
using test::SetSwardProfile;
using test::Switches;

// A ryegrass sward at its starting pools, nitrogen simulated.
TKWPlant Sward(bool cutProRata = true, Single rho_leaf_0 = 0.7f) {
  TKWPlant p(7, pkPasture);
  // Nitrogen is simulated and water is not.
  p.SetVDOptions(Switches(false, true));
  TPlantParams pp = p.Params();
  pp.CutProRata = cutProRata;
  pp.rho_leaf_0 = rho_leaf_0;
  pp.Wsh_0 = 0.1f;
  p.SetParams(pp);
  // Init must follow SetParams so the pools start from the altered leaf share and shoot weight.
  p.Init(1);
  return p;
}

TEST(KWPlantDefoliationTest, CutToTheCurrentShootOrAboveRemovesNothing) {
  TKWPlant p = Sward();
  const TPlantVars before = p.Vars();
  // Residuals at or above the current shoot leave every pool and the outputs untouched.
  for (const Single residual : {before.Wshoot[elC], before.Wshoot[elC] + 0.01f}) {
    const TElArrayS removed = p.Cut(residual);
    EXPECT_EQ(removed[elC], 0);
    EXPECT_EQ(removed[elN], 0);
    EXPECT_EQ(p.Vars().Wleaf_ar, before.Wleaf_ar);
    EXPECT_EQ(p.Vars().TotOutputs[elC], 0);
  }
}

TEST(KWPlantDefoliationTest, ProRataCutTakesTheSameFractionEverywhere) {
  TKWPlant p = Sward();
  const TPlantVars before = p.Vars();
  const TElArrayS removed = p.Cut(0.04f);
  // f is the share of the shoot removed; a shoot of 0.1 cut to 0.04 gives f = 0.6, and every class
  // keeps 0.4 of its C and N.
  const double f = (before.Wshoot[elC] - 0.04) / before.Wshoot[elC];
  EXPECT_NEAR(removed[elC], before.Wshoot[elC] - 0.04f, 1e-7);
  EXPECT_NEAR(removed[elN], f * before.Wshoot[elN], 1e-8);
  for (int j = 1; j <= 4; ++j) {
    EXPECT_NEAR(p.Vars().Wleaf_ar[elC][j], (1 - f) * before.Wleaf_ar[elC][j], 1e-8);
    EXPECT_NEAR(p.Vars().Wsheath_ar[elN][j], (1 - f) * before.Wsheath_ar[elN][j], 1e-9);
  }
  EXPECT_FLOAT_EQ(p.Vars().TotOutputs[elC], removed[elC]);
  EXPECT_LT(p.Vars().LAI_live, before.LAI_live);
}

TEST(KWPlantDefoliationTest, LeafFirstCutTakesMoreLeaf) {
  {
    // Leaf only: the whole removal comes from leaf.
    TKWPlant p = Sward(false, 1.0f);
    ASSERT_EQ(p.Vars().Wsheath[elC], 0);
    const Single W = p.Vars().Wshoot[elC];
    const TElArrayS removed = p.Cut(0.03f);
    EXPECT_NEAR(removed[elC], W - 0.03f, 1e-7);
    EXPECT_NEAR(p.Vars().Wleaf[elC], 0.03f, 1e-7);
  }
  TKWPlant p = Sward(false);
  const TPlantVars b = p.Vars();
  const double W = b.Wshoot[elC], L = b.Wleaf[elC], X = W - 0.03;
  // Leaf removed is X(1 - X·s/W), where s is the sheath share of the shoot, and never more than
  // the leaf present. For W = 0.1 and L = 0.07 cut to 0.03, X = 0.07, s = 0.3 and XL ≈ 0.055.
  const double XL = std::min(L, X * (1 - X * (1 - L / W) / W));
  p.Cut(0.03f);
  EXPECT_NEAR(b.Wleaf[elC] - p.Vars().Wleaf[elC], XL, 1e-7);
  EXPECT_NEAR(b.Wsheath[elC] - p.Vars().Wsheath[elC], X - XL, 1e-7);
  // The leaf loses a larger fraction of itself than the sheath does.
  EXPECT_GT(XL / L, (X - XL) / b.Wsheath[elC]);
  EXPECT_NEAR(p.Vars().Wshoot[elC], 0.03, 1e-7);
}

TEST(KWPlantDefoliationTest, GrazingTakesLiveClassesInProportionAndDeadUpToWhatIsThere) {
  TKWPlant p = Sward();
  const TPlantVars b = p.Vars();
  TPlantGraze g{};
  g.Intake_live_leaf[elC] = 0.5f * b.Wleaf_live[elC];
  g.Intake_live_leaf[elN] = b.Wleaf_live[elN];  // all live leaf N
  g.Intake_live_sheath[elC] = 0.25f * b.Wsheath_live[elC];
  g.Intake_dead_leaf[elC] = 0.5f * b.Wleaf_dead[elC];
  // The dead sheath intake asked for is three times what is there; grazing takes only what is
  // present.
  g.Intake_dead_sheath[elC] = 3 * b.Wsheath_dead[elC];
  p.Graze(g);
  const TPlantVars& v = p.Vars();
  for (int j = 1; j <= 3; ++j) {
    EXPECT_NEAR(v.Wleaf_ar[elC][j], 0.5 * b.Wleaf_ar[elC][j], 1e-9);
    EXPECT_EQ(v.Wleaf_ar[elN][j], 0);
    EXPECT_NEAR(v.Wsheath_ar[elC][j], 0.75 * b.Wsheath_ar[elC][j], 1e-9);
    // No sheath N intake was set, so sheath N is unchanged although sheath C was taken.
    EXPECT_EQ(v.Wsheath_ar[elN][j], b.Wsheath_ar[elN][j]);
  }
  EXPECT_NEAR(v.Wleaf_ar[elC][4], 0.5 * b.Wleaf_ar[elC][4], 1e-9);
  EXPECT_EQ(v.Wsheath_ar[elC][4], 0);
  // What left the plant is recorded, so the day's balance still closes.
  const double taken = g.Intake_live_leaf[elC] + g.Intake_live_sheath[elC] + g.Intake_dead_leaf[elC] +
                       b.Wsheath_dead[elC];
  EXPECT_NEAR(v.TotOutputs[elC], taken, 1e-8);
  EXPECT_NEAR(v.TotOutputs[elN], b.Wleaf_live[elN], 1e-9);
  EXPECT_NEAR(v.Wshoot[elC], b.Wshoot[elC] - taken, 1e-7);
}

// A crop still carrying grain loses all of it and is cut to the residual on its leaf and sheath.
TEST(KWPlantDefoliationTest, CutOfACropCarryingGrain) {
  TKWPlant p(5, pkCrop);  // turnip: the bulb fills during the vegetative phase
  p.SetVDOptions(Switches(false, true));
  TPlant_env e = DayWeather(10, 24);
  SetLoam(p, e);  // a moist soil with mineral N: the crop grows through its vegetative phase
  SetSoilN(e, 0.0005f, 8, 0.0001f, 2);
  p.Init(1);
  p.DoSowing();
  const TDateTime sow = EncodeDate(2001, 12, 1);
  // Sixty days of growth on moist soil with mineral N, so the crop carries grain before the cut.
  for (int day = 1; day <= 60; ++day) {
    p.SetEnv(e);
    p.SetToday(sow + day);
    SetSwardProfile(p, e);
    p.RunOneDay();
  }
  const TPlantVars b = p.Vars();
  ASSERT_GT(b.Wgrain[elC], 0);
  const Single vegetative = b.Wleaf[elC] + b.Wsheath[elC];
  // One residual is below the leaf and sheath and one lies between them and the whole shoot. Grain
  // goes in both, and the shoot left is the smaller of the residual and the vegetative weight.
  for (const Single residual : {0.5f * vegetative, 0.5f * (vegetative + b.Wshoot[elC])}) {
    TKWPlant c = p;
    const TElArrayS removed = c.Cut(residual);
    const TPlantVars& v = c.Vars();
    EXPECT_EQ(v.Wgrain[elC], 0);
    EXPECT_EQ(v.Wgrain[elN], 0);
    EXPECT_NEAR(v.Wshoot[elC], std::min(residual, vegetative), 1e-7);
    EXPECT_NEAR(removed[elC], b.Wshoot[elC] - v.Wshoot[elC], 1e-7);
    for (int j = 1; j <= 4; ++j) EXPECT_GE(v.Wleaf_ar[elC][j], 0);
  }
}

}  // namespace
}  // namespace verda
