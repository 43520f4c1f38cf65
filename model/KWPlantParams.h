// Parameters of one plant species or crop (masses kg C m-2, concentrations kg element per kg C,
// depths m, rates per day), and the soil-water limits and canopy shares the paddock hands it.
#pragma once

#include "model/KWStuff.h"

namespace verda {

struct TPlantParams {
  Single Wsh_0 = 0, Wr_0 = 0, Wr_0_annual = 0, fLive_0 = 0;
  Single Wr_depth_mx = 0, Wr_depth_zh = 0, Wr_depth_q = 0, Wr_depth_0_annual = 0;
  Single gam_sheath_sf = 0, gam_Dead2litter = 0, gam_Root_ref = 0;
  Single rho_shoot_ref = 0, rho_leaf_ref = 0, rho_leaf_0 = 0;
  Single LAI_mn = 0;
  Single Yw = 0, Yp = 0, m_coeff_ref = 0, Nup_resp_coeff = 0, Nfix_resp_coeff = 0;
  Single sigma_ref = 0, k_light = 0, mu_ref = 0;
  Single th_r_coeff = 0, th_sat_coeff = 0, transp_comp_coeff = 0;
  Integer transp_loops = 0;
  bool CutProRata = true;
  Single NoLeaves = 0, Leaf_interval_ref = 0, LAR_Tmn = 0, LAR_Topt = 0, LAR_q = 0;
  Single gam_leaf_glfw_0 = 0, gam_leaf_glfw_mn = 0, gam_leaf_glfw_q = 0;
  Integer mn_emergence = 0, dy_emergence = 0, mn_anthesis = 0, dy_anthesis = 0;
  Integer days2maturity = 0;
  Word dy_maturity = 0, mn_maturity = 0;
  Integer days2anthesis = 0;
  bool vernalize = false;
  Single th_fc_frac_germ = 0;
  Integer vernTcrit = 0, vern_Tsum = 0, verndays_req = 0, days2emergence = 0, Tsum_base = 0;
  Integer veg2se_Tsum = 0, se2b_Tsum = 0, b2a_Tsum = 0, a2sd_Tsum = 0, sd2m_Tsum = 0;
  Integer veg_Tsum = 0, rep_Tsum = 0, veg2a_Tsum = 0, a2m_Tsum = 0;
  Integer dy_sow = 0, mn_sow = 0;
  Single fN_ref = 0, T_ref = 0;
  TElArrayS fNu_leaf_opt{}, fNu_leaf_mx{};
  Single fNq = 0, fNu_sheath_sf = 0, fNu_root_sf = 0;
  TElArrayS fNu_sheath_opt{}, fNu_sheath_mx{}, fNu_root_opt{}, fNu_root_mx{}, fNu_remob{};
  Single gamNu_dead = 0;
  Single ht_mx = 0, LAI_ht_h = 0;
  Single Temp_mn_low = 0, Temp_mn_high = 0, Temp_mx_low = 0, Temp_mx_high = 0;
  Single Low_temp_crit_Tsum = 0, High_temp_crit_Tsum = 0;
  bool Implement_low_temps = false, Implement_high_temps = false;
  TCSArrayS lam_nu{};
  Single digF_live_GLFw1 = 0, digF_dead = 0, digP = 0, digS = 0, fS_live = 0, fS_dead = 0;
  Single GrazePref = 0, GrazePref_leaf = 0, GrazePref_live = 0;
  friend bool operator==(const TPlantParams&, const TPlantParams&) = default;
};

// Volumetric water contents per layer: wilting point, onset of transpiration decline (derived),
// field capacity, saturation.
struct TPlant_WaterParams {
  TLayerArrayS thW{}, thR{}, thFC{}, thSat{};
  friend bool operator==(const TPlant_WaterParams&, const TPlant_WaterParams&) = default;
};

// This species' share of the sward's live-leaf light interception and of each layer's water and
// mineral nutrients.
struct TPlant_CanopyParams {
  Single LI_live_frac = 0;
  TLayerArrayS fWrcL{};
  friend bool operator==(const TPlant_CanopyParams&, const TPlant_CanopyParams&) = default;
};

}  // namespace verda
