// The graph definitions of the catalogue, family by family. Items are paddock items below
// identifier 599, animal items up to 698 and climate items above; profile graphs read layer items.
#include "results/VDGrStuff.h"

namespace verda {

namespace {

// Short names for the two graph types used throughout the table.
constexpr TGraphType Line = TGraphType::Line;
constexpr TGraphType Bar = TGraphType::Bar;

}  // namespace

// Plant and pasture graphs of the paddock, identifiers 0 to 35. One draws a single item and Stats
// draws the eight statistics of an item. An sf of 0.001 goes with legends in tonnes, and 100 goes
// with percent legends.
void TGrStuff::DefineAnnualAndPlant() {
  One(0, "Annual cut yield", gkAnnual, Bar, 13, "( t dwt / ha ) / yr");
  One(1, "Annual net photosynthesis", gkAnnual, Bar, 19, "( t C / ha ) / yr", 0.001f);
  One(2, "Annual shoot growth", gkAnnual, Bar, 15, "( t dwt / ha ) / yr", 0.001f);
  One(3, "Annual intake", gkAnnual, Bar, 102, "( t dwt / ha ) / yr", 0.001f);
  Stats(4, "Intake", gkDayStats, 102, "( kg dwt / ha ) / day");
  Stats(5, "Monthly cut growth rate", gkMonthStats, 14, "( kg dwt / ha ) / day");
  Stats(6, "Net growth rate", gkDayStats, 15, "");
  Stats(7, "Net positive growth rate", gkDayStats, 16, "( kg dwt / ha ) / day");
  Stats(8, "Net phys", gkDayStats, 19, "( kg C / ha ) / day");
  Stats(9, "Carbon to soil", gkDayStats, 17, "( kg C / ha ) / day");
  One(10, "Annual carbon to soil", gkAnnual, Bar, 17, "( t C / ha ) / yr", 0.001f);
  Stats(11, "GLF water", gkDayStats, 18, "GLF water");
  TGrData& dw = Multi(12, "Dry weight", gkDaily, Line, "Dry weight, t / ha", 1,
                      {{0, "Total"}, {1, "Live"}, {2, "Dead"}, {3, "Leaf"}, {4, "Sheath"}, {5, "Grain"},
                       {6, "Bulb"}, {7, "Root"}});
  // Only the total curve, k = 1, is drawn by default; the other seven parts are listed but
  // unimplemented.
  for (Integer k = 2; k <= 8; ++k) dw.ImplementCurve[k] = false;
  // With only one curve, Multi adds no title prefix, so the curve is titled "Plant fractions".
  Multi(13, "Plant fractions", gkDaily, Line, "Percent", 100, {{11, "Live"}});
  One(14, "Net phys", gkDaily, Line, 19, "Net phys, ( kg C / ha ) / d");
  One(15, "Growth rate", gkDaily, Line, 15, "Growth rate, ( kg dwt / ha ) / d");
  One(16, "Net pos growth rate", gkDaily, Line, 16, "Net pos growth rate, ( kg dwt / ha ) / d");
  One(17, "Mean monthly growth rate", gkMonthEnd, Line, 14, "Growth rate, ( kg dwt / ha ) / d");
  One(18, "GLF water", gkDaily, Line, 18, "GLF water");
  // Defines species graphs 19, 20, 21, 23 and 28 with no species. Each gets its total only, and
  // graph 20, which has no total, gets no curves. UpdateSpeciesGraphs later rebuilds them for a
  // chosen paddock.
  FillSpeciesGraphs({});
  Multi(22, "N%", gkDaily, Line, "N concentration, %", 1, {{78, "Total"}, {79, "Live"}, {80, "Dead"}, {81, "Root"}});
  One(24, "Annual N fixation", gkAnnual, Bar, 20, "( kg N / ha ) / year");
  Stats(25, "Monthly N fixation", gkMonthStats, 20, "( kg N / ha ) / month");
  One(26, "Daily N fixation", gkDaily, Line, 20, "( kg N / ha ) / day");
  One(27, "GLF N", gkDaily, Line, 90, "GLF N");
  Multi(29, "Digestibility", gkDaily, Line, "Digestibility", 100, {{99, "Total"}, {100, "Live"}, {101, "Dead"}});
  One(30, "Daily intake", gkDaily, Line, 102, "( kg dwt / ha ) / day");
  Stats(31, "Dry weight", gkDayStats, 0, "Dry weight, t / ha");
  One(32, "Annual grain yield", gkAnnual, Bar, 103, "( t / ha ) / yr");
  One(33, "Harvest index", gkAnnual, Bar, 104, "Harvest Index");
  One(34, "Protein conc", gkAnnual, Bar, 105, "Protein conc, %", 100);
  One(35, "Stock density", gkDaily, Bar, 159, "Stock density, animals / ha");
}

// Water, nitrogen and soil carbon graphs of the paddock, identifiers 100 to 293.
void TGrStuff::DefineWaterAndSoil() {
  const char* names[6] = {"evapotranspiration", "evaporation", "transpiration", "runoff", "drainage", "irrigation"};
  // Each of the six quantities takes three consecutive identifiers and one item. For example, i =
  // 3 ("runoff") gives annual 109, monthly 110 and daily 111, all reading item 109; i = 5 ends at
  // identifier 117 with item 111.
  for (Integer i = 0; i < 6; ++i) {
    const std::string name = names[i];
    One(100 + 3 * i, "Annual " + name, gkAnnual, Bar, 106 + i, "mm / year");
    Stats(101 + 3 * i, "Monthly " + name, gkMonthStats, 106 + i, "mm / month");
    One(102 + 3 * i, "Daily " + name, gkDaily, Line, 106 + i, "mm / day");
  }
  // A profile graph: Def sets GrDepth, and the y legend holds the depth while the water content
  // goes on the x axis.
  One(118, "Soil water content", gkProfile, Line, 0, "Depth, m", 100);
  // The x legend is set after the call because One returns nothing. Indexing by 118 works because
  // entries are stored at their identifier.
  GrData[118].xLeg = "Water content, %";

  One(200, "Annual N2O denitrification", gkAnnual, Bar, 118, "( kg N / ha ) / yr");
  One(201, "Annual total denitrification", gkAnnual, Bar, 119, "( kg N / ha ) / yr");
  // A factor of 1000 goes with the gram legends of the monthly and daily nitrogen-loss graphs.
  Stats(202, "Monthly N2O denitrification", gkMonthStats, 118, "( g N / ha ) / month", 1000);
  Stats(203, "Monthly denitrification", gkMonthStats, 119, "( g N / ha ) / month", 1000);
  Multi(204, "Denitrification", gkDaily, Line, "( g N / ha ) / day", 1000, {{118, "N2O"}, {117, "N2"}});
  One(205, "Annual volatilization", gkAnnual, Bar, 116, "( kg N / ha ) / yr");
  Stats(206, "Monthly volatilization", gkMonthStats, 116, "( g N / ha ) / month", 1000);
  One(207, "Volatilization", gkDaily, Line, 116, "( g N / ha ) / day", 1000);
  One(208, "Annual N leaching", gkAnnual, Bar, 115, "( kg N / ha ) / yr");
  Stats(209, "Monthly N leaching", gkMonthStats, 115, "( kg N / ha ) / month");
  One(210, "N leaching", gkDaily, Line, 115, "( g N / ha ) / day", 1000);
  One(211, "Annual dung N in", gkAnnual, Bar, 155, "( kg N / ha ) / yr");
  One(212, "Annual urine N in", gkAnnual, Bar, 156, "( kg N / ha ) / yr");
  One(213, "Annual fertilizer N", gkAnnual, Bar, 157, "( kg N / ha ) / yr");
  Stats(214, "Monthly fertilizer N", gkMonthStats, 157, "( kg N / ha ) / month");

  TGrCurveList layers, layersC;
  // Five 10 cm layers: i = 0 gives "0-10 cm" with items 123 and 128, and i = 4 gives "40-50 cm"
  // with items 127 and 132.
  for (Integer i = 0; i < 5; ++i) {
    const std::string legend = std::to_string(10 * i) + "-" + std::to_string(10 * (i + 1)) + " cm";
    layers.emplace_back(123 + i, legend);
    layersC.emplace_back(128 + i, legend);
  }
  // An explicit prefix replaces the default "title: ", giving curve titles such as "Soil carbon %:
  // 0-10 cm".
  Multi(216, "Soil carbon %, 10cm layers", gkDaily, Line, "% carbon", 1, layers, "Soil carbon %: ");
  Multi(217, "Soil carbon, 10cm layers", gkDaily, Line, "( t C / ha ) / 10cm", 1, layersC, "Soil carbon: ");
  Multi(218, "Soil carbon % to 30cm", gkDaily, Line, "% carbon", 1,
        {{133, "Total"}, {134, "Fast"}, {135, "Slow"}, {136, "Inert"}});
  Multi(219, "Soil carbon to 30cm", gkDaily, Line, "( t C / ha ) / 30cm", 1,
        {{137, "Total"}, {138, "Fast"}, {139, "Slow"}, {140, "Inert"}});
  Multi(220, "C:N (30 cm)", gkDaily, Line, "C:N", 1,
        {{145, "Total"}, {146, "F+S"}, {147, "Fast"}, {148, "Slow"}, {149, "Inert"}});
  Multi(221, "Soil carbon", gkDaily, Line, "t C / ha", 1, {{141, "Total"}, {142, "Fast"}, {143, "Slow"}, {144, "Inert"}});
  // Multi returns the entry, so the profile graph's x legend is set on the result directly. Items
  // 1 to 6 in these profile graphs are layer items, not paddock items.
  Multi(222, "N concentration", gkProfile, Line, "Depth, m", 1, {{1, "NO3"}, {2, "NH4"}}).xLeg = "N concentration, ppm";
  Multi(281, "N concentration", gkProfile, Line, "Depth, m", 1, {{1, "Total"}, {2, "Bulk"}, {3, "Patch"}}).xLeg =
      "NO3-N, kg N / ha";
  Multi(282, "N concentration", gkProfile, Line, "Depth, m", 1, {{4, "Total"}, {5, "Bulk"}, {6, "Patch"}}).xLeg =
      "NH4-N, ppm";
  One(283, "Annual dung C in", gkAnnual, Bar, 154, "( kg C / ha ) / yr");
  One(284, "Annual N mineralization", gkAnnual, Bar, 174, "( kg N / ha ) / yr");
  Stats(285, "N mineralization (0-30cm)", gkMonthStats, 174, "( kg N / ha ) / month");
  One(286, "N mineralization (0-30cm)", gkDaily, Line, 174, "( g N / ha ) / day", 1000);
  One(287, "Patch proportion", gkDaily, Line, 158, "Paddock proportion, %", 100);
  Stats(288, "Monthly dung C", gkMonthStats, 154, "( kg C / ha ) / month");
  Stats(289, "Monthly dung N", gkMonthStats, 155, "( kg N / ha ) / month");
  Multi(290, "Monthly urine N", gkDaily, Line, "t dwt / ha", 1, {{121, "Soil surface"}, {120, "Litter"}});
  One(291, "Dung C inputs", gkDaily, Bar, 154, "( kg C / ha ) / day");
  One(292, "Dung N inputs", gkDaily, Bar, 155, "( kg N / ha ) / day");
  One(293, "urine N inputs", gkDaily, Bar, 156, "( kg N / ha ) / day");
}

// Balance and greenhouse-gas graphs, identifiers 300 to 307 and 400 to 417. The graphs that show
// CO2e from a gas item are defined with scale 1 here, and ApplySettings replaces their factors
// with the run's coefficients.
void TGrStuff::DefineBalanceAndGas() {
  One(300, "Carbon balance", gkAnnual, Bar, 160, "( kg C / ha ) / year");
  One(301, "Nitrogen balance", gkAnnual, Bar, 161, "( kg N / ha ) / year");
  One(302, "Water balance", gkAnnual, Bar, 162, "mm / year");
  One(303, "Soil carbon balance", gkAnnual, Bar, 169, "( t C / ha ) / yr", 0.001f);
  One(304, "Fast soil carbon balance", gkAnnual, Bar, 170, "( t C / ha ) / yr", 0.001f);
  One(305, "Slow soil carbon balance", gkAnnual, Bar, 171, "( t C / ha ) / yr", 0.001f);
  One(306, "Fast pool half-life", gkAnnual, Bar, 172, "Half life, yr");
  One(307, "Slow pool half-life", gkAnnual, Bar, 173, "Half life, yr");

  // The factor -0.001 reverses the sign of the stored values for a legend in tonnes.
  One(400, "Annual net carbon input", gkAnnual, Bar, 163, "( t C / ha ) / yr", -0.001f);
  One(401, "Annual CO2e emission", gkAnnual, Bar, 175, "( t CO2e / ha ) / yr", 0.001f);
  One(402, "Annual N2O denitrification", gkAnnual, Bar, 118, "( kg N / ha ) / yr");
  One(403, "Annual N2O denitrification as CO2e", gkAnnual, Bar, 118, "( t CO2e / ha ) / yr");
  // 1.3333333 is the C-to-CH4 ratio 16/12, the same ratio as CtoCH4 in VDGrStuff.cpp.
  One(404, "Annual CH4 emission", gkAnnual, Bar, 166, "( kg CH4 / ha ) / yr", 1.3333333f);
  One(405, "Annual CH4 emission as CO2e", gkAnnual, Bar, 166, "( t CO2e / ha ) / yr");
  Multi(406, "Paddock carbon balance", gkDaily, Line, "( kg C / ha ) / day", 1,
        {{163, "Net"}, {19, "Phys"}, {153, "Pdk resp"}, {164, "Stock resp"}});
  Multi(407, "Paddock respiration", gkDaily, Line, "( kg C / ha ) / day", 1,
        {{153, "Total"}, {152, "Soil"}, {150, "Litter"}, {151, "Dung"}});
  One(408, "Stock emission", gkDaily, Line, 166, "( kg CH4 / ha ) / day", 1.3333333f);
  One(409, "Stock emission", gkDaily, Line, 166, "( kg CO2e / ha ) / day");
  One(410, "Denitrification", gkDaily, Line, 118, "( g N / ha ) / day", 1000);
  One(411, "Denitrification", gkDaily, Line, 118, "( g CO2e / ha ) / day");
  One(412, "Soil carbon emission", gkAnnual, Bar, 169, "( t C / ha ) / yr", -0.001f);
  // -0.0036666667 is -0.001 × 44/12: tonnes of carbon become tonnes of CO2, with the sign reversed
  // as in graph 412.
  One(413, "Soil carbon emission as CO2e", gkAnnual, Bar, 169, "( t CO2e / ha ) / yr", -0.0036666667f);
  One(414, "Annual CH4 emission", gkAnnual, Bar, 167, "( kg CH4 / ha ) / yr", 1.3333333f);
  One(415, "Annual fire CH4 emission", gkAnnual, Bar, 167, "( t CO2e / ha ) / yr");
  One(416, "Annual N2O emission", gkAnnual, Bar, 168, "( kg N / ha ) / yr");
  One(417, "Annual N2O emission", gkAnnual, Bar, 168, "( t CO2e / ha ) / yr");
  // These seven graphs name the run's factors in their titles. Graph 401 is flagged too, but
  // ApplySettings leaves its own scale of 0.001 untouched.
  for (Integer id : {401, 403, 405, 409, 411, 415, 417}) GrData[static_cast<std::size_t>(id)].ShowsGHGFactors = true;
}

// Animal graphs 600 to 616 lie between gr_pdk_mx and gr_an_mx, so AnimalGraph holds for them;
// climate graphs 701 to 709 lie above gr_an_mx, so ClimateGraph holds.
void TGrStuff::DefineAnimalAndClimate() {
  One(600, "Annual intake", gkAnnual, Bar, 1, "( kg / animal ) / year");
  One(601, "Annual pasture intake", gkAnnual, Bar, 2, "( kg / animal ) / year");
  One(602, "Annual forage intake", gkAnnual, Bar, 3, "( kg / animal ) / year");
  One(603, "Annual concentrate intake", gkAnnual, Bar, 4, "( kg / animal ) / year");
  One(604, "Annual mixed ration intake", gkAnnual, Bar, 5, "( kg / animal ) / year");
  Multi(605, "Intake", gkDaily, Line, "( kg dwt / animal ) / day", 1,
        {{1, "Total"}, {2, "Pasture"}, {4, "Concentrate"}, {5, "Mixed ration"}, {3, "Forage"}, {6, "Milk (dwt equiv)"}});
  // The requirement curves are defined beyond the one curve drawn.
  Multi(606, "ME intake", gkDaily, Line, "( MJ / animal ) / day", 1,
        {{7, "ME intake"}, {8, "ME req"}, {9, "ME max req"}}).NoCrvs = 1;
  // Multi titled the only drawn curve "ME intake: ME intake"; this line gives it the bare graph
  // title instead.
  GrData[606].CurveTitle[1] = GrData[606].CurveTitle[0];
  Multi(607, "Animal weight", gkDaily, Line, "kg", 1, {{11, "Total"}, {12, "Protein"}, {14, "Water"}, {13, "Fat"}});
  One(608, "Stock density", gkDaily, Line, 15, "Animals / ha");
  Stats(609, "Stock density", gkDayStats, 15, "Animals / ha");
  // The five milk graphs get an empty y legend and scale 1 here; ApplySettings fills both from the
  // milk unit.
  One(grMilkAnnual, "Annual lactation", gkAnnual, Bar, 16, "");
  One(grMilk, "Lactation", gkDaily, Line, 16, "");
  Stats(grMilkStats, "Lactation", gkDayStats, 16, "");
  One(grFCE, "FCE", gkDaily, Line, 17, "");
  Stats(grFCEStats, "FCE", gkDayStats, 17, "");
  // 1333.3333 is 1000 × 16/12, the CtoCH4 ratio in gram units.
  One(615, "Methane emission", gkDaily, Line, 18, "g CH4 / day", 1333.3333f);
  One(616, "Pasture intake digestibility, %", gkDaily, Line, 10, "Digestibility, %", 100);

  // Climate items have their own numbering from 0: item 0 feeds the daily, monthly and annual rain
  // graphs.
  One(701, "Daily rain", gkDaily, Bar, 0, "Rain, mm / day");
  Multi(702, "Temperature", gkDaily, Line, "Temp, °C", 1, {{1, "T max"}, {2, "T mean"}, {3, "T min"}});
  Multi(703, "Potential transp", gkDaily, Line, "Potential transp, mm / day", 1, {{4, "C3"}, {5, "C4"}});
  Stats(704, "Monthly rain", gkMonthStats, 0, "mm / month");
  Stats(705, "Monthly C3 potential transp", gkMonthStats, 4, "mm / month");
  Stats(706, "Monthly C4 potential transp", gkMonthStats, 5, "mm / month");
  One(707, "Annual rain", gkAnnual, Bar, 0, "mm / year");
  One(708, "Annual potential transp, C3", gkAnnual, Bar, 4, "mm / year");
  One(709, "Annual potential transp, C4", gkAnnual, Bar, 5, "mm / year");
}

}  // namespace verda
