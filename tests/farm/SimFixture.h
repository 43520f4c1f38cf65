// A farm of one implemented paddock under the synthetic seasonal climate, for the driver's tests.
#pragma once

#include <memory>

#include "PaddockFixture.h"
#include "farm/KWSim.h"

namespace verda::test {

// The default farm of the variant with only paddock 1 implemented, the management option set and
// the run spanning the climate's whole years; the caller adjusts settings, then calls Init.
inline std::unique_ptr<TKWsim> MakeSim(Integer option, int firstYear, int years, Integer model = 1) {
  auto sim = std::make_unique<TKWsim>(model);
  sim->Climate() = *SyntheticClimate(firstYear, years);
  sim->SetManOption(option);
  for (int p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p == 1);
  sim->SetDates({EncodeDate(firstYear, 1, 1), EncodeDate(firstYear + years - 1, 12, 31)});
  return sim;
}

// Runs the days from..to, calling after(day) after each day.
template <typename F>
void RunDays(TKWsim& sim, TDateTime from, TDateTime to, F after) {
  for (TDateTime d = from; d <= to; d += 1) {
    sim.SetToday(d);
    sim.RunOneDay();
    after(d);
  }
}

inline void RunDays(TKWsim& sim, TDateTime from, TDateTime to) {
  RunDays(sim, from, to, [](TDateTime) {});
}

}  // namespace verda::test
