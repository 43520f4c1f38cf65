// The starting values of the parameter-set editors' analyses and illustrations. The window's
// editors and verda-cli both take them from here; where a value depends on the set, the function
// of that set gives it and the help text says how.
#pragma once

#include <string>

#include "model/AnimalIllustrations.h"
#include "model/KWNutrientIllustration.h"
#include "model/KWPlant.h"
#include "model/PlantAnalyses.h"
#include "model/SoilWaterAnalyses.h"

namespace verda {

// Plant editor: the regrowth analysis (the same for every pasture set).
TRegrowthInputs RegrowthDefaults();

// Plant editor: the day of the canopy photosynthesis illustration (the same for every set).
TCanopyDayInputs CanopyDayDefaults();

// Plant editor: the crop phenology analysis sows on the crop set's own sowing date.
struct TDayMonth {
  Integer Day = 0, Month = 0;
  bool operator==(const TDayMonth&) const = default;
};
TDayMonth CropSowingDefault(const TKWPlant& crop);
std::string CropSowingDefaultHelp();  // names each built-in crop set's date

// Plant editor, leaf photosynthesis: the leaf's environment and its N (% of dry weight), the
// pathway's reference leaf N.
struct TLeafInputs {
  double PPF = 750;  // umol m-2 s-1
  double T = 22;     // C
  double C = TPleaf::AmbientCO2;
  double LeafNPct = 0;
};
TLeafInputs LeafDefaults(bool C4);
std::string LeafNDefaultHelp();

// Soil water editor: the behaviour simulations (the same for every soil water set).
TSoilWaterBehaviourInputs SoilWaterBehaviourDefaults();

// Soil nutrient editor: the organic matter illustration; its bulk density and clay fraction are
// those of the editor's own soil profile (the nutrient component's).
TOMIllustrationInput OMIllustrationDefaults(const TKWnutrient& nutrient);

// Animal editor: growth days (365 mature, else 1500 from a normal mature weight of 120 kg, else
// 400) and the ad lib forage of the lactation illustration (dairy sets NDF 50 %, NDF digestibility
// 60 %, other sets 60 % and 55 %, protein 20 %).
TGrowthSettings AnimalGrowthDefaults(const TKWanimal& animal, bool mature);
std::string AnimalGrowthDaysHelp();
TLactationSettings AnimalLactationDefaults(const TKWanimal& animal);
std::string AnimalForageHelp(Single TLactationSettings::*field);  // e.g. &TLactationSettings::ForageNDFPct

}  // namespace verda
