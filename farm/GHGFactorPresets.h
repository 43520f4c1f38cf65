// Named sets of greenhouse-gas factors: the 100-year global-warming potentials (kg CO2e per kg of
// CH4 and of N2O) of the IPCC assessment reports, for the CO2e results and the dialog that edits them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "farm/KWSimTypes.h"

namespace verda {

struct TGHGPreset {
  const char* Name;  // "AR2", "AR4", "AR5", "AR6"
  TGHGfactors Factors;
  const char* Source;  // the report the values come from
  const char* Help;    // one line for help texts and tool tips
};

// The presets in report order; the first (AR2, 21 and 310) is the simulation's default.
const std::vector<TGHGPreset>& GHGPresets();
// The preset of that name, in any case; nullptr when there is none.
const TGHGPreset* FindGHGPreset(std::string_view name);
// The preset holding exactly these factors; nullptr for custom values.
const TGHGPreset* GHGPresetOf(const TGHGfactors& factors);

// "GWP AR2: CH4 21, N2O 310" (kg CO2e per kg of gas), or "GWP: CH4 30, N2O 300" for custom values.
std::string GHGFactorsText(const TGHGfactors& factors);

// The factors multiply kilograms of each gas, so their captions are mass based.
inline constexpr const char* CH4FactorCaption = "CO2 equivalent for methane, kg CO2e / kg CH4 (100-year GWP)";
inline constexpr const char* N2OFactorCaption = "CO2 equivalent for nitrous oxide, kg CO2e / kg N2O (100-year GWP)";
inline constexpr const char* CH4FactorExplanation =
    "The CO2 equivalent coefficient converts atmospheric CH4 emissions to CO2e on a mass basis.";
inline constexpr const char* N2OFactorExplanation =
    "The CO2 equivalent coefficient converts atmospheric N2O emissions to CO2e on a mass basis.";

}  // namespace verda
