/*
 * Shared base of the schedule panels. A selector picks which schedule is shown, a paddock check
 * list records which paddocks receive the schedules, and subclasses move the shown schedule's
 * values through ScheduleToControls and ScheduleFromControls. FFormSet is off while controls are
 * filled so their change signals are ignored. UserChange stores everything and emits Changed.
 */
#include "ui/pages/management/SchedulePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "farm/Fertilizer.h"
#include "farm/Irrigation.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/pages/management/PanelControls.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

TSchedulePanel::TSchedulePanel(const QString& kind, QWidget* parent) : TManagementPanel(parent) {
  FScheduleRow = new QWidget;
  auto* h = new QHBoxLayout(FScheduleRow);
  h->setContentsMargins(0, 0, 0, 0);
  CoB_Schedule = Named(new QComboBox, kind + " schedule");
  for (int k = 1; k <= MaxSchedules; ++k) CoB_Schedule->addItem(QString("%1 %2").arg(kind).arg(k));
  h->addWidget(new QLabel("Schedule edited:"));
  h->addWidget(CoB_Schedule);
  h->addStretch();
  // The selector index is 0-based and schedules are 1-based: entry 0 is schedule 1.
  connect(CoB_Schedule, &QComboBox::activated, this, [this](int index) { SetCurrent(index + 1); });

  auto* box = new QGroupBox("Paddocks receiving them");
  auto* v = new QVBoxLayout(box);
  CLB_Paddocks = NewPaddockList(kind + " paddocks");
  CLB_Paddocks->setMinimumHeight(180);
  v->addWidget(CLB_Paddocks, 1);
  box->setMaximumWidth(200);
  FPaddockBox = box;
  connect(CLB_Paddocks, &QListWidget::itemChanged, this, [this] { UserChange(); });
}

QWidget* TSchedulePanel::NewSeason(TSeason& s) {
  auto* row = new QWidget;
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  s.ApplydtRange = Named(new QCheckBox("Only from"), "Apply only within the season");
  s.ApplydtRange->setObjectName("ChB_ApplydtRange");
  h->addWidget(s.ApplydtRange);
  h->addWidget(NewDayMonth("Season start", s.DayStart, s.MonthStart));
  h->addWidget(new QLabel("to"));
  h->addWidget(NewDayMonth("Season end", s.DayEnd, s.MonthEnd));
  h->addStretch();
  connect(s.ApplydtRange, &QCheckBox::toggled, this, [this] { UserChange(); });
  for (QComboBox* m : {s.MonthStart, s.MonthEnd}) connect(m, &QComboBox::activated, this, [this] { UserChange(); });
  for (TISpinEdit* d : {s.DayStart, s.DayEnd}) OnSpinEdit(d, this, [this] { UserChange(); });
  return row;
}

template <typename TParams>
void TSchedulePanel::TranSeason(TParams& p, TSeason& s, bool toControls) {
  TranChecked(p.ApplydtRange, s.ApplydtRange, toControls);
  TranInt(p.dy_start, s.DayStart, toControls);
  TranMonth(p.mn_start, s.MonthStart, toControls);
  TranInt(p.dy_end, s.DayEnd, toControls);
  TranMonth(p.mn_end, s.MonthEnd, toControls);
}

template void TSchedulePanel::TranSeason(TFertParams&, TSeason&, bool);
template void TSchedulePanel::TranSeason(TIrrigParams&, TSeason&, bool);

void TSchedulePanel::ToControls() {
  FFormSet = false;
  CoB_Schedule->setCurrentIndex(FCurrent - 1);
  {
    // Blocking keeps the paddock ticks from emitting itemChanged while they are set from the
    // simulation.
    const QSignalBlocker b(CLB_Paddocks);
    for (int p = 1; p <= MaxPaddocks; ++p) SetPaddockChecked(CLB_Paddocks, p, Receives(p));
  }
  ScheduleToControls();
  FFormSet = true;
}

void TSchedulePanel::FromControls() {
  ScheduleFromControls();
  for (int p = 1; p <= MaxPaddocks; ++p) SetReceives(p, PaddockChecked(CLB_Paddocks, p));
}

void TSchedulePanel::SetCurrent(Integer schedule) {
  if (schedule < 1 || schedule > MaxSchedules) return;
  // The shown schedule's edits are stored before FCurrent moves; otherwise they would be lost.
  if (FFormSet) FromControls();
  FCurrent = schedule;
  CoB_Schedule->setCurrentIndex(schedule - 1);
  // Without a simulation only the selector follows; the controls are filled later by ToControls.
  if (FSim == nullptr) return;
  // The previous FFormSet is restored rather than set true, so a switch made during loading does
  // not enable the handlers early.
  const bool was = FFormSet;
  FFormSet = false;
  ScheduleToControls();
  FFormSet = was;
}

void TSchedulePanel::UserChange() {
  if (!FFormSet) return;
  FromControls();
  emit Changed();
}

}  // namespace verda::ui
