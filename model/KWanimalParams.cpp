/*
 * Fills default parameters by animal type, derives the dependent body, pregnancy, intake and milk
 * constants from them, and gives each feed its energy value per kg and methane coefficient.
 * SetDefs fills the common values, then the sheep, cattle or dairy set, then calls SetParams.
 * Growth and intake code read the derived fields that SetParams fills, so it must follow any
 * change to the raw parameters. The supplement setters complete each feed's composition and store
 * the energy value the intake steps multiply by.
 */
#include <cmath>

#include "model/KWMath.h"
#include "model/KWanimal.h"
#include "model/KWanimalConst.h"

namespace verda {

using namespace animal;

void TKWanimal::SetDefs() {
  TKWclass::SetDefs();
  TAnimalParams& p = FParams;
  p.k_Fd = 0.005f;
  p.al_travel = 0.025f;
  p.E_P = 23.6f;
  p.E_F = 39.3f;
  p.Y_Pg = 0.48f;
  p.Y_Fg = 0.71f;
  p.Y_Pd = 0.9f;
  p.Y_Fd = 0.95f;
  p.E_UN = 30;
  p.E_D = 0;
  p.lamCH4ref = 0.09f;
  p.fF_pas_CH4_ref = 0.65f;
  p.fBN = 0.1f;
  p.gam_sub = 0.8f;
  p.fF_mn = 0.35f;
  p.lam_Preg = 0.8f;
  p.gam_Preg = 1;
  p.n_foetus = 1;
  p.Y_L = 0.6f;
  p.Implement_milk_mx = false;
  p.E_Lactose = 16.5f;
  p.fP_crit = 0.15f;
  p.fS_pas_ref = 0.2f;
  p.dig_ref = 0.7f;
  p.dig_h = 0.5f;
  p.q_dig_I = 2;
  p.rho_milk = 1.03f;
  p.dig_milk = 0.9f;

  SetConc(TAnimalSupp{0.2f, 0.15f, 0, 0.6f, 0});
  SetMR(TAnimalSupp{0.3f, 0.2f, 0, 0.6f, 0});
  SetForage(TAnimalSupp{0.5f, 0.2f, 0, 0.6f, 0});

  // Type 2 selects cattle, 3 dairy, and any other value sheep.
  if (FAnimalType == 2) {
    SetDefsCattle();
  } else if (FAnimalType == 3) {
    SetDefsDairy();
  } else {
    SetDefsSheep();
  }
  FPreg = false;
  FLact = false;
  SetParams(FParams);
  FMEintakeStrategy = 0;
  FMEintake_sf = 1;
  FMature = false;
  FIncludeGrowth = true;
}

void TKWanimal::SetDefsSheep() {
  FSD = 10;
  FCoreAnimalType = 1;
  TAnimalParams& p = FParams;
  p.Wb = 6;
  p.Wmx_opt = 60;
  p.fFmn = 0.1f;
  p.fFmx_opt = 0.25f;
  p.fFmx_mx = 0.33f;
  p.W_H2P = 3.5f;
  p.dW_F_mx_mature = 0.1f;
  p.mu_Pg = 0.04f;
  p.k_P = 0.03f;
  p.k_Fg = 0.2f;
  p.muB = 0.04f;
  p.Urine_events = 10;
  p.Urine_area = 0.1f;
  p.tau_Preg = 150;
  p.Implement_milk_mx = false;
  p.Ilact_al_1 = 0.8f;
  p.Ilact_al_2 = 1.5f;
  p.Ilact_dymx = 50;
  p.Ilact_mx_sf = 1.5f;
  p.Flact_dy0 = 50;
  p.dWfd_lact_mx = 0.1f;
  p.lact_days = 100;
  p.fProtein_milk = 0.05f;
  p.fFat_milk = 0.06f;
  p.fLactose_milk = 0.06f;
  p.intake_days_mx = 100;
  p.intake_days_sf = 3;
  p.Wpas_ref_I = 900;
  p.Wpas_h_I = 225;
  p.q_pas_I = 1.5f;
  p.tf_sd_1 = 10;
  p.tf_sd_2 = 100;
  p.tf_f_1 = 0.02f;
  p.tf_f_2 = 0.1f;
}

void TKWanimal::SetDefsCattle() {
  FSD = 1;
  FCoreAnimalType = 2;
  TAnimalParams& p = FParams;
  p.Wb = 50;
  p.Wmx_opt = 600;
  p.fFmn = 0.06f;
  p.fFmx_opt = 0.3f;
  p.fFmx_mx = 0.45f;
  p.W_H2P = 3;
  p.dW_F_mx_mature = 0.3f;
  p.mu_Pg = 0.012f;
  p.k_P = 0.023f;
  p.k_Fg = 0.03f;
  p.muB = 0.04f;
  p.Urine_events = 10;
  p.Urine_area = 0.5f;
  p.tau_Preg = 280;
  p.Implement_milk_mx = true;
  p.Ilact_al_1 = 0.8f;
  p.Ilact_al_2 = 0.5f;
  p.Ilact_dymx = 80;
  p.Ilact_mx_sf = 1.3f;
  p.Flact_dy0 = 80;
  p.dWfd_lact_mx = 0.5f;
  p.lact_days = 200;
  p.fProtein_milk = 0.03f;
  p.fFat_milk = 0.043f;
  p.fLactose_milk = 0.046f;
  p.intake_days_mx = 100;
  p.intake_days_sf = 3;
  p.Wpas_ref_I = 900;
  p.Wpas_h_I = 315;
  p.q_pas_I = 1.5f;
  p.tf_sd_1 = 2;
  p.tf_sd_2 = 20;
  p.tf_f_1 = 0.02f;
  p.tf_f_2 = 0.1f;
}

void TKWanimal::SetDefsDairy() {
  // Dairy starts from the cattle set and overrides only its lactation values.
  SetDefsCattle();
  FCoreAnimalType = 3;
  TAnimalParams& p = FParams;
  p.Implement_milk_mx = false;
  p.Ilact_al_1 = 0.9f;
  p.Ilact_mx_sf = 2;
  p.Flact_dy0 = 95;
  p.dWfd_lact_mx = 1.5f;
  p.lact_days = 300;
}

void TKWanimal::SetParams(const TAnimalParams& value) {
  FParams = value;
  TAnimalParams& p = FParams;
  // At birth, fat is fFmn of birth weight, and the rest splits protein to water as 1 to W_H2P. For
  // sheep: fat 0.6, protein 5.4 / 4.5 = 1.2, water 4.2.
  p.W_Fb = static_cast<Single>(double(p.fFmn) * p.Wb);
  p.W_Pb = static_cast<Single>(double(p.Wb) * (1.0 - p.fFmn) / (1.0 + p.W_H2P));
  p.W_Hb = static_cast<Single>(double(p.W_H2P) * p.W_Pb);
  p.W_Fmx_opt = static_cast<Single>(double(p.Wmx_opt) * p.fFmx_opt);
  // The maximum fat gives fraction fFmx_mx on the same fat-free mass as the mature optimum; for
  // sheep 60 * 0.33 * 0.75 / 0.67 = 22.16, against 15 at the optimum, with mature protein 45 / 4.5
  // = 10.
  p.W_Fmx_mx = static_cast<Single>(double(p.Wmx_opt) * p.fFmx_mx * (1.0 - p.fFmx_opt) / (1.0 - p.fFmx_mx));
  p.W_Pmx = static_cast<Single>(double(p.Wmx_opt) * (1.0 - p.fFmx_opt) / (1.0 + p.W_H2P));
  p.W_Hmx = static_cast<Single>(double(p.W_H2P) * p.W_Pmx);
  // D_Pg makes the potential protein gain at birth mu_Pg * W_Pb; for sheep it is 0.04 / ln(10 /
  // 1.2) = 0.0189.
  p.D_Pg = static_cast<Single>(p.mu_Pg / std::log(double(p.W_Pmx) / p.W_Pb));
  p.W_kid_b = static_cast<Single>(2.0 * p.Wb / (p.n_foetus + 1.0));
  // The foetus doubles every tau_Preg * (1 - lam_Preg) days; for sheep that is 30 days, a rate of
  // 0.0231 a day.
  p.k_foetus = static_cast<Single>(std::log(2.0) / (p.tau_Preg * (1.0 - p.lam_Preg)));
  p.preg_E_fac = static_cast<Single>((double(p.fFmn) * p.E_F / p.Y_Fg + (double(p.W_Pb) / p.Wb) * p.E_P / p.Y_Pg) *
                                     (p.gam_Preg + 1.0) * p.n_foetus);
  p.fn_Ipas_mx = 1;
  // Each factor is the reciprocal of its scale function at the reference, evaluated right after
  // the field is set to 1; EatPasture multiplies the pasture factor into the maximum intake.
  p.fn_Ipas_mx = static_cast<Single>(1.0 / fn_I_Wpas_sf(p.Wpas_ref_I));
  p.fn_Idig_mx = 1;
  p.fn_Idig_mx = static_cast<Single>(1.0 / fn_I_dig_sf(p.dig_ref));
  p.fMilkSolids = static_cast<Single>((double(p.fFat_milk) + p.fProtein_milk) * p.rho_milk);
  // Energy per litre is density times the fat, protein and lactose energies; for sheep 1.03 *
  // (2.358 + 1.18 + 0.99) = 4.66.
  p.E_milk_L = static_cast<Single>(double(p.rho_milk) * (double(p.fFat_milk) * p.E_F + double(p.fProtein_milk) * p.E_P +
                                                          double(p.E_Lactose) * p.fLactose_milk));
  p.E_milk_solids = static_cast<Single>(double(p.E_milk_L) / p.fMilkSolids);
  p.fNu_milk[elC] = static_cast<Single>(fC_protein * p.fProtein_milk + fC_fat * p.fFat_milk + fC_lactose * p.fLactose_milk);
  p.fNu_milk[elN] = static_cast<Single>(fN_protein * p.fProtein_milk);
}

Single TKWanimal::fn_ECH4_coeff(Single dig, Single fF) const {
  // The methane coefficient scales with the root of the fibre fraction over its reference; a
  // non-finite result gives 0.
  const double r = std::sqrt(double(fF) / FParams.fF_pas_CH4_ref) * GrossEnergy * dig * FParams.lamCH4ref;
  return std::isfinite(r) ? static_cast<Single>(r) : 0.0f;
}

// A feed whose energy cannot be computed (a negative fibre fraction, a zero reference fibre) has
// no energy value and no methane.
Single TKWanimal::fn_Iphi(Single& dig, Single& ECH4_coeff, Single fF, Single digF, Single fP, Single fS) const {
  // Total digestibility is written back to the caller: fibre at digF, and protein and soluble
  // matter at DigProtein.
  dig = static_cast<Single>(double(digF) * fF + DigProtein * fP + DigProtein * fS);
  const double ech4 = std::sqrt(double(fF) / FParams.fF_pas_CH4_ref) * GrossEnergy * dig * FParams.lamCH4ref;
  if (!std::isfinite(ech4)) {
    ECH4_coeff = 0;
    return 0;
  }
  ECH4_coeff = static_cast<Single>(ech4);
  // Energy per kg is digestible gross energy less methane and less E_UN per unit of the N term,
  // scaled by C2DW.
  const double r =
      (GrossEnergy * dig - ECH4_coeff - (DigNperProtein * fP - double(FParams.fBN) * FParams.muB) * FParams.E_UN) * C2DW;
  return std::isfinite(r) ? static_cast<Single>(r) : 0.0f;
}

namespace {

TAnimalSupp Completed(const TAnimalSupp& value) {
  TAnimalSupp s = value;
  // The soluble fraction is whatever fibre and protein leave.
  s.fS = static_cast<Single>(1.0 - s.fF - s.fP);
  return s;
}

}  // namespace

void TKWanimal::SetConc(const TAnimalSupp& value) {
  FConc = Completed(value);
  phi_conc_ME_ = fn_Iphi(FConc.digTot, ECH4_coeff_conc_, FConc.fF, FConc.digF, FConc.fP, FConc.fS);
}

void TKWanimal::SetMR(const TAnimalSupp& value) {
  FMR = Completed(value);
  phi_MR_ME_ = fn_Iphi(FMR.digTot, ECH4_coeff_MR_, FMR.fF, FMR.digF, FMR.fP, FMR.fS);
}

void TKWanimal::SetForage(const TAnimalSupp& value) {
  FForage = Completed(value);
  phi_frg_ME_ = fn_Iphi(FForage.digTot, ECH4_coeff_frg_, FForage.fF, FForage.digF, FForage.fP, FForage.fS);
}

}  // namespace verda
