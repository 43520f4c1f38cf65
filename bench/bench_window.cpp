// Speed of the main window: opening it with the example simulation (created, shown, the file named on
// the command line read), and a run of that simulation from the Run button on the window's worker
// thread against the same run made directly by the run controller, as verda-cli makes it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>

#include "io/KWSimFileHandling.h"
#include "io/SILOReader.h"
#include "results/RunController.h"
#include "ui/Prompter.h"
#include "ui/main/FrmVerda.h"
#include "ui/main/PageSimulation.h"

namespace {

using namespace verda;
namespace fs = std::filesystem;

fs::path Example() { return fs::path(VERDA_EXAMPLES_DIR) / "default.rvsx"; }

// A private settings store and parameter-set library, the offscreen platform and one application,
// kept until the program ends.
void EnsureApplication() {
  static QApplication* app = nullptr;
  if (app != nullptr) return;
  const fs::path home = fs::temp_directory_path() / ("verda_bench_window_" + std::to_string(::getpid()));
  fs::create_directories(home / "config");
  fs::create_directories(home / "data");
  ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
  fs::permissions(home, fs::perms::owner_all, fs::perm_options::replace);
  static int argc = 1;
  static char name[] = "bench_window";
  static char* argv[] = {name, nullptr};
  app = new QApplication(argc, argv);
}

// Messages of a run are counted, never shown.
class TSilentPrompter : public ui::Prompter {
 public:
  int Shown = 0;
  void Message(ui::TMessageKind, const QString&) override { ++Shown; }
  ui::TAnswer Question(ui::TQuestionKind, const QString&) override { return ui::TAnswer::No; }
  QString OpenFile(const ui::TFileRequest&) override { return {}; }
  QString SaveFile(const ui::TFileRequest&) override { return {}; }
  std::optional<QString> AskName(const ui::TNameRequest&) override { return std::nullopt; }
};

// The run as verda-cli makes it: the file opened, the controller run on this thread with a
// progress handler, before any window exists (this benchmark runs first).
void BM_RunFromController(benchmark::State& state) {
  TKWsim sim(1);
  TStorage storage;
  TVDFrmOptions options(1);
  TClimateSource climate;
  if (!OpenSimulation(Example(), sim, options, climate).Ok) {
    state.SkipWithError("the example cannot be read");
    return;
  }
  const TSimDates dates = sim.Dates();
  int progress = 0;
  for (auto _ : state) {
    TRunController run(sim, storage);
    const fs::path file = climate.FileName;
    run.SetSILOClimate([file](TClimate& c) { return ReadSILOFile(c, file); });
    run.SetRunDates(dates);
    run.Hooks.Progress = [&progress](Integer percent) { progress = percent; };
    if (!run.RunSimulation().Completed) state.SkipWithError("the run did not complete");
  }
  benchmark::DoNotOptimize(progress);
}
BENCHMARK(BM_RunFromController)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_OpenWindowWithExample(benchmark::State& state) {
  EnsureApplication();
  TSilentPrompter prompter;
  ui::Prompter::Install(&prompter);
  for (auto _ : state) {
    auto w = std::make_unique<ui::TFrmVerda>(1, QStringList{QString::fromStdString(Example().string())});
    w->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w->FileName());
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
  ui::Prompter::Install(nullptr);
}
BENCHMARK(BM_OpenWindowWithExample)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_RunFromWindow(benchmark::State& state) {
  EnsureApplication();
  TSilentPrompter prompter;
  ui::Prompter::Install(&prompter);
  ui::TFrmVerda w(1, {QString::fromStdString(Example().string())});
  w.show();
  QApplication::processEvents();
  for (auto _ : state) {
    QEventLoop loop;
    QObject::connect(&w, &ui::TFrmVerda::RunEnded, &loop, &QEventLoop::quit);
    w.PageSimulation().Run()->click();
    loop.exec();
  }
  if (!w.SimRun() || prompter.Shown > 0) state.SkipWithError("the run did not complete");
  ui::Prompter::Install(nullptr);
}
BENCHMARK(BM_RunFromWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);


}  // namespace
