// Records of one animal mob: parameters, supplements, feeding rules, the pasture on offer, the
// day's intake, the body state and the excreta, as exchanged with the driver and the editor.
#pragma once

#include "model/KWStuff.h"

namespace verda {

using TSp5ArrayS = TBoundArray<Single, 1, 5>;
using TFeedOrderArrayI = TBoundArray<Integer, 1, 6>;
using TStep2ArrayS = TBoundArray<Single, 1, 2>;
using TIntakeTableS = TBoundArray<Single, 0, 100>;

// Every field starts at zero. The defaulted equality at the end compares the fields one by one, so
// a record that holds a NaN is never equal even to a copy of itself, while 0 and -0 compare equal.
struct TAnimalParams {
  Single Wb = 0, Wmx_opt = 0, fFmn = 0, fFmx_opt = 0, fFmx_mx = 0, W_H2P = 0;
  Single W_Pb = 0, W_Fb = 0, W_Hb = 0, W_Pmx = 0, W_Fmx_opt = 0, W_Fmx_mx = 0, W_Hmx = 0;
  Single dW_F_mx_mature = 0, mu_Pg = 0, D_Pg = 0, k_P = 0, k_Fd = 0, k_Fg = 0, al_travel = 0;
  Single E_P = 0, E_F = 0, Y_Pg = 0, Y_Fg = 0, Y_Pd = 0, Y_Fd = 0, E_UN = 0, E_D = 0;
  Single muB = 0, lamCH4ref = 0, fF_pas_CH4_ref = 0, fBN = 0;
  // Urine_events, tau_Preg, n_foetus and the other Integer fields are whole numbers. Any value
  // that is read back into them is truncated.
  Integer Urine_events = 0;
  Single Urine_area = 0, W_kid_b = 0;
  Integer tau_Preg = 0;
  Single lam_Preg = 0, preg_E_fac = 0, k_foetus = 0, gam_Preg = 0;
  Integer n_foetus = 0;
  Single E_Lactose = 0, Y_L = 0;
  bool Implement_milk_mx = false;
  Single Ilact_al_1 = 0, Ilact_al_2 = 0;
  Integer Ilact_dymx = 0;
  Single Ilact_mx_sf = 0;
  Integer Flact_dy0 = 0;
  Single dWfd_lact_mx = 0;
  Integer lact_days = 0;
  Single fProtein_milk = 0, fFat_milk = 0, fLactose_milk = 0, E_milk_L = 0, E_milk_solids = 0;
  Single rho_milk = 0, fMilkSolids = 0;
  TElArrayS fNu_milk{};
  Single dig_milk = 0, fP_crit = 0, fS_pas_ref = 0, dig_ref = 0, dig_h = 0, q_dig_I = 0;
  Integer intake_days_mx = 0;
  Single intake_days_sf = 0, Wpas_ref_I = 0, Wpas_h_I = 0, q_pas_I = 0;
  Single fn_Ipas_mx = 0, fn_Idig_mx = 0, gam_sub = 0, fF_mn = 0;
  Integer tf_sd_1 = 0, tf_sd_2 = 0;
  Single tf_f_1 = 0, tf_f_2 = 0;
  // A defaulted operator== is defined as deleted if any member has no ==. A new field must
  // therefore be comparable, or the record loses its equality.
  friend bool operator==(const TAnimalParams&, const TAnimalParams&) = default;
};

// One supplement kind; fS is always 1 - fF - fP and digTot is computed from the others.
struct TAnimalSupp {
  // A fresh record has all five fields at zero, fS included. The relations in the comment above
  // hold only once something fills the record.
  Single fF = 0, fP = 0, fS = 0, digF = 0, digTot = 0;
  friend bool operator==(const TAnimalSupp&, const TAnimalSupp&) = default;
};

// Feeding rules of one physiological stage; amounts in kg C per head per day.
struct TFeedMan_an {
  // There are minimum and maximum pairs for two feeds, a lone maximum for a third, and a cap on
  // the total. Amounts use the unit given above.
  Single Conc_an_mn = 0, Conc_an_mx = 0, MR_an_mn = 0, MR_an_mx = 0, Frg_an_mx = 0, Itot_mx = 0;
  bool Implement_Itot_mx = false;
  // FeedOrder holds six Integer entries, indexed 1 to 6, and all are 0 in a fresh record.
  TFeedOrderArrayI FeedOrder{};
  friend bool operator==(const TFeedMan_an&, const TFeedMan_an&) = default;
};

// Switches supplementary feeding of dry, non-pregnant mature animals on and off.
struct TFeedMan_Wt_an {
  bool AlwaysAvailable = false;
  // Start and stop levels are kept separately for the animal and for the pasture. Nothing in the
  // record orders one level against the other.
  Single W_an_start = 0, W_an_stop = 0, W_pas_start = 0, W_pas_stop = 0;
  friend bool operator==(const TFeedMan_Wt_an&, const TFeedMan_Wt_an&) = default;
};

struct TAnimalPastureInputs {
  // The per-species arrays below are TSp5ArrayS, indexed 1 to 5. They therefore have room for at
  // most five species.
  Integer NoSp = 0;
  TElArraySps Wpasture_live_leaf{}, Wpasture_live_sheath{}, Wpasture_dead_leaf{}, Wpasture_dead_sheath{};
  TSp5ArrayS pref_sp{}, pref_sp_live{}, pref_sp_leaf{};
  TSp5ArrayS fF_leaf_live{}, fF_leaf_dead{}, fF_sheath_live{}, fF_sheath_dead{};
  TSp5ArrayS fP_leaf_live{}, fP_leaf_dead{}, fP_sheath_live{}, fP_sheath_dead{};
  TSp5ArrayS fS_leaf_live{}, fS_leaf_dead{}, fS_sheath_live{}, fS_sheath_dead{};
  TSp5ArrayS digF_pas_live{}, digF_pas_dead{};
  // Both totals are stored rather than formed by the record. Nothing here keeps them in step with
  // the per-species arrays.
  Single Wpasture_tot = 0;
  Single dig_pas_tot = 0;
  friend bool operator==(const TAnimalPastureInputs&, const TAnimalPastureInputs&) = default;
};

struct TAnimalIntake {
  TElArraySps Intake_live_leaf_ha{}, Intake_live_sheath_ha{}, Intake_dead_leaf_ha{}, Intake_dead_sheath_ha{};
  Single Intake_pas_an_mx = 0;
  TElArrayS Intake_pas_ha{}, Intake_pas_an{};
  Single ME_intake_pas_an = 0;
  TElArrayS Intake_frg_ha{}, Intake_frg_an{};
  Single ME_intake_frg_an = 0;
  TElArrayS Intake_conc_ha{}, Intake_conc_an{};
  // The ME intakes of concentrate and MR are two-entry arrays, indexed 1 to 2. The pasture, forage
  // and milk ME intakes are single values.
  TStep2ArrayS ME_intake_conc_an{};
  TElArrayS Intake_MR_ha{}, Intake_MR_an{};
  TStep2ArrayS ME_intake_MR_an{};
  Single Intake_milk = 0, Intake_milk_req = 0;
  TElArrayS Intake_milk_an{}, Intake_milk_ha{};
  Single ME_intake_milk_an = 0;
  TElArrayS Intake_tot_ha{}, Intake_tot_an{};
  Single ME_intake_an = 0;
  Single Intake_pas_frac = 0;
  friend bool operator==(const TAnimalIntake&, const TAnimalIntake&) = default;
};

// Reference intake at 101 points of growth from birth to maturity, built by Init.
struct TAnimalI_Wref {
  Single phi_ref = 0;
  // The three tables each run from index 0 to 100, which gives the 101 points.
  TIntakeTableS arrWP{}, arrW{}, arr_I_pas_ref{};
  Single Imx_pas_ref = 0;
  friend bool operator==(const TAnimalI_Wref&, const TAnimalI_Wref&) = default;
};

struct TAnimalVars {
  Single W_P = 0, W_F = 0, W_H = 0, W = 0, W_foetus = 0;
  Single dW_P_pot = 0, dW_P_decay = 0, dW_P_net = 0, dW_F_opt = 0, dW_F_mx = 0, dW_F_net = 0;
  Single dW_foetus_net = 0;
  Single ME_P_growth = 0, ME_P_growth_req = 0, ME_P_decay = 0, ME_P_maint = 0, ME_P_maint_req = 0;
  Single ME_P_maint_net_req = 0, ME_P_maint_net = 0, ME_F_growth_mx_req = 0, ME_F_growth_opt_req = 0;
  Single ME_F = 0, ME_lact_mx_req = 0, ME_travel = 0, ME_travel_req = 0, ME_preg = 0, ME_preg_req = 0;
  Single ME_lact = 0, Milk = 0, Milk_mx = 0, Milk_solids = 0;
  Single ME_intake_opt_req = 0, ME_intake_mx_req = 0, ME_intake_maint_net_req = 0, dig_tot = 0;
  // Balance is the only array among the body state's fields.
  TElArrayS Balance{};
  friend bool operator==(const TAnimalVars&, const TAnimalVars&) = default;
};

// Excreta and respiration of one head per day, kg.
struct TAnimalOutputs {
  // Dung and urine are per-element arrays. Respiration is three single amounts.
  TElArrayS Nu_dung{}, Nu_urine{};
  Single Resp_C = 0, Resp_CO2 = 0, Resp_CH4 = 0;
  friend bool operator==(const TAnimalOutputs&, const TAnimalOutputs&) = default;
};

}  // namespace verda
