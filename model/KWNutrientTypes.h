// Records of the soil organic matter and nutrient component: its parameters, its state and daily
// flows, the soil environment it is given each day, and the plant and animal inputs it receives.
#pragma once

#include "model/KWStuff.h"

namespace verda {

using TBandArrayS = TBoundArray<Single, 1, 5>;            // the five 10-cm bands of the top 50 cm
using TBandElArrayS = TBoundArray<TElArrayS, 1, 5>;
using TPatchArrayS = TBoundArray<Single, 0, 2>;           // by urine-patch zone
using TPatchLayerArrayS = TBoundArray<TLayerArrayS, 0, 2>;

// Parameters of one organic-matter type; masses kg element m-2, concentrations per unit carbon,
// soil concentrations ppm, depths m, rates per day.
struct TNuParams {
  Single WLitter_0 = 0;
  TElArrayS fNuLitter_0{};
  Single WDung_0 = 0;
  TElArrayS fNuDung_0{};
  TOMPoolArrayS Cppm0_0{}, Cppm0_b{}, Cppm0_zh{}, Cppm0_q{};
  TOMPoolElArrayS fNuOrg_0{};
  TElArrayS fNuBM{};
  TCSArrayS Nu_top{}, Nu_zh{}, Nu_q{}, Nu_b{}, Nu_d{}, Nu_sig{};
  Single kLitter_ref = 0, kDung = 0, kFS = 0, kF_ref = 0, kS_ref = 0, digLitter_ref = 0;
  Single kLitter2soil = 0, kDung2soil = 0, dUrine2soil = 0;
  Single Y_Litter = 0, Y_Dung = 0, Y_BM = 0, Y_fast_ref = 0, Y_slow = 0;
  Single th_sat_coeff = 0, th_q = 0;
  Single Temp_mn = 0, Temp_opt = 0, Temp_q = 0;
  Single SoilTestDepth = 0;
  TCSArrayS NuAd_mx{}, NuAd_al{};
  Single vMx_Nitr = 0, K_Nitr = 0, vMx_DeNitr = 0, K_DeNitr = 0, q_DeNitr = 0;
  Single phi_mn_N2O = 0, phi_mn_N2 = 0, phi_mx_N2O = 0;
  Single k_DeNitr_nitrif = 0, UreaVolat_frac = 0, Evap_volat_ref = 0, K_volat = 0;
  Single k_Pab = 0, lam_Pbuffer = 0, lam_Pbuffer_0 = 0;
  TElArrayS Atm_Nu_input{};
  Single lam_p = 0;
  friend bool operator==(const TNuParams&, const TNuParams&) = default;
};

// State, summaries and today's flows. Zone arrays: 0 paddock mean, 1 outside, 2 inside patches.
struct TNuVars {
  // surface residues and soil organic pools
  TElArrayS WLitter{}, fNuLitter{}, fNuDung{}, WDung{};
  TPoolElLayerArrayS WOrg{};
  TElLayerArrayS WOrgTotL{};
  TPoolLayerArrayS Cppm{};
  TLayerArrayS CppmTot{};
  TPoolElLayerArrayS fNuOrg{};
  TElLayerArrayS fNuOrgTot{};
  TElArrayS WOrg_Tot_30{};
  TOMPoolElArrayS WOrg_pool_30{};
  TElArrayS WOrg_Tot{};
  TOMPoolElArrayS WOrg_pool_Tot{};
  Single Cppm_30 = 0;
  TOMPoolArrayS Cppm_pool_30{};
  Single C2N_30Tot = 0, C2N_30FS = 0;
  TOMPoolArrayS C2N_30pool{};
  TBandArrayS Cppm_d{};
  TBandElArrayS WOrg_d{};
  TLayerArrayS kF{}, kS{};
  Single kLitter = 0;
  Single HL_30F = 0, HL_30S = 0;  // years
  Single Cresp_litter = 0, Cresp_dung = 0;
  TLayerArrayS Cresp{};
  Single Cresp_soil = 0, Cresp_tot = 0;
  TElLayerArrayS WInorg_mnz{};
  TElArrayS WInorg_mnz_tot{};
  TElArrayS Wsh_in{}, Wr_in{}, Dung_in{}, Urine_in{}, FertApp{};
  // mineral state by zone
  TCSPatchLayerArrayS WInorg{}, WInorgSoln{};
  TPatchLayerArrayS WPbuffer{};
  TCSPatchLayerArrayS Inorg_ppm{}, InorgSoln_ppm{};
  Single fa_patch = 0;
  TElPatchArrayS Inorg_ppm_test{};
  TPatchArrayS Nmnz_30{};
  TCSPatchArrayS WInorg_leach{};
  TPatchArrayS SoilDeNitrN2O{}, SoilDeNitrN2{}, VolatSoil{};
  Single VolatFert = 0, VolatUrine = 0, VolatTot = 0;
  // balance terms
  TElArrayS PdkInputs{}, PdkOutputs{}, TotInputs{}, TotOutputs{}, Balance{};
};

// Soil environment of the day: water contents by layer, air temperature (C), rain, evapotranspiration
// and soil evaporation (mm), and the nitrification inhibition factor (1 = none).
struct TNuEnv {
  TLayerArrayS th{}, thAD{}, thW{}, thFC{}, thSat{};
  Single AirTemp = 0, Rain = 0, ET = 0, EvapSoil = 0, NI_inhib = 0;
};

// Shoot litter and root death of the plants today, with their digestibilities.
struct TNuPlantInputs {
  TElArrayS plWsh_in{};
  Single dig_Wsh_in = 0;
  TElLayerArrayS plWr_in{};
  Single dig_Wr_in = 0;
};

// Excreta of the animals grazing today: stocking (head/ha) and amounts per head per day.
struct TNuAnimalInputs {
  Single an_ha = 0;
  TElArrayS anDung_in{}, anUrine_in{};
  Single anUrine_area = 0, anUrine_events = 0;
  Single anResp_C = 0, anResp_CO2 = 0, anResp_CH4 = 0;
};

}  // namespace verda
