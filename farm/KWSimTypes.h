// Management records of the farm driver: the run's dates, single-paddock cutting, crop and grazing
// settings, the multi-paddock rotation, cutting and crop-grazing settings, and greenhouse factors.
#pragma once

#include "farm/ScheduleRules.h"
#include "model/KWStuff.h"

namespace verda {

// Mobs are numbered 1..MaxAnimalSystems in the driver's loops over animal systems.
constexpr Integer MaxAnimalSystems = 17;
constexpr Integer MaxAnimalCats = 3;
constexpr Integer MaxSchedules = 4;
constexpr Integer MaxMPPhases = 4;

// The defaulted equality operators here compare field by field, so two settings records are equal
// only when every field matches.
struct TSimDates {
  TDateTime dt_start = 0;
  TDateTime dt_end = 0;
  friend bool operator==(const TSimDates&, const TSimDates&) = default;
};

// Pasture masses below are kg C m-2 of paddock.
struct TSP_CutParams_simple {
  // The mass left after each cut; option 0 cuts on the last day of every month.
  Single Residual = 0;
  friend bool operator==(const TSP_CutParams_simple&, const TSP_CutParams_simple&) = default;
};

struct TSP_CutParams_date {
  Single Residual = 0;
  // Only entries 1..CutDateCount, up to MaxDatedDays, are checked, and each is matched on its
  // calendar day.
  TScheduleDateArray CutDate{};
  Integer CutDateCount = 0;
  friend bool operator==(const TSP_CutParams_date&, const TSP_CutParams_date&) = default;
};

struct TSP_CutParams {
  Integer SP_CutOption = 0;  // 0 monthly cut, 1 cut by date
  TSP_CutParams_simple SP_CutParams_simple{};
  TSP_CutParams_date SP_CutParams_date{};
  friend bool operator==(const TSP_CutParams&, const TSP_CutParams&) = default;
};

struct TSP_CropParams {
  // The mass left at harvest, which happens once the crop reaches its maturity phase. dy_sow and
  // mn_sow give the sowing date, repeated every year.
  Single Residual = 0;
  Integer dy_sow = 0;
  Integer mn_sow = 0;
  friend bool operator==(const TSP_CropParams&, const TSP_CropParams&) = default;
};

struct TSP_GrazeParams_SS {  // 0 set stocked
  // Without this flag, set-stocked mobs never leave the paddock once they are on.
  bool IncludeDeStock = false;
  // Stock leave below dwt_DeStock and return at or above dwt_ReStock. A restock mass above the
  // destock mass leaves a band in which stock stay as they are.
  Single dwt_DeStock = 0;
  Single dwt_ReStock = 0;
  Integer MinDays_DeStock = 0;
  friend bool operator==(const TSP_GrazeParams_SS&, const TSP_GrazeParams_SS&) = default;
};

struct TSP_GrazeParams_VSS {  // 1 variable stock density
  // Days or months between density adjustments; zero or less means the density is never adjusted.
  Integer vss_interval = 0;
  bool vss_interval_days = false;
  // Pasture mass kept out of the energy budget that sets the density.
  Single Residual_vss = 0;
  Single vss_SD_mx = 0;  // head/ha
  // The vss_SD_mx cap applies only when this flag is set.
  bool Implement_vss_SD_mx = false;
  friend bool operator==(const TSP_GrazeParams_VSS&, const TSP_GrazeParams_VSS&) = default;
};

struct TSP_GrazeParams_RG_wt {  // 2 rotational by pasture weight
  // Stock leave below dwt_DeStock and return at or above dwt_ReStock, with no flag to turn
  // destocking off.
  Single dwt_DeStock = 0;
  Single dwt_ReStock = 0;
  friend bool operator==(const TSP_GrazeParams_RG_wt&, const TSP_GrazeParams_RG_wt&) = default;
};

struct TSP_GrazeParams_RG_time {  // 3 rotational at a fixed interval
  bool Interval_days = false;     // else months
  // The stock graze a single day at each interval, counted in days or months.
  Integer Interval = 0;
  Single Wpas_residual = 0;
  friend bool operator==(const TSP_GrazeParams_RG_time&, const TSP_GrazeParams_RG_time&) = default;
};

struct TSP_GrazeParams_RG_wt_days {  // 4 feed on offer and days on paddock
  // Stock enter only when the mass is strictly above Wpas_graze; they then stay days_on_pdk days.
  Single Wpas_graze = 0;
  Single Wresidual = 0;
  Integer days_on_pdk = 0;
  Integer NoAnimals = 0;  // derived by the driver from the single paddock's area
  friend bool operator==(const TSP_GrazeParams_RG_wt_days&, const TSP_GrazeParams_RG_wt_days&) = default;
};

struct TSP_GrazeParams_RG_wt_date {  // 5 by date
  Single Wpas_residual = 0;
  TScheduleDateArray GrazeDate{};
  // GrazeDateAnNo[i] is the head count grazing on the date GrazeDate[i].
  TBoundArray<Integer, 1, MaxDatedEntries> GrazeDateAnNo{};  // head
  Integer GrazeDateCount = 0;
  friend bool operator==(const TSP_GrazeParams_RG_wt_date&, const TSP_GrazeParams_RG_wt_date&) = default;
};

struct TSP_GrazeParams {
  // Any other value leaves the stock densities as they are.
  Integer SP_GrazeOption = 0;  // 0..5
  TSP_GrazeParams_SS SP_GrazeParams_SS{};
  TSP_GrazeParams_VSS SP_GrazeParams_VSS{};
  TSP_GrazeParams_RG_wt SP_GrazeParams_RG_wt{};
  TSP_GrazeParams_RG_time SP_GrazeParams_RG_time{};
  TSP_GrazeParams_RG_wt_days SP_GrazeParams_RG_wt_days{};
  TSP_GrazeParams_RG_wt_date SP_GrazeParams_RG_wt_date{};
  friend bool operator==(const TSP_GrazeParams&, const TSP_GrazeParams&) = default;
};

// One phase of the multi-paddock rotation.
struct TMP_GrazeParams_FixedTime {
  // The move happens once the day counter exceeds DaysOnPdk, so stock spend DaysOnPdk + 1 days on
  // each paddock; for example, 2 gives 3 days.
  Integer DaysOnPdk = 0;
  // When set, stock go to the next implemented paddock by number that carries no crop, wrapping
  // round. Otherwise they go to the heaviest paddock of the order.
  bool Sequence = false;
  friend bool operator==(const TMP_GrazeParams_FixedTime&, const TMP_GrazeParams_FixedTime&) = default;
};

struct TMP_GrazeParams_Wt {
  // Wpas_graze marks a paddock as ready, and stock leave their paddock below Wpas_moveon.
  // Wpas_residual is passed to the mobs in kg/ha, and Wpas_crit is used only with ChaseFeed.
  Single Wpas_graze = 0, Wpas_residual = 0, Wpas_moveon = 0, Wpas_crit = 0;
  // When no paddock is ready and none is shut up, stock go to the heaviest paddock if the tested
  // mass exceeds Wpas_crit, otherwise to the holding paddock.
  bool ChaseFeed = false;
  friend bool operator==(const TMP_GrazeParams_Wt&, const TMP_GrazeParams_Wt&) = default;
};

struct TMP_GrazeParams_LeafStage {
  // A paddock is also ready when its leaf stage reaches this value.
  Single LeafStage = 0;
  Single Wpas_graze = 0, Wpas_residual = 0, Wpas_moveon = 0, Wpas_crit = 0;
  bool ChaseFeed = false;
  friend bool operator==(const TMP_GrazeParams_LeafStage&, const TMP_GrazeParams_LeafStage&) = default;
};

struct TMP_GrazeParams {
  // Any other option leaves the stock where they are.
  Integer MP_GrazeOption = 0;  // 0 fixed time, 3 pasture weight, 4 leaf stage and weight
  Integer dy_start = 0, mn_start = 0;
  TMP_GrazeParams_FixedTime MP_GrazeParams_FixedTime{};
  TMP_GrazeParams_Wt MP_GrazeParams_Wt{};
  TMP_GrazeParams_LeafStage MP_GrazeParams_LeafStage{};
  friend bool operator==(const TMP_GrazeParams&, const TMP_GrazeParams&) = default;
};

struct TMP_CutParams {
  bool Implement = false;
  // Only paddocks flagged here can be shut up and cut.
  TPdkArrayB ImplementCut_pdk{};
  // When set, cutting applies only within the day-and-month range; outside it, every shut-up
  // paddock is released.
  bool ApplydtRange = false;
  Integer dy_start = 0, mn_start = 0, dy_end = 0, mn_end = 0;
  // A paddock at or above Wallocate2cut is shut up. It is cut once it reaches Wcut or has been
  // shut up for days2cut days.
  Single Wallocate2cut = 0, Wcut = 0;
  Integer days2cut = 0;
  Single Residual = 0;
  friend bool operator==(const TMP_CutParams&, const TMP_CutParams&) = default;
};

struct TCropGrazeParams {
  bool ImplementGrazeCrop = false;
  Integer dy_sow = 0, mn_sow = 0;
  bool Include_graze = false;
  Single Wcrop_graze = 0, Wcrop_res = 0, Wcrop_moveon = 0;
  Integer Harvest_option = 0;
  Integer days2graze = 0;
  Single Wcrop_res_brassica = 0;
  friend bool operator==(const TCropGrazeParams&, const TCropGrazeParams&) = default;
};

struct TGHGfactors {
  Single CH4toCO2e = 0;
  Single N2OtoCO2e = 0;
  friend bool operator==(const TGHGfactors&, const TGHGfactors&) = default;
};

// A paddock number within 1..MaxPaddocks.
inline bool ValidPaddock(Integer p) { return p >= 1 && p <= MaxPaddocks; }

// Management options of the farm.
enum TManOption : Integer { moSP_Cut = 0, moSP_Graze = 1, moMP_Graze = 2, moSP_Crop = 3 };

}  // namespace verda
