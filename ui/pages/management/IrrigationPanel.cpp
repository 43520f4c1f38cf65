/*
 * Edits one irrigation schedule at a time, chosen through the shared schedule panel, along with
 * the paddocks it covers. ScheduleToControls and ScheduleFromControls move the schedule given by
 * Current() between its record and the controls. The trigger rule is a radio group with ids 1 to
 * 5, fractions are shown in percent, and water amounts stay in millimetres. The dated table
 * replaces the stored list only after the user has modified it, and its amounts are kept as whole
 * millimetres.
 */
#include "ui/pages/management/IrrigationPanel.h"

#include <algorithm>
#include <cmath>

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

TIrrigationPanel::TIrrigationPanel(QWidget* parent) : TSchedulePanel("Irrigation", parent) {
  auto* outer = new QHBoxLayout(this);
  auto* v = new QVBoxLayout;
  outer->addLayout(v, 1);
  v->addWidget(ScheduleRow());
  ChB_Implement = Named(new QCheckBox("Implement"), "Implement irrigation schedule");
  ChB_Implement->setObjectName("ChB_Implement");
  v->addWidget(ChB_Implement);

  auto* rules = new QGroupBox("Irrigate when");
  auto* g = new QGridLayout(rules);
  // Ids 1 to 5 follow the rows below and are the IrrigOption values that TranRadio matches.
  RB_IrrigOption = new QButtonGroup(this);
  ISE_RainfallDeficitCrit = NewISE("Rainfall deficit above", 0, 1000);
  ISE_RainfallDeficitCrit->setObjectName("ISE_RainfallDeficitCrit");
  SSE_SoilWaterFracCrit = NewSSE("Plant-available soil water below", 0, 100, 0.1f);
  SSE_SoilWaterFracCrit->setObjectName("SSE_SoilWaterFracCrit");
  SSE_GLFwaterCrit = NewSSE("Water growth-limiting factor below", 0, 100, 0.1f);
  SSE_GLFwaterCrit->setObjectName("SSE_GLFwaterCrit");
  // The interval starts at 1 day, unlike the deficit and the minimum days between irrigations,
  // which may be 0.
  ISE_IrrigInterval = NewISE("Irrigation interval", 1, 3650);
  ISE_IrrigInterval->setObjectName("ISE_IrrigInterval");
  const std::pair<const char*, QWidget*> rows[] = {
      {"Rainfall deficit", WithUnit(ISE_RainfallDeficitCrit, "mm")},
      {"Soil water status", WithUnit(SSE_SoilWaterFracCrit, "% of the plant-available water at field capacity")},
      {"Plant water status", WithUnit(SSE_GLFwaterCrit, "% of the water demand met")},
      {"Fixed intervals", WithUnit(ISE_IrrigInterval, "days")},
      {"Specified dates", new QLabel("the dates and amounts of the table")},
  };
  for (int k = 0; k < 5; ++k) {
    g->addWidget(AddRadio(RB_IrrigOption, k + 1, rows[k].first, "IrrigOption"), k, 0);
    g->addWidget(rows[k].second, k, 1);
  }
  g->setColumnStretch(1, 1);
  v->addWidget(rules);

  QFormLayout* form = nullptr;
  auto* app = NewFormGroup("Each application", form);
  // One amount in whole millimetres per application, used by every rule except the dated table.
  ISE_Amount = NewISE("Amount (rules 1 to 4)", 0, 1000);
  ISE_Amount->setObjectName("ISE_Amount");
  AddRow(form, "Amount (rules 1 to 4)", ISE_Amount, "mm");
  // The start hour runs from 0 to 23 and the end hour from 1 to 24, so a full day, 0 to 24, can be
  // entered.
  ISE_hour_start = NewISE("From hour", 0, 23);
  ISE_hour_start->setObjectName("ISE_hour_start");
  ISE_hour_end = NewISE("To hour", 1, 24);
  ISE_hour_end->setObjectName("ISE_hour_end");
  auto* hours = new QWidget;
  auto* hh = new QHBoxLayout(hours);
  hh->setContentsMargins(0, 0, 0, 0);
  hh->addWidget(ISE_hour_start);
  hh->addWidget(new QLabel("to"));
  hh->addWidget(ISE_hour_end);
  hh->addWidget(new QLabel("h of the day"));
  hh->addStretch();
  form->addRow("Water applied from hour", hours);

  auto* limits = new QGroupBox("Limits of rules 1 to 3");
  auto* lv = new QVBoxLayout(limits);
  lv->addWidget(NewSeason(FSeason));
  ISE_MinDaysBetweenApp = NewISE("Minimum days between irrigations", 0, 3650);
  ISE_MinDaysBetweenApp->setObjectName("ISE_MinDaysBetweenApp");
  auto* minDays = new QHBoxLayout;
  minDays->addWidget(new QLabel("Minimum days between irrigations"));
  minDays->addWidget(WithUnit(ISE_MinDaysBetweenApp, "days"));
  lv->addLayout(minDays);
  auto* side = new QHBoxLayout;
  side->addWidget(app);
  side->addWidget(limits, 1);
  v->addLayout(side);

  auto* dated = new QGroupBox("Specified dates");
  auto* dv = new QVBoxLayout(dated);
  ASG_IrrigDate = new TDateTable("Irrigation dates", {{"Amount, mm", 0}});
  dv->addWidget(ASG_IrrigDate);
  v->addWidget(dated, 1);
  outer->addWidget(PaddockBox());

  // A rule reaches UserChange only through a user's click, via idClicked; the checkbox's toggled
  // signal fires on programmatic changes as well.
  connect(RB_IrrigOption, &QButtonGroup::idClicked, this, [this] { UserChange(); });
  connect(ChB_Implement, &QCheckBox::toggled, this, [this] { UserChange(); });
  for (TSSpinEdit* e : {SSE_SoilWaterFracCrit, SSE_GLFwaterCrit}) OnSpinEdit(e, this, [this] { UserChange(); });
  for (TISpinEdit* e : {ISE_RainfallDeficitCrit, ISE_IrrigInterval, ISE_Amount, ISE_hour_start, ISE_hour_end,
                        ISE_MinDaysBetweenApp})
    OnSpinEdit(e, this, [this] { UserChange(); });
  connect(ASG_IrrigDate, &TDateTable::Edited, this, [this] { UserChange(); });
}

void TIrrigationPanel::ScheduleToControls() {
  // The transfers towards the controls leave the record as it is.
  TIrrigParams& p = FSim->Irrigation(Current()).ParamsRef();
  TranChecked(p.Implement, ChB_Implement, true);
  TranRadio(p.IrrigOption, RB_IrrigOption, true);
  TranInt(p.RainfallDeficitCrit, ISE_RainfallDeficitCrit, true);
  // Soil water and the water growth-limiting factor are fractions shown in percent: 0.5 appears as
  // 50.
  TranFloat(p.SoilWaterFracCrit, SSE_SoilWaterFracCrit, true, 100);
  TranFloat(p.GLFwaterCrit, SSE_GLFwaterCrit, true, 100);
  TranInt(p.IrrigInterval, ISE_IrrigInterval, true);
  TranInt(p.Amount, ISE_Amount, true);
  TranInt(p.hour_start, ISE_hour_start, true);
  TranInt(p.hour_end, ISE_hour_end, true);
  TranSeason(p, FSeason, true);
  TranInt(p.MinDaysBetweenApp, ISE_MinDaysBetweenApp, true);
  const TIrrigParams_date& d = p.IrrigParams_date;
  std::vector<TDateRow> rows;
  // Stored entries are 1-based and capped at MaxDatedEntries; amounts are already in millimetres,
  // so no factor applies.
  for (Integer i = 1; i <= std::min(d.IrrigDateCount, MaxDatedEntries); ++i)
    rows.push_back({d.IrrigDate[i], {d.IrrigDateAmount[i]}});
  ASG_IrrigDate->SetRows(rows);
}

void TIrrigationPanel::ScheduleFromControls() {
  // Writes straight into the current schedule's record, so each call applies every control to it.
  TIrrigParams& p = FSim->Irrigation(Current()).ParamsRef();
  TranChecked(p.Implement, ChB_Implement, false);
  // checkedId is -1 when no rule is checked, and the stored option then stays as it was.
  if (RB_IrrigOption->checkedId() >= 1) TranRadio(p.IrrigOption, RB_IrrigOption, false);
  TranInt(p.RainfallDeficitCrit, ISE_RainfallDeficitCrit, false);
  TranFloat(p.SoilWaterFracCrit, SSE_SoilWaterFracCrit, false, 100);
  TranFloat(p.GLFwaterCrit, SSE_GLFwaterCrit, false, 100);
  TranInt(p.IrrigInterval, ISE_IrrigInterval, false);
  TranInt(p.Amount, ISE_Amount, false);
  TranInt(p.hour_start, ISE_hour_start, false);
  TranInt(p.hour_end, ISE_hour_end, false);
  TranSeason(p, FSeason, false);
  TranInt(p.MinDaysBetweenApp, ISE_MinDaysBetweenApp, false);
  // An untouched table leaves the list exactly as it was.
  if (!ASG_IrrigDate->Modified()) return;
  const std::vector<TDateRow> rows = ASG_IrrigDate->Rows();
  TIrrigParams_date& d = p.IrrigParams_date;
  // Both arrays are cleared in full, so entries past the new count keep nothing from the previous
  // list.
  d.IrrigDate.Fill(0.0);
  d.IrrigDateAmount.Fill(0.0f);
  d.IrrigDateCount = static_cast<Integer>(rows.size());
  // Whole millimetres, as the simulation file keeps them: a run gives what the saved file gives.
  for (Integer i = 1; i <= d.IrrigDateCount; ++i) {
    const TDateRow& r = rows[static_cast<std::size_t>(i - 1)];
    d.IrrigDate[i] = r.Date;
    // Amounts are clamped to 0..1e6 and then truncated: 12.7 stores 12, -3 stores 0, and 2e6
    // stores 1000000.
    d.IrrigDateAmount[i] = static_cast<Single>(std::trunc(std::clamp(r.Values.at(0), 0.0, 1.0e6)));
  }
}

}  // namespace verda::ui
