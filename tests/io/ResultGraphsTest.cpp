/*
 * Tests BuildResultGraph, UnavailableNote and DisplayProblem against one ten-year run of the
 * default farm, 1901 to 1910. SetUpTestSuite runs the simulation once and keeps the farm, its
 * stored results and the graph definitions in static pointers shared by every test. Each test
 * builds a graph from a definition, the storage, a display choice (year, day, paddock, animal
 * group), the options and a device, then compares its points with values read straight from
 * storage. Curves are indexed from 1 and points from 0, and NoPts is the last point's index, not a
 * count.
 */
#include "io/ResultGraphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "TestData.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"
#include "results/RunController.h"

namespace verda {
namespace {

// Ten complete years of the default farm on the built-in climate, run once for every test.
class ResultGraphsTest : public ::testing::Test {
 protected:
  // The run must finish and fill storage before the graph definitions are set up. gr is handed the
  // farm before Init and its species graphs are updated afterwards.
  static void SetUpTestSuite() {
    sim = new TKWsim(1);
    storage = new TStorage();
    TRunController run(*sim, *storage);
    const auto climate = test::FixtureDir() / ".." / ".." / "examples" / "AU_Dalby_fao56.txt";
    run.SetSILOClimate([climate](TClimate& c) { return ReadSILOFile(c, climate); });
    run.SetRunDates({EncodeDate(1901, 1, 1), EncodeDate(1910, 12, 31)});
    const TRunResult r = run.RunSimulation();
    ASSERT_TRUE(r.Completed) << r.Message;
    gr = new TGrStuff();
    gr->SetKWsim(sim);
    gr->Init();
    gr->UpdateSpeciesGraphs(1);
  }
  // Reverse of creation: gr holds a pointer to sim, so it goes first.
  static void TearDownTestSuite() {
    delete gr;
    delete storage;
    delete sim;
  }
  // Graph ids are not positions, so fn_gr_index maps the id to its entry in GrData.
  static const TGrData& Def(Integer id) { return gr->GrData[static_cast<std::size_t>(gr->fn_gr_index(id))]; }
  // Graph id as the results grid shows it for paddock 1 and animal group 1 in 1903.
  std::unique_ptr<TKWGraph2> Graph(Integer id, TGraphDisplay display = {1903, 100, 1, 1}) {
    // Screen device, 350 by 300.
    auto g = std::make_unique<TKWGraph2>();
    BuildResultGraph(Def(id), *storage, display, options, GrDeviceScreen, 350, 300, *g);
    return g;
  }
  static Single Stored(const TSt_array& family, Integer item, Integer unit, Integer sub, Integer year, Integer doy) {
    // A day of year of 0 reads the annual value, as the annual graph test uses it.
    return family[static_cast<std::size_t>(item)].Getx(unit, sub, year, doy);
  }

  static TKWsim* sim;
  static TStorage* storage;
  static TGrStuff* gr;
  // A fresh options object for each test, so the copy-device settings below do not leak into other
  // tests.
  TVDGraphOptions options;
};

TKWsim* ResultGraphsTest::sim = nullptr;
TStorage* ResultGraphsTest::storage = nullptr;
TGrStuff* ResultGraphsTest::gr = nullptr;

TEST_F(ResultGraphsTest, AnnualGraphHasAYearPerBar) {
  // One bar per year: x is the year, and y is paddock 1's annual value for that year.
  const auto g = Graph(100);
  EXPECT_TRUE(g->YearGraph());
  EXPECT_EQ(g->GraphType(), TGraphType::Bar);
  EXPECT_TRUE(g->YZeroOrigin());
  ASSERT_EQ(g->NoCurves(), 1);
  ASSERT_EQ(g->NoPts(), 9);
  for (int j = 0; j <= 9; ++j) {
    EXPECT_EQ(g->x[1][j], 1901 + j);
    EXPECT_EQ(g->y[1][j], Stored(storage->St_pdk, stpET, 1, 0, 1901 + j, 0));
  }
  EXPECT_GT(g->y[1][2], 100.0f);
  EXPECT_EQ(g->Title(), "Annual evapotranspiration");
  EXPECT_FALSE(g->ShowKey());
}

// Monthly rain across the ten years, and the whole farm unit of a paddock item.
TEST_F(ResultGraphsTest, MonthlyStatisticsGraph) {
  ASSERT_TRUE(HasStatistics(*storage));
  // A copy, so enabling the maximum curve leaves the shared definition unchanged.
  TGrData d = Def(704);
  d.ImplementCurve[3] = true;  // the maximum as well as the mean
  auto g = std::make_unique<TKWGraph2>();
  // Paddock and animal group 0, the whole farm unit.
  BuildResultGraph(d, *storage, {1903, 1, 0, 0}, options, GrDeviceScreen, 350, 300, *g);
  EXPECT_TRUE(g->MonthGraph());
  ASSERT_EQ(g->NoCurves(), 2);
  ASSERT_EQ(g->NoPts(), 11);
  const TSt_data& rain = storage->St_clm[stcRain];
  for (int mn = 1; mn <= 12; ++mn) {
    EXPECT_EQ(g->x[1][mn - 1], mn);
    // The last argument selects the statistic: 0 gives the mean curve and 1 the maximum, matching
    // the key text below.
    EXPECT_EQ(g->y[1][mn - 1], rain.GetStats_mn(0, 0, mn, 0));
    EXPECT_EQ(g->y[2][mn - 1], rain.GetStats_mn(0, 0, mn, 1));
    EXPECT_GE(g->y[2][mn - 1], g->y[1][mn - 1]);
  }
  EXPECT_EQ(g->Title(), "Monthly rain");
  EXPECT_TRUE(g->ShowKey());
  EXPECT_EQ(g->KeyText()[0], "Mean --");
  EXPECT_EQ(g->KeyText()[1], "Max");
  EXPECT_EQ(g->GetLineType(1), TLineType::Dashed);
  EXPECT_EQ(g->GetLineColor(1), options.GetLC(2));
  EXPECT_EQ(g->GetLineColor(2), options.GetLC(1));
}

TEST_F(ResultGraphsTest, DailyGraphOfTheChosenYear) {
  const auto g = Graph(702);
  EXPECT_TRUE(g->DateGraph());
  ASSERT_EQ(g->NoCurves(), 3);
  // 1903 has 365 days, so the last point index is 364, and point j holds day j+1.
  ASSERT_EQ(g->NoPts(), 364);
  EXPECT_EQ(g->x[1][0], EncodeDate(1903, 1, 1));
  EXPECT_EQ(g->x[3][364], EncodeDate(1903, 12, 31));
  for (int j : {0, 180, 364}) {
    EXPECT_EQ(g->y[1][j], Stored(storage->St_clm, stcTmx, 0, 0, 1903, j + 1));
    EXPECT_EQ(g->y[3][j], Stored(storage->St_clm, stcTmn, 0, 0, 1903, j + 1));
    EXPECT_GT(g->y[1][j], g->y[3][j]);
  }
  EXPECT_EQ(g->Title(), "Temperature: 1903");
  EXPECT_EQ(g->KeyText()[1], "T mean");
  // Intake of the animal group, per head.
  const auto intake = Graph(605);
  ASSERT_EQ(intake->NoCurves(), 6);
  // Animal results are stored by item number, so group 1 maps to its unit through fnItemNo_an.
  // Point 100 is day 101.
  EXPECT_EQ(intake->y[1][100], Stored(storage->St_an, staIntake_tot, storage->fnItemNo_an(1), 0, 1903, 101));
  EXPECT_GT(intake->y[1][100], 0.0f);
}

TEST_F(ResultGraphsTest, MonthEndGraphReadsEachMonthsLastDay) {
  // Twelve points, each plotted at the 15th but valued on the month's last day: February's is day
  // 59 (31+28) and December's day 365.
  const auto g = Graph(17);
  ASSERT_EQ(g->NoPts(), 11);
  EXPECT_EQ(g->x[1][1], EncodeDate(1903, 2, 15));
  EXPECT_EQ(g->y[1][1], Stored(storage->St_pdk, stpCutRate, 1, 0, 1903, 59));
  EXPECT_EQ(g->y[1][11], Stored(storage->St_pdk, stpCutRate, 1, 0, 1903, 365));
  EXPECT_EQ(g->Title(), "Mean monthly growth rate: 1903");
}

TEST_F(ResultGraphsTest, DayOfYearStatisticsOverACommonYear) {
  // Statistics over all years are laid on the common year 2001, with no year shown; point 200 is
  // day 201's mean for paddock 1.
  const auto g = Graph(31);
  EXPECT_TRUE(g->DateGraph());
  EXPECT_FALSE(g->ShowYear());
  ASSERT_EQ(g->NoPts(), 364);
  EXPECT_EQ(g->x[1][0], EncodeDate(2001, 1, 1));
  EXPECT_EQ(g->x[1][364], EncodeDate(2001, 12, 31));
  EXPECT_EQ(g->y[1][200], storage->St_pdk[stpWtot].GetStats_doy(1, 0, 201, 0));
  EXPECT_GT(g->y[1][200], 0.0f);
  EXPECT_EQ(g->Title(), "Dry weight: mean");
}

TEST_F(ResultGraphsTest, SoilProfileOfTheChosenDay) {
  // One point per soil layer: y is minus the layer depth zm, and x is the stored layer value times
  // 100. Day 100 of 1903 is 10 April (90 days to the end of March, plus 10), which gives the
  // title's date.
  const auto g = Graph(118, {1903, 100, 1, 1});
  const TSoilParams& soil = sim->Paddock(1).Water().SoilParams();
  EXPECT_TRUE(g->DepthGraph());
  ASSERT_EQ(g->NoPts(), soil.NoSoilLayers - 1);
  for (Integer L = 1; L <= soil.NoSoilLayers; ++L) {
    EXPECT_EQ(g->y[1][L - 1], -soil.zm[L]);
    EXPECT_FLOAT_EQ(g->x[1][L - 1], Stored(storage->St_pdk_L, stlth, 1, L, 1903, 100) * 100);
  }
  EXPECT_GT(g->x[1][0], 1.0f);
  EXPECT_EQ(g->Title(), "Soil water content: 10/04/1903");
  // Drawn with its x axis on top and depths below the surface numbered without a sign.
  const auto texts = g->DrawGraph(TFixedTextMeasure()).Texts();
  EXPECT_EQ(g->XAxisPosn, TxAxisPosn::XAxisTop);
  EXPECT_LT(g->yMn, -1.0f);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "1.0"), texts.end());
  for (const auto& t : texts) EXPECT_NE(t.front(), '-') << t;
}

// Species graphs draw the total and the paddock's one default species.
TEST_F(ResultGraphsTest, SpeciesGraphDrawsTotalAndSpecies) {
  // Curve 1 is the paddock total and curve 2 the single species, drawn in the second line colour.
  const auto g = Graph(grSpDryWeight);
  ASSERT_EQ(g->NoCurves(), 2);
  EXPECT_EQ(g->y[1][50], Stored(storage->St_pdk, stpWtot, 1, 0, 1903, 51));
  EXPECT_EQ(g->y[2][50], Stored(storage->St_pdk, stpWtot_sp, 1, 0, 1903, 51));
  EXPECT_EQ(g->GetLineColor(2), options.GetLC(2));
}

TEST_F(ResultGraphsTest, GraphsWithoutResultsForThisRun) {
  // An empty note means the graph can be drawn from this storage.
  EXPECT_EQ(UnavailableNote(Def(704), *storage), "");
  EXPECT_EQ(UnavailableNote(Def(118), *storage), "");
  ASSERT_TRUE(storage->IncludePatches());
  EXPECT_EQ(UnavailableNote(Def(281), *storage), "");
  EXPECT_NE(UnavailableNote(Def(222), *storage), "");
  TStorage nine;
  // A nine-year storage built with different flags. There graph 704 and graph 282 become
  // unavailable, graph 222 becomes available, and graph 100 stays available.
  nine.InitFor(EncodeDate(1901, 1, 1), EncodeDate(1909, 12, 31), true, false);
  EXPECT_NE(UnavailableNote(Def(704), nine), "");
  EXPECT_NE(UnavailableNote(Def(282), nine), "");
  EXPECT_EQ(UnavailableNote(Def(222), nine), "");
  EXPECT_EQ(UnavailableNote(Def(100), nine), "");
}

// A year outside the run, a paddock or animal group that was not stored, or a day beyond the
// year are reported before anything is drawn.
TEST_F(ResultGraphsTest, DisplayOutsideTheRun) {
  // Day 366 is rejected for 1903 but accepted for the leap year 1904. Year 1911 is past the run,
  // and paddock 2 and animal group 17 were not stored.
  EXPECT_EQ(DisplayProblem(*storage, {1903, 365, 1, 1}), "");
  EXPECT_EQ(DisplayProblem(*storage, {1903, 1, 0, 0}), "");
  EXPECT_NE(DisplayProblem(*storage, {1911, 1, 1, 1}), "");
  EXPECT_NE(DisplayProblem(*storage, {1903, 366, 1, 1}), "");
  EXPECT_EQ(DisplayProblem(*storage, {1904, 366, 1, 1}), "");
  EXPECT_NE(DisplayProblem(*storage, {1903, 1, 2, 1}), "");
  EXPECT_NE(DisplayProblem(*storage, {1903, 1, 1, 17}), "");
}

// The copy device takes its own fonts, line width, size factors and border.
TEST_F(ResultGraphsTest, CopySettingsOfTheOptions) {
  // Index 2 holds the copy device's settings. Width becomes 400 × 0.5 = 200 and height 300 × 2 =
  // 600, and with no border the border takes the background colour.
  options.SetGrTitleFontSize(2, 14);
  options.SetGrKeyFontSize(2, 7);
  options.SetGrNumberFontSize(2, 9);
  options.SetGrLegendFontSize(2, 11);
  options.SetGrLineWd(2, 3);
  options.SetGrWidthSf(2, 0.5f);
  options.SetGrHeightSf(2, 2.0f);
  options.SetGrCopyIncludeBorder(false);
  options.SetLC(1, RGBColor(1, 2, 3));
  auto g = std::make_unique<TKWGraph2>();
  BuildResultGraph(Def(100), *storage, {1903, 1, 1, 1}, options, GrDeviceCopy, 400, 300, *g);
  EXPECT_EQ(g->Width(), 200);
  EXPECT_EQ(g->Height(), 600);
  EXPECT_EQ(g->TitleFont().Size, 14);
  EXPECT_EQ(g->KeyFont().Size, 7);
  EXPECT_EQ(g->NumberFont().Size, 9);
  EXPECT_EQ(g->YLegendFont().Size, 11);
  EXPECT_EQ(g->LineWidth(), 3);
  EXPECT_EQ(g->BorderColor(), g->BackColor());
  EXPECT_EQ(g->GetLineColor(1), RGBColor(1, 2, 3));
  // The screen keeps its defaults.
  BuildResultGraph(Def(100), *storage, {1903, 1, 1, 1}, options, GrDeviceScreen, 400, 300, *g);
  EXPECT_EQ(g->Width(), 400);
  EXPECT_EQ(g->TitleFont().Size, 10);
  EXPECT_EQ(g->BorderColor(), clBlack);
}

}  // namespace
}  // namespace verda
