// Fire, nutrient removal and the fertilizer, irrigation and inhibitor schedules of the simulation
// section with the paddocks each one serves.
#include <cmath>

#include "io/KWSimFileHandlingParts.h"

namespace verda::simfile {

namespace {

void SaveFire(pugi::xml_node e, const TFireParams& f) {
  XMLWriteBoolean(e, "ImplementFire", f.ImplementFire);
  XMLWriteInteger(e, "Fire_yr_ref", f.Fire_yr_ref);
  XMLWriteInteger(e, "FireFreq", f.FireFreq);
  XMLWriteInteger(e, "Fire_dy", f.Fire_dy);
  XMLWriteInteger(e, "Fire_mn", f.Fire_mn);
  XMLWriteBoolean(e, "FireRandom", f.FireRandom);
  XMLWriteSingle(e, "eps_fire", f.eps_fire);
  XMLWriteSingle(e, "be_CH4", f.be_CH4);
  XMLWriteSingle(e, "be_COx", f.be_COx);
  XMLWriteSingle(e, "be_N2O", f.be_N2O);
  XMLWriteSingle(e, "fN_ash", f.fN_ash);
  XMLWriteSingle(e, "gam_ash", f.gam_ash);
}

void LoadFire(pugi::xml_node e, TFireParams& f) {
  XMLReadBoolean(e, "ImplementFire", f.ImplementFire);
  XMLReadInteger(e, "Fire_yr_ref", f.Fire_yr_ref);
  XMLReadInteger(e, "FireFreq", f.FireFreq);
  XMLReadInteger(e, "Fire_dy", f.Fire_dy);
  XMLReadInteger(e, "Fire_mn", f.Fire_mn);
  XMLReadBoolean(e, "FireRandom", f.FireRandom);
  XMLReadSingle(e, "eps_fire", f.eps_fire);
  XMLReadSingle(e, "be_CH4", f.be_CH4);
  XMLReadSingle(e, "be_COx", f.be_COx);
  XMLReadSingle(e, "be_N2O", f.be_N2O);
  XMLReadSingle(e, "fN_ash", f.fN_ash);
  XMLReadSingle(e, "gam_ash", f.gam_ash);
  // Fires come every FireFreq years: fewer than one would divide by zero.
  if (f.FireFreq < 1) throw EConvertError("FireFreq must be at least 1, not " + std::to_string(f.FireFreq));
}

void SaveFert(pugi::xml_node e, const TFertParams& f) {
  XMLWriteInteger(e, "FertOption", f.FertOption);
  XMLWriteBoolean(e, "Implement", f.Implement);
  XMLWriteSingleArray(e, "Amount", "TCsArrayS", f.Amount);
  XMLWriteInteger(e, "dy_start", f.dy_start);
  XMLWriteInteger(e, "mn_start", f.mn_start);
  XMLWriteInteger(e, "dy_end", f.dy_end);
  XMLWriteInteger(e, "mn_end", f.mn_end);
  XMLWriteBoolean(e, "ApplydtRange", f.ApplydtRange);
  XMLWriteInteger(e, "App_dy", f.App_dy);
  XMLWriteInteger(e, "App_mn", f.App_mn);
  XMLWriteBoolean(e, "ApplyDailyEquiv", f.ApplyDailyEquiv);
  XMLWriteSingleArray(e, "SoilNuCrit", "TElArrayS", f.SoilNuCrit);
  XMLWriteSingleArray(e, "LeafNuFracCrit", "TElArrayS", f.LeafNuFracCrit);
  XMLWriteInteger(e, "MinDaysBetweenApp", f.MinDaysBetweenApp);
  pugi::xml_node d = e.append_child("FertParams_date");
  const TFertParams_date& fd = f.FertParams_date;
  XMLWriteInteger(d, "FertDateCount", fd.FertDateCount);
  WriteDayList(d, "FertDate", fd.FertDate, fd.FertDateCount);
  for (TChemSpecies cs : {csNO3, csNH4}) {
    std::vector<float> a(static_cast<std::size_t>(fd.FertDateCount));
    for (Integer i = 1; i <= fd.FertDateCount; ++i) a[static_cast<std::size_t>(i - 1)] = fd.FertDateAmount[i][cs];
    XMLWriteSingleArray(d, cs == csNO3 ? "FertDateAmount_csNO3" : "FertDateAmount_csNH4", "Single array", a.data(),
                        fd.FertDateCount);
  }
}

void LoadFert(pugi::xml_node e, TFertParams& f) {
  XMLReadInteger(e, "FertOption", f.FertOption);
  XMLReadBoolean(e, "Implement", f.Implement);
  XMLReadSingleArray(e, "Amount", f.Amount);
  XMLReadInteger(e, "dy_start", f.dy_start);
  XMLReadInteger(e, "mn_start", f.mn_start);
  XMLReadInteger(e, "dy_end", f.dy_end);
  XMLReadInteger(e, "mn_end", f.mn_end);
  XMLReadBoolean(e, "ApplydtRange", f.ApplydtRange);
  XMLReadInteger(e, "App_dy", f.App_dy);
  XMLReadInteger(e, "App_mn", f.App_mn);
  XMLReadBoolean(e, "ApplyDailyEquiv", f.ApplyDailyEquiv);
  XMLReadSingleArray(e, "SoilNuCrit", f.SoilNuCrit);
  XMLReadSingleArray(e, "LeafNuFracCrit", f.LeafNuFracCrit);
  XMLReadInteger(e, "MinDaysBetweenApp", f.MinDaysBetweenApp);
  pugi::xml_node d = e.child("FertParams_date");
  if (!d) return;
  TFertParams_date& fd = f.FertParams_date;
  fd.FertDateCount = ReadDatedCount(d, "FertDateCount", fd.FertDateCount, MaxDatedEntries);
  ReadDayList(d, "FertDate", fd.FertDate, fd.FertDateCount);
  for (TChemSpecies cs : {csNO3, csNH4}) {
    std::vector<float> a(static_cast<std::size_t>(fd.FertDateCount));
    for (Integer i = 1; i <= fd.FertDateCount; ++i) a[static_cast<std::size_t>(i - 1)] = fd.FertDateAmount[i][cs];
    XMLReadSingleArray(d, cs == csNO3 ? "FertDateAmount_csNO3" : "FertDateAmount_csNH4", a.data(), fd.FertDateCount);
    for (Integer i = 1; i <= fd.FertDateCount; ++i) fd.FertDateAmount[i][cs] = a[static_cast<std::size_t>(i - 1)];
  }
}

void SaveIrrig(pugi::xml_node e, const TIrrigParams& r) {
  XMLWriteInteger(e, "IrrigOption", r.IrrigOption);
  XMLWriteBoolean(e, "Implement", r.Implement);
  XMLWriteInteger(e, "Amount", r.Amount);
  XMLWriteInteger(e, "dy_start", r.dy_start);
  XMLWriteInteger(e, "mn_start", r.mn_start);
  XMLWriteInteger(e, "dy_end", r.dy_end);
  XMLWriteInteger(e, "mn_end", r.mn_end);
  XMLWriteBoolean(e, "ApplydtRange", r.ApplydtRange);
  XMLWriteInteger(e, "RainfallDeficitCrit", r.RainfallDeficitCrit);
  XMLWriteSingle(e, "SoilWaterFracCrit", r.SoilWaterFracCrit);
  XMLWriteSingle(e, "GLFwaterCrit", r.GLFwaterCrit);
  XMLWriteInteger(e, "IrrigInterval", r.IrrigInterval);
  XMLWriteInteger(e, "hour_start", r.hour_start);
  XMLWriteInteger(e, "hour_end", r.hour_end);
  XMLWriteInteger(e, "MinDaysBetweenApp", r.MinDaysBetweenApp);
  pugi::xml_node d = e.append_child("IrrigParams_date");
  const TIrrigParams_date& rd = r.IrrigParams_date;
  XMLWriteInteger(d, "IrrigDateCount", rd.IrrigDateCount);
  WriteDayList(d, "IrrigDate", rd.IrrigDate, rd.IrrigDateCount);
  // Amounts are kept in whole millimetres.
  std::vector<std::int32_t> mm(static_cast<std::size_t>(rd.IrrigDateCount));
  for (Integer i = 1; i <= rd.IrrigDateCount; ++i)
    mm[static_cast<std::size_t>(i - 1)] = static_cast<std::int32_t>(std::trunc(rd.IrrigDateAmount[i]));
  XMLWriteIntArray(d, "IrrigDateAmount", "Integer array", mm.data(), rd.IrrigDateCount);
}

void LoadIrrig(pugi::xml_node e, TIrrigParams& r) {
  XMLReadInteger(e, "IrrigOption", r.IrrigOption);
  XMLReadBoolean(e, "Implement", r.Implement);
  XMLReadInteger(e, "Amount", r.Amount);
  XMLReadInteger(e, "dy_start", r.dy_start);
  XMLReadInteger(e, "mn_start", r.mn_start);
  XMLReadInteger(e, "dy_end", r.dy_end);
  XMLReadInteger(e, "mn_end", r.mn_end);
  XMLReadBoolean(e, "ApplydtRange", r.ApplydtRange);
  XMLReadInteger(e, "RainfallDeficitCrit", r.RainfallDeficitCrit);
  XMLReadSingle(e, "SoilWaterFracCrit", r.SoilWaterFracCrit);
  XMLReadSingle(e, "GLFwaterCrit", r.GLFwaterCrit);
  XMLReadInteger(e, "IrrigInterval", r.IrrigInterval);
  XMLReadInteger(e, "hour_start", r.hour_start);
  XMLReadInteger(e, "hour_end", r.hour_end);
  XMLReadInteger(e, "MinDaysBetweenApp", r.MinDaysBetweenApp);
  pugi::xml_node d = e.child("IrrigParams_date");
  if (!d) return;
  TIrrigParams_date& rd = r.IrrigParams_date;
  rd.IrrigDateCount = ReadDatedCount(d, "IrrigDateCount", rd.IrrigDateCount, MaxDatedEntries);
  ReadDayList(d, "IrrigDate", rd.IrrigDate, rd.IrrigDateCount);
  std::vector<std::int32_t> mm(static_cast<std::size_t>(rd.IrrigDateCount));
  for (Integer i = 1; i <= rd.IrrigDateCount; ++i)
    mm[static_cast<std::size_t>(i - 1)] = static_cast<std::int32_t>(std::trunc(rd.IrrigDateAmount[i]));
  XMLReadIntArray(d, "IrrigDateAmount", mm.data(), rd.IrrigDateCount);
  for (Integer i = 1; i <= rd.IrrigDateCount; ++i) rd.IrrigDateAmount[i] = static_cast<Single>(mm[static_cast<std::size_t>(i - 1)]);
}

void SaveInhib(pugi::xml_node e, const TNitrInhibParams& n) {
  XMLWriteSingle(e, "NI_init", n.NI_init);
  XMLWriteInteger(e, "NI_duration", n.NI_duration);
  XMLWriteSingle(e, "NI_q", n.NI_q);
  XMLWriteInteger(e, "App_dy", n.App_dy);
  XMLWriteInteger(e, "App_mn", n.App_mn);
  XMLWriteBoolean(e, "Implement", n.Implement);
}

void LoadInhib(pugi::xml_node e, TNitrInhibParams& n) {
  XMLReadSingle(e, "NI_init", n.NI_init);
  XMLReadInteger(e, "NI_duration", n.NI_duration);
  XMLReadSingle(e, "NI_q", n.NI_q);
  XMLReadInteger(e, "App_dy", n.App_dy);
  XMLReadInteger(e, "App_mn", n.App_mn);
  XMLReadBoolean(e, "Implement", n.Implement);
}

template <typename Get>
void SavePdkSwitches(pugi::xml_node sim, const char* name, Get get) {
  TPdkArrayB a;
  for (Integer p = 1; p <= MaxPaddocks; ++p) a[p] = get(p);
  XMLWriteBoolArray(sim.append_child(name), name, "TPdkArrayB", a.v.data(), a.Count);
}

template <typename Get, typename Set>
void LoadPdkSwitches(pugi::xml_node sim, const char* name, Get get, Set set) {
  TPdkArrayB a;
  for (Integer p = 1; p <= MaxPaddocks; ++p) a[p] = get(p);
  XMLReadBoolArray(sim.child(name), name, a.v.data(), a.Count);
  for (Integer p = 1; p <= MaxPaddocks; ++p) set(p, a[p]);
}

}  // namespace

void SaveSchedules(pugi::xml_node sim, TKWsim& s) {
  SaveFire(sim.append_child("FireParams"), s.FireParams());
  XMLWriteSingle(sim.append_child("NuRemoved"), "NuRemoved", s.NuRemoved());
  for (Integer k = 1; k <= MaxSchedules; ++k) SaveFert(sim.append_child(Num("Fertilizer", k).c_str()), s.Fertilizer(k).Params());
  SavePdkSwitches(sim, "ImplementFert", [&](Integer p) { return s.ImplementFert(p); });
  XMLWriteBoolean(sim.append_child("BulkNuTest"), "BulkNuTest", s.BulkNuTest());
  XMLWriteBoolean(sim.append_child("BulkNuApp"), "BulkNuApp", s.BulkNuApp());
  for (Integer k = 1; k <= MaxSchedules; ++k) SaveIrrig(sim.append_child(Num("Irrigation", k).c_str()), s.Irrigation(k).Params());
  SavePdkSwitches(sim, "ImplementIrrig", [&](Integer p) { return s.ImplementIrrig(p); });
  for (Integer k = 1; k <= MaxSchedules; ++k)
    SaveInhib(sim.append_child(Num("NI_inhibition", k).c_str()), s.NitrifInhib(k).Params());
  SavePdkSwitches(sim, "ImplementNI", [&](Integer p) { return s.ImplementNI(p); });
}

void LoadSchedules(pugi::xml_node sim, TKWsim& s) {
  for (Integer k = 1; k <= MaxSchedules; ++k) {
    if (pugi::xml_node e = sim.child(Num("Fertilizer", k).c_str())) {
      TFertParams f = s.Fertilizer(k).Params();
      LoadFert(e, f);
      s.Fertilizer(k).SetParams(f);
    }
  }
  LoadPdkSwitches(sim, "ImplementFert", [&](Integer p) { return s.ImplementFert(p); },
                  [&](Integer p, bool v) { s.SetImplementFert(p, v); });
  bool b = s.BulkNuTest();
  XMLReadBoolean(sim.child("BulkNuTest"), "BulkNuTest", b);
  s.SetBulkNuTest(b);
  b = s.BulkNuApp();
  XMLReadBoolean(sim.child("BulkNuApp"), "BulkNuApp", b);
  s.SetBulkNuApp(b);
  for (Integer k = 1; k <= MaxSchedules; ++k) {
    if (pugi::xml_node e = sim.child(Num("Irrigation", k).c_str())) {
      TIrrigParams r = s.Irrigation(k).Params();
      LoadIrrig(e, r);
      s.Irrigation(k).SetParams(r);
    }
  }
  LoadPdkSwitches(sim, "ImplementIrrig", [&](Integer p) { return s.ImplementIrrig(p); },
                  [&](Integer p, bool v) { s.SetImplementIrrig(p, v); });
  for (Integer k = 1; k <= MaxSchedules; ++k) {
    if (pugi::xml_node e = sim.child(Num("NI_inhibition", k).c_str())) {
      TNitrInhibParams n = s.NitrifInhib(k).Params();
      LoadInhib(e, n);
      s.NitrifInhib(k).SetParams(n);
    }
  }
  LoadPdkSwitches(sim, "ImplementNI", [&](Integer p) { return s.ImplementNI(p); },
                  [&](Integer p, bool v) { s.SetImplementNI(p, v); });
  if (pugi::xml_node e = sim.child("FireParams")) {
    TFireParams f = s.FireParams();
    LoadFire(e, f);
    s.SetFireParams(f);
  }
  Single removed = s.NuRemoved();
  XMLReadSingle(sim.child("NuRemoved"), "NuRemoved", removed);
  s.SetNuRemoved(removed);
}

}  // namespace verda::simfile
