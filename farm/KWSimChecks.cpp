/*
 * Computes the day's checks: DayBalances walks the implemented paddocks and, in an animal
 * simulation, the implemented mobs with head, keeping the largest absolute balance of each
 * quantity, and SmallestPool walks the same set keeping the smallest pool value.
 * TSimDayBalances::Widen lets a caller carry the worst of many days forward, and Largest reduces a
 * record to one number. Nitrogen and water stay zero when the options leave them out.
 */
#include "farm/KWSimChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "model/KWUtils.h"

namespace verda {

namespace {

// Keeps the magnitude, so a balance of -0.003 raises worst to 0.003 just as +0.003 would.
void Widen(double& worst, double value) { worst = std::max(worst, std::fabs(value)); }

// Lowers low to the smallest value of a number or of a (nested) array of numbers.
template <typename A>
void Lowest(double& low, const A& a) {
  // Recursion stops at a number; anything else is iterated, so nested arrays are walked down to
  // their numbers, e.g. low 0.5 and {0.2, -0.1} give -0.1.
  if constexpr (std::is_arithmetic_v<A>) {
    low = std::min(low, static_cast<double>(a));
  } else {
    for (const auto& x : a) Lowest(low, x);
  }
}

}  // namespace

// DayBalances stores magnitudes, so this is the worst error of any quantity, and 0 for an empty
// record.
double TSimDayBalances::Largest() const {
  return std::max({PlantC, PlantN, SoilC, SoilN, Water, AnimalC, AnimalN, PaddockC, PaddockN});
}

void TSimDayBalances::Widen(const TSimDayBalances& day) {
  // Member pointers let one loop cover all nine quantities; a new field must be added here too or
  // it is not carried forward.
  for (auto field : {&TSimDayBalances::PlantC, &TSimDayBalances::PlantN, &TSimDayBalances::SoilC,
                     &TSimDayBalances::SoilN, &TSimDayBalances::Water, &TSimDayBalances::AnimalC,
                     &TSimDayBalances::AnimalN, &TSimDayBalances::PaddockC, &TSimDayBalances::PaddockN})
    this->*field = std::max(this->*field, day.*field);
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

double SmallestPool(const TKWsim& sim) {
  // Starting at infinity lets the first pool always lower it; with no implemented paddock and no
  // counted mob the result stays infinity.
  double low = std::numeric_limits<double>::infinity();
  for (int p = 1; p <= MaxPaddocks; ++p) {
    if (!sim.ImplementPaddock(p)) continue;
    const TKWPaddock& pdk = sim.Paddock(p);
    for (int ps = 1; ps <= MaxSpecies; ++ps) {
      if (!pdk.ActivePlant(ps)) continue;
      const TPlantVars& v = pdk.Plant(ps).Vars();
      for (const auto* pool : {&v.Wleaf_dead, &v.Wsheath_dead, &v.Wroot, &v.Wgrain}) Lowest(low, *pool);
      Lowest(low, v.Wleaf_ar);
      Lowest(low, v.Wsheath_ar);
      Lowest(low, v.Wr_L);
    }
    const TNuVars& n = pdk.Nutrient().Vars();
    Lowest(low, n.WLitter);
    Lowest(low, n.WDung);
    Lowest(low, n.WOrg);
    Lowest(low, n.WInorg);
    Lowest(low, pdk.Water().Vars().th);
  }
  if (sim.AnimalSim()) {
    const Integer cat = sim.AnimalCat();
    for (int n = 1; n <= MaxAnimalSystems; ++n) {
      if (!sim.ImplementAnimalSysNo(cat, n) || sim.NoAnimals(cat, n) <= 0) continue;
      const TAnimalVars& v = sim.Animal(n).Vars();
      Lowest(low, v.W_P);
      Lowest(low, v.W_F);
      Lowest(low, v.W);
    }
  }
  return low;
}

}  // namespace verda
