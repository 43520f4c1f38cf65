// verda-cli soil organic: the organic matter illustration of a soil nutrient set, written as CSV
// (soil carbon of each pool in % C, C:N ratios, N mineralisation in kg N/ha per day).
#include <algorithm>
#include <cctype>
#include <string>

#include <fmt/format.h>

#include "app/cli/Commands.h"
#include "app/cli/SoilCommand.h"
#include "io/AnalysisDefaults.h"
#include "io/AtomicFile.h"
#include "model/KWNutrientIllustration.h"

namespace verda::cli {

namespace {

// Lowercases through unsigned char, because std::tolower on a negative char value is undefined.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Index of a built-in organic-matter set by its name, with or without the leading "*"; 0 if none.
Integer NutrientSetIndex(const std::string& name) {
  // Drops one leading "*" and lowercases, so "*Medium OM", "medium om" and "MEDIUM" all reduce to
  // a form compared below; adding 1 to Names[i] skips the first character of the built-in name.
  const std::string wanted = Lower(name.starts_with("*") ? name.substr(1) : name);
  // Only indices 1 to 3 are tried, which leaves 0 free to mean that no set matched.
  for (Integer i = 1; i <= 3; ++i) {
    const std::string builtIn = Lower(TKWnutrient::Names[i] + 1);
    // The " om" suffix lets a short name match: "--set high" gives "high", and "high" + " om"
    // equals the built-in name lowercased to "high om".
    if (wanted == builtIn || wanted + " om" == builtIn) return i;
  }
  return 0;
}

// Values left out take the soil nutrient editor's defaults (io/AnalysisDefaults); the bulk
// density and clay fraction are those of the set's soil profile.
struct OrganicOptions {
  // Raw --set text, resolved to an index only when the command runs.
  std::string set;
  std::string csv;
  // CLI11 writes the parsed options straight into these fields, so their starting values are the
  // defaults shown in help.
  TOMIllustrationInput input;
  // Set by the registrar and read in RunOrganic to learn whether --bd or --clay appeared; neither
  // option captures a default.
  CLI::Option *bdOpt = nullptr, *clayOpt = nullptr;
  bool once = false;
};

// Needs the registrar to have run first, since bdOpt and clayOpt are dereferenced without a check.
int RunOrganic(const OrganicOptions& o) {
  const Integer index = NutrientSetIndex(o.set);
  if (index == 0)
    return Fail("Unknown soil nutrient set \"" + o.set + "\" (built-in: *Low OM, *Medium OM, *High OM)");
  const TKWnutrient set(index);
  // A copy, so the profile defaults can fill the gaps without changing the parsed options.
  TOMIllustrationInput input = o.input;
  const TOMIllustrationInput defaults = OMIllustrationDefaults(set);
  // count() is 0 only when the option was absent, so a value the user gives is kept even if it
  // equals the profile's.
  if (o.bdOpt->count() == 0) input.BD = defaults.BD;
  if (o.clayOpt->count() == 0) input.fClay = defaults.fClay;
  // --once asks for a single input on day 1, so DailyInput is its negation.
  input.DailyInput = !o.once;
  const auto rows = RunOMIllustration(set.Params(), input);
  std::string text =
      "day,C_total_pct,C_labile_pct,C_slow_pct,C_inert_pct,CN_total,CN_labile,CN_slow,CN_inert,"
      "N_mineralisation_kg_ha\n";
  // Reserves about 96 bytes per row to cut reallocation; rows longer than that still append
  // correctly.
  text.reserve(text.size() + rows.size() * 96);
  // {:.6g} keeps six significant digits, and the pool columns follow the header order Fast, Slow,
  // Inert.
  for (const auto& r : rows)
    text += fmt::format("{},{:.6g},{:.6g},{:.6g},{:.6g},{:.6g},{:.6g},{:.6g},{:.6g},{:.6g}\n", r.Day,
                        r.C_tot, r.C[Fast], r.C[Slow], r.C[Inert], r.C2N_tot, r.C2N[Fast],
                        r.C2N[Slow], r.C2N[Inert], r.Nmnz);
  // The CSV is only written once the whole text is built; a failed write turns into exit code 1
  // through Fail.
  if (!WriteFileAtomically(o.csv, text)) return Fail("Cannot write " + o.csv);
  return 0;
}

// The options live in a shared_ptr because the returned runner is called after parsing and must
// see the values CLI11 stored.
const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto options = std::make_shared<OrganicOptions>();
  CLI::App* cmd = SoilCommand(app).add_subcommand(
      "organic", "Soil organic matter of one 10-cm layer under an organic input, by day");
  TOMIllustrationInput& in = options->input;
  cmd->add_option("--set", options->set, "Soil nutrient set: *Low OM, *Medium OM or *High OM")->required();
  cmd->add_option("--csv", options->csv, "CSV file to write")->required();
  cmd->add_option("--cn", in.InputC2N, "Input C / N")->capture_default_str()->check(CLI::PositiveNumber);
  cmd->add_option("--amount", in.Input, "Input, ((kg dwt / ha) / 10cm) / day")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  cmd->add_option("--digestibility", in.Digestibility, "Input digestibility, %")
      ->capture_default_str()
      ->check(CLI::Range(0.0, 100.0));
  cmd->add_flag("--once", options->once, "Single input on day 1 instead of a daily input");
  cmd->add_option("--days", in.Days, "Days to run")->capture_default_str()->check(CLI::Range(1, 100000));
  cmd->add_option("--scale", in.RateScale, "Decay-rate scale factor (0 to 1)")
      ->capture_default_str()
      ->check(CLI::Range(0.0, 1.0));
  // Only the help text uses set 1's profile; RunOrganic takes the chosen set's own profile for the
  // values it actually applies.
  const TOMIllustrationInput profile = OMIllustrationDefaults(TKWnutrient(1));
  options->bdOpt = cmd->add_option("--bd", in.BD,
                                   fmt::format("Bulk density for illustration, kg/m3 (default: the set's soil "
                                               "profile, {:g} for every built-in set)",
                                               profile.BD))
                       ->check(CLI::PositiveNumber);
  options->clayOpt = cmd->add_option("--clay", in.fClay,
                                     fmt::format("Clay fraction for illustration (default: the set's soil profile, "
                                                 "{:g} for every built-in set)",
                                                 profile.fClay))
                         ->check(CLI::Range(0.0, 1.0));
  // Captures the shared options by value, which keeps them alive until the command runs.
  return [options] { return RunOrganic(*options); };
});

}  // namespace

}  // namespace verda::cli
