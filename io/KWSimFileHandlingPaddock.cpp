// The paddock section of the simulation file: paddock parameters, the eight species slots with
// their embedded user-defined plant sets, and the soil water and soil nutrient sets.
#include <memory>

#include "io/KWSimFileRecords.h"
#include "io/ParamSetFiles.h"

namespace verda {

namespace {

// Slots before 6 are pasture slots named Plant1 to Plant5; slot 6 and on are crops numbered from
// 1, so slot 7 is "Crop2".
constexpr Integer FirstCropSlot = 6;

std::string SlotName(Integer k) { return k < FirstCropSlot ? simfile::Num("Plant", k) : simfile::Num("Crop", k - 5); }

// The build number: the fourth number of the version text, 0 when there is none.
int BuildOf(const std::string& versionText) {
  const auto p = versionText.rfind('.');
  if (p == std::string::npos) return 0;
  try {
    return static_cast<int>(TextToInteger(versionText.substr(p + 1)));
  } catch (const EConvertError&) {
    return 0;
  }
}

std::string WhereSlot(Integer k, const std::string& what) { return SlotName(k) + ": " + what; }

// The species a slot of the kind can name, the user-defined set (0) included; counted once, as a
// plant is costly to build.
Integer SpeciesNameCount(Integer kind) {
  static const auto pasture = static_cast<Integer>(TKWPlant(0, pkPasture).Names().size());
  static const auto crop = static_cast<Integer>(TKWPlant(0, pkCrop).Names().size());
  return kind == pkPasture ? pasture : crop;
}

void ReadSlot(pugi::xml_node e, Integer k, int kindBuild, const std::string& paddockVersion, TFileProps& setProps,
              TKWPaddock& paddock) {
  Integer type = paddock.Plant(k).PlantType();
  XMLReadInteger(e, "PlantType", type);
  UpdatePlantType(type, paddockVersion);
  std::string name;
  XMLReadString(e, "Name", name);
  bool implement = paddock.Implement_ps(k);
  XMLReadBoolean(e, "Implement", implement);
  Integer kind = k < FirstCropSlot ? pkPasture : pkCrop;
  // From build 141 the kind is a stored number. Earlier files may carry a PlantPasture flag, and
  // without either the kind follows the slot's position.
  if (kindBuild >= 141) {
    XMLReadInteger(e, "PlantKind", kind);
  } else if (pugi::xml_node pasture = e.child("PlantPasture")) {
    bool isPasture = true;
    XMLReadBoolean(e, "PlantPasture", isPasture);
    kind = isPasture ? pkPasture : pkCrop;
  }
  if (kind != pkPasture && kind != pkCrop) throw EConvertError(WhereSlot(k, "unknown plant kind " + std::to_string(kind)));
  // Type 0, the user-defined set, is within range; a type at or beyond the count of names for the
  // kind is refused.
  if (type < 0 || type >= SpeciesNameCount(kind))
    throw EConvertError(WhereSlot(k, "unknown species " + std::to_string(type)));
  const auto plant = std::make_unique<TKWPlant>(type, kind);
  // For the user-defined set, the stored name, when not empty, is set as name 0 before the
  // embedded plant element is read into the new plant.
  if (type == 0) {
    if (!name.empty()) plant->SetName(0, name);
    if (LoadPlantFromXML(e.child(kwPlantElement), setProps, *plant) != psOK)
      throw EConvertError(WhereSlot(k, "the user-defined plant set is missing"));
  }
  paddock.Plant(k).Assign(plant.get());
  paddock.SetImplement_ps(implement, k);
}

}  // namespace

// The steps run in order, each on the result of the one before. Build 50, type 11: the first step
// gives 9, then 8 (before 68), then 9 (up to 70), and 9 is not above 9, so the result is 9. Build
// 75, type 10 takes only the last step and becomes 11.
void UpdatePlantType(Integer& plantType, const std::string& versionText) {
  const int b = BuildOf(versionText);
  Integer& t = plantType;
  // In this first step every type from 7 to 16 not named below becomes 6.
  if (b < 52 && t >= 7 && t <= 16) {
    switch (t) {
      case 10: t = 7; break;
      case 11: t = 9; break;
      case 12: t = 10; break;
      case 13: t = 12; break;
      case 14: t = 13; break;
      default: t = 6; break;
    }
  }
  if (b < 68 && t > 3) --t;
  if (b <= 70 && t > 5) ++t;
  if (b < 82 && t > 9) ++t;
}

bool SavePaddockToXML(pugi::xml_node paddockElement, const TFileProps& props, const TPlantPropsArray& plantProps,
                      const TKWPaddock& paddock, const TFileProps& waterProps, const TFileProps& nutrientProps) {
  // A null element or a failed properties write returns false before anything else; a later
  // failure returns false and leaves the elements already appended.
  if (!paddockElement || !WriteFileProps(paddockElement.append_child("Properties"), props, "Paddock")) return false;
  simfile::TSimFieldWriter par(paddockElement.append_child("Parameters"));
  simfile::PaddockParamsFields(par, paddock.Params());
  pugi::xml_node plants = paddockElement.append_child("Plants");
  for (Integer k = 1; k <= MaxSpecies; ++k) {
    pugi::xml_node slot = plants.append_child(SlotName(k).c_str());
    const TKWPlant& plant = paddock.Plant(k);
    const Integer type = plant.PlantType();
    XMLWriteInteger(slot, "PlantType", type);
    XMLWriteInteger(slot, "PlantKind", plant.PlantKind());
    const auto& names = plant.Names();
    // The name is the plant's entry at its type, or empty when the type lies outside the name
    // list.
    XMLWriteString(slot, "Name", type >= 0 && type < static_cast<Integer>(names.size()) ? names[static_cast<std::size_t>(type)] : "");
    XMLWriteBoolean(slot, "Implement", paddock.Implement_ps(k));
    // Only a slot with type 0 embeds its plant set; other slots store type, kind, name and switch
    // only.
    if (type == 0 && !SavePlantToXML(slot.append_child(kwPlantElement), plantProps[k], plant)) return false;
  }
  pugi::xml_node water = paddockElement.append_child("SoilWater");
  XMLWriteInteger(water, "WaterType", paddock.Water().WaterType());
  XMLWriteString(water, "Name",
                 paddock.Water().WaterType() == 0 ? paddock.Water().UserSetName() : std::string(paddock.Water().Name()));
  if (paddock.Water().WaterType() == 0 && !SaveWaterToXML(water.append_child(kwWaterElement), waterProps, paddock.Water()))
    return false;
  pugi::xml_node nutrient = paddockElement.append_child("SoilNutrient");
  const Integer nuType = paddock.Nutrient().NutrientType();
  XMLWriteInteger(nutrient, "NutrientType", nuType);
  XMLWriteString(nutrient, "Name",
                 nuType == 0 ? paddock.Nutrient().UserSetName() : std::string(TKWnutrient::Names[nuType >= 0 && nuType < 4 ? nuType : 0]));
  if (nuType == 0 && !SaveNutrientToXML(nutrient.append_child(kwNutrientElement), nutrientProps, paddock.Nutrient()))
    return false;
  return true;
}

Integer LoadPaddockFromXML(pugi::xml_node paddockElement, TFileProps& props, TPlantPropsArray& plantProps,
                           TKWPaddock& paddock, TFileProps& nutrientProps, TFileProps& waterProps) {
  int major = 0, minor = 0, release = 0, kindBuild = 0;
  // kindBuild is the fourth number of the caller's version text, or 0 when the text does not
  // parse.
  if (!ParseVersion(props.vst, major, minor, release, kindBuild)) kindBuild = 0;
  pugi::xml_node propsNode = paddockElement.child("Properties");
  pugi::xml_node par = paddockElement.child("Parameters");
  pugi::xml_node plants = paddockElement.child("Plants");
  pugi::xml_node water = paddockElement.child("SoilWater");
  // The four required elements are checked before anything changes, so returning 3 leaves paddock
  // and props untouched; SoilNutrient is optional.
  if (!propsNode || !par || !plants || !water) return psMissingElement;
  // Properties go into a copy that is handed back only at the end, so a throw leaves props as it
  // was, although the paddock may already hold new parameters or plants.
  TFileProps paddockProps = props;
  std::string name;
  ReadFileProps(propsNode, paddockProps, name);

  TPaddockParams p = paddock.Params();
  simfile::TSimFieldReader reader(par, kindBuild);
  simfile::PaddockParamsFields(reader, p);
  // Written as a negation so that a NaN area is refused as well.
  if (!(p.area > 0)) throw EConvertError("A paddock's area must be above zero");
  paddock.SetParams(p);

  // An absent slot element keeps the slot's current plant. Species conversion uses
  // paddockProps.vst as left by ReadFileProps, while the kind rules use kindBuild taken from props
  // before that read.
  for (Integer k = 1; k <= MaxSpecies; ++k)
    if (pugi::xml_node slot = plants.child(SlotName(k).c_str()))
      ReadSlot(slot, k, kindBuild, paddockProps.vst, plantProps[k], paddock);

  Integer waterType = paddock.Water().WaterType();
  XMLReadInteger(water, "WaterType", waterType);
  if (waterType < 0 || waterType >= TKWwater::WaterTypeCount)
    throw EConvertError("Unknown soil water set " + std::to_string(waterType));
  // A fresh set of the type, with its defaults, replaces the paddock's water; for type 0 the
  // embedded set is read over those defaults.
  TKWwater newWater(waterType);
  newWater.SetDefs();
  if (waterType == 0 && LoadWaterFromXML(water.child(kwWaterElement), waterProps, newWater) != psOK)
    throw EConvertError("The user-defined soil water set is missing");
  paddock.Water().Assign(&newWater);

  if (pugi::xml_node nutrient = paddockElement.child("SoilNutrient")) {
    Integer nuType = paddock.Nutrient().NutrientType();
    XMLReadInteger(nutrient, "NutrientType", nuType);
    if (nuType < 0 || nuType > 3) throw EConvertError("Unknown soil nutrient set " + std::to_string(nuType));
    TKWnutrient newNutrient(nuType);
    if (nuType == 0 && LoadNutrientFromXML(nutrient.child(kwNutrientElement), nutrientProps, newNutrient) != psOK)
      throw EConvertError("The user-defined soil nutrient set is missing");
    paddock.Nutrient().Assign(&newNutrient);
  }
  props = paddockProps;
  return psOK;
}

}  // namespace verda
