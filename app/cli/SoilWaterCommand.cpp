// verda-cli soil water: runs a built-in soil water set through a behaviour simulation (dry down,
// wet up or pulses) and writes each day's layer water contents, drainage and runoff as CSV.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <string>

#include "app/cli/Commands.h"
#include "app/cli/SoilCommand.h"
#include "io/AnalysisDefaults.h"
#include "io/AtomicFile.h"
#include "model/SoilWaterAnalyses.h"

namespace verda::cli {
namespace {

// The soil water editor's defaults (io/AnalysisDefaults), the same for every set.
struct SoilWaterOptions {
  std::string set;
  std::string mode = "drydown";
  int days = SoilWaterBehaviourDefaults().Days;
  float amount = SoilWaterBehaviourDefaults().PulseAmount;
  int frequency = SoilWaterBehaviourDefaults().PulseFrequency;
  int hours = SoilWaterBehaviourDefaults().Hours;
  std::string csv;
};

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Built-in set of that name, with or without its leading "*", in any case; 0 when there is none.
Integer BuiltInSet(const std::string& name) {
  for (Integer i = 1; i <= 4; ++i) {
    const std::string builtIn(TKWwater::WaterTypeName(i));
    if (Lower(name) == Lower(builtIn) || Lower(name) == Lower(builtIn.substr(1))) return i;
  }
  return 0;
}

bool ParseMode(const std::string& text, TSoilWaterBehaviour& mode) {
  const std::string m = Lower(text);
  if (m == "drydown")
    mode = TSoilWaterBehaviour::DryDown;
  else if (m == "wetup")
    mode = TSoilWaterBehaviour::WetUp;
  else if (m == "pulse")
    mode = TSoilWaterBehaviour::Pulse;
  else
    return false;
  return true;
}

// One row per day: water contents in %v, drainage and runoff in mm.
std::string BehaviourCsv(Integer layers, const std::vector<TSoilWaterBehaviourDay>& days) {
  std::string out = "day";
  for (Integer L = 1; L <= layers; ++L) fmt::format_to(std::back_inserter(out), ",th_{}", L);
  out += ",drainage,runoff\n";
  for (const auto& d : days) {
    fmt::format_to(std::back_inserter(out), "{}", d.Day);
    for (Integer L = 1; L <= layers; ++L)
      fmt::format_to(std::back_inserter(out), ",{:.4f}", d.th[L] * 100.0);
    fmt::format_to(std::back_inserter(out), ",{:.4f},{:.4f}\n", d.Drainage * 1000.0,
                   d.Runoff * 1000.0);
  }
  return out;
}

// A century of days: far longer than any behaviour shows.
constexpr int MaxBehaviourDays = 36525;

int RunSoilWater(const SoilWaterOptions& o) {
  const Integer type = BuiltInSet(o.set);
  if (type == 0)
    return Fail("Unknown soil water set \"" + o.set +
                "\" (built-in sets: *Light, *Medium, *Heavy, *Duplex)");
  TSoilWaterBehaviourInputs in = SoilWaterBehaviourDefaults();
  if (!ParseMode(o.mode, in.Mode))
    return Fail("Unknown mode \"" + o.mode + "\" (drydown, wetup or pulse)");
  if (o.days < 1 || o.days > MaxBehaviourDays)
    return Fail(fmt::format("The number of days, {}, is not from 1 to {}", o.days, MaxBehaviourDays));
  if (o.frequency < 1) return Fail("The pulse frequency must be at least 1 day");
  if (!(o.hours >= 0 && o.amount >= 0)) return Fail("The pulse amount and the hours cannot be negative");
  // A pulse falls on hours 1 to H of its day; wetting up may go on over the days run.
  if (in.Mode == TSoilWaterBehaviour::Pulse && o.hours > 24)
    return Fail(fmt::format("The hours of a pulse, {}, are more than the 24 of a day", o.hours));
  if (o.hours > 24 * o.days)
    return Fail(fmt::format("The hours, {}, are more than the {} days run hold", o.hours, o.days));
  in.Days = o.days;
  in.PulseAmount = o.amount;
  in.PulseFrequency = o.frequency;
  in.Hours = o.hours;
  TKWwater water(type);
  water.SetDefs();
  const auto days = SoilWaterBehaviour(water, in);
  if (!WriteFileAtomically(o.csv, BehaviourCsv(water.SoilParams().NoSoilLayers, days)))
    return Fail("Cannot write " + o.csv);
  return 0;
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto o = std::make_shared<SoilWaterOptions>();
  CLI::App* cmd = SoilCommand(app).add_subcommand(
      "water", "Soil water behaviour: layer water contents, drainage and runoff by day");
  cmd->add_option("--set", o->set, "Built-in soil water set: *Light, *Medium, *Heavy or *Duplex")
      ->required();
  cmd->add_option("--mode", o->mode, "drydown (from saturation), wetup (at the top Ksat) or pulse")
      ->capture_default_str();
  cmd->add_option("--days", o->days, "Days to simulate")->capture_default_str();
  cmd->add_option("--amount", o->amount, "Pulse amount, mm / day")->capture_default_str();
  cmd->add_option("--frequency", o->frequency, "Pulse frequency, days")->capture_default_str();
  cmd->add_option("--hours", o->hours, "Duration, hours (wet up and pulse)")->capture_default_str();
  cmd->add_option("--csv", o->csv, "Output CSV file")->required();
  return [o] { return RunSoilWater(*o); };
});

}  // namespace
}  // namespace verda::cli
