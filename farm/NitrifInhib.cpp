#include "farm/NitrifInhib.h"

#include <cmath>

namespace verda {

TNitrifInhib::TNitrifInhib() { TNitrifInhib::SetDefs(); }

void TNitrifInhib::Assign(const TKWclass* source) {
  TKWclass::Assign(source);
  const auto* src = dynamic_cast<const TNitrifInhib*>(source);
  if (src == nullptr) return;
  FParams = src->FParams;
}

void TNitrifInhib::SetDefs() {
  TKWclass::SetDefs();
  FParams = TNitrInhibParams{};
  FParams.NI_init = 0.2f;
  FParams.NI_duration = 60;
  FParams.NI_q = 2.0f;
  FParams.App_dy = 1;
  FParams.App_mn = 1;
  FParams.Implement = false;
}

void TNitrifInhib::Init() {
  TKWclass::Init();
  FNI_days.Fill(0);
  FNI_active.Fill(false);
}

void TNitrifInhib::SetToday(TDateTime value) {
  TKWclass::SetToday(value);
  Integer& days = FNI_days[FPdk];
  bool& active = FNI_active[FPdk];
  if (!active && IsDayAndMonth(FParams.App_dy, FParams.App_mn, FToday)) {
    // A new application counts its own days, also when the previous period ended only at the last
    // reading of the factor and its count was not yet cleared.
    active = true;
    days = 0;
  }
  if (active) {
    days += 1;
    active = days <= FParams.NI_duration;
  }
  if (!active) days = 0;
}

Single TNitrifInhib::NI_inhib() {
  if (!FParams.Implement || !FNI_active[FPdk]) return 1.0f;
  const Integer days = FNI_days[FPdk];
  if (days >= FParams.NI_duration) {
    FNI_active[FPdk] = false;
    return 1.0f;
  }
  const double ratio = static_cast<double>(days) / FParams.NI_duration;
  return static_cast<Single>(FParams.NI_init +
                             std::pow(ratio, FParams.NI_q) * (1.0 - FParams.NI_init));
}

}  // namespace verda
