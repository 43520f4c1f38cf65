// The simulation section: climate parameters, switches, dates, greenhouse factors, management
// option and paddocks taking part, then the groups of animals, management and schedules.
#include "io/KWSimFileRecords.h"

namespace verda {

using namespace simfile;

namespace {

// Section name handed to WriteFileProps on save; the loader reads the name back into a local
// variable and does not compare it with this one.
constexpr const char* SimSectionName = "DEvizivedavi";

}  // namespace

// Writes in the same order the loader reads: Properties, the field records, the management option,
// one element per animal category, the paddock flags, then the grouped savers. Returns false only
// for a null element or a failed Properties write.
bool SaveSimToXML(pugi::xml_node simElement, const TFileProps& props, TKWsim& sim) {
  if (!simElement) return false;
  if (!WriteFileProps(simElement.append_child("Properties"), props, SimSectionName)) return false;
  TSimFieldWriter w(simElement);
  w.Child("ClimateParams", [&](TSimFieldWriter& e) { ClimateParamsFields(e, sim.Climate().Params()); });
  w.Child("VDOptions", [&](TSimFieldWriter& e) { VDOptionsFields(e, sim.VDOptions()); });
  w.Child("Dates", [&](TSimFieldWriter& e) { SimDatesFields(e, sim.Dates()); });
  w.Child("GHGfactors", [&](TSimFieldWriter& e) { GHGfactorsFields(e, sim.GHGfactors()); });
  XMLWriteInteger(simElement.append_child("Management"), "ManOption", sim.ManOption());
  // Categories count from 1. Each category's element is named by Num from the prefix and the
  // index, and it holds the stock option and the weaner flag under names built the same way.
  for (Integer c = 1; c <= MaxAnimalCats; ++c) {
    pugi::xml_node e = simElement.append_child(Num("ManOption_stock", c).c_str());
    XMLWriteInteger(e, Num("ManOption_stock", c).c_str(), sim.ManOption_stock(c));
    XMLWriteBoolean(e, Num("AllowMultWeanerPerYr", c).c_str(), sim.AnimalSystems().AllowMultWeanerPerYr[c]);
  }
  // The simulation gives the paddock flags one at a time, so they are gathered into a 1-based
  // array and written as one bool array of implement.Count entries.
  TPdkArrayB implement;
  for (Integer p = 1; p <= MaxPaddocks; ++p) implement[p] = sim.ImplementPaddock(p);
  XMLWriteBoolArray(simElement.append_child("ImplementPaddock"), "ImplementPaddock", "Boolean array",
                    implement.v.data(), implement.Count);
  SaveAnimalSystems(simElement, sim);
  SaveSinglePaddockManagement(simElement, sim);
  SaveRotation(simElement, sim);
  SaveFeeding(simElement, sim);
  SaveSchedules(simElement, sim);
  return true;
}

// Nothing changes when Properties is missing. Each record is copied out of sim, overwritten by a
// reader given the build, and set back, so an absent child leaves that part as it was. A throw
// keeps the records already applied before it.
void LoadSimFromXML(pugi::xml_node simElement, TFileProps& props, TKWsim& sim) {
  pugi::xml_node propsNode = simElement.child("Properties");
  if (!propsNode) return;
  std::string name;
  ReadFileProps(propsNode, props, name);
  int major = 0, minor = 0, release = 0, build = 0;
  const bool parses = ParseVersion(props.vst, major, minor, release, build);

  if (pugi::xml_node e = simElement.child("ClimateParams")) {
    TClimateParams c = sim.Climate().Params();
    TSimFieldReader r(e, build);
    ClimateParamsFields(r, c);
    sim.Climate().SetParams(c);
  }
  if (pugi::xml_node e = simElement.child("VDOptions")) {
    TVDOptions v = sim.VDOptions();
    TSimFieldReader r(e, build);
    VDOptionsFields(r, v);
    if (v.SimLoops < 0) throw EConvertError("SimLoops cannot be negative");
    sim.SetVDOptions(v);
  }
  if (pugi::xml_node e = simElement.child("Dates")) {
    TSimDates d = sim.Dates();
    TSimFieldReader r(e, build);
    SimDatesFields(r, d);
    sim.SetDates(d);
  }
  if (pugi::xml_node e = simElement.child("GHGfactors")) {
    TGHGfactors g = sim.GHGfactors();
    TSimFieldReader r(e, build);
    GHGfactorsFields(r, g);
    sim.SetGHGfactors(g);
  }
  if (pugi::xml_node e = simElement.child("Management")) {
    Integer option = sim.ManOption();
    XMLReadInteger(e, "ManOption", option);
    if (option < moSP_Cut || option > moSP_Crop) throw EConvertError("Unknown management option " + std::to_string(option));
    sim.SetManOption(option);
  }
  // These fields are read only when the version parses: stock options from build 70 and weaner
  // flags from build 84. A build 75 file therefore reads the options and leaves every flag as it
  // was.
  if (parses) {
    for (Integer c = 1; c <= MaxAnimalCats; ++c) {
      pugi::xml_node e = simElement.child(Num("ManOption_stock", c).c_str());
      if (build >= 70) {
        Integer option = sim.ManOption_stock(c);
        XMLReadInteger(e, Num("ManOption_stock", c).c_str(), option);
        sim.SetManOption_stock(c, option);
      }
      if (build >= 84) XMLReadBoolean(e, Num("AllowMultWeanerPerYr", c).c_str(), sim.AnimalSystemsRef().AllowMultWeanerPerYr[c]);
    }
  }
  // The older NoPaddocks count wins over ImplementPaddock when both are present. For example, n =
  // 3 turns paddocks 1 to 3 on and the rest off, and a count outside 0..MaxPaddocks throws before
  // any flag changes.
  if (pugi::xml_node e = simElement.child("NoPaddocks")) {
    Integer n = 0;
    XMLReadInteger(e, "NoPaddocks", n);
    if (n < 0 || n > MaxPaddocks) throw EConvertError("NoPaddocks must lie between 0 and 30, not " + std::to_string(n));
    for (Integer p = 1; p <= MaxPaddocks; ++p) sim.SetImplementPaddock(p, p <= n);
  } else if (pugi::xml_node e = simElement.child("ImplementPaddock")) {
    TPdkArrayB implement;
    for (Integer p = 1; p <= MaxPaddocks; ++p) implement[p] = sim.ImplementPaddock(p);
    XMLReadBoolArray(e, "ImplementPaddock", implement.v.data(), implement.Count);
    for (Integer p = 1; p <= MaxPaddocks; ++p) sim.SetImplementPaddock(p, implement[p]);
  }
  // Animal systems must load first, because single-paddock management for files before build 136
  // gives each graze date the initial head count of system 1.
  LoadAnimalSystems(simElement, sim, parses, build);
  LoadSinglePaddockManagement(simElement, sim, build);
  LoadRotation(simElement, sim, parses, major, minor, release);
  LoadFeeding(simElement, sim);
  LoadSchedules(simElement, sim);
}

namespace simfile {

// Starts from current and accepts 0..capacity inclusive. With capacity 10, a stored 11 throws an
// EConvertError whose message names the field.
Integer ReadDatedCount(pugi::xml_node p, const char* name, Integer current, Integer capacity) {
  Integer count = current;
  XMLReadInteger(p, name, count);
  if (count < 0 || count > capacity)
    throw EConvertError(std::string(name) + " of " + std::to_string(count) + " is outside 0 to " +
                        std::to_string(capacity));
  return count;
}

// Dates are 1-based and the stored list is 0-based, so date i goes to slot i-1; a count of 0 gives
// an empty buffer.
void WriteDayList(pugi::xml_node p, const char* name, const TScheduleDateArray& dates, Integer count) {
  std::vector<std::int32_t> days(static_cast<std::size_t>(count));
  for (Integer i = 1; i <= count; ++i) days[static_cast<std::size_t>(i - 1)] = static_cast<std::int32_t>(dates[i]);
  XMLWriteIntArray(p, name, "Integer array", days.data(), count);
}

// The buffer is seeded from the current dates, read over, and copied back for all count entries;
// dates past count are left untouched.
void ReadDayList(pugi::xml_node p, const char* name, TScheduleDateArray& dates, Integer count) {
  std::vector<std::int32_t> days(static_cast<std::size_t>(count));
  for (Integer i = 1; i <= count; ++i) days[static_cast<std::size_t>(i - 1)] = static_cast<std::int32_t>(dates[i]);
  XMLReadIntArray(p, name, days.data(), count);
  for (Integer i = 1; i <= count; ++i) dates[i] = days[static_cast<std::size_t>(i - 1)];
}

}  // namespace simfile

}  // namespace verda
