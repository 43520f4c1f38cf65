// Climate values no site or day can have (a latitude beyond the poles, negative rain, a maximum
// temperature well below the minimum), refused with a message that names the value.
#pragma once

#include <string>

#include "model/Climate.h"

namespace verda {

// The lowest land surface, the shore of the Dead Sea, is about 430 m below sea level.
constexpr Single LowestElevation = -440.0f;
// A day's maximum may lie below its minimum by a rounding of the record's one decimal, no more.
constexpr Single TemperatureRounding = 0.1f;

// Empty when the driver parameters of a simulation (CO2, wind speed, rain hours) can be real;
// otherwise the message naming the value.
std::string ImpossibleClimateParam(const TClimateParams& p);

// The same for a climate record read into the store: its site (latitude, elevation) and every
// stored day of its period (the store's current day is kept).
std::string ImpossibleClimateRecord(TClimate& climate);

}  // namespace verda
