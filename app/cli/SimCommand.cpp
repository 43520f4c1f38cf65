// verda-cli sim: runs the default farm day by day on a SILO climate record under one management
// option (one paddock cut, grazed or cropped, or a rotation over several paddocks) with the animal
// systems of a stock option, and prints per year the pasture grown (gross) and removed, the head, weight
// and milk of the stock and the largest daily mass-balance errors; optionally every day as CSV.
#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "farm/KWSim.h"
#include "farm/KWSimChecks.h"
#include "io/AtomicFile.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"

namespace verda::cli {

namespace {

constexpr double CtoDM_tha = 22.222221;    // kg C m-2 to t DM/ha
constexpr double CtoDM_tha_ha = 0.0022222222;  // kg C/ha to t DM/ha

// stock -1 and head 0 leave the simulation's own setting; paddocks matters only for option 2.
struct SimOptions {
  std::string climate;
  int option = 1;
  int stock = -1;  // the category's default
  int category = 1;
  int paddocks = 4;
  int head = 0;  // the variant's defaults
  std::string from, to;
  std::string csv;
};

// One calendar year: rain, grown, eaten, cut and grain are totals; Wtot, sd, head, weight and milk
// are sums of daily values that PrintYear divides by days; headMax and worst keep maxima, and
// moves and holding count days.
struct YearTotals {
  int year = 0;
  int days = 0;
  double rain = 0, grown = 0, eaten = 0, cut = 0, grain = 0, Wtot = 0, sd = 0;
  double head = 0, weight = 0, milk = 0;
  int headMax = 0, moves = 0, holding = 0;
  TSimDayBalances worst{};
};

// The stock of the day over the mobs that take part: head, head-weighted live weight, milk.
struct StockDay {
  int head = 0;
  double weight = 0, milk = 0;  // kg per head, kg a day for the farm
};

// Example: 100 head at 50 kg and 50 head at 40 kg give head 150 and weight (5000 + 2000) / 150 =
// 46.7 kg; milk is the sum of head times milk per head. Without animal simulation all three stay
// zero.
StockDay Stock(const TKWsim& sim) {
  StockDay s{};
  if (!sim.AnimalSim()) return s;
  const Integer cat = sim.AnimalCat();
  double W = 0;
  for (int n = 1; n <= MaxAnimalSystems; ++n) {
    const int head = sim.NoAnimals(cat, n);
    // A system not implemented, or with no head, adds nothing to any of the sums.
    if (!sim.ImplementAnimalSysNo(cat, n) || head <= 0) continue;
    s.head += head;
    W += double(head) * sim.Animal(n).Vars().W;
    s.milk += double(head) * sim.Animal(n).Vars().Milk;
  }
  s.weight = s.head > 0 ? W / s.head : 0.0;
  return s;
}

// The systems a stock option uses; the dairy category has head only for its first herd by default.
void SetUpStock(TKWsim& sim, int cat, int stock, int head) {
  // Every system is switched off first, so only the range chosen below ends up active.
  for (int n = 1; n <= MaxAnimalSystems; ++n) sim.SetImplementAnimalSysNo(cat, n, false);
  // Stock options 0 and 3, and any value not handled below, keep the range at system 1 alone.
  int first = 1, last = 1;
  if (stock == 1) first = 2, last = 4;
  if (stock == 2) first = 5, last = 12;
  if (stock == 4) first = ReplacementDams, last = MaxAnimalSystems;
  for (int n = first; n <= last; ++n) {
    sim.SetImplementAnimalSysNo(cat, n, true);
    // A --head above 0 sets every system in the range; otherwise a system with no initial head
    // takes system 1's.
    if (head > 0) {
      sim.SetNoAnimals_init(cat, n, head);
    } else if (sim.NoAnimals_init(cat, n) == 0) {
      sim.SetNoAnimals_init(cat, n, sim.NoAnimals_init(cat, 1));
    }
  }
  // The replacement herd's mother count follows the initial head just set for ReplacementDams; the
  // parameters are copied, changed and written back.
  if (stock == 4) {
    TDamReplacementParams r = sim.AnimalSystems().DamReplacementParams[cat][ReplacementDams];
    r.NoMother = sim.NoAnimals_init(cat, ReplacementDams);
    sim.SetDamReplacementParams(cat, ReplacementDams, r);
  }
}

// Paddock mass, growth, intake and cut of the day: of the single paddock, or per hectare of farm.
struct FarmDay {
  double Wtot = 0, grown = 0, eaten = 0, cut = 0, grain = 0, sd = 0;
};

// Area-weighted means over the paddocks in use: a 2 ha paddock at 1 t DM/ha and a 3 ha one at 2
// give Wtot (2 + 6) / 5 = 1.6. A single-paddock run counts only Single_pdk; with no area the zeros
// are returned.
FarmDay Farm(const TKWsim& sim) {
  FarmDay f{};
  double area = 0;
  for (int p = 1; p <= MaxPaddocks; ++p) {
    if (!sim.ImplementPaddock(p)) continue;
    if (sim.Single_pdk_sim() && p != sim.Single_pdk()) continue;
    const TKWPaddock& pdk = sim.Paddock(p);
    const double a = pdk.Params().area;
    area += a;
    f.Wtot += a * pdk.Vars().Wtot[elC][0] * CtoDM_tha;
    f.grown += a * pdk.Vars().dWgross[0] * CtoDM_tha;
    f.eaten += a * pdk.AnIntake_pas() * CtoDM_tha_ha;
    f.cut += a * pdk.CutYield() * CtoDM_tha;
    f.grain += a * pdk.CropYield().Wgrain[elC] * CtoDM_tha;
    f.sd += a * pdk.SD();
  }
  if (area > 0) {
    f.Wtot /= area;
    f.grown /= area;
    f.eaten /= area;
    f.cut /= area;
    f.grain /= area;
    f.sd /= area;
  }
  return f;
}

// Field-wise maxima; since each year starts from zeroed balances, a year's values never fall below
// 0.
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
  // The removed column is cut for option 0, grain for 3 and eaten otherwise; PrintYear makes the
  // same choice, so the two must change together.
  const char* removed = option == 0 ? "cut" : option == 3 ? "grain" : "eaten";
  std::cout << fmt::format("{:>5} {:>7} {:>12} {:>7} {:>7} {:>7} {:>6} {:>6} {:>6} {:>7} {:>7} {:>5} {:>5}  {:>9} "
                           "{:>9} {:>9} {:>9} {:>9} {:>9} {:>9}\n",
                           "year", "rain", "gross growth", removed, "cut", "pasture", "SD", "head", "max", "weight", "milk",
                           "moves", "hold", "plant C", "plant N", "soil C", "soil N", "water", "animal", "paddock");
  std::cout << fmt::format("{:>5} {:>7} {:>12} {:>7} {:>7} {:>7} {:>6} {:>6} {:>6} {:>7} {:>7} {:>5} {:>5}  {:>9}\n", "",
                           "mm", "t DM/ha", "t DM/ha", "t DM/ha", "t DM/ha", "hd/ha", "mean", "head", "kg/hd", "kg/d",
                           "", "days", "largest daily |balance| (kg/m2, m, kg/hd); paddock: annual");
}

void PrintYear(const YearTotals& y, int option) {
  const double removed = option == 0 ? y.cut : option == 3 ? y.grain : y.eaten;
  // Guards the divisions of the daily sums, though PrintYear is only called with days above 0.
  const double n = y.days > 0 ? y.days : 1;
  // C and N share one column each for animal and paddock, showing the larger.
  const double animal = std::max(y.worst.AnimalC, y.worst.AnimalN);
  const double paddock = std::max(y.worst.PaddockC, y.worst.PaddockN);
  std::cout << fmt::format("{:>5} {:>7.0f} {:>12.2f} {:>7.2f} {:>7.2f} {:>7.2f} {:>6.2f} {:>6.0f} {:>6} {:>7.1f} "
                           "{:>7.1f} {:>5} {:>5}  {:>9.2e} {:>9.2e} {:>9.2e} {:>9.2e} {:>9.2e} {:>9.2e} {:>9.2e}\n",
                           y.year, y.rain, y.grown, removed, y.cut, y.Wtot / n, y.sd / n, y.head / n, y.headMax,
                           y.weight / n, y.milk / n, y.moves, y.holding, y.worst.PlantC, y.worst.PlantN, y.worst.SoilC,
                           y.worst.SoilN, y.worst.Water, animal, paddock);
}

// The implemented systems at the end of the run.
void PrintSystems(const TKWsim& sim) {
  if (!sim.AnimalSim()) return;
  const Integer cat = sim.AnimalCat();
  std::cout << fmt::format("\n{:>6} {:>6} {:>8} {:>7} {:>5} {:>5}\n", "system", "head", "weight", "mature", "preg",
                           "lact");
  for (int n = 1; n <= MaxAnimalSystems; ++n) {
    if (!sim.ImplementAnimalSysNo(cat, n)) continue;
    const TKWanimal& mob = sim.Animal(n);
    std::cout << fmt::format("{:>6} {:>6} {:>8.1f} {:>7} {:>5} {:>5}\n", n, sim.NoAnimals(cat, n), mob.Vars().W,
                             mob.Mature() ? "yes" : "no", mob.Preg() ? "yes" : "no", mob.Lact() ? "yes" : "no");
  }
}

int RunSim(const SimOptions& o) {
  // Checked again here even though the option checks already bound --option and --paddocks.
  if (o.option < 0 || o.option > 3)
    return Fail("The management option must be 0 (cut), 1 (graze), 2 (rotation) or 3 (crop)");
  if (o.option == 2 && (o.paddocks < 2 || o.paddocks > MaxPaddocks))
    return Fail("A rotation needs 2 to 30 paddocks");
  auto sim = std::make_unique<TKWsim>(1);
  const std::filesystem::path file = o.climate.empty() ? DefaultClimatePath() : std::filesystem::path(o.climate);
  // Checked before the climate is loaded, comparing the CSV path with the climate file.
  if (const std::string refused = OutputOverInput(o.csv, {file.string()}); !refused.empty()) return Fail(refused);
  const TSILOLoadResult r = LoadSILOClimate(sim->Climate(), file);
  if (!r.Loaded) return Fail(r.Message);

  TSimDates dates{};
  const TClimateDates& cd = sim->Climate().Dates();
  // The run covers the whole climate record unless the date options narrow it; OutsideRecord then
  // refuses a range that leaves the record.
  dates.dt_start = cd.dt_start;
  dates.dt_end = cd.dt_end;
  if (std::string refused = ParseDateRange(o.from, o.to, dates); !refused.empty()) return Fail(refused);
  if (std::string refused = OutsideRecord(dates, cd); !refused.empty()) return Fail(refused);

  sim->SetManOption(o.option);
  // Under moMP_Graze paddocks 1 to --paddocks are implemented; otherwise only Single_pdk is.
  for (int p = 1; p <= MaxPaddocks; ++p)
    sim->SetImplementPaddock(p, o.option == moMP_Graze ? p <= o.paddocks : p == sim->Single_pdk());
  sim->SetDates(dates);
  if (o.category != 1) {
    const TKWanimal kind(o.category);
    // Each system takes the kind of the chosen category; category 1 keeps the systems as built.
    for (int n = 1; n <= MaxAnimalSystems; ++n) sim->Animal(n).Assign(&kind);
  }
  const Integer cat = sim->AnimalCat();
  // The stock option is set only when given; SetUpStock then reads back the one in effect.
  if (o.stock >= 0) sim->SetManOption_stock(cat, o.stock);
  SetUpStock(*sim, cat, sim->ManOption_stock(cat), o.head);
  // Called once the dates, paddocks, animal kind and stock are all set.
  sim->Init();

  const Integer p = sim->Single_pdk();
  std::string csv = "date,rain_mm,pasture_tDM_ha,gross_growth_tDM_ha,eaten_tDM_ha,cut_tDM_ha,grain_tDM_ha,SD_hd_ha,head,"
                    "weight_kg,milk_kg_d,grazed_pdk,plantC,plantN,soilC,soilN,water,animalC,animalN\n";
  std::cout << "Climate file: " << r.FileName.string() << "\nManagement option " << o.option;
  if (o.option == moMP_Graze) {
    std::cout << ", paddocks 1 to " << o.paddocks << " (holding paddock " << sim->MP_HoldingPdk() << ")";
  } else {
    std::cout << ", paddock " << p << ", " << sim->Paddock(p).Params().area << " ha";
  }
  if (sim->AnimalSim())
    std::cout << "; animal category " << cat << ", stock option " << sim->ManOption_stock(cat);
  std::cout << "\n";
  PrintHeader(o.option);
  // The paddock grazed before the first day, so a change on day one counts as a move.
  Integer grazed = sim->MP_CurrentGrazePdk();
  YearTotals year{};
  for (TDateTime t = dates.dt_start; t <= dates.dt_end; t += 1) {
    const TDateParts d = DecodeDate(t);
    // A new year prints the previous one; on the first day year.days is 0, so nothing prints.
    if (d.Year != year.year) {
      if (year.days > 0) PrintYear(year, o.option);
      year = YearTotals{};
      year.year = d.Year;
    }
    sim->SetToday(t);
    sim->RunOneDay();
    const TSimDayBalances b = DayBalances(*sim);
    const double rain = sim->Climate().GetRain();
    const FarmDay f = Farm(*sim);
    const StockDay stock = Stock(*sim);
    year.days += 1;
    year.rain += rain;
    year.grown += f.grown;
    year.eaten += f.eaten;
    year.cut += f.cut;
    year.grain += f.grain;
    year.Wtot += f.Wtot;
    year.sd += f.sd;
    year.head += stock.head;
    year.headMax = std::max(year.headMax, stock.head);
    year.weight += stock.weight;
    year.milk += stock.milk;
    // moves counts days whose grazed paddock differs from the day before; holding counts days
    // spent in the holding paddock.
    if (o.option == moMP_Graze) {
      if (sim->MP_CurrentGrazePdk() != grazed) year.moves += 1;
      grazed = sim->MP_CurrentGrazePdk();
      if (grazed == sim->MP_HoldingPdk()) year.holding += 1;
    }
    Widen(year.worst, b);
    // The CSV text grows in memory for every day and is written only after the loop.
    if (!o.csv.empty())
      csv += fmt::format("{:04}-{:02}-{:02},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}\n", d.Year, d.Month,
                         d.Day, rain, f.Wtot, f.grown, f.eaten, f.cut, f.grain, f.sd, stock.head, stock.weight,
                         stock.milk, o.option == moMP_Graze ? sim->MP_CurrentGrazePdk() : p, b.PlantC, b.PlantN,
                         b.SoilC, b.SoilN, b.Water, b.AnimalC, b.AnimalN);
  }
  // The loop prints a year only when the next begins, so the last year is printed here.
  if (year.days > 0) PrintYear(year, o.option);
  PrintSystems(*sim);
  // Written atomically after all printed output, and only when --csv was given.
  if (!o.csv.empty() && !WriteFileAtomically(o.csv, csv)) return Fail("Unable to write the file: " + o.csv);
  return 0;
}

// The options struct is shared with the returned action, which outlives this function and reads
// the values parsing fills in.
const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto options = std::make_shared<SimOptions>();
  CLI::App* sub = app.add_subcommand("sim", "Run the default farm on a SILO climate record");
  sub->add_option("--climate", options->climate, "SILO daily climate file (default: the built-in Dalby record)");
  sub->add_option("--option", options->option,
                  "Management option: 0 cut, 1 graze one paddock (set stocked), 2 rotation, 3 crop")
      ->check(CLI::IsMember({0, 1, 2, 3}));
  sub->add_option("--stock", options->stock,
                  "Stock option: 0 mature mob, 1 weaners, 2 dams with young, 3 dairy herds, 4 replacement herd "
                  "(default: the category's)")
      ->check(CLI::Range(0, 4));
  sub->add_option("--category", options->category, "Animal category: 1 sheep, 2 beef cattle, 3 dairy")
      ->check(CLI::IsMember({1, 2, 3}));
  sub->add_option("--head", options->head, "Head of each animal system used at the start (default: 100 sheep, "
                                           "20 cattle, 30 dairy cows)")
      ->check(CLI::Range(1, 100000));
  sub->add_option("--paddocks", options->paddocks, "Paddocks 1..N in the rotation (option 2; default 4)")
      ->check(CLI::Range(2, 30));
  AddDateOptions(sub, options->from, options->to, "the climate record's first and last day");
  sub->add_option("--csv", options->csv, "Write every simulated day to this CSV file");
  return [options] { return RunSim(*options); };
});

}  // namespace

}  // namespace verda::cli
