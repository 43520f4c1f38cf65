// Creation of a paddock with its species slots and components, copying, the species slots and
// their bookkeeping, and the preparation for a run.
#include "farm/KWPaddock.h"

#include "model/Climate.h"

namespace verda {

namespace {

// Built-in plant of each slot: slot 1 perennial ryegrass, 2 white clover, 3..5 generic C3
// pasture, 6..7 winter wheat, 8 maize.
struct TSlotPlant {
  Integer type;
  Integer kind;
};
constexpr TBoundArray<TSlotPlant, 1, MaxSpecies> SlotPlants{{{{7, pkPasture},
                                                              {11, pkPasture},
                                                              {1, pkPasture},
                                                              {1, pkPasture},
                                                              {1, pkPasture},
                                                              {1, pkCrop},
                                                              {1, pkCrop},
                                                              {4, pkCrop}}}};

}  // namespace

TKWPaddock::TKWPaddock() {
  FNoPlantSpecies = 1;
  // Index 0 holds the total, so slot ps's name sits at index ps.
  FSpNames = {"Total"};
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    FPlant[ps] = std::make_unique<TKWPlant>(SlotPlants[ps].type, SlotPlants[ps].kind);
    FImplement_ps[ps] = ps == 1;
    FSpeciesUsed_ps[ps] = ps == 1;
    TKWPlant& plant = *FPlant[ps];
    FSpNames.push_back(plant.Names()[static_cast<std::size_t>(plant.PlantType())]);
    TPlantParams p = plant.Params();
    p.Wsh_0 /= static_cast<Single>(FNoPlantSpecies);
    p.Wr_0 /= static_cast<Single>(FNoPlantSpecies);
    plant.SetParams(p);
  }
  FCropPdk = false;
  // The tree receives its tree parameters later, from SetDefs_Tree in Init.
  FTree = std::make_unique<TKWPlant>(1, pkPasture);
  FWater = std::make_unique<TKWwater>(2);
  // The soil water component comes without a soil profile until its defaults are set.
  FWater->SetDefs();
  FNutrient = std::make_unique<TKWnutrient>(2);
  SetDefs();
  FNI_inhib = 1;
}

TKWPaddock::~TKWPaddock() = default;

// Components are copied through their own Assign, so each paddock keeps its own objects. The
// climate pointer, the day's intakes, FNI_inhib, the canopy light profiles and the current crop
// slot are not copied.
void TKWPaddock::Assign(const TKWclass* source) {
  if (source == nullptr || source == this) return;
  TKWclass::Assign(source);
  const auto* pdk = dynamic_cast<const TKWPaddock*>(source);
  if (pdk == nullptr) return;
  FCutYield = pdk->FCutYield;
  FCropYield = pdk->FCropYield;
  FVars = pdk->FVars;
  FBalVars = pdk->FBalVars;
  FParams = pdk->FParams;
  FImplement_ps = pdk->FImplement_ps;
  FSpeciesUsed_ps = pdk->FSpeciesUsed_ps;
  FNoPlantSpecies = pdk->FNoPlantSpecies;
  FSpNames = pdk->FSpNames;
  FSD = pdk->FSD;
  FCropPdk = pdk->FCropPdk;
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) FPlant[ps]->Assign(pdk->FPlant[ps].get());
  FTree->Assign(pdk->FTree.get());
  FWater->Assign(pdk->FWater.get());
  FNutrient->Assign(pdk->FNutrient.get());
}

void TKWPaddock::Assign_area(const TKWPaddock& source) { FParams.area = source.FParams.area; }

// Copies the species set-up, tree cover and k_dead together with the plant and tree components;
// area, water and nutrient settings stay as they are.
void TKWPaddock::Assign_plants(const TKWPaddock& source) {
  if (&source == this) return;
  FParams.k_dead = source.FParams.k_dead;
  FParams.TreeCover = source.FParams.TreeCover;
  FImplement_ps = source.FImplement_ps;
  FSpeciesUsed_ps = source.FSpeciesUsed_ps;
  FNoPlantSpecies = source.FNoPlantSpecies;
  FSpNames = source.FSpNames;
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) FPlant[ps]->Assign(source.FPlant[ps].get());
  FCropPdk = source.FCropPdk;
  FTree->Assign(source.FTree.get());
}

// Inclination and LatFlowLength travel with the water settings because Init writes them into the
// water component's parameters.
void TKWPaddock::Assign_water(const TKWPaddock& source) {
  if (&source == this) return;
  FParams.inclination = source.FParams.inclination;
  FParams.LatFlowLength = source.FParams.LatFlowLength;
  FWater->Assign(source.FWater.get());
}

void TKWPaddock::Assign_nutrient(const TKWPaddock& source) {
  if (&source == this) return;
  FNutrient->Assign(source.FNutrient.get());
}

// Only the base and the paddock parameters are reset; the species slots and the components keep
// their state.
void TKWPaddock::SetDefs() {
  TKWclass::SetDefs();
  FParams = TPaddockParams{};
}

// Passes the options to every owned component so that they agree with Simulated, which reads
// IncludeNutrient from the same options.
void TKWPaddock::SetVDOptions(const TVDOptions& value) {
  TKWclass::SetVDOptions(value);
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) FPlant[ps]->SetVDOptions(value);
  FTree->SetVDOptions(value);
  FWater->SetVDOptions(value);
  FNutrient->SetVDOptions(value);
}

// Carbon is always tracked. Nitrogen is tracked only with IncludeNutrient; otherwise the N entries
// of plant mass and of W_start stay zero.
bool TKWPaddock::Simulated(TElement el) const {
  return el == elC || (el == elN && FVDOptions.IncludeNutrient);
}

// Out-of-range slots are ignored. Switching a slot off leaves its SpeciesUsed flag set until Init
// copies the implemented flags over the pasture slots' used flags.
void TKWPaddock::SetImplement_ps(bool value, Integer ps) {
  if (ps < 1 || ps > MaxSpecies) return;
  FImplement_ps[ps] = value;
  if (value) FSpeciesUsed_ps[ps] = true;
  CountSpecies();
}

// A crop paddock counts as one species. Otherwise only implemented pasture slots 1..5 count, so
// slots 1, 2 and 7 implemented give 2.
void TKWPaddock::CountSpecies() {
  if (FCropPdk) {
    FNoPlantSpecies = 1;
    return;
  }
  FNoPlantSpecies = 0;
  for (Integer ps = 1; ps <= LastPastureSlot; ++ps)
    if (FImplement_ps[ps]) ++FNoPlantSpecies;
}

// Rebuilt from each plant's current type; a type beyond the plant's name list gives an empty name.
const std::vector<std::string>& TKWPaddock::GetSpNames() {
  FSpNames.assign(1, "Total");
  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    const TKWPlant& plant = *FPlant[ps];
    const auto& names = plant.Names();
    const auto i = static_cast<std::size_t>(plant.PlantType());
    FSpNames.push_back(i < names.size() ? names[i] : std::string());
  }
  return FSpNames;
}

void TKWPaddock::ReSetLeafStage() {
  for (Integer ps = 1; ps <= MaxSpecies; ++ps)
    if (ActivePlant(ps)) FPlant[ps]->SetLeafStage(0);
}

TPlant_WaterParams TKWPaddock::PlantWaterLimits() const {
  const TWaterParams& w = FWater->Params();
  TPlant_WaterParams limits{};
  limits.thW = w.th_w;
  limits.thFC = w.th_fc;
  limits.thSat = w.th_sat;
  return limits;
}

// A fresh cache shares nothing with the other paddocks.
void TKWPaddock::Init() {
  TTempStressCache cache;
  Init(cache);
}

void TKWPaddock::Init(TTempStressCache& cache) {
  TKWclass::Init();
  // Soil parameters are read from the water component first because each plant and the nutrient
  // component receive them below.
  FSoilParams = FWater->SoilParams();
  // Counted before the plants' Init, which receives the number of species.
  CountSpecies();
  for (Integer ps = 1; ps <= LastPastureSlot; ++ps) FSpeciesUsed_ps[ps] = FImplement_ps[ps];
  FCropYield = TPlantCropYieldVars{};

  // The paddock's inclination and LatFlowLength go into the water parameters before FWater->Init,
  // and the water contents of the same record feed the nutrient environment.
  TWaterParams wp = FWater->Params();
  wp.inclination = FParams.inclination;
  wp.LatFlowLength = FParams.LatFlowLength;
  FWater->SetParams(wp);
  const TPlant_WaterParams limits = PlantWaterLimits();

  for (Integer ps = 1; ps <= MaxSpecies; ++ps) {
    TKWPlant& plant = *FPlant[ps];
    plant.SetClimate(FClimate);
    plant.SetImplementMono(false);
    plant.SetSoilParams(FSoilParams);
    plant.SetWaterParams(limits);
    if (ActivePlant(ps)) plant.Init(FNoPlantSpecies);
    // Temperature stress is computed for every slot, active or not.
    plant.CalcTempStress(&cache);
  }
  ReSetLeafStage();

  TKWPlant& tree = *FTree;
  tree.SetDefs_Tree(FParams.TreeCover);
  tree.SetClimate(FClimate);
  tree.SetImplementMono(false);
  tree.SetSoilParams(FSoilParams);
  tree.SetWaterParams(limits);
  tree.SetRootDistnArray();

  FWater->Init();

  TNuEnv env{};
  env.thAD = wp.th_ad;
  env.thW = wp.th_w;
  env.thFC = wp.th_fc;
  env.thSat = wp.th_sat;
  FNutrient->SetEnv(env);
  FNutrient->SetSoilParams(FSoilParams);
  FNutrient->Init();

  // CalcPaddockVars and StartBalanceYear run after every component's Init, so W_start takes the
  // initialised plant and soil masses.
  CalcPaddockVars();
  // The balance accumulators start with the run, and again on each 1 January.
  FBalVars = TPaddockBalVars{};
  StartBalanceYear();
}

}  // namespace verda
