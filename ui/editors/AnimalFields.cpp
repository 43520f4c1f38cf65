// The animal editor's parameter table. Fractions show as percent (× 100); the pasture mass for
// half maximum intake shows in t dry weight / ha (kg C / ha ÷ 450).
#include "ui/editors/AnimalFields.h"

namespace verda::ui {

namespace {

// AT makes a captureless lambda that converts to the plain function pointer At. It returns the
// address of one member of the given TAnimalParams, for example AT(p.Wb) returns &p.Wb. The
// address carries no type, so readers must cast it to Single or Integer according to the field's
// Type.
#define AT(expr) [](TAnimalParams& p) -> void* { return &(expr); }

using T = TAnimalFieldType;
using I = TIllustrationKind;
// Shown value = stored fraction × 100. Example: a stored fFmn of 0.05 shows as 5. The limits 0 ..
// 100 are in shown units, so the stored range is 0 .. 1.
constexpr double Pct = 100;
// Turns kg C / ha into t dry weight / ha. Example: a stored Wpas_h_I of 900 shows as 900 / 450 = 2
// t / ha. The limits 0.1 .. 10 t / ha correspond to stored values 45 .. 4500.
constexpr double TDW = 1.0 / 450;

}  // namespace

// The list of 13 page captions is built once, on the first call. Index 0 holds page 1, so a
// field's Page n has caption n - 1; for example Page 10 is "Trampling".
const std::vector<const char*>& AnimalPageCaptions() {
  static const std::vector<const char*> pages = {
      "Animal",    "Growth",           "Energy parameters", "Intake",   "Pasture substitution",
      "Early growth", "Pregnancy",     "Lactation",         "Milk composition", "Trampling",
      "Nitrogen",  "Methane",          "Parameter comparison"};
  return pages;
}

const std::vector<TAnimalField>& AnimalFields() {
  // The fields are grouped by page, 2 through 12 in order; page 1 ("Animal") and page 13
  // ("Parameter comparison") have none. Min, Max and Increment are in shown units. A WholeOfSingle
  // field shows a scaled Single as a whole number: a dig_ref of 0.65 shows as 65 within 50 .. 75.
  // The trampling and methane fields are the ones that do not mark the set changed.
  static const std::vector<TAnimalField> fields = {
      {2, "SSE_Wb", "Birth weight, kg", T::Float, AT(p.Wb), 1, 0, 1000, 0.1, I::Growth, true},
      {2, "SSE_Wmx", "Normal mature weight, kg", T::Float, AT(p.Wmx_opt), 1, 0, 10000, 1, I::Growth, true},
      {2, "SSE_Fmn_frac", "Fat at birth, also minimum fat, %", T::Float, AT(p.fFmn), Pct, 0, 100, 0.1, I::Growth,
       true},
      {2, "SSE_Fmx_opt_frac", "Fat at normal mature weight, %", T::Float, AT(p.fFmx_opt), Pct, 0, 100, 0.1,
       I::Growth, true},
      {2, "SSE_Fmx_mx_frac", "Fat at maximum mature weight, %", T::Float, AT(p.fFmx_mx), Pct, 0, 100, 0.1, I::Growth,
       true},
      {2, "SSE_W_H2P", "Water to protein ratio", T::Float, AT(p.W_H2P), 1, 0, 5, 0.1, I::Growth, true},
      {2, "SSE_mu_Pg", "Protein Gompertz coefficient, % / day", T::Float, AT(p.mu_Pg), Pct, 0, 100, 0.01, I::Growth,
       true},
      {2, "SSE_k_P", "Protein degradation, % / day", T::Float, AT(p.k_P), Pct, 0, 100, 0.01, I::Growth, true},
      {2, "SSE_k_Fg", "Fat growth coefficient, (% / protein) / day", T::Float, AT(p.k_Fg), Pct, 0, 1000, 0.1,
       I::Growth, true},
      {2, "SSE_k_Fd", "Fat degradation coeff,\n( % kg fat / kg protein) / d", T::Float, AT(p.k_Fd), Pct, 0, 100,
       0.01, I::Growth, true},
      {2, "SSE_al_travel", "Activity energy, ( MJ / kg ) / day", T::Float, AT(p.al_travel), 1, 0, 1000, 0.001,
       I::Growth, true},
      {2, "SSE_dW_F_mx_mature", "Max mature fat growth rate, kg / day", T::Float, AT(p.dW_F_mx_mature), 1, 0, 1,
       0.01, I::Growth, true},

      {3, "SSE_E_P", "Protein energy density, MJ / kg", T::Float, AT(p.E_P), 1, 0, 100, 0.1, I::Growth, true},
      {3, "SSE_E_F", "Fat energy density, MJ / kg", T::Float, AT(p.E_F), 1, 0, 100, 0.1, I::Growth, true},
      {3, "SSE_Y_Pg", "Efficiency of protein synthesis, %", T::Float, AT(p.Y_Pg), Pct, 0, 100, 1, I::Growth, true},
      {3, "SSE_Y_Fg", "Efficiency of fat synthesis, %", T::Float, AT(p.Y_Fg), Pct, 0, 100, 1, I::Growth, true},
      {3, "SSE_Y_Pd", "Efficiency of protein degradation, %", T::Float, AT(p.Y_Pd), Pct, 0, 100, 1, I::Growth, true},
      {3, "SSE_Y_Fd", "Efficiency of fat degradation, %", T::Float, AT(p.Y_Fd), Pct, 0, 100, 1, I::Growth, true},
      {3, "SSE_E_UN", "Energy cost of urine, MJ / ( kg urine N )", T::Float, AT(p.E_UN), 1, 0, 1000, 1, I::Growth,
       true},
      {3, "SSE_E_Lactose", "Lactose energy density, MJ / kg", T::Float, AT(p.E_Lactose), 1, 0, 100, 0.1,
       I::Lactation, true},
      {3, "SSE_muB", "Rumen microbial degradation coefficient, % / day", T::Float, AT(p.muB), Pct, 0, 100, 0.1,
       I::Growth, true},

      {4, "SSE_Wpas_h_I", "Pasture dry weight for half maximum intake, t / ha", T::Float, AT(p.Wpas_h_I), TDW, 0.1,
       10, 0.01, I::Pasture, true},
      {4, "SSE_q_pas_I", "Curvature coefficient", T::Float, AT(p.q_pas_I), 1, 0.1, 10, 0.1, I::Pasture, true},
      {4, "ISE_dig_ref", "Reference digestibility, %", T::WholeOfSingle, AT(p.dig_ref), Pct, 50, 75, 1,
       I::Digestibility, true},
      {4, "ISE_dig_h", "Digestibility for half maximum intake", T::WholeOfSingle, AT(p.dig_h), Pct, 10, 50, 1,
       I::Digestibility, true},
      {4, "SSE_q_dig_I", "Curvature coefficient", T::Float, AT(p.q_dig_I), 1, 0, 5, 0.1, I::Digestibility, true},

      {5, "ISE_fF_mn", "Minimum dietary fibre, %", T::WholeOfSingle, AT(p.fF_mn), Pct, 20, 80, 1, I::None, true},
      {5, "SSE_gam_sub", "Substitution coefficient, kg pasture / kg supplement", T::Float, AT(p.gam_sub), 1, 0, 1,
       0.01, I::None, true},

      {6, "ISE_Intake_days_mx", "Days to full rumen development", T::Whole, AT(p.intake_days_mx), 1, 0, 150, 1,
       I::Age, true},
      {6, "SSE_Intake_days_sf", "Curvature coeffcient", T::Float, AT(p.intake_days_sf), 1, 1, 10, 0.1, I::Age, true},

      {7, "ISE_tau_preg", "Pregnancy days", T::Whole, AT(p.tau_Preg), 1, 50, 400, 1, I::Lactation, true},
      {7, "ISE_lam_preg", "Fraction of pregnancy duration to 50% foetal birth weight, %", T::WholeOfSingle,
       AT(p.lam_Preg), Pct, 10, 90, 1, I::Lactation, true},
      {7, "ISE_n_foetus", "Number of foetuses", T::Whole, AT(p.n_foetus), 1, 1, 3, 1, I::Lactation, true},

      {8, "ISE_lact_days", "Lactation duration, days", T::Whole, AT(p.lact_days), 1, 5, 365, 1, I::Lactation, true},
      {8, "ISE_Ilact_dymx", "Time to full potential intake, days", T::Whole, AT(p.Ilact_dymx), 1, 5, 365, 1,
       I::Lactation, true},
      {8, "SSE_Ilact_mx_sf", "Maximum intake scale factor", T::Float, AT(p.Ilact_mx_sf), 1, 1, 5, 0.01, I::Lactation,
       true},
      {8, "SSE_Ilact_al_1", "Pre-max curvature coefficient", T::Float, AT(p.Ilact_al_1), 1, 0.1, 10, 0.01,
       I::Lactation, true},
      {8, "SSE_Ilact_al_2", "Post-max curvature coefficient", T::Float, AT(p.Ilact_al_2), 1, 0.1, 10, 0.01,
       I::Lactation, true},
      {8, "ISE_Flact_dy0", "Duration of compulsory fat decay, days", T::Whole, AT(p.Flact_dy0), 1, 5, 365, 1,
       I::Lactation, true},
      {8, "SSE_dWfd_lact_mx", "Maximum compulsory fat loss, kg / day", T::Float, AT(p.dWfd_lact_mx), 1, 0, 5, 0.01,
       I::Lactation, true},

      {9, "SSE_fFat_milk", "Milk fat proportion, %", T::Float, AT(p.fFat_milk), Pct, 1, 10, 0.01, I::Lactation, true},
      {9, "SSE_fProtein_milk", "Milk protein proportion, %", T::Float, AT(p.fProtein_milk), Pct, 1, 10, 0.01,
       I::Lactation, true},
      {9, "SSE_fLactose_milk", "Milk lactose proportion, %", T::Float, AT(p.fLactose_milk), Pct, 1, 10, 0.01,
       I::Lactation, true},
      {9, "ISE_Y_L", "Efficiency of milk production, %", T::WholeOfSingle, AT(p.Y_L), Pct, 5, 100, 1, I::Lactation,
       true},
      {9, "SSE_rho_milk", "Milk density, kg / L", T::Float, AT(p.rho_milk), 1, 0.5, 2, 0.01, I::Lactation, true},
      {9, "ISE_dig_milk", "Milk digestibility, %", T::WholeOfSingle, AT(p.dig_milk), Pct, 5, 100, 1, I::Lactation,
       true},

      // The two trampling fractions: their captions name the stock densities tf_sd_1 and tf_sd_2.
      {10, "ISE_tf_f_1", "Daily % trampling of standing dead at ", T::WholeOfSingle, AT(p.tf_f_1), Pct, 0, 100, 1,
       I::Trampling, false},
      {10, "ISE_tf_f_2", "Daily % trampling of standing dead at ", T::WholeOfSingle, AT(p.tf_f_2), Pct, 1, 100, 1,
       I::Trampling, false},

      {11, "ISE_Urine_events", "Urine events per day", T::Whole, AT(p.Urine_events), 1, 1, 100, 1, I::None, true},
      {11, "SSE_Urine_area", "Urine event area, m2", T::Float, AT(p.Urine_area), 1, 0, 5, 0.01, I::None, true},

      {12, "SSE_lam_CH4_ref",
       "Proportion of digestible energy intake lost as methane at reference NDF composition", T::Float,
       AT(p.lamCH4ref), 1, 0, 10, 0.001, I::None, false},
      {12, "ISE_f_F_CH4_ref", "Reference NDF composition of feed for methane calculations, %", T::WholeOfSingle,
       AT(p.fF_pas_CH4_ref), Pct, 20, 80, 1, I::None, false},
  };
  // Each call returns the same static vector, so Name, Caption and At stay valid for the life of
  // the program.
  return fields;
}

#undef AT

}  // namespace verda::ui
