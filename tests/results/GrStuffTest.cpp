/*
 * Checks the graph catalogue that TGrStuff builds from a one-paddock simulation: which identifiers
 * hold a definition, how an identifier maps to an index, and the kinds, curve lists, titles,
 * legends, colours and scale factors of sample graphs. Each test builds a Catalogue, which gives
 * the catalogue the simulation before Init. Several tests then change the simulation or a
 * catalogue setting (species, milk units, greenhouse gas factors), call Init or
 * UpdateSpeciesGraphs again and read the rebuilt entries. Curve arrays are read from index 1 up to
 * NoCrvs, and CurveTitle[0] holds the graph's own title.
 */
#include "results/VDGrStuff.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "farm/KWSim.h"
#include "results/GraphFill.h"
#include "results/KWSimStorage.h"

namespace verda {
namespace {

// Fixture shared by the tests. Members are built in declaration order, so sim exists before gr,
// and the constructor body hands gr the simulation before Init fills GrData. On destruction gr
// goes first, so it never outlives the simulation it points to.
struct Catalogue {
  Catalogue() {
    gr.SetKWsim(sim.get());
    gr.Init();
  }
  std::unique_ptr<TKWsim> sim = std::make_unique<TKWsim>(1);
  TGrStuff gr;
  // Reads GrData directly at the identifier, without the fallback of fn_gr_index, so the id must
  // lie in 0..709.
  const TGrData& at(Integer id) const { return gr.GrData[static_cast<std::size_t>(id)]; }
};

// Every identifier of the catalogue's ranges but 215 holds a definition at its own index, with a
// title and its curve lists; nothing else does. The species share graph has curves only once the
// species are known.
TEST(GrStuffTest, HoldsTheCatalogueAtItsIdentifiers) {
  Catalogue c;
  // One entry for each identifier 0..709, defined or not.
  ASSERT_EQ(c.gr.GrData.size(), 710u);
  std::set<Integer> expected;
  auto range = [&](Integer a, Integer b) {
    for (Integer id = a; id <= b; ++id) expected.insert(id);
  };
  range(0, 35);
  range(100, 118);
  range(200, 214);
  // The gap between 214 and 216 leaves out 215, the one identifier inside the ranges that has no
  // definition.
  range(216, 222);
  range(281, 293);
  range(300, 307);
  range(400, 417);
  range(600, 616);
  range(701, 709);
  std::set<Integer> defined;
  for (std::size_t i = 0; i < c.gr.GrData.size(); ++i)
    if (c.gr.GrData[i].Defined()) {
      defined.insert(static_cast<Integer>(i));
      EXPECT_EQ(c.gr.GrData[i].GrID, static_cast<Integer>(i));
      const TGrData& d = c.gr.GrData[i];
      // The species share graph may have no curves until the species are known; every other
      // defined graph has at least one.
      EXPECT_GE(d.NoCrvs, i == grSpShare ? 0 : 1) << i;
      // The legend and title lists must cover indices 0..NoCrvs, index 0 included.
      EXPECT_GE(static_cast<Integer>(d.CurveLegend.size()), d.NoCrvs + 1) << i;
      EXPECT_GE(static_cast<Integer>(d.CurveTitle.size()), d.NoCrvs + 1) << i;
      EXPECT_FALSE(d.CurveTitle[0].empty()) << i;
    }
  EXPECT_EQ(defined, expected);
  // The ranges hold 36 + 19 + 15 + 7 + 13 + 8 + 18 + 17 + 9 = 142 identifiers.
  EXPECT_EQ(defined.size(), 142u);
}

TEST(GrStuffTest, IndexOfAnIdentifierFallsBackToGraphOne) {
  Catalogue c;
  // fn_gr_index returns the identifier itself when it holds a definition and 1 otherwise: 215 is
  // undefined, 800 lies past the table and -3 is negative.
  EXPECT_EQ(c.gr.fn_gr_index(215), 1);
  EXPECT_EQ(c.gr.fn_gr_index(709), 709);
  EXPECT_EQ(c.gr.fn_gr_index(0), 0);
  EXPECT_EQ(c.gr.fn_gr_index(800), 1);
  EXPECT_EQ(c.gr.fn_gr_index(-3), 1);
}

// A monthly statistics graph: eight curves named after the graph except the bare minimum, the
// dashed mean alone drawn, and the statistics' colour indexes.
TEST(GrStuffTest, StatisticsGraphCurves) {
  Catalogue c;
  const TGrData& d = c.at(5);
  EXPECT_EQ(d.GrKind, gkMonthStats);
  ASSERT_EQ(d.NoCrvs, 8);
  // Index 0 is the graph title; indices 1..8 name the statistics after it, but the last one reads
  // only "Minimum".
  const std::vector<std::string> titles = {"Monthly cut growth rate",
                                           "Monthly cut growth rate: mean",
                                           "Monthly cut growth rate: median",
                                           "Monthly cut growth rate: Maximum",
                                           "Monthly cut growth rate: 90 percentile",
                                           "Monthly cut growth rate: 75 percentile",
                                           "Monthly cut growth rate: 25 percentile",
                                           "Monthly cut growth rate: 10 percentile",
                                           "Minimum"};
  EXPECT_EQ(d.CurveTitle, titles);
  EXPECT_EQ(d.CurveLegend[1], "Mean --");
  EXPECT_EQ(d.CurveLegend[4], "90 %ile");
  EXPECT_EQ(d.CurveText_mnu[8], "Minimum");
  EXPECT_TRUE(d.ImplementCurve[1]);
  // Only the mean is drawn by default; the other statistics are offered but not implemented.
  for (int k = 2; k <= 8; ++k) EXPECT_FALSE(d.ImplementCurve[k]) << k;
  EXPECT_EQ(d.LT[1], TLineType::Dashed);
  EXPECT_EQ(d.LT[2], TLineType::Solid);
  // Colours of curves 1..8 in order; mean and median share colour 2.
  const Integer colours[8] = {2, 2, 1, 3, 4, 5, 6, 7};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(d.LC[k], colours[k - 1]) << k;
  EXPECT_EQ(d.CrvID[1], 14);
}

// Species in slots 1, 2 and 4: the total and three species curves, coloured by slot + 1.
TEST(GrStuffTest, SpeciesGraphsFollowThePaddocksSpecies) {
  Catalogue c;
  TKWPaddock& p = c.sim->Paddock(3);
  // SetImplement_ps takes the on/off flag first and the species slot second; slots 3 and 5 are
  // off.
  for (Integer slot = 1; slot <= 5; ++slot) p.SetImplement_ps(slot == 1 || slot == 2 || slot == 4, slot);
  // The names are indexed by slot, so names[1] is the species in slot 1.
  const std::vector<std::string> names = p.GetSpNames();
  c.gr.UpdateSpeciesGraphs(3);

  const TGrData& d = c.at(grSpDryWeight);
  ASSERT_EQ(d.NoCrvs, 4);
  EXPECT_EQ(d.CurveLegend[1], "Total");
  EXPECT_EQ(d.CurveTitle[1], "Total dry weight");
  const Integer slots[3] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) {
    const Integer k = i + 2, slot = slots[i];
    // The stored item of a species curve is 22 + slot - 1, so slot 4 reads item 25.
    EXPECT_EQ(d.CrvID[k], 22 + slot - 1);
    EXPECT_EQ(d.LC[k], slot + 1);
    EXPECT_EQ(d.CurveLegend[static_cast<std::size_t>(k)], names[static_cast<std::size_t>(slot)]);
    EXPECT_EQ(d.CurveTitle[static_cast<std::size_t>(k)], "Dry weight: " + names[static_cast<std::size_t>(slot)]);
  }
  for (Integer k = 1; k <= 4; ++k) EXPECT_TRUE(d.ImplementCurve[k] && d.ShowCurve[k]) << k;
  // Indices past the curves in use are cleared up to MaxGraphCurves, so stale curves from an
  // earlier species set do not linger.
  for (Integer k = 5; k <= MaxGraphCurves; ++k) EXPECT_FALSE(d.ImplementCurve[k] || d.ShowCurve[k]) << k;

  const TGrData& share = c.at(grSpShare);
  // The share graph starts its species at index 1, so slot 4 is curve 3 and reads item 30 + 4 - 1
  // = 33.
  ASSERT_EQ(share.NoCrvs, 3);  // no total curve
  EXPECT_EQ(share.CrvID[3], 30 + 4 - 1);
  // The scale factor 100 matches the "Percent" titles.
  EXPECT_EQ(share.sf, 100.0f);
  EXPECT_EQ(share.CurveTitle[1], "Percent: " + names[1]);
  EXPECT_EQ(c.at(grSpNconc).CurveTitle[1], "N%, total d.wt");
  // In the N concentration graph index 1 is the total, so slot 4 sits at index 4 and reads item 82
  // + 3 = 85.
  EXPECT_EQ(c.at(grSpNconc).CrvID[4], 82 + 4 - 1);
  EXPECT_EQ(c.at(grSpGrowth).CrvID[1], 15);
  EXPECT_EQ(c.at(grSpGLF_N).CrvID[2], 91);

  // Back to one species: the curves beyond it are neither drawn nor offered.
  for (Integer slot = 2; slot <= 5; ++slot) p.SetImplement_ps(false, slot);
  // Rebuilding after slots 2..5 are switched off leaves the total and one species, and index 3 is
  // no longer implemented.
  c.gr.UpdateSpeciesGraphs(3);
  EXPECT_EQ(c.at(grSpDryWeight).NoCrvs, 2);
  EXPECT_FALSE(c.at(grSpDryWeight).ImplementCurve[3]);
}

// Milk graphs in solids scale litres by the milk solids content and say so; back in litres they
// read litres again.
TEST(GrStuffTest, MilkUnitsFollowTheSetting) {
  Catalogue c;
  EXPECT_EQ(c.at(grMilk).yLeg, "Litres / day");
  EXPECT_EQ(c.at(grMilk).sf, 1.0f);
  const Single solids = c.sim->Animal(1).Params().fMilkSolids;
  ASSERT_GT(solids, 0.0f);
  // The unit setting alone does not change GrData; Init is called again so the milk entries are
  // rebuilt.
  c.gr.SetMilkUnits_L(false);
  c.gr.Init();
  EXPECT_EQ(c.at(grMilk).yLeg, "kg solids / day");
  // The scale factor is the animal's milk solids content, so litres times content give kg solids.
  EXPECT_EQ(c.at(grMilk).sf, solids);
  EXPECT_EQ(c.at(grMilkAnnual).yLeg, "( kg solids / animal ) / year");
  EXPECT_EQ(c.at(grFCEStats).yLeg, "kg solids / kg");
  EXPECT_EQ(c.at(grFCEStats).sf, solids);
  EXPECT_EQ(c.at(grFCEStats).GrKind, gkDayStats);
  c.gr.SetMilkUnits_L(true);
  c.gr.Init();
  EXPECT_EQ(c.at(grFCE).yLeg, "Litres / kg");
}

TEST(GrStuffTest, GreenhouseGasScaleFactorsTakeTheCoefficients) {
  Catalogue c;
  // The factors are given as {CH4, N2O}, as the titles of the next test show.
  c.sim->SetGHGfactors({25, 298});
  c.gr.Init();
  // The N2O graphs scale with the N2O factor (298) and the CH4 graphs with the CH4 factor (25),
  // each times a constant of its own graph.
  EXPECT_FLOAT_EQ(c.at(403).sf, 298 * 0.001f * 1.5714286f);
  EXPECT_FLOAT_EQ(c.at(417).sf, 298 * 0.001f * 1.5714286f);
  EXPECT_FLOAT_EQ(c.at(405).sf, 25 * 0.001f * 1.3333333f);
  EXPECT_FLOAT_EQ(c.at(409).sf, 25 * 1.3333333f);
  EXPECT_FLOAT_EQ(c.at(411).sf, 298 * 1571.4286f);
  EXPECT_FLOAT_EQ(c.at(415).sf, 25 * 0.0013333333f);
  // The soil carbon graph's scale factor does not depend on the factors.
  EXPECT_FLOAT_EQ(c.at(413).sf, -0.0036666667f);
  // Graph 300 keeps a minimum y range of 1, where the sampled graphs use 0.15.
  EXPECT_EQ(c.at(300).YRangeMn, 1.0f);
  EXPECT_EQ(c.at(303).YRangeMn, 0.15f);
}

// The CO2e graphs name the factors of the run in their titles; other graphs keep theirs.
TEST(GrStuffTest, GreenhouseGasGraphTitlesNameTheFactors) {
  Catalogue c;
  c.sim->SetGHGfactors({28, 265});
  c.gr.Init();
  TStorage st;
  // GraphTitle reads the factors through the storage, so the storage is given the same simulation.
  st.SetstKWsim(c.sim.get());
  const TGraphDisplay display{};
  // With 28 and 265 the title names "GWP AR5".
  EXPECT_EQ(GraphTitle(c.at(401), display, st), "Annual CO2e emission (GWP AR5: CH4 28, N2O 265)");
  EXPECT_EQ(GraphTitle(c.at(405), display, st), "Annual CH4 emission as CO2e (GWP AR5: CH4 28, N2O 265)");
  // The factors are changed without Init, and the title changes anyway, so titles are formed when
  // asked for; 30 and 265 get plain "GWP".
  c.sim->SetGHGfactors({30, 265});
  EXPECT_EQ(GraphTitle(c.at(417), display, st), "Annual N2O emission (GWP: CH4 30, N2O 265)");
  // Graphs that are not in CO2e keep their titles whatever the factors.
  EXPECT_EQ(GraphTitle(c.at(413), display, st), "Soil carbon emission as CO2e");
  EXPECT_EQ(GraphTitle(c.at(404), display, st), "Annual CH4 emission");
}

// A sample of the table: kinds, items, families, legends and scale factors.
TEST(GrStuffTest, DefinitionsOfTheTable) {
  Catalogue c;
  struct Row {
    Integer id, kind;
    TGraphType type;
    Integer curves, firstItem;
    const char* title;
    const char* yLeg;
    Single sf;
  };
  // Columns: identifier, kind, graph type, curve count, stored item of curve 1, title, y legend,
  // scale factor.
  const Row rows[] = {
      {0, gkAnnual, TGraphType::Bar, 1, 13, "Annual cut yield", "( t dwt / ha ) / yr", 1},
      {12, gkDaily, TGraphType::Line, 8, 0, "Dry weight", "Dry weight, t / ha", 1},
      {17, gkMonthEnd, TGraphType::Line, 1, 14, "Mean monthly growth rate", "Growth rate, ( kg dwt / ha ) / d", 1},
      {35, gkDaily, TGraphType::Bar, 1, 159, "Stock density", "Stock density, animals / ha", 1},
      {112, gkAnnual, TGraphType::Bar, 1, 110, "Annual drainage", "mm / year", 1},
      {114, gkDaily, TGraphType::Line, 1, 110, "Daily drainage", "mm / day", 1},
      {118, gkProfile, TGraphType::Line, 1, 0, "Soil water content", "Depth, m", 100},
      {204, gkDaily, TGraphType::Line, 2, 118, "Denitrification", "( g N / ha ) / day", 1000},
      {282, gkProfile, TGraphType::Line, 3, 4, "N concentration", "Depth, m", 1},
      {288, gkMonthStats, TGraphType::Line, 8, 154, "Monthly dung C", "( kg C / ha ) / month", 1},
      {400, gkAnnual, TGraphType::Bar, 1, 163, "Annual net carbon input", "( t C / ha ) / yr", -0.001f},
      {605, gkDaily, TGraphType::Line, 6, 1, "Intake", "( kg dwt / animal ) / day", 1},
      {606, gkDaily, TGraphType::Line, 1, 7, "ME intake", "( MJ / animal ) / day", 1},
      {615, gkDaily, TGraphType::Line, 1, 18, "Methane emission", "g CH4 / day", 1333.3333f},
      {704, gkMonthStats, TGraphType::Line, 8, 0, "Monthly rain", "mm / month", 1},
      {709, gkAnnual, TGraphType::Bar, 1, 5, "Annual potential transp, C4", "mm / year", 1},
  };
  for (const Row& r : rows) {
    const TGrData& d = c.at(r.id);
    EXPECT_EQ(d.GrKind, r.kind) << r.id;
    EXPECT_EQ(d.GrType, r.type) << r.id;
    EXPECT_EQ(d.NoCrvs, r.curves) << r.id;
    EXPECT_EQ(d.CrvID[1], r.firstItem) << r.id;
    EXPECT_EQ(d.CurveTitle[0], r.title) << r.id;
    EXPECT_EQ(d.yLeg, r.yLeg) << r.id;
    EXPECT_FLOAT_EQ(d.sf, r.sf) << r.id;
    // Only profile graphs are depth graphs.
    EXPECT_EQ(d.GrDepth, r.kind == gkProfile) << r.id;
    EXPECT_EQ(d.YRangeMn, 0.15f) << r.id;
  }
  EXPECT_TRUE(c.at(605).AnimalGraph());
  EXPECT_TRUE(c.at(702).ClimateGraph());
  // Graph 417 belongs to neither the animal family nor the climate family.
  EXPECT_FALSE(c.at(417).AnimalGraph() || c.at(417).ClimateGraph());
  // Graph 12 draws the total only; 606's requirement curves wait beyond its one curve.
  EXPECT_TRUE(c.at(12).ImplementCurve[1]);
  EXPECT_FALSE(c.at(12).ImplementCurve[2]);
  // Graph 606 has one curve, yet its entries past NoCrvs already hold the requirement curves'
  // items and legends.
  EXPECT_EQ(c.at(606).CrvID[3], 9);
  EXPECT_EQ(c.at(606).CurveLegend[2], "ME req");
  EXPECT_EQ(c.at(216).CurveTitle[5], "Soil carbon %: 40-50 cm");
  EXPECT_EQ(c.at(702).CurveTitle[2], "Temperature: T mean");
  EXPECT_EQ(c.at(414).CurveTitle[0], "Annual CH4 emission");
}

}  // namespace
}  // namespace verda
