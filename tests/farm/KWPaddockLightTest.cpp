#include <gtest/gtest.h>

#include <cmath>

#include "PaddockFixture.h"

namespace verda {
namespace {

using test::SetStartingLAI;
using test::SyntheticClimate;

class KWPaddockLightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    climate = SyntheticClimate(2001, 1);
    pdk = std::make_unique<TKWPaddock>();
    InitPaddockAlone(*pdk, *climate, PaddockAloneOptions(), day);
  }
  // The day's preparation, which shares out the light.
  void Prepare() {
    climate->SetToday(day);
    pdk->SetToday(day);
  }
  double OpenLight() const { return static_cast<double>(climate->GetJsPPF()) + climate->GetJdPPF(); }

  const TDateTime day = EncodeDate(2001, 1, 15);
  std::unique_ptr<TClimate> climate;
  std::unique_ptr<TKWPaddock> pdk;
};

// One species: the number of layers follows the live LAI (0.1 per layer, 1 to 100), its leaf area
// is at least LAI_mn, and the light it takes is what the layers pass on less what leaves the
// bottom: 1 - (1 - k dL)^nL of the light above.
TEST_F(KWPaddockLightTest, LayersFollowTheLeafAreaFromOneToAHundred) {
  struct Case {
    double lai;
    Integer layers;
  } cases[] = {{0, 1}, {0.04, 1}, {2, 20}, {7.3, 73}, {25, 100}};
  for (const Case& c : cases) {
    SetStartingLAI(*pdk, 1, c.lai);
    Prepare();
    const TKWPlant& plant = pdk->Plant(1);
    ASSERT_NEAR(pdk->Vars().LAI_live[0], c.lai, 1e-4 + 1e-5 * c.lai);
    EXPECT_EQ(plant.LCanopyStart(), 1) << c.lai;
    EXPECT_EQ(plant.LCanopyEnd(), c.layers) << c.lai;
    const double Lh = std::max<double>(plant.Params().LAI_mn, pdk->Vars().LAI_live[1]);
    EXPECT_NEAR(plant.dL(), Lh / c.layers, 1e-6) << c.lai;
    const double k = plant.Params().k_light;
    const double expected = 1 - std::pow(1 - k * Lh / c.layers, c.layers);
    EXPECT_NEAR(pdk->Vars().LI_live_frac[1], expected, 1e-5) << c.lai;
    EXPECT_NEAR(pdk->Vars().LI_live[1], expected * OpenLight(), 1e-3 * OpenLight()) << c.lai;
    // The profiles handed to the plant start from the light above the canopy and only fall.
    EXPECT_FLOAT_EQ(plant.Env().phi_s[0], 1);
    EXPECT_FLOAT_EQ(plant.Env().Jd[0], climate->GetJdPPF());
    for (Integer t = 1; t <= c.layers; ++t) {
      EXPECT_LE(plant.Env().Jd[t], plant.Env().Jd[t - 1]);
      EXPECT_LE(plant.Env().phi_s[t], plant.Env().phi_s[t - 1]);
    }
  }
}

// Two species of the same height fill every layer from the top; a species half as tall starts
// half-way down and puts its leaf area into the lower half only.
TEST_F(KWPaddockLightTest, SpeciesOccupyTheLayersBelowTheirHeight) {
  pdk->SetImplement_ps(false, 1);
  pdk->SetImplement_ps(true, 3);
  pdk->SetImplement_ps(true, 4);
  pdk->Init();
  SetStartingLAI(*pdk, 3, 1.5);
  SetStartingLAI(*pdk, 4, 1.5);
  Prepare();
  const TPaddockVars& v = pdk->Vars();
  ASSERT_NEAR(v.LAI_live[0], 3.0, 1e-4);
  for (Integer ps : {3, 4}) {
    EXPECT_EQ(pdk->Plant(ps).LCanopyStart(), 1);
    EXPECT_EQ(pdk->Plant(ps).LCanopyEnd(), 30);
    EXPECT_NEAR(pdk->Plant(ps).dL(), 0.05, 1e-6);
  }
  EXPECT_FLOAT_EQ(v.LI_live[3], v.LI_live[4]);
  EXPECT_FLOAT_EQ(v.LI_live[0], v.LI_live[3] + v.LI_live[4]);

  TPlantParams short_ = pdk->Plant(4).Params();
  short_.ht_mx /= 2;
  pdk->Plant(4).SetParams(short_);
  pdk->Init();
  Prepare();
  ASSERT_FLOAT_EQ(v.hsp[4], v.hsp[3] / 2);
  EXPECT_FLOAT_EQ(v.hsp[0], v.hsp[3]);
  EXPECT_EQ(pdk->Plant(3).LCanopyStart(), 1);
  EXPECT_EQ(pdk->Plant(4).LCanopyStart(), 16);
  EXPECT_EQ(pdk->Plant(4).LCanopyEnd(), 30);
  EXPECT_NEAR(pdk->Plant(4).dL(), 0.1, 1e-6);
  // Diffuse light passes the tall species alone down to layer 15, then both.
  const double k = 0.5;
  ASSERT_FLOAT_EQ(pdk->Plant(3).Params().k_light, k);
  ASSERT_FLOAT_EQ(pdk->Plant(4).Params().k_light, k);
  const TPlant_env& e = pdk->Plant(4).Env();
  const double top = climate->GetJdPPF() * std::pow(1 - k * 0.05, 15);
  EXPECT_NEAR(e.Jd[15], top, 1e-3 * top);
  EXPECT_NEAR(e.Jd[30], top * std::pow(1 - k * 0.15, 15), 1e-3 * top);
  EXPECT_FLOAT_EQ(v.LI_live[0], v.LI_live[3] + v.LI_live[4]);
}

// A short species whose whole leaf area falls into the bottom layer absorbs what reaches that
// layer and no more: no layer passes on negative light.
TEST_F(KWPaddockLightTest, DenseBottomLayerPassesNoNegativeLight) {
  pdk->SetImplement_ps(false, 1);
  pdk->SetImplement_ps(true, 3);
  pdk->SetImplement_ps(true, 4);
  TPlantParams tall = pdk->Plant(3).Params();
  tall.ht_mx = 1000;
  pdk->Plant(3).SetParams(tall);
  TPlantParams flat = pdk->Plant(4).Params();
  flat.ht_mx = 1;  // as short as a plant can be
  pdk->Plant(4).SetParams(flat);
  pdk->Init();
  SetStartingLAI(*pdk, 3, 2.0);
  SetStartingLAI(*pdk, 4, 3.0);
  Prepare();
  const TPaddockVars& v = pdk->Vars();
  const TKWPlant& low = pdk->Plant(4);
  ASSERT_EQ(low.LCanopyStart(), low.LCanopyEnd());
  ASSERT_GT(low.Params().k_light * low.dL(), 1);
  for (Integer t = 0; t <= low.LCanopyEnd(); ++t) EXPECT_GE(low.Env().Jd[t], 0) << t;
  EXPECT_GE(v.LI_dead, 0);
  EXPECT_GE(v.LI_live[4], 0);
  EXPECT_LE(v.LI_tot, OpenLight() * (1 + 1e-6));
}

// A crop paddock intercepts nothing before its crop has emerged (phases 0 and 1), and does once
// the crop is in phases 2 to 6.
TEST_F(KWPaddockLightTest, CropPaddockInterceptsOnlyInPhasesTwoToSix) {
  pdk->SetCropPdk(true);
  pdk->SetImplement_ps(true, 6);
  pdk->Init();
  Prepare();
  const TPaddockVars& v = pdk->Vars();
  ASSERT_EQ(pdk->CurrentCropPlantID(), 6);
  ASSERT_LT(pdk->Plant(6).Phase(), 2);
  for (Single x : {v.LI_live[0], v.LI_live[6], v.LI_live_frac[0], v.LI_live_frac[6], v.LI_dead, v.LI_sheath,
                   v.LI_tot, v.LI_tot_frac, v.hsp[0], v.hsp[6]})
    EXPECT_EQ(x, 0);

  pdk->Plant(6).DoSowing();
  TDateTime d = day;
  while (d < day + 200 && !(pdk->Plant(6).Phase() >= 2 && pdk->Plant(6).Phase() <= 6)) {
    RunPaddockAloneDay(*pdk, *climate, d);
    d += 1;
  }
  ASSERT_GE(pdk->Plant(6).Phase(), 2);
  climate->SetToday(d);
  pdk->SetToday(d);
  EXPECT_GT(v.LI_live[6], 0);
  EXPECT_GT(v.LI_tot_frac, 0);
}

// A tree covering 20 % shades the pasture: 80 % of the open light enters the canopy, and the
// shares intercepted are fractions of the open light, so they fall to 80 % too.
TEST_F(KWPaddockLightTest, TreeShadeScalesTheLightButNotTheReference) {
  SetStartingLAI(*pdk, 1, 2.0);
  Prepare();
  const TPaddockVars& v = pdk->Vars();
  const Single openLI = v.LI_live[1], openFrac = v.LI_live_frac[1], openTot = v.LI_tot_frac;
  ASSERT_GT(openFrac, 0.3f);

  TPaddockParams p = pdk->Params();
  p.ImplementTree = true;
  p.TreeCover = 0.2f;
  pdk->SetParams(p);
  pdk->Init();
  Prepare();
  EXPECT_NEAR(pdk->Plant(1).Env().Jd[0], 0.8 * climate->GetJdPPF(), 1e-3);
  EXPECT_NEAR(v.LI_live[1], 0.8 * openLI, 1e-3 * openLI);
  EXPECT_NEAR(v.LI_live_frac[1], 0.8 * openFrac, 1e-5);
  EXPECT_NEAR(v.LI_tot_frac, 0.8 * openTot, 1e-5);
  EXPECT_FLOAT_EQ(pdk->Tree().CanopyParams().LI_live_frac, 0.2f);
  // The sunlit fraction is relative to the shaded beam, so it starts at 1 under the tree too.
  EXPECT_FLOAT_EQ(pdk->Plant(1).Env().phi_s[1], 1);
}

// A day without direct beam has no sunlit leaf anywhere, yet diffuse light is still shared.
TEST_F(KWPaddockLightTest, OvercastDayHasNoSunlitFraction) {
  SetStartingLAI(*pdk, 1, 2.0);
  climate->SetToday(day);
  climate->SetJsPPF(0);
  pdk->SetToday(day);
  const TKWPlant& plant = pdk->Plant(1);
  for (Integer t = 1; t <= plant.LCanopyEnd(); ++t) EXPECT_EQ(plant.Env().phi_s[t], 0) << t;
  EXPECT_GT(pdk->Vars().LI_live[1], 0);
}

}  // namespace
}  // namespace verda
