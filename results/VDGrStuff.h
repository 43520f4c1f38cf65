// The catalogue of result graphs: for each graph identifier the stored items it plots, the kind of
// view, bar or line, legends and titles, curve colours and line types and the display scale factor.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "results/GraphTypes.h"

namespace verda {

class TKWsim;

using TGrCurveInts = TBoundArray<Integer, 1, MaxGraphCurves>;
// Curves of a definition as (item, legend) pairs.
using TGrCurveList = std::vector<std::pair<Integer, std::string>>;

// The views of a definition: one value per year, monthly statistics, daily values of a year,
// month-end values of a year, day-of-year statistics, and the soil profile of a day.
enum TGrKind : Integer { gkAnnual = 0, gkMonthStats = 1, gkDaily = 2, gkMonthEnd = 3, gkDayStats = 4, gkProfile = 5 };

// Identifier families: paddock graphs below gr_pdk_mx, animal graphs below gr_an_mx, climate
// graphs below gr_clm_mx.
constexpr Integer gr_pdk_mx = 599;
constexpr Integer gr_an_mx = 699;
constexpr Integer gr_clm_mx = 799;
// Graphs whose definitions depend on the paddock's species or on settings.
constexpr Integer grSpDryWeight = 19, grSpShare = 20, grSpGrowth = 21, grSpNconc = 23, grSpGLF_N = 28;
constexpr Integer grMilkAnnual = 610, grMilk = 611, grMilkStats = 612, grFCE = 613, grFCEStats = 614;
constexpr Integer grReserved = 215;

// One graph definition. Curve lists hold entry 0 for the graph and entries 1..NoCrvs for curves.
struct TGrData {
  Integer GrID = -1;  // -1: the identifier holds no definition
  Integer NoCrvs = 0;
  TCurveFlags ImplementCurve;
  TGrCurveInts CrvID{};
  TGraphType GrType = TGraphType::Line;
  Integer GrKind = gkAnnual;
  bool GrDepth = false;
  bool GrSpInfo = false;
  Single sf = 1;
  Single YRangeMn = 0.15f;
  bool reciprocate = false;
  bool ShowsGHGFactors = false;  // a CO2e graph: its title names the factors of the run
  std::string xLeg, yLeg;
  std::vector<std::string> CurveLegend, CurveTitle, CurveText_mnu;
  TGrCurveInts LC{};
  TCurveLineTypes LT;
  TCurveFlags ShowCurve;

  TGrData();
  bool Defined() const { return GrID >= 0; }
  // Family of the stored items: paddock, animal or climate by the identifier range.
  bool AnimalGraph() const { return GrID >= gr_pdk_mx && GrID < gr_an_mx; }
  bool ClimateGraph() const { return GrID >= gr_an_mx; }
  // Text of list entry i; empty beyond the list.
  static const std::string& Entry(const std::vector<std::string>& list, int i);
};

class TGrStuff {
 public:
  TGrStuff();

  // The simulation read for species names, milk solids content and greenhouse-gas coefficients;
  // without one the settings-dependent values keep litres and coefficients of 1.
  TKWsim* KWsim() const { return FKWsim; }
  void SetKWsim(TKWsim* value) { FKWsim = value; }
  bool MilkUnits_L() const { return FMilkUnits_L; }
  void SetMilkUnits_L(bool value) { FMilkUnits_L = value; }
  Integer GrStuffNo() const { return FGrStuffNo; }

  // Rebuilds every definition with the current settings.
  void Init();
  // Makes definition grNo an eight-curve statistics graph (mean, median, percentiles, extremes).
  void SetPercentiles(Integer grNo);
  // Index of the definition with identifier id; 1 when there is none.
  Integer fn_gr_index(Integer id) const;
  // Rebuilds the species graphs for the implemented pasture species of paddock pdkNo.
  void UpdateSpeciesGraphs(Integer pdkNo);

  std::vector<TGrData> GrData;

 private:
  TGrData& Def(Integer id, const std::string& title, Integer kind, TGraphType type, const std::string& yLeg,
               Single sf = 1);
  TGrData& Curves(TGrData& d, const TGrCurveList& curves, const std::string& titlePrefix);
  // A graph of one curve titled as the graph; an eight-curve statistics graph of one item; a
  // graph of several curves titled prefix + legend (the graph title and ": " by default).
  void One(Integer id, const std::string& title, Integer kind, TGraphType type, Integer item, const std::string& yLeg,
           Single sf = 1);
  void Stats(Integer id, const std::string& title, Integer kind, Integer item, const std::string& yLeg, Single sf = 1);
  TGrData& Multi(Integer id, const std::string& title, Integer kind, TGraphType type, const std::string& yLeg,
                 Single sf, const TGrCurveList& curves, const std::string& prefix = "");
  void DefineAnnualAndPlant();
  void DefineWaterAndSoil();
  void DefineBalanceAndGas();
  void DefineAnimalAndClimate();
  // The species graphs for the given (slot, name) species; without species only the totals.
  void FillSpeciesGraphs(const TGrCurveList& species);
  void ApplySettings();

  bool FMilkUnits_L = true;
  Integer FGrStuffNo = 710;
  TKWsim* FKWsim = nullptr;
};

}  // namespace verda
