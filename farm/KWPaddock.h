// One field of the farm: up to eight plant species sharing one canopy and one soil, an optional
// tree layer, the soil water and soil nutrient components, wired together day by day.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "farm/KWPaddockTypes.h"
#include "model/KWNutrient.h"
#include "model/KWPlant.h"
#include "model/KWPlantTempStress.h"
#include "model/KWwater.h"

namespace verda {

class TClimate;

class TKWPaddock : public TKWclass {
 public:
  static constexpr Integer LastPastureSlot = 5;
  static constexpr Integer FirstCropSlot = 6;

  // Slots 1..5 hold pasture species, 6..8 crops; slot 1 alone is in use.
  TKWPaddock();
  ~TKWPaddock() override;
  TKWPaddock(const TKWPaddock&) = delete;
  TKWPaddock& operator=(const TKWPaddock&) = delete;

  void Assign(const TKWclass* source) override;
  void Assign_area(const TKWPaddock& source);
  void Assign_plants(const TKWPaddock& source);
  void Assign_water(const TKWPaddock& source);
  void Assign_nutrient(const TKWPaddock& source);
  void SetDefs() override;
  void SetVDOptions(const TVDOptions& value) override;
  void Init() override;
  // As Init, the plants' temperature-stress series shared through the cache with the paddocks
  // prepared before this one.
  void Init(TTempStressCache& cache);
  void SetToday(TDateTime value) override;
  void RunOneDay();

  // Management between SetToday and the end of the day.
  void Cut(Single residual);
  void Harvest(Single residual);
  // Sows slot ps; what is left of the slot's previous plant goes to the soil.
  void DoSowing(Integer ps);
  void Graze(const TPaddockGraze& PadGraze);
  void Burn(const TFireParams& FireParams);
  void SetAnimalInputs(const TNuAnimalInputs& NuAnimalInputs);
  void Set_fn_trample(Single value);
  void CalcMassBalance();
  void CalcPaddockVars();
  void CalcLIstuff();
  void ReSetLeafStage();

  // Species slots.
  bool ActivePlant(Integer ps) const {
    if (ps < 1 || ps > MaxSpecies || !FImplement_ps[ps]) return false;
    return FCropPdk ? ps >= FirstCropSlot : ps <= LastPastureSlot;
  }
  bool Implement_ps(Integer ps) const { return FImplement_ps[ps]; }
  void SetImplement_ps(bool value, Integer ps);
  const TpsArrayBool& GetImplement_ps() const { return FImplement_ps; }
  const TpsArrayBool& GetSpeciesUsed_ps() const { return FSpeciesUsed_ps; }
  Integer NoPlantSpecies() const { return FNoPlantSpecies; }
  const std::vector<std::string>& GetSpNames();
  const std::vector<std::string>& SpNames() const { return FSpNames; }
  bool CropPdk() const { return FCropPdk; }
  void SetCropPdk(bool value) { FCropPdk = value; }
  Integer CurrentCropPlantID() const { return FCurrentCropPlantID; }

  // Records.
  const TPaddockParams& Params() const { return FParams; }
  void SetParams(const TPaddockParams& value) { FParams = value; }
  const TPaddockVars& Vars() const { return FVars; }
  const TPaddockBalVars& BalVars() const { return FBalVars; }
  Single CutYield() const { return FCutYield; }
  const TPlantCropYieldVars& CropYield() const { return FCropYield; }
  void SetCropYield(const TPlantCropYieldVars& value) { FCropYield = value; }

  // Components (owned) and the farm's climate (not owned).
  TKWPlant& Plant(Integer ps) { return *FPlant[ps]; }
  const TKWPlant& Plant(Integer ps) const { return *FPlant[ps]; }
  TKWPlant& Tree() { return *FTree; }
  const TKWPlant& Tree() const { return *FTree; }
  TKWwater& Water() { return *FWater; }
  const TKWwater& Water() const { return *FWater; }
  TKWnutrient& Nutrient() { return *FNutrient; }
  const TKWnutrient& Nutrient() const { return *FNutrient; }
  TClimate* Climate() const { return FClimate; }
  void SetClimate(TClimate* value) { FClimate = value; }

  // Today's state written by the management and the driver.
  Single AnIntake_pas() const { return FAnIntake_pas; }
  void SetAnIntake_pas(Single value) { FAnIntake_pas = value; }
  Single AnIntake_frg() const { return FAnIntake_frg; }
  void SetAnIntake_frg(Single value) { FAnIntake_frg = value; }
  Single AnIntake_conc() const { return FAnIntake_conc; }
  void SetAnIntake_conc(Single value) { FAnIntake_conc = value; }
  Single AnIntake_MR() const { return FAnIntake_MR; }
  void SetAnIntake_MR(Single value) { FAnIntake_MR = value; }
  Single NI_inhib() const { return FNI_inhib; }
  void SetNI_inhib(Single value) { FNI_inhib = value; }
  Single SD() const { return FSD; }
  void SetSD(Single value) { FSD = value; }

 private:
  bool Simulated(TElement el) const;
  bool TreeActive() const { return FParams.ImplementTree; }
  void CountSpecies();
  TPlant_WaterParams PlantWaterLimits() const;
  TElArrayS PlantMass() const;
  void StartBalanceYear();
  // Sets every part of e to the day's environment of a C3 or C4 plant, the canopy light profiles
  // zero until the light is shared out.
  void DayEnv(bool C3, TPlant_env& e) const;
  static TLayerArrayS RootCarbonByLayer(const TKWPlant& plant);
  void SumLAI();
  void SetPlantEnv();
  void SetCanopyParams();
  void SetWaterEnv();
  void SetNutrientEnv();
  void SetWaterPlantInfo();
  void SetNutrientPlantInputs();
  void ForageQuality(Integer ps);
  void WeightedMeans();

  Single FCutYield = 0;
  TPlantCropYieldVars FCropYield{};
  TPaddockVars FVars{};
  TPaddockBalVars FBalVars{};
  TPaddockParams FParams{};
  TpsArrayBool FImplement_ps{};
  TpsArrayBool FSpeciesUsed_ps{};
  Integer FNoPlantSpecies = 1;
  std::vector<std::string> FSpNames;
  bool FCropPdk = false;
  Single FAnIntake_pas = 0, FAnIntake_frg = 0, FAnIntake_conc = 0, FAnIntake_MR = 0;
  Single FNI_inhib = 1;
  Single FSD = 0;
  Integer FCurrentCropPlantID = 6;
  TClimate* FClimate = nullptr;
  TBoundArray<std::unique_ptr<TKWPlant>, 1, MaxSpecies> FPlant;
  std::unique_ptr<TKWPlant> FTree;
  std::unique_ptr<TKWwater> FWater;
  std::unique_ptr<TKWnutrient> FNutrient;

  // Light profile of the shared canopy: the sunlit fraction entering each layer and the diffuse
  // flux leaving it (index 0 above the canopy), and the height-setting leaf area of each species.
  TCanopyArrayS FPhi{}, FJd{};
  TPdkArrayS FLh{};
};

}  // namespace verda
