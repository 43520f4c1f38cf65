// Re-reading the paddocks' user-defined sets from the library after an editor changed it.
#include "io/ParamSetKinds.h"

namespace verda {

namespace {

// Species slots from this number up are refreshed as crops, lower slots as pastures.
constexpr Integer FirstCropSlot = 6;
constexpr Integer ReplacementPlantType = 1;
constexpr Integer ReplacementSoilType = 2;

// Only '/' counts as a folder separator: "lib/plants/rye.xml" gives "rye.xml", and a path without
// a slash comes back whole.
std::string WithoutFolder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads the set's library file into it; otherwise it becomes the replacement and its file name
// joins the problems.
template <typename C>
bool RefreshSet(const TVDFrmOptions& options, C& set, const C& replacement, std::vector<std::string>& problems) {
  using K = TSetKindTraits<C>;
  // A built-in set (type above zero) has no library file, so it counts as refreshed and is left as
  // it is.
  if (!K::IsUser(set)) return true;
  const std::string name = K::Name(set);
  const std::string file = K::FullName(options, name);
  // A name that CheckSetName objects to is never looked up; its index of -1 sends the set straight
  // to the replacement.
  const Integer i = CheckSetName(name).empty() ? ListIndexOf(K::List(options), file) : -1;
  TFileProps props;
  if (i >= 0 && K::Load(K::List(options)[static_cast<std::size_t>(i)], props, set, nullptr)) return true;
  // On a failed load the replacement overwrites whatever the set holds at that point, so the
  // caller never keeps a half-read set.
  set.Assign(&replacement);
  problems.push_back(WithoutFolder(file));
  return false;
}

}  // namespace

// Returns false when any set fell back to its replacement; message stays empty when every set
// refreshed.
bool RefreshUserSets(TVDFrmOptions& options, const std::vector<TPaddockSets>& paddocks, std::string& message) {
  message.clear();
  const Integer plantKind = options.PlantKind();
  // Each plant kind is made current in turn before refilling, so the user plant lists of both
  // pasture and crop are rebuilt before any lookup.
  for (Integer kind : {pkPasture, pkCrop}) {
    options.SetPlantKind(kind);
    options.SetUserPlantFileNames();
  }
  options.SetUserWaterFileNames();
  options.SetUserNutrientFileNames();
  // The replacements are built once and shared by every paddock: a type 1 pasture plant, and soil
  // type 2 for water and nutrient.
  const TKWPlant plantDefault(ReplacementPlantType, pkPasture);
  const TKWwater waterDefault = TSetKindTraits<TKWwater>::BuiltIn(ReplacementSoilType);
  const TKWnutrient nutrientDefault(ReplacementSoilType);
  std::vector<std::string> problems;
  bool ok = true;
  for (const TPaddockSets& pdk : paddocks) {
    for (Integer k = 1; k <= MaxSpecies; ++k) {
      if (pdk.Plants[k] == nullptr) continue;
      // The plant kind is set per slot before the lookup, so slot 5 is looked up as a pasture and
      // slot 6 as a crop.
      options.SetPlantKind(k >= FirstCropSlot ? pkCrop : pkPasture);
      // RefreshSet is written before the && so it still runs for every later set after one has
      // failed.
      ok = RefreshSet(options, *pdk.Plants[k], plantDefault, problems) && ok;
    }
    if (pdk.Water != nullptr) ok = RefreshSet(options, *pdk.Water, waterDefault, problems) && ok;
    if (pdk.Nutrient != nullptr) ok = RefreshSet(options, *pdk.Nutrient, nutrientDefault, problems) && ok;
  }
  // The caller's plant kind, changed by the loops above, is put back.
  options.SetPlantKind(plantKind);
  if (!problems.empty()) {
    // With two failures the message reads "There are problems with files: ", two breaks, each name
    // followed by a break, then a break and "Defaults will be used".
    message = problems.size() == 1 ? "There is a problem with the file: " : "There are problems with files: ";
    message += std::string(MsgBreak) + MsgBreak;
    for (const std::string& p : problems) message += p + MsgBreak;
    message += std::string(MsgBreak) + "Defaults will be used";
  }
  return ok;
}

// The pointers refer into the paddock and are valid only while it lives.
TPaddockSets SetsOfPaddock(TKWPaddock& paddock) {
  TPaddockSets sets;
  for (Integer k = 1; k <= MaxSpecies; ++k) sets.Plants[k] = &paddock.Plant(k);
  sets.Water = &paddock.Water();
  sets.Nutrient = &paddock.Nutrient();
  return sets;
}

// Null paddocks are skipped instead of being passed on.
bool RefreshUserSets(TVDFrmOptions& options, const std::vector<TKWPaddock*>& paddocks, std::string& message) {
  std::vector<TPaddockSets> sets;
  for (TKWPaddock* paddock : paddocks)
    if (paddock != nullptr) sets.push_back(SetsOfPaddock(*paddock));
  return RefreshUserSets(options, sets, message);
}

}  // namespace verda
