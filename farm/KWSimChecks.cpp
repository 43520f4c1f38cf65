#include "farm/KWSimChecks.h"

#include <algorithm>
#include <cmath>

#include "model/KWUtils.h"

namespace verda {

namespace {

void Widen(double& worst, double value) { worst = std::max(worst, std::fabs(value)); }

}  // namespace

double TSimDayBalances::Largest() const {
  return std::max({PlantC, PlantN, SoilC, SoilN, Water, AnimalC, AnimalN, PaddockC, PaddockN});
}

TSimDayBalances DayBalances(const TKWsim& sim) {
  TSimDayBalances b{};
  const TVDOptions& o = sim.VDOptions();
  const TDateParts d = DecodeDate(sim.Today());
  const bool yearEnd = d.Month == 12 && d.Day == 31;
  for (int p = 1; p <= MaxPaddocks; ++p) {
    if (!sim.ImplementPaddock(p)) continue;
    const TKWPaddock& pdk = sim.Paddock(p);
    for (int ps = 1; ps <= MaxSpecies; ++ps) {
      if (!pdk.ActivePlant(ps)) continue;
      Widen(b.PlantC, pdk.Plant(ps).Vars().Balance[elC]);
      if (o.IncludeNutrient) Widen(b.PlantN, pdk.Plant(ps).Vars().Balance[elN]);
    }
    Widen(b.SoilC, pdk.Nutrient().Vars().Balance[elC]);
    if (o.IncludeNutrient) Widen(b.SoilN, pdk.Nutrient().Vars().Balance[elN]);
    if (o.IncludeSoilWater) Widen(b.Water, pdk.Water().Vars().Balance);
    if (yearEnd) {
      Widen(b.PaddockC, pdk.BalVars().Balance[elC]);
      if (o.IncludeNutrient) Widen(b.PaddockN, pdk.BalVars().Balance[elN]);
    }
  }
  if (sim.AnimalSim()) {
    const Integer cat = sim.AnimalCat();
    for (int n = 1; n <= MaxAnimalSystems; ++n) {
      if (!sim.ImplementAnimalSysNo(cat, n) || sim.NoAnimals(cat, n) <= 0) continue;
      Widen(b.AnimalC, sim.Animal(n).Vars().Balance[elC]);
      if (o.IncludeNutrient) Widen(b.AnimalN, sim.Animal(n).Vars().Balance[elN]);
    }
  }
  return b;
}

}  // namespace verda
