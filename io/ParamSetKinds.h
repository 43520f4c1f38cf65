// What the library operations need to know of each kind of component: its name and type, its
// file name and list in the options, how to write and read its file and its replacement set.
#pragma once

#include <string>
#include <vector>

#include "io/ParamSetFiles.h"
#include "io/ParamSetFilesLibrary.h"
#include "io/VDFrmOptions.h"

namespace verda {

// Only the four specializations below have a body, so any other component type fails to compile
// here.
template <typename C>
struct TSetKindTraits;

template <>
struct TSetKindTraits<TKWPlant> {
  static constexpr TSetKind Kind = skPlant;
  static constexpr const char* Element = kwPlantElement;
  // The text for a file of this kind that cannot be opened.
  static constexpr const char* OpenError = "Error opening Plant file";
  // Plant and animal sets are named by their first name entry; at(0) throws std::out_of_range when
  // there is none.
  static std::string Name(const TKWPlant& c) { return c.Names().at(0); }
  static void SetName(TKWPlant& c, const std::string& n) { c.SetName(0, n); }
  // A type of zero or below marks a user set, the only kind with a library file. SetUserType uses
  // 0.
  static bool IsUser(const TKWPlant& c) { return c.PlantType() <= 0; }
  static void SetUserType(TKWPlant& c) { c.SetPlantType(0); }
  static std::string FullName(const TVDFrmOptions& o, const std::string& n) { return o.GetFullPlantFileName(n); }
  static const std::vector<std::string>& List(const TVDFrmOptions& o) { return o.UserPlantFileNames(); }
  // Rebuilds the options' plant file list, for example after a file was added.
  static void Refill(TVDFrmOptions& o) { o.SetUserPlantFileNames(); }
  // Unlike the other kinds, a blank plant takes the plant kind currently set in the options.
  static TKWPlant Blank(const TVDFrmOptions& o) { return TKWPlant(0, o.PlantKind()); }
  static bool Save(const std::string& f, const TFileProps& p, const TKWPlant& c) { return SavePlantFile(f, p, c); }
  // The kind's element name is passed to the loader together with the file name.
  static bool Load(const std::string& f, TFileProps& p, TKWPlant& c, std::string* e) {
    return LoadPlantFile(f, Element, p, c, e);
  }
};

template <>
struct TSetKindTraits<TKWwater> {
  static constexpr TSetKind Kind = skWater;
  static constexpr const char* Element = kwWaterElement;
  static constexpr const char* OpenError = "Error opening Water file";
  // Water and nutrient sets carry their name as the user set name, not as a name list.
  static std::string Name(const TKWwater& c) { return c.UserSetName(); }
  static void SetName(TKWwater& c, const std::string& n) { c.SetUserSetName(n); }
  static bool IsUser(const TKWwater& c) { return c.WaterType() <= 0; }
  static void SetUserType(TKWwater& c) { c.SetWaterType(0); }
  static std::string FullName(const TVDFrmOptions& o, const std::string& n) { return o.GetFullWaterFileName(n); }
  static const std::vector<std::string>& List(const TVDFrmOptions& o) { return o.UserWaterFileNames(); }
  static void Refill(TVDFrmOptions& o) { o.SetUserWaterFileNames(); }
  // A blank water set is the built-in type 0 with its defaults set.
  static TKWwater Blank(const TVDFrmOptions&) { return BuiltIn(0); }
  // SetDefs runs after construction, so the set holds that type's defaults. The refresh uses
  // BuiltIn(2) as its water replacement.
  static TKWwater BuiltIn(Integer type) {
    TKWwater w(type);
    w.SetDefs();
    return w;
  }
  static bool Save(const std::string& f, const TFileProps& p, const TKWwater& c) { return SaveWaterFile(f, p, c); }
  static bool Load(const std::string& f, TFileProps& p, TKWwater& c, std::string* e) {
    return LoadWaterFile(f, Element, p, c, e);
  }
};

template <>
struct TSetKindTraits<TKWnutrient> {
  static constexpr TSetKind Kind = skNutrient;
  static constexpr const char* Element = kwNutrientElement;
  static constexpr const char* OpenError = "Error opening Nutrient file";
  static std::string Name(const TKWnutrient& c) { return c.UserSetName(); }
  static void SetName(TKWnutrient& c, const std::string& n) { c.SetUserSetName(n); }
  static bool IsUser(const TKWnutrient& c) { return c.NutrientType() <= 0; }
  static void SetUserType(TKWnutrient& c) { c.SetNutrientType(0); }
  static std::string FullName(const TVDFrmOptions& o, const std::string& n) { return o.GetFullNutrientFileName(n); }
  static const std::vector<std::string>& List(const TVDFrmOptions& o) { return o.UserNutrientFileNames(); }
  static void Refill(TVDFrmOptions& o) { o.SetUserNutrientFileNames(); }
  // A blank nutrient set is constructed with type 0, without the SetDefs step the water set takes.
  static TKWnutrient Blank(const TVDFrmOptions&) { return TKWnutrient(0); }
  static bool Save(const std::string& f, const TFileProps& p, const TKWnutrient& c) {
    return SaveNutrientFile(f, p, c);
  }
  static bool Load(const std::string& f, TFileProps& p, TKWnutrient& c, std::string* e) {
    return LoadNutrientFile(f, Element, p, c, e);
  }
};

template <>
struct TSetKindTraits<TKWanimal> {
  static constexpr TSetKind Kind = skAnimal;
  static constexpr const char* Element = kwAnimalElement;
  static constexpr const char* OpenError = "Error opening Animal file";
  static std::string Name(const TKWanimal& c) { return c.Names().at(0); }
  static void SetName(TKWanimal& c, const std::string& n) { c.SetName(0, n); }
  static bool IsUser(const TKWanimal& c) { return c.AnimalType() <= 0; }
  static void SetUserType(TKWanimal& c) { c.SetAnimalType(0); }
  static std::string FullName(const TVDFrmOptions& o, const std::string& n) { return o.GetFullAnimalFileName(n); }
  static const std::vector<std::string>& List(const TVDFrmOptions& o) { return o.UserAnimalFileNames(); }
  static void Refill(TVDFrmOptions& o) { o.SetUserAnimalFileNames(); }
  // A blank animal set, like water and nutrient, ignores the options.
  static TKWanimal Blank(const TVDFrmOptions&) { return TKWanimal(0); }
  static bool Save(const std::string& f, const TFileProps& p, const TKWanimal& c) { return SaveAnimalFile(f, p, c); }
  static bool Load(const std::string& f, TFileProps& p, TKWanimal& c, std::string* e) {
    return LoadAnimalFile(f, Element, p, c, e);
  }
};

// The list entry of a full file name, compared ignoring case; -1 when there is none.
Integer ListIndexOf(const std::vector<std::string>& list, const std::string& fullName);

}  // namespace verda
