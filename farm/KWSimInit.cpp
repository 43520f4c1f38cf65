/*
 * Prepares a farm run: Init resets counters and per-paddock state, sizes the paddock helpers,
 * marks crop paddocks, restarts schedules, picks the starting rotation phase, trims the animal
 * systems to the stock option, then initialises paddocks, forage crops and mobs. InitAnimals
 * resets every mob and head count, and InitAnimalSystem sets up each implemented system by stock
 * option, deriving mating days from birth dates in a fixed common year.
 */
#include <algorithm>

#include "farm/AnnualDate.h"
#include "farm/KWSim.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// Slots of the single-paddock crop: the crop grows in slot 6 alone.
constexpr Integer SP_CropSlot = 6;
// Calendar dates of the animal systems are taken in this common year.
constexpr int CalendarYear = 1902;

}  // namespace

void TKWsim::Init() {
  TKWclass::Init();
  FSimDay = 0;
  FSimWeek = 0;
  FSimMonth = 0;
  FSimYear = 0;
  FSimDayOfMonth = 0;
  FSimLastDayOfMonth = false;
  // Makes RunOneDay take a fresh generator on the run's first day.
  FRandomDue = true;
  // Starts at the maximum and is lowered to the fewest soil layers of any implemented paddock.
  FNoLayers = MaxSoilLayers;

  SetVDOptions(FVDOptions);
  const Integer cat = AnimalCat();
  // The helpers follow this run's paddocks (a farm run before with fewer paddocks had fewer).
  const Integer paddocks = GetNoPaddocks();
  // A negative setting lets TPaddockWorkers choose; otherwise one paddock gets none and at most
  // paddocks - 1, so 6 asked for 4 paddocks gives 3.
  const unsigned helpers = FPaddockHelpers < 0 ? TPaddockWorkers::HelpersFor(paddocks)
                           : paddocks < 2    ? 0u
                                             : std::min<unsigned>(FPaddockHelpers, paddocks - 1);
  // The workers are rebuilt only when the helper count changes, and dropped when it is zero.
  if (helpers == 0) {
    FWorkers.reset();
  } else if (!FWorkers || FWorkers->Helpers() != helpers) {
    FWorkers.reset();
    FWorkers = std::make_unique<TPaddockWorkers>(helpers);
  }

  // Every paddock first drops the crop flag so an earlier run's crop paddock does not carry over;
  // the single-paddock crop option then uses slot 6 alone.
  for (int p = 1; p <= MaxPaddocks; ++p) FPaddocks[p]->SetCropPdk(false);
  if (FManOption == moSP_Crop) {
    TKWPaddock& sp = *FPaddocks[FSingle_pdk];
    sp.SetCropPdk(true);
    sp.SetImplement_ps(true, SP_CropSlot);
    sp.SetImplement_ps(false, SP_CropSlot + 1);
    sp.SetImplement_ps(false, SP_CropSlot + 2);
  }
  for (int p = 1; p <= MaxPaddocks; ++p) FPaddocks[p]->Nutrient().SetBulkNuApp(FBulkNuApp);

  // Every schedule starts its run afresh; the inhibitor schedules too, so that a second run of the
  // same farm does not inherit the inhibitor periods still active at the end of the first.
  for (int i = 1; i <= MaxSchedules; ++i)
    if (FVDOptions.IncludeNutrient && FFertilizer[i]->Params().Implement) FFertilizer[i]->Init();
  for (int i = 1; i <= MaxSchedules; ++i)
    if (FIrrigation[i]->Params().Implement) FIrrigation[i]->Init();
  // Inhibitor schedules restart whether implemented or not; fertiliser only with nutrients and
  // when implemented.
  for (int i = 1; i <= MaxSchedules; ++i) FNitrifInhib[i]->Init();

  SetSP_GrazeParams(FSP_GrazeParams);
  for (int p = 1; p <= MaxPaddocks; ++p) {
    crop_growing[p].Fill(false);
    crop_grazing[p].Fill(false);
  }
  crop_days_since_sowing.Fill(0);

  if (FManOption == moMP_Graze) ChooseStartingPhase();

  // Category 3 keeps its systems as set; otherwise option 0 keeps system 1 alone, options 1, 2 and
  // 4 drop system 1, and option 3 keeps all.
  if (cat != 3) {
    const Integer stock = FManOption_stock[cat];
    if (stock == 0) {
      for (int n = 2; n <= MaxAnimalSystems; ++n) FImplementAnimalSysNo[cat][n] = false;
    } else if (stock == 1 || stock == 2 || stock == 4) {
      FImplementAnimalSysNo[cat][1] = false;
    }
  }

  if (FManOption == moSP_Graze) {
    FSP_RG_DaysOnPdk = 0;
    const TSP_GrazeParams& g = FSP_GrazeParams;
    const bool setStocked = g.SP_GrazeOption == 0 && !g.SP_GrazeParams_SS.IncludeDeStock;
    for (int n = 1; n <= MaxAnimalSystems; ++n) {
      TKWanimal& mob = *FAnimals[n];
      mob.SetIncludeGrowth(setStocked && FIncludeAnimalGrowth[cat]);
      mob.DoMaturity();
      mob.SetPreg(false);
      mob.SetLact(false);
    }
  } else if (FManOption == moMP_Graze) {
    for (int n = 1; n <= MaxAnimalSystems; ++n) FAnimals[n]->SetIncludeGrowth(FIncludeAnimalGrowth[cat]);
    FMP_CurrentGrazePdk = FMP_HoldingPdk;
    // Walking down leaves the lowest-numbered implemented paddock; the holding paddock stays when
    // none is implemented.
    for (int p = MaxPaddocks; p >= 1; --p)
      if (FImplementPaddock[p]) FMP_CurrentGrazePdk = p;
    FMP_DaysOnPdk = 0;
  }

  SetManOption(FManOption);

  // One cache serves every paddock's Init.
  TTempStressCache tstress;
  for (int p = 1; p <= MaxPaddocks; ++p) {
    if (!FImplementPaddock[p]) continue;
    FAnimalsOnPdk[p] = false;
    FReleaseDays[p] = 0;
    FCutAllocateDays[p] = 0;
    FDaysSinceApp_Fert[p] = 0;
    FDaysSinceApp_Irrig[p] = 0;
    FRotationRelease[p] = false;
    FAllocateToCut[p] = false;
    FPaddocks[p]->Init(tstress);
    FNoLayers = std::min(FNoLayers, FPaddocks[p]->SoilParams().NoSoilLayers);
  }
  InitForageCrops();
  // Single-paddock grazing starts with the stock on the paddock.
  if (FManOption == moSP_Graze) FAnimalsOnPdk[FSingle_pdk] = true;

  reset_MPgraze = false;
  FAnimalSystems.WeanerImportedYr[cat] = false;

  InitAnimals(cat);
}

void TKWsim::InitAnimals(Integer cat) {
  for (int n = 1; n <= MaxAnimalSystems; ++n) {
    // Head counts return to their initial values before each implemented system is set up.
    FNoAnimals[cat][n] = FNoAnimals_init[cat][n];
    TKWanimal& mob = *FAnimals[n];
    mob.Init();
    mob.SetForage(FForage);
    mob.SetConc(FConc);
    mob.SetMR(FMR);
    if (FImplementAnimalSysNo[cat][n]) InitAnimalSystem(cat, n);
  }
}

void TKWsim::InitAnimalSystem(Integer cat, Integer n) {
  TKWanimal& mob = *FAnimals[n];
  TAnimalSystemRecords& r = FAnimalSystems;
  // The birth day and month in the common year minus the gestation length, as a day of year: a
  // birth on 1 September (day 244) with 150 days gives mating day 94.
  const auto mateDoy = [&](Integer dy, Integer mn) {
    return DayOfYear(AnnualDateIn(CalendarYear, dy, mn) - mob.Params().tau_Preg);
  };
  // Young systems are not mature and start with no head.
  const auto young = [&] {
    mob.SetMature(false);
    FNoAnimals[cat][n] = 0;
  };
  switch (FManOption_stock[cat]) {
    case 0:
      mob.DoMaturity();
      break;
    case 1:
      r.WeanerOn[cat][n] = false;
      young();
      r.weaner_months[n] = 0;
      r.weaner_weeks[n] = 0;
      r.weaner_days[n] = 0;
      break;
    case 2:
    case 4: {
      // Dams are the odd systems under option 2 and only system 13 (ReplacementDams) under option
      // 4; the rest hold young.
      const bool dam = FManOption_stock[cat] == 2 ? n % 2 == 1 : n == 13;
      r.KidOn[cat][n] = false;
      if (!dam) {
        young();
        break;
      }
      mob.DoMaturity();
      if (FManOption_stock[cat] == 2) {
        r.mate_doy[n] = mateDoy(r.DamParams[cat][n].Birth_dy, r.DamParams[cat][n].Birth_mn);
      } else {
        const TDamReplacementParams& d = r.DamReplacementParams[cat][n];
        r.mate_doy[n] = mateDoy(d.Birth_dy, d.Birth_mn);
      }
      r.kid_months[n] = 0;
      r.kid_weeks[n] = 0;
      r.kid_days[n] = 0;
      break;
    }
    case 3:
      mob.DoMaturity();
      r.mate_doy[n] = mateDoy(r.DamParams[cat][n].Birth_dy, r.DamParams[cat][n].Birth_mn);
      break;
    default:
      break;
  }
}

// The phase whose start most recently precedes the run's first day, counting back across the new
// year; the lowest-numbered implemented phase when two start on the same day.
void TKWsim::ChooseStartingPhase() {
  // 0 means no phase chosen yet.
  Integer chosen = 0;
  Integer bestLag = 0;
  const TDateTime first = FDates.dt_start;
  const Integer year = YearOfDate(first);
  for (int i = 1; i <= MaxMPPhases; ++i) {
    if (!FMP_implement_phase[i]) continue;
    const TMP_GrazeParams& ph = FMP_GrazeParams_array[i];
    TDateTime start = 0;
    // A start day missing this year, such as 29 February in a common year, falls back one day; if
    // that fails too the phase is skipped.
    if (!TryEncodeDate(year, ph.mn_start, ph.dy_start, start) &&
        !TryEncodeDate(year, ph.mn_start, ph.dy_start - 1, start))
      continue;
    // A start after the first day moves back a year so the lag is never negative: a run from 10
    // March and a phase from 1 June give 282 days in a common year.
    if (start > first) start = ShiftYears(-1, start);
    const Integer lag = static_cast<Integer>(first - start);
    // The strict comparison keeps the lower-numbered phase on a tie.
    if (chosen == 0 || lag < bestLag) {
      chosen = i;
      bestLag = lag;
    }
  }
  // With no implemented phase the current phase is left as it was.
  if (chosen > 0) SetMP_phase(chosen);
  change_MP_phase = false;
}

}  // namespace verda
