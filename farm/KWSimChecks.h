// The farm's daily checks: the largest mass-balance error of the day among the implemented
// paddocks' plants, soils and soil water and among the mobs that took part, by quantity, and the
// smallest of their pools.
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
  // Raises each quantity to the day's value where that is larger.
  void Widen(const TSimDayBalances& day);
};

// Largest absolute values of the day just run.
TSimDayBalances DayBalances(const TKWsim& sim);

// Smallest amount held in any pool of the implemented paddocks (plant tissue, litter, dung, soil
// organic and mineral pools, soil water) and of the mobs that took part (protein, fat, weight):
// negative only when a pool has been overdrawn.
double SmallestPool(const TKWsim& sim);

}  // namespace verda
