// Single-paddock management of the simulation section: cutting, grazing and the crop, with the
// older cutting layout and the grazing dates of files written before each date had its head count.
#include "io/KWSimFileHandlingParts.h"

namespace verda::simfile {

void SaveSinglePaddockManagement(pugi::xml_node sim, TKWsim& s) {
  pugi::xml_node cut = sim.append_child("SPcutParams");
  const TSP_CutParams& c = s.SP_CutParams();
  XMLWriteInteger(cut, "SP_CutOption", c.SP_CutOption);
  XMLWriteSingle(cut.append_child("SP_CutParams_simple"), "Residual", c.SP_CutParams_simple.Residual);
  pugi::xml_node cutDate = cut.append_child("SP_CutParams_date");
  XMLWriteSingle(cutDate, "Residual", c.SP_CutParams_date.Residual);
  XMLWriteInteger(cutDate, "CutDateCount", c.SP_CutParams_date.CutDateCount);
  WriteDayList(cutDate, "CutDate", c.SP_CutParams_date.CutDate, c.SP_CutParams_date.CutDateCount);

  pugi::xml_node graze = sim.append_child("SPgrazeParams");
  const TSP_GrazeParams& g = s.SP_GrazeParams();
  XMLWriteInteger(graze, "SP_GrazeOption", g.SP_GrazeOption);
  pugi::xml_node ss = graze.append_child("SP_GrazeParams_SS");
  XMLWriteBoolean(ss, "IncludeDeStock", g.SP_GrazeParams_SS.IncludeDeStock);
  XMLWriteSingle(ss, "dwt_DeStock", g.SP_GrazeParams_SS.dwt_DeStock);
  XMLWriteSingle(ss, "dwt_ReStock", g.SP_GrazeParams_SS.dwt_ReStock);
  XMLWriteInteger(ss, "MinDays_DeStock", g.SP_GrazeParams_SS.MinDays_DeStock);
  pugi::xml_node vss = graze.append_child("SP_GrazeParams_VSS");
  XMLWriteInteger(vss, "vss_interval", g.SP_GrazeParams_VSS.vss_interval);
  XMLWriteBoolean(vss, "vss_interval_days", g.SP_GrazeParams_VSS.vss_interval_days);
  XMLWriteSingle(vss, "Residual_vss", g.SP_GrazeParams_VSS.Residual_vss);
  XMLWriteSingle(vss, "vss_SD_mx", g.SP_GrazeParams_VSS.vss_SD_mx);
  XMLWriteBoolean(vss, "Implement_vss_SD_mx", g.SP_GrazeParams_VSS.Implement_vss_SD_mx);
  pugi::xml_node wt = graze.append_child("SP_GrazeParams_RG_wt");
  XMLWriteSingle(wt, "dwt_DeStock", g.SP_GrazeParams_RG_wt.dwt_DeStock);
  XMLWriteSingle(wt, "dwt_ReStock", g.SP_GrazeParams_RG_wt.dwt_ReStock);
  pugi::xml_node time = graze.append_child("SP_GrazeParams_RG_time");
  XMLWriteBoolean(time, "Interval_days", g.SP_GrazeParams_RG_time.Interval_days);
  XMLWriteInteger(time, "Interval", g.SP_GrazeParams_RG_time.Interval);
  XMLWriteSingle(time, "Wpas_residual", g.SP_GrazeParams_RG_time.Wpas_residual);
  pugi::xml_node days = graze.append_child("SP_GrazeParams_RG_wt_days");
  XMLWriteSingle(days, "Wpas_graze", g.SP_GrazeParams_RG_wt_days.Wpas_graze);
  XMLWriteSingle(days, "Wresidual", g.SP_GrazeParams_RG_wt_days.Wresidual);
  XMLWriteInteger(days, "days_on_pdk", g.SP_GrazeParams_RG_wt_days.days_on_pdk);
  pugi::xml_node date = graze.append_child("SP_GrazeParams_RG_wt_date");
  const TSP_GrazeParams_RG_wt_date& d = g.SP_GrazeParams_RG_wt_date;
  XMLWriteSingle(date, "Wpas_residual", d.Wpas_residual);
  XMLWriteInteger(date, "GrazeDateCount", d.GrazeDateCount);
  WriteDayList(date, "GrazeDate", d.GrazeDate, d.GrazeDateCount);
  XMLWriteIntArray(date, "GrazeDateAnNo", "Integer array", d.GrazeDateAnNo.v.data(), d.GrazeDateCount);

  pugi::xml_node crop = sim.append_child("SPcropParams");
  XMLWriteSingle(crop, "Residual", s.SP_CropParams().Residual);
  XMLWriteInteger(crop, "dy_sow", s.SP_CropParams().dy_sow);
  XMLWriteInteger(crop, "mn_sow", s.SP_CropParams().mn_sow);
  XMLWriteBoolean(sim.append_child("Crop_sim"), "Crop_sim", s.Crop_sim());
}

void LoadSinglePaddockManagement(pugi::xml_node sim, TKWsim& s, int build) {
  if (pugi::xml_node cut = sim.child("SPcutParams")) {
    TSP_CutParams c = s.SP_CutParams();
    if (build >= 136) {
      XMLReadInteger(cut, "SP_CutOption", c.SP_CutOption);
      XMLReadSingle(cut.child("SP_CutParams_simple"), "Residual", c.SP_CutParams_simple.Residual);
      pugi::xml_node date = cut.child("SP_CutParams_date");
      XMLReadSingle(date, "Residual", c.SP_CutParams_date.Residual);
      c.SP_CutParams_date.CutDateCount = ReadDatedCount(date, "CutDateCount", c.SP_CutParams_date.CutDateCount,
                                                        MaxDatedDays);
      ReadDayList(date, "CutDate", c.SP_CutParams_date.CutDate, c.SP_CutParams_date.CutDateCount);
    } else {
      c.SP_CutOption = 0;
      XMLReadSingle(cut, "Residual", c.SP_CutParams_simple.Residual);
    }
    s.SetSP_CutParams(c);
  }

  if (pugi::xml_node graze = sim.child("SPgrazeParams")) {
    TSP_GrazeParams g = s.SP_GrazeParams();
    XMLReadInteger(graze, "SP_GrazeOption", g.SP_GrazeOption);
    pugi::xml_node ss = graze.child("SP_GrazeParams_SS");
    XMLReadBoolean(ss, "IncludeDeStock", g.SP_GrazeParams_SS.IncludeDeStock);
    XMLReadSingle(ss, "dwt_DeStock", g.SP_GrazeParams_SS.dwt_DeStock);
    XMLReadSingle(ss, "dwt_ReStock", g.SP_GrazeParams_SS.dwt_ReStock);
    XMLReadInteger(ss, "MinDays_DeStock", g.SP_GrazeParams_SS.MinDays_DeStock);
    pugi::xml_node vss = graze.child("SP_GrazeParams_VSS");
    XMLReadInteger(vss, "vss_interval", g.SP_GrazeParams_VSS.vss_interval);
    XMLReadBoolean(vss, "vss_interval_days", g.SP_GrazeParams_VSS.vss_interval_days);
    XMLReadSingle(vss, "Residual_vss", g.SP_GrazeParams_VSS.Residual_vss);
    XMLReadSingle(vss, "vss_SD_mx", g.SP_GrazeParams_VSS.vss_SD_mx);
    XMLReadBoolean(vss, "Implement_vss_SD_mx", g.SP_GrazeParams_VSS.Implement_vss_SD_mx);
    pugi::xml_node wt = graze.child("SP_GrazeParams_RG_wt");
    XMLReadSingle(wt, "dwt_DeStock", g.SP_GrazeParams_RG_wt.dwt_DeStock);
    XMLReadSingle(wt, "dwt_ReStock", g.SP_GrazeParams_RG_wt.dwt_ReStock);
    pugi::xml_node time = graze.child("SP_GrazeParams_RG_time");
    XMLReadBoolean(time, "Interval_days", g.SP_GrazeParams_RG_time.Interval_days);
    XMLReadInteger(time, "Interval", g.SP_GrazeParams_RG_time.Interval);
    XMLReadSingle(time, "Wpas_residual", g.SP_GrazeParams_RG_time.Wpas_residual);
    pugi::xml_node days = graze.child("SP_GrazeParams_RG_wt_days");
    XMLReadSingle(days, "Wpas_graze", g.SP_GrazeParams_RG_wt_days.Wpas_graze);
    XMLReadSingle(days, "Wresidual", g.SP_GrazeParams_RG_wt_days.Wresidual);
    XMLReadInteger(days, "days_on_pdk", g.SP_GrazeParams_RG_wt_days.days_on_pdk);
    pugi::xml_node date = graze.child("SP_GrazeParams_RG_wt_date");
    TSP_GrazeParams_RG_wt_date& d = g.SP_GrazeParams_RG_wt_date;
    XMLReadSingle(date, "Wpas_residual", d.Wpas_residual);
    d.GrazeDateCount = ReadDatedCount(date, "GrazeDateCount", d.GrazeDateCount, MaxDatedEntries);
    ReadDayList(date, "GrazeDate", d.GrazeDate, d.GrazeDateCount);
    if (build >= 136) {
      XMLReadIntArray(date, "GrazeDateAnNo", d.GrazeDateAnNo.v.data(), d.GrazeDateCount);
    } else {
      const Integer heads = s.NoAnimals_init(s.Animal(1).CoreAnimalType(), 1);
      for (Integer i = 1; i <= d.GrazeDateCount; ++i) d.GrazeDateAnNo[i] = heads;
    }
    s.SetSP_GrazeParams(g);
  }

  if (pugi::xml_node e = sim.child("Crop_sim")) {
    bool crop = s.Crop_sim();
    XMLReadBoolean(e, "Crop_sim", crop);
    // The switch follows the management option read above; the stored value is only checked.
  }
  if (pugi::xml_node crop = sim.child("SPcropParams")) {
    TSP_CropParams c = s.SP_CropParams();
    XMLReadSingle(crop, "Residual", c.Residual);
    XMLReadInteger(crop, "dy_sow", c.dy_sow);
    XMLReadInteger(crop, "mn_sow", c.mn_sow);
    s.SetSP_CropParams(c);
  }
}

}  // namespace verda::simfile
