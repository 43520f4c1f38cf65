/*
 * Runs the crop phenology analysis for a type 1 crop on a shared climate record and expects more
 * than ten years with all seven stages in every year. The last stage must fall 100 to 250 days
 * after sowing, with no warnings; the test skips when no shared data folder is set.
 */
#include <gtest/gtest.h>

#include "TestData.h"
#include "io/SILOReader.h"
#include "model/PlantAnalyses.h"

namespace verda {
namespace {

TEST(PlantAnalysesClimateTest, CropPhenologyOnARealClimateRecord) {
  if (test::SharedDataDir().empty()) GTEST_SKIP() << "no shared climate data";
  TClimate climate;
  ASSERT_NE(ReadSILOFile(climate, test::SharedDataDir() / "AU_Dalby_fao56.txt"), SILOReadFailed);
  const TCropPhenologyResult r = RunCropPhenologyAnalysis(TKWPlant(1, pkCrop), climate, 15, 5);
  ASSERT_TRUE(r.ClimateAvailable);
  EXPECT_GT(r.Years, 10);
  ASSERT_EQ(r.Stages.size(), 7u);
  for (const TCropStage& s : r.Stages) EXPECT_EQ(s.Years, r.Years) << s.Name;
  EXPECT_GT(r.Stages.back().MeanDaysAfterSowing, 100);
  EXPECT_LT(r.Stages.back().MeanDaysAfterSowing, 250);
  EXPECT_TRUE(r.Warnings.empty());
}

}  // namespace
}  // namespace verda
