// The animal systems of the simulation section: per category the head counts, the systems
// implemented, the calendars of dams, replacement dams and weaners, and animal growth.
#include "farm/AnnualDate.h"
#include "io/KWSimFileHandlingParts.h"

namespace verda::simfile {

namespace {

using TDam = TDamParams;
using TRep = TDamReplacementParams;
using TWea = TWeanerParams;

std::string Field(const char* name, Integer c) { return name + std::to_string(c); }

// A day and month of every system that exists in no year (30 February) is refused, naming the
// setting; 29 February is kept (it falls on 28 February in common years).
template <typename R>
void CheckDates(Integer c, const TSysArray<R>& r, const char* dy, const char* mn, Integer R::*day, Integer R::*month) {
  for (Integer n = 1; n <= MaxAnimalSystems; ++n)
    if (!IsAnnualDate(r[n].*day, r[n].*month))
      throw EConvertError(Field(dy, c) + " and " + Field(mn, c) + " of animal " + std::to_string(n) + " give day " +
                          std::to_string(r[n].*day) + " of month " + std::to_string(r[n].*month) +
                          ", which is not a date");
}

void SaveDams(pugi::xml_node e, Integer c, const TSysArray<TDam>& r) {
  WriteSysInts(e, Field("Birth_dy_", c), "Int array", r, &TDam::Birth_dy);
  WriteSysInts(e, Field("Birth_mn_", c), "Int array", r, &TDam::Birth_mn);
  WriteSysInts(e, Field("LactDays_", c), "Int array", r, &TDam::LactDays);
  WriteSysInts(e, Field("NoKids_", c), "Int array", r, &TDam::NoKids);
  WriteSysInts(e, Field("dy_end_", c), "Int array", r, &TDam::dy_end);
  WriteSysInts(e, Field("mn_end_", c), "Int array", r, &TDam::mn_end);
  WriteSysSingles(e, Field("Wt_end_", c), "Single array", r, &TDam::Wt_end);
  WriteSysInts(e, Field("months_", c), "Int_array", r, &TDam::months);
  WriteSysInts(e, Field("weeks_", c), "Int_array", r, &TDam::weeks);
  WriteSysInts(e, Field("RemoveOption_", c), "Int_array", r, &TDam::RemoveOption);
}

void LoadDams(pugi::xml_node e, Integer c, TSysArray<TDam>& r, int build) {
  ReadSysInts(e, Field("Birth_dy_", c), r, &TDam::Birth_dy);
  ReadSysInts(e, Field("Birth_mn_", c), r, &TDam::Birth_mn);
  ReadSysInts(e, Field("LactDays_", c), r, &TDam::LactDays);
  CheckDates(c, r, "Birth_dy_", "Birth_mn_", &TDam::Birth_dy, &TDam::Birth_mn);
  if (build < 119) return;
  ReadSysInts(e, Field("NoKids_", c), r, &TDam::NoKids);
  ReadSysInts(e, Field("dy_end_", c), r, &TDam::dy_end);
  ReadSysInts(e, Field("mn_end_", c), r, &TDam::mn_end);
  ReadSysSingles(e, Field("Wt_end_", c), r, &TDam::Wt_end);
  ReadSysInts(e, Field("months_", c), r, &TDam::months);
  ReadSysInts(e, Field("weeks_", c), r, &TDam::weeks);
  ReadSysInts(e, Field("RemoveOption_", c), r, &TDam::RemoveOption);
  CheckDates(c, r, "dy_end_", "mn_end_", &TDam::dy_end, &TDam::mn_end);
}

void SaveReplacements(pugi::xml_node e, Integer c, const TSysArray<TRep>& r) {
  WriteSysInts(e, Field("Birth_dy_", c), "Int array", r, &TRep::Birth_dy);
  WriteSysInts(e, Field("Birth_mn_", c), "Int array", r, &TRep::Birth_mn);
  WriteSysInts(e, Field("LactDays_", c), "Int array", r, &TRep::LactDays);
  WriteSysSingles(e, Field("NoKids_", c), "Int array", r, &TRep::NoKids);
  WriteSysInts(e, Field("dy_end_", c), "Int array", r, &TRep::dy_end);
  WriteSysInts(e, Field("mn_end_", c), "Int array", r, &TRep::mn_end);
  WriteSysSingles(e, Field("Wt_end_", c), "Single array", r, &TRep::Wt_end);
  WriteSysInts(e, Field("months_", c), "Int_array", r, &TRep::months);
  WriteSysInts(e, Field("weeks_", c), "Int_array", r, &TRep::weeks);
  WriteSysInts(e, Field("RemoveOption_", c), "Int_array", r, &TRep::RemoveOption);
  WriteSysSingles(e, Field("KidFemaleFrac_", c), "Single array", r, &TRep::KidFemaleFrac);
  WriteSysSingles(e, Field("ReplacementRate_", c), "Single array", r, &TRep::ReplacementRate);
  WriteSysSingles(e, Field("KidDeathRate_", c), "Single array", r, &TRep::KidDeathRate);
  WriteSysInts(e, Field("ReplacementAge_", c), "Int_array", r, &TRep::ReplacementAge);
  WriteSysInts(e, Field("NoMother_", c), "Int_array", r, &TRep::NoMother);
  WriteSysInts(e, Field("NoKidsReplace_", c), "Int_array", r, &TRep::NoKidsReplace);
}

void LoadReplacements(pugi::xml_node e, Integer c, TSysArray<TRep>& r) {
  ReadSysInts(e, Field("Birth_dy_", c), r, &TRep::Birth_dy);
  ReadSysInts(e, Field("Birth_mn_", c), r, &TRep::Birth_mn);
  ReadSysInts(e, Field("LactDays_", c), r, &TRep::LactDays);
  ReadSysSingles(e, Field("NoKids_", c), r, &TRep::NoKids);
  ReadSysInts(e, Field("dy_end_", c), r, &TRep::dy_end);
  ReadSysInts(e, Field("mn_end_", c), r, &TRep::mn_end);
  ReadSysSingles(e, Field("Wt_end_", c), r, &TRep::Wt_end);
  ReadSysInts(e, Field("months_", c), r, &TRep::months);
  ReadSysInts(e, Field("weeks_", c), r, &TRep::weeks);
  ReadSysInts(e, Field("RemoveOption_", c), r, &TRep::RemoveOption);
  ReadSysSingles(e, Field("KidFemaleFrac_", c), r, &TRep::KidFemaleFrac);
  ReadSysSingles(e, Field("ReplacementRate_", c), r, &TRep::ReplacementRate);
  ReadSysSingles(e, Field("KidDeathRate_", c), r, &TRep::KidDeathRate);
  ReadSysInts(e, Field("ReplacementAge_", c), r, &TRep::ReplacementAge);
  ReadSysInts(e, Field("NoMother_", c), r, &TRep::NoMother);
  ReadSysInts(e, Field("NoKidsReplace_", c), r, &TRep::NoKidsReplace);
  CheckDates(c, r, "Birth_dy_", "Birth_mn_", &TRep::Birth_dy, &TRep::Birth_mn);
  CheckDates(c, r, "dy_end_", "mn_end_", &TRep::dy_end, &TRep::mn_end);
}

void SaveWeaners(pugi::xml_node e, Integer c, const TSysArray<TWea>& r) {
  WriteSysSingles(e, Field("Wt_start_", c), "Single array", r, &TWea::Wt_start);
  WriteSysSingles(e, Field("Wt_end_", c), "Single array", r, &TWea::Wt_end);
  WriteSysInts(e, Field("dy_start_", c), "Int array", r, &TWea::dy_start);
  WriteSysInts(e, Field("mn_start_", c), "Int array", r, &TWea::mn_start);
  WriteSysInts(e, Field("dy_end_", c), "Int array", r, &TWea::dy_end);
  WriteSysInts(e, Field("mn_end_", c), "Int array", r, &TWea::mn_end);
  WriteSysInts(e, Field("months_", c), "Int_array", r, &TWea::months);
  WriteSysInts(e, Field("weeks_", c), "Int_array", r, &TWea::weeks);
  WriteSysInts(e, Field("RemoveOption_", c), "Int_array", r, &TWea::RemoveOption);
}

void LoadWeaners(pugi::xml_node e, Integer c, TSysArray<TWea>& r, int build) {
  ReadSysSingles(e, Field("Wt_start_", c), r, &TWea::Wt_start);
  ReadSysSingles(e, Field("Wt_end_", c), r, &TWea::Wt_end);
  ReadSysInts(e, Field("dy_start_", c), r, &TWea::dy_start);
  ReadSysInts(e, Field("mn_start_", c), r, &TWea::mn_start);
  ReadSysInts(e, Field("dy_end_", c), r, &TWea::dy_end);
  ReadSysInts(e, Field("mn_end_", c), r, &TWea::mn_end);
  CheckDates(c, r, "dy_start_", "mn_start_", &TWea::dy_start, &TWea::mn_start);
  CheckDates(c, r, "dy_end_", "mn_end_", &TWea::dy_end, &TWea::mn_end);
  if (build < 80) return;
  ReadSysInts(e, Field("months_", c), r, &TWea::months);
  ReadSysInts(e, Field("weeks_", c), r, &TWea::weeks);
  ReadSysInts(e, Field("RemoveOption_", c), r, &TWea::RemoveOption);
}

}  // namespace

void SaveAnimalSystems(pugi::xml_node sim, TKWsim& s) {
  const TAnimalSystemRecords& r = s.AnimalSystems();
  for (Integer c = 1; c <= MaxAnimalCats; ++c) {
    TSysArray<Integer> heads;
    TSysArray<bool> implement;
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) {
      heads[n] = s.NoAnimals_init(c, n);
      implement[n] = s.ImplementAnimalSysNo(c, n);
    }
    const std::string noAnimals = Field("NoAnimals", c), sysNo = Field("ImplementAnimalSysNo", c);
    XMLWriteIntArray(sim.append_child(noAnimals.c_str()), noAnimals.c_str(), "Int array", heads.v.data(), heads.Count);
    XMLWriteBoolArray(sim.append_child(sysNo.c_str()), sysNo.c_str(), "Boolean array", implement.v.data(),
                      implement.Count);
    SaveDams(sim.append_child(Field("DamParams", c).c_str()), c, r.DamParams[c]);
    SaveReplacements(sim.append_child(Field("DamReplacementParams", c).c_str()), c, r.DamReplacementParams[c]);
    SaveWeaners(sim.append_child(Field("WeanerParams", c).c_str()), c, r.WeanerParams[c]);
    const std::string growth = Field("IncludeAnimalGrowth", c);
    XMLWriteBoolean(sim.append_child(growth.c_str()), growth.c_str(), s.IncludeAnimalGrowth(c));
  }
}

void LoadAnimalSystems(pugi::xml_node sim, TKWsim& s, bool versionParses, int build) {
  // A version that does not parse counts as the oldest layout.
  if (!versionParses) build = 0;
  for (Integer c = 1; c <= MaxAnimalCats; ++c) {
    TSysArray<Integer> heads;
    TSysArray<bool> implement;
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) {
      heads[n] = s.NoAnimals_init(c, n);
      implement[n] = s.ImplementAnimalSysNo(c, n);
    }
    const std::string noAnimals = Field("NoAnimals", c), sysNo = Field("ImplementAnimalSysNo", c);
    XMLReadIntArray(sim.child(noAnimals.c_str()), noAnimals.c_str(), heads.v.data(), heads.Count);
    XMLReadBoolArray(sim.child(sysNo.c_str()), sysNo.c_str(), implement.v.data(), implement.Count);
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) {
      if (heads[n] < 0) throw EConvertError(noAnimals + " holds a negative number of animals");
      s.SetNoAnimals_init(c, n, heads[n]);
      s.SetImplementAnimalSysNo(c, n, implement[n]);
    }
    bool growth = s.IncludeAnimalGrowth(c);
    const std::string growthName = Field("IncludeAnimalGrowth", c);
    XMLReadBoolean(sim.child(growthName.c_str()), growthName.c_str(), growth);
    s.SetIncludeAnimalGrowth(c, growth);

    TAnimalSystemRecords& r = s.AnimalSystemsRef();
    if (pugi::xml_node e = sim.child(Field("DamParams", c).c_str())) LoadDams(e, c, r.DamParams[c], build);
    if (pugi::xml_node e = sim.child(Field("DamReplacementParams", c).c_str())) {
      TSysArray<TRep> reps = r.DamReplacementParams[c];
      LoadReplacements(e, c, reps);
      for (Integer n = 1; n <= MaxAnimalSystems; ++n) s.SetDamReplacementParams(c, n, reps[n]);
    }
    if (pugi::xml_node e = sim.child(Field("WeanerParams", c).c_str())) LoadWeaners(e, c, r.WeanerParams[c], build);
  }
}

}  // namespace verda::simfile
