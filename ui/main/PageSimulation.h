// The Simulation page: the run's dates, the model switches, Run and Stop with the run's progress,
// and below them the results grid.
#pragma once

#include <QWidget>

#include "farm/KWSim.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace verda::ui {

class TISpinEdit;

class TPageSimulation : public QWidget {
  Q_OBJECT

 public:
  explicit TPageSimulation(QWidget* parent = nullptr);

  // The dates and switches of the simulation into the controls and back.
  void ToControls(const TKWsim& sim);
  void FromControls(TKWsim& sim) const;
  TSimDates Dates() const;

  // Run disabled and Stop enabled while a run goes on, and the editing controls disabled.
  void SetRunning(bool running);
  void ShowProgress(int percent);
  void ShowYear(int year);

  QPushButton* Run() const { return SPB_Run; }
  QPushButton* Stop() const { return SPB_Stop; }
  QProgressBar* Progress() const { return FProgress; }
  QDateEdit* StartDate() const { return DTP_Start; }
  QDateEdit* EndDate() const { return DTP_End; }
  QCheckBox* IncludeNutrient() const { return ChB_IncludeNutrient; }
  QCheckBox* IncludePatches() const { return ChB_IncludePatches; }
  TISpinEdit* Loops() const { return ISE_SimLoops; }
  // Where the results grid goes, below the run's controls.
  QVBoxLayout* ResultsPlace() const { return FResultsPlace; }

 signals:
  // A control was changed by the user or filled by the window.
  void Edited();

 private:
  QDateEdit* DTP_Start;
  QDateEdit* DTP_End;
  QLabel* FDateLabel;
  QPushButton* SPB_Run;
  QPushButton* SPB_Stop;
  QProgressBar* FProgress;
  QCheckBox* ChB_IncludeNutrient;
  QCheckBox* ChB_IncludePatches;
  TISpinEdit* ISE_SimLoops;
  QVBoxLayout* FResultsPlace;
};

// TDateTime day numbers and the date pickers' dates.
QDate DateOfDay(TDateTime day);
TDateTime DayOfDate(const QDate& date);

}  // namespace verda::ui
