// Sizing of the result store, the unit numbering of paddocks and animal groups, and the totals.
#include "results/KWSimStorage.h"

#include <new>

namespace verda {

void TStorage::Free() {
  St_pdk.clear();
  St_pdk_L.clear();
  St_an.clear();
  St_clm.clear();
  FNoPdks = 0;
  FNoAns = 0;
}

bool TStorage::Allocate(TSt_array& family, Integer count, Integer units, Integer subs) {
  family.clear();
  family.reserve(static_cast<std::size_t>(count));
  for (Integer i = 0; i < count; ++i)
    if (!family.emplace_back(FDates).Initx(units, subs)) return false;
  return true;
}

bool TStorage::InitFor(TDateTime dt_start, TDateTime dt_end, bool SinglePdk, bool IncludePatches) {
  Free();
  FDates = MakeStorageDates(dt_start, dt_end);
  FIncludePatches = IncludePatches;
  Integer pdks = 0;
  for (Integer p = 1; p <= MaxPaddocks; ++p) pdks += IncludePdk[p] ? 1 : 0;
  Integer ans = 0;
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) ans += IncludeAn[n] ? 1 : 0;
  try {
    const bool ok = Allocate(St_pdk, stpCount, SinglePdk ? 1 : pdks, 0) &&
                    Allocate(St_pdk_L, NoLayerItems(IncludePatches), SinglePdk ? 1 : pdks, StLayerSubs) &&
                    Allocate(St_an, staCount, ans, 0) && Allocate(St_clm, stcCount, 0, 0);
    if (!ok) {
      Free();
      return false;
    }
  } catch (const std::bad_alloc&) {
    Free();
    return false;
  }
  FNoPdks = SinglePdk ? 1 : pdks;
  FNoAns = ans;
  return true;
}

Integer TStorage::fnItemNo_pdk(Integer pdk_no) const {
  if (pdk_no < 1 || pdk_no > MaxPaddocks || !IncludePdk[pdk_no]) return 0;
  Integer unit = 0;
  for (Integer p = 1; p <= pdk_no; ++p) unit += IncludePdk[p] ? 1 : 0;
  return unit;
}

Integer TStorage::fnPdkNo(Integer ItemNo) const {
  Integer unit = 0;
  for (Integer p = 1; p <= MaxPaddocks; ++p)
    if (IncludePdk[p] && ++unit == ItemNo) return p;
  return MaxPaddocks;
}

Integer TStorage::fnItemNo_an(Integer an_no) const {
  if (an_no < 1 || an_no > MaxAnimalSystems || !IncludeAn[an_no]) return 0;
  Integer unit = 0;
  for (Integer n = 1; n <= an_no; ++n) unit += IncludeAn[n] ? 1 : 0;
  return unit;
}

Integer TStorage::fnAnNo(Integer ItemNo) const {
  Integer unit = 0;
  for (Integer n = 1; n <= MaxAnimalSystems; ++n)
    if (IncludeAn[n] && ++unit == ItemNo) return n;
  return MaxAnimalSystems;
}

void TStorage::CalcTotals(std::span<const Single> wPdk, std::span<const Single> wAn, Integer NoLayers) {
  for (TSt_data& d : St_pdk) d.CalcTotals(FNoPdks, 0, wPdk);
  for (TSt_data& d : St_pdk_L) d.CalcTotals(FNoPdks, NoLayers, wPdk);
  for (TSt_data& d : St_an) d.CalcTotals(FNoAns, 0, wAn);
  for (TSt_data& d : St_clm) d.CalcTotals(0, 0, {});
}

}  // namespace verda
