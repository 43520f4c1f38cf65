// verda-cli plant: the plant editor's analyses of a built-in parameter set, without the window.
//   plant regrowth  --set NAME [...] --csv OUT   regrowth curves after grazing to each residual
//   plant phenology --set NAME [--climate FILE] [--sow d/m] [--csv OUT]   mean crop stage dates over
//                   a climate record; the CSV holds each year's stage dates and the means
#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "io/AnalysisDefaults.h"
#include "io/AtomicFile.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"
#include "model/PlantAnalyses.h"

namespace verda::cli {

namespace {

// Values left out take the plant editor's defaults (io/AnalysisDefaults).
struct RegrowthArgs {
  // residuals is kept apart from inputs.Residuals so that giving no --residual keeps the default
  // residuals.
  std::string set;
  TRegrowthInputs inputs = RegrowthDefaults();
  std::vector<Single> residuals;
  std::string csv;
};

struct PhenologyArgs {
  std::string set;
  // The climate path defaults to the built-in record; an empty sow means the set's own default
  // sowing date.
  std::string climate = DefaultClimatePath().string();
  std::string sow;
  std::string csv;
};

// The built-in pasture or crop set of that name ("*P ryegrass"; the leading "*" may be left out).
std::optional<TKWPlant> BuiltInSet(const std::string& name) {
  // Pasture sets are searched before crop sets, starting at index 1, and the first match wins;
  // substr(1) drops the first character whatever it is, so "P ryegrass" matches "*P ryegrass". The
  // TKWPlant(0, kind) object is used only for its name list.
  for (const Integer kind : {pkPasture, pkCrop}) {
    const TKWPlant names(0, kind);
    for (std::size_t i = 1; i < names.Names().size(); ++i) {
      const std::string& n = names.Names()[i];
      if (n == name || n.substr(1) == name) return TKWPlant(static_cast<Integer>(i), kind);
    }
  }
  return std::nullopt;
}

int RunRegrowth(const RegrowthArgs& a) {
  const std::optional<TKWPlant> plant = BuiltInSet(a.set);
  if (!plant) return Fail("Unknown parameter set: " + a.set);
  TRegrowthInputs in = a.inputs;
  // Any --residual values replace all the defaults; more than four residuals are refused before
  // the analysis runs.
  if (!a.residuals.empty()) in.Residuals = a.residuals;
  if (in.Residuals.size() > 4) return Fail("At most four residuals can be analysed");
  const TRegrowthResult r = RunRegrowthAnalysis(*plant, in);
  if (!r.Available) return Fail(r.Message);
  std::string text = "day";
  // Each curve adds three columns numbered from 1: two curves give
  // day,dry_weight_1,growth_rate_1,mean_growth_rate_1,dry_weight_2,growth_rate_2,mean_growth_rate_2.
  for (std::size_t k = 1; k <= r.Curves.size(); ++k)
    text += fmt::format(",dry_weight_{0},growth_rate_{0},mean_growth_rate_{0}", k);
  text += '\n';
  // Rows run from day 0 to in.Days inclusive, Days + 1 rows in all, and each curve is indexed by
  // the day.
  for (Integer s = 0; s <= in.Days; ++s) {
    text += fmt::format("{}", s);
    for (const TRegrowthCurve& c : r.Curves) {
      const auto i = static_cast<std::size_t>(s);
      text += fmt::format(",{:.4f},{:.2f},{:.2f}", c.DryWeight[i], c.GrowthRate[i], c.MeanGrowthRate[i]);
    }
    text += '\n';
  }
  if (!WriteFileAtomically(a.csv, text)) return Fail("Error saving file: " + a.csv);
  return 0;
}

// The text must be "day/month" with nothing else: "15/5" gives day 15 and month 5, while
// "15/5/2020" fails because month parsing stops at the second slash. The date is checked in the
// year 2000, a leap year, so 29/2 passes and 31/4 fails.
bool ParseSowDate(const std::string& text, Integer& day, Integer& month) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return false;
  const char* b = text.data();
  const char* e = b + text.size();
  auto r1 = std::from_chars(b, b + slash, day);
  auto r2 = std::from_chars(b + slash + 1, e, month);
  if (r1.ec != std::errc{} || r1.ptr != b + slash || r2.ec != std::errc{} || r2.ptr != e) return false;
  TDateTime d = 0;
  return TryEncodeDate(2000, month, day, d);
}

// One row per year sown (the sowing date, then each stage's days after sowing and date, empty when
// the stage was not reached), then the mean of each stage and the number of years it was reached.
std::string PhenologyCsv(const TCropPhenologyResult& r, Integer day, Integer month) {
  // Stage names become lower case with underscores, e.g. a stage "Ear Emergence" gives the columns
  // ear_emergence_days,ear_emergence_date.
  std::string text = "year,sowing_date";
  for (const TCropStage& s : r.Stages) {
    std::string name = s.Name;
    std::replace(name.begin(), name.end(), ' ', '_');
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    text += fmt::format(",{0}_days,{0}_date", name);
  }
  text += '\n';
  for (const TCropSeason& y : r.Seasons) {
    text += fmt::format("{},{}", YearOfDate(y.Sown), IsoDate(y.Sown));
    // A negative day count marks a stage not reached and leaves both cells empty; otherwise the
    // date is the sowing date plus n days.
    for (const Integer n : y.DaysAfterSowing)
      text += n < 0 ? std::string(",,") : fmt::format(",{},{}", n, IsoDate(y.Sown + n));
    text += '\n';
  }
  // In the mean row the sowing_date column holds the day/month used rather than a date.
  text += fmt::format("mean,{}/{}", day, month);
  for (const TCropStage& s : r.Stages)
    text += s.Years > 0 ? fmt::format(",{:.1f},{}/{}", s.MeanDaysAfterSowing, s.MeanDay, s.MeanMonth) : std::string(",,");
  // After the label the sowing_date cell is left empty, and each stage puts its year count under
  // its _days column and leaves the _date cell empty: two stages give "years_reached,,3,,5,".
  text += "\nyears_reached,";
  for (const TCropStage& s : r.Stages) text += fmt::format(",{},", s.Years);
  text += '\n';
  return text;
}

int RunPhenology(const PhenologyArgs& a) {
  const std::optional<TKWPlant> plant = BuiltInSet(a.set);
  if (!plant) return Fail("Unknown parameter set: " + a.set);
  // Only crop sets are analysed; a pasture set is refused here even though BuiltInSet found it.
  if (plant->PlantKind() != pkCrop) return Fail("The crop phenology analysis is for crop sets only");
  const TDayMonth sowing = CropSowingDefault(*plant);
  Integer day = sowing.Day, month = sowing.Month;
  if (!a.sow.empty() && !ParseSowDate(a.sow, day, month)) return Fail("Sowing date must be day/month: " + a.sow);
  auto climate = std::make_unique<TClimate>();
  const TSILOLoadResult load = LoadSILOClimate(*climate, a.climate);
  // An empty load message is replaced by "Can't find file" and the path.
  if (!load.Loaded) return Fail(load.Message.empty() ? "Can't find file: " + a.climate : load.Message);
  const TCropPhenologyResult r = RunCropPhenologyAnalysis(*plant, *climate, day, month);
  if (!r.ClimateAvailable) return Fail("No climate data");
  // The heading uses the set's name at its PlantType index in Names, so the leading '*' is kept.
  std::cout << fmt::format("{} sown {}/{} in {} years\n", plant->Names()[static_cast<std::size_t>(plant->PlantType())],
                           day, month, r.Years);
  std::cout << "stage,years,mean_days_after_sowing,mean_date\n";
  // Stages that were never reached print 0 years with empty mean cells; any warnings follow the
  // table.
  for (const TCropStage& s : r.Stages) {
    if (s.Years > 0)
      std::cout << fmt::format("{},{},{:.1f},{}/{}\n", s.Name, s.Years, s.MeanDaysAfterSowing, s.MeanDay, s.MeanMonth);
    else
      std::cout << fmt::format("{},0,,\n", s.Name);
  }
  for (const std::string& w : r.Warnings) std::cout << w << '\n';
  // The CSV is written only when --csv is given; the summary is printed either way.
  if (!a.csv.empty() && !WriteFileAtomically(a.csv, PhenologyCsv(r, day, month)))
    return Fail("Error saving file: " + a.csv);
  return 0;
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto reg = std::make_shared<RegrowthArgs>();
  auto phen = std::make_shared<PhenologyArgs>();
  CLI::App* sub = app.add_subcommand("plant", "Analyses of a built-in plant parameter set");
  sub->require_subcommand(1);

  CLI::App* r = sub->add_subcommand("regrowth", "Regrowth of a perennial pasture after grazing to residuals");
  r->add_option("--set", reg->set, "Built-in set name, e.g. \"*P ryegrass\"")->required();
  r->add_option("--radiation", reg->inputs.Radiation, "Daily solar radiation, MJ/m2")->capture_default_str();
  r->add_option("--daylength", reg->inputs.DayLength, "Day length, hours")->capture_default_str();
  r->add_option("--tmin", reg->inputs.Tmin, "Minimum temperature, C")->capture_default_str();
  r->add_option("--tmax", reg->inputs.Tmax, "Maximum temperature, C")->capture_default_str();
  r->add_option("--co2", reg->inputs.CO2, "CO2, ppm")->capture_default_str();
  std::string residuals;
  // The default residuals are written into the help text with {:g}, separated by spaces, e.g.
  // "default 1 1.5".
  for (const Single x : reg->inputs.Residuals) residuals += fmt::format("{}{:g}", residuals.empty() ? "" : " ", x);
  r->add_option("--residual", reg->residuals,
                "Starting residual, t dry weight/ha (up to four; default " + residuals + ")");
  r->add_option("--days", reg->inputs.Days, "Regrowth days")->capture_default_str()->check(CLI::Range(1, 3650));
  r->add_option("--csv", reg->csv, "Output CSV file")->required();

  CLI::App* p = sub->add_subcommand("phenology", "Mean crop stage dates over the years of a climate record");
  p->add_option("--set", phen->set, "Built-in crop set name, e.g. \"*Winter wheat\"")->required();
  p->add_option("--climate", phen->climate, "SILO climate file (default: the built-in climate record)");
  p->add_option("--sow", phen->sow, "Sowing day/month, e.g. 15/5 (default: " + CropSowingDefaultHelp() + ")");
  p->add_option("--csv", phen->csv, "Output CSV file: each year's stage dates, then the means");

  // require_subcommand(1) ensures that one of the two subcommands was parsed, so returning 0 at
  // the end is only a fallback.
  return [reg, phen, r, p]() -> int {
    if (r->parsed()) return RunRegrowth(*reg);
    if (p->parsed()) return RunPhenology(*phen);
    return 0;
  };
});

}  // namespace

}  // namespace verda::cli
