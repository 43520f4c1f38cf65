/*
 * Runs one simulated day: counters advance, the rotation phase switches on its start date,
 * paddocks and mobs are readied, each implemented paddock's schedules apply, the management
 * option's routine runs, then stocking density, fire and each paddock's mass balance.
 * StartPaddockDays clears the paddocks' intake totals and animal inputs before anything adds to
 * them, and the mass balance comes last so it sees the day's schedules, grazing and fire.
 */
#include <algorithm>

#include "farm/KWSim.h"
#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {

void TKWsim::RunOneDay() {
  // FRandomDue is set by Init, so the generator is taken from the climate once per run, on its
  // first day.
  if (FRandomDue) {
    FRandom = FClimate->Generator();
    FRandomDue = false;
  }
  FSimDay += 1;
  // The week steps on days 1, 8, 15, ...: FSimDay 8 gives (8 - 1) % 7 == 0.
  if ((FSimDay - 1) % 7 == 0) FSimWeek += 1;
  const TDateParts today = DecodeDate(FToday);
  FSimLastDayOfMonth = IsMonthEnd(FToday);
  const bool newYear = today.Day == 1 && today.Month == 1;
  const Integer cat = AnimalCat();
  if (newYear) FAnimalSystems.WeanerImportedYr[cat] = false;

  if (FManOption == moMP_Graze) {
    // The first implemented phase, in index order, starting today becomes current; break stops a
    // later phase with the same date from replacing it.
    for (int i = 1; i <= MaxMPPhases; ++i) {
      const TMP_GrazeParams& ph = FMP_GrazeParams_array[i];
      if (FMP_implement_phase[i] && ph.dy_start == today.Day && ph.mn_start == today.Month) {
        SetMP_phase(i);
        break;
      }
    }
  }

  FSimDayOfMonth = today.Day;
  // Month and year count from Init's 0, so a run starting on the 1st counts its first month.
  if (today.Day == 1) FSimMonth += 1;
  if (newYear) FSimYear += 1;

  FClimate->SetToday(FToday);
  // The soil test reads layer index 1 only when the bulk test and patches are both on, else 0.
  const Integer z = FBulkNuTest && FVDOptions.IncludePatches ? 1 : 0;

  StartPaddockDays();
  // Mobs get today's date, head counts and feeding rules before schedules and management use them.
  if (FAnimalSim) UpdateAnimalSystems();
  for (int p = 1; p <= MaxPaddocks; ++p)
    if (FImplementPaddock[p]) ApplySchedules(p, z);

  switch (FManOption) {
    case moSP_Cut:
      RunSP_Cut();
      break;
    case moSP_Graze:
      RunSP_Graze();
      break;
    case moMP_Graze:
      RunMP_Graze();
      break;
    case moSP_Crop:
      RunSP_Crop();
      break;
    default:
      break;
  }

  // Density is head over area, e.g. 200 head on an area of 50 gives 4; single-paddock grazing
  // keeps 0 while the stock are off the paddock.
  if (FManOption == moSP_Graze) {
    TKWPaddock& sp = *FPaddocks[FSingle_pdk];
    sp.SetSD(0);
    if (FAnimalsOnPdk[FSingle_pdk]) sp.SetSD(static_cast<Single>(double(Fan_no_tot) / sp.Params().area));
  } else if (FManOption == moMP_Graze) {
    TKWPaddock& g = *FPaddocks[FMP_CurrentGrazePdk];
    g.SetSD(static_cast<Single>(double(Fan_no_tot) / g.Params().area));
  }

  Fire();
  ForEachPaddock([this](int p) { FPaddocks[p]->CalcMassBalance(); });
}

void TKWsim::StartPaddockDays() {
  ForEachPaddock([this](int p) { FPaddocks[p]->SetToday(FToday); });
  const TNuAnimalInputs none{};
  for (int p = 1; p <= MaxPaddocks; ++p) {
    if (!FImplementPaddock[p]) continue;
    TKWPaddock& pdk = *FPaddocks[p];
    FDaysSinceApp_Fert[p] += 1;
    FDaysSinceApp_Irrig[p] += 1;
    if (!FAnimalSim) continue;
    pdk.SetAnIntake_pas(0);
    pdk.SetAnIntake_frg(0);
    pdk.SetAnIntake_conc(0);
    pdk.SetAnIntake_MR(0);
    if (FVDOptions.IncludeNutrient) pdk.SetAnimalInputs(none);
  }
}

void TKWsim::ApplySchedules(Integer p, Integer z) {
  // Fertiliser runs first, so it sees the release flag and the release-day count before they are
  // updated below.
  if (FVDOptions.IncludeNutrient && ImplementFert_[p]) ApplyFertilizer(p, z);
  // A release day restarts the count so that day counts as 1; the flag is then cleared.
  if (FRotationRelease[p]) FReleaseDays[p] = 0;
  FReleaseDays[p] += 1;
  if (FAllocateToCut[p]) FCutAllocateDays[p] += 1;
  FRotationRelease[p] = false;
  if (ImplementIrrig_[p]) ApplyIrrigation(p);
  if (ImplementNI_[p]) ApplyInhibitor(p);
}

void TKWsim::ApplyFertilizer(Integer p, Integer z) {
  TKWPaddock& pdk = *FPaddocks[p];
  const TPaddockVars& v = pdk.Vars();
  TFertEnv env{};
  env.SoilNuTest[elN] = pdk.Nutrient().SoilTestN(z);
  const double opt = v.fNu_shoot_live_opt[elN][0];
  // Live shoot N over its optimum, capped at 1: 0.024 over 0.03 gives 0.8; with no positive
  // optimum the fraction is 1.
  env.LeafNuFrac[elN] = opt > 0 ? static_cast<Single>(std::min(1.0, v.fNu_shoot_live[elN][0] / opt)) : 1.0f;
  env.RotationRelease = FRotationRelease[p];
  env.ReleaseDays = FReleaseDays[p];
  env.DaysSinceApp = FDaysSinceApp_Fert[p];
  bool applied = false;
  for (int i = 1; i <= MaxSchedules; ++i) {
    TFertilizer& f = *FFertilizer[i];
    if (!f.Params().Implement) continue;
    f.SetToday(FToday);
    f.SetEnv(env);
    // Every implemented schedule is given today's date and environment, but once one has applied
    // the short-circuit skips Apply for the rest, so at most one application a day.
    if (applied || !f.Apply()) continue;
    pdk.Nutrient().ApplyFert(f.App());
    // StartPaddockDays increments this before schedules, so the day after an application reads 1.
    FDaysSinceApp_Fert[p] = 0;
    applied = true;
  }
}

void TKWsim::ApplyIrrigation(Integer p) {
  TKWPaddock& pdk = *FPaddocks[p];
  TIrrigEnv env{};
  env.Rain = FClimate->GetRain();
  env.FAO56 = FClimate->GetFAO56();
  env.PAWFrac = pdk.Water().Vars().PAWfrac;
  env.GLFwater = pdk.Vars().GLF_water[0];
  env.DaysSinceApp = FDaysSinceApp_Irrig[p];
  bool applied = false;
  for (int i = 1; i <= MaxSchedules; ++i) {
    TIrrigation& s = *FIrrigation[i];
    if (!s.Params().Implement) continue;
    s.SetPdk(p);
    s.SetToday(FToday);
    s.SetEnv(env);
    if (applied || !s.Apply()) continue;
    pdk.Water().ApplyIrrig(s.App(), s.Params().hour_start, s.Params().hour_end);
    FDaysSinceApp_Irrig[p] = 0;
    applied = true;
  }
}

void TKWsim::ApplyInhibitor(Integer p) {
  // The strongest inhibition wins: starting from 1, values 0.7 and 0.4 give 0.4.
  Single f = 1;
  for (int i = 1; i <= MaxSchedules; ++i) {
    TNitrifInhib& s = *FNitrifInhib[i];
    if (!s.Params().Implement) continue;
    s.SetPdk(p);
    s.SetToday(FToday);
    f = std::min(f, s.NI_inhib());
  }
  FPaddocks[p]->SetNI_inhib(f);
}

void TKWsim::Fire() {
  const TFireParams& f = FFireParams;
  // A frequency below one year has no fire years.
  if (!f.ImplementFire || f.FireFreq < 1) return;
  const TDateParts today = DecodeDate(FToday);
  if (today.Day != f.Fire_dy || today.Month != f.Fire_mn) return;
  bool burn = false;
  if (f.FireRandom) {
    // A draw from 1 to FireFreq burns only on FireFreq, a chance of 1 in FireFreq each fire date.
    burn = FRandom.RandomInt(1, f.FireFreq) == f.FireFreq;
  } else {
    // Burns when the years since Fire_yr_ref are a multiple of FireFreq: with 3, the reference
    // year plus 3, 6, ...
    burn = (today.Year - f.Fire_yr_ref) % f.FireFreq == 0;
  }
  if (!burn) return;
  for (int p = 1; p <= MaxPaddocks; ++p)
    if (FImplementPaddock[p]) FPaddocks[p]->Burn(f);
}

}  // namespace verda
