// The soil water editor's behaviour simulations: the edited set dried down from saturation, wetted
// up or given pulses of water, run a day at a time on the window's thread while the user watches the
// profile change and the time graph grow.
#pragma once

#include <array>
#include <memory>

#include <QWidget>

#include "model/SoilWaterAnalyses.h"

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace verda {
class TVDGraphOptions;
}

namespace verda::ui {

class TGraphWidget;
class TISpinEdit;
class TSSpinEdit;

class TWaterBehaviourPage : public QWidget {
  Q_OBJECT

 public:
  explicit TWaterBehaviourPage(const TVDGraphOptions* graphOptions, QWidget* parent = nullptr);
  ~TWaterBehaviourPage() override;

  // Starts a simulation of a copy of the component, ending one still running.
  void Start(const TKWwater& water, TSoilWaterBehaviour mode);
  // Ends a running simulation where it is; what it drew stays.
  void Stop();
  // Ends it and clears what it drew (another set is shown).
  void Clear();
  bool Running() const;
  TSoilWaterBehaviourInputs Inputs(TSoilWaterBehaviour mode) const;
  // The copy as the last simulation left it; null before the first.
  const TSoilWaterBehaviourRun* LastRun() const { return FRun.get(); }

  // Days between the profiles drawn and the points of the time graph (grBehaviour_time_DayInc):
  // at most 40 profiles, the starting one and the last day's included.
  static int DayInc(int days);
  // Milliseconds between days at the speed slider's position.
  int SleepTime() const;

  QPushButton* Button(TSoilWaterBehaviour mode) const { return FButtons[static_cast<std::size_t>(mode)]; }
  TGraphWidget* ProfileGraph() const { return Gr_Behaviour_th; }
  TGraphWidget* TimeGraph() const { return Gr_Behaviour_time; }

 signals:
  // A simulation button was pressed: the editor moves its controls into the component and starts.
  void StartPressed(TSoilWaterBehaviour mode);

 protected:
  // Leaving the page (or closing the window) ends the simulation; minimising the window does not.
  void hideEvent(QHideEvent* event) override;

 private:
  void ClearGraphs(const QString& profileTitle);
  void ShowGraphs(bool shown);
  void NextDay();
  void AddProfile();
  void AddTimePoint();
  void SetRunningLook(bool running);

  std::unique_ptr<TSoilWaterBehaviourRun> FRun;
  TSoilWaterBehaviour FMode = TSoilWaterBehaviour::DryDown;
  int FDays = 0;
  int FDayInc = 1;
  double FDrainage = 0, FRunoff = 0;  // mm since the start
  QTimer* FTimer = nullptr;
  bool FBusyCursor = false;
  TISpinEdit* ISE_Days = nullptr;
  TSSpinEdit* SSE_PulseAmount = nullptr;
  TISpinEdit* ISE_PulseFrequency = nullptr;
  TISpinEdit* ISE_Hours = nullptr;
  QSlider* TB_Speed = nullptr;
  QLabel* Lbl_Day = nullptr;
  std::array<QPushButton*, 3> FButtons{};
  TGraphWidget* Gr_Behaviour_th = nullptr;
  TGraphWidget* Gr_Behaviour_time = nullptr;
};

}  // namespace verda::ui
