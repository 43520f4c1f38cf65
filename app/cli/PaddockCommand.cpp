// verda-cli paddock: runs one default paddock (perennial ryegrass, optionally with white clover)
// day by day under a SILO climate, writes its daily state as CSV and prints the annual balances.
#include <charconv>
#include <iostream>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "farm/PaddockAlone.h"
#include "io/AtomicFile.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"

namespace verda::cli {

namespace {

// Converts a carbon mass to dry matter, taking dry matter as 45% carbon: 1 kg C is about 2.22 kg
// DM.
constexpr double DMPerC = 1 / 0.45;

struct PaddockArgs {
  std::string climate;
  std::string from, to;
  // The -1 default can only come from here, because the command line's NonNegativeNumber check
  // refuses negative values.
  double cutResidual = -1;  // t DM/ha; negative: no cutting
  bool clover = false;
  std::string csv;
};

// Mineral N of the profile, kg N/ha.
double MineralN(const TKWnutrient& nu) {
  // Sums nitrate and ammonium over layers 1 to NoSoilLayers of WInorg[0] in double precision; the
  // final 1e4 turns a per-square-metre amount into a per-hectare one.
  double sum = 0;
  const auto& W = nu.Vars().WInorg[0];
  for (Integer L = 1; L <= nu.SoilParams().NoSoilLayers; ++L)
    sum += static_cast<double>(W[csNO3][L]) + W[csNH4][L];
  return sum * 1e4;
}

int RunPaddock(const PaddockArgs& a) {
  const std::filesystem::path file = a.climate.empty() ? DefaultClimatePath() : std::filesystem::path(a.climate);
  // Checked before the climate is loaded, so a --csv path naming the climate file is refused
  // without touching it.
  if (const std::string refused = OutputOverInput(a.csv, {file.string()}); !refused.empty()) return Fail(refused);
  auto climate = std::make_unique<TClimate>();
  const TSILOLoadResult r = LoadSILOClimate(*climate, file);
  if (!r.Loaded) return Fail(PlainLines(r.Message));
  // The range starts as the whole record; ParseDateRange narrows it from --from/--to, and
  // OutsideRecord refuses any range that leaves the record.
  TSimDates range{climate->Dates().dt_start, climate->Dates().dt_end};
  if (std::string refused = ParseDateRange(a.from, a.to, range); !refused.empty()) return Fail(refused);
  if (std::string refused = OutsideRecord(range, climate->Dates()); !refused.empty()) return Fail(refused);
  const TDateTime first = range.dt_start, last = range.dt_end;

  auto paddock = std::make_unique<TKWPaddock>();
  if (a.clover) paddock->SetImplement_ps(true, 2);
  InitPaddockAlone(*paddock, *climate, PaddockAloneOptions(), first);
  // t DM/ha × 0.1 gives kg DM/m2, and dividing by DMPerC gives kg C/m2: a residual of 1.5 t DM/ha
  // becomes 0.15 kg DM/m2 and then 0.0675 kg C/m2. With no --cut-monthly the value is negative but
  // never used.
  const Single residual = static_cast<Single>(a.cutResidual * 0.1 / DMPerC);  // t DM/ha to kg C/m2

  std::string text =
      "date,shoot_t_ha,live_t_ha,LAI,growth_kg_ha,net_growth_kg_ha,cut_kg_ha,soil_water_mm,drainage_mm,"
      "runoff_mm,transp_mm,evap_mm,mineral_N_kg_ha,leached_N_kg_ha,GLF_water,GLF_N,water_balance_mm,"
      "plant_C_balance_kg_ha,soil_C_balance_kg_ha,soil_N_balance_kg_ha\n";
  for (TDateTime d = first; d <= last; d += 1) {
    climate->SetToday(d);
    paddock->SetToday(d);
    // Cutting happens on the first of each month before the day is run, and CutYield is read after
    // Cut and before RunOneDay, so that day's row carries the cut amount.
    if (a.cutResidual >= 0 && DecodeDate(d).Day == 1) paddock->Cut(residual);
    const Single cut = paddock->CutYield();
    paddock->RunOneDay();
    // The mass balance is computed after the day has run, so both the daily row and the 31
    // December summary include that day.
    paddock->CalcMassBalance();

    const TPaddockVars& v = paddock->Vars();
    const TWaterVars& w = paddock->Water().Vars();
    const TNuVars& nu = paddock->Nutrient().Vars();
    // Only active species slots 1 to MaxSpecies add to the plant carbon balance, so ryegrass alone
    // gives one term and --clover gives two.
    double plantC = 0;
    for (Integer ps = 1; ps <= MaxSpecies; ++ps)
      if (paddock->ActivePlant(ps)) plantC += paddock->Plant(ps).Vars().Balance[elC];
    // kg C/m2 × DMPerC × 10 gives t DM/ha (Wtot 0.09 gives 2.0), daily rates × DMPerC × 1e4 give
    // kg DM/ha, and water in metres × 1e3 gives mm.
    text += fmt::format(
        "{},{:.4f},{:.4f},{:.3f},{:.2f},{:.2f},{:.1f},{:.2f},{:.3f},{:.3f},{:.3f},{:.3f},{:.2f},{:.4f},{:.3f},"
        "{:.3f},{:.3g},{:.3g},{:.3g},{:.3g}\n",
        IsoDate(d), v.Wtot[elC][0] * DMPerC * 10, v.Wlive[elC][0] * DMPerC * 10, v.LAI_live[0],
        v.dWgross[0] * DMPerC * 1e4, v.dWnet[0] * DMPerC * 1e4, cut * DMPerC * 1e4, w.TotalSoilWater * 1e3,
        w.Drainage * 1e3, w.Runoff * 1e3, w.Transp * 1e3, w.Evap * 1e3, MineralN(paddock->Nutrient()),
        (static_cast<double>(nu.WInorg_leach[0][csNO3]) + nu.WInorg_leach[0][csNH4]) * 1e4, v.GLF_water[0],
        v.GLF_nu[elN][0], w.Balance * 1e3, plantC * 1e4, nu.Balance[elC] * 1e4, nu.Balance[elN] * 1e4);

    const TDateParts p = DecodeDate(d);
    // The annual balance line is printed only on 31 December, so a run that ends on another day
    // prints no line for its last part-year.
    if (p.Month == 12 && p.Day == 31) {
      const TPaddockBalVars& b = paddock->BalVars();
      std::cout << fmt::format(
          "{}: balance C {:.3g} kg/ha, N {:.3g} kg/ha (start C {:.0f}, end C {:.0f}, start N {:.0f}, "
          "end N {:.0f} kg/ha; paddock inputs C {:.0f}, N {:.1f}; outputs C {:.0f}, N {:.1f} kg/ha)\n",
          p.Year, b.Balance[elC] * 1e4, b.Balance[elN] * 1e4, b.W_start[elC] * 1e4, b.W_end[elC] * 1e4,
          b.W_start[elN] * 1e4, b.W_end[elN] * 1e4, b.TotInputs[elC] * 1e4, b.TotInputs[elN] * 1e4,
          b.TotOutputs[elC] * 1e4, b.TotOutputs[elN] * 1e4);
    }
  }
  // The whole CSV is built in memory and written once at the end, so a run refused earlier leaves
  // no file behind.
  if (!WriteFileAtomically(a.csv, text)) return Fail("Unable to write the file: " + a.csv);
  return 0;
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto args = std::make_shared<PaddockArgs>();
  CLI::App* sub = app.add_subcommand("paddock", "Run one default paddock day by day under a SILO climate");
  sub->add_option("--climate", args->climate, "SILO daily climate file (default: the built-in Dalby record)");
  AddDateOptions(sub, args->from, args->to, "the climate record's first and last day");
  sub->add_option("--cut-monthly", args->cutResidual, "cut on the first of each month to this residual, t DM/ha")
      ->check(CLI::NonNegativeNumber);
  sub->add_flag("--clover", args->clover, "sow white clover beside the ryegrass");
  sub->add_option("--csv", args->csv, "daily results CSV file")->required();
  return [args] { return RunPaddock(*args); };
});

}  // namespace

}  // namespace verda::cli
