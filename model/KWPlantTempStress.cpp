// The plant's link to the climate store: today's day index, and the low- and high-temperature
// stress factors of photosynthesis for every day of the climate record.
#include <algorithm>

#include "model/Climate.h"
#include "model/KWMath.h"
#include "model/KWPlant.h"

namespace verda {

Integer TKWPlant::ClimateDayIndex() const { return Climate != nullptr ? Climate->Count() : 1; }

bool TKWPlant::CalcTempStress() {
  std::fill(FTstress.Tstress_low.begin(), FTstress.Tstress_low.end(), 1.0f);
  std::fill(FTstress.Tstress_high.begin(), FTstress.Tstress_high.end(), 1.0f);
  const TPlantParams& p = FParams;
  if (Climate == nullptr || !Climate->ClimateSet() || !(p.Implement_low_temps || p.Implement_high_temps))
    return false;
  const TClimateDates& dates = Climate->Dates();
  const std::int64_t days = Round(dates.dt_end) - Round(dates.dt_start) + 1;
  const Integer n = static_cast<Integer>(std::clamp<std::int64_t>(days, 0, MaxClimateDays));
  const TDateTime today = Climate->Today();
  std::vector<Single>& low = FTstress.Tstress_low;
  std::vector<Single>& high = FTstress.Tstress_high;
  for (Integer i = 1; i <= n; ++i) {
    Climate->SetToday(dates.dt_start + i - 1);
    const double Tmn = Climate->GetTmn();
    const double Tmx = Climate->GetTmx();
    const double Tmean = Climate->GetTmean();
    const auto k = static_cast<std::size_t>(i);
    if (p.Implement_low_temps) {
      const double s = low[k - 1];
      if (Tmn >= p.Temp_mn_high)
        low[k] = s < 1 && p.Low_temp_crit_Tsum > 0
                     ? static_cast<Single>(std::min(1.0, s + std::max(0.0, Tmean / p.Low_temp_crit_Tsum)))
                     : 1.0f;
      else
        low[k] = static_cast<Single>(
            s * std::clamp((Tmn - p.Temp_mn_low) / (static_cast<double>(p.Temp_mn_high) - p.Temp_mn_low), 0.0, 1.0));
    }
    if (p.Implement_high_temps) {
      const double s = high[k - 1];
      if (Tmx > p.Temp_mx_low)
        high[k] = static_cast<Single>(
            s * std::clamp((p.Temp_mx_high - Tmx) / (static_cast<double>(p.Temp_mx_high) - p.Temp_mx_low), 0.0, 1.0));
      else
        high[k] = s < 1 && p.High_temp_crit_Tsum > 0
                      ? static_cast<Single>(std::min(1.0, s + std::max(0.0, (25 - Tmean) / p.High_temp_crit_Tsum)))
                      : 1.0f;
    }
  }
  Climate->SetToday(today);
  return true;
}

}  // namespace verda
