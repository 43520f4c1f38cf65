// Behaviour simulations of one soil water parameter set on its own, with no plants, evaporation or
// rain: drying down from saturation, wetting up at the top horizon's conductivity, and pulses.
#pragma once

#include <functional>
#include <vector>

#include "model/KWwater.h"

namespace verda {

enum class TSoilWaterBehaviour { DryDown, WetUp, Pulse };

struct TSoilWaterBehaviourInputs {
  TSoilWaterBehaviour Mode = TSoilWaterBehaviour::DryDown;
  Integer Days = 10;
  Single PulseAmount = 25;     // mm on each pulse day
  Integer PulseFrequency = 7;  // days between pulses
  Integer Hours = 4;           // hours of water: in total for wet up, on each pulse day for pulses
};

// The state after one simulated day: water contents (volumetric) and the day's fluxes (m).
struct TSoilWaterBehaviourDay {
  Integer Day = 0;
  TLayerArrayS th{};
  Single Drainage = 0;
  Single Runoff = 0;
};

// One behaviour simulation on its own copy of the component, advanced a day at a time, so that a
// window can show each day as it comes.
class TSoilWaterBehaviourRun {
 public:
  TSoilWaterBehaviourRun(const TKWwater& water, const TSoilWaterBehaviourInputs& inputs);

  // Runs the next day; false (nothing run) once every day has run.
  bool Step();
  Integer Day() const { return FDay; }
  bool Done() const { return FDay >= FInputs.Days; }
  // The copy: the starting profile before the first Step, then the state after the last day run.
  const TKWwater& Water() const { return FWater; }

 private:
  TKWwater FWater;
  TSoilWaterBehaviourInputs FInputs;
  TWater_Env FEnv;
  TDateTime FStart = 0;
  Integer FDay = 0;
};

// Runs a copy of the component day by day; after each day onDay sees the component and the day
// number, and the run stops early when it returns false.
void RunSoilWaterBehaviour(const TKWwater& water, const TSoilWaterBehaviourInputs& inputs,
                           const std::function<bool(const TKWwater&, Integer)>& onDay);

// The same run, collected day by day.
std::vector<TSoilWaterBehaviourDay> SoilWaterBehaviour(const TKWwater& water,
                                                       const TSoilWaterBehaviourInputs& inputs);

}  // namespace verda
