// Wall time of a 16-scenario plan of the default farm over the built-in climate's 51 years: run by
// `verda-cli batch` on all cores, and the same 16 simulation files run one after another with
// `verda-cli run`. Reports the machine's load average at the start, as other work shares the cores.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path Examples = VERDA_EXAMPLES_DIR;

struct TPlanFolder {
  fs::path Dir = fs::temp_directory_path() / "verda-bench-batch";
  TPlanFolder() {
    fs::create_directories(Dir);
    for (const char* f : {"default.rvsx", "AU_Dalby_fao56.txt"})
      fs::copy_file(Examples / f, Dir / f, fs::copy_options::overwrite_existing);
    std::string values;
    for (int i = 0; i < 16; ++i) values += (i == 0 ? "" : ", ") + std::to_string(21 + i);
    std::ofstream(Dir / "plan.json") << R"({"simulations": ["default.rvsx"], "factors": [)"
                                     << R"({"setting": "KWsim/GHGfactors/CH4toCO2e", "values": [)" << values << "]}]}\n";
  }
  ~TPlanFolder() { fs::remove_all(Dir); }
  int Batch() const {
    return std::system((std::string(VERDA_CLI) + " batch " + (Dir / "plan.json").string() + " --out " +
                        (Dir / "out").string() + " --force --quiet > /dev/null").c_str());
  }
};

double LoadAverage() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

void BM_SixteenScenariosInBatch(benchmark::State& state) {
  const TPlanFolder plan;
  state.counters["load_avg_1min"] = LoadAverage();
  for (auto _ : state)
    if (plan.Batch() != 0) state.SkipWithError("verda-cli batch failed");
}
BENCHMARK(BM_SixteenScenariosInBatch)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

void BM_SixteenScenariosOneAfterAnother(benchmark::State& state) {
  const TPlanFolder plan;
  if (plan.Batch() != 0) state.SkipWithError("verda-cli batch failed");
  state.counters["load_avg_1min"] = LoadAverage();
  for (auto _ : state)
    for (int i = 1; i <= 16; ++i) {
      const std::string sim = (plan.Dir / "out" / ("scenario-00" + std::string(i < 10 ? "0" : "") +
                                                   std::to_string(i)) / "simulation.rvsx").string();
      if (std::system((std::string(VERDA_CLI) + " run " + sim + " --quiet --json > /dev/null").c_str()) != 0)
        state.SkipWithError("verda-cli run failed");
    }
}
BENCHMARK(BM_SixteenScenariosOneAfterAnother)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace
