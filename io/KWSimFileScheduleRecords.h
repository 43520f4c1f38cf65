// The field lists of fire and of the fertilizer, irrigation and inhibitor schedules of the
// simulation file, in file order, walked by the writer to save a record and by the reader to load it
// (as in KWSimFileRecords.h).
#pragma once

#include <cmath>
#include <vector>

#include "io/KWSimFileFields.h"

namespace verda::simfile {

// Both visitors walk these plain fields in this order, so adding a field here changes the saved
// and the loaded layout together.
template <typename V, typename R>
void FireFields(V& v, R& f) {
  v.B("ImplementFire", f.ImplementFire);
  v.I("Fire_yr_ref", f.Fire_yr_ref);
  v.I("FireFreq", f.FireFreq);
  v.I("Fire_dy", f.Fire_dy);
  v.I("Fire_mn", f.Fire_mn);
  v.B("FireRandom", f.FireRandom);
  v.S("eps_fire", f.eps_fire);
  v.S("be_CH4", f.be_CH4);
  v.S("be_COx", f.be_COx);
  v.S("be_N2O", f.be_N2O);
  v.S("fN_ash", f.fN_ash);
  v.S("gam_ash", f.gam_ash);
}

template <typename V, typename R>
void FertFields(V& v, R& f) {
  v.I("FertOption", f.FertOption);
  v.B("Implement", f.Implement);
  v.L("Amount", "TCsArrayS", f.Amount);
  v.I("dy_start", f.dy_start);
  v.I("mn_start", f.mn_start);
  v.I("dy_end", f.dy_end);
  v.I("mn_end", f.mn_end);
  v.B("ApplydtRange", f.ApplydtRange);
  v.I("App_dy", f.App_dy);
  v.I("App_mn", f.App_mn);
  v.B("ApplyDailyEquiv", f.ApplyDailyEquiv);
  v.L("SoilNuCrit", "TElArrayS", f.SoilNuCrit);
  v.L("LeafNuFracCrit", "TElArrayS", f.LeafNuFracCrit);
  v.I("MinDaysBetweenApp", f.MinDaysBetweenApp);
  // The count comes before the lists because, when reading, it sets how many entries the date and
  // amount lists take.
  v.Child("FertParams_date", [&](V& e) {
    auto& d = f.FertParams_date;
    e.Count("FertDateCount", d.FertDateCount, MaxDatedEntries);
    e.Days("FertDate", d.FertDate, d.FertDateCount);
    // These are two parallel lists, one per species. The lambda returns the cell for date i and
    // species cs, so the same code fills or writes FertDateAmount[i][csNO3] and
    // FertDateAmount[i][csNH4].
    for (TChemSpecies cs : {csNO3, csNH4})
      e.SList(cs == csNO3 ? "FertDateAmount_csNO3" : "FertDateAmount_csNH4", "Single array", d.FertDateCount,
              [&d, cs](Integer i) -> auto& { return d.FertDateAmount[i][cs]; });
  });
}

template <typename V, typename R>
void IrrigFields(V& v, R& r) {
  v.I("IrrigOption", r.IrrigOption);
  v.B("Implement", r.Implement);
  v.I("Amount", r.Amount);
  v.I("dy_start", r.dy_start);
  v.I("mn_start", r.mn_start);
  v.I("dy_end", r.dy_end);
  v.I("mn_end", r.mn_end);
  v.B("ApplydtRange", r.ApplydtRange);
  v.I("RainfallDeficitCrit", r.RainfallDeficitCrit);
  v.S("SoilWaterFracCrit", r.SoilWaterFracCrit);
  v.S("GLFwaterCrit", r.GLFwaterCrit);
  v.I("IrrigInterval", r.IrrigInterval);
  v.I("hour_start", r.hour_start);
  v.I("hour_end", r.hour_end);
  v.I("MinDaysBetweenApp", r.MinDaysBetweenApp);
  v.Child("IrrigParams_date", [&](V& e) {
    auto& d = r.IrrigParams_date;
    e.Count("IrrigDateCount", d.IrrigDateCount, MaxDatedEntries);
    e.Days("IrrigDate", d.IrrigDate, d.IrrigDateCount);
    // Amounts are kept in whole millimetres.
    std::vector<Integer> mm(static_cast<std::size_t>(d.IrrigDateCount) + 1);
    // Amounts pass through a whole-number buffer, so 12.7 is written as 12 and -0.5 as 0 because
    // trunc cuts toward zero. Slot 0 stays unused because dates count from 1.
    for (Integer i = 1; i <= d.IrrigDateCount; ++i)
      mm[static_cast<std::size_t>(i)] = static_cast<Integer>(std::trunc(d.IrrigDateAmount[i]));
    e.IList("IrrigDateAmount", "Integer array", d.IrrigDateCount,
            [&mm](Integer i) -> auto& { return mm[static_cast<std::size_t>(i)]; });
    // Only the reader copies the buffer back, so a stored 12 becomes 12.0. For the writer the
    // record is const, so this branch must be discarded at compile time.
    if constexpr (V::Reading)
      for (Integer i = 1; i <= d.IrrigDateCount; ++i) d.IrrigDateAmount[i] = static_cast<Single>(mm[static_cast<std::size_t>(i)]);
  });
}

// Implement comes last here, unlike in the fertilizer and irrigation lists, and the reader expects
// the same order.
template <typename V, typename R>
void InhibFields(V& v, R& n) {
  v.S("NI_init", n.NI_init);
  v.I("NI_duration", n.NI_duration);
  v.S("NI_q", n.NI_q);
  v.I("App_dy", n.App_dy);
  v.I("App_mn", n.App_mn);
  v.B("Implement", n.Implement);
}

}  // namespace verda::simfile
