// Irrigation schedule: decides, for one paddock at a time, whether water is applied today and how
// many mm, by one of five trigger rules; keeps each paddock's running rainfall deficit.
#pragma once

#include "farm/ScheduleRules.h"
#include "model/KWClass.h"

namespace verda {

// Rule 5: dated applications, mm for each date.
struct TIrrigParams_date {
  TScheduleDateArray IrrigDate{};
  Integer IrrigDateCount = 0;
  TBoundArray<Single, 1, MaxDatedEntries> IrrigDateAmount{};
  friend bool operator==(const TIrrigParams_date&, const TIrrigParams_date&) = default;
};

struct TIrrigParams {
  Integer IrrigOption = 0;  // trigger rule 1..5
  bool Implement = false;
  Integer Amount = 0;  // mm per application (rules 1..4)
  Integer dy_start = 0;
  Integer mn_start = 0;
  Integer dy_end = 0;
  Integer mn_end = 0;
  bool ApplydtRange = false;        // rules 1..3 only within the season
  Integer RainfallDeficitCrit = 0;  // rule 1, mm
  Single SoilWaterFracCrit = 0;     // rule 2, fraction of field capacity
  Single GLFwaterCrit = 0;          // rule 3
  Integer IrrigInterval = 0;        // rule 4, days
  Integer hour_start = 0;           // the water is spread over hours hour_start .. hour_end - 1
  Integer hour_end = 0;
  Integer MinDaysBetweenApp = 0;  // rules 1..3
  TIrrigParams_date IrrigParams_date{};
  friend bool operator==(const TIrrigParams&, const TIrrigParams&) = default;
};

// The paddock the schedule decides for, filled by the driver.
struct TIrrigEnv {
  Single Rain = 0;      // today's rain, mm
  Single FAO56 = 0;     // today's reference evapotranspiration, mm
  Single PAWFrac = 0;   // plant-available soil water as a fraction of its value at field capacity
  Single GLFwater = 0;  // the sward's water growth-limiting factor, 0..1
  Integer DaysSinceApp = 0;
  friend bool operator==(const TIrrigEnv&, const TIrrigEnv&) = default;
};

enum TIrrigOption : Integer {
  ioRainDeficit = 1,
  ioSoilWater = 2,
  ioPlantWater = 3,
  ioInterval = 4,
  ioDates = 5,
};

class TIrrigation : public TKWclass {
 public:
  TIrrigation();

  void Assign(const TKWclass* source) override;
  void SetDefs() override;
  void Init() override;
  void SetToday(TDateTime value) override;

  const TIrrigParams& Params() const { return FParams; }
  void SetParams(const TIrrigParams& value) { FParams = value; }
  // Edits the parameters in place (the dated list is large).
  TIrrigParams& ParamsRef() { return FParams; }
  const TIrrigEnv& Env() const { return FEnv; }
  // Stores the paddock's day and advances that paddock's rainfall deficit by the day.
  void SetEnv(const TIrrigEnv& value);
  Single App() const { return FApp; }
  Single RainDeficit() const { return FRainDeficit[FPdk]; }

  // The paddock (1..30) whose rainfall deficit SetEnv and Apply work on; 1 until set.
  Integer Pdk() const { return FPdk; }
  void SetPdk(Integer pdk_no) { FPdk = SelectPdk(pdk_no, FPdk); }

  // Decides for the paddock described by Env; when true, App holds the mm to apply.
  bool Apply();

 private:
  // The rule fires today; entry is the dated list's entry for rule 5, else 0.
  bool Trigger(Integer& entry) const;
  // The default values of cleared parameters.
  void SetDefaultParams();

  TIrrigParams FParams{};
  TIrrigEnv FEnv{};
  Single FApp = 0;
  TScheduleCounters<Single> FRainDeficit{};
  Integer FPdk = 1;
};

}  // namespace verda
