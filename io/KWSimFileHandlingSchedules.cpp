// Fire, nutrient removal and the fertilizer, irrigation and inhibitor schedules of the simulation
// section with the paddocks each one serves.
#include "io/KWSimFileScheduleRecords.h"

namespace verda::simfile {

namespace {

// A schedule's record read through its component's getter and setter.
template <typename Fields, typename Get, typename Set>
void LoadRecord(pugi::xml_node e, Fields fields, Get get, Set set) {
  // An absent element leaves the record untouched, and set is not called.
  if (!e) return;
  // The record is read into a copy, and set receives it only after all fields are read, so set can
  // still refuse it.
  auto record = get();
  TSimFieldReader r(e, 0);
  fields(r, record);
  set(record);
}

// A schedule's record read straight into the component: its dated lists are too large to copy,
// and a file that fails part way is dropped with the whole read copy.
template <typename Fields, typename Record>
void LoadRecordInPlace(pugi::xml_node e, Fields fields, Record& record) {
  // Unlike LoadRecord, the fields land in the component as they are read, with no setter to check
  // them.
  if (!e) return;
  TSimFieldReader r(e, 0);
  fields(r, record);
}

template <typename Get>
void SavePdkSwitches(pugi::xml_node sim, const char* name, Get get) {
  // Each paddock's switch is gathered into one array, written under name with the type label
  // "TPdkArrayB".
  TPdkArrayB a;
  for (Integer p = 1; p <= MaxPaddocks; ++p) a[p] = get(p);
  XMLWriteBoolArray(sim.append_child(name), name, "TPdkArrayB", a.v.data(), a.Count);
}

template <typename Get, typename Set>
void LoadPdkSwitches(pugi::xml_node sim, const char* name, Get get, Set set) {
  // Starts from the current switches and writes every paddock back, so entries the read leaves
  // alone keep their value.
  TPdkArrayB a;
  for (Integer p = 1; p <= MaxPaddocks; ++p) a[p] = get(p);
  XMLReadBoolArray(sim.child(name), name, a.v.data(), a.Count);
  for (Integer p = 1; p <= MaxPaddocks; ++p) set(p, a[p]);
}

}  // namespace

// The load looks these up by element name, so it can take them in another order; there, fire comes
// last.
void SaveSchedules(pugi::xml_node sim, TKWsim& s) {
  TSimFieldWriter w(sim);
  w.Child("FireParams", [&](TSimFieldWriter& e) { FireFields(e, s.FireParams()); });
  w.Child("NuRemoved", [&](TSimFieldWriter& e) { e.S("NuRemoved", s.NuRemoved()); });
  for (Integer k = 1; k <= MaxSchedules; ++k)
    w.Child(Num("Fertilizer", k), [&](TSimFieldWriter& e) { FertFields(e, s.Fertilizer(k).Params()); });
  SavePdkSwitches(sim, "ImplementFert", [&](Integer p) { return s.ImplementFert(p); });
  w.Child("BulkNuTest", [&](TSimFieldWriter& e) { e.B("BulkNuTest", s.BulkNuTest()); });
  w.Child("BulkNuApp", [&](TSimFieldWriter& e) { e.B("BulkNuApp", s.BulkNuApp()); });
  for (Integer k = 1; k <= MaxSchedules; ++k)
    w.Child(Num("Irrigation", k), [&](TSimFieldWriter& e) { IrrigFields(e, s.Irrigation(k).Params()); });
  SavePdkSwitches(sim, "ImplementIrrig", [&](Integer p) { return s.ImplementIrrig(p); });
  for (Integer k = 1; k <= MaxSchedules; ++k)
    w.Child(Num("NI_inhibition", k), [&](TSimFieldWriter& e) { InhibFields(e, s.NitrifInhib(k).Params()); });
  SavePdkSwitches(sim, "ImplementNI", [&](Integer p) { return s.ImplementNI(p); });
}

void LoadSchedules(pugi::xml_node sim, TKWsim& s) {
  // Fertilizer and irrigation records are read in place through ParamsRef, while inhibitors go
  // through Params and SetParams.
  for (Integer k = 1; k <= MaxSchedules; ++k)
    LoadRecordInPlace(sim.child(Num("Fertilizer", k).c_str()), [](auto& r, auto& f) { FertFields(r, f); },
                      s.Fertilizer(k).ParamsRef());
  LoadPdkSwitches(sim, "ImplementFert", [&](Integer p) { return s.ImplementFert(p); },
                  [&](Integer p, bool v) { s.SetImplementFert(p, v); });
  // Each flag starts from its current value and is set back whether or not its element exists.
  bool b = s.BulkNuTest();
  XMLReadBoolean(sim.child("BulkNuTest"), "BulkNuTest", b);
  s.SetBulkNuTest(b);
  b = s.BulkNuApp();
  XMLReadBoolean(sim.child("BulkNuApp"), "BulkNuApp", b);
  s.SetBulkNuApp(b);
  for (Integer k = 1; k <= MaxSchedules; ++k)
    LoadRecordInPlace(sim.child(Num("Irrigation", k).c_str()), [](auto& r, auto& i) { IrrigFields(r, i); },
                      s.Irrigation(k).ParamsRef());
  LoadPdkSwitches(sim, "ImplementIrrig", [&](Integer p) { return s.ImplementIrrig(p); },
                  [&](Integer p, bool v) { s.SetImplementIrrig(p, v); });
  for (Integer k = 1; k <= MaxSchedules; ++k)
    LoadRecord(sim.child(Num("NI_inhibition", k).c_str()), [](auto& r, auto& n) { InhibFields(r, n); },
               [&] { return s.NitrifInhib(k).Params(); },
               [&](const TNitrInhibParams& n) { s.NitrifInhib(k).SetParams(n); });
  LoadPdkSwitches(sim, "ImplementNI", [&](Integer p) { return s.ImplementNI(p); },
                  [&](Integer p, bool v) { s.SetImplementNI(p, v); });
  // Fire is read last. Its setter refuses a FireFreq below 1 before SetFireParams, so the fire
  // record stays as it was while the schedules above are already loaded.
  LoadRecord(sim.child("FireParams"), [](auto& r, auto& f) { FireFields(r, f); }, [&] { return s.FireParams(); },
             [&](const TFireParams& f) {
               // Fires come every FireFreq years: fewer than one would divide by zero.
               if (f.FireFreq < 1) throw EConvertError("FireFreq must be at least 1, not " + std::to_string(f.FireFreq));
               s.SetFireParams(f);
             });
  // NuRemoved starts from its current value before the read.
  Single removed = s.NuRemoved();
  XMLReadSingle(sim.child("NuRemoved"), "NuRemoved", removed);
  s.SetNuRemoved(removed);
}

}  // namespace verda::simfile
