// verda-cli schedule fertilizer|irrigation|inhibitor: runs one schedule day by day over a span of
// dates for one synthetic paddock and prints a line for each day the schedule applies.
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "farm/Fertilizer.h"
#include "farm/Irrigation.h"
#include "farm/NitrifInhib.h"
#include "model/KWUtils.h"

namespace verda::cli {
namespace {

// Record amounts are per square metre and users give kg N per hectare, so 30 kg N/ha is stored as
// 30 / 10000 = 0.003, and an applied 0.003 prints back as 30.
constexpr double KgHaPerKgM2 = 10000;
// Far above any real application, and still a finite amount.
constexpr double MaxKgNPerApplication = 10000;
// Upper bound of --amount; irrigation amounts go into the record in mm with no conversion.
constexpr Integer MaxMmPerApplication = 10000;

// from and to hold the texts of the date options; first and last are filled only by CheckSpan,
// which each Run function calls before its day loop.
struct TSpan {
  std::string from = "2001-01-01";
  std::string to = "2001-12-31";
  TDateTime first = 0;
  TDateTime last = 0;
};

// A paddock value that follows the seasons: mean + amplitude * cos(2 pi (day of year - 1) / 365).
struct TWave {
  double mean = 0;
  double amplitude = 0;
  // Example with mean 12 and amplitude 4: on day of year 1 the cosine is 1, giving 16; near day
  // 183 it is close to -1, giving about 8.
  double At(TDateTime day) const {
    return mean + amplitude * std::cos(2 * std::numbers::pi * (DayOfYear(day) - 1) / 365.0);
  }
};

// Accepts only when from_chars reads the whole text and the result is finite, so "3x", an empty
// text, "inf" and "nan" are all refused.
bool ParseNumber(std::string_view text, double& value) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(value);
}

// Same whole-text rule as ParseNumber; from_chars takes a leading minus, so ranges are left to the
// callers.
bool ParseInt(std::string_view text, int& value) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// "yyyy-mm-dd"
bool ParseDate(std::string_view text, TDateTime& date) {
  int y = 0, m = 0, d = 0;
  // The dashes must sit at positions 4 and 7, so "2001-1-01" fails on length alone; TryEncodeDate
  // then refuses a date such as 2001-02-30.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  return ParseInt(text.substr(0, 4), y) && ParseInt(text.substr(5, 2), m) &&
         ParseInt(text.substr(8, 2), d) && TryEncodeDate(y, m, d, date);
}

// "d/m", a day and month of every year
bool ParseDayMonth(std::string_view text, Integer& dy, Integer& mn) {
  // Splits at the first slash: "15/4" gives day 15 and month 4, while "15/4/2001" fails because
  // ParseInt will not take "4/2001".
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  // The month is checked before it is used to bound the day; the bound uses year 2000, a leap
  // year, so 29/2 is within range.
  return ParseInt(text.substr(0, slash), dy) && ParseInt(text.substr(slash + 1), mn) && mn >= 1 &&
         mn <= 12 && dy >= 1 && dy <= DaysOfMonth(2000, mn);
}

// "mean" or "mean,amplitude"
bool ParseWave(std::string_view text, TWave& wave) {
  const auto comma = text.find(',');
  // Cleared first so a bare mean gives a flat value even if the struct held an earlier amplitude.
  wave.amplitude = 0;
  if (comma == std::string_view::npos) return ParseNumber(text, wave.mean);
  return ParseNumber(text.substr(0, comma), wave.mean) &&
         ParseNumber(text.substr(comma + 1), wave.amplitude);
}

// "yyyy-mm-dd=a" or "yyyy-mm-dd=a,b": a dated entry with one or two amounts.
bool ParseDatedEntry(std::string_view text, TDateTime& date, double& a, double& b) {
  const auto eq = text.find('=');
  // Example: "2001-03-15=40,10" gives that date with a = 40 and b = 10; "2001-03-15=40" gives b =
  // 0 because b is cleared before the amounts are read.
  if (eq == std::string_view::npos || !ParseDate(text.substr(0, eq), date)) return false;
  const std::string_view rest = text.substr(eq + 1);
  const auto comma = rest.find(',');
  b = 0;
  // An amount is never negative.
  if (comma == std::string_view::npos) return ParseNumber(rest, a) && a >= 0;
  return ParseNumber(rest.substr(0, comma), a) && ParseNumber(rest.substr(comma + 1), b) && a >= 0 && b >= 0;
}

std::string DateText(TDateTime day) {
  const TDateParts p = DecodeDate(day);
  return fmt::format("{:04}-{:02}-{:02}", p.Year, p.Month, p.Day);
}

std::string CheckSpan(TSpan& span) {
  TSimDates range{};
  // range starts zeroed and is filled by ParseDateRange from the two texts; its refusal text is
  // returned unchanged.
  if (std::string refused = ParseDateRange(span.from, span.to, range); !refused.empty()) return refused;
  span.first = range.dt_start;
  span.last = range.dt_end;
  // Bounds how many days the loops of the Run functions step through.
  if (span.last - span.first >= MaxDatedDays) return "The span may hold at most 54900 days";
  return {};
}

// The season options shared by fertilizer and irrigation, applied to a parameter record.
struct TSeasonArgs {
  std::string start, end;
  bool all_year = false;
  template <typename TParams>
  std::string ApplyTo(TParams& p) const {
    // An empty option leaves the record's season as it was; the first text that does not parse
    // stops the rest.
    if (!start.empty() && !ParseDayMonth(start, p.dy_start, p.mn_start))
      return "Not a day and month (d/m): " + start;
    if (!end.empty() && !ParseDayMonth(end, p.dy_end, p.mn_end))
      return "Not a day and month (d/m): " + end;
    // The flag can only turn the date range off; without it ApplydtRange keeps the record's value.
    if (all_year) p.ApplydtRange = false;
    return {};
  }
  // The options write into this object's fields during parsing, so it must outlive this call; both
  // callers keep it inside a shared args struct.
  void AddTo(CLI::App* sub, const std::string& start_default, const std::string& end_default) {
    sub->add_option("--season-start", start,
                    "first day of the season, d/m (default " + start_default + ")");
    sub->add_option("--season-end", end,
                    "last day of the season, d/m (default " + end_default + ")");
    sub->add_flag("--all-year", all_year, "rules 1 to 3 apply outside the season too");
  }
};

void AddSpan(CLI::App* sub, TSpan& span) {
  AddDateOptions(sub, span.from, span.to, "2001-01-01 to 2001-12-31");
}

// Option values in kg N/ha, days and texts; RunFertilizer turns them into the TFertParams record.
struct TFertArgs {
  TSpan span;
  TSeasonArgs season;
  Integer rule = 1;
  double no3 = 0, nh4 = 30;
  Integer min_days = 14;
  bool daily_equiv = false;
  Integer release_every = 21;
  std::string app;
  std::string soil = "12,4", leaf = "0.85,0.1";
  std::vector<std::string> dates;
};

int RunFertilizer(TFertArgs& a) {
  if (std::string e = CheckSpan(a.span); !e.empty()) return Fail(e);
  TWave soil, leaf;
  if (!ParseWave(a.soil, soil)) return Fail("Not a mean[,amplitude]: " + a.soil);
  if (!ParseWave(a.leaf, leaf)) return Fail("Not a mean[,amplitude]: " + a.leaf);
  // The option has no range check, and sim_day % release_every below would divide by zero at 0.
  if (a.release_every < 1) return Fail("--release-every must be at least 1");
  auto fert = std::make_unique<TFertilizer>();
  TFertParams& p = fert->ParamsRef();
  // The season and the rule 4 day go straight into the record held by fert through ParamsRef, all
  // before Init.
  if (std::string e = a.season.ApplyTo(p); !e.empty()) return Fail(e);
  if (!a.app.empty() && !ParseDayMonth(a.app, p.App_dy, p.App_mn))
    return Fail("Not a day and month (d/m): " + a.app);
  p.Implement = true;
  p.FertOption = a.rule;
  p.Amount[csNO3] = static_cast<Single>(a.no3 / KgHaPerKgM2);
  p.Amount[csNH4] = static_cast<Single>(a.nh4 / KgHaPerKgM2);
  p.MinDaysBetweenApp = a.min_days;
  p.ApplyDailyEquiv = a.daily_equiv;
  TFertParams_date& d = p.FertParams_date;
  // Entries fill slots 1 to count of the dated arrays while a.dates is read from index 0, hence i
  // - 1.
  d.FertDateCount = static_cast<Integer>(a.dates.size());
  // When LimitDatedCount returns true the notice goes to standard error and the loop uses
  // FertDateCount as it stands after the call.
  if (LimitDatedCount(d.FertDateCount)) std::cerr << DatedEntriesLimitMessage << '\n';
  for (Integer i = 1; i <= d.FertDateCount; ++i) {
    double no3 = 0, nh4 = 0;
    if (!ParseDatedEntry(a.dates[i - 1], d.FertDate[i], no3, nh4))
      return Fail("Not a dated entry (yyyy-mm-dd=NO3,NH4): " + a.dates[i - 1]);
    d.FertDateAmount[i][csNO3] = static_cast<Single>(no3 / KgHaPerKgM2);
    d.FertDateAmount[i][csNH4] = static_cast<Single>(nh4 / KgHaPerKgM2);
  }
  // Called once every parameter is set and before the first SetToday.
  fert->Init();
  fmt::print("date        NO3 kgN/ha  NH4 kgN/ha  soil ppm  leaf frac  release days\n");
  TFertEnv env;
  // days_since_app is raised before use, so the first day sees 1 and the day after an application
  // sees 1 again; sim_day counts days from the start of the span, not days of the year.
  Integer days_since_app = 0, release_days = 0, sim_day = 0, count = 0;
  double total = 0;
  for (TDateTime day = a.span.first; day <= a.span.last; day += 1) {
    ++sim_day;
    ++days_since_app;
    env.SoilNuTest[elN] = static_cast<Single>(soil.At(day));
    // The leaf fraction is capped at 1 but not floored; the soil test goes in as the wave gives
    // it.
    env.LeafNuFrac[elN] = static_cast<Single>(std::min(1.0, leaf.At(day)));
    // With --release-every 21 the releases fall on span days 21, 42, 63 and so on.
    env.RotationRelease = sim_day % a.release_every == 0;
    env.ReleaseDays = release_days;
    env.DaysSinceApp = days_since_app;
    // Date and environment are both set before Apply each day; App() is read only when Apply
    // returns true.
    fert->SetToday(day);
    fert->SetEnv(env);
    if (fert->Apply()) {
      const TCSArrayS& app = fert->App();
      const std::string release = env.RotationRelease ? std::to_string(env.ReleaseDays) : "-";
      fmt::print("{}  {:10.2f}  {:10.2f}  {:8.2f}  {:9.3f}  {:>12}\n", DateText(day),
                 app[csNO3] * KgHaPerKgM2, app[csNH4] * KgHaPerKgM2, env.SoilNuTest[elN],
                 env.LeafNuFrac[elN], release);
      // Summed in double and turned back into kg N/ha, so 0.003 NO3 plus 0.003 NH4 adds 60 to the
      // total.
      total += (static_cast<double>(app[csNO3]) + app[csNH4]) * KgHaPerKgM2;
      ++count;
      days_since_app = 0;
    }
    // release_days restarts after a release day and grows by one each day, so a release on day 42
    // sees ReleaseDays 21.
    if (env.RotationRelease) release_days = 0;
    ++release_days;
  }
  fmt::print("applications: {}, total: {:.2f} kg N/ha\n", count, total);
  return 0;
}

struct TIrrigArgs {
  TSpan span;
  TSeasonArgs season;
  Integer rule = 1;
  Integer amount = 50, deficit_crit = 25, interval = 7, min_days = 5;
  std::string fao56 = "4,2", paw = "0.7,0.2", glf = "0.8,0.2";
  double rain = 10;
  Integer rain_every = 9;
  std::vector<std::string> dates;
};

int RunIrrigation(TIrrigArgs& a) {
  if (std::string e = CheckSpan(a.span); !e.empty()) return Fail(e);
  TWave fao56, paw, glf;
  if (!ParseWave(a.fao56, fao56)) return Fail("Not a mean[,amplitude]: " + a.fao56);
  if (!ParseWave(a.paw, paw)) return Fail("Not a mean[,amplitude]: " + a.paw);
  if (!ParseWave(a.glf, glf)) return Fail("Not a mean[,amplitude]: " + a.glf);
  // Same zero guard as --release-every: the rain-day modulus needs a positive --rain-every.
  if (a.rain_every < 1) return Fail("--rain-every must be at least 1");
  auto irrig = std::make_unique<TIrrigation>();
  TIrrigParams& p = irrig->ParamsRef();
  if (std::string e = a.season.ApplyTo(p); !e.empty()) return Fail(e);
  p.Implement = true;
  p.IrrigOption = a.rule;
  // Amount, deficit and interval are stored as given, in mm and days.
  p.Amount = a.amount;
  p.RainfallDeficitCrit = a.deficit_crit;
  p.IrrigInterval = a.interval;
  p.MinDaysBetweenApp = a.min_days;
  TIrrigParams_date& d = p.IrrigParams_date;
  d.IrrigDateCount = static_cast<Integer>(a.dates.size());
  if (LimitDatedCount(d.IrrigDateCount)) std::cerr << DatedEntriesLimitMessage << '\n';
  for (Integer i = 1; i <= d.IrrigDateCount; ++i) {
    double mm = 0, unused = 0;
    // A second amount after a comma is parsed and dropped; only the first is stored, as mm.
    if (!ParseDatedEntry(a.dates[i - 1], d.IrrigDate[i], mm, unused))
      return Fail("Not a dated entry (yyyy-mm-dd=mm): " + a.dates[i - 1]);
    d.IrrigDateAmount[i] = static_cast<Single>(mm);
  }
  irrig->Init();
  fmt::print("date        mm      deficit mm  soil water  plant water\n");
  TIrrigEnv env;
  Integer days_since_app = 0, sim_day = 0, count = 0;
  double total = 0;
  for (TDateTime day = a.span.first; day <= a.span.last; day += 1) {
    ++sim_day;
    ++days_since_app;
    // With the defaults, 10 mm falls on span days 9, 18, 27 and every ninth day after; all other
    // days are dry.
    env.Rain = static_cast<Single>(sim_day % a.rain_every == 0 ? a.rain : 0);
    // Evapotranspiration is floored at 0 and the water factor clamped to 0..1, while the
    // soil-water fraction goes in unclamped.
    env.FAO56 = static_cast<Single>(std::max(0.0, fao56.At(day)));
    env.PAWFrac = static_cast<Single>(paw.At(day));
    env.GLFwater = static_cast<Single>(std::clamp(glf.At(day), 0.0, 1.0));
    env.DaysSinceApp = days_since_app;
    irrig->SetToday(day);
    irrig->SetEnv(env);
    // Read after SetEnv and before Apply, so the printed deficit is the value before that day's
    // Apply call.
    const Single deficit = irrig->RainDeficit();
    if (irrig->Apply()) {
      fmt::print("{}  {:6.1f}  {:10.1f}  {:10.3f}  {:11.3f}\n", DateText(day), irrig->App(),
                 deficit, env.PAWFrac, env.GLFwater);
      // App() is already in mm, so the total needs no conversion.
      total += irrig->App();
      ++count;
      days_since_app = 0;
    }
  }
  fmt::print("applications: {}, total: {:.1f} mm\n", count, total);
  return 0;
}

struct TInhibArgs {
  TSpan span;
  std::string app = "1/1";
  double init = 0.2, q = 2;
  Integer duration = 60;
  bool every_day = false;
};

int RunInhibitor(TInhibArgs& a) {
  if (std::string e = CheckSpan(a.span); !e.empty()) return Fail(e);
  auto ni = std::make_unique<TNitrifInhib>();
  // Unlike the other two schedules this works on a local copy of the parameters and hands it back
  // with SetParams before Init.
  TNitrInhibParams p = ni->Params();
  if (!ParseDayMonth(a.app, p.App_dy, p.App_mn)) return Fail("Not a day and month (d/m): " + a.app);
  p.Implement = true;
  p.NI_init = static_cast<Single>(a.init);
  p.NI_q = static_cast<Single>(a.q);
  p.NI_duration = a.duration;
  ni->SetParams(p);
  ni->Init();
  fmt::print("date        day  factor\n");
  Integer count = 0;
  for (TDateTime day = a.span.first; day <= a.span.last; day += 1) {
    ni->SetToday(day);
    const Integer days = ni->NI_days();
    const Single f = ni->NI_inhib();
    // A days value of 1 is taken as an application day: it is counted and always printed, while
    // other days with days above 0 print only with --every-day.
    if (days == 1) ++count;
    if (days == 1 || (a.every_day && days > 0))
      fmt::print("{}  {:3}  {:6.4f}\n", DateText(day), days, f);
  }
  fmt::print("applications: {}\n", count);
  return 0;
}

// Builds the command tree when the registrar is constructed and returns the action to run after
// parsing. Each args struct lives in a shared_ptr captured by that action, because parsing writes
// into its fields after this function has returned.
const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  CLI::App* cmd = app.add_subcommand(
      "schedule", "Run a fertilizer, irrigation or inhibitor schedule on a synthetic paddock");
  // Exactly one of the three subcommands must be given, which lets the action fall through to the
  // inhibitor when neither other was parsed.
  cmd->require_subcommand(1);
  cmd->footer(
      "Paddock values given as MEAN[,AMPLITUDE] follow the seasons: MEAN + AMPLITUDE * cos(2 pi "
      "(day of year - 1) / 365).");

  auto fa = std::make_shared<TFertArgs>();
  CLI::App* f =
      cmd->add_subcommand("fertilizer", "Nitrogen fertilizer: one line per application day");
  AddSpan(f, fa->span);
  // These defaults only shape the help text; when --season-start or --season-end is left out the
  // values come from the TFertParams record itself.
  fa->season.AddTo(f, "1/4", "30/11");
  f->add_option("--rule", fa->rule, "1 soil N test, 2 plant N, 3 rotation, 4 fixed date, 5 dates")
      ->check(CLI::Range(1, 5))
      ->capture_default_str();
  f->add_option("--app", fa->app, "rule 4 day and month, d/m (default 1/9)");
  f->add_option("--no3", fa->no3, "nitrate per application, kg N/ha")
      ->check(CLI::Range(0.0, MaxKgNPerApplication))
      ->capture_default_str();
  f->add_option("--nh4", fa->nh4, "ammonium per application, kg N/ha")
      ->check(CLI::Range(0.0, MaxKgNPerApplication))
      ->capture_default_str();
  f->add_option("--min-days", fa->min_days, "least days between applications (rules 1, 2)")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  f->add_flag("--daily-equiv", fa->daily_equiv,
              "rule 3: amounts are per day since the previous release");
  // No range check here; RunFertilizer refuses values below 1.
  f->add_option("--release-every", fa->release_every, "days between releases from grazing")
      ->capture_default_str();
  f->add_option("--soil-test", fa->soil, "soil mineral N test, ppm")->capture_default_str();
  f->add_option("--leaf-frac", fa->leaf, "leaf N as a fraction of optimum")->capture_default_str();
  f->add_option("--date", fa->dates, "rule 5 entry yyyy-mm-dd=NO3,NH4 (kg N/ha), repeatable");

  auto ia = std::make_shared<TIrrigArgs>();
  CLI::App* i = cmd->add_subcommand("irrigation", "Irrigation: one line per application day");
  AddSpan(i, ia->span);
  ia->season.AddTo(i, "1/11", "30/4");
  i->add_option("--rule", ia->rule,
                "1 rainfall deficit, 2 soil water, 3 plant water, 4 interval, 5 dates")
      ->check(CLI::Range(1, 5))
      ->capture_default_str();
  i->add_option("--amount", ia->amount, "mm per application")->check(CLI::Range(0, MaxMmPerApplication))->capture_default_str();
  i->add_option("--deficit", ia->deficit_crit, "rule 1 rainfall deficit, mm")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  i->add_option("--interval", ia->interval, "rule 4 days between applications")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  i->add_option("--min-days", ia->min_days, "least days between applications (rules 1 to 3)")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  i->add_option("--fao56", ia->fao56, "reference evapotranspiration, mm")->capture_default_str();
  i->add_option("--rain", ia->rain, "mm of each rain day")->check(CLI::Range(0.0, 10000.0))->capture_default_str();
  i->add_option("--rain-every", ia->rain_every, "days between rain days")->capture_default_str();
  i->add_option("--soil-water", ia->paw, "plant-available water, fraction of field capacity")
      ->capture_default_str();
  i->add_option("--plant-water", ia->glf, "water growth-limiting factor, 0..1")
      ->capture_default_str();
  i->add_option("--date", ia->dates, "rule 5 entry yyyy-mm-dd=mm, repeatable");

  auto na = std::make_shared<TInhibArgs>();
  CLI::App* n =
      cmd->add_subcommand("inhibitor", "Nitrification inhibitor: one line per application day");
  AddSpan(n, na->span);
  n->add_option("--app", na->app, "day and month of application, d/m")->capture_default_str();
  n->add_option("--init", na->init, "factor right after application")->check(CLI::Range(0.0, 1.0))->capture_default_str();
  n->add_option("--duration", na->duration, "days the inhibitor acts")->check(CLI::Range(1, 36525))->capture_default_str();
  n->add_option("--q", na->q, "shape exponent of the recovery")->check(CLI::Range(0.0, 100.0))->capture_default_str();
  n->add_flag("--every-day", na->every_day, "a line for every day the inhibitor acts");

  // The parsed flags pick the run; with require_subcommand(1) the last line is reached only for
  // inhibitor.
  return [f, i, fa, ia, na]() {
    if (f->parsed()) return RunFertilizer(*fa);
    if (i->parsed()) return RunIrrigation(*ia);
    return RunInhibitor(*na);
  };
});

}  // namespace
}  // namespace verda::cli
