// Fixed constants of the animal model: feed energy, carbon and nitrogen contents of feed, body
// tissue and milk, and the energy per kg of methane carbon.
#pragma once

#include "model/KWStuff.h"

namespace verda::animal {

inline constexpr double GrossEnergy = 18.45;     // MJ per kg feed dry weight
inline constexpr double C2DW = 2.2222222;        // kg dry weight per kg C (1 / 0.45)
inline constexpr double DigProtein = 0.85;       // digestibility of protein and soluble matter
inline constexpr double DigNperProtein = 0.136;  // digestible N per kg dry weight per unit protein fraction
inline constexpr double fC_protein = 0.53;
inline constexpr double fN_protein = 0.16;
inline constexpr double fC_fat = 0.76;
inline constexpr double fC_lactose = 0.42;
inline constexpr double E_CH4_C = 74.2;  // MJ per kg methane carbon
inline constexpr TElArrayS fNu_protein{{0.53f, 0.16f, 0.016f, 0.04f, 0.016f}};

}  // namespace verda::animal
