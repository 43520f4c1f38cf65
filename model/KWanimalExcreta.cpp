// Dung, urine, respiration and methane of the day, the daily C and N balance of the body, and
// the trampling of standing dead pasture.
#include <algorithm>

#include "model/KWanimal.h"
#include "model/KWanimalConst.h"

namespace verda {

using namespace animal;

void TKWanimal::CalcDynamics() {
  FOutputs = TAnimalOutputs{};
  TAnimalOutputs& o = FOutputs;
  TAnimalVars& v = FVars;
  const TAnimalParams& p = FParams;
  const TAnimalIntake& in = FIntake;
  const double IC = in.Intake_tot_an[elC];
  const double IN = in.Intake_tot_an[elN];

  o.Nu_dung[elC] = static_cast<Single>((1.0 - v.dig_tot + p.muB) * IC);

  const double fP_kid = double(p.W_Pb) / p.Wb;
  const double CrFoetus = FPreg ? (fP_kid * fC_protein + fC_fat * p.fFmn) * p.n_foetus * v.dW_foetus_net : 0.0;
  const double NrFoetus = FPreg ? p.n_foetus * double(v.dW_foetus_net) * fP_kid * fN_protein : 0.0;
  double Cr = fC_protein * v.dW_P_net + fC_fat * v.dW_F_net + CrFoetus;
  double Nr = fN_protein * v.dW_P_net + NrFoetus;
  if (FLact) {
    Cr += double(v.Milk) * p.fNu_milk[elC];
    Nr += double(v.Milk) * p.fNu_milk[elN];
  }

  const double M = C2DW * IC * p.fBN * p.muB;
  o.Nu_dung[elN] = static_cast<Single>(0.15 * IN + M);
  o.Nu_urine[elN] = static_cast<Single>(0.85 * IN - Nr - M);
  if (o.Nu_urine[elN] < 0) {
    if (FLact && FVDOptions.IncludeNutrient && p.fNu_milk[elN] > 0) {
      // Milk is cut to the N left; the cut milk's carbon is respired instead of leaving as milk.
      const double cut = v.Milk;
      v.Milk = static_cast<Single>(std::max(0.0, v.Milk + double(o.Nu_urine[elN]) / p.fNu_milk[elN]));
      v.Milk_solids = static_cast<Single>(double(v.Milk) * p.fMilkSolids);
      Cr -= (cut - v.Milk) * p.fNu_milk[elC];
      Nr -= (cut - v.Milk) * p.fNu_milk[elN];
    }
    if (FVDOptions.IncludeNutrient) LimitProteinToNitrogen(0.85 * IN - Nr - M, Cr);
    o.Nu_urine[elN] = 0;
  }

  o.Resp_C = static_cast<Single>(IC - o.Nu_dung[elC] - Cr);
  o.Resp_CH4 = static_cast<Single>((double(ECH4_coeff_pas_) * in.Intake_pas_an[elC] +
                                    double(ECH4_coeff_conc_) * in.Intake_conc_an[elC] +
                                    double(ECH4_coeff_MR_) * in.Intake_MR_an[elC] +
                                    double(ECH4_coeff_frg_) * in.Intake_frg_an[elC]) *
                                   C2DW / E_CH4_C);
  o.Resp_CO2 = static_cast<Single>(double(o.Resp_C) - o.Resp_CH4);

  // Milk leaves the body and the foetus's growth is retained, so the balance is zero when mass is
  // conserved; a milk cut for want of N after respiration was computed shows here.
  const double milkC = FLact ? double(v.Milk) * p.fNu_milk[elC] : 0.0;
  const double milkN = FLact ? double(v.Milk) * p.fNu_milk[elN] : 0.0;
  v.Balance[elC] = static_cast<Single>(double(W_start[elC]) - (fC_protein * v.W_P + fC_fat * v.W_F) + IC - o.Resp_C -
                                       o.Nu_dung[elC] - CrFoetus - milkC);
  if (FVDOptions.IncludeNutrient) {
    v.Balance[elN] = static_cast<Single>(double(W_start[elN]) - fN_protein * v.W_P + IN - o.Nu_dung[elN] -
                                         o.Nu_urine[elN] - NrFoetus - milkN);
  }
}

// The N eaten cannot cover the N retained (shortfall < 0): the protein that N would have formed is
// not formed, its carbon is respired, and the body's water follows its protein.
void TKWanimal::LimitProteinToNitrogen(double shortfall, double& Cr) {
  if (shortfall >= 0) return;
  TAnimalVars& v = FVars;
  const double dP = -shortfall / fN_protein;
  v.W_P = static_cast<Single>(double(v.W_P) - dP);
  v.dW_P_net = static_cast<Single>(double(v.dW_P_net) - dP);
  v.W_H = static_cast<Single>(double(FParams.W_H2P) * v.W_P);
  v.W = static_cast<Single>(double(v.W_P) + v.W_F + v.W_H + (FPreg ? v.W_foetus : 0.0f));
  Cr -= fC_protein * dP;
}

// Daily fraction of standing dead pasture trampled to litter: a rectangular hyperbola in stocking
// density through the two points of the parameters. Two points on a line through the origin give
// that line; a first point at zero density or two equal fractions give the constant asymptote.
Single TKWanimal::fn_trample() const {
  const TAnimalParams& p = FParams;
  if (!FOnPdk || double(p.tf_f_1) * p.tf_f_2 < 0.00001) return 0;
  const double f1 = p.tf_f_1, f2 = p.tf_f_2, s1 = p.tf_sd_1, s2 = p.tf_sd_2, sd = FSD;
  const double den = s2 * f1 - s1 * f2;
  if (den == 0) return s1 > 0 ? static_cast<Single>(f1 * sd / s1) : 0.0f;
  const double A = f1 * f2 * (s2 - s1) / den;
  if (A == f1 || s1 == 0) return sd > 0 ? static_cast<Single>(A) : 0.0f;
  const double B = f1 * A / (s1 * (A - f1));
  const double q = A + B * sd;
  return q != 0 ? static_cast<Single>(A * B * sd / q) : 0.0f;
}

}  // namespace verda
