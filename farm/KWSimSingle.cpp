/*
 * Runs one day of the single-paddock options: cutting, a sown crop, or grazing. RunSP_Graze offers
 * the paddock's pasture to each mob that takes part, sets the stock densities through
 * StockSinglePaddock by the grazing option in force, then runs each mob and applies its grazing
 * and excreta to the paddock by its share of the herd, before the paddock's own day.
 * FAnimalsOnPdk, FNoAnimals, Fan_no_tot and FRotationRelease carry state from one day to the next.
 * Option 0 sets the density of every implemented mob; options 1 to 5 set only mob 1's density and
 * count.
 */
#include <cmath>

#include "farm/KWSim.h"
#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// The paddock's plant slot that holds the single-paddock crop; sowing and the maturity check both
// use it.
constexpr Integer SP_CropSlot = 6;
// Metabolisable energy of a kg of herbage carbon per unit digestibility (MJ): 320 / 9.
constexpr double MEperC = 35.55555555555556;

// Some entry 1..count of the list falls on today's date.
bool OnListedDate(const TScheduleDateArray& dates, Integer count, TDateTime today) {
  // Entries past MaxDatedDays are ignored whatever count says; a count of zero or less finds
  // nothing and returns false.
  const Integer last = std::min(count, MaxDatedDays);
  // Flooring both sides matches on the calendar day, so the time-of-day fraction of a TDateTime
  // does not matter.
  const double day = std::floor(today);
  for (Integer i = 1; i <= last; ++i)
    if (std::floor(dates[i]) == day) return true;
  return false;
}

}  // namespace

// The paddock grows its day first, and any cut then takes the grown mass down to the residual.
// Option 0 cuts on the last day of every month, option 1 on a listed date, and any other option
// never cuts.
void TKWsim::RunSP_Cut() {
  const Integer p = FSingle_pdk;
  TKWPaddock& pdk = *FPaddocks[p];
  pdk.RunOneDay();
  const TSP_CutParams& c = FSP_CutParams;
  bool cut = false;
  Single residual = 0;
  if (c.SP_CutOption == 0) {
    cut = FSimLastDayOfMonth;
    residual = c.SP_CutParams_simple.Residual;
  } else if (c.SP_CutOption == 1) {
    const TSP_CutParams_date& d = c.SP_CutParams_date;
    cut = OnListedDate(d.CutDate, d.CutDateCount, FToday);
    residual = d.Residual;
  }
  if (!cut) return;
  // A cut raises the paddock's release flag, as the grazing options do when stock leave.
  FRotationRelease[p] = true;
  pdk.Cut(residual);
}

// Sowing comes before the day's growth, on the day and month given, in every year of the run.
void TKWsim::RunSP_Crop() {
  TKWPaddock& pdk = *FPaddocks[FSingle_pdk];
  TKWPlant& crop = pdk.Plant(SP_CropSlot);
  if (IsDayAndMonth(FSP_CropParams.dy_sow, FSP_CropParams.mn_sow, FToday)) pdk.DoSowing(SP_CropSlot);
  pdk.RunOneDay();
  // Cereals are harvested at phase 7 and other kinds at phase 4, checked after the day's growth.
  const Integer mature = crop.CropKind() == ckCereal ? 7 : 4;
  if (crop.Phase() == mature) pdk.Harvest(FSP_CropParams.Residual);
}

// A mob that is implemented but has no head is skipped everywhere this test is used.
bool TKWsim::TakesPart(Integer cat, Integer n) const {
  return FImplementAnimalSysNo[cat][n] && FNoAnimals[cat][n] > 0;
}

void TKWsim::RunSP_Graze() {
  const Integer p = FSingle_pdk;
  const Integer cat = AnimalCat();
  TKWPaddock& pdk = *FPaddocks[p];
  for (int n = 1; n <= MaxAnimalSystems; ++n)
    if (TakesPart(cat, n)) OfferPasture(*FAnimals[n], pdk);

  StockSinglePaddock(cat);

  // Only the first mob with a positive trample factor sets the paddock's; when no mob grazes, the
  // paddock gets 0.
  Single trample = 0;
  for (int n = 1; n <= MaxAnimalSystems; ++n) {
    if (!TakesPart(cat, n)) continue;
    TKWanimal& mob = *FAnimals[n];
    // Each mob's total density is set to its own density, which under option 0 is the whole
    // herd's.
    mob.SetSD_tot(mob.SD());
    mob.SetOnPdk(mob.SD() > 0);
    mob.InitDay();
    MilkToYoung(cat, n);
    mob.RunOneDay();
    MilkFromYoung(cat, n);
    if (mob.SD() <= 0) continue;
    // Example: 10 head of a 40-head herd remove and return a share of 0.25 of what the mob's
    // intake and excreta come to at its density.
    const Single share = static_cast<Single>(double(FNoAnimals[cat][n]) / Fan_no_tot);
    GrazePaddock(pdk, mob, share);
    ReturnExcreta(pdk, mob, share);
    if (trample <= 0) trample = mob.fn_trample();
  }
  pdk.Set_fn_trample(trample > 0 ? trample : 0.0f);
  pdk.RunOneDay();
}

// Stock density of the mobs on the single paddock today, by the grazing option.
void TKWsim::StockSinglePaddock(Integer cat) {
  const Integer p = FSingle_pdk;
  TKWPaddock& pdk = *FPaddocks[p];
  const double area = pdk.Params().area;
  const double Wtot = pdk.Vars().Wtot[elC][0];
  TKWanimal& mob1 = *FAnimals[1];
  const TSP_GrazeParams& g = FSP_GrazeParams;
  // A reference, so each option's change to it persists in FAnimalsOnPdk into the next day.
  bool& on = FAnimalsOnPdk[p];
  // Head of the whole herd per hectare; for example, 40 head on 8 ha gives 5.
  const auto herdDensity = [&] { return static_cast<Single>(double(Fan_no_tot) / area); };
  const auto setImplemented = [&](Single sd) {
    for (int n = 1; n <= MaxAnimalSystems; ++n)
      if (FImplementAnimalSysNo[cat][n]) FAnimals[n]->SetSD(sd);
  };
  // Mob 1 at its own head per hectare while stock are on, otherwise 0; options 2 to 4 use this.
  const auto mob1Density = [&] {
    mob1.SetSD(on ? static_cast<Single>(double(FNoAnimals[cat][1]) / area) : 0.0f);
  };

  switch (g.SP_GrazeOption) {
    case 0: {
      const TSP_GrazeParams_SS& s = g.SP_GrazeParams_SS;
      // Hysteresis: stock leave below dwt_DeStock only when IncludeDeStock is set, and return at
      // or above dwt_ReStock. Between the two masses the state is kept, and while stock are on,
      // the density follows the herd count every day.
      if (on) {
        if (s.IncludeDeStock && Wtot < s.dwt_DeStock) {
          setImplemented(0);
          on = false;
        } else {
          setImplemented(herdDensity());
        }
      } else if (Wtot >= s.dwt_ReStock) {
        setImplemented(herdDensity());
        on = true;
      }
      break;
    }
    case 1: {
      const TSP_GrazeParams_VSS& v = g.SP_GrazeParams_VSS;
      // An interval of zero or less never adjusts the density and avoids a modulo by zero.
      if (v.vss_interval <= 0) break;
      // With days, the adjustment runs on every vss_interval-th simulation day; with months, it
      // runs on the last day of every vss_interval-th month.
      const bool adjust = v.vss_interval_days ? FSimDay % v.vss_interval == 0
                                              : FSimLastDayOfMonth && FSimMonth % v.vss_interval == 0;
      if (!adjust) break;
      // Feed on offer above the residual, in MJ/ha. Example: Wtot 0.03, Residual_vss 0.01 and Dig
      // 0.7 give 200 kg C/ha, and 200 × 35.56 × 0.7 ≈ 4978 MJ/ha.
      const double E = (Wtot - v.Residual_vss) * 10000.0 * MEperC * pdk.Vars().Dig_tot[0];
      if (E <= 0) {
        mob1.SetSD(0);
        break;
      }
      // The interval in days, with a month counted as 30 days.
      const double D = v.vss_interval_days ? v.vss_interval : v.vss_interval * 30.0;
      const double req = mob1.MEintakeMature_req();
      // Head per hectare that the energy feeds over the interval. Example: 4978 MJ/ha, req 100 and
      // D 30 give about 1.66; a req of zero gives 0.
      double sd = req > 0 ? E / req / D : 0.0;
      if (v.Implement_vss_SD_mx && sd >= v.vss_SD_mx) sd = v.vss_SD_mx;
      // The head count is truncated. For example, 1.66 × 12 ha = 19.9 becomes 19, and the density
      // is then recomputed from the whole count as 19 / 12 ≈ 1.58. Mob 1 alone then makes up the
      // herd.
      FNoAnimals[cat][1] = static_cast<Integer>(Trunc(static_cast<Single>(sd) * area));
      mob1.SetSD(static_cast<Single>(FNoAnimals[cat][1] / area));
      Fan_no_tot = FNoAnimals[cat][1];
      break;
    }
    case 2: {
      const TSP_GrazeParams_RG_wt& r = g.SP_GrazeParams_RG_wt;
      // The same band as set stocking, but stock always leave below dwt_DeStock, and leaving
      // raises the release flag.
      if (on) {
        if (Wtot < r.dwt_DeStock) {
          on = false;
          FRotationRelease[p] = true;
        }
      } else if (Wtot >= r.dwt_ReStock) {
        on = true;
      }
      mob1Density();
      break;
    }
    case 3: {
      const TSP_GrazeParams_RG_time& r = g.SP_GrazeParams_RG_time;
      // The residual is converted from kg C m-2 to kg/ha for the mob.
      mob1.SetWPasResidual(static_cast<Single>(r.Wpas_residual * 10000.0));
      // Stock graze for a single day at a time. If they are on today, they go off and the paddock
      // is released; otherwise they come on only when the interval falls today. For example, with
      // Interval 7 days they graze on days 7, 14 and so on.
      if (on) {
        on = false;
        FRotationRelease[p] = true;
      } else if (r.Interval > 0) {
        on = r.Interval_days ? FSimDay % r.Interval == 0
                             : FSimMonth % r.Interval == 0 && FSimLastDayOfMonth;
      }
      mob1Density();
      break;
    }
    case 4: {
      const TSP_GrazeParams_RG_wt_days& r = g.SP_GrazeParams_RG_wt_days;
      FNoAnimals[cat][1] = r.NoAnimals;
      // The herd is the option's head count from the first day on, so mob 1's share of the
      // paddock is whole (and never a division by an empty herd).
      Fan_no_tot = FNoAnimals[cat][1];
      mob1.SetWPasResidual(static_cast<Single>(r.Wresidual * 10000.0));
      // The entry test runs only while the counter is zero. Once stock are on, they stay for the
      // set days whatever the mass.
      if (FSP_RG_DaysOnPdk == 0) on = Wtot > r.Wpas_graze;
      if (on) {
        FSP_RG_DaysOnPdk += 1;
        // Example: with days_on_pdk 3, the counter reads 1, 2 and 3 while stock are on. On the
        // fourth day it reaches 4, so stock go off, and the counter is cleared so the entry test
        // runs again the next day.
        if (FSP_RG_DaysOnPdk > r.days_on_pdk) {
          on = false;
          FSP_RG_DaysOnPdk = 0;
        }
      }
      mob1Density();
      break;
    }
    case 5: {
      const TSP_GrazeParams_RG_wt_date& r = g.SP_GrazeParams_RG_wt_date;
      mob1.SetWPasResidual(static_cast<Single>(r.Wpas_residual * 10000.0));
      // Each day starts with no stock and an empty herd; only a listed date puts stock on, with
      // that entry's head count.
      const bool was = on;
      on = false;
      mob1.SetSD(0);
      Fan_no_tot = 0;
      const Integer i = FindDatedEntry(r.GrazeDate, r.GrazeDateCount, FToday);
      if (i > 0) {
        on = true;
        FNoAnimals[cat][1] = r.GrazeDateAnNo[i];
        Fan_no_tot = r.GrazeDateAnNo[i];
      }
      if (on) {
        mob1.SetSD(static_cast<Single>(double(FNoAnimals[cat][1]) / area));
      } else {
        // The flag is set to whether stock were on yesterday, so it is raised only on the first
        // day off and cleared on all other days without grazing.
        FRotationRelease[p] = was;
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace verda
