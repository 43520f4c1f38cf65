/*
 * Checks the default soil profile that SetDefs builds, how SetSoilParams rebuilds layer count,
 * depth and per-layer values from horizon data, the depth-to-layer and layer-to-depth lookups, and
 * Assign. Every test calls SetDefs before reading or changing parameters.
 */
#include "model/KWClass.h"

#include <gtest/gtest.h>

namespace verda {
namespace {

TEST(KWClassTest, DefaultProfileGeometry) {
  TKWclass c;
  c.SetDefs();
  const TSoilParams& sp = c.SoilParams();
  EXPECT_EQ(sp.NoSoilLayers, 22);
  EXPECT_FLOAT_EQ(sp.SoilDepth, 2.0f);
  // The bottom of layer 22, the last layer in use, sits at the full soil depth.
  EXPECT_FLOAT_EQ(sp.zb[22], 2.0f);
  // The top four layers hold half the soil mass of the deeper ones, so they are 0.05 m thick
  // against 0.1 m below: 4 × 0.05 + 18 × 0.1 = 2.0 m.
  for (int L = 1; L <= 4; ++L) EXPECT_FLOAT_EQ(sp.ppm2kgm2[L], 6e-5f) << L;
  for (int L = 5; L <= 32; ++L) EXPECT_FLOAT_EQ(sp.ppm2kgm2[L], 1.2e-4f) << L;
  // Each 10 cm slice maps to a top and a bottom layer: slices 1 and 2 span two thin layers each,
  // deeper slices one layer.
  const int lt[] = {1, 3, 5, 6, 7}, lb[] = {2, 4, 5, 6, 7};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(sp.LT10[i], lt[i - 1]);
    EXPECT_EQ(sp.LB10[i], lb[i - 1]);
  }
  EXPECT_TRUE(c.VDOptions().ElActive[elC]);
  EXPECT_TRUE(c.VDOptions().ElActive[elN]);
  EXPECT_FALSE(c.VDOptions().ElActive[elP]);
}

TEST(KWClassTest, HorizonsDeeperThanProfileUseAllLayers) {
  TKWclass c;
  c.SetDefs();
  TSoilParams sp = c.SoilParams();
  // Five metres lies beyond the 32-layer limit (0.2 + 28 × 0.1 = 3.0 m), so the profile clamps at
  // 32 layers and 3.0 m.
  sp.HorizonDepths[3] = 5.0f;
  c.SetSoilParams(sp);
  EXPECT_EQ(c.SoilParams().NoSoilLayers, 32);
  EXPECT_FLOAT_EQ(c.SoilParams().SoilDepth, 3.0f);
}

TEST(KWClassTest, LayersTakeTheirHorizonValues) {
  TKWclass c;
  c.SetDefs();
  TSoilParams sp = c.SoilParams();
  sp.H_BD[1] = 1000;
  sp.H_BD[2] = 1300;
  sp.H_BD[3] = 1500;
  c.SetSoilParams(sp);
  // Layers 7 and 8 lie either side of 0.5 m, and layers 12 and 13 either side of 1.0 m.
  EXPECT_FLOAT_EQ(c.SoilParams().BD[7], 1000);
  EXPECT_FLOAT_EQ(c.SoilParams().BD[8], 1300);
  EXPECT_FLOAT_EQ(c.SoilParams().BD[12], 1300);
  EXPECT_FLOAT_EQ(c.SoilParams().BD[13], 1500);
  // Index 0 is not a layer and keeps zero.
  EXPECT_FLOAT_EQ(c.SoilParams().BD[0], 0);
}

TEST(KWClassTest, LayerLookups) {
  TKWclass c;
  c.SetDefs();
  // LayerT finds the layer whose top is at the depth and LayerB the one whose bottom is; depths
  // past the profile clamp to layer 32.
  EXPECT_EQ(c.LayerT(0), 1);
  EXPECT_EQ(c.LayerT(0.1f), 3);
  EXPECT_EQ(c.LayerT(3.0f), 32);
  EXPECT_EQ(c.LayerT(10.0f), 32);
  EXPECT_EQ(c.LayerB(0.1f), 2);
  EXPECT_EQ(c.LayerB(0), 0);
  EXPECT_FLOAT_EQ(c.LayerDepthB(4), 0.2f);
  EXPECT_FLOAT_EQ(c.LayerDepthB(0), 0);
  EXPECT_FLOAT_EQ(c.LayerDepthT(1), 0);
  EXPECT_FLOAT_EQ(c.LayerDepthT(5), 0.2f);
}

TEST(KWClassTest, AssignCopiesBaseStateAndIgnoresNull) {
  TKWclass a, b;
  a.SetDefs();
  a.SetToday(12345);
  a.SetResetICs(-1);
  b.Assign(&a);
  EXPECT_EQ(b.Today(), 12345);
  EXPECT_EQ(b.ResetICs(), -1);
  EXPECT_EQ(b.SoilParams(), a.SoilParams());
  // A null source leaves the target unchanged.
  b.Assign(nullptr);
  EXPECT_EQ(b.Today(), 12345);
}

}  // namespace
}  // namespace verda
