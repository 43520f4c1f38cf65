/*
 * Builds the table of graph definitions, indexed by graph identifier, and adjusts it to the
 * current settings. Init sizes the table. The family definers then fill entries through Def, which
 * resets an entry, followed by Curves, One, Stats or Multi, which append curves. ApplySettings
 * runs last and overwrites the units and scale factors that depend on the milk unit and on the
 * simulation's greenhouse-gas coefficients. Each curve list keeps entry 0 for the graph itself, so
 * curve k sits at index k of every list.
 */
#include "results/VDGrStuff.h"

#include "farm/KWSim.h"

namespace verda {

namespace {

// Texts and colour of one statistics curve: Legend goes to the legend list, Title to the curve
// title and Menu to the menu list.
struct TStatCurve {
  const char* Legend;
  const char* Title;
  const char* Menu;
  Integer Colour;
};

// Curve k of a statistics graph draws statistic index StatOfCurve[k - 1] of the result store.
constexpr TStatCurve StatCurves[8] = {
    {"Mean --", "mean", "Mean", 2},
    {"Median", "median", "Median", 2},
    {"Max", "Maximum", "Maximum", 1},
    {"90 %ile", "90 percentile", "90 percentile", 3},
    {"75 %ile", "75 percentile", "75 percentile", 4},
    {"25 %ile", "25 percentile", "25 percentile", 5},
    {"10 %ile", "10 percentile", "10 percentile", 6},
    {"Min", "Minimum", "Minimum", 7}};

// Conversions of the stored gases: C to CH4 (16/12) and N to N2O (44/28).
constexpr double CtoCH4 = 1.3333333;
constexpr double NtoN2O = 1.5714286;

}  // namespace

// A fresh definition marks every curve implemented and solid but none shown; SetPercentiles and
// the species graphs turn implementation off where they need to.
TGrData::TGrData() {
  ImplementCurve.Fill(true);
  LT.Fill(TLineType::Solid);
  ShowCurve.Fill(false);
}

// A negative i and a too-large i both return a reference to one static empty string, so the result
// stays valid after the call.
const std::string& TGrData::Entry(const std::vector<std::string>& list, int i) {
  static const std::string empty;
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : empty;
}

TGrStuff::TGrStuff() = default;

// The order matters. Def resets an entry, so ApplySettings must run after the definers or its
// units and factors would be lost. Identifiers that no definer fills keep GrID -1 and stay
// undefined.
void TGrStuff::Init() {
  GrData.assign(static_cast<std::size_t>(FGrStuffNo), TGrData{});
  DefineAnnualAndPlant();
  DefineWaterAndSoil();
  DefineBalanceAndGas();
  DefineAnimalAndClimate();
  ApplySettings();
}

// Overwrites entry id wholesale, so curves of any earlier definition vanish. id must be below the
// table size, 710 by default. GrDepth is set only for soil-profile views.
TGrData& TGrStuff::Def(Integer id, const std::string& title, Integer kind, TGraphType type, const std::string& yLeg,
                       Single sf) {
  TGrData& d = GrData[static_cast<std::size_t>(id)];
  d = TGrData{};
  d.GrID = id;
  d.GrKind = kind;
  d.GrType = type;
  d.GrDepth = kind == gkProfile;
  d.yLeg = yLeg;
  d.sf = sf;
  d.CurveLegend = {title};
  d.CurveTitle = {title};
  d.CurveText_mnu = {title};
  return d;
}

// Curve k gets colour (k - 1) mod 10 + 1, so the eleventh curve reuses colour 1. With an empty
// prefix every curve title equals the graph title; otherwise it is the prefix followed by the
// legend.
TGrData& TGrStuff::Curves(TGrData& d, const TGrCurveList& curves, const std::string& titlePrefix) {
  for (const auto& [item, legend] : curves) {
    const Integer k = ++d.NoCrvs;
    d.CrvID[k] = item;
    d.LC[k] = (k - 1) % 10 + 1;
    d.CurveLegend.push_back(legend);
    d.CurveText_mnu.push_back(legend);
    d.CurveTitle.push_back(titlePrefix.empty() ? d.CurveTitle[0] : titlePrefix + legend);
  }
  return d;
}

void TGrStuff::One(Integer id, const std::string& title, Integer kind, TGraphType type, Integer item,
                   const std::string& yLeg, Single sf) {
  Curves(Def(id, title, kind, type, yLeg, sf), {{item, title}}, "");
}

// Only CrvID[1] is set: all eight statistics curves of the graph refer to this one item.
void TGrStuff::Stats(Integer id, const std::string& title, Integer kind, Integer item, const std::string& yLeg,
                     Single sf) {
  TGrData& d = Def(id, title, kind, TGraphType::Line, yLeg, sf);
  d.CrvID[1] = item;
  d.NoCrvs = 8;
  SetPercentiles(id);
}

TGrData& TGrStuff::Multi(Integer id, const std::string& title, Integer kind, TGraphType type, const std::string& yLeg,
                         Single sf, const TGrCurveList& curves, const std::string& prefix) {
  // A single curve takes the bare graph title. Several curves take "title: legend" unless a prefix
  // is given; for example, graph 12 "Dry weight" titles its curve "Dry weight: Live".
  const std::string p = curves.size() == 1 ? std::string() : (prefix.empty() ? title + ": " : prefix);
  return Curves(Def(id, title, kind, type, yLeg, sf), curves, p);
}

void TGrStuff::SetPercentiles(Integer grNo) {
  TGrData& d = GrData[static_cast<std::size_t>(grNo)];
  // Only the mean, curve 1, starts implemented and is drawn dashed; the other seven curves are
  // defined but off.
  d.ImplementCurve.Fill(false);
  d.ImplementCurve[1] = true;
  d.LT[1] = TLineType::Dashed;
  d.CurveLegend.resize(1);
  d.CurveTitle.resize(1);
  d.CurveText_mnu.resize(1);
  for (Integer k = 1; k <= 8; ++k) {
    const TStatCurve& c = StatCurves[k - 1];
    d.CurveLegend.emplace_back(c.Legend);
    d.CurveTitle.emplace_back(c.Title);
    d.CurveText_mnu.emplace_back(c.Menu);
    d.LC[k] = c.Colour;
  }
  d.NoCrvs = 8;
  // Every curve's own title names the graph, except the last (the minimum), which stays bare.
  for (Integer k = 1; k <= d.NoCrvs - 1; ++k)
    d.CurveTitle[static_cast<std::size_t>(k)] = d.CurveTitle[0] + ": " + d.CurveTitle[static_cast<std::size_t>(k)];
}

// Def stores each definition at its identifier, so a found index equals id. The scan still checks
// Defined, so unfilled entries never match.
Integer TGrStuff::fn_gr_index(Integer id) const {
  for (Integer i = 0; i < static_cast<Integer>(GrData.size()); ++i)
    if (GrData[static_cast<std::size_t>(i)].Defined() && GrData[static_cast<std::size_t>(i)].GrID == id) return i;
  return 1;
}

void TGrStuff::ApplySettings() {
  const bool litres = FMilkUnits_L;
  const Single solids = FKWsim != nullptr ? FKWsim->Animal(1).Params().fMilkSolids : 1.0f;
  const char* perYear = litres ? "( L / animal ) / year" : "( kg solids / animal ) / year";
  const char* perDay = litres ? "Litres / day" : "kg solids / day";
  const char* perKg = litres ? "Litres / kg" : "kg solids / kg";
  // Covers graphs 610 to 614: 610 is per year, 613 and 614 are per kg, and 611 and 612 are per
  // day. In litres the scale stays 1; otherwise it is the first animal's milk solids value, or 1
  // without a simulation.
  for (Integer id = grMilkAnnual; id <= grFCEStats; ++id) {
    TGrData& d = GrData[static_cast<std::size_t>(id)];
    d.yLeg = id == grMilkAnnual ? perYear : (id == grFCE || id == grFCEStats ? perKg : perDay);
    d.sf = litres ? 1.0f : solids;
  }

  // Each CO2e graph combines the run's coefficient with the element-to-gas ratio and a unit step.
  // For example, with coefficient 1 graph 403 gets 0.001 × 1.5714286 = 0.0015714286, and graph
  // 411, in grams, gets 1571.4286 = 1000 × NtoN2O.
  const TGHGfactors f = FKWsim != nullptr ? FKWsim->GHGfactors() : TGHGfactors{1, 1};
  auto set = [this](Integer id, double sf) { GrData[static_cast<std::size_t>(id)].sf = static_cast<Single>(sf); };
  set(403, f.N2OtoCO2e * 0.001 * NtoN2O);
  set(417, f.N2OtoCO2e * 0.001 * NtoN2O);
  set(405, f.CH4toCO2e * 0.001 * CtoCH4);
  set(409, f.CH4toCO2e * CtoCH4);
  set(411, f.N2OtoCO2e * 1571.4286);
  set(415, f.CH4toCO2e * 0.0013333333);

  // The carbon, nitrogen and water balance graphs get a minimum y range of 1 in place of the
  // default 0.15.
  for (Integer id : {300, 301, 302}) GrData[static_cast<std::size_t>(id)].YRangeMn = 1;
}

}  // namespace verda
