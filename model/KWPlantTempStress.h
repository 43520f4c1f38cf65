// Temperature-stress series of the plants prepared together for one run: plants on the same
// climate with the same stress parameters share one series, computed and held once. A cache is
// valid only while the climate's temperatures stay as they were when it was filled.
#pragma once

#include <memory>
#include <vector>

#include "model/KWPlantParams.h"
#include "model/KWPlantVars.h"

namespace verda {

class TClimate;

class TTempStressCache {
 public:
  // The series already made for this climate and these parameters, or null.
  std::shared_ptr<const TPlantTstress> Find(const TClimate* climate, const TPlantParams& p) const;
  void Add(const TClimate* climate, const TPlantParams& p, std::shared_ptr<const TPlantTstress> series);

 private:
  // What the series depend on besides the climate's daily temperatures.
  struct TKey {
    const TClimate* climate = nullptr;
    TDateTime dt_start = 0, dt_end = 0;
    bool low = false, high = false;
    Single Temp_mn_low = 0, Temp_mn_high = 0, Temp_mx_low = 0, Temp_mx_high = 0;
    Single Low_temp_crit_Tsum = 0, High_temp_crit_Tsum = 0;
    friend bool operator==(const TKey&, const TKey&) = default;
  };
  static TKey KeyOf(const TClimate* climate, const TPlantParams& p);

  std::vector<std::pair<TKey, std::shared_ptr<const TPlantTstress>>> FEntries;
};

}  // namespace verda
