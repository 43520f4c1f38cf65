// Numbers of the stored outputs in their four families (paddock, paddock layer, animal, climate)
// with the column name, description and unit each is stored in.
#pragma once

#include <string>
#include <vector>

#include "model/KWStuff.h"
#include "results/KWSimStorageData.h"

namespace verda {

// Paddock items; a *_sp item is the first of eight, one per species slot (item + sp - 1).
enum TStPdkItem : Integer {
  stpWtot, stpWlive, stpWdead, stpWleaf, stpWsheath, stpWgrain, stpWbulb, stpWroot,
  stpLAI_tot, stpLAI_live, stpLAI_dead, stpfLive, stphsp, stpCutYield, stpCutRate,
  stpdWnet, stpdWnetPos, stpC2soil, stpGLF_water, stpPn_day, stpNfix, stpgam_dead,
  stpWtot_sp = 22, stpfWtot_sp = 30, stpWroot_sp = 38, stpdWnet_sp = 46, stpLAI_tot_sp = 54,
  stpLAI_live_sp = 62, stpLAI_dead_sp = 70,
  stpfN_shoot = 78, stpfN_live, stpfN_dead, stpfN_root, stpfN_shoot_sp,
  stpGLF_N = 90, stpGLF_N_sp,
  stpDig_tot = 99, stpDig_live, stpDig_dead, stpIntake_pas, stpGrainYield, stpHI, stpGrainProtein,
  stpET, stpEvap, stpTransp, stpRunoff, stpDrainage, stpIrrig, stpWaterRootZone, stpWaterProfile,
  stpWaterTopLayer, stpNleach, stpVolat, stpDeNitrN2, stpDeNitrN2O, stpDeNitrTot, stpWDung,
  stpWLitter, stpReserved, stpCppm_d, stpWOrgC_d = 128, stpCppm_30 = 133, stpWOrgC_30 = 137,
  stpWOrgC_Tot = 141, stpC2N_30 = 145, stpCresp_litter = 150, stpCresp_dung, stpCresp_soil,
  stpCresp_tot, stpDungC, stpDungN, stpUrineN, stpFertN, stpfa_patch, stpSD, stpBalanceC,
  stpBalanceN, stpBalanceWater, stpCnet, stpCresp_An, stpCresp_An_CO2, stpCresp_An_CH4,
  stpFire_CH4, stpFire_N2O, stpdWOrgC, stpdWOrgC_fast, stpdWOrgC_slow, stpHL_30F, stpHL_30S,
  stpNmnz_30, stpCO2e,
  stpCount
};

// Layer items without urine patches (0..2) and with them (0..6).
enum TStLayerItem : Integer {
  stlth, stlNO3_ppm, stlNH4_ppm, stlCountNoPatches,
  stlNO3 = 1, stlNO3_out, stlNO3_in, stlNH4_ppm_0, stlNH4_ppm_out, stlNH4_ppm_in, stlCountPatches
};

enum TStAnItem : Integer {
  staNo, staIntake_tot, staIntake_pas, staIntake_frg, staIntake_conc, staIntake_MR, staIntake_milk,
  staME_intake, staME_opt_req, staME_mx_req, staDig_pas, staW, staW_P, staW_F, staW_H, staSD,
  staMilk, staFCE, staCH4,
  staCount
};

enum TStClmItem : Integer { stcRain, stcTmx, stcTmean, stcTmn, stcTranspC3, stcTranspC4, stcCount };

inline Integer NoLayerItems(bool IncludePatches) {
  return IncludePatches ? stlCountPatches : stlCountNoPatches;
}

// A flux is an amount per day: its annual value is the sum of its days. A level is a state, a
// concentration, a ratio or a count: its annual value is a mean (of the days of the run in that
// year; per head for an animal's level; over the harvests, weighted by the grain, for the harvest
// index and the grain protein), or for the soil pools' half-lives, which the model forms from the
// year's rates on 31 December, the value at the end of the year.
enum class TStKind { Flux, Level };

struct TStItemInfo {
  std::string Name;  // stable snake_case column name ending in its unit
  std::string Description;
  std::string Unit;
  TStKind Kind = TStKind::Flux;
  TStTotalsRule Totals{};  // annual value and whole farm or herd
  Integer WeightItem = -1;  // the item of the same family that weights the means, -1 none
  std::string Annual;       // the annual statistic in words: "sum", "mean", ...
  std::string Whole;        // how unit 0 is formed in words
};

const std::vector<TStItemInfo>& PdkItemInfo();
const std::vector<TStItemInfo>& LayerItemInfo(bool IncludePatches);
const std::vector<TStItemInfo>& AnItemInfo();
const std::vector<TStItemInfo>& ClmItemInfo();

}  // namespace verda
