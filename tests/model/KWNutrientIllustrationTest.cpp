#include <gtest/gtest.h>

#include "model/KWNutrientIllustration.h"

namespace verda {
namespace {

// With decay switched off the layer only accumulates the input, all of it in the labile pool.
TEST(KWNutrientIllustration, WithoutDecayTheInputAccumulatesInTheLabilePool) {
  const TKWnutrient set(2);
  TOMIllustrationInput in{};
  in.RateScale = 0;
  in.Days = 100;
  in.Input = 100;  // kg dry weight / ha / 10 cm / day
  const auto rows = RunOMIllustration(set.Params(), in);
  ASSERT_EQ(rows.size(), 101u);
  // 100 kg dwt/ha = 45 kg C/ha in 1.2e6 kg soil/ha (10 cm at 1200 kg/m3) = 37.5 ppm = 0.00375 % C
  EXPECT_NEAR(rows[100].C[Fast] - rows[0].C[Fast], 100 * 0.00375, 1e-4);
  EXPECT_FLOAT_EQ(rows[100].C[Slow], rows[0].C[Slow]);
  EXPECT_FLOAT_EQ(rows[100].C[Inert], rows[0].C[Inert]);
  EXPECT_EQ(rows[100].Nmnz, 0);
}

// A single input: the labile pool first rises, then decays below where it started as the soil
// loses carbon without further input; N is mineralised throughout and never immobilised.
TEST(KWNutrientIllustration, ASingleInputDecaysAwayWithNetMineralisation) {
  const TKWnutrient set(2);
  TOMIllustrationInput in{};
  in.DailyInput = false;
  in.Input = 5000;
  in.InputC2N = 20;
  in.Days = 3650;
  const auto rows = RunOMIllustration(set.Params(), in);
  EXPECT_GT(rows[1].C[Fast], rows[0].C[Fast]);
  EXPECT_LT(rows.back().C[Fast], rows[0].C[Fast]);
  EXPECT_GT(rows[1].C2N[Fast], rows[0].C2N[Fast]);  // the input is poorer in N than the pool
  for (const auto& r : rows) ASSERT_GE(r.Nmnz, 0) << "day " << r.Day;
  EXPECT_NEAR(rows.back().C_tot, rows.back().C[Fast] + rows.back().C[Slow] + rows.back().C[Inert], 1e-5);
}

}  // namespace
}  // namespace verda
