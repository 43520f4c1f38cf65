/*
 * Registers the greenhouse-gas factor options of a command and applies them after a run.
 * AddGwpOptions builds the --gwp choices and their help from the preset list, and makes the custom
 * methane and nitrous oxide options exclude --gwp. ApplyGwpOptions reads the counts of those
 * options, so it must run only after AddGwpOptions has registered them on the same TGwpOptions.
 */
#include "app/cli/GwpOptions.h"

#include "farm/GHGFactorPresets.h"
#include "results/GHGFactorsChange.h"

namespace verda::cli {

void AddGwpOptions(CLI::App* sub, TGwpOptions& o) {
  std::vector<std::string> names;
  std::string help = "Greenhouse-gas factors (100-year GWP, kg CO2e / kg) of the CO2e results, by report:";
  for (const TGHGPreset& p : GHGPresets()) {
    names.emplace_back(p.Name);
    help += std::string("\n") + p.Help;
  }
  help += "\nDefault: the simulation's own factors";
  // The choices are matched without regard to case.
  CLI::Option* gwp = sub->add_option("--gwp", o.Preset, help)->check(CLI::IsMember(names, CLI::ignore_case));
  o.CH4Opt = sub->add_option("--ch4-gwp", o.CH4, "Custom CO2 equivalent of methane, kg CO2e / kg CH4")
                 ->check(CLI::NonNegativeNumber)
                 ->excludes(gwp);
  o.N2OOpt = sub->add_option("--n2o-gwp", o.N2O, "Custom CO2 equivalent of nitrous oxide, kg CO2e / kg N2O")
                 ->check(CLI::NonNegativeNumber)
                 ->excludes(gwp);
}

void ApplyGwpOptions(const TGwpOptions& o, TKWsim& sim, TStorage& storage) {
  TGHGfactors f = sim.GHGfactors();
  if (const TGHGPreset* preset = FindGHGPreset(o.Preset)) f = preset->Factors;
  // The count tells a value given as 0 apart from an option that was left out.
  if (o.CH4Opt->count() > 0) f.CH4toCO2e = o.CH4;
  if (o.N2OOpt->count() > 0) f.N2OtoCO2e = o.N2O;
  // The stored results are recomputed only when the factors really change, so a run with none of
  // these options is left as it is.
  if (!(f == sim.GHGfactors())) ChangeGHGfactors(sim, storage, f);
}

}  // namespace verda::cli
