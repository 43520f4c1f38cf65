// The regrowth analysis page: its inputs start from the analysis defaults shared with verda-cli.
#include "ui/editors/RegrowthPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "io/AnalysisDefaults.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/pages/PageParts.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {

namespace {

// GraphTexts is indexed by graph position 0..3. Run selects the series in the same order
// (DryWeight, GrowthRate, MeanGrowthRate, LAI), so a title and its y legend must stay in step with
// that selection.
struct TGraphText {
  const char* Title;
  const char* YLegend;
};
constexpr TGraphText GraphTexts[4] = {{"Dry weight", "t d.wt/ha"},
                                      {"Growth rate", "kg d.wt/ha/day"},
                                      {"Mean growth rate", "kg d.wt/ha/day"},
                                      {"Leaf area index", "LAI"}};

}  // namespace

// Every floating input is made here. The limits and the value are narrowed from double to Single.
// OnSpinEdit connects the edit's changes to InputsChanged, so the owner hears about any edited
// input. The form rows are labelled with each edit's accessibleName().
TSSpinEdit* TRegrowthPage::Number(const QString& caption, double min, double max, double step, double value) {
  auto* e = NewSSE(caption, static_cast<Single>(min), static_cast<Single>(max), static_cast<Single>(step), this);
  e->SetValue(static_cast<Single>(value));
  e->setMaximumWidth(120);
  OnSpinEdit(e, this, &TRegrowthPage::InputsChanged);
  return e;
}

TRegrowthPage::TRegrowthPage(const TVDGraphOptions* graphOptions, QWidget* parent) : QWidget(parent) {
  const TRegrowthInputs d = RegrowthDefaults();
  auto* grid = new QGridLayout(this);
  auto* inputs = new QFormLayout;
  SSE_Radiation = Number("Daily solar radiation, MJ/m2", 0, 40, 0.1, d.Radiation);
  SSE_DayLength = Number("Day length, hours", 1, 24, 0.1, d.DayLength);
  SSE_Tmin = Number("Minimum temperature, °C", -20, 50, 0.1, d.Tmin);
  SSE_Tmax = Number("Maximum temperature, °C", -20, 50, 0.1, d.Tmax);
  SSE_CO2 = Number("CO2, ppm", 100, 2000, 1, d.CO2);
  for (TSSpinEdit* e : {SSE_Radiation, SSE_DayLength, SSE_Tmin, SSE_Tmax, SSE_CO2}) inputs->addRow(e->accessibleName(), e);
  for (int k = 0; k < 4; ++k) {
    const QString name = QString("#%1").arg(k + 1);
    const auto ku = static_cast<std::size_t>(k);
    // Residual k takes the default's k-th residual when there is one, and 0 otherwise. Its
    // checkbox is ticked only when that default exists. For example, two default residuals give
    // rows 1 and 2 ticked with their values, and rows 3 and 4 at 0 and unticked.
    SSE_Residual[ku] = Number("Residual " + name + ", t d.wt/ha", 0, 10, 0.1,
                              ku < d.Residuals.size() ? d.Residuals[ku] : 0.0);
    ChB_Residual[ku] = new QCheckBox("Include " + name, this);
    ChB_Residual[ku]->setAccessibleName("Include " + name);
    ChB_Residual[ku]->setChecked(ku < d.Residuals.size());
    connect(ChB_Residual[ku], &QCheckBox::clicked, this, &TRegrowthPage::InputsChanged);
    auto* row = new QHBoxLayout;
    row->addWidget(SSE_Residual[ku]);
    row->addWidget(ChB_Residual[ku]);
    inputs->addRow(SSE_Residual[ku]->accessibleName(), row);
  }
  // The duration edit is an integer edit made outside Number. Its exit, up and down signals are
  // therefore connected to InputsChanged by hand below.
  ISE_Days = new TISpinEdit(this);
  ISE_Days->setAccessibleName("Regrowth duration, days");
  ISE_Days->SetMinValue(1);
  ISE_Days->SetMaxValue(365);
  ISE_Days->SetValue(d.Days);
  ISE_Days->setMaximumWidth(120);
  connect(ISE_Days, &TSpinEditBase::OnExit, this, &TRegrowthPage::InputsChanged);
  connect(ISE_Days, &TSpinEditBase::OnUpClick, this, &TRegrowthPage::InputsChanged);
  connect(ISE_Days, &TSpinEditBase::OnDownClick, this, &TRegrowthPage::InputsChanged);
  inputs->addRow(ISE_Days->accessibleName(), ISE_Days);
  Lbl_Message = new QLabel(this);
  inputs->addRow(Lbl_Message);
  grid->addLayout(inputs, 0, 0, 2, 1);
  for (int i = 0; i < 4; ++i) {
    auto* g = new TGraphWidget(this);
    g->setAccessibleName(GraphTexts[i].Title);
    g->SetGraphOptions(graphOptions);
    g->SetCurveSwitching(false);
    g->Graph().SetTitle(GraphTexts[i].Title);
    g->Graph().SetXLegend("Days");
    g->Graph().SetYLegend(GraphTexts[i].YLegend);
    g->setMinimumSize(300, 250);
    FGraphs[static_cast<std::size_t>(i)] = g;
    // Graph i goes to row i / 2 and column 1 + i % 2. Graphs 0 and 1 fill row 0, graphs 2 and 3
    // fill row 1, and the inputs span both rows in column 0.
    grid->addWidget(g, i / 2, 1 + i % 2);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
}

TRegrowthInputs TRegrowthPage::Inputs() const {
  TRegrowthInputs in;
  in.Radiation = SSE_Radiation->Value();
  in.DayLength = SSE_DayLength->Value();
  in.Tmin = SSE_Tmin->Value();
  in.Tmax = SSE_Tmax->Value();
  in.CO2 = SSE_CO2->Value();
  // Only the ticked rows are sent, in row order. For example, ticking rows 1 and 3 sends two
  // residuals. An unticked row keeps its value in its edit but is not passed.
  in.Residuals.clear();
  for (std::size_t k = 0; k < 4; ++k)
    if (ChB_Residual[k]->isChecked()) in.Residuals.push_back(SSE_Residual[k]->Value());
  in.Days = ISE_Days->Value();
  return in;
}

void TRegrowthPage::Run(const TKWPlant& plant) {
  const TRegrowthInputs in = Inputs();
  const TRegrowthResult r = RunRegrowthAnalysis(plant, in);
  Lbl_Message->setText(QString::fromStdString(r.Message));
  for (std::size_t i = 0; i < 4; ++i) {
    TKWGraph2& g = FGraphs[i]->Graph();
    g.Clear();
    // Each result curve k becomes graph curve k + 1, since g.x and g.y are filled from index 1.
    // The number of points is set from the duration in days. Each x value is the step index s of
    // the series.
    g.SetNoCurves(static_cast<Integer>(r.Curves.size()));
    g.SetNoPts(in.Days);
    std::vector<std::string> keys;
    for (std::size_t k = 0; k < r.Curves.size(); ++k) {
      const TRegrowthCurve& c = r.Curves[k];
      const std::vector<Single>& values = i == 0 ? c.DryWeight : i == 1 ? c.GrowthRate : i == 2 ? c.MeanGrowthRate : c.LAI;
      for (std::size_t s = 0; s < values.size(); ++s) {
        g.x[static_cast<int>(k) + 1][static_cast<int>(s)] = static_cast<Single>(s);
        g.y[static_cast<int>(k) + 1][static_cast<int>(s)] = values[s];
      }
      // A curve's key is its residual with one decimal in a width of 4. For example, 1.5 becomes "
      // 1.5".
      keys.push_back(QString::asprintf("%4.1f", static_cast<double>(c.Residual)).toStdString());
    }
    g.SetKeyText(keys);
    // The key is hidden when no residual was ticked and so no curves were drawn.
    g.SetShowKey(!keys.empty());
    FGraphs[i]->ShowAllCurves();
    FGraphs[i]->DrawGraph();
  }
}

}  // namespace verda::ui
