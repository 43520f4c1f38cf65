/*
 * Edits the multiple-paddock cutting record. ToControls copies it into FRec and fills the controls
 * through FBound, and FromControls reads the controls back into FRec and stores it. The paddock
 * check list is bound by a transfer added to FBound, so it moves together with the other controls
 * in both directions. Every edit, including a check in the list, goes through UserChange, which
 * does nothing while ToControls fills the controls.
 */
#include "ui/pages/management/MultiCutPanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/pages/PageParts.h"
#include "ui/pages/management/PanelWiring.h"

namespace verda::ui {

TMultiCutPanel::TMultiCutPanel(QWidget* parent) : TManagementPanel(parent), FBound(this, [this] { UserChange(); }) {
  auto* h = new QHBoxLayout(this);
  auto* v = new QVBoxLayout;
  QFormLayout* form = nullptr;
  auto* rules = NewFormGroup("Cutting for conservation", form);
  form->addRow(FBound.Check("Implement cutting", [this]() -> bool& { return FRec.Implement; }));
  AddRow(form, "Shut up for cutting at",
         FBound.Float("Shut up for cutting at", 0, 50, 0.1f, tDMha, [this]() -> Single& { return FRec.Wallocate2cut; }),
         "t DM/ha");
  AddRow(form, "Cut at", FBound.Float("Cut at", 0, 50, 0.1f, tDMha, [this]() -> Single& { return FRec.Wcut; }),
         "t DM/ha");
  // Accepts 1 to 3650 days.
  AddRow(form, "or after shut up for", FBound.Int("or after shut up for", 1, 3650, [this]() -> Integer& { return FRec.days2cut; }),
         "days");
  AddRow(form, "Cut to residual",
         FBound.Float("Cut to residual", 0, 50, 0.1f, tDMha, [this]() -> Single& { return FRec.Residual; }),
         "t DM/ha");
  v->addWidget(rules);

  auto* season = NewFormGroup("Cutting season", form);
  form->addRow(FBound.Check("Cut only within the season", [this]() -> bool& { return FRec.ApplydtRange; }));
  auto* from = new QHBoxLayout;
  from->addWidget(FBound.Int("Season starts on day", 1, 31, [this]() -> Integer& { return FRec.dy_start; }));
  from->addWidget(FBound.Month("Season starts in month", [this]() -> Integer& { return FRec.mn_start; }));
  form->addRow("From", from);
  auto* to = new QHBoxLayout;
  to->addWidget(FBound.Int("Season ends on day", 1, 31, [this]() -> Integer& { return FRec.dy_end; }));
  to->addWidget(FBound.Month("Season ends in month", [this]() -> Integer& { return FRec.mn_end; }));
  form->addRow("To", to);
  v->addWidget(season);
  auto* note = new QLabel(
      "Paddocks will be taken out of the rotation prior to cutting, but will be returned to grazing if no paddocks "
      "are eligible to be grazed.");
  note->setWordWrap(true);
  v->addWidget(note);
  v->addStretch();
  h->addLayout(v);

  auto* which = new QGroupBox("Paddocks that may be cut");
  auto* wv = new QVBoxLayout(which);
  CLB_ImplementCut_pdk = Named(new QListWidget, "Paddocks that may be cut");
  // Paddock p is row p - 1, paddock 1 included.
  for (int p = 1; p <= MaxPaddocks; ++p) {
    auto* item = new QListWidgetItem(QString("Paddock %1").arg(p), CLB_ImplementCut_pdk);
    // Without ItemIsSelectable the items can be checked but not selected.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  CLB_ImplementCut_pdk->setMinimumWidth(140);
  CLB_ImplementCut_pdk->setMaximumWidth(200);
  wv->addWidget(CLB_ImplementCut_pdk);
  h->addWidget(which);
  h->addStretch();
  // With to set, the record's flags set the check marks; otherwise the check marks are written
  // into the record. ImplementCut_pdk is read from index 1.
  FBound.Add([this](bool to) {
    for (int p = 1; p <= MaxPaddocks; ++p) {
      QListWidgetItem* item = CLB_ImplementCut_pdk->item(p - 1);
      if (to) item->setCheckState(FRec.ImplementCut_pdk[p] ? Qt::Checked : Qt::Unchecked);
      else FRec.ImplementCut_pdk[p] = item->checkState() == Qt::Checked;
    }
  });
  // itemChanged also fires when the transfer sets check marks; UserChange ignores those because
  // FFormSet is cleared then.
  connect(CLB_ImplementCut_pdk, &QListWidget::itemChanged, this, [this] { UserChange(); });
}

void TMultiCutPanel::ToControls() {
  FFormSet = false;
  FRec = FSim->MP_CutParams();
  FBound.Transfer(true);
  FFormSet = true;
}

void TMultiCutPanel::FromControls() {
  FBound.Transfer(false);
  FSim->SetMP_CutParams(FRec);
}

void TMultiCutPanel::UserChange() {
  if (!FFormSet) return;
  FromControls();
  emit Changed();
}

}  // namespace verda::ui
