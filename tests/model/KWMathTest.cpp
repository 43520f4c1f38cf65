#include "model/KWMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace verda {
namespace {

TEST(KWMathTest, ResponseShapes) {
  EXPECT_EQ(Ramp(5, 3, 3), 1);
  EXPECT_EQ(Ramp(2, 3, 3), 0);
  EXPECT_DOUBLE_EQ(Ramp(5, 10, 0), 0.5);
  EXPECT_DOUBLE_EQ(Ramp(-1, 0, 10), 0);
  EXPECT_DOUBLE_EQ(TR(20, 0, 20, 30, 2), 1);
  EXPECT_DOUBLE_EQ(TR(-1, 0, 20, 30, 2), 0);
  EXPECT_DOUBLE_EQ(TR(40, 0, 20, 30, 2), TR(30, 0, 20, 30, 2));
  EXPECT_DOUBLE_EQ(Beta(25, 5, 40, 25, 2), 1);
  EXPECT_DOUBLE_EQ(Beta(41, 5, 40, 25, 2), 0);
  EXPECT_NEAR(fn_PeakScale(2, 3, 3), 1, 1e-12);
  EXPECT_DOUBLE_EQ(fn_PeakScale(2, 3, 0), 0);
  EXPECT_DOUBLE_EQ(fn_RampScale(2, 10, 0, 0), 0);
  EXPECT_DOUBLE_EQ(fn_RampScale(2, 10, 0, 10), 1);
  // Non-rectangular hyperbola: theta 0 is the rectangular form, and light 0 gives 0.
  EXPECT_DOUBLE_EQ(NRH(0, 10, 0.05, 100), 0.05 * 100 * 10 / (0.05 * 100 + 10));
  EXPECT_DOUBLE_EQ(NRH(0.9, 10, 0.05, 0), 0);
  EXPECT_NEAR(NRH(1.0, 10, 0.05, 100), 5, 1e-9);
  EXPECT_NEAR(HalfLifeRate(10), 0.0693147, 1e-6);
  EXPECT_EQ(HalfLifeRate(0), -1);
}

TEST(KWMathTest, RoundingTakesHalvesToEven) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-2.5), -2);
  EXPECT_EQ(Trunc(-2.7), -2);
}

// A value with no integer of its own (an empty canopy's LAI ratio, an overflowed pool) never makes
// the conversion undefined: NaN gives 0, anything beyond the range its nearest end.
TEST(KWMathTest, RoundingOfValuesWithoutAnInteger) {
  constexpr auto top = std::numeric_limits<std::int64_t>::max();
  constexpr auto bottom = std::numeric_limits<std::int64_t>::min();
  const double inf = std::numeric_limits<double>::infinity();
  for (auto* f : {&Round, &Trunc}) {
    EXPECT_EQ(f(std::nan("")), 0);
    EXPECT_EQ(f(inf), top);
    EXPECT_EQ(f(-inf), bottom);
    EXPECT_EQ(f(1e300), top);
    EXPECT_EQ(f(-9223372036854775808.0), bottom);
    EXPECT_EQ(f(4.5e18), 4500000000000000000);
  }
}

TEST(KWMathTest, RandomSequenceRepeatsFromSeedOne) {
  TRandomGen g(1);
  int first[20];
  for (int& v : first) v = g.RandomInt(1, 5);
  g.SetSeed(1);
  for (int v : first) EXPECT_EQ(g.RandomInt(1, 5), v);
  for (int v : first) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 5);
  }
  // The generator itself: seed 1 becomes 134775814, then the congruence continues from it.
  g.SetSeed(1);
  EXPECT_DOUBLE_EQ(g.Random(), 134775814.0 / 4294967296.0);
  EXPECT_EQ(g.Seed(), 134775814u);
  g.Random();
  EXPECT_EQ(g.Seed(), static_cast<std::uint32_t>(134775814u * 134775813u + 1u));
  // The fixed sequence of RandomInt(1, 5) from seed 1, as every stored run relies on it.
  g.SetSeed(1);
  std::vector<int> seq;
  for (int i = 0; i < 10; ++i) seq.push_back(g.RandomInt(1, 5));
  EXPECT_EQ(seq, (std::vector<int>{1, 5, 2, 2, 4, 2, 1, 2, 3, 1}));
}

// Two generators draw independently: one's draws leave the other's sequence alone.
TEST(KWMathTest, GeneratorsDoNotShareDraws) {
  TRandomGen a(1), b(1);
  for (int i = 0; i < 5; ++i) a.Random();
  TRandomGen fresh(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(b.RandomInt(1, 100), fresh.RandomInt(1, 100));
}

}  // namespace
}  // namespace verda

namespace verda {
namespace {

TEST(KWMathTest, HyperbolaAtFullCurvatureStaysFinite) {
  // theta 1 with alpha*I equal to Pm: the discriminant is zero up to rounding.
  for (double pm : {0.1, 1.0 / 3.0, 7.7, 16.91}) {
    const double v = NRH(1.0, pm, 0.05, pm / 0.05);
    EXPECT_TRUE(std::isfinite(v)) << pm;
    EXPECT_NEAR(v, pm, 1e-6 * pm) << pm;
  }
}

}  // namespace
}  // namespace verda
