// Daily state, outputs and environment of a plant, and the records of the operations on it:
// grazing intakes, crop yield and the temperature-stress series of a run.
#pragma once

#include <vector>

#include "model/ClimateTypes.h"
#include "model/KWStuff.h"

namespace verda {

constexpr int MaxCanopyLayers = 100;

// Leaf and sheath age classes 1..3 are live (youngest first), class 4 is standing dead.
using TAgeClassArrayS = TBoundArray<Single, 1, 4>;
using TElAgeClassArrayS = TElArray<TAgeClassArrayS>;
using TCanopyArrayS = TBoundArray<Single, 0, MaxCanopyLayers>;

struct TPlantVars {
  TElAgeClassArrayS Wleaf_ar{}, Wsheath_ar{};
  TElArrayS Wleaf_live{}, Wsheath_live{}, Wleaf_dead{}, Wsheath_dead{}, Wleaf{}, Wsheath{};
  TElArrayS Wshoot_live{}, Wshoot_dead{}, Wshoot{}, Wroot{}, Wgrain{};
  bool vswitch = false;
  Single Wr_depth = 0;
  TLayerArrayS Wr_L{}, fWr_L{};
  TElArrayS dWsh{}, dW_leaf{}, dW_sheath{}, dW_grain{}, dWr{};
  TElArrayS dWsh_net{}, dWr_net{};
  TElArrayS W_shoot2litter{};
  TElLayerArrayS W_root2soil{};
  Single gam_dead = 0;
  Single LAI_live = 0, LAI_dead = 0, LAI_tot = 0;
  Single ht = 0;
  Single Pg_day = 0, Pn_day = 0;
  Single Rm = 0, Rg = 0, RNup = 0, RNfix = 0, Rd = 0;
  Single CUE = 0, CQY = 0;
  Single m_coeff = 0, Y_resp = 0;
  Single Leaf_rate = 0, Leaf_interval = 0;
  TLayerArrayS TranspL{};  // m of water
  Single TotalTransp = 0;  // m of water
  TElArrayS fNu_leaf_live{}, fNu_leaf_dead{}, fNu_sheath_live{}, fNu_sheath_dead{};
  TElArrayS fNu_shoot{}, fNu_shoot_live{}, fNu_shoot_dead{}, fNu_root{};
  Single digF_live = 0;
  TCSPatchLayerArrayS Nu_up{};
  TCSArrayS Nu_up_tot{};
  Single Nfix = 0;
  Single GLF = 0, GLF_water = 0;
  TElArrayS GLF_Nu{};
  TElArrayS TotInputs{}, TotOutputs{}, Balance{};
};

// Phase and progress counters of annuals and crops (perennial pastures stay in phase 2).
struct TPlantPhenology {
  Integer veg_day_count = 0, rep_day_count = 0, vern_day_count = 0, germ_day_count = 0;
  Single fVeg = 0, fRep = 0;
  Single vern_Tsum_count = 0, veg2se_Tsum_count = 0, se2b_Tsum_count = 0, b2a_Tsum_count = 0;
  Single a2sd_Tsum_count = 0, sd2m_Tsum_count = 0, veg2a_Tsum_count = 0, a2m_Tsum_count = 0;
};

// The day's environment: light (umol m-2 s-1) with the canopy profiles of this species' layers,
// temperatures (C), CO2 (ppm), the soil water contents (the plant's working copy), potential
// transpiration of the sward (m of water) and the soil mineral nutrients by zone and layer.
struct TPlant_env {
  Single JsPPF = 0, JdPPF = 0, DayLength = 0, SunSecs = 0;
  TCanopyArrayS phi_s{}, Jd{};
  Single JI = 0;
  Single Tmx = 0, Tmn = 0, Tmean = 0, Tday = 0, Tnight = 0, C = 0;
  TLayerArrayS th{};
  Single PotTransp = 0;
  TCSPatchLayerArrayS WInorg{}, Inorg_ppm{};
  Single fa_patch = 0;
};

// What the animals ate of each part of the shoot today, kg element m-2.
struct TPlantGraze {
  TElArrayS Intake_live_leaf{}, Intake_live_sheath{}, Intake_dead_leaf{}, Intake_dead_sheath{};
};
using TPaddockGraze = TBoundArray<TPlantGraze, 1, MaxSpecies>;

// A harvest: grain or bulb taken, vegetative shoot removed, harvest index.
struct TPlantCropYieldVars {
  TElArrayS Wgrain{}, Wplant{};
  Single HI = 0;
};

// Photosynthesis factors of low and high temperature stress for each day of the loaded climate
// (index 0..days; day 0 is the unstressed start). A series is empty when its stress is not
// simulated, and every day outside a series is unstressed.
struct TPlantTstress {
  std::vector<Single> Tstress_low, Tstress_high;
  Single Low(Integer day) const { return At(Tstress_low, day); }
  Single High(Integer day) const { return At(Tstress_high, day); }
  static Single At(const std::vector<Single>& series, Integer day) {
    return day >= 0 && static_cast<std::size_t>(day) < series.size() ? series[static_cast<std::size_t>(day)]
                                                                       : 1.0f;
  }
};

}  // namespace verda
