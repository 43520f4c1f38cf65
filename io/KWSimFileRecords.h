// The field list of each record of the simulation file, in file order: a writer walks it to save
// the record and a reader walks the same list to load it. v is a TSimFieldWriter (r const) or a
// TSimFieldReader; fields that files before a build lack are read only from that build on. The
// fire and schedule records are in KWSimFileScheduleRecords.h, the feeding and animal records in
// KWSimFileAnimalRecords.h.
#pragma once

#include <string>

#include "io/KWSimFileFields.h"

namespace verda::simfile {

template <typename V, typename R>
void ClimateParamsFields(V& v, R& c) {
  v.S("lat", c.lat);
  v.S("tau", c.tau);
  v.S("elevation", c.elevation);
  v.S("Patm_sf", c.Patm_sf);
  v.IA("RainHours", "Int array", c.RainHours);
  v.B("RainHoursFixed", c.RainHoursFixed);
  v.S("Js_frac_clear", c.Js_frac_clear);
  v.B("WS_const", c.WS_const);
  v.B("CO2_const", c.CO2_const);
  v.S("WS_const_value", c.WS_const_value);
  v.S("CO2_const_value", c.CO2_const_value);
  v.S("gcC3", c.gcC3);
  v.S("gcC4", c.gcC4);
}

template <typename V, typename R>
void VDOptionsFields(V& v, R& o) {
  v.B("IncludeNutrient", o.IncludeNutrient);
  v.B("IncludePatches", o.IncludePatches);
  v.I("SimLoops", o.SimLoops);
}

template <typename V, typename R>
void SimDatesFields(V& v, R& d) {
  v.D("dt_Start", d.dt_start);
  v.D("dt_End", d.dt_end);
}

template <typename V, typename R>
void GHGfactorsFields(V& v, R& g) {
  v.S("CH4toCO2e", g.CH4toCO2e);
  v.S("N2OtoCO2e", g.N2OtoCO2e);
}

// The layout of build 136 on; older files are read by their own rule.
template <typename V, typename R>
void SPCutFields(V& v, R& c) {
  v.I("SP_CutOption", c.SP_CutOption);
  v.Child("SP_CutParams_simple", [&](V& e) { e.S("Residual", c.SP_CutParams_simple.Residual); });
  v.Child("SP_CutParams_date", [&](V& e) {
    auto& d = c.SP_CutParams_date;
    e.S("Residual", d.Residual);
    e.Count("CutDateCount", d.CutDateCount, MaxDatedDays);
    e.Days("CutDate", d.CutDate, d.CutDateCount);
  });
}

template <typename V, typename R>
void SPGrazeFields(V& v, R& g) {
  v.I("SP_GrazeOption", g.SP_GrazeOption);
  v.Child("SP_GrazeParams_SS", [&](V& e) {
    e.B("IncludeDeStock", g.SP_GrazeParams_SS.IncludeDeStock);
    e.S("dwt_DeStock", g.SP_GrazeParams_SS.dwt_DeStock);
    e.S("dwt_ReStock", g.SP_GrazeParams_SS.dwt_ReStock);
    e.I("MinDays_DeStock", g.SP_GrazeParams_SS.MinDays_DeStock);
  });
  v.Child("SP_GrazeParams_VSS", [&](V& e) {
    e.I("vss_interval", g.SP_GrazeParams_VSS.vss_interval);
    e.B("vss_interval_days", g.SP_GrazeParams_VSS.vss_interval_days);
    e.S("Residual_vss", g.SP_GrazeParams_VSS.Residual_vss);
    e.S("vss_SD_mx", g.SP_GrazeParams_VSS.vss_SD_mx);
    e.B("Implement_vss_SD_mx", g.SP_GrazeParams_VSS.Implement_vss_SD_mx);
  });
  v.Child("SP_GrazeParams_RG_wt", [&](V& e) {
    e.S("dwt_DeStock", g.SP_GrazeParams_RG_wt.dwt_DeStock);
    e.S("dwt_ReStock", g.SP_GrazeParams_RG_wt.dwt_ReStock);
  });
  v.Child("SP_GrazeParams_RG_time", [&](V& e) {
    e.B("Interval_days", g.SP_GrazeParams_RG_time.Interval_days);
    e.I("Interval", g.SP_GrazeParams_RG_time.Interval);
    e.S("Wpas_residual", g.SP_GrazeParams_RG_time.Wpas_residual);
  });
  v.Child("SP_GrazeParams_RG_wt_days", [&](V& e) {
    e.S("Wpas_graze", g.SP_GrazeParams_RG_wt_days.Wpas_graze);
    e.S("Wresidual", g.SP_GrazeParams_RG_wt_days.Wresidual);
    e.I("days_on_pdk", g.SP_GrazeParams_RG_wt_days.days_on_pdk);
  });
  v.Child("SP_GrazeParams_RG_wt_date", [&](V& e) {
    auto& d = g.SP_GrazeParams_RG_wt_date;
    e.S("Wpas_residual", d.Wpas_residual);
    e.Count("GrazeDateCount", d.GrazeDateCount, MaxDatedEntries);
    e.Days("GrazeDate", d.GrazeDate, d.GrazeDateCount);
    // Before build 136 every date grazed the initial herd of system 1 (set by the reader).
    if (e.Has(136))
      e.IList("GrazeDateAnNo", "Integer array", d.GrazeDateCount, [&d](Integer i) -> auto& { return d.GrazeDateAnNo[i]; });
  });
}

template <typename V, typename R>
void SPCropFields(V& v, R& c) {
  v.S("Residual", c.Residual);
  v.I("dy_sow", c.dy_sow);
  v.I("mn_sow", c.mn_sow);
}

// The pasture masses that move the stock on; the weight and leaf-stage rules share them.
template <typename V, typename R>
void MoveMassFields(V& v, R& m) {
  v.S("Wpas_graze", m.Wpas_graze);
  v.S("Wpas_residual", m.Wpas_residual);
  v.S("Wpas_moveon", m.Wpas_moveon);
  v.S("Wpas_crit", m.Wpas_crit);
  v.B("ChaseFeed", m.ChaseFeed);
}

template <typename V, typename R>
void MPPhaseFields(V& v, R& g) {
  v.I("MP_GrazeOption", g.MP_GrazeOption);
  v.I("dy_start", g.dy_start);
  v.I("mn_start", g.mn_start);
  v.Child("MP_GrazeParams_FixedTime", [&](V& e) {
    e.I("DaysOnPdk", g.MP_GrazeParams_FixedTime.DaysOnPdk);
    e.B("Sequence", g.MP_GrazeParams_FixedTime.Sequence);
  });
  v.Child("MP_GrazeParams_Wt", [&](V& e) { MoveMassFields(e, g.MP_GrazeParams_Wt); });
  v.Child("MP_GrazeParams_LeafStage", [&](V& e) {
    e.S("LeafStage", g.MP_GrazeParams_LeafStage.LeafStage);
    MoveMassFields(e, g.MP_GrazeParams_LeafStage);
  });
}

template <typename V, typename R>
void MPCutFields(V& v, R& c) {
  v.B("Implement", c.Implement);
  v.BA("ImplementCut_pdk", "Bool array", c.ImplementCut_pdk);
  v.B("ApplydtRange", c.ApplydtRange);
  v.I("dy_start", c.dy_start);
  v.I("mn_start", c.mn_start);
  v.I("dy_end", c.dy_end);
  v.I("mn_end", c.mn_end);
  v.S("Wallocate2cut", c.Wallocate2cut);
  v.S("Wcut", c.Wcut);
  v.I("days2cut", c.days2cut);
  v.S("Residual", c.Residual);
}

template <typename V, typename R>
void CropGrazeFields(V& v, R& c) {
  v.B("ImplementGrazeCrop", c.ImplementGrazeCrop);
  v.I("dy_sow", c.dy_sow);
  v.I("mn_sow", c.mn_sow);
  v.B("Include_graze", c.Include_graze);
  v.S("Wcrop_graze", c.Wcrop_graze);
  v.S("Wcrop_res", c.Wcrop_res);
  v.S("Wcrop_moveon", c.Wcrop_moveon);
  v.I("Harvest_option", c.Harvest_option);
  v.I("days2graze", c.days2graze);
  v.S("Wcrop_res_brassica", c.Wcrop_res_brassica);
}

template <typename V, typename R>
void PaddockParamsFields(V& v, R& p) {
  v.S("area", p.area);
  v.S("k_dead", p.k_dead);
  v.S("incination", p.inclination);
  v.S("LatFlowLength", p.LatFlowLength);
  v.S("TreeCover", p.TreeCover);
  v.B("ImplementTree", p.ImplementTree);
}

// The worksheet that holds the daily climate and its columns.
template <typename V, typename R>
void ExcelClimateFields(V& v, R& x) {
  v.Str("Excel_ClimateWS", x.ClimateWS);
  v.I("col_dt", x.col_dt);
  v.I("col_rain", x.col_rain);
  v.I("col_RS", x.col_RS);
  v.I("col_Tmn", x.col_Tmn);
  v.I("col_Tmx", x.col_Tmx);
  v.I("col_VP", x.col_VP);
  v.I("col_WS", x.col_WS);
  v.I("col_CO2", x.col_CO2);
  v.I("col_FAO56", x.col_FAO56);
  v.B("vp_kPa", x.vp_kPa);
  v.B("AutoRead", x.AutoRead);
}

}  // namespace verda::simfile
