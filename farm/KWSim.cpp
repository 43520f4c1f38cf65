/*
 * Holds a farm simulation: one climate shared by every paddock, the paddock slots, the fertiliser,
 * irrigation and nitrification-inhibitor schedules, and the animal mobs, along with their
 * defaults. Copying from another simulation takes three forms. Assign rebuilds paddocks and mobs
 * from copies, TakeFrom swaps paddock and schedule objects with the source, and
 * AssignAllButPaddocks copies everything else. Whenever a paddock changes hands it is pointed at
 * its owner's climate again. Supplements and options are pushed down to every mob or paddock as
 * they are set, so the mobs must exist before SetDefs runs.
 */
#include "farm/KWSim.h"

#include "farm/GHGFactorPresets.h"
#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {

TKWsim::TKWsim(Integer Model) : TKWsim(Model, true) {}

// With withSlots false the paddock and schedule slots stay empty. The mobs are always built, and
// they are built before SetDefs, whose SetConc, SetMR and SetForage hand supplements to every mob.
TKWsim::TKWsim(Integer Model, bool initialise, bool withSlots) : FModel(Model) {
  FClimate = std::make_unique<TClimate>();
  for (int p = 1; p <= MaxPaddocks && withSlots; ++p) {
    FPaddocks[p] = std::make_unique<TKWPaddock>();
    FPaddocks[p]->SetClimate(FClimate.get());
  }
  for (int i = 1; i <= MaxSchedules && withSlots; ++i) {
    FFertilizer[i] = std::make_unique<TFertilizer>();
    FIrrigation[i] = std::make_unique<TIrrigation>();
    FNitrifInhib[i] = std::make_unique<TNitrifInhib>();
  }
  const Integer kind = FModel == 2 ? 3 : 1;
  for (int n = 1; n <= MaxAnimalSystems; ++n) FAnimals[n] = std::make_unique<TKWanimal>(kind);
  FNoAnimals_init[1].Fill(100);
  FNoAnimals_init[2].Fill(20);
  FNoAnimals_init[3][1] = 30;
  TKWsim::SetDefs();
  // This has to follow SetDefs, which sets FNuRemoved to zero.
  if (FModel == 0 || FModel == 2) FNuRemoved = 0.2f;
  if (initialise) TKWsim::Init();
}

TKWsim::~TKWsim() = default;

void TKWsim::SetDefs() {
  TKWclass::SetDefs();
  FSingle_pdk = 1;
  FCropGrazePdk = 2;
  FCrop_sim = false;
  FDates.dt_start = EncodeDate(1901, 1, 1);
  FDates.dt_end = EncodeDate(2011, 12, 31);
  // Model 1 implements paddocks 1 to 4 only; every other model implements all of them.
  const Integer lastPdk = FModel == 1 ? 4 : MaxPaddocks;
  for (int p = 1; p <= MaxPaddocks; ++p) FImplementPaddock[p] = p <= lastPdk;
  for (int cat = 1; cat <= MaxAnimalCats; ++cat) {
    FIncludeAnimalGrowth[cat] = true;
    FImplementAnimalSysNo[cat][1] = true;
  }
  SetConc({0.2f, 0.15f, 0, 0.6f, 0});
  SetMR({0.3f, 0.2f, 0, 0.6f, 0});
  SetForage({0.5f, 0.2f, 0, 0.6f, 0});
  ImplementFert_.Fill(true);
  ImplementIrrig_.Fill(true);
  ImplementNI_.Fill(true);
  FBulkNuTest = true;
  FBulkNuApp = false;
  FNuRemoved = 0;
  // Also sets the single-paddock and animal flags to match this option.
  SetManOption(moSP_Graze);
  FManOption_stock[1] = 0;
  FManOption_stock[2] = 0;
  FManOption_stock[3] = 3;
  FGHGfactors = GHGPresets().front().Factors;
  SetManagementDefaults();
  SetAnimalSystemDefaults(FAnimalSystems);
}

void TKWsim::SetManagementDefaults() {
  FSP_CutParams.SP_CutOption = 0;
  FSP_CutParams.SP_CutParams_simple.Residual = 0.045f;
  FSP_CutParams.SP_CutParams_date.Residual = 0.045f;
  FSP_CutParams.SP_CutParams_date.CutDateCount = 0;
  FSP_CutParams.SP_CutParams_date.CutDate.Fill(0.0);

  FSP_CropParams = {0, 15, 3};

  TSP_GrazeParams& g = FSP_GrazeParams;
  g.SP_GrazeOption = 0;
  g.SP_GrazeParams_SS = {false, 0.045f, 0.09f, 30};
  g.SP_GrazeParams_VSS = {7, true, 0.0675f, 50, false};
  g.SP_GrazeParams_RG_wt = {0.045f, 0.1125f};
  g.SP_GrazeParams_RG_time = {false, 1, 0.0675f};
  g.SP_GrazeParams_RG_wt_days = {0.135f, 0.045f, 1, 0};
  g.SP_GrazeParams_RG_wt_date.Wpas_residual = 0.045f;
  g.SP_GrazeParams_RG_wt_date.GrazeDate.Fill(0.0);
  g.SP_GrazeParams_RG_wt_date.GrazeDateAnNo.Fill(0);
  g.SP_GrazeParams_RG_wt_date.GrazeDateCount = 0;

  TMP_GrazeParams mp{};
  mp.MP_GrazeOption = 3;
  mp.MP_GrazeParams_FixedTime = {14, false};
  mp.MP_GrazeParams_Wt = {0.135f, 0.045f, 0.09f, 0.0675f, false};
  mp.MP_GrazeParams_LeafStage = {3, 0.135f, 0.045f, 0.09f, 0.0675f, false};
  // This array is indexed from 0 while phases count from 1. Each phase gets the same template with
  // its own start month; only phase 1 is implemented, and it becomes the current parameters.
  const Integer startMonth[MaxMPPhases] = {9, 2, 4, 6};
  for (int i = 1; i <= MaxMPPhases; ++i) {
    FMP_GrazeParams_array[i] = mp;
    FMP_GrazeParams_array[i].dy_start = 1;
    FMP_GrazeParams_array[i].mn_start = startMonth[i - 1];
    FMP_implement_phase[i] = i == 1;
  }
  FMP_phase = 1;
  FMP_GrazeParams = FMP_GrazeParams_array[1];
  FMP_HoldingPdk = 1;

  TMP_CutParams& c = FMP_CutParams;
  c.Implement = true;
  c.ImplementCut_pdk.Fill(true);
  c.ApplydtRange = false;
  c.dy_start = 1;
  c.mn_start = 10;
  c.dy_end = 30;
  c.mn_end = 4;
  c.Wallocate2cut = 0.1575f;
  c.Wcut = 0.18f;
  c.days2cut = 21;
  c.Residual = 0.045f;

  for (int i = 1; i <= 2; ++i) {
    TCropGrazeParams& cg = FCropGrazeParams[i];
    cg.ImplementGrazeCrop = false;
    cg.dy_sow = 15;
    cg.mn_sow = i == 1 ? 3 : 11;
    cg.Include_graze = true;
    cg.Wcrop_graze = 0.135f;
    cg.Wcrop_res = 0.045f;
    cg.Wcrop_moveon = 0.09f;
    cg.Harvest_option = 0;
    cg.days2graze = 90;
    cg.Wcrop_res_brassica = 0.045f;
  }

  // The fire values are set again here, so each SetDefs restores them whatever they had been
  // changed to.
  TFireParams& f = FFireParams;
  f.ImplementFire = false;
  f.Fire_yr_ref = 1950;
  f.FireFreq = 5;
  f.Fire_dy = 1;
  f.Fire_mn = 9;
  f.FireRandom = false;
  f.eps_fire = 0.95f;
  f.be_CH4 = 0.0015f;
  f.be_COx = 0.96f;
  f.be_N2O = 0.0075f;
  f.fN_ash = 0.033333335f;
  f.gam_ash = 0.5f;
}

// After the base assignment, a source that is not a TKWsim, or is this one, changes nothing more.
// Each paddock is replaced by a fresh copy pointed at this climate both before and after Assign,
// so it ends on this climate whatever the copy brings. The schedules are copied into the objects
// already here.
void TKWsim::Assign(const TKWclass* source) {
  TKWclass::Assign(source);
  const auto* src = dynamic_cast<const TKWsim*>(source);
  if (src == nullptr || src == this) return;
  AssignSettings(*src);
  for (int p = 1; p <= MaxPaddocks; ++p) {
    auto paddock = std::make_unique<TKWPaddock>();
    paddock->SetClimate(FClimate.get());
    paddock->Assign(src->FPaddocks[p].get());
    paddock->SetClimate(FClimate.get());
    FPaddocks[p] = std::move(paddock);
  }
  AssignAnimalsAndSupplements(*src);
  AssignSchedules(*src);
}

// Moves the source's paddocks and schedules here by swapping pointers, so the source keeps this
// simulation's former ones, possibly empty slots. Each paddock is pointed at its new owner's
// climate. Settings and mobs are copied rather than swapped.
void TKWsim::TakeFrom(TKWsim& source) {
  TKWclass::Assign(&source);
  if (&source == this) return;
  AssignSettings(source);
  for (int p = 1; p <= MaxPaddocks; ++p) {
    std::swap(FPaddocks[p], source.FPaddocks[p]);
    FPaddocks[p]->SetClimate(FClimate.get());
    if (source.FPaddocks[p]) source.FPaddocks[p]->SetClimate(source.FClimate.get());
  }
  AssignAnimalsAndSupplements(source);
  for (int i = 1; i <= MaxSchedules; ++i) {
    std::swap(FFertilizer[i], source.FFertilizer[i]);
    std::swap(FIrrigation[i], source.FIrrigation[i]);
    std::swap(FNitrifInhib[i], source.FNitrifInhib[i]);
  }
}

std::unique_ptr<TKWsim> TKWsim::ToOpenFileInto(Integer Model) {
  // Built with empty paddock and schedule slots and without Init.
  return std::unique_ptr<TKWsim>(new TKWsim(Model, false, false));
}

// The copy's paddocks are the fresh ones its constructor made, on its own climate; everything else
// comes from the source.
std::unique_ptr<TKWsim> TKWsim::ReadCopyOf(const TKWsim& sim) {
  std::unique_ptr<TKWsim> copy(new TKWsim(sim.FModel, false));
  copy->AssignAllButPaddocks(sim);
  return copy;
}

void TKWsim::AssignAllButPaddocks(const TKWsim& source) {
  TKWclass::Assign(&source);
  if (&source == this) return;
  AssignSettings(source);
  AssignAnimalsAndSupplements(source);
  AssignSchedules(source);
}

// Takes ownership of the paddock, points it at this climate and destroys whatever the slot held
// before.
void TKWsim::ReplacePaddock(Integer pdk_no, std::unique_ptr<TKWPaddock> paddock) {
  paddock->SetClimate(FClimate.get());
  FPaddocks[pdk_no] = std::move(paddock);
}

// Copies settings and run-state counters by value; the owned paddocks, mobs and schedules are left
// to the other Assign helpers.
void TKWsim::AssignSettings(const TKWsim& src) {
  FDates = src.FDates;
  FSimDay = src.FSimDay;
  FSimWeek = src.FSimWeek;
  FSimMonth = src.FSimMonth;
  FSimDayOfMonth = src.FSimDayOfMonth;
  FSimYear = src.FSimYear;
  FSimLastDayOfMonth = src.FSimLastDayOfMonth;
  FManOption = src.FManOption;
  FManOption_stock = src.FManOption_stock;
  FNoLayers = src.FNoLayers;
  FSingle_pdk_sim = src.FSingle_pdk_sim;
  FCrop_sim = src.FCrop_sim;
  FAnimalSim = src.FAnimalSim;
  FNoAnimals_init = src.FNoAnimals_init;
  FNoAnimals = src.FNoAnimals;
  FIncludeAnimalGrowth = src.FIncludeAnimalGrowth;
  FImplementAnimalSysNo = src.FImplementAnimalSysNo;
  FSP_CutParams = src.FSP_CutParams;
  FSP_CropParams = src.FSP_CropParams;
  FSP_GrazeParams = src.FSP_GrazeParams;
  FMP_GrazeParams_array = src.FMP_GrazeParams_array;
  FMP_GrazeParams = src.FMP_GrazeParams;
  FMP_implement_phase = src.FMP_implement_phase;
  FMP_phase = src.FMP_phase;
  change_MP_phase = src.change_MP_phase;
  FMP_HoldingPdk = src.FMP_HoldingPdk;
  FMP_CutParams = src.FMP_CutParams;
  FMP_CurrentGrazePdk = src.FMP_CurrentGrazePdk;
  FMP_DaysOnPdk = src.FMP_DaysOnPdk;
  reset_MPgraze = src.reset_MPgraze;
  crop_growing = src.crop_growing;
  crop_grazing = src.crop_grazing;
  crop_days_since_sowing = src.crop_days_since_sowing;
  FCropGrazeParams = src.FCropGrazeParams;
  FCropGrazePdk = src.FCropGrazePdk;
  FFireParams = src.FFireParams;
  FNuRemoved = src.FNuRemoved;
  FImplementPaddock = src.FImplementPaddock;
  FNoPaddocks = src.FNoPaddocks;
  FSingle_pdk = src.FSingle_pdk;
  FSP_RG_DaysOnPdk = src.FSP_RG_DaysOnPdk;
  FAnimalsOnPdk = src.FAnimalsOnPdk;
  FRotationRelease = src.FRotationRelease;
  FReleaseDays = src.FReleaseDays;
  FCutAllocateDays = src.FCutAllocateDays;
  FDaysSinceApp_Fert = src.FDaysSinceApp_Fert;
  FDaysSinceApp_Irrig = src.FDaysSinceApp_Irrig;
  FAllocateToCut = src.FAllocateToCut;
  pdk_order = src.pdk_order;
  FConc = src.FConc;
  FMR = src.FMR;
  FForage = src.FForage;
  FAnimalSystems = src.FAnimalSystems;
  Fan_no_tot = src.Fan_no_tot;
  FGHGfactors = src.FGHGfactors;
  ImplementFert_ = src.ImplementFert_;
  ImplementIrrig_ = src.ImplementIrrig_;
  ImplementNI_ = src.ImplementNI_;
  FBulkNuTest = src.FBulkNuTest;
  FBulkNuApp = src.FBulkNuApp;
}

// Must follow AssignSettings, because the supplements handed over again below are this
// simulation's FConc, FMR and FForage, which AssignSettings copied from the source. Each mob is
// rebuilt with the source mob's animal type before it is copied.
void TKWsim::AssignAnimalsAndSupplements(const TKWsim& src) {
  for (int n = 1; n <= MaxAnimalSystems; ++n) {
    auto mob = std::make_unique<TKWanimal>(src.FAnimals[n]->AnimalType());
    mob->Assign(src.FAnimals[n].get());
    FAnimals[n] = std::move(mob);
  }
  // A mob's copy keeps the supplements but not the energy factors derived from them: handing the
  // farm's supplements over again derives them.
  SetConc(FConc);
  SetMR(FMR);
  SetForage(FForage);
}

void TKWsim::AssignSchedules(const TKWsim& src) {
  for (int i = 1; i <= MaxSchedules; ++i) {
    // Copies into the objects already in place, so both simulations need their schedule slots.
    FFertilizer[i]->Assign(src.FFertilizer[i].get());
    FIrrigation[i]->Assign(src.FIrrigation[i].get());
    FNitrifInhib[i]->Assign(src.FNitrifInhib[i].get());
  }
}

void TKWsim::SetVDOptions(const TVDOptions& value) {
  TKWclass::SetVDOptions(value);
  for (int p = 1; p <= MaxPaddocks; ++p) FPaddocks[p]->SetVDOptions(value);
  for (int n = 1; n <= MaxAnimalSystems; ++n) FAnimals[n]->SetVDOptions(value);
}

// moMP_Graze leaves FCrop_sim as it was, and any other value is stored without changing a flag.
void TKWsim::SetManOption(Integer value) {
  FManOption = value;
  switch (value) {
    case moSP_Cut:
      FSingle_pdk_sim = true;
      FAnimalSim = false;
      FCrop_sim = false;
      break;
    case moSP_Graze:
      FSingle_pdk_sim = true;
      FAnimalSim = true;
      FCrop_sim = false;
      break;
    case moMP_Graze:
      FSingle_pdk_sim = false;
      FAnimalSim = true;
      break;
    case moSP_Crop:
      FSingle_pdk_sim = true;
      FAnimalSim = false;
      FCrop_sim = true;
      break;
    default:
      break;
  }
}

// Recounts the implemented paddocks on every call and caches the count in FNoPaddocks.
Integer TKWsim::GetNoPaddocks() {
  FNoPaddocks = 0;
  for (int p = 1; p <= MaxPaddocks; ++p)
    if (FImplementPaddock[p]) ++FNoPaddocks;
  return FNoPaddocks;
}

bool TKWsim::IncludeAnAverages() const {
  const Integer stock = FManOption_stock[AnimalCat()];
  // Only stock options 0 and 3 of the current animal category qualify, and then only for
  // multi-paddock grazing or for single-paddock grazing with option 0.
  if (stock != 0 && stock != 3) return false;
  return FManOption == moMP_Graze ||
         (FManOption == moSP_Graze && FSP_GrazeParams.SP_GrazeOption == 0);
}

namespace {

TAnimalSupp CompletedSupp(const TAnimalSupp& value) {
  TAnimalSupp s{};
  s.fF = value.fF;
  s.fP = value.fP;
  s.digF = value.digF;
  s.fS = static_cast<Single>(1.0 - s.fF - s.fP);
  s.digTot = static_cast<Single>(double(s.fF) * s.digF + 0.85 * s.fP + 0.85 * s.fS);
  return s;
}

}  // namespace

void TKWsim::SetConc(const TAnimalSupp& value) {
  FConc = CompletedSupp(value);
  for (int n = 1; n <= MaxAnimalSystems; ++n) FAnimals[n]->SetConc(FConc);
}

void TKWsim::SetMR(const TAnimalSupp& value) {
  FMR = CompletedSupp(value);
  for (int n = 1; n <= MaxAnimalSystems; ++n) FAnimals[n]->SetMR(FMR);
}

void TKWsim::SetForage(const TAnimalSupp& value) {
  FForage = CompletedSupp(value);
  for (int n = 1; n <= MaxAnimalSystems; ++n) FAnimals[n]->SetForage(FForage);
}

void TKWsim::SetSP_GrazeParams(const TSP_GrazeParams& value) {
  // Init runs on mob 1 before its reference intake is read below.
  FAnimals[1]->Init();
  FSP_GrazeParams = value;
  TSP_GrazeParams_RG_wt_days& d = FSP_GrazeParams.SP_GrazeParams_RG_wt_days;
  const double area = FPaddocks[FSingle_pdk]->Params().area;
  const double intake = double(d.days_on_pdk) * FAnimals[1]->I_Wref().Imx_pas_ref;
  // The number of animals is the area in ha times 10000 times the mass above residual, divided by
  // intake times days on the paddock, then truncated. For example, 10 ha, 0.135 and 0.045, 1 day
  // and intake 5 give 1800. No intake gives zero animals.
  d.NoAnimals = intake > 0 ? static_cast<Integer>(Trunc(area * 10000.0 * (double(d.Wpas_graze) - d.Wresidual) / intake))
                           : 0;
}

void TKWsim::SetMP_phase(Integer value) {
  FMP_phase = value;
  FMP_GrazeParams = FMP_GrazeParams_array[value];
  // Loads that phase's parameters as the current ones and flags the change.
  change_MP_phase = true;
}

// Finds the fewest female kids whose survivors reach the replacement target of NoMother times
// ReplacementRate; with no mothers, the value passed in is kept.
void TKWsim::SetDamReplacementParams(Integer cat, Integer n, const TDamReplacementParams& value) {
  TDamReplacementParams& r = FAnimalSystems.DamReplacementParams[cat][n];
  r = value;
  if (r.NoMother == 0) return;
  const std::int64_t target = Trunc(double(r.NoMother) * r.ReplacementRate);
  const auto all = [&] { return Trunc(double(r.NoMother) * r.NoKids * r.KidFemaleFrac); };
  const auto survivors = [&](std::int64_t k) {
    // Death is applied ReplacementAge + 1 times, truncating each round.
    for (int i = 0; i <= r.ReplacementAge; ++i) k = Trunc(double(k) * (1.0 - r.KidDeathRate));
    return k;
  };
  std::int64_t K = all();
  // For example, 100 mothers at rate 0.2 set a target of 20, and 1 kid each with female share 0.5
  // gives 50 kids. With death 0.1 over 2 rounds, 26 kids leave 20 survivors and 25 leave 19, so K
  // ends at 26. When the survivors of all kids do not exceed the target, all kids are kept.
  if (survivors(K) > target) {
    while (K > 0 && survivors(K) >= target) --K;
    if (survivors(K) < target) ++K;
  }
  // A search that reaches zero falls back to all female kids.
  if (K == 0) K = all();
  r.NoKidsReplace = static_cast<Integer>(K);
}

}  // namespace verda
