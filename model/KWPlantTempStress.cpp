// The plant's link to the climate store: today's day index, and the low- and high-temperature
// stress factors of photosynthesis for every day of the climate record.
#include "model/KWPlantTempStress.h"

#include <algorithm>

#include "model/Climate.h"
#include "model/KWMath.h"
#include "model/KWPlant.h"
#include "model/KWPlantResponses.h"

namespace verda {

// The key holds the climate identity, its date range, and every parameter the two stress step
// functions and CalcTempStress read. The defaulted operator== compares them member by member, so
// plants whose other parameters differ still share a series.
TTempStressCache::TKey TTempStressCache::KeyOf(const TClimate* climate, const TPlantParams& p) {
  TKey k;
  k.climate = climate;
  if (climate != nullptr) {
    k.dt_start = climate->Dates().dt_start;
    k.dt_end = climate->Dates().dt_end;
  }
  k.low = p.Implement_low_temps;
  k.high = p.Implement_high_temps;
  k.Temp_mn_low = p.Temp_mn_low;
  k.Temp_mn_high = p.Temp_mn_high;
  k.Temp_mx_low = p.Temp_mx_low;
  k.Temp_mx_high = p.Temp_mx_high;
  k.Low_temp_crit_Tsum = p.Low_temp_crit_Tsum;
  k.High_temp_crit_Tsum = p.High_temp_crit_Tsum;
  return k;
}

// A linear search that returns the first matching entry. The shared pointer keeps the series alive
// even if the cache is destroyed.
std::shared_ptr<const TPlantTstress> TTempStressCache::Find(const TClimate* climate, const TPlantParams& p) const {
  const TKey key = KeyOf(climate, p);
  for (const auto& [k, series] : FEntries)
    if (k == key) return series;
  return nullptr;
}

void TTempStressCache::Add(const TClimate* climate, const TPlantParams& p,
                           std::shared_ptr<const TPlantTstress> series) {
  // No duplicate check is made; CalcTempStress adds only after Find has failed.
  FEntries.emplace_back(KeyOf(climate, p), std::move(series));
}

Integer TKWPlant::ClimateDayIndex() const { return Climate != nullptr ? Climate->Count() : 1; }

const TPlantTstress& TKWPlant::Tstress() const {
  // A default series has empty vectors, so Low and High return 1 for every day.
  static const TPlantTstress unstressed;
  return FTstress ? *FTstress : unstressed;
}

bool TKWPlant::CalcTempStress(TTempStressCache* cache) {
  // Cleared first, so every false return leaves the plant unstressed instead of holding an older
  // series.
  FTstress.reset();
  const TPlantParams& p = FParams;
  if (Climate == nullptr || !Climate->ClimateSet() || !(p.Implement_low_temps || p.Implement_high_temps))
    return false;
  if (cache != nullptr) {
    FTstress = cache->Find(Climate, p);
    if (FTstress) return true;
  }
  const TClimateDates& dates = Climate->Dates();
  // The count is inclusive: a record with dt_start 100 and dt_end 109 gives 10 days. It is clamped
  // to 0..MaxClimateDays, and index 0 holds the start value 1.
  const std::int64_t days = Round(dates.dt_end) - Round(dates.dt_start) + 1;
  const Integer n = static_cast<Integer>(std::clamp<std::int64_t>(days, 0, MaxClimateDays));
  auto made = std::make_shared<TPlantTstress>();
  const auto size = static_cast<std::size_t>(n) + 1;
  if (p.Implement_low_temps) made->Tstress_low.assign(size, 1.0f);
  if (p.Implement_high_temps) made->Tstress_high.assign(size, 1.0f);
  std::vector<Single>& low = made->Tstress_low;
  std::vector<Single>& high = made->Tstress_high;
  // The loop moves the climate's current day, so the caller's day is saved here and restored after
  // the loop.
  const TDateTime today = Climate->Today();
  for (Integer i = 1; i <= n; ++i) {
    Climate->SetToday(dates.dt_start + i - 1);
    const double Tmn = Climate->GetTmn();
    const double Tmx = Climate->GetTmx();
    const double Tmean = Climate->GetTmean();
    const auto k = static_cast<std::size_t>(i);
    // Each day depends on the previous day's factor, so days must be computed in order from day 1.
    if (p.Implement_low_temps) low[k] = LowTempStressStep(p, low[k - 1], Tmn, Tmean);
    if (p.Implement_high_temps) high[k] = HighTempStressStep(p, high[k - 1], Tmx, Tmean);
  }
  Climate->SetToday(today);
  FTstress = std::move(made);
  if (cache != nullptr) cache->Add(Climate, p, FTstress);
  return true;
}

}  // namespace verda
