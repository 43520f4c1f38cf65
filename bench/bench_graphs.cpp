// Speed of the results grid on the offscreen platform after a 51-year run of the default farm:
// filling and drawing each graph of the default results layout in a graph widget of a grid cell's
// size, and redrawing all nine as a user resizing the window makes them (layout and paint only).
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QImage>

#include "graph/GuiApplication.h"
#include "io/ResultGraphs.h"
#include "io/SILOReader.h"
#include "io/VDFrmOptions.h"
#include "model/KWUtils.h"
#include "results/RunController.h"
#include "ui/widgets/GraphWidget.h"

namespace {

using namespace verda;

constexpr int CellWidth = 420, CellHeight = 230;

std::filesystem::path ClimateFile() {
  const std::filesystem::path name = std::filesystem::path("examples") / "AU_Dalby_fao56.txt";
  const std::filesystem::path beside = std::filesystem::path(__FILE__).parent_path().parent_path() / name;
  std::error_code ec;
  if (std::filesystem::exists(beside, ec)) return beside;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? beside : program.parent_path().parent_path().parent_path() / name;
}

// One run of 1901 to 1951 with its graph catalogue, shared by every benchmark.
struct TRun {
  TRun() {
    graph::ChoosePlatformFromEnvironment();
    static int argc = 1;
    static char name[] = "bench_graphs";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    TRunController run(*sim, storage);
    run.SetSILOClimate([](TClimate& c) { return ReadSILOFile(c, ClimateFile()); });
    run.SetRunDates({EncodeDate(1901, 1, 1), EncodeDate(1951, 12, 31)});
    const TRunResult r = run.RunSimulation();
    ok = r.Completed;
    message = r.Message;
    grStuff.SetKWsim(sim.get());
    grStuff.Init();
    display.Year = 1951;
    display.Paddock = 1;
  }
  const TGrData& Def(int cell) {
    const TVDFrmLayout& layout = options.GetLayout(0);
    return grStuff.GrData[static_cast<std::size_t>(grStuff.fn_gr_index(layout.Getgr_id(cell / 3 + 1, cell % 3 + 1)))];
  }

  std::unique_ptr<QApplication> app;
  std::unique_ptr<TKWsim> sim = std::make_unique<TKWsim>(1);
  TStorage storage;
  TGrStuff grStuff;
  TVDFrmOptions options{1};
  TGraphDisplay display;
  bool ok = false;
  std::string message;
};

TRun& Run() {
  static TRun run;
  return run;
}

// Fills the widget's graph from the store and draws it the way the screen shows it.
void FillAndDraw(TRun& r, int cell, ui::TGraphWidget& w, QImage& target) {
  BuildResultGraph(r.Def(cell), r.storage, r.display, r.options, GrDeviceScreen, CellWidth, CellHeight, w.Graph());
  w.DrawGraph();
  w.render(&target);
}

void BM_FillAndDrawGraph(benchmark::State& state) {
  TRun& r = Run();
  if (!r.ok) {
    state.SkipWithError(r.message.c_str());
    return;
  }
  const int cell = static_cast<int>(state.range(0));
  ui::TGraphWidget w;
  w.SetGraphOptions(&r.options);
  w.resize(CellWidth, CellHeight);
  QImage target(CellWidth, CellHeight, QImage::Format_RGB32);
  for (auto _ : state) FillAndDraw(r, cell, w, target);
  state.SetLabel("graph " + std::to_string(r.Def(cell).GrID) + ", " + std::to_string(w.Graph().NoCurves()) +
                 " curves of " + std::to_string(w.Graph().NoPts() + 1) + " points");
}

void BM_RedrawAllNine(benchmark::State& state) {
  TRun& r = Run();
  if (!r.ok) {
    state.SkipWithError(r.message.c_str());
    return;
  }
  std::array<std::unique_ptr<ui::TGraphWidget>, 9> cells;
  QImage target(CellWidth + 1, CellHeight + 1, QImage::Format_RGB32);
  for (int c = 0; c < 9; ++c) {
    cells[c] = std::make_unique<ui::TGraphWidget>();
    cells[c]->SetGraphOptions(&r.options);
    cells[c]->resize(CellWidth, CellHeight);
    FillAndDraw(r, c, *cells[c], target);
  }
  int step = 0;
  for (auto _ : state) {
    ++step;
    for (auto& w : cells) {
      w->resize(CellWidth + step % 2, CellHeight + step % 2);
      w->render(&target);
    }
  }
}

}  // namespace

BENCHMARK(BM_FillAndDrawGraph)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawAllNine)->Unit(benchmark::kMillisecond);
