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

// One output per row of the item table, in table order, each with the run's dates and that row's
// totals rule, sized for units 0..units and subs 0..subs. It returns false at the first output
// that cannot be sized and leaves the family part-built for the caller to free.
bool TStorage::Allocate(TSt_array& family, const std::vector<TStItemInfo>& info, Integer units, Integer subs) {
  family.clear();
  family.reserve(info.size());
  for (const TStItemInfo& item : info) {
    TSt_data& d = family.emplace_back(FDates);
    d.SetRule(item.Totals);
    if (!d.Initx(units, subs)) return false;
  }
  return true;
}

bool TStorage::InitFor(TDateTime dt_start, TDateTime dt_end, bool SinglePdk, bool IncludePatches) {
  Free();
  FDates = MakeStorageDates(dt_start, dt_end);
  FIncludePatches = IncludePatches;
  Integer pdks = 0;
  // The stored units are counted, not the highest number: with paddocks 2, 5 and 9 stored, pdks is
  // 3.
  for (Integer p = 1; p <= MaxPaddocks; ++p) pdks += IncludePdk[p] ? 1 : 0;
  Integer ans = 0;
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) ans += IncludeAn[n] ? 1 : 0;
  try {
    // Climate has 0 units, so it holds unit 0 alone. A false result, or a bad_alloc from the
    // vectors growing, frees all four families, so Allocated() is false after any failure and the
    // counts below stay 0.
    const bool ok = Allocate(St_pdk, PdkItemInfo(), SinglePdk ? 1 : pdks, 0) &&
                    Allocate(St_pdk_L, LayerItemInfo(IncludePatches), SinglePdk ? 1 : pdks, StLayerSubs) &&
                    Allocate(St_an, AnItemInfo(), ans, 0) && Allocate(St_clm, ClmItemInfo(), 0, 0);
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

// A paddock's unit is the number of stored paddocks up to and including it: with 2, 5 and 9
// stored, paddock 5 is unit 2 and paddock 3 gives 0.
Integer TStorage::fnItemNo_pdk(Integer pdk_no) const {
  if (pdk_no < 1 || pdk_no > MaxPaddocks || !IncludePdk[pdk_no]) return 0;
  Integer unit = 0;
  for (Integer p = 1; p <= pdk_no; ++p) unit += IncludePdk[p] ? 1 : 0;
  return unit;
}

// The inverse walk over the same flags: with 2, 5 and 9 stored, unit 3 is paddock 9, and unit 0 or
// 4 matches no paddock.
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

namespace {

// Every item in order, weighted where its rule says by the earlier item the table names.
void CalcFamily(TSt_array& family, const std::vector<TStItemInfo>& info, Integer units, Integer subs,
                std::span<const Single> w) {
  // Outputs are totalled in index order, so an earlier weight item already has its unit 0 formed
  // when it is read. A weight item of -1, or an output past the table, means no weight.
  for (std::size_t i = 0; i < family.size(); ++i) {
    const Integer by = i < info.size() ? info[i].WeightItem : -1;
    family[i].CalcTotals(units, subs, w, by >= 0 ? &family[static_cast<std::size_t>(by)] : nullptr);
  }
}

}  // namespace

void TStorage::CalcTotals(std::span<const Single> wPdk, Integer NoLayers) {
  CalcFamily(St_pdk, PdkItemInfo(), FNoPdks, 0, wPdk);
  CalcFamily(St_pdk_L, LayerItemInfo(FIncludePatches), FNoPdks, NoLayers, wPdk);
  // Each day's head counts weight the animal groups, so the groups themselves weigh 1.
  const std::vector<Single> ones(static_cast<std::size_t>(FNoAns) + 1, 1.0f);
  CalcFamily(St_an, AnItemInfo(), FNoAns, 0, ones);
  // With 0 units only unit 0's own annual value is formed, and no weight is read, so an empty span
  // is enough.
  CalcFamily(St_clm, ClmItemInfo(), 0, 0, {});
}

}  // namespace verda
