/*
 * Checks the builders from AnimalIllustrations.h, which turn a TKWanimal's parameters into growth,
 * lactation-year, trampling and intake-response curves. Each builder returns X values with named
 * curves, plus labels and axis ranges. The tests check point counts, end points, selected values
 * and label prefixes rather than whole curves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/AnimalIllustrations.h"

namespace verda {
namespace {

TEST(KWanimalIllustrationsTest, GrowthDaysAndSampling) {
  struct Case {
    Integer kind;
    bool mature;
    Integer days;
    std::size_t points;  // stored points including point 0
    double lastDay;
  };
  // 1500 days are sampled every 4th day, 400 every 2nd and 365 every day.
  const Case cases[] = {{2, false, 1500, 376, 1500}, {1, false, 400, 201, 400}, {1, true, 365, 366, 365}};
  for (const Case& c : cases) {
    const TKWanimal a(c.kind);
    EXPECT_EQ(DefaultGrowthDays(a.Params(), c.mature), c.days);
    TGrowthSettings s;
    s.Mature = c.mature;
    const TGrowthIllustration g = GrowthIllustration(a, s);
    EXPECT_EQ(g.Weight.X.size(), c.points) << c.kind;
    EXPECT_EQ(g.Weight.X.back(), c.lastDay);
    EXPECT_EQ(g.Energy.Curves[0].Y[0], g.Energy.Curves[0].Y[1]);
    EXPECT_EQ(g.Weight.Curves[0].Key, "Total");
  }
  TGrowthSettings s;
  const TGrowthIllustration lamb = GrowthIllustration(TKWanimal(1), s);
  // The sheep curve starts at W_Pb + W_Fb + W_Hb = 1.2 + 0.6 + 4.2 = 6.
  EXPECT_DOUBLE_EQ(lamb.Weight.Curves[0].Y[0], 6);
  // rfind(prefix, 0) == 0 checks that the label starts with the prefix.
  EXPECT_EQ(lamb.Label10Months.rfind("10 months: ", 0), 0u);
  EXPECT_TRUE(lamb.Label16Months.empty());  // 400 days never pass day 570
  // Half the intake grows a smaller animal.
  s.IntakeScalePct = 50;
  const TGrowthIllustration slow = GrowthIllustration(TKWanimal(1), s);
  EXPECT_LT(slow.Weight.Curves[0].Y.back(), lamb.Weight.Curves[0].Y.back());
}

TEST(KWanimalIllustrationsTest, YearOfLactationThenPregnancy) {
  const TKWanimal cow(3);
  const TLactationIllustration g = LactationIllustration(cow, TLactationSettings{});
  // Conception is placed so that pregnancy ends on day 365; 365 - 85 means tau_Preg is 280.
  const Integer conception = 365 - cow.Params().tau_Preg;
  ASSERT_EQ(conception, 85);
  const std::vector<double>& foetus = g.Foetus.Curves[0].Y;  // x = 1..365
  // Index p - 1 holds day p, so days 1 to 84 must carry no foetus.
  for (Integer p = 1; p < conception; ++p) EXPECT_EQ(foetus[p - 1], 0) << p;
  EXPECT_GT(foetus[conception - 1], 0);
  EXPECT_GT(foetus[364], foetus[200]);

  const std::vector<double>& milk = g.Milk.Curves[0].Y;
  double total = 0, intake = 0;
  for (Integer p = 1; p <= 365; ++p) {
    // Milk flows on days 1 to 300, the dairy lact_days, and is zero after.
    if (p <= 300) {
      EXPECT_GT(milk[p - 1], 0) << p;
    } else {
      EXPECT_EQ(milk[p - 1], 0) << p;
    }
    total += milk[p - 1];
    // Intake is summed only over milking days, and TotalIntake must match that sum.
    if (milk[p - 1] > 0) intake += g.Intake.Curves[0].Y[p - 1];
  }
  EXPECT_NEAR(g.TotalMilk, total, 1e-6 * total);
  EXPECT_NEAR(g.TotalIntake, intake, 1e-6 * intake);
  EXPECT_NEAR(g.CumulativeMilk.Curves[0].Y.back(), total, 1e-6 * total);
  // nearbyint rounds the total to an integer under the current rounding mode.
  EXPECT_EQ(g.LabelTotalMilk, "Total milk produced:  " + std::to_string(static_cast<long>(std::nearbyint(total))) + " litres");
  EXPECT_EQ(g.LabelFCE.rfind("Net feed conversion efficiency (FCE):  ", 0), 0u);
  EXPECT_EQ(g.Weight.X.front(), 0);
  // The year starts at x = 0 with the cow at 600, while the weight range minimum is 601.
  EXPECT_EQ(g.Weight.Curves[0].Y.front(), 600);
  // The weight view's axes need the starting weight, the energy view's the mature requirement; the
  // forage's total digestibility is completed from its NDF and NDF digestibility.
  EXPECT_EQ(g.WeightRangeMn, 601);
  // A copy brought to maturity gives the mature requirement that the energy range must equal.
  TKWanimal mature = cow;
  mature.Init();
  mature.DoMaturity();
  EXPECT_EQ(g.EnergyRangeMn, mature.MEintakeMature_req());
  EXPECT_GT(g.EnergyRangeMn, 0);
  TKWanimal fed = cow;
  // The expected digestibility is read from a copy fed a forage with the same fields.
  fed.SetForage(TAnimalSupp{0.5f, 0.2f, 0, 0.6f, 0});
  EXPECT_EQ(g.ForageDigestibility, fed.Forage().digTot);
  EXPECT_GT(g.ForageDigestibility, 0.6);
}

TEST(KWanimalIllustrationsTest, TramplingCurve) {
  TKWanimal a(1);
  const TIllustration g = TrampleIllustration(a);
  // 401 points from 0 to 200 are spaced 0.5 apart, so index 20 is 10 head/ha and index 200 is 100
  // head/ha.
  ASSERT_EQ(g.X.size(), 401u);
  EXPECT_DOUBLE_EQ(g.X.back(), 200);
  EXPECT_NEAR(g.Curves[0].Y[20], 2, 1e-4);    // 10 head/ha
  EXPECT_NEAR(g.Curves[0].Y[200], 10, 1e-4);  // 100 head/ha
  // Building the curve leaves the animal passed in off the paddock.
  EXPECT_FALSE(a.OnPdk());
  TAnimalParams p = a.Params();
  // With tf_f_1 at zero, every point of the curve must be zero.
  p.tf_f_1 = 0;
  a.SetParams(p);
  const TIllustration none = TrampleIllustration(a);
  for (double y : none.Curves[0].Y) EXPECT_EQ(y, 0);
}

TEST(KWanimalIllustrationsTest, IntakeResponses) {
  const TIntakeIllustration g = IntakeIllustration(TKWanimal(1));
  ASSERT_EQ(g.Digestibility.X.size(), 51u);
  EXPECT_DOUBLE_EQ(g.Digestibility.X[50], 80);
  for (int i = 1; i <= 50; ++i) EXPECT_GT(g.Digestibility.Curves[0].Y[i], g.Digestibility.Curves[0].Y[i - 1]);
  EXPECT_GT(g.Digestibility.Curves[0].Y[50], 1);  // above the reference digestibility 70 %
  ASSERT_EQ(g.PastureMass.X.size(), 401u);
  // 401 mass points are spaced 0.01 apart, so index 200 is 2.
  EXPECT_NEAR(g.PastureMass.X[200], 2, 1e-12);
  EXPECT_NEAR(g.PastureMass.Curves[0].Y[200], 1, 1e-6);  // 900 kg C/ha = 2 t/ha
  ASSERT_EQ(g.Age.X.size(), 111u);
  EXPECT_EQ(g.Age.Curves[0].Y.front(), 0);
  EXPECT_EQ(g.Age.Curves[0].Y.back(), 1);
  EXPECT_EQ(g.LabelMatureIntake.rfind("Mature intake:  ", 0), 0u);
}

}  // namespace
}  // namespace verda
