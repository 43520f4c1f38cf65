// Records of a paddock: its parameters, its daily totals and per-species summaries, its mass
// balance and carbon exchange, and the fire settings its burn uses.
#pragma once

#include "model/KWStuff.h"

namespace verda {

struct TPaddockParams {
  Single area = 10;           // ha
  Single k_dead = 0.3f;       // light extinction of dead material and sheath
  Single inclination = 0.03f;  // slope handed to the soil water component
  Single LatFlowLength = 200;  // m
  Single TreeCover = 0.2f;     // fraction of the paddock shaded by the tree layer
  bool ImplementTree = false;
  friend bool operator==(const TPaddockParams&, const TPaddockParams&) = default;
};

// Index 0 is the paddock total or weighted mean, 1..8 the species slots.
struct TPaddockVars {
  TPdkElArrayS Wtot{}, Wlive{}, Wdead{}, Wleaf{}, Wsheath{}, Wgrain{}, Wroot{};
  TPdkArrayS LeafStage{};
  TPdkArrayS dWnet{}, dWgross{};
  TPdkArrayS Wplant2soil{}, Wroot2soil{};
  TPdkArrayS gam_dead{};
  TPdkArrayS Pn_day{};
  TPdkLayerArrayS WrootL{};
  Single Transp = 0;
  TLayerArrayS TranspL{};
  TPdkArrayS fWtot{}, fWlive{}, fWdead{}, fWleaf{}, fWsheath{}, fWgrain{};
  TPdkArrayS GLF_water{};
  TPdkElArrayS GLF_nu{};
  TPdkElArrayS fNu_shoot{}, fNu_shoot_live{}, fNu_shoot_live_opt{}, fNu_shoot_dead{}, fNu_root{};
  Single Nfix = 0;
  TPdkArrayS Dig_live{}, Dig_dead{}, Dig_tot{};
  TPdkArrayS fF_leaf_live{}, fF_leaf_dead{}, fF_sheath_live{}, fF_sheath_dead{};
  TPdkArrayS fP_leaf_live{}, fP_leaf_dead{}, fP_sheath_live{}, fP_sheath_dead{};
  TPdkArrayS fS_leaf_live{}, fS_leaf_dead{}, fS_sheath_live{}, fS_sheath_dead{};
  TPdkArrayS LAI_live{}, LAI_dead{}, LAI_tot{};
  TPdkArrayS LI_live{}, LI_live_frac{};
  TPdkArrayS hsp{};
  Single LAI_sheath = 0, LI_dead = 0, LI_sheath = 0, LI_tot = 0, LI_tot_frac = 0;
  Single RootDepth = 0, RootDepth_zh = 0;
  Single WaterRootZone = 0, WaterProfile = 0, WaterTopLayer = 0;
};

// Accumulators run from 1 January; Balance and W_end are set on 31 December.
struct TPaddockBalVars {
  TElArrayS TotInputs{}, TotOutputs{};
  TElArrayS TotInputs_plant{}, TotOutputs_plant{};
  TElArrayS TotInputs_soil{}, TotOutputs_soil{};
  TElArrayS Balance{};
  TElArrayS W_start{}, W_end{};
  Single Cnet = 0;
  Single Cresp_An_pdk_C = 0, Cresp_An_pdk_CO2 = 0, Cresp_An_pdk_CH4 = 0;
  Single dWOrgC_Tot = 0;
  TOMPoolArrayS dWOrgC_pool_Tot{};
  Single Fire_COx = 0, Fire_CH4 = 0, Fire_N2O = 0;
};

// When fires happen and what a fire burns, emits and leaves as ash.
struct TFireParams {
  bool ImplementFire = false;
  Integer Fire_yr_ref = 1950;
  Integer FireFreq = 5;  // years between fires, at least 1
  Integer Fire_dy = 1;
  Integer Fire_mn = 9;
  bool FireRandom = false;
  Single eps_fire = 0.95f;  // fraction of herbage and litter burnt
  Single be_CH4 = 0.0015f;
  Single be_COx = 0.96f;
  Single be_N2O = 0.0075f;
  Single fN_ash = 0.033333335f;  // N:C of the ash
  Single gam_ash = 0.5f;         // fraction of the ash returned to the soil
  friend bool operator==(const TFireParams&, const TFireParams&) = default;
};

}  // namespace verda
