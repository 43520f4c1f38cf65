// The example dairy farm: a herd of 300 dairy cows rotated through thirty paddocks by pasture mass,
// with thresholds low enough for the dry-land pastures of a summer-rainfall climate to be grazed.
#pragma once

#include "farm/KWSim.h"

namespace verda {

inline constexpr Integer DairyRotationHerd = 300;

// Pasture masses of the rotation by pasture mass, t DM/ha: graze from, residual, move on below,
// critical; the herd chases feed.
struct TDairyRotationThresholds {
  double Graze = 0.8, Residual = 0.3, MoveOn = 0.5, Critical = 0.4;
};

// Turns the simulation into the dairy rotation: management option 2 over paddocks 1..30, every mob
// dairy cows, the dairy herds' stock option with herd 1 only, and the mass thresholds in all four
// phases' weight rule (rule 3).
void SetUpDairyRotation(TKWsim& sim);

}  // namespace verda
