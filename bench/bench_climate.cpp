// Speed of loading a long real climate record: reading and checking the SILO file, deriving every
// daily driver and the period's statistics, and of the derivation steps on their own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "io/SILOReader.h"
#include "model/KWUtils.h"

namespace {

// The shared record beside the project, else the project's own copy in examples/.
std::filesystem::path RecordFile() {
  const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path();
  for (const auto& dir : {root / ".." / "shared" / "data", root / "examples"}) {
    const std::filesystem::path p = dir / "AU_Dalby_fao56.txt";
    if (std::filesystem::exists(p)) return p;
  }
  return {};
}

// A 110-year record (1901..2010) made of the real record's header and its days repeated in turn
// under new dates, written once to the temporary folder.
std::filesystem::path LongRecordFile() {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "verda_bench_climate_110y.txt";
  std::ifstream in(RecordFile());
  std::vector<std::string> header, days;
  for (std::string line; std::getline(in, line);) {
    const bool dated = line.size() >= 8 && line.find_first_not_of("0123456789") >= 8;
    if (!dated) {
      header.push_back(line);
    } else if (line.compare(0, 4, "1901") >= 0) {
      days.push_back(line.substr(8));  // the fields after the date
    }
  }
  std::ofstream o(out, std::ios::binary);
  for (const auto& h : header) o << h << '\n';
  const verda::TDateTime last = verda::EncodeDate(2010, 12, 31);
  std::size_t i = 0;
  for (verda::TDateTime t = verda::EncodeDate(1901, 1, 1); t <= last && !days.empty(); t += 1, ++i) {
    const verda::TDateParts p = verda::DecodeDate(t);
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d", p.Year, p.Month, p.Day);
    o << stamp << days[i % days.size()] << '\n';
  }
  return out;
}

void BM_ReadSILOFile(benchmark::State& state) {
  const auto file = state.range(0) == 110 ? LongRecordFile() : RecordFile();
  auto climate = std::make_unique<verda::TClimate>();
  for (auto _ : state) {
    if (verda::ReadSILOFile(*climate, file) != verda::SILOReadGood) {
      state.SkipWithError("the climate record could not be read");
      break;
    }
  }
  const double days = climate->Dates().dt_end - climate->Dates().dt_start + 1;
  state.counters["days"] = days;
  state.counters["days/s"] = benchmark::Counter(days, benchmark::Counter::kIsIterationInvariantRate);
}
// Argument: the years of the record, 51 (the real record) or 110.
BENCHMARK(BM_ReadSILOFile)->Arg(51)->Arg(110)->Unit(benchmark::kMillisecond);

void BM_InitAndSummary(benchmark::State& state) {
  auto climate = std::make_unique<verda::TClimate>();
  if (verda::ReadSILOFile(*climate, RecordFile()) != verda::SILOReadGood) {
    state.SkipWithError("the climate record could not be read");
    return;
  }
  for (auto _ : state) {
    climate->Init();
    climate->CalcSummary();
    benchmark::DoNotOptimize(climate->Summary().yrRainStats[1]);
  }
}
BENCHMARK(BM_InitAndSummary)->Unit(benchmark::kMillisecond);

}  // namespace
