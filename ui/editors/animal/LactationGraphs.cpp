// The lactation and pregnancy illustration: one run of the lactation computation the command line
// runs fills every graph; the view chooses what the large graph shows.
#include "ui/editors/animal/LactationGraphs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "io/AnalysisDefaults.h"
#include "model/KWMath.h"
#include "ui/pages/PageParts.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

constexpr const char* Parturition = "Days since parturition";
constexpr TIllustrationFrame FoetusFrame{"", Parturition, "Foetus weight, kg", false, false, 0.1f, 1};
constexpr TIllustrationFrame ScaleFrame{"", Parturition, "Scale function", false, true, 365, 1};
constexpr TIllustrationFrame MilkFrame{"", Parturition, "Milk, L / day", false, true, 365, 1};
constexpr TIllustrationFrame YearFrame{"", Parturition, "Weight, kg", false, true, 365, 1};
constexpr Integer Days = 365;

// The axes are scaled on points first..last only.
void ScaleOn(TGraphWidget& w, Integer first, Integer last) {
  TKWGraph2& g = w.Graph();
  g.LimitPoints = true;
  g.MinPoint = first;
  g.MaxPoint = last;
  w.DrawGraph();
}

}  // namespace

TLactationGraphs::TLactationGraphs(const TVDGraphOptions* options, QWidget* parent)
    : TAnimalIllustration(options, parent) {
  auto* grid = new QGridLayout(this);
  auto* settings = new QHBoxLayout;
  QFormLayout* form = nullptr;
  QGroupBox* forage = NewFormGroup("Ad lib forge composition", form, this);
  ISE_Lact_Frg_fP = NewISE("Protein, %", 10, 30, this);
  ISE_Lact_Frg_fF = NewISE("NDF, %", 10, 70, this);
  ISE_Lact_Frg_digF = NewISE("NDF digestibility, %", 0, 0, this);
  for (TISpinEdit* e : {ISE_Lact_Frg_fP, ISE_Lact_Frg_fF, ISE_Lact_Frg_digF}) {
    form->addRow(e->accessibleName(), e);
    // Each forage control's exit and both step signals are connected first to Redraw and then to
    // ForageChanged. Qt calls the slots in connection order, so the illustration is redrawn before
    // ForageChanged is emitted.
    for (auto signal : {&TSpinEditBase::OnExit, &TSpinEditBase::OnUpClick, &TSpinEditBase::OnDownClick}) {
      connect(e, signal, this, &TLactationGraphs::Redraw);
      connect(e, signal, this, &TLactationGraphs::ForageChanged);
    }
  }
  Lbl_Lact_Frg_digTot = Named(new QLabel(this), "Total digestibility, %");
  form->addRow("Total digestibility, %", Lbl_Lact_Frg_digTot);
  settings->addWidget(forage);

  auto* views = new QGroupBox("Graphs", this);
  auto* viewColumn = new QVBoxLayout(views);
  RB_PregLact_Wt = Named(new QRadioButton("Weight", views), "Weight");
  RB_PregLact_ME = Named(new QRadioButton("Energy", views), "Energy");
  RB_PregLact_Ilact = Named(new QRadioButton("Intake", views), "Intake");
  RB_PregLact_FCE = Named(new QRadioButton("FCE", views), "FCE");
  RB_PregLact_Wt->setChecked(true);
  // Only a redraw is connected here. The four buttons share the parent views, so Qt's default
  // auto-exclusivity lets only one of them be checked at a time.
  for (QRadioButton* b : {RB_PregLact_Wt, RB_PregLact_ME, RB_PregLact_Ilact, RB_PregLact_FCE}) {
    viewColumn->addWidget(b);
    connect(b, &QRadioButton::clicked, this, &TLactationGraphs::Redraw);
  }
  settings->addWidget(views);
  auto* totals = new QVBoxLayout;
  ChB_MilkSum = Named(new QCheckBox("Show cumulative milk", this), "Show cumulative milk");
  connect(ChB_MilkSum, &QCheckBox::clicked, this, &TLactationGraphs::Redraw);
  Lbl_TotalMilk = Named(new QLabel(this), "Total milk produced");
  Lbl_FCE = Named(new QLabel(this), "Net feed conversion efficiency (FCE)");
  totals->addWidget(ChB_MilkSum);
  totals->addStretch();
  totals->addWidget(Lbl_TotalMilk);
  totals->addWidget(Lbl_FCE);
  settings->addLayout(totals);
  settings->addStretch();
  grid->addLayout(settings, 0, 0, 1, 2);

  Gr_Lact_IF = NewIllustrationGraph(ScaleFrame, options, this);
  Gr_Lact = NewIllustrationGraph(MilkFrame, options, this);
  Gr_Lact->setAccessibleName("Milk");
  Gr_PregLact = NewIllustrationGraph(YearFrame, options, this);
  Gr_PregLact->setAccessibleName("Lactation and pregnancy");
  // The foetus graph gets no parent and is not placed in this grid; the owner takes it through
  // Gr_W_foetus.
  FFoetus = NewIllustrationGraph(FoetusFrame, options, nullptr);
  grid->addWidget(Gr_Lact_IF, 1, 0);
  grid->addWidget(Gr_Lact, 1, 1);
  grid->addWidget(Gr_PregLact, 2, 0, 1, 2);
  grid->setRowStretch(1, 1);
  grid->setRowStretch(2, 1);
}

TLactationGraphs::~TLactationGraphs() {
  // Through the QPointer, FFoetus becomes null if the graph was destroyed elsewhere. The parent
  // check skips a graph that an owner has reparented, since that parent deletes it.
  if (FFoetus != nullptr && FFoetus->parent() == nullptr) delete FFoetus.data();
}

void TLactationGraphs::SetForageDefaults(const TKWanimal& animal) {
  const TLactationSettings d = AnimalLactationDefaults(animal);
  // The defaults are rounded because the forage spin edits hold whole numbers.
  ISE_Lact_Frg_fP->SetValue(Round(d.ForageProteinPct));
  ISE_Lact_Frg_fF->SetValue(Round(d.ForageNDFPct));
  ISE_Lact_Frg_digF->SetValue(Round(d.ForageNDFDigPct));
}

TLactationSettings TLactationGraphs::Forage() const {
  // The settings start default-constructed, and only the three forage fields are taken from the
  // controls.
  TLactationSettings s;
  s.ForageProteinPct = static_cast<Single>(ISE_Lact_Frg_fP->Value());
  s.ForageNDFPct = static_cast<Single>(ISE_Lact_Frg_fF->Value());
  s.ForageNDFDigPct = static_cast<Single>(ISE_Lact_Frg_digF->Value());
  return s;
}

// Day p of the year is point p - 1 of each graph, except in the weight view whose point 0 is the
// animal at parturition; the axes leave that point out, and the milk and FCE graphs leave out the
// days after the end of lactation.
void TLactationGraphs::DrawAnimal(const TKWanimal& animal) {
  const TLactationIllustration g = LactationIllustration(animal, Forage());
  // The digestibility is a fraction shown as a whole percentage; for example, 0.684 gives 68.
  Lbl_Lact_Frg_digTot->setText(QString::number(Round(100 * g.ForageDigestibility)));
  const Integer lactDays = animal.Params().lact_days;
  // The last milk point is min(lact_days, 365) - 1. For example, lact_days 305 gives 304, and
  // lact_days 400 gives 364, the last day of the year.
  const Integer lastMilkPoint = (lactDays < Days ? lactDays : Days) - 1;

  FillGraph(*FFoetus, g.Foetus, {6}, false);
  FFoetus->Graph().SetYRangeMn(animal.Params().Wb);
  FillGraph(*Gr_Lact_IF, g.IntakeFat, {}, true);
  // The check box picks daily or cumulative milk, and both are scaled on the lactation days only.
  FillGraph(*Gr_Lact, ChB_MilkSum->isChecked() ? g.CumulativeMilk : g.Milk, {3}, false);
  ScaleOn(*Gr_Lact, 0, lastMilkPoint);

  TKWGraph2& year = Gr_PregLact->Graph();
  // The energy, intake and FCE buttons are tested first. Weight is the fallback, so it is drawn
  // whenever none of the other three is checked.
  if (RB_PregLact_ME->isChecked()) {
    FillGraph(*Gr_PregLact, g.Energy, {1, 2, 4, 3, 6}, true);
    year.SetYRangeMn(static_cast<Single>(g.EnergyRangeMn));
  } else if (RB_PregLact_Ilact->isChecked()) {
    FillGraph(*Gr_PregLact, g.Intake, {1}, false);
    year.SetYRangeMn(1);
  } else if (RB_PregLact_FCE->isChecked()) {
    FillGraph(*Gr_PregLact, g.FCE, {1}, false);
    year.SetYRangeMn(1);
    // Like the milk graph, FCE is scaled on the lactation days only.
    ScaleOn(*Gr_PregLact, 0, lastMilkPoint);
  } else {
    FillGraph(*Gr_PregLact, g.Weight, {4, 3, 5, 2, 6}, true);
    year.SetYRangeMn(static_cast<Single>(g.WeightRangeMn));
    // Starting at point 1 keeps the parturition point out of the axes, and points 1 to 365 cover
    // the days of the year.
    ScaleOn(*Gr_PregLact, 1, Days);
  }

  Lbl_TotalMilk->setText(QString::fromStdString(g.LabelTotalMilk));
  Lbl_FCE->setText(QString::fromStdString(g.LabelFCE));
}

}  // namespace verda::ui
