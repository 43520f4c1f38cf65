// The animal editor's comparison table: 72 rows below the column numbers and set names, group
// headings in italics, each value shown scaled with two decimals.
#include "ui/editors/FrmAnimal.h"

namespace verda::ui {

namespace {

// One row of the animal comparison; the V macro's lambdas capture nothing, so they convert to
// these plain function pointers.
struct TRowSource {
  const char* Caption;
  double (*Value)(const TAnimalParams&);  // null: a heading, a plain label or an empty row
  bool Heading;
};

// Builds a lambda that reads one parameter times a scale: V(fFmn, Pct) with fFmn = 0.08 gives 8.
#define V(expr, scale) [](const TAnimalParams& p) { return double(p.expr) * (scale); }

// Pct shows fractions as percent; TDW divides pasture weights by 450, as ShowDerivedValues does
// for the reference pasture.
constexpr double Pct = 100;
constexpr double TDW = 1.0 / 450;

// Built once on first use; its order is the order of the table's rows. "Rumen dynamics" is not
// marked as a heading, so it shows as a plain label, and rows with an empty caption are spacers.
const std::vector<TRowSource>& Rows() {
  static const std::vector<TRowSource> rows = {
      {"Growth", nullptr, true},
      {"Animal weight and body composition", nullptr, true},
      {"Birth weight, kg", V(Wb, 1), false},
      {"Normal mature weight, kg", V(Wmx_opt, 1), false},
      {"Fat at birth, also minimum fat, %", V(fFmn, Pct), false},
      {"Fat at normal mature weight, %", V(fFmx_opt, Pct), false},
      {"Fat at maximum mature weight, %", V(fFmx_mx, Pct), false},
      {"Water to protein ratio", V(W_H2P, 1), false},
      {"Animal growth", nullptr, true},
      {"Protein Gompertz coefficient, % / day", V(mu_Pg, Pct), false},
      {"Protein degradation, % / day", V(k_P, Pct), false},
      {"Fat growth coefficient, ( % / protein ) / day", V(k_Fg, Pct), false},
      {"Fat degradation coefficient, ( % kg fat / kg protein ) / day", V(k_Fd, Pct), false},
      {"Activity energy, ( MJ / kg ) /  day", V(al_travel, 1), false},
      {"Potential fat growth in mature animals", nullptr, true},
      {"Max mature fat growth rate, kg / day", V(dW_F_mx_mature, 1), false},
      {"Energy coefficients", nullptr, true},
      {"Protein energy density, MJ / kg", V(E_P, 1), false},
      {"Fat energy density, MJ / kg", V(E_F, 1), false},
      {"Efficiency of protein synthesis, %", V(Y_Pg, Pct), false},
      {"Efficiency of fat synthesis, %", V(Y_Fg, Pct), false},
      {"Efficiency of protein degradation, %", V(Y_Pd, Pct), false},
      {"Efficiency of fat degradation, %", V(Y_Fd, Pct), false},
      {"Energy cost of urine, MJ / ( kg urine N )", V(E_UN, 1), false},
      {"Lactose energy density, MJ / kg ", V(E_Lactose, 1), false},
      {"Rumen dynamics", nullptr, false},
      {"Rumen microbial degradation coefficient, % / day", V(muB, Pct), false},
      {"", nullptr, false},
      {"Intake", nullptr, true},
      {"Intake in response to digestibility", nullptr, true},
      {"Reference digestibility, %", V(dig_ref, Pct), false},
      {"Digestibility for half maximum intake, %", V(dig_h, Pct), false},
      {"Curvature coefficient", V(q_dig_I, 1), false},
      {"Intake in response to available pasture", nullptr, true},
      {"Reference pasture d.wt", V(Wpas_ref_I, TDW), false},
      {"Pasture d.wt for half maximum intake, t / ha", V(Wpas_h_I, TDW), false},
      {"Curvature coefficient", V(q_pas_I, 1), false},
      {"Pasture substitution", nullptr, true},
      {"Substitution coefficient, kg pasture / kg supplement", V(gam_sub, 1), false},
      {"Early growth", nullptr, true},
      {"Days to full rumen development", V(intake_days_mx, 1), false},
      {"Curvature coefficient", V(intake_days_sf, 1), false},
      {"", nullptr, false},
      {"Pregnancy", nullptr, true},
      {"Pregnancy days", V(tau_Preg, 1), false},
      {"Fraction of preg duration to 50% foetal birth wt, %", V(lam_Preg, Pct), false},
      {"Number of foetuses", V(n_foetus, 1), false},
      {"", nullptr, false},
      {"Lactation", nullptr, true},
      {"Lactation scale functions", nullptr, true},
      {"Time to full potential intake, days", V(Ilact_dymx, 1), false},
      {"Maximum intake scale factor", V(Ilact_mx_sf, 1), false},
      {"Pre-max curvature coefficient", V(Ilact_al_1, 1), false},
      {"Post-max curvature coefficient", V(Ilact_al_2, 1), false},
      {"Duration of compulsory fat decay, days", V(Flact_dy0, 1), false},
      {"Maximum compulsory fat loss, kg / day", V(dWfd_lact_mx, 1), false},
      {"Milk composition", nullptr, true},
      {"Milk density, kg / L", V(rho_milk, 1), false},
      {"Milk fat proportion, %", V(fFat_milk, Pct), false},
      {"Milk protein proportion, %", V(fProtein_milk, Pct), false},
      {"Milk lactose proportion, %", V(fLactose_milk, Pct), false},
      {"Efficiency of milk production, %", V(Y_L, Pct), false},
      {"Milk digestibility, %", V(dig_milk, Pct), false},
      {"", nullptr, false},
      {"Trampling", nullptr, true},
      {"Daily % trampling of standing  dead at 2 animals / ha", V(tf_f_1, Pct), false},
      {"Daily % trampling of standing  dead at 20 animals / ha", V(tf_f_2, Pct), false},
      {"", nullptr, false},
      {"Nitrogen", nullptr, true},
      {"Urine events per day", V(Urine_events, 1), false},
      {"Urine event area, m2", V(Urine_area, 1), false},
      {"", nullptr, false},
  };
  return rows;
}

#undef V

}  // namespace

// Every set yields the same rows in the same order, so its values line up by row with the other
// columns of the comparison. Rows without a value function keep an empty value; a value is
// formatted six wide with two decimals, so a fraction of 0.45 scaled by Pct shows as " 45.00".
std::vector<TCompareRow> TFrmAnimal::CompareRows() {
  const TAnimalParams& p = FAnimal->Params();
  std::vector<TCompareRow> rows;
  for (const TRowSource& r : Rows()) {
    TCompareRow row{QString::fromUtf8(r.Caption), QString(), r.Heading};
    if (r.Value != nullptr) row.Value = QString::asprintf("%6.2f", r.Value(p));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace verda::ui
