/*
 * Gives the editors' starting values. Some are the input structs' own defaults and others are read
 * from the set passed in. The help functions build their text by evaluating the same functions
 * over the built-in sets, so the help follows the values.
 */
#include "io/AnalysisDefaults.h"

#include <fmt/format.h>

namespace verda {

namespace {

// Leaf N:C times 45 gives leaf N as a percentage of dry weight: an fN_ref of 0.04 gives 1.8 %.
constexpr double DryMatterPercentPerNC = 45;  // % of dry weight per unit N:C
constexpr Integer DairyCoreType = 3;

}  // namespace

TRegrowthInputs RegrowthDefaults() { return TRegrowthInputs{}; }

TCanopyDayInputs CanopyDayDefaults() { return TCanopyDayInputs{}; }

TDayMonth CropSowingDefault(const TKWPlant& crop) { return {crop.Params().dy_sow, crop.Params().mn_sow}; }

std::string CropSowingDefaultHelp() {
  std::string text = "the crop set's sowing date (";
  const TKWPlant names(0, pkCrop);
  // The loop starts at name 1, and each index is built as its own crop set so its sowing date can
  // be read, written day/month.
  for (std::size_t i = 1; i < names.Names().size(); ++i) {
    const TDayMonth d = CropSowingDefault(TKWPlant(static_cast<Integer>(i), pkCrop));
    text += fmt::format("{}{} {}/{}", i > 1 ? ", " : "", names.Names()[i], d.Day, d.Month);
  }
  return text + ")";
}

TLeafInputs LeafDefaults(bool C4) {
  TLeafInputs in;
  // The leaf is built with the negated flag, which is true for a C3 pathway.
  in.LeafNPct = TPleaf(!C4).Params().fN_ref * DryMatterPercentPerNC;
  return in;
}

std::string LeafNDefaultHelp() {
  return fmt::format("the pathway's reference leaf N ({:.1f} C3, {:.1f} C4)", LeafDefaults(false).LeafNPct,
                     LeafDefaults(true).LeafNPct);
}

TSoilWaterBehaviourInputs SoilWaterBehaviourDefaults() { return TSoilWaterBehaviourInputs{}; }

TOMIllustrationInput OMIllustrationDefaults(const TKWnutrient& nutrient) {
  TOMIllustrationInput in;
  // Both values come from entry 1 of the horizon arrays.
  in.BD = nutrient.SoilParams().H_BD[1];
  in.fClay = nutrient.SoilParams().H_fClay[1];
  return in;
}

TGrowthSettings AnimalGrowthDefaults(const TKWanimal& animal, bool mature) {
  TGrowthSettings s;
  s.Mature = mature;
  s.Days = DefaultGrowthDays(animal.Params(), mature);
  return s;
}

std::string AnimalGrowthDaysHelp() {
  std::string heavy, light;
  const TKWanimal names(1);
  for (std::size_t i = 1; i < names.Names().size(); ++i) {
    // Each set is put in the heavy or the light list by the days it gets when not mature, with
    // 1500 or more counting as heavy, matching the help text.
    std::string& list = DefaultGrowthDays(TKWanimal(static_cast<Integer>(i)).Params(), false) >= 1500 ? heavy : light;
    list += (list.empty() ? "" : ", ") + names.Names()[i];
  }
  return fmt::format("365 with --mature; else 1500 when the set's normal mature weight is 120 kg or more ({}), "
                     "else 400 ({})",
                     heavy, light);
}

TLactationSettings AnimalLactationDefaults(const TKWanimal& animal) {
  // Only core animal type 3 gets the dairy forage; every other type gets the general one.
  if (animal.CoreAnimalType() == DairyCoreType) return {20, 50, 60};
  return {20, 60, 55};
}

std::string AnimalForageHelp(Single TLactationSettings::*field) {
  // Reads one field, through the member pointer, from the sets built with 3 and 1. Equal values
  // give a single figure in the help.
  const Single dairy = AnimalLactationDefaults(TKWanimal(DairyCoreType)).*field;
  const Single other = AnimalLactationDefaults(TKWanimal(1)).*field;
  if (dairy == other) return fmt::format("{:g} for every set", dairy);
  return fmt::format("{:g} for a dairy set (*Dairy), {:g} for the others", dairy, other);
}

}  // namespace verda
