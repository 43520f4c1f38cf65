/*
 * Edits the single paddock's cutting parameters: a radio choice between monthly cutting and
 * cutting by date, a residual for each, and a table of cut dates. ToControls fills everything with
 * FFormSet off. Any user edit runs FromControls, which copies the simulation's parameters,
 * overwrites them from the controls and stores the copy, then emits Changed.
 */
#include "ui/pages/management/SingleCutPanel.h"

#include <memory>

#include <QButtonGroup>
#include <QRadioButton>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/pages/PageParts.h"
#include "ui/pages/management/PanelControls.h"
#include "ui/widgets/DateTable.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

TSingleCutPanel::TSingleCutPanel(QWidget* parent) : TManagementPanel(parent) {
  auto* v = new QVBoxLayout(this);
  auto* options = new QGroupBox("Cutting of the single paddock");
  auto* ov = new QVBoxLayout(options);
  RB_SP_CutOption = new QButtonGroup(this);
  ov->addWidget(AddRadio(RB_SP_CutOption, 0, "Monthly cut", "SP_CutOption"));
  ov->addWidget(AddRadio(RB_SP_CutOption, 1, "Cut by date", "SP_CutOption"));
  v->addWidget(options);

  QFormLayout* form = nullptr;
  auto* monthly = NewFormGroup("Monthly cut", form);
  form->addRow(new QLabel("The paddock is cut on the last day of every month."));
  SSE_Residual_simple = NewSSE("Monthly cut residual", 0, 10, 0.1f);
  SSE_Residual_simple->setObjectName("SSE_Residual");
  AddRow(form, "Residual", SSE_Residual_simple, "t DM/ha");
  v->addWidget(monthly);

  auto* dated = NewFormGroup("Cut by date", form);
  SSE_Residual_date = NewSSE("Cut by date residual", 0, 10, 0.1f);
  SSE_Residual_date->setObjectName("SSE_Residual_date");
  AddRow(form, "Residual", SSE_Residual_date, "t DM/ha");
  ASG_CutDate = new TDateTable("Cut dates", {});
  form->addRow("Cut dates", ASG_CutDate);
  v->addWidget(dated);
  v->addStretch();

  connect(RB_SP_CutOption, &QButtonGroup::idClicked, this, [this] { UserChange(); });
  for (TSSpinEdit* e : {SSE_Residual_simple, SSE_Residual_date}) OnSpinEdit(e, this, [this] { UserChange(); });
  connect(ASG_CutDate, &TDateTable::Edited, this, [this] { UserChange(); });
}

void TSingleCutPanel::ToControls() {
  FFormSet = false;
  const TSP_CutParams& c = FSim->SP_CutParams();
  Integer option = c.SP_CutOption;
  // A local copy is passed because the parameters are held by const reference and TranRadio takes
  // a modifiable value.
  TranRadio(option, RB_SP_CutOption, true);
  Single residual = c.SP_CutParams_simple.Residual;
  TranFloat(residual, SSE_Residual_simple, true, tDMha);
  residual = c.SP_CutParams_date.Residual;
  TranFloat(residual, SSE_Residual_date, true, tDMha);
  std::vector<TDateRow> rows;
  // Dates are 1-based in the model, and at most MaxDatedEntries are shown; for example, a count of
  // 5 gives rows for CutDate[1..5], each a date with no extra values.
  for (Integer i = 1; i <= std::min(c.SP_CutParams_date.CutDateCount, MaxDatedEntries); ++i)
    rows.push_back({c.SP_CutParams_date.CutDate[i], {}});
  ASG_CutDate->SetRows(rows);
  FFormSet = true;
}

void TSingleCutPanel::FromControls() {
  // The dated list is large: edited on the heap.
  auto c = std::make_unique<TSP_CutParams>(FSim->SP_CutParams());
  // With no button checked (checkedId -1), the stored option is kept.
  if (RB_SP_CutOption->checkedId() >= 0) TranRadio(c->SP_CutOption, RB_SP_CutOption, false);
  TranFloat(c->SP_CutParams_simple.Residual, SSE_Residual_simple, false, tDMha);
  TranFloat(c->SP_CutParams_date.Residual, SSE_Residual_date, false, tDMha);
  // An untouched table leaves the list as it was: a file may hold more cut dates than a table takes.
  if (ASG_CutDate->Modified()) {
    const std::vector<TDateRow> rows = ASG_CutDate->Rows();
    TSP_CutParams_date& d = c->SP_CutParams_date;
    // The list is cleared first so entries past the new count are zero; for example, three rows
    // set CutDate[1..3] and a count of 3, and leave the rest at 0.
    d.CutDate.Fill(0.0);
    d.CutDateCount = static_cast<Integer>(rows.size());
    for (Integer i = 1; i <= d.CutDateCount; ++i) d.CutDate[i] = rows[static_cast<std::size_t>(i - 1)].Date;
  }
  // The whole edited copy replaces the simulation's parameters, so fields without controls keep
  // the values copied in.
  FSim->SetSP_CutParams(*c);
}

void TSingleCutPanel::UserChange() {
  // Ignored while ToControls fills the controls.
  if (!FFormSet) return;
  FromControls();
  emit Changed();
}

}  // namespace verda::ui
