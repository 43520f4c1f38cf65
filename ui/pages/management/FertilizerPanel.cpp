/*
 * Edits the fertilizer schedule that the shared schedule panel selects, which paddocks receive
 * fertilizer, and the simulation-wide bulk soil test and application switches. The schedule panel
 * supplies the schedule through Current(), and ScheduleToControls and ScheduleFromControls move
 * that schedule between its record and the controls. ToControls and FromControls add the two bulk
 * switches after the base class transfer. Trigger rules are radio buttons with ids 1 to 5, amounts
 * are shown through the kgha factor, and the dated table is written back only when the user has
 * modified it.
 */
#include "ui/pages/management/FertilizerPanel.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/pages/PageParts.h"
#include "ui/pages/management/PanelControls.h"
#include "ui/widgets/DateTable.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

TFertilizerPanel::TFertilizerPanel(QWidget* parent) : TSchedulePanel("Fertilizer", parent) {
  auto* outer = new QHBoxLayout(this);
  auto* v = new QVBoxLayout;
  outer->addLayout(v, 1);
  v->addWidget(ScheduleRow());
  ChB_Implement = Named(new QCheckBox("Implement"), "Implement fertilizer schedule");
  ChB_Implement->setObjectName("ChB_Implement");
  v->addWidget(ChB_Implement);

  auto* rules = new QGroupBox("Apply when");
  auto* g = new QGridLayout(rules);
  // Ids start at 1 (k + 1) because they are the FertOption values that TranRadio matches; the five
  // rows below come in that order.
  RB_FertOption = new QButtonGroup(this);
  SSE_SoilNuCrit = NewSSE("Critical soil N", 0, 1000, 0.1f);
  SSE_SoilNuCrit->setObjectName("SSE_SoilNuCrit");
  SSE_LeafNuFracCrit = NewSSE("Plant N as % of optimum", 0, 100, 0.1f);
  SSE_LeafNuFracCrit->setObjectName("SSE_LeafNuFracCrit");
  ChB_ApplyDailyEquiv = Named(new QCheckBox("Amount per day since the previous release"), "Amount per day since the previous release");
  ChB_ApplyDailyEquiv->setObjectName("ChB_ApplyDailyEquiv");
  // NewDayMonth creates ISE_App_dy and CoB_App_mn through its reference parameters, so both exist
  // from here on, before the connections below use them.
  QWidget* fixed = NewDayMonth("Fixed date", ISE_App_dy, CoB_App_mn);
  const std::pair<const char*, QWidget*> rows[] = {
      {"Critical soil N (ppm)", WithUnit(SSE_SoilNuCrit, "ppm")},
      {"Plant N as % of optimum", WithUnit(SSE_LeafNuFracCrit, "%")},
      {"Rotation (graze or cut)", ChB_ApplyDailyEquiv},
      {"Fixed date", fixed},
      {"Specified dates", new QLabel("the dates and amounts of the table")},
  };
  // The bound of 5 must match the number of entries in rows.
  for (int k = 0; k < 5; ++k) {
    g->addWidget(AddRadio(RB_FertOption, k + 1, rows[k].first, "FertOption"), k, 0);
    g->addWidget(rows[k].second, k, 1);
  }
  g->setColumnStretch(1, 1);
  v->addWidget(rules);

  QFormLayout* form = nullptr;
  auto* amounts = NewFormGroup("Each application (rules 1 to 4)", form);
  SSE_Amount_NO3 = NewSSE("Nitrate", 0, 1000, 0.1f);
  SSE_Amount_NO3->setObjectName("SSE_Amount_NO3");
  SSE_Amount_NH4 = NewSSE("Ammonium", 0, 1000, 0.1f);
  SSE_Amount_NH4->setObjectName("SSE_Amount_NH4");
  AddRow(form, "Nitrate", SSE_Amount_NO3, "kg N/ha");
  AddRow(form, "Ammonium", SSE_Amount_NH4, "kg N/ha");

  auto* limits = new QGroupBox("Limits of rules 1 to 3");
  auto* lv = new QVBoxLayout(limits);
  lv->addWidget(NewSeason(FSeason));
  ISE_MinDaysBetweenApp = NewISE("Minimum days between applications", 0, 3650);
  ISE_MinDaysBetweenApp->setObjectName("ISE_MinDaysBetweenApp");
  auto* minDays = new QHBoxLayout;
  minDays->addWidget(new QLabel("Minimum days between applications (rules 1, 2)"));
  minDays->addWidget(WithUnit(ISE_MinDaysBetweenApp, "days"));
  lv->addLayout(minDays);
  auto* side = new QHBoxLayout;
  side->addWidget(amounts);
  side->addWidget(limits, 1);
  v->addLayout(side);

  auto* dated = new QGroupBox("Specified dates");
  auto* dv = new QVBoxLayout(dated);
  ASG_FertDate = new TDateTable("Fertilizer dates", {{"Nitrate, kg N/ha", 2}, {"Ammonium, kg N/ha", 2}});
  dv->addWidget(ASG_FertDate);
  v->addWidget(dated, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(PaddockBox(), 1);
  ChB_BulkNuTest = Named(new QCheckBox("Soil test outside\nurine patches"), "Soil test outside urine patches");
  ChB_BulkNuTest->setObjectName("ChB_BulkNuTest");
  ChB_BulkNuApp = Named(new QCheckBox("Fertilize outside\nurine patches only"), "Fertilize outside urine patches only");
  ChB_BulkNuApp->setObjectName("ChB_BulkNuApp");
  right->addWidget(ChB_BulkNuTest);
  right->addWidget(ChB_BulkNuApp);
  outer->addLayout(right);

  // idClicked fires only on clicks, not when TranRadio checks a button; by contrast the
  // checkboxes' toggled signal also fires on setChecked.
  connect(RB_FertOption, &QButtonGroup::idClicked, this, [this] { UserChange(); });
  for (QCheckBox* c : {ChB_Implement, ChB_ApplyDailyEquiv, ChB_BulkNuTest, ChB_BulkNuApp})
    connect(c, &QCheckBox::toggled, this, [this] { UserChange(); });
  connect(CoB_App_mn, &QComboBox::activated, this, [this] { UserChange(); });
  for (TSSpinEdit* e : {SSE_SoilNuCrit, SSE_LeafNuFracCrit, SSE_Amount_NO3, SSE_Amount_NH4})
    OnSpinEdit(e, this, [this] { UserChange(); });
  for (TISpinEdit* e : {ISE_App_dy, ISE_MinDaysBetweenApp}) OnSpinEdit(e, this, [this] { UserChange(); });
  connect(ASG_FertDate, &TDateTable::Edited, this, [this] { UserChange(); });
}

void TFertilizerPanel::ToControls() {
  // The base transfer runs first. The flag is then cleared while the bulk switches are set,
  // because their toggled signals reach UserChange, and it is set true at the end.
  TSchedulePanel::ToControls();
  FFormSet = false;
  ChB_BulkNuTest->setChecked(FSim->BulkNuTest());
  ChB_BulkNuApp->setChecked(FSim->BulkNuApp());
  FFormSet = true;
}

void TFertilizerPanel::FromControls() {
  TSchedulePanel::FromControls();
  // These two switches belong to the simulation as a whole, not to a schedule, so they are written
  // outside ScheduleFromControls.
  FSim->SetBulkNuTest(ChB_BulkNuTest->isChecked());
  FSim->SetBulkNuApp(ChB_BulkNuApp->isChecked());
}

void TFertilizerPanel::ScheduleToControls() {
  // The transfers towards the controls leave the record as it is.
  TFertParams& p = FSim->Fertilizer(Current()).ParamsRef();
  TranChecked(p.Implement, ChB_Implement, true);
  TranRadio(p.FertOption, RB_FertOption, true);
  TranFloat(p.SoilNuCrit[elN], SSE_SoilNuCrit, true);
  // The critical plant N is stored as a fraction and shown in percent: 0.9 appears as 90.
  TranFloat(p.LeafNuFracCrit[elN], SSE_LeafNuFracCrit, true, 100);
  TranChecked(p.ApplyDailyEquiv, ChB_ApplyDailyEquiv, true);
  TranInt(p.App_dy, ISE_App_dy, true);
  TranMonth(p.App_mn, CoB_App_mn, true);
  // Amounts are multiplied by kgha for display and divided by it on the way back.
  TranFloat(p.Amount[csNO3], SSE_Amount_NO3, true, kgha);
  TranFloat(p.Amount[csNH4], SSE_Amount_NH4, true, kgha);
  TranSeason(p, FSeason, true);
  TranInt(p.MinDaysBetweenApp, ISE_MinDaysBetweenApp, true);
  const TFertParams_date& d = p.FertParams_date;
  std::vector<TDateRow> rows;
  // Record arrays are 1-based, and at most MaxDatedEntries rows are shown even when the stored
  // count is larger.
  for (Integer i = 1; i <= std::min(d.FertDateCount, MaxDatedEntries); ++i)
    rows.push_back({d.FertDate[i], {d.FertDateAmount[i][csNO3] * kgha, d.FertDateAmount[i][csNH4] * kgha}});
  ASG_FertDate->SetRows(rows);
}

void TFertilizerPanel::ScheduleFromControls() {
  // The dated list is large: edited in place.
  TFertParams& p = FSim->Fertilizer(Current()).ParamsRef();
  TranChecked(p.Implement, ChB_Implement, false);
  // With no button checked, checkedId is -1 and the stored option is kept as it was.
  if (RB_FertOption->checkedId() >= 1) TranRadio(p.FertOption, RB_FertOption, false);
  TranFloat(p.SoilNuCrit[elN], SSE_SoilNuCrit, false);
  TranFloat(p.LeafNuFracCrit[elN], SSE_LeafNuFracCrit, false, 100);
  TranChecked(p.ApplyDailyEquiv, ChB_ApplyDailyEquiv, false);
  TranInt(p.App_dy, ISE_App_dy, false);
  TranMonth(p.App_mn, CoB_App_mn, false);
  TranFloat(p.Amount[csNO3], SSE_Amount_NO3, false, kgha);
  TranFloat(p.Amount[csNH4], SSE_Amount_NH4, false, kgha);
  TranSeason(p, FSeason, false);
  TranInt(p.MinDaysBetweenApp, ISE_MinDaysBetweenApp, false);
  // An untouched table leaves the list exactly as it was (amounts are shown rounded).
  if (!ASG_FertDate->Modified()) return;
  const std::vector<TDateRow> rows = ASG_FertDate->Rows();
  TFertParams_date& d = p.FertParams_date;
  // Every slot is cleared first, so entries past the new count keep no dates or amounts from the
  // old list.
  d.FertDate.Fill(0.0);
  for (Integer i = 1; i <= MaxDatedEntries; ++i) d.FertDateAmount[i].Fill(0.0f);
  d.FertDateCount = static_cast<Integer>(rows.size());
  for (Integer i = 1; i <= d.FertDateCount; ++i) {
    const TDateRow& r = rows[static_cast<std::size_t>(i - 1)];
    d.FertDate[i] = r.Date;
    // Negative table values are stored as zero, then converted back to record units: a row showing
    // -5 and 10 stores 0 and 10 / kgha.
    d.FertDateAmount[i][csNO3] = static_cast<Single>(std::max(0.0, r.Values.at(0)) / kgha);
    d.FertDateAmount[i][csNH4] = static_cast<Single>(std::max(0.0, r.Values.at(1)) / kgha);
  }
}

}  // namespace verda::ui
