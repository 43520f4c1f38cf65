// Runs the run controller on a thread of its own: the window hands over the simulation and the
// result store, hears progress and the end through queued signals, and may ask it to stop.
#pragma once

#include <atomic>
#include <memory>

#include <QObject>

#include "farm/KWSim.h"
#include "io/KWSimFileHandling.h"
#include "results/RunController.h"

class QThread;

namespace verda::ui {

// What a run needs besides the simulation and the store: the climate source, the dates of the
// date pickers and the results shown.
struct TRunRequest {
  TClimateSource Climate;
  TSimDates Dates{};
  Integer pdk_display = 1;
  Integer an_display = 1;
};

// How a run ended, with the results it chose to show.
struct TRunOutcome {
  TRunResult Result;
  Integer FullSimYrs = 0;
  Integer pdk_display = 1;
  Integer an_display = 1;
};

class TRunWorker : public QObject {
  Q_OBJECT

 public:
  explicit TRunWorker(QObject* parent = nullptr);
  ~TRunWorker() override;

  // Starts a run; until Finished the caller neither reads nor changes sim and storage.
  void Start(TKWsim& sim, TStorage& storage, const TRunRequest& request);
  // The run ends after the current day.
  void Stop();
  // Stops a run in progress and waits for its thread; Finished has been emitted on return.
  void StopAndWait();
  bool Running() const { return FThread != nullptr; }

 signals:
  void Progress(int percent);
  void Year(int year);
  // The result store was emptied for the new run: results shown before are gone.
  void StoreReset();
  void Finished(const verda::ui::TRunOutcome& outcome);

 private:
  void ThreadDone();

  std::unique_ptr<TRunController> FController;
  QThread* FThread = nullptr;
  TRunOutcome FOutcome;
  std::atomic<bool> FStopAsked{false};
};

}  // namespace verda::ui
