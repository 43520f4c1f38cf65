// The distribution of the roots with depth once the root front has reached the maximum rooting
// depth, relative to the density at the surface.
#include "model/KWPlantResponses.h"
#include "ui/editors/plantgraphs/PlantGraphPanels.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

class TRootGraphs : public TPlantGraphPanel {
 public:
  explicit TRootGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    FGraph = AddGraph("Root distribution", "Relative root density", "Depth, m");
    FGraph->Graph().SetDepthGraph(true);
  }
  // Depths are drawn downwards: y holds minus the depth.
  void Draw(const TKWPlant& plant) override {
    const TPlantParams& p = plant.Params();
    TCurve c{"Roots", {}, {}};
    for (double z : Samples(0, p.Wr_depth_mx, 61)) {
      c.x.push_back(RootDistn(p, p.Wr_depth_mx, z));
      c.y.push_back(-z);
    }
    SetCurves(*FGraph, {c});
  }

 private:
  TGraphWidget* FGraph;
};

}  // namespace

TPlantGraphPanel* NewRootGraphs(const TVDGraphOptions* options) { return new TRootGraphs(options); }

}  // namespace verda::ui
