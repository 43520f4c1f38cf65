// Nitrification-inhibitor schedule: applied on one day of every year, it multiplies each receiving
// paddock's nitrification rate by a factor that recovers from NI_init to 1 over NI_duration days.
#pragma once

#include "farm/ScheduleRules.h"
#include "model/KWClass.h"

namespace verda {

struct TNitrInhibParams {
  Single NI_init = 0;       // multiplier on nitrification right after application
  Integer NI_duration = 0;  // days the inhibitor acts
  Single NI_q = 0;          // shape exponent of the recovery towards 1
  Integer App_dy = 0;       // day and month of application, every year
  Integer App_mn = 0;
  bool Implement = false;
  friend bool operator==(const TNitrInhibParams&, const TNitrInhibParams&) = default;
};

class TNitrifInhib : public TKWclass {
 public:
  TNitrifInhib();

  void Assign(const TKWclass* source) override;
  void SetDefs() override;
  // Ends every paddock's active period, so that each run starts without inhibitor in the soil.
  void Init() override;
  // Advances the selected paddock's application state by today.
  void SetToday(TDateTime value) override;

  const TNitrInhibParams& Params() const { return FParams; }
  void SetParams(const TNitrInhibParams& value) { FParams = value; }

  // The selected paddock's days since the current application (the application day is 1) and
  // whether an application is acting there.
  Integer NI_days() const { return FNI_days[FPdk]; }
  bool NI_active() const { return FNI_active[FPdk]; }

  // The paddock (1..30) whose application state SetToday and NI_inhib work on; 1 until set.
  Integer Pdk() const { return FPdk; }
  void SetPdk(Integer pdk_no) { FPdk = SelectPdk(pdk_no, FPdk); }

  // Today's factor on the selected paddock's nitrification rate; on the last day of the period it
  // is 1 and the period ends.
  Single NI_inhib();

 private:
  TNitrInhibParams FParams{};
  TScheduleCounters<Integer> FNI_days{};
  TScheduleCounters<bool> FNI_active{};
  Integer FPdk = 1;
};

}  // namespace verda
