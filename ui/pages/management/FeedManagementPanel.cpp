/*
 * Edits the feeding plan of the simulation's animal category, one animal state and calendar month
 * at a time, along with that month's weight rules for supplementing mature, empty animals. FCat,
 * FState and FMonth pick the records that ShownToControls loads and FromControls writes. A user
 * edit therefore goes straight into the shown plan, while a change of state or month only reloads
 * the controls. FFormSet is false whenever the controls are being filled, so UserChange and
 * SelectionChanged ignore those programmatic changes. CopyPlan saves the shown controls first,
 * then copies every state's rules and the weight rules of the shown month to the ticked months.
 */
#include "ui/pages/management/FeedManagementPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/KWUtils.h"
#include "ui/dialogs/FrmCopyMsg.h"
#include "ui/pages/PageParts.h"
#include "ui/pages/management/PanelWiring.h"
#include "ui/widgets/FeedOrder.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

// Indexed by TAnState: the constructor uses each caption as the text and name of the radio button
// whose id is that state's value, so the order must follow the enum.
const char* const TFeedManagementPanel::StateCaptions[asCount] = {"Growing", "Mature / empty",
                                                                   "Pregnant and not lactating", "Lactating"};

namespace {

// Every supplement amount and the total intake cap share the range 0 to 50 with a step of 0.1.
TSSpinEdit* Amount(const QString& caption) { return NewSSE(caption, 0, 50, 0.1f); }

QLabel* Note(const QString& text) {
  auto* l = new QLabel(text);
  l->setWordWrap(true);
  return l;
}

}  // namespace

TFeedManagementPanel::TFeedManagementPanel(QWidget* parent) : TManagementPanel(parent) {
  auto* grid = new QGridLayout(this);

  auto* which = new QGroupBox("Plan shown");
  auto* wv = new QVBoxLayout(which);
  // Button ids are the TAnState values 0 to 3, which SelectionChanged reads back through
  // checkedId.
  RB_AnState = new QButtonGroup(this);
  for (int s = 0; s < asCount; ++s) {
    auto* b = Named(new QRadioButton(StateCaptions[s]), StateCaptions[s]);
    b->setObjectName(QString("RB_AnState_%1").arg(s));
    RB_AnState->addButton(b, s);
    wv->addWidget(b);
  }
  auto* mrow = new QHBoxLayout;
  CB_FeedMan_mn = Named(new QComboBox, "Month:");
  FillMonths(CB_FeedMan_mn);
  mrow->addWidget(new QLabel("Month:"));
  mrow->addWidget(CB_FeedMan_mn);
  mrow->addStretch();
  wv->addLayout(mrow);
  wv->addStretch();
  grid->addWidget(which, 0, 0);

  QFormLayout* form = nullptr;
  auto* amounts = NewFormGroup("Supplements fed", form);
  SSE_Conc_an_mn = Amount("Minimum concentrate");
  SSE_Conc_an_mx = Amount("Maximum concentrate");
  SSE_MR_an_mn = Amount("Minimum mixed ration");
  SSE_MR_an_mx = Amount("Maximum mixed ration");
  SSE_Frg_an_mx = Amount("Maximum forage");
  const QString unit = "kg DM/head/day";
  AddRow(form, "Minimum concentrate", SSE_Conc_an_mn, unit);
  AddRow(form, "Maximum concentrate", SSE_Conc_an_mx, unit);
  AddRow(form, "Minimum mixed ration", SSE_MR_an_mn, unit);
  AddRow(form, "Maximum mixed ration", SSE_MR_an_mx, unit);
  AddRow(form, "Maximum forage", SSE_Frg_an_mx, unit);
  const QString cap = "Limit total intake (pasture and supplements)";
  ChB_Implement_Itot_mx = Named(new QCheckBox(cap), cap);
  SSE_Itot_mx = Amount("Maximum total intake");
  form->addRow(ChB_Implement_Itot_mx);
  AddRow(form, "Maximum total intake", SSE_Itot_mx, unit);
  grid->addWidget(amounts, 0, 1);

  auto* order = new QGroupBox("Feed order");
  auto* ov = new QVBoxLayout(order);
  FFeedOrder = new TFeedOrder;
  ov->addWidget(FFeedOrder, 0, Qt::AlignHCenter);
  ov->addWidget(Note("Drag the feeds onto the numbered places in the order they are fed. A feed dropped "
                     "on an occupied place sends the one there back."));
  ov->addStretch();
  // The feed order and copy groups span rows 0 and 1, so they sit beside both the supplement
  // amounts and the weight rules below them.
  grid->addWidget(order, 0, 2, 2, 1);

  auto* copy = new QGroupBox("Copy this month's plan to:");
  auto* cv = new QVBoxLayout(copy);
  CLB_CopyMonths = Named(new QListWidget, "Copy to months");
  // One checkable item per month name, in calendar order, so row m - 1 holds month m, as CopyPlan
  // relies on.
  for (const char* m : MonthNames) {
    auto* item = new QListWidgetItem(m, CLB_CopyMonths);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  CLB_CopyMonths->setMinimumWidth(110);
  // Twelve rows of 19 pixels, so all months show at once.
  CLB_CopyMonths->setMinimumHeight(12 * 19);
  cv->addWidget(CLB_CopyMonths, 1);
  Btn_CopyPlan = Named(new QPushButton("Copy"), "Copy");
  cv->addWidget(Btn_CopyPlan);
  grid->addWidget(copy, 0, 3, 2, 1);

  auto* wt = NewFormGroup("Supplementing mature, empty animals", form);
  ChB_AlwaysAvailable = Named(new QCheckBox("Supplements always available"), "Supplements always available");
  form->addRow(ChB_AlwaysAvailable);
  SSE_W_an_start = NewSSE("Start feeding below live weight", 0, 2000, 1);
  SSE_W_an_stop = NewSSE("Stop feeding at live weight", 0, 2000, 1);
  SSE_W_pas_start = NewSSE("and pasture below", 0, 20000, 10);
  SSE_W_pas_stop = NewSSE("and pasture at", 0, 20000, 10);
  AddRow(form, "Start feeding below live weight", SSE_W_an_start, "kg");
  AddRow(form, "and pasture below", SSE_W_pas_start, "kg DM/ha");
  AddRow(form, "Stop feeding at live weight", SSE_W_an_stop, "kg");
  AddRow(form, "and pasture at", SSE_W_pas_stop, "kg DM/ha");
  grid->addWidget(wt, 1, 0, 1, 2);

  grid->addWidget(Note("Single paddock grazing feeds supplements only under set stocking without destocking. "
                       "In multiple paddock grazing, animals whose feed order leaves out pasture stay in the "
                       "holding paddock."),
                  2, 0, 1, 4);
  // Row 3 and column 4 are empty and take all spare space, which keeps the groups packed at the
  // top left.
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(4, 1);

  // Edits of values that belong to the shown plan save it at once; the state and month selectors
  // instead only change which plan is shown.
  for (TSSpinEdit* e : {SSE_Conc_an_mn, SSE_Conc_an_mx, SSE_MR_an_mn, SSE_MR_an_mx, SSE_Frg_an_mx, SSE_Itot_mx,
                        SSE_W_an_start, SSE_W_an_stop, SSE_W_pas_start, SSE_W_pas_stop})
    OnEdited(e, this, [this] { UserChange(); });
  OnEdited(ChB_Implement_Itot_mx, this, [this] { UserChange(); });
  OnEdited(ChB_AlwaysAvailable, this, [this] { UserChange(); });
  connect(FFeedOrder, &TFeedOrder::OrderChanged, this, [this] { UserChange(); });
  OnEdited(RB_AnState, this, [this] { SelectionChanged(); });
  OnEdited(CB_FeedMan_mn, this, [this] { SelectionChanged(); });
  connect(Btn_CopyPlan, &QPushButton::clicked, this, [this] { CopyPlan(); });
}

// Returns a reference into the records, so callers read and write the stored rules directly. The
// arrays are indexed by the category FCat and a month 1..12. asLact, and any value not matched
// above, falls through to the lactating table.
TFeedMan_an& TFeedManagementPanel::Rules(TAnState state, Integer month) {
  TAnimalSystemRecords& r = FSim->AnimalSystemsRef();
  switch (state) {
    case asGrowing: return r.FeedMan_Growing[FCat][month];
    case asMature: return r.FeedMan_Mature[FCat][month];
    case asPreg: return r.FeedMan_Preg[FCat][month];
    default: return r.FeedMan_Lact[FCat][month];
  }
}

void TFeedManagementPanel::ToControls() {
  FFormSet = false;
  // FCat is read again on every load, so a change of the simulation's animal category shows that
  // category's plans; FState and FMonth stay as last chosen.
  FCat = FSim->AnimalCat();
  ShownToControls();
  FFormSet = true;
}

void TFeedManagementPanel::ShownToControls() {
  // Keeps the caller's flag: ToControls leaves it false until it has finished, and
  // SelectionChanged gets it back true so that later edits are saved.
  const bool was = FFormSet;
  FFormSet = false;
  RB_AnState->button(FState)->setChecked(true);
  TranMonth(FMonth, CB_FeedMan_mn, true);
  TFeedMan_an& f = Rules(FState, FMonth);
  TranFloat(f.Conc_an_mn, SSE_Conc_an_mn, true, KgDMPerHead);
  TranFloat(f.Conc_an_mx, SSE_Conc_an_mx, true, KgDMPerHead);
  TranFloat(f.MR_an_mn, SSE_MR_an_mn, true, KgDMPerHead);
  TranFloat(f.MR_an_mx, SSE_MR_an_mx, true, KgDMPerHead);
  TranFloat(f.Frg_an_mx, SSE_Frg_an_mx, true, KgDMPerHead);
  TranFloat(f.Itot_mx, SSE_Itot_mx, true, KgDMPerHead);
  TranChecked(f.Implement_Itot_mx, ChB_Implement_Itot_mx, true);
  FFeedOrder->SetOrder(f.FeedOrder);
  // The weight rules depend only on category and month, so all four states show and share the same
  // values.
  TFeedMan_Wt_an& w = FSim->AnimalSystemsRef().FeedMan_Wt[FCat][FMonth];
  TranChecked(w.AlwaysAvailable, ChB_AlwaysAvailable, true);
  // Live weights carry no display factor; pasture masses go through KgDMPerHa, as the supplement
  // amounts go through KgDMPerHead.
  TranFloat(w.W_an_start, SSE_W_an_start, true);
  TranFloat(w.W_an_stop, SSE_W_an_stop, true);
  TranFloat(w.W_pas_start, SSE_W_pas_start, true, KgDMPerHa);
  TranFloat(w.W_pas_stop, SSE_W_pas_stop, true, KgDMPerHa);
  FFormSet = was;
}

void TFeedManagementPanel::FromControls() {
  // Writes to the plan of FState and FMonth, so it must run before they change; SelectionChanged
  // does not call it, because UserChange has already written each edit.
  TFeedMan_an& f = Rules(FState, FMonth);
  TranFloat(f.Conc_an_mn, SSE_Conc_an_mn, false, KgDMPerHead);
  TranFloat(f.Conc_an_mx, SSE_Conc_an_mx, false, KgDMPerHead);
  TranFloat(f.MR_an_mn, SSE_MR_an_mn, false, KgDMPerHead);
  TranFloat(f.MR_an_mx, SSE_MR_an_mx, false, KgDMPerHead);
  TranFloat(f.Frg_an_mx, SSE_Frg_an_mx, false, KgDMPerHead);
  TranFloat(f.Itot_mx, SSE_Itot_mx, false, KgDMPerHead);
  TranChecked(f.Implement_Itot_mx, ChB_Implement_Itot_mx, false);
  f.FeedOrder = FFeedOrder->Order();
  TFeedMan_Wt_an& w = FSim->AnimalSystemsRef().FeedMan_Wt[FCat][FMonth];
  TranChecked(w.AlwaysAvailable, ChB_AlwaysAvailable, false);
  TranFloat(w.W_an_start, SSE_W_an_start, false);
  TranFloat(w.W_an_stop, SSE_W_an_stop, false);
  TranFloat(w.W_pas_start, SSE_W_pas_start, false, KgDMPerHa);
  TranFloat(w.W_pas_stop, SSE_W_pas_stop, false, KgDMPerHa);
}

void TFeedManagementPanel::UserChange() {
  if (!FFormSet) return;
  FromControls();
  emit Changed();
}

// The controls show another state or month: nothing changes in the simulation.
void TFeedManagementPanel::SelectionChanged() {
  if (!FFormSet) return;
  // State and month are both taken from the selectors, whichever of them changed, and the controls
  // are then reloaded from that plan.
  FState = static_cast<TAnState>(RB_AnState->checkedId());
  TranMonth(FMonth, CB_FeedMan_mn, false);
  ShownToControls();
}

void TFeedManagementPanel::CopyPlan() {
  // Saves the shown controls first, so the copy carries exactly what is on screen.
  FromControls();
  TAnimalSystemRecords& r = FSim->AnimalSystemsRef();
  bool copied = false;
  for (Integer m = 1; m <= 12; ++m) {
    // List row m - 1 is month m, and the shown month is skipped even when it is ticked. With
    // FMonth 3 and January and March ticked, only January receives a copy.
    if (m == FMonth || CLB_CopyMonths->item(m - 1)->checkState() != Qt::Checked) continue;
    for (int s = 0; s < asCount; ++s)
      Rules(static_cast<TAnState>(s), m) = Rules(static_cast<TAnState>(s), FMonth);
    r.FeedMan_Wt[FCat][m] = r.FeedMan_Wt[FCat][FMonth];
    copied = true;
  }
  // Changed is emitted only when at least one month was overwritten; the ticks are left in place
  // for another copy.
  if (copied) emit Changed();
  if (FOptions->ShowFeedCopyDlg()) {
    TFrmCopyMsg notice(this);
    // The notice's result becomes the setting that decides whether the notice appears after the
    // next copy.
    FOptions->SetShowFeedCopyDlg(notice.executeCentred(*window(), 2));
  }
}

}  // namespace verda::ui
