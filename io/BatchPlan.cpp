// Reading a scenario plan: the files, the fixed settings and the factors or rows, expanded into
// numbered scenarios.
#include "io/BatchPlan.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace verda {

namespace {

using nlohmann::json;

// Booleans become "True" or "False", strings keep their text without quotes, and numbers take
// their JSON form: 2.5 gives "2.5".
std::string ValueText(const json& v) {
  if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

// Only scalars can be setting values; null, arrays and objects are refused.
bool IsValue(const json& v) { return v.is_string() || v.is_number() || v.is_boolean(); }

// A list of file names, or one name; relative names from the plan's folder.
bool Files(const json& j, const char* many, const char* one, const std::filesystem::path& folder,
           std::vector<std::filesystem::path>& out, std::string& error) {
  json list = json::array();
  if (j.contains(many)) list = j[many];
  // The list and the single name may both be given; the single name is added after the list's
  // names.
  if (j.contains(one)) list.push_back(j[one]);
  for (const json& f : list) {
    if (!f.is_string()) {
      error = std::string("\"") + many + "\" holds a name that is not a text: " + f.dump();
      return false;
    }
    // Relative names are joined to the plan's folder, while an absolute name replaces that folder,
    // as std::filesystem's / operator does.
    out.push_back(folder / f.get<std::string>());
  }
  return true;
}

}  // namespace

std::string ScenarioFolderName(const TBatchPlan& plan, const TBatchScenario& s) {
  std::string digits = std::to_string(s.Number);
  // Numbers are zero-padded to 4 digits or to the digit count of the scenario total, whichever is
  // larger: scenario 7 of 12 is "scenario-0007", and of 12345 it is "scenario-00007".
  const std::size_t width = std::max<std::size_t>(4, std::to_string(plan.Scenarios.size()).size());
  return "scenario-" + std::string(width - std::min(width, digits.size()), '0') + digits;
}

bool LoadBatchPlan(const std::filesystem::path& file, TBatchPlan& plan, std::string& error) {
  // The plan is reset first so a failed load leaves no earlier scenarios behind.
  plan = TBatchPlan{};
  plan.File = file;
  std::ifstream in(file);
  if (!in) {
    error = "Unable to read the plan: " + file.string();
    return false;
  }
  // Parsing without exceptions: bad JSON gives a discarded value instead of throwing.
  const json j = json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "The plan is not a JSON object: " + file.string();
    return false;
  }
  const std::filesystem::path folder = file.parent_path();
  std::vector<std::filesystem::path> sims, climates;
  if (!Files(j, "simulations", "simulation", folder, sims, error) ||
      !Files(j, "climates", "climate", folder, climates, error))
    return false;
  if (sims.empty()) {
    error = "The plan names no simulation file (\"simulations\")";
    return false;
  }
  // With no climate named, one empty path keeps the scenario loops running once for each
  // simulation.
  if (climates.empty()) climates.emplace_back();
  if (j.contains("percentiles")) {
    // A given list replaces the starting percentiles of TBatchPlan, and an empty list leaves none.
    plan.Percentiles.clear();
    for (const json& p : j["percentiles"]) {
      if (!p.is_number() || p.get<double>() < 0 || p.get<double>() > 100) {
        error = "A percentile is a number from 0 to 100: " + p.dump();
        return false;
      }
      plan.Percentiles.push_back(p.get<double>());
    }
  }
  std::vector<TBatchSetting> fixed;
  if (j.contains("settings")) {
    // Fixed settings follow the object's key order, which nlohmann::json keeps sorted
    // alphabetically rather than as written.
    for (const auto& [path, v] : j["settings"].items()) {
      if (!IsValue(v)) {
        error = "Setting " + path + ": the value is not a number, text or true/false: " + v.dump();
        return false;
      }
      fixed.push_back({path, ValueText(v)});
    }
  }
  if (j.contains("factors") && j.contains("rows")) {
    error = "The plan has both \"factors\" and \"rows\": give one of them";
    return false;
  }

  // Each row of settings: the product of the factors' values, or the rows as listed.
  struct Row {
    std::vector<TBatchSetting> settings;
    std::filesystem::path sim, climate;
  };
  std::vector<Row> rows;
  std::vector<std::string> names;
  // Each row gives one scenario's settings directly. A row's "simulation" or "climate" key
  // replaces the plan's file for that row.
  if (j.contains("rows")) {
    int n = 0;
    for (const json& r : j["rows"]) {
      ++n;
      if (!r.is_object()) {
        error = "Row " + std::to_string(n) + " is not an object of settings";
        return false;
      }
      Row row;
      for (const auto& [path, v] : r.items()) {
        if (!IsValue(v)) {
          error = "Row " + std::to_string(n) + ", setting " + path + ": the value is not a number, text or true/false";
          return false;
        }
        if (path == "simulation") row.sim = folder / ValueText(v);
        else if (path == "climate") row.climate = folder / ValueText(v);
        else row.settings.push_back({path, ValueText(v)});
        // Every key seen in any row is collected in first-seen order, to become a factor column.
        if (std::find(names.begin(), names.end(), path) == names.end()) names.push_back(path);
      }
      rows.push_back(std::move(row));
    }
  } else {
    // Factors start from one empty row so that each value of the first factor gives a row. With no
    // factors, that empty row makes one scenario per simulation and climate pair.
    rows.emplace_back();
    for (const json& f : j.value("factors", json::array())) {
      if (!f.is_object() || !f.contains("setting") || !f["setting"].is_string() || !f.contains("values") ||
          !f["values"].is_array() || f["values"].empty()) {
        error = "A factor is {\"setting\": path, \"values\": [one or more values]}: " + f.dump();
        return false;
      }
      const std::string path = f["setting"].get<std::string>();
      names.push_back(path);
      // Cross product: factors with 3 and 2 values give 6 rows, with the first factor varying
      // slowest.
      std::vector<Row> next;
      for (const Row& r : rows)
        for (const json& v : f["values"]) {
          if (!IsValue(v)) {
            error = "Factor " + path + ": the value is not a number, text or true/false: " + v.dump();
            return false;
          }
          Row row = r;
          row.settings.push_back({path, ValueText(v)});
          next.push_back(std::move(row));
        }
      rows = std::move(next);
    }
  }

  // Simulation and climate become factor columns only when more than one was listed, and they come
  // before the setting columns.
  if (sims.size() > 1) plan.FactorNames.push_back("simulation");
  if (climates.size() > 1) plan.FactorNames.push_back("climate");
  // A name already in the list is not repeated, which includes a row's "simulation" or "climate"
  // key.
  for (const std::string& n : names)
    if (std::find(plan.FactorNames.begin(), plan.FactorNames.end(), n) == plan.FactorNames.end())
      plan.FactorNames.push_back(n);
  // Scenarios are numbered from 1 with the simulation outermost, then the climate, then the row: 2
  // simulations, 1 climate and 3 rows give 6 scenarios, numbers 1 to 3 for the first simulation.
  for (const auto& sim : sims)
    for (const auto& climate : climates)
      for (const Row& r : rows) {
        TBatchScenario s;
        s.Number = static_cast<int>(plan.Scenarios.size()) + 1;
        // A row's own file wins over the plan's.
        s.Simulation = r.sim.empty() ? sim : r.sim;
        s.Climate = r.climate.empty() ? climate : r.climate;
        // The fixed settings come first, so a row setting with the same path appears later in the
        // list.
        s.Settings = fixed;
        s.Settings.insert(s.Settings.end(), r.settings.begin(), r.settings.end());
        for (const std::string& n : plan.FactorNames) {
          std::string v;
          if (n == "simulation") v = s.Simulation.filename().string();
          else if (n == "climate") v = s.Climate.filename().string();
          // Each column takes the row's value for its path; a column the row lacks stays empty.
          for (const TBatchSetting& set : r.settings)
            if (set.Path == n) v = set.Value;
          if (n == "simulation" && sims.size() <= 1 && !r.sim.empty()) v = r.sim.filename().string();
          if (n == "climate" && climates.size() <= 1 && !r.climate.empty()) v = r.climate.filename().string();
          s.FactorValues.push_back(v);
        }
        plan.Scenarios.push_back(std::move(s));
      }
  return true;
}

}  // namespace verda
