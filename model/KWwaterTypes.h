// Records of the soil water component: its parameters, its state and daily fluxes, and the plant,
// weather and mineral-solute records the paddock exchanges with it each day.
#pragma once

#include "model/KWStuff.h"

namespace verda {

// Hydraulic parameters by horizon, their spread over the layers, and the surface and canopy stores.
struct TWaterParams {
  THorizonArrayS H_th_ad{}, H_th_w{}, H_th_fc{}, H_th_sat{};
  THorizonArrayS H_Ksat{};   // m d-1
  THorizonArrayS H_sigma{};  // conductivity exponent, derived
  Single q_fc = 0;           // drainage rate at field capacity, m d-1
  TLayerArrayS th_ad{}, th_w{}, th_fc{}, th_sat{}, Ksat{};
  Single th_top = 0;
  Single th_base = 0;
  Single th_zh = 0;
  Single th_q = 0;
  Single zh_evap = 0;
  Single m_surface_bare = 0;
  Single m_LAI_mx = 0;
  Single m_litter_mx = 0;
  Single Wlitter_evap_h = 0;
  Single drip_rate = 0;
  Single runoff_lam_0 = 0;
  Single runoff_lam_mx = 0;
  Single inclination = 0;
  Single LatFlowLength = 0;
  Single disp_coeff = 0;
  friend bool operator==(const TWaterParams&, const TWaterParams&) = default;
};

// Water contents and stores (m of water), totals and today's fluxes (m; Irrig in mm).
struct TWaterVars {
  TLayerArrayS th{};
  Single m_surface = 0, m_LAI = 0, m_litter = 0;
  Single TotalSoilWater = 0, SWC_W2sat = 0, SWC_W2fc = 0, TotalWater = 0, PAWfrac = 0;
  Single Transp = 0, Evap_canopy = 0, Evap_soil = 0, Evap = 0, Runoff = 0, Drainage = 0;
  Single Irrig = 0;
  Single Balance = 0;
};

// The sward as the water balance sees it, set daily by the paddock.
struct TWaterPlantInfo {
  Single LI_tot_frac = 0;
  Single LAI_tot = 0;
  Single W_litter = 0;     // kg C m-2
  Single RootDepth = 0;    // m
  TLayerArrayS TranspL{};  // m per layer
};

// The day's weather: given in mm, held in m once written to the component.
struct TWater_Env {
  Single Rain = 0;
  Single fday = 0;
  TSubDayArrayS RainSubDay{};
  Single PotEvap = 0;
};

// Mineral amounts exchanged with the nutrient component, by urine-patch zone, species and layer.
struct TWaterNuVars {
  TCSPatchLayerArrayS Nu_W{};
  TCSPatchLayerArrayS Nu_W_soln{};
  TCSPatchArrayS Nu_leach{};
  Single fa_urine = 0;
};

}  // namespace verda
