#include <gtest/gtest.h>

#include "model/Climate.h"
#include "model/KWUtils.h"
#include "model/PlantAnalyses.h"

namespace verda {
namespace {

TEST(KWPlantAnalysesTest, RegrowthEnvironmentIsAClearConstantDay) {
  TRegrowthInputs in;
  in.Radiation = 20;
  in.DayLength = 12;
  in.Tmin = 6;
  in.Tmax = 18;
  const TPlant_env e = RegrowthEnvironment(in);
  const double ppf = 20e6 * 0.45 * 4.5871559633027522936 / 43200;
  EXPECT_NEAR(e.JsPPF + e.JdPPF, ppf, 1e-3);
  EXPECT_NEAR(e.JsPPF, 0.7 * ppf, 1e-3);
  EXPECT_EQ(e.SunSecs, e.DayLength);
  EXPECT_FLOAT_EQ(e.Tmean, 12);
  EXPECT_FLOAT_EQ(e.Tday, 15);
  EXPECT_FLOAT_EQ(e.Tnight, 9);
}

TEST(KWPlantAnalysesTest, RegrowthCurvesStartAtTheirResidualsAndGrow) {
  const TKWPlant ryegrass(7, pkPasture);
  TRegrowthInputs in;
  in.Residuals = {1.0f, 2.0f};
  in.Days = 20;
  const TRegrowthResult r = RunRegrowthAnalysis(ryegrass, in);
  ASSERT_TRUE(r.Available);
  ASSERT_EQ(r.Curves.size(), 2u);
  for (const TRegrowthCurve& c : r.Curves) {
    ASSERT_EQ(c.DryWeight.size(), 21u);
    EXPECT_EQ(c.DryWeight[0], c.DryWeight[1]);
    EXPECT_EQ(c.GrowthRate[0], c.GrowthRate[1]);
    // Day 1 is the residual plus that day's net change of the shoot.
    EXPECT_NEAR(c.DryWeight[1], c.Residual, 0.1);
    EXPECT_GT(c.DryWeight[20], c.DryWeight[1]);
    // The mean rate is the shoot gain since grazing over the days elapsed.
    EXPECT_NEAR(c.MeanGrowthRate[20], (c.DryWeight[20] - c.Residual) * 1000 / 20, 0.5);
  }
  EXPECT_GT(r.Curves[1].GrowthRate[1], r.Curves[0].GrowthRate[1]);  // more leaf left, faster start

  in.Residuals.clear();
  EXPECT_TRUE(RunRegrowthAnalysis(ryegrass, in).Curves.empty());
  const TRegrowthResult annual = RunRegrowthAnalysis(TKWPlant(8, pkPasture), in);
  EXPECT_FALSE(annual.Available);
  EXPECT_EQ(annual.Message, RegrowthAnnualMessage);
}

TEST(KWPlantAnalysesTest, CropPhenologyNeedsClimateAndWarnsOfIncompleteCycles) {
  TClimate climate;
  const TKWPlant wheat(2, pkCrop);
  EXPECT_FALSE(RunCropPhenologyAnalysis(wheat, climate, 15, 5).ClimateAvailable);

  // Two cool years: spring wheat sown in May matures; sown late in the last year it cannot.
  const TDateTime start = EncodeDate(2001, 1, 1), end = EncodeDate(2002, 12, 31);
  climate.SetDates({start, end, 0, 0});
  for (TDateTime d = start; d <= end; d += 1) {
    climate.SetToday(d);
    climate.SetTmn(8);
    climate.SetTmx(22);
    climate.SetRS(15e6f);
    climate.SetVP(1000);
  }
  climate.Init();
  climate.SetToday(start + 3);
  const TCropPhenologyResult r = RunCropPhenologyAnalysis(wheat, climate, 15, 5);
  ASSERT_TRUE(r.ClimateAvailable);
  EXPECT_EQ(r.Years, 2);
  ASSERT_EQ(r.Stages.size(), 6u);
  EXPECT_EQ(r.Stages[0].Name, "Emergence");
  EXPECT_DOUBLE_EQ(r.Stages[0].MeanDaysAfterSowing, wheat.Params().days2emergence);
  EXPECT_EQ(r.Stages[0].MeanDay, 25);
  EXPECT_EQ(r.Stages[0].MeanMonth, 5);
  // 10 degree-days a day from the day after emergence: 510 > 500 on the 51st day.
  EXPECT_DOUBLE_EQ(r.Stages[1].MeanDaysAfterSowing, 10 + 51);
  for (std::size_t i = 1; i < r.Stages.size(); ++i)
    EXPECT_GT(r.Stages[i].MeanDaysAfterSowing, r.Stages[i - 1].MeanDaysAfterSowing);
  EXPECT_TRUE(r.Warnings.empty());
  EXPECT_EQ(climate.Today(), start + 3);
  // The years behind the means: both alike in a constant climate.
  ASSERT_EQ(r.Seasons.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(r.Seasons[k].Sown, EncodeDate(2001 + static_cast<Integer>(k), 5, 15));
    ASSERT_EQ(r.Seasons[k].DaysAfterSowing.size(), r.Stages.size());
    for (std::size_t i = 0; i < r.Stages.size(); ++i)
      EXPECT_EQ(r.Seasons[k].DaysAfterSowing[i], r.Stages[i].MeanDaysAfterSowing);
  }

  const TCropPhenologyResult late = RunCropPhenologyAnalysis(wheat, climate, 1, 11);
  EXPECT_EQ(late.Years, 2);
  EXPECT_EQ(late.Stages.back().Years, 1);
  ASSERT_EQ(late.Seasons.size(), 2u);
  EXPECT_GT(late.Seasons[0].DaysAfterSowing.back(), 0);
  EXPECT_EQ(late.Seasons[1].DaysAfterSowing.back(), -1);  // still unripe at the end of the record
  EXPECT_DOUBLE_EQ(late.Stages.back().MeanDaysAfterSowing, late.Seasons[0].DaysAfterSowing.back());
  ASSERT_EQ(late.Warnings.size(), 1u);
  EXPECT_EQ(late.Warnings[0], CropCycleIncompleteMessage);

  // Winter wheat: nights of 8 C give 2 degree-days of cold from the day after emergence; 300 are
  // passed on vegetative day 151.
  const TCropPhenologyResult winter = RunCropPhenologyAnalysis(TKWPlant(1, pkCrop), climate, 15, 3);
  ASSERT_EQ(winter.Stages.size(), 7u);
  EXPECT_EQ(winter.Stages[0].Name, "Vernalisation");
  EXPECT_EQ(winter.Stages[0].Years, 2);
  EXPECT_DOUBLE_EQ(winter.Stages[0].MeanDaysAfterSowing, 10 + 151);
}

// Annual pastures and crops are drawn as a sward of the given weight too, although their own
// start is an empty fallow.
TEST(KWPlantAnalysesTest, CanopyDayOfAnySwardClosesItsCarbonBalanceAndFollowsLightAndWeight) {
  struct TCase {
    Integer type, kind;
  };
  for (const TCase c : {TCase{1, 0}, TCase{8, 0}, TCase{3, 0}, TCase{1, 1}, TCase{4, 1}}) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.type);
    const TKWPlant plant(c.type, c.kind);
    TCanopyDayInputs in;
    const TCanopyDay d = CanopyDayAnalysis(plant, in);
    EXPECT_GT(d.LAI_live, 0);
    EXPECT_GT(d.Pg, 0);
    EXPECT_GT(d.Rm, 0);
    EXPECT_GT(d.Rg, 0);
    EXPECT_NEAR(d.Pn, d.Pg - d.Rg - d.Rm, 1e-9);
    EXPECT_FLOAT_EQ(d.Rd, d.Rm + d.Rg);
    in.PPF *= 2;
    EXPECT_GT(CanopyDayAnalysis(plant, in).Pg, d.Pg);
    in.PPF = 0;
    const TCanopyDay dark = CanopyDayAnalysis(plant, in);
    EXPECT_EQ(dark.Pg, 0);
    EXPECT_EQ(dark.Rm, 0);  // maintenance never exceeds the day's photosynthesis
    in = TCanopyDayInputs{};
    in.DryWeight *= 2;
    const TCanopyDay heavy = CanopyDayAnalysis(plant, in);
    EXPECT_FLOAT_EQ(heavy.LAI_live, 2 * d.LAI_live);
    EXPECT_GT(heavy.Pg, d.Pg);
  }
}

}  // namespace
}  // namespace verda
