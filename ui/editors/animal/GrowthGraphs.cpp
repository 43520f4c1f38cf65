// The growth illustrations: the three graphs are drawn together from one set of settings, each
// from its own run of simple growth as the command line's growth illustration does.
#include "ui/editors/animal/GrowthGraphs.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

#include "ui/pages/PageParts.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

// The frames have no titles, so each graph is named after its y legend. Both axes start at zero,
// except the energy graph's y axis, whose smallest range is 1 rather than 0.1.
constexpr TIllustrationFrame WeightFrame{"", "Days since birth", "Weight, kg", true, true, 0.1f, 0.1f};
constexpr TIllustrationFrame FractionsFrame{"", "Days since birth", "Weight components, %", true, true, 0.1f, 0.1f};
constexpr TIllustrationFrame EnergyFrame{"", "Days since birth", "ME, MJ / day", true, false, 0.1f, 1};

}  // namespace

TGrowthGraphs::TGrowthGraphs(const TVDGraphOptions* options, QWidget* parent)
    : TAnimalIllustration(options, parent) {
  auto* grid = new QGridLayout(this);
  auto* numbers = new QHBoxLayout;
  auto* settings = new QHBoxLayout;
  SSE_MEintakeFrac_Growth = NewSSE("Intake scale factor, %", 0, 100, 1, this);
  // The intake scale starts at 100 %, and the day count steps by 10.
  SSE_MEintakeFrac_Growth->SetValue(100);
  ISE_dy_mx = NewISE("Total number of days", 0, 0, this);
  ISE_dy_mx->SetIncrement(10);
  for (TSpinEditBase* e : {static_cast<TSpinEditBase*>(SSE_MEintakeFrac_Growth), static_cast<TSpinEditBase*>(ISE_dy_mx)}) {
    numbers->addWidget(new QLabel(e->accessibleName(), this));
    numbers->addWidget(e);
    // Each number redraws when the edit is left or its arrows are pressed, not on every keystroke.
    connect(e, &TSpinEditBase::OnExit, this, &TGrowthGraphs::Redraw);
    connect(e, &TSpinEditBase::OnUpClick, this, &TGrowthGraphs::Redraw);
    connect(e, &TSpinEditBase::OnDownClick, this, &TGrowthGraphs::Redraw);
  }
  numbers->addStretch();
  settings->addWidget(new QLabel("Graphs:", this));
  RB_GrTime = Named(new QRadioButton("Time", this), "Time");
  RB_GrWeight = Named(new QRadioButton("Weight", this), "Weight");
  RB_GrTime->setChecked(true);
  for (QRadioButton* b : {RB_GrTime, RB_GrWeight}) {
    settings->addWidget(b);
    connect(b, &QRadioButton::clicked, this, &TGrowthGraphs::Redraw);
  }
  settings->addSpacing(12);
  ChB_Mature = Named(new QCheckBox("Mature", this), "Mature");
  ChB_ExcessFat = Named(new QCheckBox("Excess fat growth", this), "Excess fat growth");
  settings->addWidget(ChB_Mature);
  settings->addWidget(ChB_ExcessFat);
  settings->addStretch();
  connect(ChB_Mature, &QCheckBox::clicked, this, &TGrowthGraphs::MatureClicked);
  connect(ChB_ExcessFat, &QCheckBox::clicked, this, [this] {
    // Ticking or unticking excess fat puts the intake scale back to 100 % before the redraw.
    SSE_MEintakeFrac_Growth->SetValue(100);
    Redraw();
  });
  Lbl_10months = Named(new QLabel(this), "10 months");
  Lbl_16months = Named(new QLabel(this), "16 months");
  settings->addWidget(Lbl_10months);
  settings->addWidget(Lbl_16months);
  // Hidden by default; the screenshot run turns them on.
  ShowMonthLabels(false);
  grid->addLayout(numbers, 0, 0, 1, 2);
  grid->addLayout(settings, 1, 0, 1, 2);

  Gr_wt = NewIllustrationGraph(WeightFrame, options, this);
  Gr_Wt_fracs = NewIllustrationGraph(FractionsFrame, options, this);
  Gr_ME = NewIllustrationGraph(EnergyFrame, options, this);
  // The energy graph's own pop-up is turned off and this widget filters its events, so a
  // right-click opens EnergyPopup instead.
  Gr_ME->SetPopupEnabled(false);
  Gr_ME->installEventFilter(this);
  grid->addWidget(Gr_wt, 2, 0);
  grid->addWidget(Gr_Wt_fracs, 2, 1);
  grid->addWidget(Gr_ME, 3, 0, 1, 2);
  grid->setRowStretch(2, 1);
  grid->setRowStretch(3, 1);
}

void TGrowthGraphs::ResetDays(const TAnimalParams& params) {
  // The default day count depends on whether Mature is ticked, so it is recomputed when that
  // changes.
  ISE_dy_mx->SetValue(DefaultGrowthDays(params, ChB_Mature->isChecked()));
}

void TGrowthGraphs::ShowMonthLabels(bool on) {
  Lbl_10months->setVisible(on);
  Lbl_16months->setVisible(on);
}

TGrowthSettings TGrowthGraphs::Settings() const {
  TGrowthSettings s;
  s.IntakeScalePct = SSE_MEintakeFrac_Growth->Value();
  s.Days = ISE_dy_mx->Value();
  s.Mature = ChB_Mature->isChecked();
  s.ExcessFat = ChB_ExcessFat->isChecked();
  s.WeightView = RB_GrWeight->isChecked();
  s.ShowComponents = FShowComponents;
  return s;
}

void TGrowthGraphs::MatureClicked() {
  // Excess fat is only offered below maturity. FResetDays has DrawAnimal reset the day count from
  // the animal that Redraw obtains, because this method has no animal of its own.
  ChB_ExcessFat->setEnabled(!ChB_Mature->isChecked());
  FResetDays = true;
  Redraw();
}

void TGrowthGraphs::DrawAnimal(const TKWanimal& animal) {
  // ResetDays runs before Settings reads the day count, so the new default is used in this
  // drawing. Clearing the flag keeps the user's own day count through later redraws.
  if (FResetDays) ResetDays(animal.Params());
  FResetDays = false;
  const TGrowthSettings s = Settings();
  const TGrowthIllustration g = GrowthIllustration(animal, s);
  if (s.WeightView) {
    // The weight view passes three colours and the time view four. Any further curves keep the
    // graph's existing colours.
    FillGraph(*Gr_wt, g.Weight, {3, 5, 2}, true);
  } else {
    FillGraph(*Gr_wt, g.Weight, {4, 3, 5, 2}, true);
  }
  FillGraph(*Gr_Wt_fracs, g.Fractions, {3, 5, 2}, true);
  if (s.ShowComponents) {
    // Six colours for the energy terms when components are shown, and three for the sums
    // otherwise.
    FillGraph(*Gr_ME, g.Energy, {4, 1, 3, 2, 6, 5}, true);
  } else {
    FillGraph(*Gr_ME, g.Energy, {1, 6, 3}, true);
  }
  // An empty label from the illustration leaves the previous text in place.
  if (!g.Label10Months.empty()) Lbl_10months->setText(QString::fromStdString(g.Label10Months));
  if (!g.Label16Months.empty()) Lbl_16months->setText(QString::fromStdString(g.Label16Months));
}

bool TGrowthGraphs::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Gr_ME && event->type() == QEvent::ContextMenu) {
    EnergyPopup(static_cast<QContextMenuEvent*>(event)->globalPos());
    // Returning true consumes the context menu event, so the graph shows no other menu.
    return true;
  }
  return TAnimalIllustration::eventFilter(watched, event);
}

// The energy graph's pop-up adds "Show components", which switches between the six energy terms
// and the three sums.
void TGrowthGraphs::EnergyPopup(QPoint globalPos) {
  // The menu deletes itself when it closes, so each right-click builds a new one. The menu
  // reflects the current component setting, and toggling it redraws all three graphs.
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setAccessibleName("Graph");
  connect(menu->addAction("Copy graph"), &QAction::triggered, Gr_ME, &TGraphWidget::CopyGraph);
  connect(menu->addAction("Copy data"), &QAction::triggered, Gr_ME, &TGraphWidget::CopyData);
  menu->addSeparator();
  QAction* components = menu->addAction("Show components");
  components->setCheckable(true);
  components->setChecked(FShowComponents);
  connect(components, &QAction::toggled, this, [this](bool on) {
    FShowComponents = on;
    Redraw();
  });
  menu->popup(globalPos);
}

}  // namespace verda::ui
