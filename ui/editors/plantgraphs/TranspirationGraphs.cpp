// The transpiration factor of a soil layer against its water content, for a layer with wilting
// point 10 %, field capacity 30 % and saturation 45 % (volumetric).
#include "model/KWPlantResponses.h"
#include "ui/editors/plantgraphs/PlantGraphPanels.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

constexpr Single WiltingPoint = 0.10f, FieldCapacity = 0.30f, Saturation = 0.45f;
constexpr double Pct = 100;

class TTranspirationGraphs : public TPlantGraphPanel {
 public:
  explicit TTranspirationGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    FGraph = AddGraph("Transpiration factor", "Soil water, % v/v (wilting point 10, field capacity 30, saturation 45)",
                      "Transpiration factor");
  }
  void Draw(const TKWPlant& plant) override {
    const TPlantParams& p = plant.Params();
    const Single thR = TranspDeclineStart(WiltingPoint, FieldCapacity, p.th_r_coeff);
    TCurve c{"Factor", Samples(0, Saturation * Pct, 91), {}};
    for (double pct : c.x)
      c.y.push_back(TranspFactor(pct / Pct, WiltingPoint, thR, FieldCapacity, Saturation, p.th_sat_coeff));
    SetCurves(*FGraph, {c});
  }

 private:
  TGraphWidget* FGraph;
};

}  // namespace

TPlantGraphPanel* NewTranspirationGraphs(const TVDGraphOptions* options) { return new TTranspirationGraphs(options); }

}  // namespace verda::ui
