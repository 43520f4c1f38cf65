// Leaf appearance against temperature, as a rate (leaves per day) or an interval (days per leaf),
// and the scale factor of leaf flux against the water growth-limiting factor.
#include <algorithm>

#include <QButtonGroup>

#include "ui/editors/plantgraphs/PlantGraphPanels.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

// Intervals longer than this many minimum intervals are left off the curve: near the minimum
// temperature the interval grows without bound.
constexpr double LongestInterval = 10;

class TLeafAppearanceGraphs : public TPlantGraphPanel {
 public:
  explicit TLeafAppearanceGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    FChoice = AddChoice({"Rate", "Interval"});
    FGraph = AddGraph("Leaf appearance rate", "Temperature, °C", "Leaves/day");
  }
  void Draw(const TKWPlant& plant) override {
    const TPlantParams& p = plant.Params();
    const bool interval = FChoice->checkedId() == 1;
    TKWGraph2& g = FGraph->Graph();
    g.SetTitle(interval ? "Leaf appearance interval" : "Leaf appearance rate");
    g.SetYLegend(interval ? "Days/leaf" : "Leaves/day");
    const double a = std::min(-5.0, p.LAR_Tmn - 5.0), b = std::max(40.0, p.LAR_Topt + 10.0);
    TCurve c{interval ? "Interval" : "Rate", {}, {}};
    for (double T : Samples(a, b, 91)) {
      const double rate = plant.fn_LAR_T(static_cast<Single>(T));
      if (!interval) {
        c.x.push_back(T);
        c.y.push_back(rate);
      } else if (rate > 0 && 1 / rate <= LongestInterval * p.Leaf_interval_ref) {
        c.x.push_back(T);
        c.y.push_back(1 / rate);
      }
    }
    SetCurves(*FGraph, {c});
  }

 private:
  QButtonGroup* FChoice;
  TGraphWidget* FGraph;
};

class TLeafFluxWaterGraphs : public TPlantGraphPanel {
 public:
  explicit TLeafFluxWaterGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    FGraph = AddGraph("GLF water scale factor", "GLFwater", "Scale factor of leaf flux");
  }
  void Draw(const TKWPlant& plant) override {
    TCurve c{"Scale factor", Samples(0, 1, 51), {}};
    for (double g : c.x) c.y.push_back(plant.fn_LAR_GLFwater(static_cast<Single>(g)));
    SetCurves(*FGraph, {c});
  }

 private:
  TGraphWidget* FGraph;
};

}  // namespace

TPlantGraphPanel* NewLeafAppearanceGraphs(const TVDGraphOptions* options) {
  return new TLeafAppearanceGraphs(options);
}
TPlantGraphPanel* NewLeafFluxWaterGraphs(const TVDGraphOptions* options) { return new TLeafFluxWaterGraphs(options); }

}  // namespace verda::ui
