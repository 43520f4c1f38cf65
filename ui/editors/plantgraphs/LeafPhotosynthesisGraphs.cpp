// Leaf gross and net photosynthesis and dark respiration of the set's leaf against photon flux,
// temperature, CO2 or leaf nitrogen at the page's environment, and the leaf's CO2 function.
#include <QButtonGroup>

#include "io/AnalysisDefaults.h"
#include "ui/editors/plantgraphs/PlantGraphPanels.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {

namespace {

constexpr double DryMatterPercentPerNC = 45;  // % of dry weight per unit N:C

struct TAxis {
  const char* Legend;
  double Min, Max;
};
constexpr TAxis Axes[4] = {{"PPF, µmol/m2/s", 0, 2000},
                           {"Leaf temperature, °C", -5, 45},
                           {"CO2, ppm", 0, 1200},
                           {"Leaf N, % d.wt", 0, 6}};

class TLeafPhotosynthesisGraphs : public TPlantGraphPanel {
 public:
  explicit TLeafPhotosynthesisGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    // The constructor takes the defaults with false; Loaded then replaces leaf N with the default
    // that matches the loaded plant.
    const TLeafInputs d = LeafDefaults(false);
    FPPF = AddInput("PPF, µmol/m2/s", 0, 3000, 10, d.PPF);
    FT = AddInput("Leaf temperature, °C", -20, 60, 0.1, d.T);
    FC = AddInput("CO2, ppm", 0, 2000, 1, d.C);
    FN = AddInput("Leaf N, % d.wt", 0, 10, 0.01, d.LeafNPct);
    FChoice = AddChoice({"PPF", "Temperature", "CO2", "Leaf N"});
    FLeaf = AddGraph("Leaf gross photosynthesis", Axes[0].Legend, "µmol CO2/m2/s");
    FCO2 = AddGraph("CO2 function", "CO2, ppm", "CO2 factor");
  }
  // Leaf N is reset to LeafDefaults with !C3() on each load, while the PPF, temperature and CO2
  // controls keep their values.
  void Loaded(const TKWPlant& plant) override { FN->SetValue(static_cast<Single>(LeafDefaults(!plant.C3()).LeafNPct)); }
  void Draw(const TKWPlant& plant) override {
    // An id of -1, meaning no button is checked, is clamped to 0, so PPF is swept.
    const int by = std::max(0, FChoice->checkedId());
    const TAxis& axis = Axes[by];
    FLeaf->Graph().SetXLegend(axis.Legend);
    TCurve gross{"Gross", Samples(axis.Min, axis.Max, 81), {}};
    TCurve net{"Net", gross.x, {}}, dark{"Dark respiration", gross.x, {}};
    // The sweeps change this local copy of the leaf, not the plant's own leaf.
    TPleaf leaf = plant.Leaf();
    for (double x : gross.x) {
      // All four inputs are read from the controls at each point, and then the chosen one is
      // replaced by the sample. For example, with Temperature chosen, the sweep runs from -5 to 45
      // while PPF, CO2 and N stay at their control values.
      double in[4] = {FPPF->Value(), FT->Value(), FC->Value(), FN->Value()};
      in[by] = x;
      leaf.SetEnv({static_cast<Single>(in[0]), static_cast<Single>(in[1]), static_cast<Single>(in[2])});
      // Leaf N in % of dry weight becomes an N:C ratio; for example, 2.7 % gives 2.7 / 45 = 0.06.
      leaf.SetfN(static_cast<Single>(in[3] / DryMatterPercentPerNC));
      gross.y.push_back(leaf.Get_Pg_leaf());
      net.y.push_back(leaf.Get_Pn_leaf());
      dark.y.push_back(leaf.Get_Rd_leaf());
    }
    SetCurves(*FLeaf, {gross, net, dark});
    // The CO2 function always runs from 0 to 1200 ppm, whatever axis is chosen.
    TCurve factor{"CO2 factor", Samples(0, 1200, 81), {}};
    for (double C : factor.x) {
      // The leaf N stays as the sweep loop last set it: the control's value, or 6 % when leaf N is
      // the swept input.
      leaf.SetEnv({FPPF->Value(), FT->Value(), static_cast<Single>(C)});
      factor.y.push_back(leaf.fC());
    }
    SetCurves(*FCO2, {factor});
  }

 private:
  TSSpinEdit *FPPF, *FT, *FC, *FN;
  QButtonGroup* FChoice;
  TGraphWidget *FLeaf, *FCO2;
};

}  // namespace

TPlantGraphPanel* NewLeafPhotosynthesisGraphs(const TVDGraphOptions* options) {
  return new TLeafPhotosynthesisGraphs(options);
}

}  // namespace verda::ui
