/*
 * Runs a copy of a soil water component for a number of days with no plant, no rain and a fixed
 * day fraction. Water is given by the chosen behaviour: none for dry-down (which starts
 * saturated), hourly top-horizon conductivity for wet-up, or pulses at a set interval. Step
 * advances one day at a time. RunSoilWaterBehaviour hands each day to a callback that can stop the
 * run. SoilWaterBehaviour collects every day's layer contents, drainage and runoff.
 */
#include "model/SoilWaterAnalyses.h"

#include "model/KWMath.h"

namespace verda {

namespace {

// Sets up the copy: parameters applied again, the starting contents kept at Init.
void Prepare(TKWwater& w, TSoilWaterBehaviour mode) {
  const TSoilParams profile = w.SoilParams();
  w.SetSoilParams(profile);
  const TWaterParams params = w.Params();
  w.SetParams(params);
  w.SetUsePMeqn(false);
  w.SetResetICs(0);
  // The first Init sets up the layers. For dry-down, contents are then set to saturation, and the
  // second Init runs with ResetICs −1.
  w.Init();
  if (mode == TSoilWaterBehaviour::DryDown) {
    TWaterVars v = w.Vars();
    v.th = w.Params().th_sat;
    w.SetVars(v);
  }
  w.SetResetICs(-1);
  w.Init();
}

// Water given on day d (1-based), in mm over hourly elements 1..hours.
void GiveWater(TKWwater& w, const TSoilWaterBehaviourInputs& in, Integer d) {
  switch (in.Mode) {
    case TSoilWaterBehaviour::DryDown:
      return;
    case TSoilWaterBehaviour::WetUp: {
      // Hours of water left for this day. For example, with Hours 36, day 1 gets 24, day 2 gets
      // 12, and later days get none.
      const Integer hours = MinI(24, in.Hours - 24 * (d - 1));
      if (hours <= 0) return;
      // Converts Ksat from m/d to mm/h; for example, 0.5 m/d gives about 20.8 mm/h.
      const double mmPerHour = w.Params().H_Ksat[1] * 1000.0 / 24.0;
      w.ApplyIrrig(static_cast<Single>(mmPerHour * hours), 1, hours + 1);
      return;
    }
    case TSoilWaterBehaviour::Pulse: {
      // A frequency below 1 means water every day; pulses fall on days 1, 1 + every, and so on.
      const Integer every = MaxI(1, in.PulseFrequency);
      if ((d - 1) % every == 0) w.ApplyIrrig(in.PulseAmount, 1, MinI(24, in.Hours) + 1);
      return;
    }
  }
}

}  // namespace

TSoilWaterBehaviourRun::TSoilWaterBehaviourRun(const TKWwater& water, const TSoilWaterBehaviourInputs& inputs)
    : FWater(water.WaterType()), FInputs(inputs) {
  FWater.Assign(&water);
  Prepare(FWater, FInputs.Mode);
  FEnv.fday = 0.5f;
  FStart = FWater.Today();
}

bool TSoilWaterBehaviourRun::Step() {
  if (Done()) return false;
  ++FDay;
  FWater.SetToday(FStart + FDay);
  // An empty plant record means no canopy, litter or root uptake.
  FWater.SetPlantInfo(TWaterPlantInfo{});
  FWater.SetEnv(FEnv);
  GiveWater(FWater, FInputs, FDay);
  FWater.RunOneDay();
  return true;
}

void RunSoilWaterBehaviour(const TKWwater& water, const TSoilWaterBehaviourInputs& inputs,
                           const std::function<bool(const TKWwater&, Integer)>& onDay) {
  TSoilWaterBehaviourRun run(water, inputs);
  // With no callback, the run goes on until Step stops it; a callback returning false ends it
  // early.
  while (run.Step())
    if (onDay && !onDay(run.Water(), run.Day())) return;
}

std::vector<TSoilWaterBehaviourDay> SoilWaterBehaviour(const TKWwater& water,
                                                       const TSoilWaterBehaviourInputs& inputs) {
  std::vector<TSoilWaterBehaviourDay> days;
  days.reserve(static_cast<std::size_t>(MaxI(0, inputs.Days)));
  RunSoilWaterBehaviour(water, inputs, [&days](const TKWwater& w, Integer d) {
    days.push_back({d, w.Vars().th, w.Vars().Drainage, w.Vars().Runoff});
    return true;
  });
  return days;
}

}  // namespace verda
