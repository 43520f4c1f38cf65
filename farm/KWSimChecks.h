// The farm's daily mass-balance checks: the largest imbalance of the day among the implemented
// paddocks' plants, soils and soil water and among the mobs that took part, by quantity.
#pragma once

#include "farm/KWSim.h"

namespace verda {

struct TSimDayBalances {
  double PlantC = 0, PlantN = 0;  // kg m-2
  double SoilC = 0, SoilN = 0;    // kg m-2
  double Water = 0;               // m
  double AnimalC = 0, AnimalN = 0;  // kg per head
  // Annual paddock balances, set on 31 December (kg m-2).
  double PaddockC = 0, PaddockN = 0;

  double Largest() const;
};

// Largest absolute values of the day just run.
TSimDayBalances DayBalances(const TKWsim& sim);

}  // namespace verda
