// The result store of one run: every stored output of every stored paddock, soil layer, animal
// group and the climate for every simulated day, with annual totals and whole-farm aggregates.
#pragma once

#include <vector>

#include "farm/KWSimTypes.h"
#include "results/KWSimStorageData.h"
#include "results/KWSimStorageItems.h"

namespace verda {

class TKWsim;

using TAnArrayB = TBoundArray<bool, 1, MaxAnimalSystems>;
using TSt_array = std::vector<TSt_data>;

constexpr Integer StLayerSubs = MaxSoilLayers;  // layer items hold subs 0..32

class TStorage {
 public:
  TStorage() = default;

  // The simulation read from; it must outlive every call that reads it.
  TKWsim* stKWsim() const { return FstKWsim; }
  void SetstKWsim(TKWsim* value) { FstKWsim = value; }

  // Paddocks 1..30 and animal groups 1..17 (of the run's category) that are stored.
  TPdkArrayB IncludePdk{};
  TAnArrayB IncludeAn{};

  // Dates, item numbering and the stored units from the simulation, then every item sized and
  // zero. False, with nothing kept, when the memory cannot be had.
  bool Init();
  // The same for given dates: one paddock unit for a single-paddock run, else one per IncludePdk.
  bool InitFor(TDateTime dt_start, TDateTime dt_end, bool SinglePdk, bool IncludePatches);
  void Free();

  // Stores the simulation's current day.
  void SetStData();
  // Annual values, and the area-weighted whole farm and the whole herd (weighted by each day's head
  // counts; its head count the total) as unit 0, each item by its rule in the item table.
  void CalcTotals();
  // The same with the given paddock weights (indexed by unit, element 0 unused) and number of
  // soil layers.
  void CalcTotals(std::span<const Single> wPdk, Integer NoLayers);
  // Net greenhouse-gas emission of every stored day from the stored gases, then CalcTotals.
  void ReSetCO2e();

  // Unit of paddock pdk_no (0 when not stored) and the paddock of a unit (30 when none); the same
  // for animal groups (17 when none).
  Integer fnItemNo_pdk(Integer pdk_no) const;
  Integer fnPdkNo(Integer ItemNo) const;
  Integer fnItemNo_an(Integer an_no) const;
  Integer fnAnNo(Integer ItemNo) const;

  const TStorage_dates& Dates() const { return FDates; }
  Integer NoPdks() const { return FNoPdks; }
  Integer NoAns() const { return FNoAns; }
  bool IncludePatches() const { return FIncludePatches; }
  bool Allocated() const { return !St_pdk.empty(); }

  TSt_array St_pdk;    // paddock items
  TSt_array St_pdk_L;  // paddock layer items
  TSt_array St_an;     // animal items
  TSt_array St_clm;    // climate items

 private:
  bool Allocate(TSt_array& family, const std::vector<TStItemInfo>& info, Integer units, Integer subs);
  void StorePaddock(Integer unit, Integer yr, Integer doy);
  void StoreAnimal(Integer unit, Integer yr, Integer doy);
  void StoreClimate(Integer yr, Integer doy);
  void StoreCO2e(Integer unit, Integer yr, Integer doy);

  TStorage_dates FDates{};
  Integer FNoPdks = 0;
  Integer FNoAns = 0;
  bool FIncludePatches = false;
  TKWsim* FstKWsim = nullptr;
};

}  // namespace verda
