// The plant editor's parameter table. Masses show as t dry weight per ha (carbon × 22.222),
// concentrations as percent of dry weight (× 45), specific leaf area per kg dry weight (× 0.45),
// uptake coefficients per tonne of root dry weight (× 450000).
#include "ui/editors/PlantFields.h"

namespace verda::ui {

namespace {

// AT(expr) builds a lambda that captures nothing and returns the address of one member of the
// TPlantRecords it is given, as void*. Because it captures nothing, it converts to the plain
// function pointer that TPlantField::At holds. A reader must cast the pointer back to the type
// that the field's Type stands for. Members written p.X live in the TPlantParams base, and members
// written p.Leaf.X live in the leaf record. The #undef after the tables keeps the macro inside
// this file.
#define AT(expr) [](TPlantRecords& p) -> void* { return &(expr); }

// Mass turns a stored value into t d.wt/ha. For example, a stored 0.45 shows as 0.45 × 22.222 =
// 10.0, and the display limit of 20 corresponds to a stored 0.9.
constexpr double Mass = 22.2222222222222222;
// Conc turns a stored concentration into % d.wt. For example, a stored 0.1 shows as 4.5, and the
// display maximum of 10 is a stored 0.222. The factors for specific leaf area (0.45) and uptake
// (450000) are written in their rows instead.
constexpr double Conc = 45;
// Pct turns a stored fraction into percent. For example, 0.25 shows as 25, and a daily rate of
// 0.001 shows as 0.1 %/day.
constexpr double Pct = 100;

// Each page caption is defined once, and the same pointers feed both the Page of every row in
// PlantFields and the list in PlantFieldPages. A field's page therefore matches a listed page by
// identity as well as by text.
constexpr const char* Initial = "Initial conditions";
constexpr const char* Annual = "Growth characteristics (all years)";
constexpr const char* Canopy = "Canopy structure and carbon partitioning";
constexpr const char* Nitrogen = "Plant nitrogen composition";
constexpr const char* Height = "Height";
constexpr const char* Leaf = "Leaf appearance";
constexpr const char* Water = "Water stress response of leaf flux";
constexpr const char* Pheno = "Crop phenology";
constexpr const char* Roots = "Root distribution";
constexpr const char* Defol = "Plant response to defoliation";
constexpr const char* LeafPs = "Leaf gross photosynthesis";
constexpr const char* Resp = "Respiration parameters";
constexpr const char* Light = "Light interception and attenuation";
constexpr const char* Uptake = "Nitrogen uptake";
constexpr const char* Remob = "Potential nitrogen remobilization";
constexpr const char* LowT = "Low temperature stress";
constexpr const char* HighT = "High temperature stress";
constexpr const char* Transp = "Transpiration";
constexpr const char* Loops = "Transpiration loops";
constexpr const char* Grazing = "Grazing";
constexpr const char* Dig = "Digestibility";

using T = TFieldType;
constexpr unsigned Pasture = fuPerennial | fuAnnualPasture;
// Annuals is fuAnnualPasture | fuCrop = 2 | 4 = 6: annual pastures and crops, not perennials.
// fuAll is 7, the three plant kinds. fuDeveloper (8) lies outside fuAll, so the transpiration
// loops row carries fuAll | fuDeveloper = 15.
constexpr unsigned Annuals = fuAnnualPasture | fuCrop;

}  // namespace

// The 21 pages are listed in the same order as their blocks appear in PlantFields. A maintainer
// who adds or moves a page must keep the two in step, because the rows of each page stand together
// in that order.
const std::vector<const char*>& PlantFieldPages() {
  // The static vector is built once, on the first call, and every later call returns a reference
  // to that same vector.
  static const std::vector<const char*> pages = {Initial, Annual, Canopy, Nitrogen, Height, Leaf, Water,
                                                 Pheno,   Roots,  Defol,  LeafPs,   Resp,   Light,  Uptake, Remob,
                                                 LowT,    HighT,  Transp, Loops,    Grazing, Dig};
  return pages;
}

// Like the page list, the table is a function-local static that is built on first use and lives
// until the program ends.
const std::vector<TPlantField>& PlantFields() {
  // Each row holds: page, caption, type, accessor, factor, min, max, step, use. Min, Max and step
  // are in display units, so a stored limit is the display limit divided by Factor. For example,
  // the nitrate uptake maximum of 2000 is 2000 / 450000 ≈ 0.00444 stored. Specific leaf area shows
  // a stored 20 as 20 × 0.45 = 9 m2/kg d.wt. Check rows carry 0, 0, 0 as limits and step. Month
  // rows span 1..12 with a factor of 1. Two parameters reached through an index (elN, csNO3,
  // csNH4) address one element of an array member.
  static const std::vector<TPlantField> fields = {
      {Initial, "Initial shoot mass, t d.wt/ha", T::Float, AT(p.Wsh_0), Mass, 0, 20, 0.1, fuPerennial},
      {Initial, "Initial root mass, t d.wt/ha", T::Float, AT(p.Wr_0), Mass, 0, 20, 0.1, fuPerennial},
      {Initial, "Initial live fraction of shoot, %", T::Float, AT(p.fLive_0), Pct, 0, 100, 1, fuPerennial},
      {Initial, "Initial leaf fraction of shoot, %", T::Float, AT(p.rho_leaf_0), Pct, 0, 100, 1, fuPerennial},
      {Annual, "Minimum root mass of annuals and seedlings, t d.wt/ha", T::Float, AT(p.Wr_0_annual), Mass, 0, 5,
       0.01, fuAll},
      {Annual, "Rooting depth at emergence, m", T::Float, AT(p.Wr_depth_0_annual), 1, 0, 2, 0.01, Annuals},
      {Annual, "Emergence month", T::Month, AT(p.mn_emergence), 1, 1, 12, 1, fuAnnualPasture},
      {Annual, "Emergence day", T::Whole, AT(p.dy_emergence), 1, 1, 31, 1, fuAnnualPasture},
      {Annual, "Anthesis month", T::Month, AT(p.mn_anthesis), 1, 1, 12, 1, fuAnnualPasture},
      {Annual, "Anthesis day", T::Whole, AT(p.dy_anthesis), 1, 1, 31, 1, fuAnnualPasture},
      {Annual, "Days from anthesis to maturity", T::Whole, AT(p.days2maturity), 1, 0, 365, 1, fuAnnualPasture},

      {Canopy, "Shoot fraction of new growth, %", T::Float, AT(p.rho_shoot_ref), Pct, 0, 100, 1, fuAll},
      {Canopy, "Leaf fraction of new shoot growth, %", T::Float, AT(p.rho_leaf_ref), Pct, 0, 100, 1, fuAll},
      {Canopy, "Specific leaf area, m2/kg d.wt", T::Float, AT(p.sigma_ref), 0.45, 1, 100, 0.1, fuAll},
      {Canopy, "Turnover of sheath and stem relative to leaf", T::Float, AT(p.gam_sheath_sf), 1, 0, 5, 0.01, fuAll},
      {Canopy, "Standing dead to litter, %/day", T::Float, AT(p.gam_Dead2litter), Pct, 0, 100, 0.1, fuAll},
      {Canopy, "Root senescence, %/day", T::Float, AT(p.gam_Root_ref), Pct, 0, 100, 0.1, fuAll},
      {Canopy, "Growth multiplier of new tissue", T::Float, AT(p.mu_ref), 1, 0, 10, 0.01, fuAll},
      {Canopy, "Cutting takes leaf and stem pro rata", T::Check, AT(p.CutProRata), 1, 0, 0, 0, fuAll},

      {Nitrogen, "Reference leaf N, % d.wt", T::Float, AT(p.fN_ref), Conc, 0, 10, 0.01, fuAll},
      {Nitrogen, "Optimum leaf N, % d.wt", T::Float, AT(p.fNu_leaf_opt[elN]), Conc, 0, 10, 0.01, fuAll},
      {Nitrogen, "Maximum leaf N, % d.wt", T::Float, AT(p.fNu_leaf_mx[elN]), Conc, 0, 10, 0.01, fuAll},
      {Nitrogen, "Sheath and stem N relative to leaf", T::Float, AT(p.fNu_sheath_sf), 1, 0, 2, 0.01, fuAll},
      {Nitrogen, "Root N relative to leaf", T::Float, AT(p.fNu_root_sf), 1, 0, 2, 0.01, fuAll},
      {Nitrogen, "N response curvature", T::Float, AT(p.fNq), 1, 0, 50, 0.1, fuAll},
      {Nitrogen, "Dead tissue N loss, %/day", T::Float, AT(p.gamNu_dead), Pct, 0, 100, 0.01, fuAll},

      {Height, "Maximum height, cm", T::Float, AT(p.ht_mx), 1, 0, 500, 1, fuAll},
      {Height, "LAI at half maximum height", T::Float, AT(p.LAI_ht_h), 1, 0.01, 20, 0.1, fuAll},

      {Leaf, "Live leaves per tiller", T::Float, AT(p.NoLeaves), 1, 0.1, 50, 0.1, fuAll},
      {Leaf, "Minimum leaf appearance interval, days", T::Float, AT(p.Leaf_interval_ref), 1, 0.1, 100, 0.1, fuAll},
      {Leaf, "Minimum temperature, °C", T::Float, AT(p.LAR_Tmn), 1, -10, 40, 0.1, fuAll},
      {Leaf, "Optimum temperature, °C", T::Float, AT(p.LAR_Topt), 1, 0, 50, 0.1, fuAll},
      {Leaf, "Curvature", T::Float, AT(p.LAR_q), 1, 0.1, 10, 0.1, fuAll},

      {Water, "Scale factor at GLFwater = 0", T::Float, AT(p.gam_leaf_glfw_0), 1, 0, 10, 0.01, fuAll},
      {Water, "GLFwater for a scale factor of 1", T::Float, AT(p.gam_leaf_glfw_mn), 1, 0, 1, 0.01, fuAll},
      {Water, "Curvature", T::Float, AT(p.gam_leaf_glfw_q), 1, 0.1, 10, 0.1, fuAll},

      {Pheno, "Sowing month", T::Month, AT(p.mn_sow), 1, 1, 12, 1, fuCrop},
      {Pheno, "Sowing day", T::Whole, AT(p.dy_sow), 1, 1, 31, 1, fuCrop},
      {Pheno, "Top-layer water for germination, fraction of field capacity", T::Float, AT(p.th_fc_frac_germ), 1, 0, 1,
       0.01, fuCrop},
      {Pheno, "Days from germination to emergence", T::Whole, AT(p.days2emergence), 1, 0, 100, 1, fuCrop},
      {Pheno, "Base temperature of thermal time, °C", T::Whole, AT(p.Tsum_base), 1, -10, 30, 1, fuCrop},
      {Pheno, "Vernalisation required", T::Check, AT(p.vernalize), 1, 0, 0, 0, fuCrop},
      {Pheno, "Critical temperature for vernalisation, °C", T::Whole, AT(p.vernTcrit), 1, -10, 30, 1, fuCrop},
      {Pheno, "Vernalisation degree-days, °C d", T::Whole, AT(p.vern_Tsum), 1, 0, 5000, 10, fuCrop},
      {Pheno, "Vernalisation days", T::Whole, AT(p.verndays_req), 1, 0, 365, 1, fuCrop},
      {Pheno, "Emergence to stem elongation, °C d", T::Whole, AT(p.veg2se_Tsum), 1, 0, 5000, 10, fuCrop},
      {Pheno, "Stem elongation to booting, °C d", T::Whole, AT(p.se2b_Tsum), 1, 0, 5000, 10, fuCrop},
      {Pheno, "Booting to anthesis, °C d", T::Whole, AT(p.b2a_Tsum), 1, 0, 5000, 10, fuCrop},
      {Pheno, "Anthesis to soft dough, °C d", T::Whole, AT(p.a2sd_Tsum), 1, 0, 5000, 10, fuCrop},
      {Pheno, "Soft dough to maturity, °C d", T::Whole, AT(p.sd2m_Tsum), 1, 0, 5000, 10, fuCrop},
      {Pheno, "Emergence to anthesis (bulb and leafy crops), °C d", T::Whole, AT(p.veg2a_Tsum), 1, 0, 5000, 10,
       fuCrop},
      {Pheno, "Anthesis to maturity (bulb and leafy crops), °C d", T::Whole, AT(p.a2m_Tsum), 1, 0, 5000, 10, fuCrop},

      {Roots, "Maximum rooting depth, m", T::Float, AT(p.Wr_depth_mx), 1, 0.01, 5, 0.01, fuAll},
      {Roots, "Depth of 50 % of roots, m", T::Float, AT(p.Wr_depth_zh), 1, 0.01, 5, 0.01, fuAll},
      {Roots, "Shape exponent", T::Float, AT(p.Wr_depth_q), 1, 0.1, 20, 0.1, fuAll},

      {Defol, "Minimum effective LAI after defoliation", T::Float, AT(p.LAI_mn), 1, 0, 5, 0.01, fuAll},

      {LeafPs, "Light-saturated rate at reference, µmol CO2/m2/s", T::Float, AT(p.Leaf.Pm_ref), 1, 0, 100, 0.1,
       fuAll},
      {LeafPs, "Efficiency at 15 °C, µmol CO2/µmol photons", T::Float, AT(p.Leaf.al_amb_15), 1, 0, 0.2, 0.001, fuAll},
      {LeafPs, "Curvature of the light response", T::Float, AT(p.Leaf.th), 1, 0, 1, 0.01, fuAll},
      {LeafPs, "Decline of efficiency above its optimum, 1/°C", T::Float, AT(p.Leaf.lam_al), 1, 0, 0.2, 0.001,
       fuAll},
      {LeafPs, "Rise of the efficiency optimum with CO2, °C", T::Float, AT(p.Leaf.gam_al), 1, 0, 50, 0.1, fuAll},
      {LeafPs, "Leaf reference temperature, °C", T::Float, AT(p.Leaf.T_ref), 1, 0, 50, 0.1, fuAll},
      {LeafPs, "Leaf reference N, % d.wt", T::Float, AT(p.Leaf.fN_ref), Conc, 0.01, 10, 0.01, fuAll},
      {LeafPs, "Minimum temperature of the light-saturated rate, °C", T::Float, AT(p.Leaf.T_Pm_mn), 1, -20, 40, 0.1,
       fuAll},
      {LeafPs, "Optimum temperature at ambient CO2, °C", T::Float, AT(p.Leaf.T_Pm_opt_amb), 1, 0, 60, 0.1, fuAll},
      {LeafPs, "Curvature of the temperature response", T::Float, AT(p.Leaf.q_Pm), 1, 0.01, 10, 0.01, fuAll},
      {LeafPs, "Rise of the optimum temperature with CO2, °C", T::Float, AT(p.Leaf.gam_Pm), 1, 0, 50, 0.1, fuAll},
      {LeafPs, "CO2 factor at saturating CO2", T::Float, AT(p.Leaf.fC_mx), 1, 1, 5, 0.01, fuAll},
      {LeafPs, "CO2 factor at 760 ppm", T::Float, AT(p.Leaf.fC_2Ca), 1, 1, 5, 0.01, fuAll},
      {LeafPs, "Dark respiration at reference, µmol CO2/m2/s", T::Float, AT(p.Leaf.Rd_ref), 1, 0, 20, 0.01, fuAll},
      {LeafPs, "Q10 of dark respiration", T::Float, AT(p.Leaf.Q10_Rd), 1, 1, 5, 0.01, fuAll},

      {Resp, "Reference temperature, °C", T::Float, AT(p.T_ref), 1, 0, 40, 0.1, fuAll},
      {Resp, "Maintenance coefficient at reference temperature, %/day", T::Float, AT(p.m_coeff_ref), Pct, 0, 20, 0.01,
       fuAll},
      {Resp, "Growth efficiency of cell wall synthesis", T::Float, AT(p.Yw), 1, 0, 1, 0.01, fuAll},
      {Resp, "Growth efficiency of protein synthesis", T::Float, AT(p.Yp), 1, 0, 1, 0.01, fuAll},
      {Resp, "Cost of nitrate uptake, kg C/kg N", T::Float, AT(p.Nup_resp_coeff), 1, 0, 20, 0.01, fuAll},
      {Resp, "Cost of N fixation, kg C/kg N", T::Float, AT(p.Nfix_resp_coeff), 1, 0, 50, 0.01, fuAll},

      {Light, "Light extinction coefficient", T::Float, AT(p.k_light), 1, 0.01, 2, 0.01, fuAll},

      {Uptake, "Nitrate uptake coefficient, (g N/t root d.wt)/ppm/day", T::Float, AT(p.lam_nu[csNO3]), 450000, 0, 2000,
       0.1, fuAll},
      {Uptake, "Ammonium uptake coefficient, (g N/t root d.wt)/ppm/day", T::Float, AT(p.lam_nu[csNH4]), 450000, 0,
       2000, 0.1, fuAll},

      {Remob, "Potential N remobilisation from senescing tissue, %", T::Float, AT(p.fNu_remob[elN]), Pct, 0, 100, 1,
       fuAll},

      {LowT, "Apply low temperature stress", T::Check, AT(p.Implement_low_temps), 1, 0, 0, 0, fuAll},
      {LowT, "Minimum temperature of full stress, °C", T::Float, AT(p.Temp_mn_low), 1, -20, 30, 0.1, fuAll},
      {LowT, "Minimum temperature at which stress begins, °C", T::Float, AT(p.Temp_mn_high), 1, -20, 30, 0.1, fuAll},
      {LowT, "Degree-days for recovery, °C d", T::Float, AT(p.Low_temp_crit_Tsum), 1, 0, 2000, 1, fuAll},
      {HighT, "Apply high temperature stress", T::Check, AT(p.Implement_high_temps), 1, 0, 0, 0, fuAll},
      {HighT, "Maximum temperature at which stress begins, °C", T::Float, AT(p.Temp_mx_low), 1, 0, 60, 0.1, fuAll},
      {HighT, "Maximum temperature of full stress, °C", T::Float, AT(p.Temp_mx_high), 1, 0, 60, 0.1, fuAll},
      {HighT, "Degree-days for recovery, °C d", T::Float, AT(p.High_temp_crit_Tsum), 1, 0, 2000, 1, fuAll},

      {Transp, "Onset of transpiration decline, fraction from wilting point to field capacity", T::Float,
       AT(p.th_r_coeff), 1, 0, 1, 0.01, fuAll},
      {Transp, "Transpiration factor at saturation", T::Float, AT(p.th_sat_coeff), 1, 0, 1, 0.01, fuAll},
      {Transp, "Transpiration competition coefficient", T::Float, AT(p.transp_comp_coeff), 1, 0, 1, 0.01, fuAll},
      {Loops, "Passes of the layer extraction", T::Whole, AT(p.transp_loops), 1, 1, 20, 1, fuAll | fuDeveloper},

      {Grazing, "Selection weight of the species", T::Float, AT(p.GrazePref), 1, 0, 10, 0.01, fuAll},
      {Grazing, "Selection weight of leaf over stem", T::Float, AT(p.GrazePref_leaf), 1, 0, 10, 0.01, fuAll},
      {Grazing, "Selection weight of live over dead", T::Float, AT(p.GrazePref_live), 1, 0, 10, 0.01, fuAll},

      {Dig, "Digestibility of live fibre (no water stress), %", T::Float, AT(p.digF_live_GLFw1), Pct, 0, 100, 1, fuAll},
      {Dig, "Digestibility of dead fibre, %", T::Float, AT(p.digF_dead), Pct, 0, 100, 1, fuAll},
      {Dig, "Protein digestibility, %", T::Float, AT(p.digP), Pct, 0, 100, 1, fuAll},
      {Dig, "Soluble sugar digestibility, %", T::Float, AT(p.digS), Pct, 0, 100, 1, fuAll},
      {Dig, "Soluble carbohydrate and fat in live material, %", T::Float, AT(p.fS_live), Pct, 0, 100, 1, fuAll},
      {Dig, "Soluble carbohydrate and fat in dead material, %", T::Float, AT(p.fS_dead), Pct, 0, 100, 1, fuAll},
  };
  // Callers keep the returned reference. The accessors in it stay valid for any TPlantRecords,
  // because they hold no object of their own.
  return fields;
}

#undef AT

// RecordsOf and SetRecords make a round trip: the editor reads a plant into records, changes
// fields through each row's At, and writes the records back.
TPlantRecords RecordsOf(const TKWPlant& plant) {
  TPlantRecords r;
  // Assigning through a reference to the TPlantParams base fills only the base part of r from
  // plant.Params(). The leaf record is not part of that base.
  static_cast<TPlantParams&>(r) = plant.Params();
  // The leaf's parameters are filled in separately, into the extra Leaf member that the LeafPs
  // rows address.
  r.Leaf = plant.Leaf().Params();
  return r;
}

// Only records.Leaf goes to SetLeafParams. The same records object is then handed whole to
// SetParams, after the leaf.
void SetRecords(TKWPlant& plant, const TPlantRecords& records) {
  plant.SetLeafParams(records.Leaf);
  plant.SetParams(records);
}

}  // namespace verda::ui
