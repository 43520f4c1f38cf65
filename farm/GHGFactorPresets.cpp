/*
 * Holds the four preset factor sets in one list built on first use. A preset is found by its name
 * in any case or by exactly equal factors. The factors are formatted as a one-line label that
 * names the preset when one matches.
 */
#include "farm/GHGFactorPresets.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace verda {

const std::vector<TGHGPreset>& GHGPresets() {
  // A function-local static, so the pointers the finders return stay valid for the rest of the
  // program.
  static const std::vector<TGHGPreset> presets{
      {"AR2", {21, 310}, "IPCC Second Assessment Report (1995)",
       "AR2: CH4 21, N2O 310 (IPCC Second Assessment Report, 1995; the default, as stored simulations hold)"},
      {"AR4", {25, 298}, "IPCC Fourth Assessment Report (2007)",
       "AR4: CH4 25, N2O 298 (IPCC Fourth Assessment Report, 2007)"},
      {"AR5", {28, 265}, "IPCC Fifth Assessment Report (2013)",
       "AR5: CH4 28, N2O 265 (IPCC Fifth Assessment Report, 2013, without climate-carbon feedbacks)"},
      {"AR6", {27, 273}, "IPCC Sixth Assessment Report (2021)",
       "AR6: CH4 27, N2O 273 (IPCC Sixth Assessment Report, 2021, non-fossil methane)"},
  };
  return presets;
}

const TGHGPreset* FindGHGPreset(std::string_view name) {
  const auto same = [name](const TGHGPreset& p) {
    const std::string_view n(p.Name);
    // Lengths must match first, then each character is compared upper-cased through unsigned char,
    // so "ar5" finds AR5 while "AR" finds nothing.
    return n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
             return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
  };
  const auto& all = GHGPresets();
  const auto it = std::find_if(all.begin(), all.end(), same);
  return it == all.end() ? nullptr : &*it;
}

const TGHGPreset* GHGPresetOf(const TGHGfactors& factors) {
  const auto& all = GHGPresets();
  const auto it = std::find_if(all.begin(), all.end(), [&](const TGHGPreset& p) { return p.Factors == factors; });
  return it == all.end() ? nullptr : &*it;
}

namespace {

// The shortest text that reads back as the same value, with a full stop whatever the locale.
std::string Number(Single v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

std::string GHGFactorsText(const TGHGfactors& factors) {
  const TGHGPreset* preset = GHGPresetOf(factors);
  // For {28, 265} this gives "GWP AR5: CH4 28, N2O 265"; {30, 300} matches no preset and gives
  // "GWP: CH4 30, N2O 300".
  return std::string("GWP") + (preset != nullptr ? std::string(" ") + preset->Name : std::string()) + ": CH4 " +
         Number(factors.CH4toCO2e) + ", N2O " + Number(factors.N2OtoCO2e);
}

}  // namespace verda
