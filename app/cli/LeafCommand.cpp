// verda-cli leaf: one leaf's photosynthesis at a given light, temperature, CO2 and leaf N, and
// optionally its light-response table.
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "app/cli/Commands.h"
#include "io/AnalysisDefaults.h"
#include "model/Pleaf.h"

namespace verda::cli {
namespace {

// Leaf N is given as the user interface shows it: percent N of dry weight (dry matter 45 % C).
constexpr double DryMatterPercentPerNC = 45;
// A limit on the number of light-response rows.
constexpr double MaxTableRows = 100000;

// The plant editor's leaf defaults; leaf N left out takes the pathway's reference (after --c4).
struct LeafOptions {
  // The defaults come from a default TLeafInputs, so the help text shows the same values as the
  // model.
  double PPF = TLeafInputs{}.PPF;
  double T = TLeafInputs{}.T;
  double C = TLeafInputs{}.C;
  double LeafN = 0;
  // Kept so RunLeaf can tell a given --leafn from the default.
  CLI::Option* LeafNOpt = nullptr;
  bool C4 = false;
  bool Table = false;
  double TableMax = 2000;
  double TableStep = 100;
};

// Takes a copy, so filling in the default leaf N does not change the shared options.
int RunLeaf(LeafOptions o) {
  // The default is chosen after parsing because it depends on --c4.
  if (o.LeafNOpt->count() == 0) o.LeafN = LeafDefaults(o.C4).LeafNPct;
  // Infinities and NaN are rejected first, because NaN would pass every one of the sign checks
  // below.
  for (double v : {o.PPF, o.T, o.C, o.LeafN, o.TableMax, o.TableStep})
    if (!std::isfinite(v)) return Fail("Every value must be a finite number.");
  if (o.PPF < 0) return Fail("The photon flux must not be negative.");
  if (o.C < 0) return Fail("The CO2 concentration must not be negative.");
  if (o.LeafN < 0) return Fail("The leaf nitrogen concentration must not be negative.");
  if (o.Table && (o.TableStep <= 0 || o.TableMax < 0))
    return Fail("The table needs a positive step and a non-negative largest photon flux.");
  // For example, a largest flux of 2000 with a step of 0.01 gives 200000 rows and is refused.
  if (o.Table && o.TableMax / o.TableStep > MaxTableRows)
    return Fail(fmt::format("The table would have more than {} rows.", MaxTableRows));

  // The constructor argument is true for a C3 leaf.
  TPleaf leaf(!o.C4);
  // Percent N of dry weight becomes N per unit of carbon: 4 % divided by 45 gives about 0.089.
  leaf.SetfN(static_cast<Single>(o.LeafN / DryMatterPercentPerNC));
  leaf.SetEnv({static_cast<Single>(o.PPF), static_cast<Single>(o.T), static_cast<Single>(o.C)});

  // The values printed are read back from the leaf after conversion to Single.
  fmt::print("pathway          {}\n", o.C4 ? "C4" : "C3");
  fmt::print("PPF              {:g} umol m-2 s-1\n", leaf.Env().PPF);
  fmt::print("temperature      {:g} C\n", leaf.Env().T);
  fmt::print("CO2              {:g} ppm\n", leaf.Env().C);
  fmt::print("leaf N           {:g} % of dry weight\n", o.LeafN);
  fmt::print("CO2 factor       {:.4f}\n", leaf.fC());
  fmt::print("efficiency       {:.4f} umol CO2 / umol photons\n", leaf.al());
  fmt::print("Pmax             {:.3f} umol CO2 m-2 s-1\n", leaf.Pmx());
  fmt::print("gross Pg         {:.3f} umol CO2 m-2 s-1\n", leaf.Get_Pg_leaf());
  fmt::print("respiration Rd   {:.3f} umol CO2 m-2 s-1\n", leaf.Get_Rd_leaf());
  fmt::print("net Pn           {:.3f} umol CO2 m-2 s-1\n", leaf.Get_Pn_leaf());

  if (o.Table) {
    fmt::print("\n{:>8} {:>10} {:>10}\n", "PPF", "Pg", "Pn");
    // With 2000 and 100 this gives 20 steps, so 21 rows from 0 to 2000. The small addition keeps
    // floor from losing a row when the quotient falls just below a whole number, as 0.3 / 0.1
    // does.
    const long steps = std::lround(std::floor(o.TableMax / o.TableStep + 1e-9));
    for (long i = 0; i <= steps; ++i) {
      // Each flux is i times the step, so no rounding error builds up over the rows.
      leaf.SetPPF(static_cast<Single>(i * o.TableStep));
      fmt::print("{:>8g} {:>10.3f} {:>10.3f}\n", leaf.Env().PPF, leaf.Get_Pg_leaf(), leaf.Get_Pn_leaf());
    }
  }
  return 0;
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto options = std::make_shared<LeafOptions>();
  CLI::App* sub = app.add_subcommand("leaf", "Photosynthesis of one leaf (default parameters of its pathway)");
  sub->add_option("--par", options->PPF, "Photon flux on the leaf, umol m-2 s-1")->capture_default_str();
  sub->add_option("--temp", options->T, "Leaf temperature, C")->capture_default_str();
  sub->add_option("--co2", options->C, "CO2 concentration, ppm")->capture_default_str();
  options->LeafNOpt =
      sub->add_option("--leafn", options->LeafN, "Leaf N, % of dry weight (default: " + LeafNDefaultHelp() + ")");
  sub->add_flag("--c4", options->C4, "A C4 leaf (default C3)");
  sub->add_flag("--table", options->Table, "Also print the light response from 0 to --table-max");
  sub->add_option("--table-max", options->TableMax, "Largest photon flux of the table")->capture_default_str();
  sub->add_option("--table-step", options->TableStep, "Photon flux step of the table")->capture_default_str();
  return [options] { return RunLeaf(*options); };
});

}  // namespace
}  // namespace verda::cli
