/*
 * Lays out a plant editor graph panel as one margin-free column and turns lists of curves into a
 * graph's numbered point arrays. A subclass constructor calls AddChoice, AddInput and AddGraph,
 * and each call appends to the column in that order, except that all inputs share one form placed
 * where the first input was added. Clicking a choice or changing an input emits InputsChanged.
 * SetCurves replaces whatever the graph held and draws it again.
 */
#include "ui/editors/plantgraphs/PlantGraphPanel.h"

#include <algorithm>

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/GraphWidget.h"
#include "ui/pages/PageParts.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {

TPlantGraphPanel::TPlantGraphPanel(const TVDGraphOptions* options, QWidget* parent)
    : QWidget(parent), FOptions(options), FColumn(new QVBoxLayout(this)) {
  FColumn->setContentsMargins(0, 0, 0, 0);
}

TGraphWidget* TPlantGraphPanel::AddGraph(const char* title, const char* xLegend, const char* yLegend) {
  auto* g = new TGraphWidget(this);
  g->SetGraphOptions(FOptions);
  g->SetCurveSwitching(false);
  g->Graph().SetTitle(title);
  g->Graph().SetXLegend(xLegend);
  g->Graph().SetYLegend(yLegend);
  // Responses are read from zero: a factor that stays at 1 shows as such, not as the bottom axis.
  g->Graph().SetYZeroOrigin(true);
  g->setMinimumSize(320, 240);
  // A stretch of 1 makes the graphs share the column's spare height equally, while choice rows and
  // the form keep their natural height.
  FColumn->addWidget(g, 1);
  FGraphs.push_back(g);
  return g;
}

QButtonGroup* TPlantGraphPanel::AddChoice(const QStringList& items) {
  auto* group = new QButtonGroup(this);
  auto* row = new QHBoxLayout;
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    b->setAccessibleName(items[i]);
    // Only the first button starts checked, so a panel's initial choice is always id 0.
    b->setChecked(i == 0);
    group->addButton(b, i);
    row->addWidget(b);
  }
  row->addStretch(1);
  FColumn->addLayout(row);
  // Only a user's click emits idClicked, so a later setChecked in code does not emit
  // InputsChanged.
  connect(group, &QButtonGroup::idClicked, this, &TPlantGraphPanel::InputsChanged);
  return group;
}

TSSpinEdit* TPlantGraphPanel::AddInput(const QString& caption, double min, double max, double step, double value) {
  // The form is created only on the first input, so a panel without inputs has no empty form. Its
  // place in the column is fixed at that first call.
  if (FInputs == nullptr) {
    FInputs = new QFormLayout;
    FColumn->addLayout(FInputs);
  }
  // Bounds, step and value are narrowed to Single for the spin edit.
  auto* e = NewSSE(caption, static_cast<Single>(min), static_cast<Single>(max), static_cast<Single>(step), this);
  e->SetValue(static_cast<Single>(value));
  e->setMaximumWidth(120);
  OnSpinEdit(e, this, &TPlantGraphPanel::InputsChanged);
  FInputs->addRow(caption, e);
  return e;
}

std::vector<double> Samples(double a, double b, int n) {
  // A count below 2 is raised to 2 so the divisor below is never zero. Samples(0, 50, 51) gives a
  // step of 1 and the points 0, 1, ..., 50, while Samples(0, 6, 1) gives {0, 6}.
  std::vector<double> x(static_cast<std::size_t>(std::max(n, 2)));
  const double step = (b - a) / static_cast<double>(x.size() - 1);
  for (std::size_t j = 0; j < x.size(); ++j) x[j] = a + step * static_cast<double>(j);
  return x;
}

void SetCurves(TGraphWidget& graph, const std::vector<TCurve>& curves) {
  TKWGraph2& g = graph.Graph();
  g.Clear();
  std::size_t points = 0;
  // Each curve's usable length is the smaller of its x and y sizes, and the graph gets as many
  // points as the longest curve.
  for (const TCurve& c : curves) points = std::max(points, std::min(c.x.size(), c.y.size()));
  std::vector<std::string> keys;
  for (std::size_t k = 0; k < curves.size(); ++k) {
    const TCurve& c = curves[k];
    // Curves sit in the graph's arrays from index 1.
    const int cn = static_cast<int>(k) + 1;
    const std::size_t n = std::min(c.x.size(), c.y.size());
    // A shorter curve repeats its last point, so it draws no line back to the origin.
    for (std::size_t j = 0; j < points && n > 0; ++j) {
      const std::size_t at = std::min(j, n - 1);
      g.x[cn][static_cast<int>(j)] = static_cast<Single>(c.x[at]);
      g.y[cn][static_cast<int>(j)] = static_cast<Single>(c.y[at]);
    }
    keys.push_back(c.Key);
  }
  g.SetNoCurves(static_cast<Integer>(curves.size()));
  // The graph is given the last index, not the count: 51 points give 50.
  g.SetNoPts(points > 0 ? static_cast<Integer>(points - 1) : 0);
  g.SetKeyText(keys);
  // A single curve needs no key.
  g.SetShowKey(curves.size() > 1);
  graph.ShowAllCurves();
  graph.DrawGraph();
}

}  // namespace verda::ui
