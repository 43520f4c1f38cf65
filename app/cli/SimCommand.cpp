// verda-cli sim: runs the default single-paddock farm day by day on a SILO climate record under one
// management option, and prints per year the pasture grown and removed, the stock's weight and the
// largest daily mass-balance errors; optionally every day as CSV.
#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "app/cli/Commands.h"
#include "farm/KWSim.h"
#include "farm/KWSimChecks.h"
#include "io/AtomicFile.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"

namespace verda::cli {

namespace {

constexpr const char* DefaultClimateFile = "AU_Dalby_fao56.txt";
constexpr double CtoDM_tha = 22.222221;    // kg C m-2 to t DM/ha
constexpr double CtoDM_tha_ha = 0.0022222222;  // kg C/ha to t DM/ha

std::filesystem::path DefaultClimatePath() {
  std::error_code ec;
  const std::filesystem::path source = std::filesystem::path(VERDA_EXAMPLES_DIR) / DefaultClimateFile;
  if (std::filesystem::exists(source, ec)) return source;
  return std::filesystem::path("examples") / DefaultClimateFile;
}

// "yyyy" (1 January, or 31 December for an end) or "yyyy-mm-dd".
bool ParseDate(const std::string& text, bool end, TDateTime& date) {
  int y = 0, m = end ? 12 : 1, d = end ? 31 : 1;
  const char* s = text.data();
  const char* e = s + text.size();
  auto r = std::from_chars(s, e, y);
  if (r.ec != std::errc()) return false;
  if (r.ptr != e) {
    if (*r.ptr != '-') return false;
    r = std::from_chars(r.ptr + 1, e, m);
    if (r.ec != std::errc() || r.ptr == e || *r.ptr != '-') return false;
    r = std::from_chars(r.ptr + 1, e, d);
    if (r.ec != std::errc() || r.ptr != e) return false;
  }
  return TryEncodeDate(y, m, d, date);
}

struct SimOptions {
  std::string climate;
  int option = 1;
  std::string from, to;
  std::string csv;
};

struct YearTotals {
  int year = 0;
  int days = 0;
  double rain = 0, grown = 0, eaten = 0, cut = 0, grain = 0, Wtot = 0, sd = 0, weight = 0;
  TSimDayBalances worst{};
};

void Widen(TSimDayBalances& w, const TSimDayBalances& b) {
  w.PlantC = std::max(w.PlantC, b.PlantC);
  w.PlantN = std::max(w.PlantN, b.PlantN);
  w.SoilC = std::max(w.SoilC, b.SoilC);
  w.SoilN = std::max(w.SoilN, b.SoilN);
  w.Water = std::max(w.Water, b.Water);
  w.AnimalC = std::max(w.AnimalC, b.AnimalC);
  w.AnimalN = std::max(w.AnimalN, b.AnimalN);
  w.PaddockC = std::max(w.PaddockC, b.PaddockC);
  w.PaddockN = std::max(w.PaddockN, b.PaddockN);
}

void PrintHeader(int option) {
  const char* removed = option == 0 ? "cut" : option == 3 ? "grain" : "eaten";
  std::cout << fmt::format("{:>5} {:>7} {:>7} {:>7} {:>7} {:>6} {:>7}  {:>9} {:>9} {:>9} {:>9} {:>9} {:>9}\n",
                           "year", "rain", "grown", removed, "pasture", "SD", "weight", "plant C", "plant N",
                           "soil C", "soil N", "water", "animal");
  std::cout << fmt::format("{:>5} {:>7} {:>7} {:>7} {:>7} {:>6} {:>7}  {:>9}\n", "", "mm", "t DM/ha", "t DM/ha",
                           "t DM/ha", "hd/ha", "kg", "largest daily |balance| (kg/m2, m, kg/hd)");
}

void PrintYear(const YearTotals& y, int option) {
  const double removed = option == 0 ? y.cut : option == 3 ? y.grain : y.eaten;
  const double n = y.days > 0 ? y.days : 1;
  const double animal = std::max(y.worst.AnimalC, y.worst.AnimalN);
  std::cout << fmt::format("{:>5} {:>7.0f} {:>7.2f} {:>7.2f} {:>7.2f} {:>6.2f} {:>7.1f}  {:>9.2e} {:>9.2e} {:>9.2e} "
                           "{:>9.2e} {:>9.2e} {:>9.2e}\n",
                           y.year, y.rain, y.grown, removed, y.Wtot / n, y.sd / n, y.weight, y.worst.PlantC,
                           y.worst.PlantN, y.worst.SoilC, y.worst.SoilN, y.worst.Water, animal);
}

int RunSim(const SimOptions& o) {
  if (o.option != 0 && o.option != 1 && o.option != 3)
    return Fail("The management option must be 0 (cut), 1 (graze) or 3 (crop)");
  auto sim = std::make_unique<TKWsim>(1);
  const std::filesystem::path file = o.climate.empty() ? DefaultClimatePath() : std::filesystem::path(o.climate);
  const TSILOLoadResult r = LoadSILOClimate(sim->Climate(), file);
  if (!r.Loaded) return Fail(r.Message);

  TSimDates dates{};
  const TClimateDates& cd = sim->Climate().Dates();
  dates.dt_start = cd.dt_start;
  dates.dt_end = cd.dt_end;
  if (!o.from.empty() && !ParseDate(o.from, false, dates.dt_start)) return Fail("Invalid date: " + o.from);
  if (!o.to.empty() && !ParseDate(o.to, true, dates.dt_end)) return Fail("Invalid date: " + o.to);
  if (dates.dt_start < cd.dt_start || dates.dt_end > cd.dt_end || dates.dt_start > dates.dt_end)
    return Fail(fmt::format("Invalid dates.  Climate data are from {} to {}", cd.yr_start, cd.yr_end));

  sim->SetManOption(o.option);
  for (int p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p == sim->Single_pdk());
  sim->SetDates(dates);
  sim->Init();

  const Integer p = sim->Single_pdk();
  const TKWPaddock& pdk = sim->Paddock(p);
  std::string csv = "date,rain_mm,pasture_tDM_ha,grown_tDM_ha,eaten_tDM_ha,cut_tDM_ha,grain_tDM_ha,SD_hd_ha,"
                    "weight_kg,plantC,plantN,soilC,soilN,water,animalC,animalN\n";
  std::cout << "Climate file: " << r.FileName.string() << "\nManagement option " << o.option << ", paddock " << p
            << ", " << pdk.Params().area << " ha\n";
  PrintHeader(o.option);
  YearTotals year{};
  for (TDateTime t = dates.dt_start; t <= dates.dt_end; t += 1) {
    const TDateParts d = DecodeDate(t);
    if (d.Year != year.year) {
      if (year.days > 0) PrintYear(year, o.option);
      year = YearTotals{};
      year.year = d.Year;
    }
    sim->SetToday(t);
    sim->RunOneDay();
    const TSimDayBalances b = DayBalances(*sim);
    const TPaddockVars& v = pdk.Vars();
    const double rain = sim->Climate().GetRain();
    const double grown = v.dWgross[0] * CtoDM_tha;
    const double eaten = pdk.AnIntake_pas() * CtoDM_tha_ha;
    const double cut = pdk.CutYield() * CtoDM_tha;
    const double grain = pdk.CropYield().Wgrain[elC] * CtoDM_tha;
    const double weight = sim->AnimalSim() ? sim->Animal(1).Vars().W : 0.0;
    year.days += 1;
    year.rain += rain;
    year.grown += grown;
    year.eaten += eaten;
    year.cut += cut;
    year.grain += grain;
    year.Wtot += v.Wtot[elC][0] * CtoDM_tha;
    year.sd += pdk.SD();
    year.weight = weight;
    Widen(year.worst, b);
    if (!o.csv.empty())
      csv += fmt::format("{:04}-{:02}-{:02},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}\n", d.Year, d.Month, d.Day,
                         rain, v.Wtot[elC][0] * CtoDM_tha, grown, eaten, cut, grain, pdk.SD(), weight, b.PlantC,
                         b.PlantN, b.SoilC, b.SoilN, b.Water, b.AnimalC, b.AnimalN);
  }
  if (year.days > 0) PrintYear(year, o.option);
  if (!o.csv.empty() && !WriteFileAtomically(o.csv, csv)) return Fail("Unable to write the file: " + o.csv);
  return 0;
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto options = std::make_shared<SimOptions>();
  CLI::App* sub = app.add_subcommand("sim", "Run the default single-paddock farm on a SILO climate record");
  sub->add_option("--climate", options->climate, "SILO daily climate file (default: the built-in Dalby record)");
  sub->add_option("--option", options->option, "Management option: 0 cut, 1 graze (set stocked), 3 crop")
      ->check(CLI::IsMember({0, 1, 3}));
  sub->add_option("--from", options->from, "First day, yyyy or yyyy-mm-dd (default: the climate's first day)");
  sub->add_option("--to", options->to, "Last day, yyyy or yyyy-mm-dd (default: the climate's last day)");
  sub->add_option("--csv", options->csv, "Write every simulated day to this CSV file");
  return [options] { return RunSim(*options); };
});

}  // namespace

}  // namespace verda::cli
