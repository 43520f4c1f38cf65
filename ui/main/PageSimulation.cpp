/*
 * Builds the Simulation page, with the run's dates, Run, Stop and the progress bar on one row, the
 * loops and model switches on a second, and below them a stretching place that the results grid is
 * put into. ToControls and FromControls copy the dates and three options between a TKWsim and the
 * controls, and Dates reads only the pickers. Each editing control emits Edited; the loops box
 * does so on leaving it or on an arrow click, not on each keystroke. While a run goes on,
 * SetRunning locks editing, and ShowYear writes the year being run into the label between the two
 * pickers.
 */
#include "ui/main/PageSimulation.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "model/KWMath.h"
#include "ui/widgets/ISpinEdit.h"

namespace verda::ui {

namespace {

// Day numbers count from this date, so day 0 is 30 Dec 1899, day 1 is 31 Dec 1899 and day 2 is 1
// Jan 1900.
const QDate DayZero(1899, 12, 30);

QDateEdit* DatePicker(QWidget* parent, const QString& name) {
  auto* e = new QDateEdit(parent);
  e->setCalendarPopup(true);
  e->setObjectName(name);
  e->setAccessibleName(name);
  return e;
}

QCheckBox* CheckBox(const QString& caption, const QString& name, QWidget* parent) {
  auto* c = new QCheckBox(caption, parent);
  c->setObjectName(name);
  c->setAccessibleName(caption);
  return c;
}

QPushButton* Button(const QString& caption, const QString& name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAccessibleName(caption);
  b->setToolTip(caption);
  return b;
}

}  // namespace

// Trunc drops the time of day, so 2.75 gives day 2, which is 1 Jan 1900.
QDate DateOfDay(TDateTime day) { return DayZero.addDays(static_cast<qint64>(Trunc(day))); }

// Gives whole days only; 1 Jan 1900 gives 2.0.
TDateTime DayOfDate(const QDate& date) { return static_cast<TDateTime>(DayZero.daysTo(date)); }

TPageSimulation::TPageSimulation(QWidget* parent) : QWidget(parent) {
  setAccessibleName("Simulation");
  DTP_Start = DatePicker(this, "Start date");
  DTP_End = DatePicker(this, "End date");
  FDateLabel = new QLabel("to", this);
  SPB_Run = Button("Run", "SPB_Run", this);
  SPB_Stop = Button("Stop", "SPB_Stop", this);
  // Stop is enabled only by SetRunning(true).
  SPB_Stop->setEnabled(false);
  FProgress = new QProgressBar(this);
  FProgress->setAccessibleName("Progress");
  // The range is 0 to 100 because ShowProgress is given a percentage.
  FProgress->setRange(0, 100);
  FProgress->setValue(0);
  ChB_IncludeNutrient = CheckBox("Include soil C and N", "ChB_IncludeNutrient", this);
  ChB_IncludePatches = CheckBox("Include urine patches", "ChB_IncludePatches", this);

  auto* run = new QHBoxLayout;
  run->addWidget(DTP_Start);
  run->addWidget(FDateLabel);
  run->addWidget(DTP_End);
  run->addWidget(SPB_Run);
  run->addWidget(SPB_Stop);
  // A stretch of 1 gives the progress bar the row's spare width.
  run->addWidget(FProgress, 1);
  ISE_SimLoops = new TISpinEdit(this);
  ISE_SimLoops->setObjectName("ISE_SimLoops");
  // The number of loops is kept between 1 and 1000.
  ISE_SimLoops->SetMinValue(1);
  ISE_SimLoops->SetMaxValue(1000);
  auto* loopsLabel = new QLabel("Loops:", this);
  loopsLabel->setBuddy(ISE_SimLoops);
  // The box takes the label's text as its accessible name, so it is announced as "Loops:".
  ISE_SimLoops->setAccessibleName(loopsLabel->text());
  auto* switches = new QHBoxLayout;
  switches->addWidget(loopsLabel);
  switches->addWidget(ISE_SimLoops);
  switches->addWidget(ChB_IncludeNutrient);
  switches->addWidget(ChB_IncludePatches);
  switches->addStretch(1);
  auto* page = new QVBoxLayout(this);
  page->addLayout(run);
  page->addLayout(switches);
  FResultsPlace = new QVBoxLayout;
  // The stretch of 1 gives the results grid all the height left below the two rows.
  page->addLayout(FResultsPlace, 1);

  connect(DTP_Start, &QDateEdit::dateChanged, this, &TPageSimulation::Edited);
  connect(DTP_End, &QDateEdit::dateChanged, this, &TPageSimulation::Edited);
  connect(ChB_IncludeNutrient, &QCheckBox::toggled, this, &TPageSimulation::Edited);
  connect(ChB_IncludePatches, &QCheckBox::toggled, this, &TPageSimulation::Edited);
  connect(ISE_SimLoops, &TISpinEdit::OnExit, this, &TPageSimulation::Edited);
  connect(ISE_SimLoops, &TISpinEdit::OnUpClick, this, &TPageSimulation::Edited);
  connect(ISE_SimLoops, &TISpinEdit::OnDownClick, this, &TPageSimulation::Edited);
}

void TPageSimulation::ToControls(const TKWsim& sim) {
  DTP_Start->setDate(DateOfDay(sim.Dates().dt_start));
  DTP_End->setDate(DateOfDay(sim.Dates().dt_end));
  ChB_IncludeNutrient->setChecked(sim.VDOptions().IncludeNutrient);
  ChB_IncludePatches->setChecked(sim.VDOptions().IncludePatches);
  ISE_SimLoops->SetValue(sim.VDOptions().SimLoops);
}

// The options are read, three fields are changed and then written back, so the options this page
// does not show keep their values.
void TPageSimulation::FromControls(TKWsim& sim) const {
  sim.SetDates(Dates());
  TVDOptions v = sim.VDOptions();
  v.IncludeNutrient = ChB_IncludeNutrient->isChecked();
  v.IncludePatches = ChB_IncludePatches->isChecked();
  v.SimLoops = ISE_SimLoops->Value();
  sim.SetVDOptions(v);
}

// Both dates are read from the pickers as whole day numbers.
TSimDates TPageSimulation::Dates() const { return {DayOfDate(DTP_Start->date()), DayOfDate(DTP_End->date())}; }

void TPageSimulation::SetRunning(bool running) {
  for (QWidget* w : {static_cast<QWidget*>(DTP_Start), static_cast<QWidget*>(DTP_End),
                     static_cast<QWidget*>(ChB_IncludeNutrient), static_cast<QWidget*>(ChB_IncludePatches),
                     static_cast<QWidget*>(ISE_SimLoops)})
    w->setEnabled(!running);
  SPB_Run->setEnabled(!running);
  SPB_Stop->setEnabled(running);
  // This puts back "to", which ShowYear replaced with the run's year while the run went on.
  if (!running) FDateLabel->setText("to");
}

void TPageSimulation::ShowProgress(int percent) { FProgress->setValue(percent); }

void TPageSimulation::ShowYear(int year) { FDateLabel->setText(QString::number(year)); }

}  // namespace verda::ui
