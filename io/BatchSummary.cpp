// summary.csv of a batch, made from the annual values each scenario's run wrote.
#include "io/BatchSummary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>


namespace verda {

namespace {

using nlohmann::json;

// The main outputs: an annual column of the whole farm ("paddocks" unit 0) or of all the stock
// ("animals" unit 0), named in summary.csv with its annual unit.
struct TOutput {
  const char* Name;
  const char* Family;
  const char* Column;
};
constexpr TOutput Outputs[] = {
    {"growth_kg_ha", "paddocks", "net_growth_kg_ha_d"},
    {"cut_t_ha", "paddocks", "cut_yield_t_ha"},
    {"intake_kg_ha", "paddocks", "pasture_eaten_kg_ha_d"},
    {"et_mm", "paddocks", "et_mm_d"},
    {"drainage_mm", "paddocks", "drainage_mm_d"},
    {"n_leached_kg_n_ha", "paddocks", "n_leached_kg_n_ha_d"},
    {"live_weight_kg", "animals", "live_weight_kg"},
    {"milk_l_head", "animals", "milk_l_d"},
    {"methane_kg_c_head", "animals", "methane_c_kg_c_d"},
    {"n2o_kg_n_ha", "paddocks", "denitrification_n2o_kg_n_ha_d"},
    {"co2e_kg_ha", "paddocks", "net_ghg_kg_co2e_ha_d"},
};

// A cell holding a comma, quote or line break is quoted, with each inner quote doubled: a"b
// becomes "a""b".
std::string Cell(std::string text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Six significant digits in the stream's default form; NaN or infinity gives an empty cell.
std::string Number(double v) {
  if (!std::isfinite(v)) return "";
  std::ostringstream out;
  out.precision(6);
  out << v;
  return out.str();
}

// Linear between the closest ranks of the sorted values.
double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  // Example: sorted values 1, 2, 3, 4 with p = 10 give rank 0.3 and the result 1 + 0.3 × (2 − 1) =
  // 1.3; with p = 100, rank 3 makes lo and hi both 3. The vector must not be empty, which the only
  // caller ensures.
  const double rank = p / 100 * static_cast<double>(v.size() - 1);
  const auto lo = static_cast<std::size_t>(std::floor(rank));
  const std::size_t hi = std::min(lo + 1, v.size() - 1);
  return v[lo] + (rank - static_cast<double>(lo)) * (v[hi] - v[lo]);
}

// 10 gives "p10" and 2.5 gives "p2_5", since a '.' cannot appear in the column name.
std::string PercentileName(double p) {
  std::string name = "p";
  for (char c : Number(p)) name += c == '.' ? '_' : c;
  return name;
}

// The statistics of one scenario's annual values; empty cells for an output the run lacks.
std::vector<std::string> Statistics(const json& annual, const std::vector<double>& percentiles) {
  std::vector<std::string> cells;
  const json complete = annual.value("complete", json::array());
  for (const TOutput& o : Outputs) {
    std::vector<double> years;
    const json& family = annual[o.Family];
    // Only unit 0 of the family is read, and a year counts only when its value is a number and the
    // matching "complete" entry is true.
    if (family.is_array() && !family.empty() && family[0]["annual"].contains(o.Column)) {
      const json& values = family[0]["annual"][o.Column];
      for (std::size_t y = 0; y < values.size(); ++y)
        if (values[y].is_number() && y < complete.size() && complete[y].get<bool>()) years.push_back(values[y]);
    }
    double mean = NAN;
    if (!years.empty()) {
      mean = 0;
      for (double v : years) mean += v;
      mean /= static_cast<double>(years.size());
    }
    cells.push_back(Number(mean));
    // One mean cell, then one cell for each percentile, for each output, in the order of the
    // header.
    for (double p : percentiles) cells.push_back(years.empty() ? "" : Number(Percentile(years, p)));
  }
  return cells;
}

}  // namespace

std::filesystem::path FailedScenarioFolder(const std::filesystem::path& finished) {
  // The suffix is added to the whole path: "out/scenario-0001" becomes "out/scenario-0001.failed".
  return finished.string() + ".failed";
}

std::string LastLogLine(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::string last;
  for (std::string line; std::getline(in, line);) {
    // A trailing '\r' is removed and blank lines are skipped, so a log ending in empty lines still
    // yields its last message; a log that cannot be opened yields "".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) last = line;
  }
  return last;
}

std::string BatchSummaryCsv(const TBatchPlan& plan, const std::filesystem::path& out) {
  std::string csv = "scenario,status,message";
  for (const std::string& n : plan.FactorNames) csv.append(",").append(Cell(n));
  for (const TOutput& o : Outputs) {
    const std::string name = o.Name;
    csv.append(",").append(name).append("_mean");
    for (double p : plan.Percentiles) csv.append(",").append(name).append("_").append(PercentileName(p));
  }
  csv += "\n";
  for (const TBatchScenario& s : plan.Scenarios) {
    const std::filesystem::path folder = out / ScenarioFolderName(plan, s);
    std::string status = "not run", message;
    json annual;
    // An annual file takes precedence over a failed folder. JSON that cannot be parsed is read
    // without an exception and gives a value that is not an object, so the scenario is marked
    // "failed".
    if (std::ifstream in(folder / ScenarioAnnualFile); in) {
      annual = json::parse(in, nullptr, false);
      status = annual.is_object() ? "done" : "failed";
      if (!annual.is_object()) message = "the annual values cannot be read";
    } else if (std::filesystem::is_directory(FailedScenarioFolder(folder))) {
      status = "failed";
      message = LastLogLine(FailedScenarioFolder(folder) / ScenarioLogFile);
    }
    csv += std::to_string(s.Number) + "," + status + "," + Cell(message);
    for (const std::string& v : s.FactorValues) csv.append(",").append(Cell(v));
    const std::vector<std::string> cells =
        annual.is_object() ? Statistics(annual, plan.Percentiles) : std::vector<std::string>{};
    // Rows without statistics are padded with empty cells, so every row has as many output columns
    // as the header.
    const std::size_t count = std::size(Outputs) * (1 + plan.Percentiles.size());
    for (std::size_t i = 0; i < count; ++i) csv.append(",").append(i < cells.size() ? cells[i] : std::string());
    csv += "\n";
  }
  return csv;
}

}  // namespace verda
