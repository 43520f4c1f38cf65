// The parameter editors' work on the library: save, delete, export and import of one set.
#include <cctype>
#include <type_traits>

#include "io/ParamSetKinds.h"
#include "io/UserFolders.h"

namespace verda {

namespace {

// Shared by the save, import and export failures, so the user sees the same words whichever write
// or copy failed.
constexpr const char* SaveError = "Error saving file";
constexpr const char* MissingFile = "Can't find file: ";
// Indexed by the TSetKind value, plant 0 to animal 3, in DeleteQuestion.
const char* const KindWords[4] = {"plant", "water", "nutrient", "animal"};

// Converts through unsigned char because std::tolower on a negative char value is undefined; used
// so that name comparisons ignore case.
std::string Lower(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Drops one leading "*" only: "*Rye" gives "Rye", "**Rye" gives "*Rye", and an empty name stays
// empty.
std::string Bare(const std::string& name) { return !name.empty() && name[0] == '*' ? name.substr(1) : name; }

// Only "/" counts as a separator; a path without one comes back whole, and a path ending in "/"
// gives an empty string.
std::string WithoutFolder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The type is set before the name, and the stored name never carries the "*" of a built-in set.
template <typename C>
void MakeUser(C& set, const std::string& name) {
  using K = TSetKindTraits<C>;
  K::SetUserType(set);
  K::SetName(set, Bare(name));
}

template <typename C>
std::string SaveSet(TVDFrmOptions& options, C& set, const std::string& name, const TFileProps& props) {
  using K = TSetKindTraits<C>;
  // The plant kind goes into the options first, because the kind's full file name and list follow
  // the options' current plant kind, so the set is filed under its own kind.
  if constexpr (std::is_same_v<C, TKWPlant>) options.SetPlantKind(set.PlantKind());
  if (std::string refused = CheckSetName(name); !refused.empty()) return refused;
  // The write uses a copy, so a refused name or a failed write leaves the caller's set with its
  // former type and name; the set itself becomes the user set only after the file is written.
  C saved = set;
  MakeUser(saved, name);
  if (!K::Save(K::FullName(options, name), props, saved)) return SaveError;
  MakeUser(set, name);
  // Refilled so that the new file appears in the kind's list, which later name checks and lookups
  // read.
  K::Refill(options);
  return "";
}

template <typename C>
std::string ImportFile(TVDFrmOptions& options, const std::string& file, C& set, const TAskImportName& askName,
                       bool* cancelled) {
  using K = TSetKindTraits<C>;
  // Cleared first so that a caller sees false on every path except the cancel inside the loop
  // below.
  if (cancelled != nullptr) *cancelled = false;
  if (!FileExists(file)) return MissingFile + file;
  // A blank set of the kind is the object the loader fills.
  C read = K::Blank(options);
  TFileProps props;
  // The detail of what could not be read follows the message.
  if (std::string why; !K::Load(file, props, read, &why)) return std::string(K::OpenError) + MsgBreak + why;
  if constexpr (std::is_same_v<C, TKWanimal>) {
    // An animal set read as built-in becomes a user set named by the entry of Names() at its
    // AnimalType index; at() throws when that index is outside Names().
    if (!K::IsUser(read)) MakeUser(read, read.Names().at(static_cast<std::size_t>(read.AnimalType())));
  }
  if constexpr (std::is_same_v<C, TKWPlant>) options.SetPlantKind(read.PlantKind());
  // The list is refilled before the name check, so that files written since the last listing count
  // as taken.
  K::Refill(options);
  std::string name = K::Name(read);
  // While the name's file is listed (case ignored) the user is asked again; a different answer is
  // checked once more, so the loop ends only on a free name, the same name (overwrite) or a
  // cancel.
  while (ListIndexOf(K::List(options), K::FullName(options, name)) >= 0) {
    // With no askName callback, a taken name counts as a cancel.
    const std::optional<std::string> answer = askName ? askName(WithoutFolder(file), name, props) : std::nullopt;
    if (!answer) {
      if (cancelled != nullptr) *cancelled = true;
      return "";
    }
    // Case is ignored here: answering "rye" for a listed "Rye" overwrites that file rather than
    // asking again.
    if (Lower(*answer) == Lower(name)) break;
    name = *answer;
  }
  // An answered name meets the file-name rules only here, after the loop.
  if (std::string refused = CheckSetName(name); !refused.empty()) return refused;
  MakeUser(read, name);
  if (!K::Save(K::FullName(options, name), props, read)) return SaveError;
  K::Refill(options);
  // The component changes only after the file is written, so every failure above leaves it as it
  // was.
  set.Assign(&read);
  return "";
}

// The list and full file name of a kind, the plant kind being the options' current one.
const std::vector<std::string>& ListOf(const TVDFrmOptions& options, TSetKind kind) {
  switch (kind) {
    case skPlant: return options.UserPlantFileNames();
    case skWater: return options.UserWaterFileNames();
    case skNutrient: return options.UserNutrientFileNames();
    case skAnimal: break;
  }
  // skAnimal, and any value outside the enum, falls through to the animal list; FullNameOf below
  // works the same way.
  return options.UserAnimalFileNames();
}

std::string FullNameOf(const TVDFrmOptions& options, TSetKind kind, const std::string& name) {
  switch (kind) {
    case skPlant: return options.GetFullPlantFileName(name);
    case skWater: return options.GetFullWaterFileName(name);
    case skNutrient: return options.GetFullNutrientFileName(name);
    case skAnimal: break;
  }
  return options.GetFullAnimalFileName(name);
}

}  // namespace

void MakeUserSet(TKWPlant& plant, const std::string& name) { MakeUser(plant, name); }
void MakeUserSet(TKWwater& water, const std::string& name) { MakeUser(water, name); }
void MakeUserSet(TKWnutrient& nutrient, const std::string& name) { MakeUser(nutrient, name); }
void MakeUserSet(TKWanimal& animal, const std::string& name) { MakeUser(animal, name); }

std::string SaveSetToLibrary(TVDFrmOptions& options, TKWPlant& plant, const std::string& name,
                             const TFileProps& props) {
  return SaveSet(options, plant, name, props);
}
std::string SaveSetToLibrary(TVDFrmOptions& options, TKWwater& water, const std::string& name,
                             const TFileProps& props) {
  return SaveSet(options, water, name, props);
}
std::string SaveSetToLibrary(TVDFrmOptions& options, TKWnutrient& nutrient, const std::string& name,
                             const TFileProps& props) {
  return SaveSet(options, nutrient, name, props);
}
std::string SaveSetToLibrary(TVDFrmOptions& options, TKWanimal& animal, const std::string& name,
                             const TFileProps& props) {
  return SaveSet(options, animal, name, props);
}

std::string OverwriteQuestion(const std::string& name, const TFileProps& existing, bool withDateAndModel) {
  std::string text = std::string("Overwrite the existing parameter set?") + MsgBreak + MsgBreak + "    Name: " + name +
                     MsgBreak + "    Author: " + existing.Author;
  if (withDateAndModel)
    text += std::string(MsgBreak) + "    Last saved: " + existing.dtStr + MsgBreak +
            "    Model: " + existing.ModelName + " (" + existing.vst + ")";
  return text;
}

std::string DeleteQuestion(TSetKind kind, const std::string& name) {
  return "Delete '" + name + "' " + KindWords[kind] + " parameter set?";
}

std::string DeleteUserSet(TVDFrmOptions& options, TSetKind kind, const std::string& name) {
  // A name starting with "*" is a built-in set and is refused before any lookup.
  if (!name.empty() && name[0] == '*') return "System defaults cannot be deleted";
  const std::vector<std::string>& list = ListOf(options, kind);
  // A name that fails CheckSetName is treated as not found, so the user gets the missing-file
  // message.
  const Integer i = CheckSetName(name).empty() ? ListIndexOf(list, FullNameOf(options, kind, name)) : -1;
  if (i < 0) return MissingFile + FullNameOf(options, kind, name);
  // The path is copied because the removal below changes the list it came from.
  const std::string file = list[static_cast<std::size_t>(i)];
  switch (kind) {
    case skPlant: options.RemoveUserPlantFile(i); break;
    case skWater: options.RemoveUserWaterFile(i); break;
    case skNutrient: options.RemoveUserNutrientFile(i); break;
    case skAnimal: options.RemoveUserAnimalFile(i); break;
  }
  // Success is judged by the file being gone afterwards, not by the removal call.
  return FileExists(file) ? "Unable to delete file: " + file : "";
}

std::string ExportUserSet(const TVDFrmOptions& options, TSetKind kind, const std::string& name,
                          const std::string& target) {
  const std::vector<std::string>& list = ListOf(options, kind);
  const Integer i = CheckSetName(name).empty() ? ListIndexOf(list, FullNameOf(options, kind, name)) : -1;
  if (i < 0) return MissingFile + FullNameOf(options, kind, name);
  // Copies the listed path, whose case may differ from the one built from name.
  return CopyFileTo(list[static_cast<std::size_t>(i)], target) ? "" : SaveError;
}

std::string ImportSetFile(TVDFrmOptions& options, const std::string& file, TKWPlant& plant,
                          const TAskImportName& askName, bool* cancelled) {
  return ImportFile(options, file, plant, askName, cancelled);
}
std::string ImportSetFile(TVDFrmOptions& options, const std::string& file, TKWwater& water,
                          const TAskImportName& askName, bool* cancelled) {
  return ImportFile(options, file, water, askName, cancelled);
}
std::string ImportSetFile(TVDFrmOptions& options, const std::string& file, TKWnutrient& nutrient,
                          const TAskImportName& askName, bool* cancelled) {
  return ImportFile(options, file, nutrient, askName, cancelled);
}
std::string ImportSetFile(TVDFrmOptions& options, const std::string& file, TKWanimal& animal,
                          const TAskImportName& askName, bool* cancelled) {
  return ImportFile(options, file, animal, askName, cancelled);
}

}  // namespace verda
