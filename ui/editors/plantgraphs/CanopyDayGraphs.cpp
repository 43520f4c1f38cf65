// The day's canopy carbon balance of a sward of the set's species: gross and net photosynthesis
// and the respiration against photon flux, mean temperature, CO2 or shoot dry weight at the page's
// environment; and, after defoliation, gross photosynthesis against the live leaf area left.
#include <QButtonGroup>

#include <QString>

#include "io/AnalysisDefaults.h"
#include "ui/editors/plantgraphs/PlantGraphPanels.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {

namespace {

constexpr double PerHa = 10000;  // kg/ha per kg/m2
constexpr const char* RateLegend = "kg C/ha/day";

// Describes one choice of swept input: its x legend, the range sampled, and a pointer to the
// TCanopyDayInputs member that the sweep overwrites.
struct TAxis {
  const char* Legend;
  double Min, Max;
  Single TCanopyDayInputs::*Field;
};
// The order matches the choice labels given to AddChoice, so a checked id from 0 to 3 indexes this
// array.
constexpr TAxis Axes[4] = {{"PPF, µmol/m2/s", 0, 1500, &TCanopyDayInputs::PPF},
                           {"Mean temperature, °C", -5, 40, &TCanopyDayInputs::Tmean},
                           {"CO2, ppm", 100, 1200, &TCanopyDayInputs::CO2},
                           {"Shoot dry weight, t/ha", 0.1, 6, &TCanopyDayInputs::DryWeight}};

class TCanopyDayGraphs : public TPlantGraphPanel {
 public:
  explicit TCanopyDayGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    const TCanopyDayInputs d = CanopyDayDefaults();
    // The controls allow wider ranges than the swept axes; for example, PPF can be set up to 2500
    // but is swept only to 1500.
    FPPF = AddInput("PPF while the sun is up, µmol/m2/s", 0, 2500, 10, d.PPF);
    FDayLength = AddInput("Day length, hours", 1, 24, 0.1, d.DayLength);
    FT = AddInput("Mean temperature, °C", -20, 50, 0.1, d.Tmean);
    FC = AddInput("CO2, ppm", 100, 2000, 1, d.CO2);
    FW = AddInput("Shoot dry weight, t/ha", 0.01, 20, 0.1, d.DryWeight);
    FChoice = AddChoice({"PPF", "Mean temperature", "CO2", "Dry weight"});
    // The x legend starts as PPF's, and Draw replaces it with the legend of the chosen axis.
    FGraph = AddGraph("Daily canopy photosynthesis", Axes[0].Legend, RateLegend);
  }
  void Draw(const TKWPlant& plant) override {
    // checkedId() returns -1 when no button is checked, and the clamp to 0 falls back to the PPF
    // axis.
    const TAxis& axis = Axes[std::max(0, FChoice->checkedId())];
    FGraph->Graph().SetXLegend(axis.Legend);
    // The inputs start from the defaults, so any field the controls don't set keeps its default
    // value.
    TCanopyDayInputs in = CanopyDayDefaults();
    in.PPF = FPPF->Value();
    in.DayLength = FDayLength->Value();
    in.Tmean = FT->Value();
    in.CO2 = FC->Value();
    in.DryWeight = FW->Value();
    const std::vector<double> x = Samples(axis.Min, axis.Max, 51);
    std::vector<TCurve> curves = {{"Gross photosynthesis", x, {}},   {"Net photosynthesis", x, {}},
                                  {"Respiration", x, {}},            {"Growth respiration", x, {}},
                                  {"Maintenance respiration", x, {}}};
    for (double v : x) {
      // Through the member pointer, only the swept input is overwritten at each point; the other
      // inputs keep their control values.
      in.*axis.Field = static_cast<Single>(v);
      const TCanopyDay d = CanopyDayAnalysis(plant, in);
      // The order matches the curve names listed above, so values[k] goes to curves[k].
      const Single values[5] = {d.Pg, d.Pn, d.Rd, d.Rg, d.Rm};
      // Multiplying by 10000 turns per-m2 rates into per-ha rates; for example, 0.0005 kg C/m2/day
      // becomes 5 kg C/ha/day.
      for (std::size_t k = 0; k < curves.size(); ++k) curves[k].y.push_back(values[k] * PerHa);
    }
    SetCurves(*FGraph, curves);
  }

 private:
  TSSpinEdit *FPPF, *FDayLength, *FT, *FC, *FW;
  QButtonGroup* FChoice;
  TGraphWidget* FGraph;
};

// Swards of increasing shoot dry weight at the canopy illustration's standard day.
class TDefoliationGraphs : public TPlantGraphPanel {
 public:
  explicit TDefoliationGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    const TCanopyDayInputs d = CanopyDayDefaults();
    // The legend is built once from the defaults, which are the same fixed day that Draw analyses.
    const std::string legend = QString("Live LAI (PPF %1 µmol/m2/s for %2 h, mean %3 °C, CO2 %4 ppm)")
                  .arg(d.PPF)
                  .arg(d.DayLength)
                  .arg(d.Tmean)
                  .arg(d.CO2)
                  .toStdString();
    FGraph = AddGraph("Canopy photosynthesis after defoliation", legend.c_str(), "Gross photosynthesis, kg C/ha/day");
  }
  void Draw(const TKWPlant& plant) override {
    TCanopyDayInputs in = CanopyDayDefaults();
    TCurve c{"Gross photosynthesis", {}, {}};
    // The sweep runs over shoot dry weight from 0.02 to 3, but each point is plotted at the live
    // LAI the analysis returns. The curve is therefore against the leaf area left, with its points
    // in order of weight.
    for (double w : Samples(0.02, 3, 51)) {
      in.DryWeight = static_cast<Single>(w);
      const TCanopyDay d = CanopyDayAnalysis(plant, in);
      c.x.push_back(d.LAI_live);
      c.y.push_back(d.Pg * PerHa);
    }
    SetCurves(*FGraph, {c});
  }

 private:
  TGraphWidget* FGraph;
};

}  // namespace

// Each factory allocates a new panel with new, and nothing in this file keeps or frees it.
TPlantGraphPanel* NewCanopyDayGraphs(const TVDGraphOptions* options) { return new TCanopyDayGraphs(options); }
TPlantGraphPanel* NewDefoliationGraphs(const TVDGraphOptions* options) { return new TDefoliationGraphs(options); }

}  // namespace verda::ui
