// Column names, descriptions and units of the stored outputs, in item order.
#include "results/KWSimStorageItems.h"

#include <cassert>
#include <string_view>

namespace verda {

static_assert(stpCppm_d == 123 && stpHL_30F == 172 && stpCO2e == 175 && stpCount == 176);
static_assert(stlCountNoPatches == 3 && stlCountPatches == 7 && staCount == 19 && stcCount == 6);

namespace {

// Short unit suffixes of the column names.
std::string Suffix(std::string_view unit) {
  struct Pair {
    std::string_view unit, suffix;
  };
  static constexpr Pair Pairs[] = {
      {"t/ha", "t_ha"},         {"-", ""},
      {"fraction", "frac"},     {"cm", "cm"},
      {"kg/ha/d", "kg_ha_d"},   {"kg C/ha/d", "kg_c_ha_d"},
      {"0..1", "0_1"},          {"kg N/ha/d", "kg_n_ha_d"},
      {"1/d", "per_d"},         {"%", "pct"},
      {"mm/d", "mm_d"},         {"m", "m"},
      {"t C/ha", "t_c_ha"},     {"% C", "pct_c"},
      {"head/ha", "head_ha"},   {"kg CO2e/ha/d", "kg_co2e_ha_d"},
      {"years", "yr"},          {"m3/m3", "m3_m3"},
      {"mg/kg", "mg_kg"},       {"kg N/ha", "kg_n_ha"},
      {"head", "head"},         {"kg DW/d", "kg_dw_d"},
      {"MJ/d", "mj_d"},         {"kg", "kg"},
      {"L/d", "l_d"},           {"L/kg DW", "l_kg_dw"},
      {"kg C/d", "kg_c_d"},     {"mm", "mm"},
      {"degC", "degc"},
  };
  for (const Pair& p : Pairs)
    if (p.unit == unit) return std::string(p.suffix);
  assert(false && "unit without a column suffix");
  return {};
}

class Builder {
 public:
  void Add(std::string_view name, std::string_view description, std::string_view unit) {
    const std::string suffix = Suffix(unit);
    items.push_back({std::string(name) + (suffix.empty() ? "" : "_" + suffix), std::string(description),
                     std::string(unit)});
  }
  // Eight items, one per species slot.
  void AddSpecies(std::string_view name, std::string_view description, std::string_view unit) {
    for (int sp = 1; sp <= MaxSpecies; ++sp)
      Add(std::string(name) + "_sp" + std::to_string(sp),
          std::string(description) + ", species " + std::to_string(sp), unit);
  }
  std::vector<TStItemInfo> items;
};

std::vector<TStItemInfo> BuildPdkItems() {
  Builder b;
  b.Add("shoot_dw", "Shoot dry weight, total", "t/ha");
  b.Add("live_shoot_dw", "Live shoot dry weight", "t/ha");
  b.Add("dead_shoot_dw", "Dead shoot dry weight", "t/ha");
  b.Add("leaf_dw", "Leaf dry weight", "t/ha");
  b.Add("sheath_dw", "Sheath dry weight", "t/ha");
  b.Add("grain_dw", "Grain dry weight", "t/ha");
  b.Add("bulb_leafy_dw", "Harvested-organ dry weight of a bulb or leafy crop", "t/ha");
  b.Add("root_dw", "Root dry weight", "t/ha");
  b.Add("lai", "Leaf area index, total", "-");
  b.Add("lai_live", "Live leaf area index", "-");
  b.Add("lai_dead", "Dead leaf area index", "-");
  b.Add("live_fraction", "Live fraction of shoot", "fraction");
  b.Add("height", "Canopy height", "cm");
  b.Add("cut_yield", "Cut yield of the day", "t/ha");
  b.Add("cut_rate", "Cut yield as a rate over the calendar month", "kg/ha/d");
  b.Add("net_growth", "Net shoot growth", "kg/ha/d");
  b.Add("net_growth_pos", "Net shoot growth where positive", "kg/ha/d");
  b.Add("plant_c_to_soil", "Carbon to soil from shoots and roots", "kg C/ha/d");
  b.Add("glf_water", "Water growth-limiting factor", "0..1");
  b.Add("pn", "Net photosynthesis", "kg C/ha/d");
  b.Add("n_fixation", "N fixation", "kg N/ha/d");
  b.Add("gam_dead", "Turnover rate of dead shoot", "1/d");
  b.AddSpecies("shoot_dw", "Shoot dry weight", "t/ha");
  b.AddSpecies("shoot_share", "Share of shoot dry weight", "fraction");
  b.AddSpecies("root_dw", "Root dry weight", "t/ha");
  b.AddSpecies("net_growth", "Net shoot growth", "kg/ha/d");
  b.AddSpecies("lai", "Leaf area index, total", "-");
  b.AddSpecies("lai_live", "Live leaf area index", "-");
  b.AddSpecies("lai_dead", "Dead leaf area index", "-");
  b.Add("shoot_n", "N concentration of shoot", "%");
  b.Add("live_shoot_n", "N concentration of live shoot", "%");
  b.Add("dead_shoot_n", "N concentration of dead shoot", "%");
  b.Add("root_n", "N concentration of roots", "%");
  b.AddSpecies("shoot_n", "N concentration of shoot", "%");
  b.Add("glf_n", "N growth-limiting factor", "0..1");
  b.AddSpecies("glf_n", "N growth-limiting factor", "0..1");
  b.Add("dig", "Digestibility of shoot, total", "fraction");
  b.Add("dig_live", "Digestibility of live shoot", "fraction");
  b.Add("dig_dead", "Digestibility of dead shoot", "fraction");
  b.Add("pasture_eaten", "Pasture eaten by the animals on the paddock", "kg/ha/d");
  b.Add("grain_yield", "Grain yield", "t/ha");
  b.Add("harvest_index", "Harvest index", "-");
  b.Add("grain_protein", "Grain protein", "fraction");
  b.Add("et", "Evapotranspiration", "mm/d");
  b.Add("evaporation", "Evaporation", "mm/d");
  b.Add("transpiration", "Transpiration", "mm/d");
  b.Add("runoff", "Runoff", "mm/d");
  b.Add("drainage", "Drainage", "mm/d");
  b.Add("irrigation", "Irrigation", "mm/d");
  b.Add("water_root_zone", "Water in the root zone", "m");
  b.Add("water_profile", "Water in the profile", "m");
  b.Add("water_top_layer", "Water of the top layer as percent of saturation", "%");
  b.Add("n_leached", "N leached", "kg N/ha/d");
  b.Add("n_volatilised", "N volatilised", "kg N/ha/d");
  b.Add("denitrification_n2", "Denitrification N2", "kg N/ha/d");
  b.Add("denitrification_n2o", "Denitrification N2O-N", "kg N/ha/d");
  b.Add("denitrification", "Total denitrification", "kg N/ha/d");
  b.Add("dung_mass", "Dung mass on the surface", "t/ha");
  b.Add("litter_mass", "Litter mass", "t/ha");
  b.Add("reserved", "Reserved", "-");
  for (int d = 0; d < 5; ++d)
    b.Add("soil_c_conc_" + std::to_string(10 * d) + "_" + std::to_string(10 * d + 10) + "cm",
          "Soil carbon concentration " + std::to_string(10 * d) + "-" + std::to_string(10 * d + 10) + " cm", "% C");
  for (int d = 0; d < 5; ++d)
    b.Add("soil_c_" + std::to_string(10 * d) + "_" + std::to_string(10 * d + 10) + "cm",
          "Soil carbon " + std::to_string(10 * d) + "-" + std::to_string(10 * d + 10) + " cm", "t C/ha");
  static constexpr std::string_view Pools[] = {"total", "fast", "slow", "inert"};
  for (const auto pool : Pools)
    b.Add("soil_c_conc_30cm_" + std::string(pool), "Soil carbon concentration to 30 cm, " + std::string(pool), "% C");
  for (const auto pool : Pools)
    b.Add("soil_c_30cm_" + std::string(pool), "Soil carbon to 30 cm, " + std::string(pool), "t C/ha");
  for (const auto pool : Pools)
    b.Add("soil_c_profile_" + std::string(pool), "Soil carbon of the whole profile, " + std::string(pool), "t C/ha");
  b.Add("soil_cn_30cm_total", "Soil C:N ratio to 30 cm, total", "-");
  b.Add("soil_cn_30cm_fast_slow", "Soil C:N ratio to 30 cm, fast plus slow", "-");
  b.Add("soil_cn_30cm_fast", "Soil C:N ratio to 30 cm, fast", "-");
  b.Add("soil_cn_30cm_slow", "Soil C:N ratio to 30 cm, slow", "-");
  b.Add("soil_cn_30cm_inert", "Soil C:N ratio to 30 cm, inert", "-");
  b.Add("litter_respiration", "Litter respiration", "kg C/ha/d");
  b.Add("dung_respiration", "Dung respiration", "kg C/ha/d");
  b.Add("soil_respiration", "Soil respiration", "kg C/ha/d");
  b.Add("paddock_respiration", "Total paddock respiration", "kg C/ha/d");
  b.Add("dung_c_input", "Dung C input", "kg C/ha/d");
  b.Add("dung_n_input", "Dung N input", "kg N/ha/d");
  b.Add("urine_n_input", "Urine N input", "kg N/ha/d");
  b.Add("fertilizer_n", "Fertilizer N applied", "kg N/ha/d");
  b.Add("urine_patch_fraction", "Fraction of the paddock under urine patches", "fraction");
  b.Add("stocking_density", "Stocking density on the paddock", "head/ha");
  b.Add("balance_c", "Paddock C balance", "kg C/ha/d");
  b.Add("balance_n", "Paddock N balance", "kg N/ha/d");
  b.Add("balance_water", "Water balance", "mm/d");
  b.Add("net_c_input", "Net carbon input", "kg C/ha/d");
  b.Add("animal_respired_c", "C respired by the stock on the paddock", "kg C/ha/d");
  b.Add("animal_respired_co2_c", "C respired by the stock as CO2", "kg C/ha/d");
  b.Add("animal_methane_c", "C respired by the stock as methane", "kg C/ha/d");
  b.Add("fire_methane_c", "Methane C from fire", "kg C/ha/d");
  b.Add("fire_n2o_n", "N2O-N from fire", "kg N/ha/d");
  b.Add("soil_c_change", "Change of soil organic carbon", "kg C/ha/d");
  b.Add("soil_c_change_fast", "Change of the fast pool", "kg C/ha/d");
  b.Add("soil_c_change_slow", "Change of the slow pool", "kg C/ha/d");
  b.Add("half_life_fast_30cm", "Half-life of the fast pool to 30 cm", "years");
  b.Add("half_life_slow_30cm", "Half-life of the slow pool to 30 cm", "years");
  b.Add("n_mineralisation_30cm", "N mineralisation 0-30 cm", "kg N/ha/d");
  b.Add("net_ghg", "Net greenhouse-gas emission", "kg CO2e/ha/d");
  assert(b.items.size() == static_cast<std::size_t>(stpCount));
  return b.items;
}

std::vector<TStItemInfo> BuildLayerItems(bool patches) {
  Builder b;
  b.Add("water_content", "Volumetric water content", "m3/m3");
  if (!patches) {
    b.Add("nitrate_n", "Nitrate-N concentration", "mg/kg");
    b.Add("ammonium_n", "Ammonium-N concentration", "mg/kg");
  } else {
    b.Add("nitrate_n", "Nitrate-N, whole paddock", "kg N/ha");
    b.Add("nitrate_n_outside", "Nitrate-N outside urine patches", "kg N/ha");
    b.Add("nitrate_n_inside", "Nitrate-N inside urine patches", "kg N/ha");
    b.Add("ammonium_n", "Ammonium-N concentration, whole paddock", "mg/kg");
    b.Add("ammonium_n_outside", "Ammonium-N concentration outside urine patches", "mg/kg");
    b.Add("ammonium_n_inside", "Ammonium-N concentration inside urine patches", "mg/kg");
  }
  assert(b.items.size() == static_cast<std::size_t>(NoLayerItems(patches)));
  return b.items;
}

std::vector<TStItemInfo> BuildAnItems() {
  Builder b;
  b.Add("animals", "Number of animals in the group", "head");
  b.Add("intake", "Total intake", "kg DW/d");
  b.Add("intake_pasture", "Pasture intake", "kg DW/d");
  b.Add("intake_forage", "Forage intake", "kg DW/d");
  b.Add("intake_concentrate", "Concentrate intake", "kg DW/d");
  b.Add("intake_mixed_ration", "Mixed ration intake", "kg DW/d");
  b.Add("intake_milk", "Milk intake in dry-weight equivalent", "kg DW/d");
  b.Add("me_intake", "ME intake", "MJ/d");
  b.Add("me_requirement", "ME requirement for optimal growth", "MJ/d");
  b.Add("me_ceiling", "ME intake ceiling", "MJ/d");
  b.Add("diet_digestibility", "Digestibility of the pasture diet", "fraction");
  b.Add("live_weight", "Live weight", "kg");
  b.Add("protein_weight", "Protein weight", "kg");
  b.Add("fat_weight", "Fat weight", "kg");
  b.Add("water_weight", "Water weight", "kg");
  b.Add("stocking_density", "Stocking density", "head/ha");
  b.Add("milk", "Milk", "L/d");
  b.Add("feed_conversion", "Milk per kg of total dry intake", "L/kg DW");
  b.Add("methane_c", "Methane carbon", "kg C/d");
  assert(b.items.size() == static_cast<std::size_t>(staCount));
  return b.items;
}

std::vector<TStItemInfo> BuildClmItems() {
  Builder b;
  b.Add("rain", "Rain", "mm");
  b.Add("tmax", "Maximum temperature", "degC");
  b.Add("tmean", "Mean temperature", "degC");
  b.Add("tmin", "Minimum temperature", "degC");
  b.Add("transp_c3", "Potential transpiration of C3 plants", "mm/d");
  b.Add("transp_c4", "Potential transpiration of C4 plants", "mm/d");
  assert(b.items.size() == static_cast<std::size_t>(stcCount));
  return b.items;
}

}  // namespace

const std::vector<TStItemInfo>& PdkItemInfo() {
  static const std::vector<TStItemInfo> items = BuildPdkItems();
  return items;
}

const std::vector<TStItemInfo>& LayerItemInfo(bool IncludePatches) {
  static const std::vector<TStItemInfo> plain = BuildLayerItems(false);
  static const std::vector<TStItemInfo> patches = BuildLayerItems(true);
  return IncludePatches ? patches : plain;
}

const std::vector<TStItemInfo>& AnItemInfo() {
  static const std::vector<TStItemInfo> items = BuildAnItems();
  return items;
}

const std::vector<TStItemInfo>& ClmItemInfo() {
  static const std::vector<TStItemInfo> items = BuildClmItems();
  return items;
}

}  // namespace verda
