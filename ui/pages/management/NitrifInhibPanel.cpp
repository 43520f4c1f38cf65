/*
 * Edits the nitrification inhibitor schedule that Current() picks, and graphs the inhibition it
 * would cause. ScheduleToControls and ScheduleFromControls move the schedule's parameters between
 * the record and the controls through the Tran helpers, whose flag sets the direction.
 * DrawInhibition runs a separate TNitrifInhib built from the values shown. It is redrawn after
 * each load and after each edit of the application day, rate, duration or shape.
 */
#include "ui/pages/management/NitrifInhibPanel.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "farm/NitrifInhib.h"
#include "model/KWUtils.h"
#include "ui/pages/PageParts.h"
#include "ui/pages/management/PanelControls.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

TNitrifInhibPanel::TNitrifInhibPanel(QWidget* parent) : TSchedulePanel("Inhibitor", parent) {
  auto* outer = new QHBoxLayout(this);
  auto* v = new QVBoxLayout;
  outer->addLayout(v, 1);
  v->addWidget(ScheduleRow());
  ChB_Implement = Named(new QCheckBox("Implement"), "Implement inhibitor schedule");
  ChB_Implement->setObjectName("ChB_Implement");
  v->addWidget(ChB_Implement);

  QFormLayout* form = nullptr;
  auto* settings = NewFormGroup("Nitrification inhibitor", form);
  form->addRow("Applied every year on", NewDayMonth("Application date", ISE_App_dy, CoB_App_mn));
  // The value moves between record and control with a scale of 100 in both directions.
  SSE_NI_init = NewSSE("Nitrification rate right after application", 0, 100, 0.1f);
  SSE_NI_init->setObjectName("SSE_NI_init");
  AddRow(form, "Nitrification rate right after application", SSE_NI_init, "% of the rate without inhibitor");
  ISE_NI_duration = NewISE("Duration", 1, 3650);
  ISE_NI_duration->setObjectName("ISE_NI_duration");
  AddRow(form, "Duration", ISE_NI_duration, "days");
  SSE_NI_q = NewSSE("Recovery shape exponent", 0.01f, 100, 0.01f);
  SSE_NI_q->setObjectName("SSE_NI_q");
  AddRow(form, "Recovery shape exponent", SSE_NI_q, "(1 linear, above 1 a late recovery)");
  v->addWidget(settings);

  Gr_Inhibition = Named(new TGraphWidget, "Nitrification inhibition");
  Gr_Inhibition->setMinimumSize(420, 260);
  v->addWidget(Gr_Inhibition, 1);
  outer->addWidget(PaddockBox());

  // The check box and month only store their values: the graph sets its own application date and
  // implement flag.
  connect(ChB_Implement, &QCheckBox::toggled, this, [this] { UserChange(); });
  connect(CoB_App_mn, &QComboBox::activated, this, [this] { UserChange(); });
  // UserChange stores the edit first; the graph then reads the shown values.
  for (TSSpinEdit* e : {SSE_NI_init, SSE_NI_q}) OnSpinEdit(e, this, [this] {
      UserChange();
      DrawInhibition();
    });
  for (TISpinEdit* e : {ISE_NI_duration, ISE_App_dy}) OnSpinEdit(e, this, [this] {
      UserChange();
      DrawInhibition();
    });
}

void TNitrifInhibPanel::ScheduleToControls() {
  TNitrInhibParams p = FSim->NitrifInhib(Current()).Params();
  TranChecked(p.Implement, ChB_Implement, true);
  TranInt(p.App_dy, ISE_App_dy, true);
  TranMonth(p.App_mn, CoB_App_mn, true);
  TranFloat(p.NI_init, SSE_NI_init, true, 100);
  TranInt(p.NI_duration, ISE_NI_duration, true);
  TranFloat(p.NI_q, SSE_NI_q, true);
  DrawInhibition();
}

void TNitrifInhibPanel::ScheduleFromControls() {
  // Starting from the stored parameters keeps any field without a control unchanged.
  TNitrInhibParams p = FSim->NitrifInhib(Current()).Params();
  TranChecked(p.Implement, ChB_Implement, false);
  TranInt(p.App_dy, ISE_App_dy, false);
  TranMonth(p.App_mn, CoB_App_mn, false);
  TranFloat(p.NI_init, SSE_NI_init, false, 100);
  TranInt(p.NI_duration, ISE_NI_duration, false);
  TranFloat(p.NI_q, SSE_NI_q, false);
  FSim->NitrifInhib(Current()).SetParams(p);
}

// The factor on the nitrification rate, day by day from an application until ten days after the
// inhibitor stops acting (at most as many days as a graph holds), as a schedule with the shown
// settings gives it in a run.
void TNitrifInhibPanel::DrawInhibition() {
  // Only the rate, duration and shape come from the controls; the rest is fixed below.
  TNitrInhibParams p = FSim->NitrifInhib(Current()).Params();
  TranFloat(p.NI_init, SSE_NI_init, false, 100);
  TranInt(p.NI_duration, ISE_NI_duration, false);
  TranFloat(p.NI_q, SSE_NI_q, false);
  // Applied on 1 January, so loop day k falls k - 1 days after application, and day 1 is the
  // application day.
  p.Implement = true;
  p.App_dy = 1;
  p.App_mn = 1;
  TNitrifInhib schedule;
  schedule.SetParams(p);
  schedule.Init();
  // For example, a duration of 30 gives 40 days, unless MaxGraphPoint + 1 is smaller.
  const int days = std::min(p.NI_duration + 10, MaxGraphPoint + 1);
  TKWGraph2& g = Gr_Inhibition->Graph();
  g.Clear();
  g.SetNoCurves(1);
  g.SetNoPts(days - 1);
  g.SetTitle("Nitrification inhibition");
  g.SetShowTitle(true);
  g.SetXLegend("Days after application");
  g.SetYLegend("Factor on the nitrification rate");
  g.SetKeyText({"Factor"});
  g.SetShowKey(false);
  g.SetYZeroOrigin(true);
  const TDateTime first = EncodeDate(2001, 1, 1);
  // Each day moves the schedule's date forward by one and records the factor for that day.
  for (int k = 1; k <= days; ++k) {
    schedule.SetToday(first + (k - 1));
    g.x[1][k - 1] = static_cast<Single>(k);
    g.y[1][k - 1] = schedule.NI_inhib();
  }
  Gr_Inhibition->DrawGraph();
}

}  // namespace verda::ui
