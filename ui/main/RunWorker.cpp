#include "ui/main/RunWorker.h"

#include <QThread>

#include "io/SILOReader.h"

namespace verda::ui {

namespace {

// Once the toolkit has started, the main thread's vector registers can be left with their upper
// halves marked in use (a library it loads does not clear them), and a thread started from there
// inherits the mark; every SSE instruction of the model's mathematics then pays a transition
// penalty, which made runs three times slower. The run's thread clears the mark before it starts.
void ClearUpperVectorState() {
#if defined(__x86_64__) || defined(__i386__)
  if (__builtin_cpu_supports("avx")) __asm__ volatile("vzeroupper");
#endif
}

}  // namespace

TRunWorker::TRunWorker(QObject* parent) : QObject(parent) {}

TRunWorker::~TRunWorker() { StopAndWait(); }

void TRunWorker::Start(TKWsim& sim, TStorage& storage, const TRunRequest& request) {
  if (Running()) return;
  FController = std::make_unique<TRunController>(sim, storage);
  TRunController& run = *FController;
  const TClimateSource& climate = request.Climate;
  if (climate.FileLoaded && climate.UseSILO) {
    const std::filesystem::path file = climate.FileName;
    run.SetSILOClimate([file](TClimate& c, std::string& problem) { return ReadSILOFile(c, file, &problem); });
  } else if (climate.FileLoaded) {
    run.SetSpreadsheetClimate(true);
  }
  run.SetRunDates(request.Dates);
  run.SetDisplay({request.pdk_display, request.an_display});
  // Called on the run's thread: the signals reach the window queued.
  // The controller clears its stop request when the checks have passed; a Stop pressed before that
  // is passed on again when the day loop begins.
  run.Hooks.Progress = [this, &run](Integer percent) {
    if (percent == 0 && run.SimRunning()) {
      if (FStopAsked.load()) run.Stop();
      emit StoreReset();
    }
    emit Progress(percent);
  };
  run.Hooks.Year = [this](Integer year) { emit Year(year); };

  FOutcome = {};
  FStopAsked.store(false);
  FThread = QThread::create([this, &run] {
    ClearUpperVectorState();
    FOutcome.Result = run.RunSimulation();
  });
  connect(FThread, &QThread::finished, this, &TRunWorker::ThreadDone);
  FThread->start();
}

void TRunWorker::Stop() {
  if (!FController) return;
  FStopAsked.store(true);
  FController->Stop();
}

void TRunWorker::StopAndWait() {
  if (!Running()) return;
  Stop();
  FThread->wait();
  ThreadDone();
}

void TRunWorker::ThreadDone() {
  if (!Running()) return;
  FThread->wait();
  delete FThread;
  FThread = nullptr;
  FOutcome.FullSimYrs = FController->FullSimYrs();
  FOutcome.pdk_display = FController->Display().pdk_display;
  FOutcome.an_display = FController->Display().an_display;
  FController.reset();
  emit Finished(FOutcome);
}

}  // namespace verda::ui
