// Mineral nitrogen fertilizer schedule: decides, for one paddock at a time, whether nitrate and
// ammonium are applied today and how much, by one of five trigger rules.
#pragma once

#include "farm/ScheduleRules.h"
#include "model/KWClass.h"

namespace verda {

using TFertDateAmountArray = TBoundArray<TBoundArray<Single, csNO3, csNH4>, 1, MaxDatedEntries>;

// Rule 5: dated applications, kg N m-2 of nitrate and of ammonium for each date.
struct TFertParams_date {
  TScheduleDateArray FertDate{};
  TFertDateAmountArray FertDateAmount{};
  Integer FertDateCount = 0;
  friend bool operator==(const TFertParams_date&, const TFertParams_date&) = default;
};

struct TFertParams {
  Integer FertOption = 0;  // trigger rule 1..5
  bool Implement = false;
  TCSArrayS Amount{};  // kg N m-2 per application; nitrate and ammonium are applied
  Integer dy_start = 0;
  Integer mn_start = 0;
  Integer dy_end = 0;
  Integer mn_end = 0;
  bool ApplydtRange = false;  // rules 1..3 only within the season
  Integer App_dy = 0;         // rule 4
  Integer App_mn = 0;
  bool ApplyDailyEquiv = false;  // rule 3: Amount is a daily rate over the days between releases
  TElArrayS SoilNuCrit{};        // rule 1, mg kg-1
  TElArrayS LeafNuFracCrit{};    // rule 2, fraction of the optimum
  Integer MinDaysBetweenApp = 0;
  TFertParams_date FertParams_date{};
  friend bool operator==(const TFertParams&, const TFertParams&) = default;
};

// The paddock the schedule decides for, filled by the driver.
struct TFertEnv {
  TElArrayS SoilNuTest{};  // soil mineral test, mg kg-1
  TElArrayS LeafNuFrac{};  // live-leaf concentration as a fraction of its optimum
  bool RotationRelease = false;
  Integer ReleaseDays = 0;  // days between the previous release and today's
  Integer DaysSinceApp = 0;
  friend bool operator==(const TFertEnv&, const TFertEnv&) = default;
};

enum TFertOption : Integer {
  foSoilTest = 1,
  foLeafN = 2,
  foRotation = 3,
  foFixedDate = 4,
  foDates = 5,
};

class TFertilizer : public TKWclass {
 public:
  TFertilizer();

  void Assign(const TKWclass* source) override;
  void SetDefs() override;
  void Init() override;
  void SetToday(TDateTime value) override;

  const TFertParams& Params() const { return FParams; }
  void SetParams(const TFertParams& value) { FParams = value; }
  // Edits the parameters in place (the dated list is large).
  TFertParams& ParamsRef() { return FParams; }
  const TFertEnv& Env() const { return FEnv; }
  void SetEnv(const TFertEnv& value) { FEnv = value; }
  const TCSArrayS& App() const { return FApp; }

  // Decides for the paddock described by Env; when true, App holds the amounts to apply.
  bool Apply();

 private:
  // The rule fires today; entry is the dated list's entry for rule 5, else 0.
  bool Trigger(Integer& entry) const;
  // The default values of cleared parameters.
  void SetDefaultParams();

  TFertParams FParams{};
  TFertEnv FEnv{};
  TCSArrayS FApp{};
};

}  // namespace verda
