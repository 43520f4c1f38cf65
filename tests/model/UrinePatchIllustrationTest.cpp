#include <gtest/gtest.h>

#include "model/UrinePatchIllustration.h"

namespace verda {
namespace {

// The new patches hold the chosen urine N above the soil outside them, all of it above the urine
// depth, on the area the first patches of a paddock cover; on each later day the area keeps
// 1 - lam_p of itself.
TEST(UrinePatchIllustration, TheNewPatchHoldsTheUrineAndItsAreaDecays) {
  struct TCase {
    Single depth, lam, wetted, patchN, bd;
  };
  for (const TCase& c : {TCase{0.15f, 0.02f, 0.05f, 500, 1200}, TCase{0.3f, 0.1f, 0.2f, 800, 1500},
                         TCase{0.05f, 0.0f, 0.01f, 300, 1000}}) {
    SCOPED_TRACE(c.depth);
    TKWnutrient set(2);
    TNuParams p = set.Params();
    p.dUrine2soil = c.depth;
    p.lam_p = c.lam;
    TUrinePatchInput in;
    in.Wetted = c.wetted;
    in.PatchN = c.patchN;
    in.BD = c.bd;
    in.Days = 60;
    const TUrinePatchIllustration u = RunUrinePatchIllustration(p, in);
    ASSERT_EQ(u.Days.size(), 61u);
    const double fa = c.wetted + (1 - c.wetted) * c.wetted;
    EXPECT_NEAR(u.Days[0].AreaPct, 100 * fa, 1e-4);
    EXPECT_NEAR(u.Days[0].PatchN, c.patchN, 1e-3 * c.patchN);
    EXPECT_NEAR(u.Days[0].PaddockN, fa * c.patchN, 1e-3 * c.patchN);
    // mg N / kg soil of each layer back to kg N / ha: the whole load, none of it below the depth.
    double sum = 0;
    for (std::size_t L = 0; L < u.LayerPpm.size(); ++L) {
      const double dz = L < 4 ? 0.05 : 0.1;
      sum += u.LayerPpm[L] * dz * c.bd * 1e-6 * 1e4;
      if (u.LayerDepth[L] - dz / 2 >= c.depth * 1.0001) {
        EXPECT_NEAR(u.LayerPpm[L], 0, 1e-3) << "layer " << L + 1;
      }
    }
    EXPECT_NEAR(sum, c.patchN, 1e-3 * c.patchN);
    for (std::size_t d = 1; d < u.Days.size(); ++d)
      EXPECT_NEAR(u.Days[d].AreaPct, u.Days[d - 1].AreaPct * (1 - c.lam), 1e-4 * u.Days[d - 1].AreaPct) << d;
  }
}

}  // namespace
}  // namespace verda
