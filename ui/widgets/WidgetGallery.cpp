// The shared controls on one sheet for the screenshot run: both spin edits, a month list and date
// picker with their captions, and graph widgets of each kind of axis in the user's screen settings.
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QComboBox>

#include "model/KWUtils.h"
#include "ui/Screenshots.h"
#include "ui/main/FrmVerda.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

namespace {

// Returns the control so that the caller can keep configuring it after the row is added.
template <class W>
W* Captioned(QFormLayout* form, const QString& caption, W* w) {
  w->setAccessibleName(caption);
  form->addRow(caption, w);
  return w;
}

// The axis kind is set first, then the title and default data, and the graph is drawn last so that
// it has data to show.
TGraphWidget* Demo(QWidget* parent, const TVDGraphOptions& options, const char* title, void (*kind)(TKWGraph2&)) {
  auto* gw = new TGraphWidget(parent);
  gw->SetGraphOptions(&options);
  TKWGraph2& g = gw->Graph();
  kind(g);
  g.SetTitle(title);
  g.SetDefaultData();
  gw->DrawGraph();
  return gw;
}

// The layouts and controls are parented to the returned widget, which owns them.
std::unique_ptr<QWidget> Gallery(TFrmVerda& main) {
  auto w = std::make_unique<QWidget>();
  w->setWindowTitle("Shared controls");
  w->setAccessibleName(w->windowTitle());
  auto* row = new QHBoxLayout(w.get());
  auto* form = new QFormLayout;
  row->addLayout(form);
  auto* loops = Captioned(form, "Loops:", new TISpinEdit);
  // Limits come before the value because SetValue clamps to the limits in force at that moment.
  loops->SetMinValue(1);
  loops->SetMaxValue(100);
  loops->SetValue(1);
  auto* depth = Captioned(form, "Profile length, m", new TSSpinEdit);
  // Increment 0.1 gives 2 decimals, so 1.2 shows as 1.20, within 0.1..3.
  depth->SetIncrement(0.1f);
  depth->SetMinValue(0.1f);
  depth->SetMaxValue(3);
  depth->SetValue(1.2f);
  auto* rate = Captioned(form, "Decay rate", new TSSpinEdit);
  // Increment 0.001 gives 4 decimals, so 0.0125 shows in full; both limits stay 0, so nothing is
  // clamped.
  rate->SetIncrement(0.001f);
  rate->SetValue(0.0125f);
  FillMonths(Captioned(form, "Month:", new QComboBox));
  auto* start = Captioned(form, "Start date", new QDateEdit);
  UseShortDateFormat(start);
  // The date goes in through TranDate, the same path the windows use.
  TDateTime day = EncodeDate(1970, 1, 1);
  TranDate(day, start, true);
  auto* value = Captioned(form, "Mature intake:", new QLabel);
  // The caption shows 0.0123 * 100, formatted by size.
  FormatValue(value, 0.0123, 100);

  auto* graphs = new QGridLayout;
  row->addLayout(graphs, 1);
  // All four graphs take the main window's graph options.
  const TVDGraphOptions& o = main.FrmOptions();
  graphs->addWidget(Demo(w.get(), o, "Line graph", [](TKWGraph2& g) { g.SetXLegend("Days"); }), 0, 0);
  graphs->addWidget(Demo(w.get(), o, "Monthly bars", [](TKWGraph2& g) {
                      g.SetMonthGraph(true);
                      g.SetGraphType(TGraphType::Bar);
                      g.SetNoCurves(2);
                    }), 0, 1);
  graphs->addWidget(Demo(w.get(), o, "Daily values", [](TKWGraph2& g) { g.SetDateGraph(true); }), 1, 0);
  graphs->addWidget(Demo(w.get(), o, "Soil profile", [](TKWGraph2& g) {
                      g.SetDepthGraph(true);
                      g.SetYLegend("Depth, cm");
                    }), 1, 1);
  // Sized to fit the form and the two-by-two grid of graphs.
  w->resize(1100, 700);
  return w;
}

// The gallery is registered during static initialisation under this name, with Gallery as its
// builder.
const TShotRegistration shot("SharedControls", Gallery);

}  // namespace

}  // namespace verda::ui
