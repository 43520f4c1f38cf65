// The soil water editor's pages built from the parameter table: the profile's horizons side by
// side with the initial water content and its totals, then runoff, the evaporation pages, leaching
// and the behaviour simulations, each beside the illustration its values shape.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"
#include "ui/editors/FrmWater.h"
#include "ui/editors/WaterBehaviourPage.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {

namespace {

// Wraps a page body in a frameless scroll area that resizes the body with it, so a long page
// scrolls.
QScrollArea* Scrolled(QWidget* body) {
  auto* scroll = new QScrollArea;
  scroll->setWidget(body);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  return scroll;
}

// A per-horizon name appends the horizon to the caption, as in "Caption: B1"; a single value keeps
// its caption alone.
QString ControlName(const TWaterField& f, int h) {
  return f.PerHorizon ? QString("%1: %2").arg(QString::fromUtf8(f.Caption), HorizonNames[h])
                      : QString::fromUtf8(f.Caption);
}

}  // namespace

// Every illustration shares the options' graph settings, has curve switching off and keeps a
// minimum size beside its form.
TGraphWidget* TFrmWater::NewGraph(const QString& name) {
  auto* g = Named(new TGraphWidget, name);
  g->SetGraphOptions(&Options());
  g->SetCurveSwitching(false);
  g->setMinimumSize(340, 260);
  return g;
}

// Creates the control for field i in horizon h, stores it in FControls[i][h] and returns it for
// the caller to lay out. Number edits call FieldChanged with the field's Redraw bits on exit or on
// an arrow click. Shown fields become framed labels with no signals.
QWidget* TFrmWater::NewControl(std::size_t i, int h, QWidget* parent) {
  const TWaterField& f = WaterFields()[i];
  QWidget* control = nullptr;
  const unsigned redraw = f.Redraw;
  const auto changed = [this, redraw] { FieldChanged(redraw); };
  switch (f.Type) {
    case TWaterFieldType::Float: {
      auto* e = new TSSpinEdit(parent);
      e->SetMinValue(static_cast<Single>(f.Min));
      e->SetMaxValue(static_cast<Single>(f.Max));
      e->SetIncrement(static_cast<Single>(f.Increment));
      control = e;
      break;
    }
    case TWaterFieldType::Whole: {
      auto* e = new TISpinEdit(parent);
      e->SetMinValue(static_cast<Integer>(f.Min));
      e->SetMaxValue(static_cast<Integer>(f.Max));
      e->SetIncrement(static_cast<Integer>(f.Increment));
      control = e;
      break;
    }
    case TWaterFieldType::Shown: {
      auto* l = new QLabel(parent);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setFrameShape(QFrame::StyledPanel);
      control = l;
      break;
    }
  }
  if (auto* e = qobject_cast<TSpinEditBase*>(control)) {
    connect(e, &TSpinEditBase::OnExit, this, changed);
    connect(e, &TSpinEditBase::OnUpClick, this, changed);
    connect(e, &TSpinEditBase::OnDownClick, this, changed);
  }
  // Per-horizon object names join the field name and the horizon, such as Name_B1, which tells the
  // three controls of one field apart.
  control->setObjectName(f.PerHorizon ? QString("%1_%2").arg(f.Name, HorizonNames[h]) : QString(f.Name));
  control->setAccessibleName(ControlName(f, h));
  control->setMinimumWidth(80);
  control->setMaximumWidth(130);
  FControls[i][static_cast<std::size_t>(h)] = control;
  return control;
}

// Pages come in this order: the general summary, the profile, runoff, an evaporation page with
// litter, interception and soil evaporation beneath it, leaching, then behaviour. FControls and
// FShown are sized before any page is built, so NewControl can store each control by index.
void TFrmWater::BuildPages() {
  const auto& fields = WaterFields();
  FControls.assign(fields.size(), {});
  FShown.assign(fields.size(), {});

  auto* general = new QWidget;
  auto* gl = new QVBoxLayout(general);
  gl->addWidget(NewPageHeading(WaterPageGeneral, general));
  Lbl_General = Named(new QLabel(general), "Soil water set summary");
  Lbl_General->setWordWrap(true);
  Lbl_General->setTextFormat(Qt::RichText);
  gl->addWidget(Lbl_General);
  gl->addStretch();
  AddPage(WaterPageGeneral, Scrolled(general));

  AddPage(WaterPageProfile, BuildProfilePage());
  Gr_RunOff = NewGraph("Runoff");
  AddPage(WaterPageRunoff, FieldPage(WaterPageRunoff, Gr_RunOff));

  auto* evaporation = new QWidget;
  auto* el = new QVBoxLayout(evaporation);
  el->addWidget(NewPageHeading(WaterPageEvaporation, evaporation));
  auto* text = new QLabel(
      "Water evaporates from the canopy and the litter, which hold rain and irrigation, and from the "
      "soil, whose evaporation litter shades and which dries less with depth. The pages below hold "
      "their parameters.",
      evaporation);
  text->setWordWrap(true);
  el->addWidget(text);
  el->addStretch();
  QTreeWidgetItem* evapItem = AddPage(WaterPageEvaporation, evaporation);
  Gr_LitterEvap = NewGraph("Litter evaporation");
  // Passing evapItem puts these pages under the evaporation page in the page tree.
  AddPage(WaterPageLitter, FieldPage(WaterPageLitter, Gr_LitterEvap), evapItem);
  // Interception and leaching have no illustration, so FieldPage fills the right side with a
  // stretch.
  AddPage(WaterPageInterception, FieldPage(WaterPageInterception, nullptr), evapItem);
  Gr_EvapDepth = NewGraph("Soil evaporation depth");
  AddPage(WaterPageSoilEvap, FieldPage(WaterPageSoilEvap, Gr_EvapDepth), evapItem);
  AddPage(WaterPageLeaching, FieldPage(WaterPageLeaching, nullptr));

  FBehaviour = new TWaterBehaviourPage(&Options());
  AddPage(WaterPageBehaviour, FBehaviour);
  // The controls are moved into the component before a simulation, so it runs on the values being
  // edited.
  connect(FBehaviour, &TWaterBehaviourPage::StartPressed, this, [this](TSoilWaterBehaviour mode) {
    FromControls();
    FBehaviour->Start(*FWater, mode);
  });
}

// Builds a grid with a column per horizon: the depth selectors on row 1 and each profile field's
// three controls on the rows below. Beneath it sits a form for the initial water fields and their
// totals. The drainage and profile graphs, with the log switch, stand on the right.
QWidget* TFrmWater::BuildProfilePage() {
  auto* body = new QWidget;
  auto* outer = new QHBoxLayout(body);
  auto* left = new QVBoxLayout;
  outer->addLayout(left);
  left->addWidget(NewPageHeading(WaterPageProfile, body));

  auto* horizons = new QGroupBox("Horizons", body);
  auto* grid = new QGridLayout(horizons);
  for (int h = 0; h < 3; ++h) {
    auto* head = new QLabel(HorizonNames[h], horizons);
    head->setAlignment(Qt::AlignCenter);
    grid->addWidget(head, 0, h + 1);
  }
  grid->addWidget(new QLabel("Profile depths, cm", horizons), 1, 0);
  for (int h = 0; h < 3; ++h) {
    auto* cb = Named(new QComboBox(horizons), QString("Profile depths, cm: %1").arg(HorizonNames[h]));
    cb->setObjectName(QString("CB_Depth_%1").arg(HorizonNames[h]));
    cb->setMaxVisibleItems(16);
    CB_Depth[static_cast<std::size_t>(h)] = cb;
    grid->addWidget(cb, 1, h + 1);
    // activated is emitted only on a user choice, so refilling the selectors in ToControls does
    // not run DepthChanged.
    connect(cb, &QComboBox::activated, this, [this, h] { DepthChanged(h); });
  }
  auto* initialBox = new QGroupBox(WaterGroupInitial, body);
  auto* initial = new QFormLayout(initialBox);
  initial->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  const auto& fields = WaterFields();
  // Rows 0 and 1 hold the horizon heads and the depth selectors, so the profile fields start at
  // row 2.
  int row = 2;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TWaterField& f = fields[i];
    if (std::string_view(f.Page) == WaterPageProfile) {
      grid->addWidget(new QLabel(QString::fromUtf8(f.Caption), horizons), row, 0);
      for (int h = 0; h < 3; ++h) grid->addWidget(NewControl(i, h, horizons), row, h + 1);
      ++row;
    } else if (std::string_view(f.Page) == WaterGroupInitial) {
      initial->addRow(QString::fromUtf8(f.Caption), NewControl(i, 0, initialBox));
    }
  }
  Lbl_TotalSoilWater = Named(new QLabel(initialBox), "Total soil water content");
  Lbl_SWC_W2sat = Named(new QLabel(initialBox), "WP to Sat");
  Lbl_SWC_W2fc = Named(new QLabel(initialBox), "WP to FC");
  for (QLabel* l : {Lbl_TotalSoilWater, Lbl_SWC_W2sat, Lbl_SWC_W2fc}) initial->addRow(l);
  left->addWidget(horizons);
  left->addWidget(initialBox);
  left->addStretch();

  auto* right = new QVBoxLayout;
  outer->addLayout(right, 1);
  Gr_Params_q = NewGraph("Drainage function");
  right->addWidget(Gr_Params_q, 1);
  auto* logRow = new QHBoxLayout;
  ChB_LogGraph = Named(new QCheckBox("Log graph", body), "Log graph");
  Lbl_LogNote = new QLabel("Minimum value shown is -2, equivalent to 0.01 cm / day", body);
  Lbl_LogNote->setVisible(false);
  logRow->addWidget(ChB_LogGraph);
  logRow->addWidget(Lbl_LogNote);
  logRow->addStretch();
  right->addLayout(logRow);
  // The log switch shows its note and redraws only the profile graphs; it does not mark the set
  // changed.
  connect(ChB_LogGraph, &QCheckBox::toggled, this, [this](bool on) {
    Lbl_LogNote->setVisible(on);
    Redraw(wrProfile);
  });
  Gr_Params_th = NewGraph("Soil water profile");
  right->addWidget(Gr_Params_th, 1);
  return Scrolled(body);
}

// Forms a page from every field whose Page equals page, with one control each in slot 0. The
// graph, if there is one, is reparented into the body and placed to the right.
QWidget* TFrmWater::FieldPage(const char* page, TGraphWidget* graph) {
  auto* body = new QWidget;
  auto* outer = new QHBoxLayout(body);
  auto* left = new QVBoxLayout;
  outer->addLayout(left);
  left->addWidget(NewPageHeading(QString::fromUtf8(page), body));
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  const auto& fields = WaterFields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (std::string_view(fields[i].Page) == page)
      form->addRow(QString::fromUtf8(fields[i].Caption), NewControl(i, 0, body));
  left->addLayout(form);
  left->addStretch();
  if (graph != nullptr) {
    graph->setParent(body);
    outer->addWidget(graph, 1);
  } else {
    outer->addStretch(1);
  }
  return Scrolled(body);
}

void TFrmWater::ShowGeneral() {
  const TSoilParams& s = FWater->SoilParams();
  // The name is HTML-escaped because the label shows rich text.
  QString text = QString("<p><b>%1</b></p>").arg(QString::fromStdString(ComponentName()).toHtmlEscaped());
  text += QString("<p>Soil depth: %1 cm in %2 layers</p>").arg(std::lround(100.0 * s.SoilDepth)).arg(s.NoSoilLayers);
  // Each horizon runs from the previous bottom, starting at 0, to its own; bottoms of 0.2 and 0.5
  // m give the rows 0 to 20 and 20 to 50 cm.
  double top = 0;
  text += "<table cellpadding='3'><tr><th align='left'>Horizon</th><th>From, cm</th><th>To, cm</th></tr>";
  for (int h = 1; h <= 3; ++h) {
    text += QString("<tr><td>%1</td><td align='right'>%2</td><td align='right'>%3</td></tr>")
                .arg(HorizonNames[h - 1])
                .arg(std::lround(100.0 * top))
                .arg(std::lround(100.0 * s.HorizonDepths[h]));
    top = s.HorizonDepths[h];
  }
  text += "</table>";
  text += "<p>The soil's hydraulic properties by horizon, its initial water content, and the runoff, "
          "evaporation and leaching of the water it holds. The behaviour simulations show how the "
          "profile drains and wets up.</p>";
  Lbl_General->setText(text);
}

}  // namespace verda::ui
