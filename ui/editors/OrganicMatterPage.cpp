// The organic matter illustration page: its inputs start from the illustration defaults shared with
// verda-cli, and the computation is the one `verda-cli soil organic` runs.
#include "ui/editors/OrganicMatterPage.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "io/AnalysisDefaults.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/pages/PageParts.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {

namespace {

// Captions of the check boxes and the curve keys. Index 0 is the total; Draw maps indexes 1 to 3
// to the pool TOMPool(k - 1), so the order must match that enum's Labile, Slow, Inert.
constexpr const char* PoolCaptions[4] = {"Total", "Labile", "Slow", "Inert"};

struct TGraphText {
  const char* Title;
  const char* YLegend;
};
// One title and y legend per graph, in the order of FGraphs. Draw draws the first two per pool and
// the third, nitrogen mineralization, as a single curve.
constexpr TGraphText GraphTexts[3] = {
    {"Soil carbon", "Soil carbon, %"}, {"C / N", "C / N"}, {"Nitrogen mineralization", "( kg N / ha ) / day"}};

}  // namespace

// Builds a single-precision spin edit with its range and step and shows the default value. Any
// edit then emits InputsChanged, so the owner can rerun the illustration. The form rows below take
// their labels from the edit's accessibleName.
TSSpinEdit* TOrganicMatterPage::Number(const QString& caption, double min, double max, double step, double value) {
  auto* e = NewSSE(caption, static_cast<Single>(min), static_cast<Single>(max), static_cast<Single>(step), this);
  e->SetValue(static_cast<Single>(value));
  e->setMaximumWidth(120);
  OnSpinEdit(e, this, &TOrganicMatterPage::InputsChanged);
  return e;
}

// Every starting value comes from a default-constructed TOMIllustrationInput. The input column
// spans both grid rows of column 0, and the three graphs fill columns 1 and 2.
TOrganicMatterPage::TOrganicMatterPage(const TVDGraphOptions* graphOptions, QWidget* parent) : QWidget(parent) {
  const TOMIllustrationInput d;
  auto* grid = new QGridLayout(this);
  auto* column = new QVBoxLayout;
  auto* inputs = new QFormLayout;
  SSE_InputC2N = Number("Input C / N", 1, 1000, 1, d.InputC2N);
  SSE_Input = Number("Input, ( ( kg dwt / ha ) / 10cm ) / day", 0, 100000, 1, d.Input);
  SSE_Digestibility = Number("Input digestibility, %", 0, 100, 1, d.Digestibility);
  for (TSSpinEdit* e : {SSE_InputC2N, SSE_Input, SSE_Digestibility}) inputs->addRow(e->accessibleName(), e);
  RB_Single = new QRadioButton("Single input", this);
  RB_Daily = new QRadioButton("Daily input", this);
  auto* group = new QButtonGroup(this);
  group->addButton(RB_Single, 0);
  group->addButton(RB_Daily, 1);
  (d.DailyInput ? RB_Daily : RB_Single)->setChecked(true);
  auto* when = new QHBoxLayout;
  for (QRadioButton* b : {RB_Single, RB_Daily}) {
    b->setAccessibleName(b->text());
    when->addWidget(b);
    // clicked, unlike toggled, fires only on a user's click, so checking the default button above
    // emits nothing.
    connect(b, &QRadioButton::clicked, this, &TOrganicMatterPage::InputsChanged);
  }
  inputs->addRow(when);
  ISE_Days = new TISpinEdit(this);
  ISE_Days->setAccessibleName("Days");
  ISE_Days->SetMinValue(1);
  ISE_Days->SetMaxValue(36500);
  ISE_Days->SetIncrement(10);
  ISE_Days->SetValue(d.Days);
  ISE_Days->setMaximumWidth(120);
  // Days signals on leaving the edit and on its arrow clicks, not on every keystroke.
  connect(ISE_Days, &TSpinEditBase::OnExit, this, &TOrganicMatterPage::InputsChanged);
  connect(ISE_Days, &TSpinEditBase::OnUpClick, this, &TOrganicMatterPage::InputsChanged);
  connect(ISE_Days, &TSpinEditBase::OnDownClick, this, &TOrganicMatterPage::InputsChanged);
  inputs->addRow("Days", ISE_Days);
  SSE_RateScale = Number("Decay-rate scale factor (0 to 1)", 0, 1, 0.01, d.RateScale);
  inputs->addRow(SSE_RateScale->accessibleName(), SSE_RateScale);
  column->addLayout(inputs);
  auto* shown = new QGroupBox("Soil carbon shown", this);
  auto* shownRow = new QHBoxLayout(shown);
  for (std::size_t k = 0; k < 4; ++k) {
    ChB_Pool[k] = new QCheckBox(PoolCaptions[k], shown);
    ChB_Pool[k]->setAccessibleName(PoolCaptions[k]);
    // All four pools start shown.
    ChB_Pool[k]->setChecked(true);
    shownRow->addWidget(ChB_Pool[k]);
    connect(ChB_Pool[k], &QCheckBox::clicked, this, &TOrganicMatterPage::InputsChanged);
  }
  column->addWidget(shown);
  column->addStretch(1);
  grid->addLayout(column, 0, 0, 2, 1);
  for (int i = 0; i < 3; ++i) {
    auto* g = new TGraphWidget(this);
    g->setAccessibleName(GraphTexts[i].Title);
    g->SetGraphOptions(graphOptions);
    g->SetCurveSwitching(false);
    g->setMinimumSize(300, 230);
    FGraphs[static_cast<std::size_t>(i)] = g;
    // Graph 0 goes to row 0, column 1, spanning 2 columns. Graph 1 goes to row 1, column 1, and
    // graph 2 to row 1, column 2.
    grid->addWidget(g, i == 0 ? 0 : 1, i == 0 ? 1 : i, 1, i == 0 ? 2 : 1);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
}

TOMIllustrationInput TOrganicMatterPage::Inputs(const TKWnutrient& nutrient) const {
  // The defaults supply the fields the page has no control for, taken from the set's soil profile.
  // The page's controls then overwrite the rest.
  TOMIllustrationInput in = OMIllustrationDefaults(nutrient);
  in.InputC2N = SSE_InputC2N->Value();
  in.Input = SSE_Input->Value();
  in.Digestibility = SSE_Digestibility->Value();
  in.DailyInput = RB_Daily->isChecked();
  in.Days = ISE_Days->Value();
  in.RateScale = SSE_RateScale->Value();
  return in;
}

void TOrganicMatterPage::Run(const TKWnutrient& nutrient) { Draw(RunOMIllustration(nutrient.Params(), Inputs(nutrient))); }

// At most 401 points: point j shows day j * Days / points of the rows, the last day included.
void TOrganicMatterPage::Draw(const std::vector<TOMIllustrationDay>& rows) {
  // The rows run from day 0 to the last day, so a 1-row result has days = 0.
  const int days = static_cast<int>(rows.size()) - 1;
  // For example, with 1000 days and a cap of 400 points, point 1 shows day 2 (1000 / 400, floored)
  // and point 400 shows day 1000.
  const int points = std::min(days, MaxGraphPoint);
  std::vector<int> curves;  // pool index 0..3 of each curve shown
  for (int k = 0; k < 4; ++k)
    if (ChB_Pool[static_cast<std::size_t>(k)]->isChecked()) curves.push_back(k);
  for (std::size_t i = 0; i < 3; ++i) {
    TKWGraph2& g = FGraphs[i]->Graph();
    g.Clear();
    g.SetTitle(GraphTexts[i].Title);
    g.SetXLegend("Days");
    g.SetYLegend(GraphTexts[i].YLegend);
    const bool byPool = i < 2;
    // One curve per checked pool, possibly none; the mineralization graph always has one.
    g.SetNoCurves(byPool ? static_cast<Integer>(curves.size()) : 1);
    // The loop fills points 0..points, one more than this count, as the graph's arrays expect.
    g.SetNoPts(points);
    std::vector<std::string> keys;
    if (byPool)
      for (int k : curves) keys.emplace_back(PoolCaptions[k]);
    g.SetKeyText(keys);
    g.SetShowKey(!keys.empty());
    for (int j = 0; j <= points; ++j) {
      // The product is taken in 64 bits before dividing. When points is 0 only j = 0 runs and it
      // shows day 0.
      const int day = points > 0 ? static_cast<int>(static_cast<long long>(j) * days / points) : 0;
      const TOMIllustrationDay& r = rows[static_cast<std::size_t>(day)];
      if (!byPool) {
        // Curves are numbered from 1, so the single curve is curve 1.
        g.x[1][j] = static_cast<Single>(r.Day);
        g.y[1][j] = r.Nmnz;
        continue;
      }
      for (std::size_t c = 0; c < curves.size(); ++c) {
        const int k = curves[c];
        // The c-th shown pool is drawn as curve c + 1. For example, with only Slow checked, curves
        // = {2} and it becomes curve 1.
        const auto cn = static_cast<int>(c) + 1;
        g.x[cn][j] = static_cast<Single>(r.Day);
        // k = 0 is the total; for example, k = 2 (Slow) reads pool TOMPool(1).
        if (i == 0) g.y[cn][j] = k == 0 ? r.C_tot : r.C[static_cast<TOMPool>(k - 1)];
        else g.y[cn][j] = k == 0 ? r.C2N_tot : r.C2N[static_cast<TOMPool>(k - 1)];
      }
    }
    // Curve switching is off for these graphs, so every curve is made visible before drawing.
    FGraphs[i]->ShowAllCurves();
    FGraphs[i]->DrawGraph();
  }
}

}  // namespace verda::ui
