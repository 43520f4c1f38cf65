// The animal systems of the simulation section: per category the head counts, the systems
// implemented, the calendars of dams, replacement dams and weaners, and animal growth.
#include "farm/AnnualDate.h"
#include "io/KWSimFileAnimalRecords.h"

namespace verda::simfile {

namespace {

using TDam = TDamParams;
using TRep = TDamReplacementParams;
using TWea = TWeanerParams;

// A day and month of every system that exists in no year (30 February) is refused, naming the
// setting; 29 February is kept (it falls on 28 February in common years).
template <typename R>
void CheckDates(Integer c, const TSysArray<R>& r, const char* dy, const char* mn, Integer R::*day, Integer R::*month) {
  // Stops at the first system whose pair is not a date, so later systems go unchecked. For
  // category 1, with system 2 holding day 30 of month 2 and the birth names, the message reads
  // "Birth_dy_1 and Birth_mn_1 of animal 2 give day 30 of month 2, which is not a date".
  for (Integer n = 1; n <= MaxAnimalSystems; ++n)
    if (!IsAnnualDate(r[n].*day, r[n].*month))
      throw EConvertError(Num(dy, c) + " and " + Num(mn, c) + " of animal " + std::to_string(n) + " give day " +
                          std::to_string(r[n].*day) + " of month " + std::to_string(r[n].*month) +
                          ", which is not a date");
}

}  // namespace

// Each category c writes, in this order, NoAnimals<c>, ImplementAnimalSysNo<c>, DamParams<c>,
// DamReplacementParams<c>, WeanerParams<c> and IncludeAnimalGrowth<c>; for category 2 the first
// element is "NoAnimals2".
void SaveAnimalSystems(pugi::xml_node sim, TKWsim& s) {
  const TAnimalSystemRecords& r = s.AnimalSystems();
  for (Integer c = 1; c <= MaxAnimalCats; ++c) {
    TSysArray<Integer> heads;
    TSysArray<bool> implement;
    // The simulation hands out counts and switches one system at a time, so they are gathered into
    // bound arrays whose data and Count the array writers take.
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) {
      heads[n] = s.NoAnimals_init(c, n);
      implement[n] = s.ImplementAnimalSysNo(c, n);
    }
    const std::string noAnimals = Num("NoAnimals", c), sysNo = Num("ImplementAnimalSysNo", c);
    XMLWriteIntArray(sim.append_child(noAnimals.c_str()), noAnimals.c_str(), "Int array", heads.v.data(), heads.Count);
    XMLWriteBoolArray(sim.append_child(sysNo.c_str()), sysNo.c_str(), "Boolean array", implement.v.data(),
                      implement.Count);
    TSimFieldWriter w(sim);
    w.Child(Num("DamParams", c), [&](TSimFieldWriter& e) { DamFields(e, c, r.DamParams[c]); });
    w.Child(Num("DamReplacementParams", c), [&](TSimFieldWriter& e) { ReplacementFields(e, c, r.DamReplacementParams[c]); });
    w.Child(Num("WeanerParams", c), [&](TSimFieldWriter& e) { WeanerFields(e, c, r.WeanerParams[c]); });
    const std::string growth = Num("IncludeAnimalGrowth", c);
    XMLWriteBoolean(sim.append_child(growth.c_str()), growth.c_str(), s.IncludeAnimalGrowth(c));
  }
}

// Reads straight into s, and every value starts from what s already holds, so an absent element
// leaves that setting as it was.
void LoadAnimalSystems(pugi::xml_node sim, TKWsim& s, bool versionParses, int build) {
  // A version that does not parse counts as the oldest layout.
  if (!versionParses) build = 0;
  for (Integer c = 1; c <= MaxAnimalCats; ++c) {
    TSysArray<Integer> heads;
    TSysArray<bool> implement;
    // Filled from s first because the loop below writes every entry back, so whatever the array
    // read does not overwrite returns unchanged.
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) {
      heads[n] = s.NoAnimals_init(c, n);
      implement[n] = s.ImplementAnimalSysNo(c, n);
    }
    const std::string noAnimals = Num("NoAnimals", c), sysNo = Num("ImplementAnimalSysNo", c);
    XMLReadIntArray(sim.child(noAnimals.c_str()), noAnimals.c_str(), heads.v.data(), heads.Count);
    XMLReadBoolArray(sim.child(sysNo.c_str()), sysNo.c_str(), implement.v.data(), implement.Count);
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) {
      // Systems before the negative one have already been set when this throws.
      if (heads[n] < 0) throw EConvertError(noAnimals + " holds a negative number of animals");
      s.SetNoAnimals_init(c, n, heads[n]);
      s.SetImplementAnimalSysNo(c, n, implement[n]);
    }
    bool growth = s.IncludeAnimalGrowth(c);
    const std::string growthName = Num("IncludeAnimalGrowth", c);
    XMLReadBoolean(sim.child(growthName.c_str()), growthName.c_str(), growth);
    s.SetIncludeAnimalGrowth(c, growth);

    TAnimalSystemRecords& r = s.AnimalSystemsRef();
    if (pugi::xml_node e = sim.child(Num("DamParams", c).c_str())) {
      // Dam and weaner records are read in place, so a refused date throws after the record
      // already holds the values read.
      TSysArray<TDam>& dams = r.DamParams[c];
      TSimFieldReader reader(e, build);
      DamFields(reader, c, dams);
      CheckDates(c, dams, "Birth_dy_", "Birth_mn_", &TDam::Birth_dy, &TDam::Birth_mn);
      // Dam end dates are checked only from build 119; an unparsed version counts as build 0 and
      // skips this check.
      if (build >= 119) CheckDates(c, dams, "dy_end_", "mn_end_", &TDam::dy_end, &TDam::mn_end);
    }
    if (pugi::xml_node e = sim.child(Num("DamReplacementParams", c).c_str())) {
      // Replacements are read into a copy and handed to the simulation system by system only after
      // all their dates pass, so a refused date leaves them unchanged.
      TSysArray<TRep> reps = r.DamReplacementParams[c];
      TSimFieldReader reader(e, build);
      ReplacementFields(reader, c, reps);
      CheckDates(c, reps, "Birth_dy_", "Birth_mn_", &TRep::Birth_dy, &TRep::Birth_mn);
      CheckDates(c, reps, "dy_end_", "mn_end_", &TRep::dy_end, &TRep::mn_end);
      for (Integer n = 1; n <= MaxAnimalSystems; ++n) s.SetDamReplacementParams(c, n, reps[n]);
    }
    if (pugi::xml_node e = sim.child(Num("WeanerParams", c).c_str())) {
      TSysArray<TWea>& weaners = r.WeanerParams[c];
      TSimFieldReader reader(e, build);
      WeanerFields(reader, c, weaners);
      CheckDates(c, weaners, "dy_start_", "mn_start_", &TWea::dy_start, &TWea::mn_start);
      CheckDates(c, weaners, "dy_end_", "mn_end_", &TWea::dy_end, &TWea::mn_end);
    }
  }
}

}  // namespace verda::simfile
