// The nutrient editor's parameter table. Soil carbon shows as % C (ppm × 0.0001), depths in cm,
// rates and fractions in percent, surface residues as t dry weight per ha (carbon × 22.222),
// atmospheric input in kg/ha per year (kg m-2 per day × 3650000); C:N controls show the reciprocal
// of the N concentration.
#include "ui/editors/NutrientFields.h"

namespace verda::ui {

namespace {

// Each row's At member is a plain function pointer, so the accessor has to be a lambda with no
// captures. This macro builds one that returns the address of the named member of the TNuParams it
// receives, letting the parameter be read and written in place. It is undefined after the table.
#define AT(expr) [](TNuParams& p) -> Single* { return &(expr); }

using namespace nupage;
using T = TNuFieldType;
using H = THalfLife;

// Display units per stored unit for surface residues: a stored carbon value of 0.45 shows as about
// 10.0 t dry weight per ha (0.45 × 22.222).
constexpr double Mass = 22.222221;
// Stored fractions show as percent: a stored rate of 0.025 shows as 2.5, and display limits of 0
// to 100 cover stored values 0 to 1.
constexpr double Pct = 100;
// Depths are stored in metres and shown in cm: a stored half-decline depth of 0.3 shows as 30, so
// display limits of 1 to 500 span 0.01 m to 5 m.
constexpr double Cm = 100;

// These captions fill each row's Group field; rows giving the same caption belong to the same box
// on their page, and their Column picks the column within it.
constexpr const char* Profile = "Initial carbon profile";
constexpr const char* Biomass = "Microbial biomass";
constexpr const char* Mineral = "Initial mineral N profile";
// The labile and slow pool captions carry the reference conditions for their decay rates, so the
// rows under them only say "Decay rate".
constexpr const char* Labile = "Labile pool (decay in % / day at field capacity and 20 °C)";
constexpr const char* SlowPool = "Slow pool (decay in % / day at field capacity and 20 °C)";
constexpr const char* Transfer = "Transfer";
constexpr const char* Nitr = "Maximum nitrificaton rate";
constexpr const char* DenitrNitr = "Denitrification associated with nitrification";
constexpr const char* Denitr = "Maximum denitrificaton rate";
constexpr const char* Scale = "Denitrification scale factor";
constexpr const char* LitterDecay = "Litter decay and soil incorporation";
constexpr const char* LitterInit = "Initial litter";
constexpr const char* DungDecay = "Dung decay and soil incorporation";
constexpr const char* DungInit = "Initial dung";
// Only the General page's row uses this caption; its factor 3650000 turns kg m-2 per day into
// kg/ha per year (10000 m2 per ha × 365 days), so a stored 1e-6 shows as 3.65.
constexpr const char* Atm = "Atmospheric inputs";

}  // namespace

// Column must point to a string, which may be empty; an empty one leaves the caption unchanged.
// Caption "Depth for 50% decline, cm" with column "NO3" gives "Depth for 50% decline, cm (NO3)".
std::string FieldCaption(const TNutrientField& f) {
  return *f.Column != '\0' ? std::string(f.Caption) + " (" + f.Column + ")" : std::string(f.Caption);
}

// Function-local static, built once on the first call and shared by every later caller. It
// includes Illustration, which has no rows in NutrientFields, so this page order cannot be derived
// from the field table.
const std::vector<const char*>& NutrientPages() {
  static const std::vector<const char*> pages = {General,        Illustration,   Organic,        Inorganic, Dynamics,
                                                 Nitrification,  Denitrification, Volatilization, Adsorption, Litter,
                                                 Dung,           Urine,           Patch,          Temperature, Water};
  return pages;
}

// Built once on the first call, like NutrientPages. Rows appear page by page in the order
// NutrientPages gives, and within a box the columns repeat for each caption: Labile, Slow and
// Inert for carbon, NO3 and NH4 for mineral N.
const std::vector<TNutrientField>& NutrientFields() {
  // Each row gives page, group, column, caption, control name, type, accessor, factor, min, max
  // and step. Rows with a half-life add its unit and label name; the rest keep the defaults None
  // and an empty name. Limits are in display units, so surface C at 0 to 50 % with factor 0.0001
  // allows stored values of 0 to 500000 ppm. CN rows use factor 1 with limits of 1 to 1000 on the
  // ratio. The urine Depth row has zero limits and step, since it is a list of layer bottoms.
  static const std::vector<TNutrientField> fields = {
      {General, Atm, "", "Atmospheric nutrient inputs, ( kg / ha ) / year", "SSE_Atm_input_N", T::Float,
       AT(p.Atm_Nu_input[elN]), 3650000, 0, 1000, 0.1},

      {Organic, Profile, "Labile", "Surface C, %", "SSE_Cppm0_0_Fast", T::Float, AT(p.Cppm0_0[Fast]), 0.0001, 0, 50, 0.01},
      {Organic, Profile, "Slow", "Surface C, %", "SSE_Cppm0_0_Slow", T::Float, AT(p.Cppm0_0[Slow]), 0.0001, 0, 50, 0.01},
      {Organic, Profile, "Inert", "Surface C, %", "SSE_Cppm0_0_Inert", T::Float, AT(p.Cppm0_0[Inert]), 0.0001, 0, 50,
       0.01},
      {Organic, Profile, "Labile", "Basal C, %", "SSE_Cppm0_b_Fast", T::Float, AT(p.Cppm0_b[Fast]), 0.0001, 0, 50, 0.01},
      {Organic, Profile, "Slow", "Basal C, %", "SSE_Cppm0_b_Slow", T::Float, AT(p.Cppm0_b[Slow]), 0.0001, 0, 50, 0.01},
      {Organic, Profile, "Inert", "Basal C, %", "SSE_Cppm0_b_Inert", T::Float, AT(p.Cppm0_b[Inert]), 0.0001, 0, 50, 0.01},
      {Organic, Profile, "Labile", "Depth for 50% decline, cm", "ISE_Cppm0_zh_Fast", T::Whole, AT(p.Cppm0_zh[Fast]), Cm,
       1, 500, 1},
      {Organic, Profile, "Slow", "Depth for 50% decline, cm", "ISE_Cppm0_zh_Slow", T::Whole, AT(p.Cppm0_zh[Slow]), Cm, 1,
       500, 1},
      {Organic, Profile, "Inert", "Depth for 50% decline, cm", "ISE_Cppm0_zh_Inert", T::Whole, AT(p.Cppm0_zh[Inert]), Cm,
       1, 500, 1},
      {Organic, Profile, "Labile", "Curvature", "SSE_Cppm0_q_Fast", T::Float, AT(p.Cppm0_q[Fast]), 1, 0.1, 20, 0.1},
      {Organic, Profile, "Slow", "Curvature", "SSE_Cppm0_q_Slow", T::Float, AT(p.Cppm0_q[Slow]), 1, 0.1, 20, 0.1},
      {Organic, Profile, "Inert", "Curvature", "SSE_Cppm0_q_Inert", T::Float, AT(p.Cppm0_q[Inert]), 1, 0.1, 20, 0.1},
      {Organic, Profile, "Labile", "C / N", "ISE_fNuOrg_0_Fast_N", T::CN, AT(p.fNuOrg_0[Fast][elN]), 1, 1, 1000, 1},
      {Organic, Profile, "Slow", "C / N", "ISE_fNuOrg_0_Slow_N", T::CN, AT(p.fNuOrg_0[Slow][elN]), 1, 1, 1000, 1},
      {Organic, Profile, "Inert", "C / N", "ISE_fNuOrg_0_Inert_N", T::CN, AT(p.fNuOrg_0[Inert][elN]), 1, 1, 1000, 1},
      {Organic, Biomass, "", "Biomass", "ISE_fnuBM_N", T::CN, AT(p.fNuBM[elN]), 1, 1, 1000, 1},

      {Inorganic, Mineral, "NO3", "Surface, mg / kg", "ISE_Nu_top_NO3", T::Whole, AT(p.Nu_top[csNO3]), 1, 0, 10000, 1},
      {Inorganic, Mineral, "NH4", "Surface, mg / kg", "ISE_Nu_top_NH4", T::Whole, AT(p.Nu_top[csNH4]), 1, 0, 10000, 1},
      {Inorganic, Mineral, "NO3", "Depth for 50% decline, cm", "ISE_Nu_zh_NO3", T::Whole, AT(p.Nu_zh[csNO3]), Cm, 1, 500,
       1},
      {Inorganic, Mineral, "NH4", "Depth for 50% decline, cm", "ISE_Nu_zh_NH4", T::Whole, AT(p.Nu_zh[csNH4]), Cm, 1, 500,
       1},
      {Inorganic, Mineral, "NO3", "Curvature", "ISE_Nu_q_NO3", T::Whole, AT(p.Nu_q[csNO3]), 1, 0, 50, 1},
      {Inorganic, Mineral, "NH4", "Curvature", "ISE_Nu_q_NH4", T::Whole, AT(p.Nu_q[csNH4]), 1, 0, 50, 1},
      {Inorganic, Mineral, "NO3", "Bulge, mm / kg", "ISE_Nu_b_NO3", T::Whole, AT(p.Nu_b[csNO3]), 1, 0, 10000, 1},
      {Inorganic, Mineral, "NH4", "Bulge, mm / kg", "ISE_Nu_b_NH4", T::Whole, AT(p.Nu_b[csNH4]), 1, 0, 10000, 1},
      {Inorganic, Mineral, "NO3", "Bulge depth, cm", "ISE_Nu_d_NO3", T::Whole, AT(p.Nu_d[csNO3]), Cm, 0, 500, 1},
      {Inorganic, Mineral, "NH4", "Bulge depth, cm", "ISE_Nu_d_NH4", T::Whole, AT(p.Nu_d[csNH4]), Cm, 0, 500, 1},
      {Inorganic, Mineral, "NO3", "Spread", "ISE_Nu_sig_NO3", T::Whole, AT(p.Nu_sig[csNO3]), Cm, 1, 500, 1},
      {Inorganic, Mineral, "NH4", "Spread", "ISE_Nu_sig_NH4", T::Whole, AT(p.Nu_sig[csNH4]), Cm, 1, 500, 1},

      {Dynamics, Labile, "", "Decay rate", "SSE_kF_ref", T::Float, AT(p.kF_ref), Pct, 0, 100, 0.001, H::Days,
       "Lbl_HL_Fast"},
      {Dynamics, Labile, "", "Efficiency, %", "SSE_Y_Fast", T::Float, AT(p.Y_fast_ref), Pct, 0, 100, 1},
      {Dynamics, SlowPool, "", "Decay rate", "SSE_kS_ref", T::Float, AT(p.kS_ref), Pct, 0, 100, 0.0001, H::Years,
       "Lbl_HL_Slow"},
      {Dynamics, SlowPool, "", "Efficiency, %", "SSE_Y_slow", T::Float, AT(p.Y_slow), Pct, 0, 100, 1},
      {Dynamics, Transfer, "", "Labile to slow, % / day", "SSE_kFS", T::Float, AT(p.kFS), Pct, 0, 100, 0.001},

      {Nitrification, Nitr, "", "Max nitrification rate ( mg N / kg soil ) / day", "SSE_Vmx_nitr", T::Float,
       AT(p.vMx_Nitr), 1, 0, 1000, 0.01},
      {Nitrification, Nitr, "", "NH4 concentration for half maximum rate, mg N / kg soil", "SSE_K_nitr", T::Float,
       AT(p.K_Nitr), 1, 0.01, 10000, 0.1},
      {Nitrification, DenitrNitr, "", "Proportion of N lost as N2O during nitrification, %", "SSE_k_DeNitr_nitrif",
       T::Float, AT(p.k_DeNitr_nitrif), Pct, 0, 100, 0.1},

      {Denitrification, Denitr, "", "Max denitrification rate ( mg N / kg soil ) / day", "SSE_Vmx_DeNitr", T::Float,
       AT(p.vMx_DeNitr), 1, 0, 1000, 0.01},
      {Denitrification, Denitr, "", "NO3 concentration for half maximum rate, mg N / kg soil", "SSE_K_denitr", T::Float,
       AT(p.K_DeNitr), 1, 0.01, 10000, 0.1},
      {Denitrification, Scale, "", "WFPS at whcih N2O denitrification starts, %", "ISE_phi_mn_N2O", T::Whole,
       AT(p.phi_mn_N2O), Pct, 0, 99, 1},
      {Denitrification, Scale, "", "WFPS at whcih N2 denitrification starts, %", "ISE_phi_mn_N2", T::Whole,
       AT(p.phi_mn_N2), Pct, 0, 100, 1},
      {Denitrification, Scale, "", "WFPS at whcih N2O denitrification stops, %", "ISE_phi_mx_N2O", T::Whole,
       AT(p.phi_mx_N2O), Pct, 0, 100, 1},
      {Denitrification, Scale, "", "Curvature", "SSE_q_DeNitr", T::Float, AT(p.q_DeNitr), 1, 0.1, 20, 0.1},

      {Volatilization, "", "", "Percent of urea inputs volatilized at reference ET, %N / day", "SSE_UreaVolat_frac",
       T::Float, AT(p.UreaVolat_frac), Pct, 0, 100, 0.1},
      {Volatilization, "", "",
       "NH4 in the top soil layer volatilized at reference soil evaporation, %N / day", "SSE_k_volat", T::Float,
       AT(p.K_volat), Pct, 0, 100, 0.01},
      {Volatilization, "", "", "Reference evapotranspiration (ET), mm / day", "ISE_Evap_volat_ref", T::Whole,
       AT(p.Evap_volat_ref), 1, 1, 50, 1},

      {Adsorption, "", "", "Max adsorbed at saturation, mg / kg", "SSE_NuAd_mx_NH4", T::Float, AT(p.NuAd_mx[csNH4]), 1,
       0, 100000, 1},
      {Adsorption, "", "", "Ratio of adsorbed to solution NH4 concentration at low nutrient levels", "SSE_NuAd_al_NH4",
       T::Float, AT(p.NuAd_al[csNH4]), 1, 0, 1000000, 1},

      {Litter, LitterDecay, "", "Rate, % / day", "SSE_kLitter_ref", T::Float, AT(p.kLitter_ref), Pct, 0, 100, 0.01,
       H::Days, "Lbl_HL_Litter"},
      {Litter, LitterDecay, "", "Efficiency, %", "SSE_Y_Litter", T::Float, AT(p.Y_Litter), Pct, 0, 100, 1},
      {Litter, LitterDecay, "", "Soil incorporation, % / day", "SSE_kLitter2Soil", T::Float, AT(p.kLitter2soil), Pct, 0,
       100, 0.01, H::Days, "Lbl_HL_Litter2Soil"},
      {Litter, LitterInit, "", "d.wt, t / ha", "SSE_WLitter_0", T::Float, AT(p.WLitter_0), Mass, 0, 100, 0.1},
      {Litter, LitterInit, "", "C / N", "ISE_fNuLitter_0_N", T::CN, AT(p.fNuLitter_0[elN]), 1, 1, 1000, 1},

      {Dung, DungDecay, "", "Rate, % / day", "SSE_kDung", T::Float, AT(p.kDung), Pct, 0, 100, 0.01, H::Days,
       "Lbl_HL_Dung"},
      {Dung, DungDecay, "", "Efficiency, %", "SSE_Y_Dung", T::Float, AT(p.Y_Dung), Pct, 0, 100, 1},
      {Dung, DungDecay, "", "Soil incorporation, % / day", "SSE_kDung2Soil", T::Float, AT(p.kDung2soil), Pct, 0, 100,
       0.01, H::Days, "Lbl_HL_Dung2Soil"},
      {Dung, DungInit, "", "d.wt, t / ha", "SSE_WDung_0", T::Float, AT(p.WDung_0), Mass, 0, 100, 0.1},
      {Dung, DungInit, "", "C / N", "ISE_fNuDung_0_N", T::CN, AT(p.fNuDung_0[elN]), 1, 1, 1000, 1},

      {Urine, "", "", "Depth to which urine is incorporated, cm", "CB_dUrine2soil", T::Depth, AT(p.dUrine2soil), 1, 0, 0,
       0},
      {Patch, "", "", "Patch area decay rate, % / day", "SSE_lam_p", T::Float, AT(p.lam_p), Pct, 0, 100, 0.1},

      {Temperature, "", "", "Minimum temperature, °C", "SSE_Temp_mn", T::Float, AT(p.Temp_mn), 1, -20, 19.9, 0.1},
      {Temperature, "", "", "Optimum temperature, °C", "SSE_Temp_opt", T::Float, AT(p.Temp_opt), 1, 0, 60, 0.1},
      {Temperature, "", "", "Curvature", "SSE_Temp_q", T::Float, AT(p.Temp_q), 1, 0.1, 20, 0.1},

      {Water, "", "", "Curvature", "SSE_th_q", T::Float, AT(p.th_q), 1, 0.1, 20, 0.1},
  };
  // Every call returns the same static table; its Page and Group pointers refer to the nupage
  // constants and the captions above, so they stay valid for the program's life.
  return fields;
}

#undef AT

}  // namespace verda::ui
