// Soil organic matter and nutrients of one paddock: surface litter and dung, three organic pools
// per soil layer, and mineral nitrogen per layer inside and outside urine patches.
#pragma once

#include <span>
#include <string>

#include "model/KWClass.h"
#include "model/KWNutrientTypes.h"

namespace verda {

class TKWnutrient : public TKWclass {
 public:
  static const char* const Names[4];  // built-in organic-matter types, 0 the user's own

  // A component of the given organic-matter type, with its defaults.
  explicit TKWnutrient(Integer Index = 2);

  void Assign(const TKWclass* source) override;
  void SetDefs() override;
  void SetVDOptions(const TVDOptions& value) override;
  void SetSoilParams(const TSoilParams& value) override;
  void Init() override;
  void SetToday(TDateTime value) override;

  Integer NutrientType() const { return FNutrientType; }
  void SetNutrientType(Integer value) { FNutrientType = value; }
  // Name of the user-defined set (entry 0 of the name list).
  const std::string& UserSetName() const { return FUserSetName; }
  void SetUserSetName(const std::string& value) { FUserSetName = value; }
  const TNuParams& Params() const { return FParams; }
  void SetParams(const TNuParams& value);
  const TNuEnv& Env() const { return FEnv; }
  void SetEnv(const TNuEnv& value);
  // The state as last completed: a pure read, for any number of readers at once. The mineral
  // concentrations and solution amounts of the latest change are filled in by CompleteSummaries,
  // which the paddock's end of day calls; reading through a const reference before that is a fault.
  const TNuVars& Vars() const;
  // The owner's read during its own updates: the summaries are completed first.
  const TNuVars& Vars() {
    UpdateMineralSummaries();
    return FVars;
  }
  // Computes the summaries asked for by the changes since they were last completed.
  void CompleteSummaries() { UpdateMineralSummaries(); }
  // Whether a change asked for summaries that have not yet been completed.
  bool SummariesDue() const { return FMineralRequest.due; }
  // The mineral N soil test of zone z (ppm), as the completed summaries give it, computed from the
  // pools without completing the rest of the summaries where it can.
  Single SoilTestN(Integer z);
  void SetVars(const TNuVars& value);
  bool IncludeInorg() const { return FIncludeInorg; }
  void SetIncludeInorg(bool value) { FIncludeInorg = value; }
  bool BulkNuApp() const { return FBulkNuApp; }
  void SetBulkNuApp(bool value) { FBulkNuApp = value; }
  Single Soil_sf() const { return FSoil_sf; }
  void SetSoil_sf(Single value) { FSoil_sf = value; }
  Single f_Temp() const { return Ff_Temp; }
  const TLayerArrayS& f_WaterL() const { return Ff_WaterL; }
  const TLayerArrayS& d2L_urine() const { return Fd2L_urine; }
  Integer p_mx() const { return Fp_mx; }

  void SetPlantInputs(const TNuPlantInputs& PlantInputs);
  void SetAnimalInputs(const TNuAnimalInputs& AnimalInputs);
  void ApplyFert(const TCSArrayS& FertApp);
  void RemovePlantUptake(const TCSPatchLayerArrayS& PlantUptake);
  // Each plant's uptake in turn, with the summaries recomputed once after the last.
  void RemovePlantUptakes(std::span<const TCSPatchLayerArrayS* const> PlantUptakes);
  // The mineral pools and leaching after the soil water moved the solutes; as SetVars with only
  // those changed, without copying the rest.
  void SetMovedSolutes(const TCSPatchLayerArrayS& WInorg, const TCSPatchArrayS& Leach);
  TElArrayS Burn(Single eps_fire);
  void AddAsh(const TElArrayS& Ash);
  void RunOneDay();
  void CalcMassBalance();

  Single fn_Cppm0(TOMPool pool, Single z) const;
  Single fn_temp(Single T) const;
  Single fn_water(Integer L) const;
  // The water factor of a layer holding th, with wilting point thW and field capacity thFC.
  Single fn_water_th(Single th, Single thW, Single thFC) const;
  TElArrayS fn_Wnu_tot() const;
  Single fnNuSorbd_vs_sol(TChemSpecies cs, Single c_soln) const;
  Single fn_InitNuDistn(TChemSpecies cs, Single z) const;
  Single fn_nitr(Single NH4_ppm) const;
  Single fn_denitr(Single NO3_ppm) const;
  Single fn_water_denitr(Single phi) const;
  Single fn_water_denitrN2O(Single phi) const;

 private:
  bool NuActive() const;
  bool CSActive(TChemSpecies cs) const;
  void SetTypeDefaults();
  void CalcUrineDistribution();
  void InitOrganic();
  void InitMineral();
  void StartOfDay();
  void Deposition();
  void DecayPatches();
  void DecomposeResidue(TElArrayS& W, TElArrayS& fNu, Single k, Single Y_mx, Single& Cresp,
                        bool withN);
  void RunLitter();
  void RunDung();
  void RunSoilPools();
  void RouteMineralisedN();
  void MoveNegativeZone1();
  void RunMineral();
  void SubtractPlantUptake(const TCSPatchLayerArrayS& PlantUptake);
  void OutputsOfDay();
  void Summaries();
  // What depends on the mineral pools only: after a change that left the organic pools alone.
  void MineralOnlySummaries();
  void MeanLeaching();
  void OrganicSummaries();
  void ResidueRatios();
  // Asks for the mineral summaries of the present pools and water contents.
  void MineralSummaries();
  void UpdateMineralSummaries();
  void ComputeMineralSummaries();
  void SoilTest();
  // A zone's concentration as the summaries last asked for give it.
  Single Inorg_ppm_asked(Integer z, TChemSpecies cs, Integer L) const;
  void AskedLayerPpm(Integer z, TChemSpecies cs, TLayers<Single>& ppm) const;
  void YearEndHalfLives();
  Single SolutionAmount(Single W, Single th, TChemSpecies cs, Integer L) const;

  Integer FNutrientType = 2;
  std::string FUserSetName = "System";
  TNuParams FParams{};
  TNuEnv FEnv{};
  TNuVars FVars{};
  bool FOrganicChanged = true;  // organic pools changed since their summaries were computed
  // The mineral pools and water contents the zone concentrations and solution amounts were last
  // computed from, the layers whose zone values changed since their means were taken, and the
  // patch area of those means; not valid after a change of parameters, soil, options or state
  // from outside.
  struct TSolutionInputs {
    bool valid = false;
    TCSPatchLayerArrayS W{}, th{};
    TCSArray<TLayers<bool>> changed{};
    Single fa = 0;
  } FSolutionInputs;
  // The pools, water contents and patch area the mineral summaries asked for are computed from.
  struct TMineralRequest {
    bool due = false;
    TBoundArray<TCSArray<TLayers<Single>>, 1, 2> W{};
    TLayerArrayS th{};
    Single fa = 0;
  } FMineralRequest;
  bool FIncludeInorg = true;
  bool FBulkNuApp = false;
  Single FSoil_sf = 1;
  Single Ff_Temp = 0;
  TLayerArrayS Ff_WaterL{};
  bool FEnvFactorsValid = false;  // Ff_Temp and Ff_WaterL belong to FEnv and the parameters
  // The denitrification water factors of each layer and the water-filled share of its pores they
  // were formed at, valid for the present parameters while FDenitrFactorsValid.
  TLayerArrayS FDenitrPhi{}, FDenitrWater{}, FDenitrWaterN2O{};
  bool FDenitrFactorsValid = false;
  // The soil totals (fn_Wnu_tot) of the last mass balance, valid until any other update: the
  // next day starts its balance from them.
  TElArrayS FSoilTotal{};
  bool FSoilTotalValid = false;
  TLayerArrayS FHL_F{}, FHL_S{};  // the year's summed daily fast and slow rates by layer
  TLayerArrayS Fd2L_urine{};
  Integer Fp_mx = 1;
};

}  // namespace verda
