// Canopy structure: the height of the sward against its leaf area index, and the light reaching
// and intercepted above each depth of the canopy.
#include <algorithm>

#include "ui/editors/plantgraphs/PlantGraphPanels.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

class THeightGraphs : public TPlantGraphPanel {
 public:
  explicit THeightGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    FGraph = AddGraph("Height vs LAI", "LAI", "Height, cm");
  }
  void Draw(const TKWPlant& plant) override {
    // The LAI axis runs to max(10, 3 × LAI_ht_h); for example, LAI_ht_h 2 gives 10, and 5 gives
    // 15.
    TCurve c{"Height", Samples(0, std::max(10.0, 3.0 * plant.Params().LAI_ht_h), 81), {}};
    for (double L : c.x) c.y.push_back(plant.fn_ht(static_cast<Single>(L)));
    SetCurves(*FGraph, {c});
  }

 private:
  TGraphWidget* FGraph;
};

class TLightGraphs : public TPlantGraphPanel {
 public:
  explicit TLightGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    FGraph = AddGraph("Light interception and attenuation", "LAI above", "Fraction of incident light");
  }
  void Draw(const TKWPlant& plant) override {
    const Single k = plant.Params().k_light;
    // Depth is measured as the LAI above the layer, sampled at 81 points from 0 to 8.
    TCurve reaching{"Reaching the layer", Samples(0, 8, 81), {}};
    TCurve intercepted{"Intercepted above", reaching.x, {}};
    for (double L : reaching.x) {
      // CalcLIkL gives the fraction of light reaching the layer at extinction coefficient k_light.
      // The intercepted fraction is its complement, so the two curves sum to 1 at every depth.
      const double f = TKWPlant::CalcLIkL(k, static_cast<Single>(L));
      reaching.y.push_back(f);
      intercepted.y.push_back(1 - f);
    }
    SetCurves(*FGraph, {reaching, intercepted});
  }

 private:
  TGraphWidget* FGraph;
};

}  // namespace

// Each factory returns a panel allocated with new that this file neither keeps nor frees.
TPlantGraphPanel* NewHeightGraphs(const TVDGraphOptions* options) { return new THeightGraphs(options); }
TPlantGraphPanel* NewLightGraphs(const TVDGraphOptions* options) { return new TLightGraphs(options); }

}  // namespace verda::ui
