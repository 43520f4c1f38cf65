// Column names, descriptions and units of the stored outputs, in item order.
#include "results/KWSimStorageItems.h"

#include <cassert>
#include <string_view>

namespace verda {

// These pin the builders' item counts and positions to the named item numbers. Adding, removing or
// moving an item in a builder must keep them true.
static_assert(stpCppm_d == 123 && stpHL_30F == 172 && stpCO2e == 175 && stpCount == 176);
static_assert(stlCountNoPatches == 3 && stlCountPatches == 7 && staCount == 19 && stcCount == 6);

namespace {

// Short unit suffixes of the column names.
std::string Suffix(std::string_view unit) {
  // A plain search of the table: "kg N/ha/d" gives "kg_n_ha_d", and "-" gives an empty suffix, so
  // that name gets none. A unit not in the table stops a debug build and gives an empty suffix
  // otherwise.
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

// What an item is, which fixes its kind, its annual statistic and how the whole farm or herd is
// formed: paddock outputs weight by area, an animal's outputs by the head count of each day.
enum TSort {
  Flux,          // per day, per hectare or for the climate
  Level,         // state, concentration or ratio of a paddock or the climate
  YearEnd,       // a level formed once a year from the year's rates, on 31 December
  AtHarvest,     // a property of the grain harvested that day, 0 on other days
  Profile,       // a soil layer's level: no annual value
  HeadCount,     // head of a group; the whole herd is the total
  FluxPerHead,   // per head per day
  LevelPerHead,  // state or ratio of the animals present
};

// Rewrites the whole item, keeping its name, description and unit, and sets its kind, totals rule,
// weight item (-1 for none) and the labels of its annual and across rules. The weight item's unit
// 0 is read when this item's unit 0 is formed, so it must come earlier in its family.
void Classify(TStItemInfo& i, TSort sort) {
  using enum TStAnnual;
  using enum TStAcross;
  switch (sort) {
    case Flux:
      // Flux: 2 mm on each of 365 days gives an annual value of 730, and the farm value is the
      // weighted sum of the paddocks.
      i = {i.Name, i.Description, i.Unit, TStKind::Flux, {Sum, Weighted}, -1, "sum", "area-weighted"};
      break;
    case Level:
      // Level: a paddock at 2 t/ha for 100 days and 4 t/ha for 265 days gives (200 + 1060) / 365,
      // about 3.45.
      i = {i.Name, i.Description, i.Unit, TStKind::Level, {Mean, Weighted}, -1, "mean", "area-weighted"};
      break;
    case YearEnd:
      // YearEnd: a run that ends on 30 June takes the value of 30 June as its last year's annual
      // value.
      i = {i.Name, i.Description, i.Unit, TStKind::Level, {Last, Weighted}, -1, "value at the end of the year",
           "area-weighted"};
      break;
    case AtHarvest:
      // AtHarvest: harvests of 4 and 2 t/ha of grain with harvest indices 0.5 and 0.2 give (2 +
      // 0.4) / 6 = 0.4, and days without grain weigh 0.
      i = {i.Name, i.Description, i.Unit, TStKind::Level, {WeightedMean, WeightedByItem}, stpGrainYield,
           "mean of the harvests weighted by grain yield", "area- and grain-weighted"};
      break;
    case Profile:
      // Profile: day 0 stays 0, because CalcTotals zeroes it and forms no annual value.
      i = {i.Name, i.Description, i.Unit, TStKind::Level, {None, Weighted}, -1, "none", "area-weighted"};
      break;
    case HeadCount:
      // HeadCount: groups of 50 and 30 head make a herd of 80 each day, because the Total rule
      // ignores weights.
      i = {i.Name, i.Description, i.Unit, TStKind::Level, {Mean, Total}, -1, "mean", "total"};
      break;
    case FluxPerHead:
      // FluxPerHead: each group's annual value is its yearly sum per head. 50 head eating 10 kg
      // and 30 head eating 20 kg give a herd value of (500 + 600) / 80 = 13.75 kg per head.
      i = {i.Name, i.Description, i.Unit, TStKind::Flux, {Sum, WeightedByItem}, staNo, "sum", "head-weighted"};
      break;
    case LevelPerHead:
      // LevelPerHead: days with no animals weigh 0 in the annual mean, and a year with none gives
      // 0.
      i = {i.Name, i.Description, i.Unit, TStKind::Level, {WeightedMean, WeightedByItem}, staNo,
           "mean weighted by head", "head-weighted"};
      break;
  }
}

class Builder {
 public:
  // The name is the given name, then "_" and the unit's suffix: "height" in cm gives "height_cm",
  // and "lai" with "-" stays "lai". The order of the Add calls is the item numbering.
  void Add(std::string_view name, std::string_view description, std::string_view unit, TSort sort) {
    const std::string suffix = Suffix(unit);
    TStItemInfo& i = items.emplace_back();
    i.Name = std::string(name) + (suffix.empty() ? "" : "_" + suffix);
    i.Description = description;
    i.Unit = unit;
    Classify(i, sort);
  }
  // Eight items, one per species slot.
  void AddSpecies(std::string_view name, std::string_view description, std::string_view unit, TSort sort) {
    // The unit suffix follows the species, so shoot_dw in t/ha gives shoot_dw_sp1_t_ha and so on
    // up to MaxSpecies.
    for (int sp = 1; sp <= MaxSpecies; ++sp)
      Add(std::string(name) + "_sp" + std::to_string(sp), std::string(description) + ", species " + std::to_string(sp),
          unit, sort);
  }
  std::vector<TStItemInfo> items;
};

// Each Add, and each species of an AddSpecies, takes the next paddock item number, so inserting a
// line renumbers every later item.
std::vector<TStItemInfo> BuildPdkItems() {
  Builder b;
  b.Add("shoot_dw", "Shoot dry weight, total", "t/ha", Level);
  b.Add("live_shoot_dw", "Live shoot dry weight", "t/ha", Level);
  b.Add("dead_shoot_dw", "Dead shoot dry weight", "t/ha", Level);
  b.Add("leaf_dw", "Leaf dry weight", "t/ha", Level);
  b.Add("sheath_dw", "Sheath dry weight", "t/ha", Level);
  b.Add("grain_dw", "Grain dry weight", "t/ha", Level);
  b.Add("bulb_leafy_dw", "Harvested-organ dry weight of a bulb or leafy crop", "t/ha", Level);
  b.Add("root_dw", "Root dry weight", "t/ha", Level);
  b.Add("lai", "Leaf area index, total", "-", Level);
  b.Add("lai_live", "Live leaf area index", "-", Level);
  b.Add("lai_dead", "Dead leaf area index", "-", Level);
  b.Add("live_fraction", "Live fraction of shoot", "fraction", Level);
  b.Add("height", "Canopy height", "cm", Level);
  // A flux in t/ha, so its annual value is the year's total cut.
  b.Add("cut_yield", "Cut yield of the day", "t/ha", Flux);
  b.Add("cut_rate", "Cut yield as a rate over the calendar month", "kg/ha/d", Flux);
  b.Add("net_growth", "Net shoot growth", "kg/ha/d", Flux);
  b.Add("net_growth_pos", "Net shoot growth where positive", "kg/ha/d", Flux);
  b.Add("plant_c_to_soil", "Carbon to soil from shoots and roots", "kg C/ha/d", Flux);
  b.Add("glf_water", "Water growth-limiting factor", "0..1", Level);
  b.Add("pn", "Net photosynthesis", "kg C/ha/d", Flux);
  b.Add("n_fixation", "N fixation", "kg N/ha/d", Flux);
  b.Add("gam_dead", "Turnover rate of dead shoot", "1/d", Level);
  b.AddSpecies("shoot_dw", "Shoot dry weight", "t/ha", Level);
  b.AddSpecies("shoot_share", "Share of shoot dry weight", "fraction", Level);
  b.AddSpecies("root_dw", "Root dry weight", "t/ha", Level);
  b.AddSpecies("net_growth", "Net shoot growth", "kg/ha/d", Flux);
  b.AddSpecies("lai", "Leaf area index, total", "-", Level);
  b.AddSpecies("lai_live", "Live leaf area index", "-", Level);
  b.AddSpecies("lai_dead", "Dead leaf area index", "-", Level);
  b.Add("shoot_n", "N concentration of shoot", "%", Level);
  b.Add("live_shoot_n", "N concentration of live shoot", "%", Level);
  b.Add("dead_shoot_n", "N concentration of dead shoot", "%", Level);
  b.Add("root_n", "N concentration of roots", "%", Level);
  b.AddSpecies("shoot_n", "N concentration of shoot", "%", Level);
  b.Add("glf_n", "N growth-limiting factor", "0..1", Level);
  b.AddSpecies("glf_n", "N growth-limiting factor", "0..1", Level);
  b.Add("dig", "Digestibility of shoot, total", "fraction", Level);
  b.Add("dig_live", "Digestibility of live shoot", "fraction", Level);
  b.Add("dig_dead", "Digestibility of dead shoot", "fraction", Level);
  b.Add("pasture_eaten", "Pasture eaten by the animals on the paddock", "kg/ha/d", Flux);
  // The two AtHarvest items below weight by item stpGrainYield, which CalcFamily needs totalled
  // before them.
  b.Add("grain_yield", "Grain yield", "t/ha", Flux);
  b.Add("harvest_index", "Harvest index", "-", AtHarvest);
  b.Add("grain_protein", "Grain protein", "fraction", AtHarvest);
  b.Add("et", "Evapotranspiration", "mm/d", Flux);
  b.Add("evaporation", "Evaporation", "mm/d", Flux);
  b.Add("transpiration", "Transpiration", "mm/d", Flux);
  b.Add("runoff", "Runoff", "mm/d", Flux);
  b.Add("drainage", "Drainage", "mm/d", Flux);
  b.Add("irrigation", "Irrigation", "mm/d", Flux);
  b.Add("water_root_zone", "Water in the root zone", "m", Level);
  b.Add("water_profile", "Water in the profile", "m", Level);
  b.Add("water_top_layer", "Water of the top layer as percent of saturation", "%", Level);
  b.Add("n_leached", "N leached", "kg N/ha/d", Flux);
  b.Add("n_volatilised", "N volatilised", "kg N/ha/d", Flux);
  b.Add("denitrification_n2", "Denitrification N2", "kg N/ha/d", Flux);
  b.Add("denitrification_n2o", "Denitrification N2O-N", "kg N/ha/d", Flux);
  b.Add("denitrification", "Total denitrification", "kg N/ha/d", Flux);
  b.Add("dung_mass", "Dung mass on the surface", "t/ha", Level);
  b.Add("litter_mass", "Litter mass", "t/ha", Level);
  b.Add("reserved", "Reserved", "-", Level);
  // Five 10 cm bands from 0 to 50 cm: d = 2 gives soil_c_conc_20_30cm_pct_c.
  for (int d = 0; d < 5; ++d)
    b.Add("soil_c_conc_" + std::to_string(10 * d) + "_" + std::to_string(10 * d + 10) + "cm",
          "Soil carbon concentration " + std::to_string(10 * d) + "-" + std::to_string(10 * d + 10) + " cm", "% C",
          Level);
  for (int d = 0; d < 5; ++d)
    b.Add("soil_c_" + std::to_string(10 * d) + "_" + std::to_string(10 * d + 10) + "cm",
          "Soil carbon " + std::to_string(10 * d) + "-" + std::to_string(10 * d + 10) + " cm", "t C/ha", Level);
  // Each of the three loops adds one item per pool, twelve items in all, for example
  // soil_c_30cm_fast_t_c_ha.
  static constexpr std::string_view Pools[] = {"total", "fast", "slow", "inert"};
  for (const auto pool : Pools)
    b.Add("soil_c_conc_30cm_" + std::string(pool), "Soil carbon concentration to 30 cm, " + std::string(pool), "% C",
          Level);
  for (const auto pool : Pools)
    b.Add("soil_c_30cm_" + std::string(pool), "Soil carbon to 30 cm, " + std::string(pool), "t C/ha", Level);
  for (const auto pool : Pools)
    b.Add("soil_c_profile_" + std::string(pool), "Soil carbon of the whole profile, " + std::string(pool), "t C/ha",
          Level);
  b.Add("soil_cn_30cm_total", "Soil C:N ratio to 30 cm, total", "-", Level);
  b.Add("soil_cn_30cm_fast_slow", "Soil C:N ratio to 30 cm, fast plus slow", "-", Level);
  b.Add("soil_cn_30cm_fast", "Soil C:N ratio to 30 cm, fast", "-", Level);
  b.Add("soil_cn_30cm_slow", "Soil C:N ratio to 30 cm, slow", "-", Level);
  b.Add("soil_cn_30cm_inert", "Soil C:N ratio to 30 cm, inert", "-", Level);
  b.Add("litter_respiration", "Litter respiration", "kg C/ha/d", Flux);
  b.Add("dung_respiration", "Dung respiration", "kg C/ha/d", Flux);
  b.Add("soil_respiration", "Soil respiration", "kg C/ha/d", Flux);
  b.Add("paddock_respiration", "Total paddock respiration", "kg C/ha/d", Flux);
  b.Add("dung_c_input", "Dung C input", "kg C/ha/d", Flux);
  b.Add("dung_n_input", "Dung N input", "kg N/ha/d", Flux);
  b.Add("urine_n_input", "Urine N input", "kg N/ha/d", Flux);
  b.Add("fertilizer_n", "Fertilizer N applied", "kg N/ha/d", Flux);
  b.Add("urine_patch_fraction", "Fraction of the paddock under urine patches", "fraction", Level);
  // On a paddock this is a level averaged by area; the animal item of the same name is weighted by
  // head.
  b.Add("stocking_density", "Stocking density on the paddock", "head/ha", Level);
  b.Add("balance_c", "Paddock C balance", "kg C/ha/d", Flux);
  b.Add("balance_n", "Paddock N balance", "kg N/ha/d", Flux);
  b.Add("balance_water", "Water balance", "mm/d", Flux);
  b.Add("net_c_input", "Net carbon input", "kg C/ha/d", Flux);
  b.Add("animal_respired_c", "C respired by the stock on the paddock", "kg C/ha/d", Flux);
  b.Add("animal_respired_co2_c", "C respired by the stock as CO2", "kg C/ha/d", Flux);
  b.Add("animal_methane_c", "C respired by the stock as methane", "kg C/ha/d", Flux);
  b.Add("fire_methane_c", "Methane C from fire", "kg C/ha/d", Flux);
  b.Add("fire_n2o_n", "N2O-N from fire", "kg N/ha/d", Flux);
  b.Add("soil_c_change", "Change of soil organic carbon", "kg C/ha/d", Flux);
  b.Add("soil_c_change_fast", "Change of the fast pool", "kg C/ha/d", Flux);
  b.Add("soil_c_change_slow", "Change of the slow pool", "kg C/ha/d", Flux);
  // Formed once a year, so the annual value is the last stored day of the year rather than a mean
  // of its days.
  b.Add("half_life_fast_30cm", "Half-life of the fast pool to 30 cm", "years", YearEnd);
  b.Add("half_life_slow_30cm", "Half-life of the slow pool to 30 cm", "years", YearEnd);
  b.Add("n_mineralisation_30cm", "N mineralisation 0-30 cm", "kg N/ha/d", Flux);
  // As the last of 176 items it sits at 175, the number stpCO2e names.
  b.Add("net_ghg", "Net greenhouse-gas emission", "kg CO2e/ha/d", Flux);
  // This count is checked at run time, and only in debug builds.
  assert(b.items.size() == static_cast<std::size_t>(stpCount));
  return b.items;
}

// Three items without urine patches and seven with them. Nitrate is a concentration in mg/kg
// without patches and an amount in kg N/ha with them. None of these items has an annual value.
std::vector<TStItemInfo> BuildLayerItems(bool patches) {
  Builder b;
  b.Add("water_content", "Volumetric water content", "m3/m3", Profile);
  if (!patches) {
    b.Add("nitrate_n", "Nitrate-N concentration", "mg/kg", Profile);
    b.Add("ammonium_n", "Ammonium-N concentration", "mg/kg", Profile);
  } else {
    b.Add("nitrate_n", "Nitrate-N, whole paddock", "kg N/ha", Profile);
    b.Add("nitrate_n_outside", "Nitrate-N outside urine patches", "kg N/ha", Profile);
    b.Add("nitrate_n_inside", "Nitrate-N inside urine patches", "kg N/ha", Profile);
    b.Add("ammonium_n", "Ammonium-N concentration, whole paddock", "mg/kg", Profile);
    b.Add("ammonium_n_outside", "Ammonium-N concentration outside urine patches", "mg/kg", Profile);
    b.Add("ammonium_n_inside", "Ammonium-N concentration inside urine patches", "mg/kg", Profile);
  }
  assert(b.items.size() == static_cast<std::size_t>(NoLayerItems(patches)));
  return b.items;
}

// The head count comes first, ahead of every per-head item that weights by item staNo, so it is
// totalled before them.
std::vector<TStItemInfo> BuildAnItems() {
  Builder b;
  b.Add("animals", "Number of animals in the group", "head", HeadCount);
  b.Add("intake", "Total intake", "kg DW/d", FluxPerHead);
  b.Add("intake_pasture", "Pasture intake", "kg DW/d", FluxPerHead);
  b.Add("intake_forage", "Forage intake", "kg DW/d", FluxPerHead);
  b.Add("intake_concentrate", "Concentrate intake", "kg DW/d", FluxPerHead);
  b.Add("intake_mixed_ration", "Mixed ration intake", "kg DW/d", FluxPerHead);
  b.Add("intake_milk", "Milk intake in dry-weight equivalent", "kg DW/d", FluxPerHead);
  b.Add("me_intake", "ME intake", "MJ/d", FluxPerHead);
  b.Add("me_requirement", "ME requirement for optimal growth", "MJ/d", FluxPerHead);
  b.Add("me_ceiling", "ME intake ceiling", "MJ/d", FluxPerHead);
  b.Add("diet_digestibility", "Digestibility of the pasture diet", "fraction", LevelPerHead);
  b.Add("live_weight", "Live weight", "kg", LevelPerHead);
  b.Add("protein_weight", "Protein weight", "kg", LevelPerHead);
  b.Add("fat_weight", "Fat weight", "kg", LevelPerHead);
  b.Add("water_weight", "Water weight", "kg", LevelPerHead);
  b.Add("stocking_density", "Stocking density", "head/ha", LevelPerHead);
  b.Add("milk", "Milk", "L/d", FluxPerHead);
  // A per-head level, so the herd value weights each group's ratio by its head count.
  b.Add("feed_conversion", "Milk per kg of total dry intake", "L/kg DW", LevelPerHead);
  b.Add("methane_c", "Methane carbon", "kg C/d", FluxPerHead);
  assert(b.items.size() == static_cast<std::size_t>(staCount));
  return b.items;
}

// Climate is stored with unit 0 alone, so only the annual rules of these items take effect.
std::vector<TStItemInfo> BuildClmItems() {
  Builder b;
  b.Add("rain", "Rain", "mm", Flux);
  b.Add("tmax", "Maximum temperature", "degC", Level);
  b.Add("tmean", "Mean temperature", "degC", Level);
  b.Add("tmin", "Minimum temperature", "degC", Level);
  b.Add("transp_c3", "Potential transpiration of C3 plants", "mm/d", Flux);
  b.Add("transp_c4", "Potential transpiration of C4 plants", "mm/d", Flux);
  assert(b.items.size() == static_cast<std::size_t>(stcCount));
  return b.items;
}

}  // namespace

const std::vector<TStItemInfo>& PdkItemInfo() {
  // Built on the first call, only once even with several threads, and kept for the whole program,
  // so the returned reference stays valid.
  static const std::vector<TStItemInfo> items = BuildPdkItems();
  return items;
}

const std::vector<TStItemInfo>& LayerItemInfo(bool IncludePatches) {
  // Both tables are built on the first call, whichever one is asked for.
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
