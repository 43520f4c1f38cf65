// The whole farm being simulated: the climate, thirty paddocks, the fertilizer, irrigation and
// inhibitor schedules and seventeen animal mobs, every management setting, and the daily step.
#pragma once

#include <memory>

#include "farm/Fertilizer.h"
#include "farm/Irrigation.h"
#include "farm/KWPaddock.h"
#include "farm/KWSimAnimalTypes.h"
#include "farm/KWSimTypes.h"
#include "farm/NitrifInhib.h"
#include "farm/PaddockWorkers.h"
#include "model/Climate.h"
#include "model/KWanimal.h"

namespace verda {

template <typename T> using TSimPdkArray = TBoundArray<T, 1, MaxPaddocks>;
template <typename T> using TSchedArray = TBoundArray<T, 1, MaxSchedules>;

class TKWsim : public TKWclass {
 public:
  // Model variant: 0 Verda, 1 the RVS variant (four paddocks), 2 the dairy variant.
  explicit TKWsim(Integer Model = 1);
  ~TKWsim() override;
  TKWsim(const TKWsim&) = delete;
  TKWsim& operator=(const TKWsim&) = delete;

  void Assign(const TKWclass* source) override;
  // A farm of the variant's defaults for a simulation file to be opened into: not initialised for a
  // run, which every run does first. Its paddock and schedule slots stay empty until the opened
  // file's take their place, so it serves for nothing before the file is opened.
  static std::unique_ptr<TKWsim> ToOpenFileInto(Integer Model);
  // What a file is read into before it replaces sim: sim's settings, animals and schedules (the
  // defaults where sim's slots are empty) with new paddocks, each of which the reader replaces;
  // not initialised for a run.
  static std::unique_ptr<TKWsim> ReadCopyOf(const TKWsim& sim);
  // Puts paddock into slot pdk_no in place of the one there, attached to this farm's climate.
  void ReplacePaddock(Integer pdk_no, std::unique_ptr<TKWPaddock> paddock);
  // What Assign gives, but the paddocks and the schedules are exchanged with source instead of
  // copied (source keeps this farm's former ones, or the empty slots of a farm to open a file
  // into); each paddock is attached to its new farm's climate.
  void TakeFrom(TKWsim& source);
  void SetDefs() override;
  void SetVDOptions(const TVDOptions& value) override;
  void Init() override;
  // Threads beside the caller's that run the paddocks' days: by default as many as the machine's
  // cores and the paddocks make worth starting (a negative value); 0 runs every paddock in turn.
  // Init starts or replaces them. The outcome is the same whatever the number.
  void SetPaddockHelpers(int value) { FPaddockHelpers = value; }
  unsigned PaddockHelpers() const { return FWorkers ? FWorkers->Helpers() : 0; }
  // Advances the farm by the day set with SetToday.
  void RunOneDay();

  // Owned components.
  Integer Model() const { return FModel; }
  TClimate& Climate() { return *FClimate; }
  const TClimate& Climate() const { return *FClimate; }
  TKWPaddock& Paddock(Integer pdk_no) { return *FPaddocks[pdk_no]; }
  const TKWPaddock& Paddock(Integer pdk_no) const { return *FPaddocks[pdk_no]; }
  TFertilizer& Fertilizer(Integer i) { return *FFertilizer[i]; }
  TIrrigation& Irrigation(Integer i) { return *FIrrigation[i]; }
  TNitrifInhib& NitrifInhib(Integer i) { return *FNitrifInhib[i]; }
  TKWanimal& Animal(Integer n) { return *FAnimals[n]; }
  const TKWanimal& Animal(Integer n) const { return *FAnimals[n]; }

  // Dates and day counters.
  const TSimDates& Dates() const { return FDates; }
  void SetDates(const TSimDates& value) { FDates = value; }
  Integer SimDay() const { return FSimDay; }
  Integer SimWeek() const { return FSimWeek; }
  Integer SimMonth() const { return FSimMonth; }
  Integer SimDayOfMonth() const { return FSimDayOfMonth; }
  Integer SimYear() const { return FSimYear; }
  bool SimLastDayOfMonth() const { return FSimLastDayOfMonth; }

  // Management option and the flags it sets.
  Integer ManOption() const { return FManOption; }
  void SetManOption(Integer value);
  bool Single_pdk_sim() const { return FSingle_pdk_sim; }
  bool Crop_sim() const { return FCrop_sim; }
  bool AnimalSim() const { return FAnimalSim; }
  // Averages over the mobs are kept: mature or dairy stock in the rotation or under set stocking.
  bool IncludeAnAverages() const;

  // Paddocks taking part.
  bool ImplementPaddock(Integer p) const { return FImplementPaddock[p]; }
  void SetImplementPaddock(Integer p, bool value) { FImplementPaddock[p] = value; }
  Integer GetNoPaddocks();
  Integer NoPaddocks() const { return FNoPaddocks; }
  Integer NoLayers() const { return FNoLayers; }
  Integer Single_pdk() const { return FSingle_pdk; }
  void SetSingle_pdk(Integer value) { FSingle_pdk = value; }
  bool ImplementFert(Integer p) const { return ImplementFert_[p]; }
  void SetImplementFert(Integer p, bool value) { ImplementFert_[p] = value; }
  bool ImplementIrrig(Integer p) const { return ImplementIrrig_[p]; }
  void SetImplementIrrig(Integer p, bool value) { ImplementIrrig_[p] = value; }
  bool ImplementNI(Integer p) const { return ImplementNI_[p]; }
  void SetImplementNI(Integer p, bool value) { ImplementNI_[p] = value; }
  bool BulkNuTest() const { return FBulkNuTest; }
  void SetBulkNuTest(bool value) { FBulkNuTest = value; }
  bool BulkNuApp() const { return FBulkNuApp; }
  void SetBulkNuApp(bool value) { FBulkNuApp = value; }

  // Animals by category (1 sheep, 2 beef, 3 dairy) and system number (1..17).
  Integer AnimalCat() const { return FAnimals[1]->CoreAnimalType(); }
  Integer ManOption_stock(Integer cat) const { return FManOption_stock[cat]; }
  void SetManOption_stock(Integer cat, Integer value) { FManOption_stock[cat] = value; }
  Integer NoAnimals_init(Integer cat, Integer n) const { return FNoAnimals_init[cat][n]; }
  void SetNoAnimals_init(Integer cat, Integer n, Integer value) { FNoAnimals_init[cat][n] = value; }
  Integer NoAnimals(Integer cat, Integer n) const { return FNoAnimals[cat][n]; }
  void SetNoAnimals(Integer cat, Integer n, Integer value) { FNoAnimals[cat][n] = value; }
  bool ImplementAnimalSysNo(Integer cat, Integer n) const { return FImplementAnimalSysNo[cat][n]; }
  void SetImplementAnimalSysNo(Integer cat, Integer n, bool v) { FImplementAnimalSysNo[cat][n] = v; }
  bool IncludeAnimalGrowth(Integer cat) const { return FIncludeAnimalGrowth[cat]; }
  void SetIncludeAnimalGrowth(Integer cat, bool value) { FIncludeAnimalGrowth[cat] = value; }
  Integer an_no_tot() const { return Fan_no_tot; }
  // Calendars, records and monthly feeding rules of the animal systems.
  const TAnimalSystemRecords& AnimalSystems() const { return FAnimalSystems; }
  TAnimalSystemRecords& AnimalSystemsRef() { return FAnimalSystems; }
  // Stores the record and derives the number of young kept as replacements each year.
  void SetDamReplacementParams(Integer cat, Integer n, const TDamReplacementParams& value);

  // Supplements offered to every mob; the writers complete the record and hand it to the mobs.
  const TAnimalSupp& Conc() const { return FConc; }
  void SetConc(const TAnimalSupp& value);
  const TAnimalSupp& MR() const { return FMR; }
  void SetMR(const TAnimalSupp& value);
  const TAnimalSupp& Forage() const { return FForage; }
  void SetForage(const TAnimalSupp& value);

  // Single-paddock management and fire (the dated lists are large: read by reference).
  const TSP_CutParams& SP_CutParams() const { return FSP_CutParams; }
  void SetSP_CutParams(const TSP_CutParams& value) { FSP_CutParams = value; }
  const TSP_CropParams& SP_CropParams() const { return FSP_CropParams; }
  void SetSP_CropParams(const TSP_CropParams& value) { FSP_CropParams = value; }
  const TSP_GrazeParams& SP_GrazeParams() const { return FSP_GrazeParams; }
  // Stores the record and derives the option-4 head count from the single paddock's area.
  void SetSP_GrazeParams(const TSP_GrazeParams& value);
  const TFireParams& FireParams() const { return FFireParams; }
  void SetFireParams(const TFireParams& value) { FFireParams = value; }
  Single NuRemoved() const { return FNuRemoved; }
  void SetNuRemoved(Single value) { FNuRemoved = value; }
  const TGHGfactors& GHGfactors() const { return FGHGfactors; }
  void SetGHGfactors(const TGHGfactors& value) { FGHGfactors = value; }

  // Multi-paddock rotation settings.
  const TMP_GrazeParams& MP_GrazeParams_array(Integer i) const { return FMP_GrazeParams_array[i]; }
  void SetMP_GrazeParams_array(Integer i, const TMP_GrazeParams& v) { FMP_GrazeParams_array[i] = v; }
  bool MP_implement_phase(Integer i) const { return FMP_implement_phase[i]; }
  void SetMP_implement_phase(Integer i, bool value) { FMP_implement_phase[i] = value; }
  Integer MP_phase() const { return FMP_phase; }
  void SetMP_phase(Integer value);
  const TMP_GrazeParams& MP_GrazeParams() const { return FMP_GrazeParams; }
  const TMP_CutParams& MP_CutParams() const { return FMP_CutParams; }
  void SetMP_CutParams(const TMP_CutParams& value) { FMP_CutParams = value; }
  Integer MP_HoldingPdk() const { return FMP_HoldingPdk; }
  void SetMP_HoldingPdk(Integer value) { FMP_HoldingPdk = value; }
  void SetMP_GrazeParams(const TMP_GrazeParams& value) { FMP_GrazeParams = value; }
  Integer MP_CurrentGrazePdk() const { return FMP_CurrentGrazePdk; }
  void SetMP_CurrentGrazePdk(Integer value) { FMP_CurrentGrazePdk = value; }
  Integer MP_DaysOnPdk() const { return FMP_DaysOnPdk; }
  void SetMP_DaysOnPdk(Integer value) { FMP_DaysOnPdk = value; }
  // Rotation state: paddocks in grazing order (1..NoPaddocks), a move requested, crop c (1, 2)
  // growing or being grazed on paddock p.
  Integer PdkOrder(Integer i) const { return pdk_order[i]; }
  bool ResetMPgraze() const { return reset_MPgraze; }
  bool CropGrowing(Integer p, Integer c) const { return crop_growing[p][c]; }
  bool CropGrazing(Integer p, Integer c) const { return crop_grazing[p][c]; }
  const TCropGrazeParams& CropGrazeParams(Integer i) const { return FCropGrazeParams[i]; }
  void SetCropGrazeParams(Integer i, const TCropGrazeParams& v) { FCropGrazeParams[i] = v; }
  Integer CropGrazePdk() const { return FCropGrazePdk; }
  void SetCropGrazePdk(Integer value) { FCropGrazePdk = value; }

  // Day-to-day state of each paddock.
  bool AnimalsOnPdk(Integer p) const { return FAnimalsOnPdk[p]; }
  bool RotationRelease(Integer p) const { return FRotationRelease[p]; }
  Integer ReleaseDays(Integer p) const { return FReleaseDays[p]; }
  Integer CutAllocateDays(Integer p) const { return FCutAllocateDays[p]; }
  Integer DaysSinceApp_Fert(Integer p) const { return FDaysSinceApp_Fert[p]; }
  Integer DaysSinceApp_Irrig(Integer p) const { return FDaysSinceApp_Irrig[p]; }
  bool AllocateToCut(Integer p) const { return FAllocateToCut[p]; }
  Integer SP_RG_DaysOnPdk() const { return FSP_RG_DaysOnPdk; }

 private:
  void SetManagementDefaults();
  void InitAnimals(Integer cat);
  void InitAnimalSystem(Integer cat, Integer n);
  void ChooseStartingPhase();
  void StartPaddockDays();
  void ApplySchedules(Integer p, Integer z);
  void ApplyFertilizer(Integer p, Integer z);
  void ApplyIrrigation(Integer p);
  void ApplyInhibitor(Integer p);
  void UpdateAnimalSystems();
  void UpdateWeaners(Integer cat, Integer n);
  void UpdateDairyHerd(Integer cat, Integer n);
  void UpdateDamsWithYoung(Integer cat, Integer n);
  void UpdateReplacementHerd(Integer cat);
  void GiveBirth(Integer dam, Integer young);
  void HandFeedingRules(Integer cat, Integer n, Integer month);
  void MilkToYoung(Integer cat, Integer n);
  void MilkFromYoung(Integer cat, Integer n);
  void RunSP_Cut();
  void RunSP_Crop();
  void RunSP_Graze();
  void StockSinglePaddock(Integer cat);
  void RunMP_Graze();
  void OrderPaddocks();
  void RotateFixedTime();
  void RotateByWeight();
  void RotateByLeafStage();
  void MoveByMass(Single Wpas_graze, Single Wpas_moveon, Single Wpas_crit, bool ChaseFeed,
                  Single LeafStage, bool byLeafStage);
  bool GrazeRotation();
  void CutForConservation(bool mobsTookPart);
  void InitForageCrops();
  void ManageForageCrops();
  void SowForageCrop(Integer c);
  void PlaceStockOnCrop();
  bool CropOnPaddock(Integer p) const;
  void Fire();
  bool TakesPart(Integer cat, Integer n) const;
  void OfferPasture(TKWanimal& mob, const TKWPaddock& paddock);
  void GrazePaddock(TKWPaddock& paddock, const TKWanimal& mob, Single share);
  void ReturnExcreta(TKWPaddock& paddock, const TKWanimal& mob, Single share);

  Integer FModel = 1;
  // Runs step(p) for every implemented paddock, on the machine's cores when the farm has several.
  template <typename Step>
  void ForEachPaddock(Step&& step) {
    int list[MaxPaddocks];
    int count = 0;
    for (int p = 1; p <= MaxPaddocks; ++p)
      if (FImplementPaddock[p]) list[count++] = p;
    if (!FWorkers || count < 2) {
      for (int i = 0; i < count; ++i) step(list[i]);
      return;
    }
    using TStepRef = std::remove_reference_t<Step>;
    FWorkers->Run(list, count, [](void* s, int p) { (*static_cast<TStepRef*>(s))(p); }, &step);
  }

  // Without slots the paddock and schedule slots stay empty, for a file being opened to fill.
  TKWsim(Integer Model, bool initialise, bool withSlots = true);
  void AssignAllButPaddocks(const TKWsim& source);
  void AssignSettings(const TKWsim& src);
  void AssignAnimalsAndSupplements(const TKWsim& src);
  void AssignSchedules(const TKWsim& src);

  std::unique_ptr<TClimate> FClimate;
  std::unique_ptr<TPaddockWorkers> FWorkers;  // started by Init for a farm of several paddocks
  int FPaddockHelpers = -1;
  TSimPdkArray<std::unique_ptr<TKWPaddock>> FPaddocks;
  TSchedArray<std::unique_ptr<TFertilizer>> FFertilizer;
  TSchedArray<std::unique_ptr<TIrrigation>> FIrrigation;
  TSchedArray<std::unique_ptr<TNitrifInhib>> FNitrifInhib;
  TSysArray<std::unique_ptr<TKWanimal>> FAnimals;

  TSimDates FDates{};
  Integer FSimDay = 0, FSimWeek = 0, FSimMonth = 0, FSimDayOfMonth = 0, FSimYear = 0;
  bool FSimLastDayOfMonth = false;
  Integer FManOption = moSP_Graze;
  TCatArray<Integer> FManOption_stock{};
  TCatSysArray<Integer> FNoAnimals_init{}, FNoAnimals{};
  TCatArray<bool> FIncludeAnimalGrowth{};
  Integer FNoPaddocks = 0;
  TPdkArrayB FImplementPaddock{};
  Integer FSingle_pdk = 1;
  Integer FNoLayers = MaxSoilLayers;
  bool FSingle_pdk_sim = true, FCrop_sim = false, FAnimalSim = true;
  TCatSysArray<bool> FImplementAnimalSysNo{};
  TSP_CutParams FSP_CutParams{};
  TSP_CropParams FSP_CropParams{};
  TSP_GrazeParams FSP_GrazeParams{};
  TSchedArray<TMP_GrazeParams> FMP_GrazeParams_array{};
  TMP_GrazeParams FMP_GrazeParams{};
  TSchedArray<bool> FMP_implement_phase{};
  Integer FMP_phase = 1;
  bool change_MP_phase = false;
  Integer FMP_HoldingPdk = 1;
  TMP_CutParams FMP_CutParams{};
  Integer FMP_CurrentGrazePdk = 1, FMP_DaysOnPdk = 0;
  bool reset_MPgraze = false;
  TSimPdkArray<TBoundArray<bool, 1, 2>> crop_growing{}, crop_grazing{};
  TBoundArray<Integer, 1, 2> crop_days_since_sowing{};
  TBoundArray<TCropGrazeParams, 1, 2> FCropGrazeParams{};
  Integer FCropGrazePdk = 2;
  TPlantCropYieldVars FCropYieldDay{};  // a forage crop's harvest at maturity today
  TFireParams FFireParams{};
  // The run's own generator: the first day after Init continues from the climate's, as the draws
  // of a run always followed the derivation of its hours of rain.
  TRandomGen FRandom;
  bool FRandomDue = true;
  Integer FSP_RG_DaysOnPdk = 0;
  Single FNuRemoved = 0;
  TAnimalSupp FConc{}, FMR{}, FForage{};
  TAnimalSystemRecords FAnimalSystems{};
  Integer Fan_no_tot = 0;
  TGHGfactors FGHGfactors{};
  TPdkArrayB FAnimalsOnPdk{}, FRotationRelease{}, FAllocateToCut{};
  TSimPdkArray<Integer> FReleaseDays{}, FCutAllocateDays{}, FDaysSinceApp_Fert{}, FDaysSinceApp_Irrig{};
  TSimPdkArray<Integer> pdk_order{};
  TPdkArrayB ImplementFert_{}, ImplementIrrig_{}, ImplementNI_{};
  bool FBulkNuTest = true, FBulkNuApp = false;
};

}  // namespace verda
