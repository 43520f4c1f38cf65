/*
 * Edits one grazing phase at a time. The phase selector sets FPhase, ToControls loads that phase's
 * record and implement flag into FRec and FImplement, FBound fills the controls, and FromControls
 * writes both back for FPhase. Changing the phase stores the shown phase before the next one is
 * loaded. The rotation rule chosen by the radio buttons picks the page of FRulePages that is
 * shown; that page holds the rule's settings, or only its title when it has none here.
 */
#include "ui/pages/management/MultiGrazePanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/pages/PageParts.h"
#include "ui/pages/management/PanelWiring.h"

namespace verda::ui {

namespace {

// The order matters: the button for caption i shows page i of FRulePages.
const QStringList RuleCaptions = {"Fixed time rotation", "Variable time", "Feed budget", "Pasture dry weight",
                                  "Leaf stage and pasture dry weight"};

QWidget* TitleOnly(const QString& title) {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->addWidget(new QLabel(title));
  v->addStretch();
  return page;
}

}  // namespace

TMultiGrazePanel::TMultiGrazePanel(QWidget* parent) : TManagementPanel(parent), FBound(this, [this] { UserChange(); }) {
  auto* v = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  QFormLayout* form = nullptr;
  auto* phase = NewFormGroup("Grazing phase", form);
  CB_CurrentMP_GrazeOption = Named(new QComboBox, "Phase:");
  // Item i - 1 stands for phase i.
  for (int i = 1; i <= MaxMPPhases; ++i) CB_CurrentMP_GrazeOption->addItem(QString("Phase %1").arg(i));
  form->addRow("Phase:", CB_CurrentMP_GrazeOption);
  // The implement flag is stored by its own call rather than in FRec.
  form->addRow(FBound.Check("Implement phase", [this]() -> bool& { return FImplement; }));
  auto* start = new QHBoxLayout;
  start->addWidget(FBound.Int("Phase starts on day", 1, 31, [this]() -> Integer& { return FRec.dy_start; }));
  start->addWidget(FBound.Month("Phase starts in month", [this]() -> Integer& { return FRec.mn_start; }));
  form->addRow("Starts each year on", start);
  top->addWidget(phase);

  auto* rules = new QGroupBox("Rotation rule");
  auto* rv = new QVBoxLayout(rules);
  RB_MP_GrazeOption = FBound.Radio("RB_MP_GrazeOption", RuleCaptions,
                                   [this]() -> Integer& { return FRec.MP_GrazeOption; }, this);
  for (QAbstractButton* b : RB_MP_GrazeOption->buttons()) rv->addWidget(b);
  top->addWidget(rules);
  top->addStretch();
  v->addLayout(top);

  // The pages are added in the same order as RuleCaptions.
  FRulePages = new QStackedWidget;
  auto* fixed = NewFormGroup("Fixed time rotation", form);
  auto* days = FBound.Int("Days on each paddock", 1, 365,
                          [this]() -> Integer& { return FRec.MP_GrazeParams_FixedTime.DaysOnPdk; });
  AddRow(form, "Days on each paddock", days, "days");
  form->addRow(FBound.Check("Move in sequence", [this]() -> bool& { return FRec.MP_GrazeParams_FixedTime.Sequence; }));
  FRulePages->addWidget(fixed);
  FRulePages->addWidget(TitleOnly("Variable time"));
  FRulePages->addWidget(TitleOnly("Feed budget"));
  FRulePages->addWidget(BuildWeightRule(false));
  FRulePages->addWidget(BuildWeightRule(true));
  v->addWidget(FRulePages);
  auto* note = new QLabel(
      "Paddock 1 is the holding paddock: the stock go there when no paddock can be grazed. The first implemented "
      "phase whose start date comes on a day takes over from that day.");
  note->setWordWrap(true);
  v->addWidget(note);
  v->addStretch();

  OnEdited(RB_MP_GrazeOption, this, [this] { ShowRule(); });
  // FromControls stores the shown values under the old FPhase before FPhase changes, and
  // ToControls then loads the new phase. The FFormSet check keeps the selector change made inside
  // ToControls from running this again.
  OnEdited(CB_CurrentMP_GrazeOption, this, [this] {
    if (!FFormSet) return;
    FromControls();
    FPhase = CB_CurrentMP_GrazeOption->currentIndex() + 1;
    ToControls();
  });
}

// Builds one of the two pasture-weight pages. Both pages have the same rows, but each writes to
// its own record. The wt helper returns an accessor for the matching field; for example, with
// leafStage set, "Grazing residual" binds MP_GrazeParams_LeafStage.Wpas_residual under the name
// "Leaf stage rule: Grazing residual".
QWidget* TMultiGrazePanel::BuildWeightRule(bool leafStage) {
  QFormLayout* form = nullptr;
  auto* box = NewFormGroup(leafStage ? "Leaf stage and pasture dry weight" : "Pasture dry weight", form);
  // The two rules keep their thresholds in records of their own; the leaf-stage controls are named so.
  const QString pre = leafStage ? "Leaf stage rule: " : "";
  auto wt = [this, leafStage](Single TMP_GrazeParams_Wt::*w, Single TMP_GrazeParams_LeafStage::*l) {
    return [this, leafStage, w, l]() -> Single& {
      return leafStage ? FRec.MP_GrazeParams_LeafStage.*l : FRec.MP_GrazeParams_Wt.*w;
    };
  };
  // Only the leaf-stage page has the leaf-stage threshold.
  if (leafStage)
    AddRow(form, "Graze at leaf stage",
           FBound.Float("Graze at leaf stage", 0, 20, 0.1f, 1,
                        [this]() -> Single& { return FRec.MP_GrazeParams_LeafStage.LeafStage; }),
           "leaves (or at the pasture mass below)");
  const struct {
    const char* Caption;
    Single TMP_GrazeParams_Wt::*W;
    Single TMP_GrazeParams_LeafStage::*L;
  } rows[] = {{"Graze paddocks from", &TMP_GrazeParams_Wt::Wpas_graze, &TMP_GrazeParams_LeafStage::Wpas_graze},
              {"Grazing residual", &TMP_GrazeParams_Wt::Wpas_residual, &TMP_GrazeParams_LeafStage::Wpas_residual},
              {"Move stock below", &TMP_GrazeParams_Wt::Wpas_moveon, &TMP_GrazeParams_LeafStage::Wpas_moveon},
              {"Critical pasture mass", &TMP_GrazeParams_Wt::Wpas_crit, &TMP_GrazeParams_LeafStage::Wpas_crit}};
  for (const auto& r : rows)
    AddRow(form, r.Caption, FBound.Float(pre + r.Caption, 0, 50, 0.1f, tDMha, wt(r.W, r.L)), "t DM/ha");
  // Which record gets the flag is fixed when the page is built.
  QCheckBox* chase = FBound.Check("Implement secondary condition for grazing", [this, leafStage]() -> bool& {
    return leafStage ? FRec.MP_GrazeParams_LeafStage.ChaseFeed : FRec.MP_GrazeParams_Wt.ChaseFeed;
  });
  chase->setAccessibleName(pre + chase->text());
  form->addRow(chase);
  auto* note = new QLabel(
      "Secondary condition: when no paddock reaches the grazing mass, the stock move to the heaviest paddock while\n"
      "the pasture is above the critical mass, otherwise to the holding paddock.");
  form->addRow(note);
  return box;
}

// ShowRule runs after Transfer because Transfer sets the checked rule button. The selector is set
// while FFormSet is cleared.
void TMultiGrazePanel::ToControls() {
  FFormSet = false;
  FRec = FSim->MP_GrazeParams_array(FPhase);
  FImplement = FSim->MP_implement_phase(FPhase);
  CB_CurrentMP_GrazeOption->setCurrentIndex(FPhase - 1);
  FBound.Transfer(true);
  ShowRule();
  FFormSet = true;
}

void TMultiGrazePanel::FromControls() {
  FBound.Transfer(false);
  FSim->SetMP_GrazeParams_array(FPhase, FRec);
  FSim->SetMP_implement_phase(FPhase, FImplement);
}

// When no button is checked, checkedId is -1 and the first page is shown.
void TMultiGrazePanel::ShowRule() {
  const int id = RB_MP_GrazeOption->checkedId();
  FRulePages->setCurrentIndex(id < 0 ? 0 : id);
}

void TMultiGrazePanel::UserChange() {
  if (!FFormSet) return;
  FromControls();
  emit Changed();
}

}  // namespace verda::ui
