// Nitrogen: the potential uptake of nitrate and ammonium against their concentration in the soil
// by one tonne of root dry weight per hectare, and the N remobilised from senescing tissue against
// the tissue's N.
#include "model/KWPlantResponses.h"
#include "ui/editors/plantgraphs/PlantGraphPanels.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

constexpr double PerHa = 10000;                  // kg/ha per kg/m2
constexpr double RootC = 1 / 22.222222222222222;  // kg C/m2 in 1 t root d.wt/ha
constexpr double GramsPerKgPerPct = 10;          // g/kg per % of dry weight

class TNitrogenUptakeGraphs : public TPlantGraphPanel {
 public:
  explicit TNitrogenUptakeGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    FGraph = AddGraph("Potential nitrogen uptake", "Mineral N in the soil, ppm",
                      "kg N/ha/day per t root d.wt/ha");
    // The two coefficients are often equal: ammonium dashed over nitrate.
    FGraph->Graph().SetLineType(2, TLineType::Dashed);
  }
  void Draw(const TKWPlant& plant) override {
    const TPlantParams& p = plant.Params();
    TCurve no3{"Nitrate", Samples(0, 50, 51), {}};
    TCurve nh4{"Ammonium", no3.x, {}};
    for (double ppm : no3.x) {
      no3.y.push_back(PotentialNuUptake(p.lam_nu[csNO3], ppm, RootC, 1) * PerHa);
      nh4.y.push_back(PotentialNuUptake(p.lam_nu[csNH4], ppm, RootC, 1) * PerHa);
    }
    SetCurves(*FGraph, {no3, nh4});
  }

 private:
  TGraphWidget* FGraph;
};

class TRemobilisationGraphs : public TPlantGraphPanel {
 public:
  explicit TRemobilisationGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    FGraph = AddGraph("Potential nitrogen remobilization", "N in senescing tissue, % d.wt",
                      "g N/kg d.wt senesced");
  }
  void Draw(const TKWPlant& plant) override {
    const Single f = plant.Params().fNu_remob[elN];
    TCurve tissue{"In senescing tissue", Samples(0, 6, 61), {}};
    TCurve remobilised{"Remobilised", tissue.x, {}};
    for (double pct : tissue.x) {
      const auto n = static_cast<Single>(pct * GramsPerKgPerPct);
      tissue.y.push_back(n);
      remobilised.y.push_back(RemobilisedNu(n, f));
    }
    SetCurves(*FGraph, {tissue, remobilised});
  }

 private:
  TGraphWidget* FGraph;
};

}  // namespace

TPlantGraphPanel* NewNitrogenUptakeGraphs(const TVDGraphOptions* options) {
  return new TNitrogenUptakeGraphs(options);
}
TPlantGraphPanel* NewRemobilisationGraphs(const TVDGraphOptions* options) {
  return new TRemobilisationGraphs(options);
}

}  // namespace verda::ui
