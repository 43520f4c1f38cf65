// One pasture species, crop or tree layer of a paddock on a daily step: canopy photosynthesis,
// respiration, partitioning, tissue turnover, transpiration, nitrogen uptake and phenology.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/KWClass.h"
#include "model/KWPlantParams.h"
#include "model/KWPlantVars.h"
#include "model/Pleaf.h"

namespace verda {

class TClimate;
class TTempStressCache;

enum TPlantKind : Integer { pkPasture = 0, pkCrop = 1 };
enum TCropKind : Integer { ckCereal = 0, ckBulb = 1, ckLeafy = 2 };

class TKWPlant : public TKWclass {
 public:
  // A plant of built-in type index (0 = "System") of the given kind, defaulted and initialised.
  TKWPlant(Integer index, Integer pk);

  void Assign(const TKWclass* source) override;
  void SetDefs() override;
  void Init() override { Init(1); }
  void Init(Integer NoSp);
  void SetToday(TDateTime value) override;
  void RunOneDay();

  // Identity.
  Integer PlantKind() const { return FPlantKind; }
  Integer PlantType() const { return FPlantType; }
  void SetPlantType(Integer value) { FPlantType = value; }
  Integer CropKind() const { return FCropKind; }
  void SetCropKind(Integer value) { FCropKind = value; }
  bool C3() const { return FC3; }
  void SetC3(bool value);
  bool Annual() const { return FAnnual; }
  void SetAnnual(bool value) { FAnnual = value; }
  bool Legume() const { return FLegume; }
  void SetLegume(bool value) { FLegume = value; }
  const std::vector<std::string>& Names() const { return FNames; }
  void SetName(Integer index, const std::string& value);
  const std::vector<std::string>& FullNames() const { return FFullNames; }
  const std::string& Notes() const { return FNotes; }
  void SetNotes(const std::string& value) { FNotes = value; }

  const TPlantParams& Params() const { return FParams; }
  void SetParams(const TPlantParams& value);
  const TPlant_WaterParams& WaterParams() const { return FWaterParams; }
  void SetWaterParams(const TPlant_WaterParams& value);
  const TPlant_CanopyParams& CanopyParams() const { return FCanopyParams; }
  void SetCanopyParams(const TPlant_CanopyParams& value) { FCanopyParams = value; }
  const TPlant_env& Env() const { return FEnv; }
  void SetEnv(const TPlant_env& value);
  // As SetEnv, with fill(env) writing every part of the environment in place.
  template <typename Fill>
  void FillEnv(Fill&& fill) {
    fill(FEnv);
    EnvChanged();
  }
  // As SetEnv with only the canopy light profiles of the environment changed.
  void SetCanopyLight(const TCanopyArrayS& phi_s, const TCanopyArrayS& Jd);
  void SetDefEnv();
  void SetDefs_Tree(Single cover);

  const TPlantVars& Vars() const { return FVars; }
  const TPleaf& Leaf() const { return Pleaf; }
  void SetLeafParams(const TPleaf_Params& value) { Pleaf.SetParams(value); }
  const TPlantPhenology& Phenology() const { return FPheno; }
  Integer Phase() const { return FPhase; }
  Single LeafStage() const { return FLeafStage; }
  void SetLeafStage(Single value) { FLeafStage = value; }
  Integer Lmx_Wr() const { return FLmx_Wr; }
  Integer Count() const { return Fcount; }

  // Canopy layers of this species (set by the paddock) and the single-species switch.
  void SetCanopyLayers(Single dL, Integer start, Integer end);
  Single dL() const { return FdL; }
  Integer LCanopyStart() const { return FLCanopyStart; }
  Integer LCanopyEnd() const { return FLCanopyEnd; }
  bool ImplementMono() const { return FImplementMono; }
  void SetImplementMono(bool value) { FImplementMono = value; }
  void SetClimate(TClimate* value) { Climate = value; }
  void Set_fn_trample(Single value) { Ffn_trample = value; }
  void SetHeight(Single value) { FVars.ht = value; }

  // Daily processes and response functions.
  Single fn_RootDistn(Single z) const;
  void SetRootDistnArray();
  Single fn_LAR_T(Single T) const;
  Single fn_LAR_GLFwater(Single GLFwater) const;
  Single fn_TranspFactor(Integer L) const;
  void CalcTransp();
  void CalcLAI();
  void CalcPhys();
  Single fn_ht(Single L) const;
  static Single CalcLIkL(Single k, Single L);
  double CanopyPg();
  double CanopyPgMono();
  void SumPools();

  // Operations between daily steps.
  TElArrayS Cut(Single residual);
  void Graze(const TPlantGraze& PlantGraze);
  void DoSowing();
  TPlantCropYieldVars DoHarvest(Single residual);
  void CalcMassBalance();

  // Phenology and temperature stress. The stress series is taken from the cache when a plant
  // prepared with it already has the same one; false when no stress is simulated.
  void ReSetCropTsumCountParams();
  bool CalcTempStress(TTempStressCache* cache = nullptr);
  const TPlantTstress& Tstress() const;

 private:
  // What a new environment brings: the leaf's drivers, and on the first day the pool totals.
  void EnvChanged();
  void SetPastureNames();
  void SetCropNames();
  void SetPastureDefaults(Integer type);
  void SetCropDefaults(Integer type);
  void SetGenericC3();
  void SetGenericC4();
  void SetLeafNLimits(Single opt, Single mx);
  Integer ClimateDayIndex() const;
  bool GrowthActive() const;
  bool CropAfterAnthesis() const;
  void SumElement(TElement el);
  void SetConcentrations(TElement el);
  void CalcTurnover();
  void CalcNuUptake();
  void UpdatePools();
  void InitPerennial(Integer NoSp);
  void InitAnnual();
  void SetStartingN();
  void EnterEmergence();
  void EnterAnthesis();
  void EnterMaturity();
  void PasturePhenology();
  void CerealPhenology();
  void BulbLeafyPhenology();
  void Germination();
  void Vernalisation();
  Single RootFront();
  Single ThermalTime() const;

  Integer FPlantKind = pkPasture;
  Integer FPlantType = 0;
  Integer FCropKind = ckCereal;
  bool FC3 = true;
  bool FAnnual = false;
  bool FLegume = false;
  std::vector<std::string> FNames, FFullNames;
  std::string FNotes;
  TPleaf Pleaf;
  TPlantParams FParams{};
  TPlant_WaterParams FWaterParams{};
  TPlant_CanopyParams FCanopyParams{};
  TPlant_env FEnv{};
  TPlantVars FVars{};
  TPlantPhenology FPheno{};
  std::shared_ptr<const TPlantTstress> FTstress;  // null while no stress is simulated
  Single FLeafStage = 0;
  Single Ffn_trample = 0;
  Integer Fcount = 1;
  Single FdL = 0.1f;
  Integer FLCanopyStart = 1, FLCanopyEnd = 1;
  bool FFirstDay = true;
  bool FImplementMono = false;
  Integer FPhase = 2;
  Integer FLmx_Wr = 0;
  Single gam_leaf = 0, gam_sheath = 0, gam_root = 0;
  Single rho_shoot = 0, rho_leaf = 0, rho_sheath = 0, rho_grain = 0, fNu_grain_sf = 1;
  TElAgeClassArrayS flux_leaf{}, flux_sheath{};
  TElArrayS flux_root{}, Nu_avail{}, nu_remob_leaf{}, nu_remob_sheath{}, nu_remob_root{};
  TClimate* Climate = nullptr;
};

}  // namespace verda
