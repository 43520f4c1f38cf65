/*
 * Runs a soil water simulation one day per timer tick and animates it in two graphs. One graph
 * shows water content by depth, with a new profile curve every FDayInc days. The other shows total
 * soil water, drainage and runoff accumulated over the days. The mode buttons only emit
 * StartPressed, so the owner must call Start with the water object. Start builds a
 * TSoilWaterBehaviourRun from that object and the page's inputs, resets both graphs, draws day 0
 * and starts the timer, whose ticks call NextDay until the run ends. Stop halts the timer and
 * restores the buttons and cursor; Clear also drops the run and hides the graphs.
 */
#include "ui/editors/WaterBehaviourPage.h"

#include <algorithm>

#include <QApplication>
#include <QFormLayout>
#include <QHideEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "io/AnalysisDefaults.h"
#include "ui/pages/PageParts.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

// The profile graph never holds more curves than a graph can draw, which bounds both DayInc and
// AddProfile.
constexpr int MaxProfiles = MaxGraphCurves;
constexpr int SpeedSteps = 10;
// The interval is (SpeedSteps − slider) × MsPerSpeedStep. For example, the initial slider value of
// 7 gives (10 − 7) × 40 = 120 ms per day. At 10 the interval is 0, and a QTimer with a zero
// interval fires whenever the event loop has nothing else pending.
constexpr int MsPerSpeedStep = 40;
const char* const ModeCaptions[3] = {"Dry down", "Wet up", "Pulse"};

}  // namespace

TWaterBehaviourPage::TWaterBehaviourPage(const TVDGraphOptions* graphOptions, QWidget* parent) : QWidget(parent) {
  const TSoilWaterBehaviourInputs d = SoilWaterBehaviourDefaults();
  auto* grid = new QGridLayout(this);
  auto* inputs = new QFormLayout;
  inputs->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  ISE_Days = NewISE("Days:", 1, 3650, this);
  ISE_Days->SetValue(d.Days);
  SSE_PulseAmount = NewSSE("Pulse amount, mm / day", 0, 500, 1, this);
  SSE_PulseAmount->SetValue(d.PulseAmount);
  ISE_PulseFrequency = NewISE("Pulse frequency, days", 1, 365, this);
  ISE_PulseFrequency->SetValue(d.PulseFrequency);
  ISE_Hours = NewISE("Duration, hours (wet up and pulse)", 0, 240, this);
  ISE_Hours->SetValue(d.Hours);
  for (QWidget* w : std::initializer_list<QWidget*>{ISE_Days, SSE_PulseAmount, ISE_PulseFrequency, ISE_Hours})
    inputs->addRow(w->accessibleName(), w);
  TB_Speed = Named(new QSlider(Qt::Horizontal, this), "Speed");
  TB_Speed->setRange(0, SpeedSteps);
  TB_Speed->setValue(7);
  TB_Speed->setMinimumWidth(160);
  auto* speed = new QHBoxLayout;
  speed->addWidget(new QLabel("Slow", this));
  speed->addWidget(TB_Speed);
  speed->addWidget(new QLabel("Fast", this));
  inputs->addRow("Speed", speed);
  auto* buttons = new QHBoxLayout;
  for (std::size_t m = 0; m < 3; ++m) {
    FButtons[m] = Named(new QPushButton(ModeCaptions[m], this), ModeCaptions[m]);
    buttons->addWidget(FButtons[m]);
    const auto mode = static_cast<TSoilWaterBehaviour>(m);
    connect(FButtons[m], &QPushButton::clicked, this, [this, mode] { emit StartPressed(mode); });
  }
  inputs->addRow(buttons);
  Lbl_Day = Named(new QLabel(this), "Day shown");
  inputs->addRow(Lbl_Day);
  auto* note = new QLabel(
      "The set runs alone, with no evaporation and no transpiration. Runoff occurs only for a non-zero "
      "profile inclination, and with runoff the profile may not saturate.",
      this);
  note->setWordWrap(true);
  note->setMaximumWidth(380);
  inputs->addRow(note);
  grid->addLayout(inputs, 0, 0, Qt::AlignTop);

  Gr_Behaviour_th = Named(new TGraphWidget(this), "Soil water profile");
  Gr_Behaviour_time = Named(new TGraphWidget(this), "Soil water over time");
  for (TGraphWidget* g : {Gr_Behaviour_th, Gr_Behaviour_time}) {
    g->SetGraphOptions(graphOptions);
    g->SetCurveSwitching(false);
    g->setMinimumSize(320, 280);
  }
  ClearGraphs("Soil water profile");
  ShowGraphs(false);
  grid->addWidget(Gr_Behaviour_th, 0, 1);
  grid->addWidget(Gr_Behaviour_time, 1, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(0, 1);
  grid->setRowStretch(1, 1);

  FTimer = new QTimer(this);
  connect(FTimer, &QTimer::timeout, this, &TWaterBehaviourPage::NextDay);
  // Moving the slider changes the interval of a running timer at once, without restarting the run.
  connect(TB_Speed, &QSlider::valueChanged, this, [this] { FTimer->setInterval(SleepTime()); });
}

// Stopping in the destructor restores the override cursor, which would otherwise stay busy after
// the page is gone.
TWaterBehaviourPage::~TWaterBehaviourPage() { Stop(); }

int TWaterBehaviourPage::SleepTime() const { return (SpeedSteps - TB_Speed->value()) * MsPerSpeedStep; }

// DayInc is a ceiling division chosen so that at most MaxProfiles − 1 profiles follow the one for
// day 0, and the result is at least 1. For example, with MaxProfiles of 10 and 100 days, (100 + 8)
// / 9 = 12. Profiles then fall on days 0, 12, … 96, plus the last day.
int TWaterBehaviourPage::DayInc(int days) { return std::max(1, (days + MaxProfiles - 2) / (MaxProfiles - 1)); }

TSoilWaterBehaviourInputs TWaterBehaviourPage::Inputs(TSoilWaterBehaviour mode) const {
  TSoilWaterBehaviourInputs in;
  in.Mode = mode;
  in.Days = ISE_Days->Value();
  in.PulseAmount = SSE_PulseAmount->Value();
  in.PulseFrequency = ISE_PulseFrequency->Value();
  in.Hours = ISE_Hours->Value();
  return in;
}

bool TWaterBehaviourPage::Running() const { return FTimer->isActive(); }

void TWaterBehaviourPage::Start(const TKWwater& water, TSoilWaterBehaviour mode) {
  // The previous run's timer is halted before FRun is replaced, so no tick reaches NextDay while
  // the old run is being swapped out.
  Stop();
  const TSoilWaterBehaviourInputs in = Inputs(mode);
  FMode = mode;
  FRun = std::make_unique<TSoilWaterBehaviourRun>(water, in);
  FDays = in.Days;
  FDayInc = DayInc(in.Days);
  // The drainage and runoff totals are kept by the page, in mm, because NextDay adds each day's
  // values to them.
  FDrainage = FRunoff = 0;

  ClearGraphs(QString("%1: profile every %2 day(s)").arg(ModeCaptions[static_cast<int>(mode)]).arg(FDayInc));
  Gr_Behaviour_th->Graph().SetNoPts(FRun->Water().SoilParams().NoSoilLayers - 1);
  ShowGraphs(true);
  AddProfile();
  AddTimePoint();
  Lbl_Day->setText(QString("Day 0 of %1").arg(in.Days));
  SetRunningLook(true);
  FTimer->start(SleepTime());
}

// Both graphs empty, with their axes' legends: the profile by depth, the totals over the days.
void TWaterBehaviourPage::ClearGraphs(const QString& profileTitle) {
  TKWGraph2& p = Gr_Behaviour_th->Graph();
  p.Clear();
  p.SetDepthGraph(true);
  p.SetXZeroOrigin(true);
  p.SetYZeroOrigin(true);
  p.SetTitle(profileTitle.toStdString());
  p.SetXLegend("Water content, %v");
  p.SetYLegend("Depth, cm");
  p.SetShowKey(false);
  p.SetNoCurves(0);
  p.SetNoPts(0);

  TKWGraph2& t = Gr_Behaviour_time->Graph();
  t.Clear();
  t.SetTitle("Soil water over time");
  t.SetXLegend("Days");
  t.SetYLegend("Water, mm");
  t.SetNoCurves(3);
  t.SetNoPts(0);
  t.SetKeyText({"Total soil water", "Drainage since the start", "Runoff since the start"});
  t.SetShowKey(true);
  for (int c = 1; c <= 3; ++c) t.SetLineColor(c, Gr_Behaviour_time->LC(c));
  Gr_Behaviour_th->DrawGraph();
  Gr_Behaviour_time->DrawGraph();
}

// The graphs stand empty until a simulation draws in them.
void TWaterBehaviourPage::ShowGraphs(bool shown) {
  Gr_Behaviour_th->setVisible(shown);
  Gr_Behaviour_time->setVisible(shown);
  if (!shown) Lbl_Day->setText("Press Dry down, Wet up or Pulse to run the set.");
}

void TWaterBehaviourPage::NextDay() {
  // A missing run, or a Step that returns false, ends the animation.
  if (!FRun || !FRun->Step()) {
    Stop();
    return;
  }
  const TWaterVars& v = FRun->Water().Vars();
  // Daily drainage and runoff are scaled by 1000 to the graph's mm before being added to the
  // totals.
  FDrainage += 1000.0 * v.Drainage;
  FRunoff += 1000.0 * v.Runoff;
  const int day = FRun->Day();
  Lbl_Day->setText(QString("Day %1 of %2").arg(day).arg(FDays));
  // Points are recorded every FDayInc days and on the last day, so the final state always appears.
  // For example, with 100 days and an increment of 12, day 100 is drawn although 100 is not a
  // multiple of 12.
  if (day % FDayInc == 0 || FRun->Done()) {
    AddProfile();
    AddTimePoint();
  }
  if (FRun->Done()) Stop();
}

void TWaterBehaviourPage::AddProfile() {
  TKWGraph2& g = Gr_Behaviour_th->Graph();
  // Once MaxProfiles curves exist, cn stays at MaxProfiles, so each later profile overwrites the
  // last curve. Colours cycle through 10, so curve 11 takes colour 1.
  const int cn = std::min(MaxProfiles, g.NoCurves() + 1);
  g.SetNoCurves(cn);
  g.SetLineColor(cn, Gr_Behaviour_th->LC((cn - 1) % 10 + 1));
  const TKWwater& w = FRun->Water();
  for (int L = 1; L <= w.SoilParams().NoSoilLayers; ++L) {
    g.x[cn][L - 1] = static_cast<Single>(100.0 * w.Vars().th[L]);
    // Water content is scaled by 100 to %v. Depth is scaled by −100 to cm, so deeper layers plot
    // lower.
    g.y[cn][L - 1] = static_cast<Single>(-100.0 * w.SoilParams().zm[L]);
  }
  Gr_Behaviour_th->DrawGraph();
}

void TWaterBehaviourPage::AddTimePoint() {
  TKWGraph2& g = Gr_Behaviour_time->Graph();
  const int day = FRun->Day();
  // Day 0 restarts the series at index 0. Each later day takes the next index, capped at
  // MaxGraphPoint, after which the last point is overwritten. NoPts is set to the index just
  // written.
  const int j = day == 0 ? 0 : std::min(MaxGraphPoint, g.NoPts() + 1);
  g.SetNoPts(j);
  const double values[3] = {1000.0 * FRun->Water().Vars().TotalSoilWater, FDrainage, FRunoff};
  for (int c = 1; c <= 3; ++c) {
    g.x[c][j] = static_cast<Single>(day);
    g.y[c][j] = static_cast<Single>(values[c - 1]);
  }
  Gr_Behaviour_time->DrawGraph();
}

void TWaterBehaviourPage::Stop() {
  FTimer->stop();
  SetRunningLook(false);
}

void TWaterBehaviourPage::Clear() {
  Stop();
  FRun.reset();
  ClearGraphs("Soil water profile");
  ShowGraphs(false);
}

void TWaterBehaviourPage::SetRunningLook(bool running) {
  for (std::size_t m = 0; m < 3; ++m)
    FButtons[m]->setStyleSheet(running && m == static_cast<std::size_t>(FMode) ? "color: red" : "");
  // FBusyCursor records whether this page has set an override cursor. Setting and restoring
  // therefore stay paired, even though Stop runs from Start, Clear, hideEvent and the destructor.
  if (running && !FBusyCursor) QApplication::setOverrideCursor(Qt::BusyCursor);
  if (!running && FBusyCursor) QApplication::restoreOverrideCursor();
  FBusyCursor = running;
}

// A window minimised hides the page only for the desktop (a spontaneous event): the simulation goes
// on.
void TWaterBehaviourPage::hideEvent(QHideEvent* event) {
  // A non-spontaneous hide, such as switching to another page, stops the run. The run is not
  // cleared, so its graphs stay as drawn.
  if (!event->spontaneous()) Stop();
  QWidget::hideEvent(event);
}

}  // namespace verda::ui
