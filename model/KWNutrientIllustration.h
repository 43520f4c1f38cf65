// Organic matter illustration of the soil nutrient editor: the soil pools of one 10-cm layer
// under a chosen organic input, day by day, run on the nutrient component itself.
#pragma once

#include <vector>

#include "model/KWNutrient.h"

namespace verda {

// The water contents (m3 m-3) of the illustrations' soil layer, held at field capacity.
struct TIllustrationWater {
  Single thAD = 0.1f, thW = 0.15f, thFC = 0.3f, thSat = 0.5f;
};
constexpr TIllustrationWater IllustrationWater{};

struct TOMIllustrationInput {
  Single InputC2N = 20;       // C:N of the input
  Single Input = 20;          // kg dry weight per ha per 10 cm of soil, per day or once
  Single Digestibility = 50;  // %
  bool DailyInput = true;     // every day, else once on day 1
  Integer Days = 3650;
  Single RateScale = 1;       // decay-rate scale factor (0..1) for the water and temperature effects
  Single BD = 1200;           // bulk density, kg m-3
  Single fClay = 0.3f;        // clay fraction
};

// Soil carbon of each pool and of the total (% C), their C:N ratios and N mineralised today.
struct TOMIllustrationDay {
  Integer Day = 0;
  Single C_tot = 0;
  TOMPoolArrayS C{};
  Single C2N_tot = 0;
  TOMPoolArrayS C2N{};
  Single Nmnz = 0;  // kg N per ha per day
};

// Day 0 is the initial state of the layer (its carbon from the profile at 5 cm), then one row per day.
std::vector<TOMIllustrationDay> RunOMIllustration(const TNuParams& params,
                                                  const TOMIllustrationInput& input);

}  // namespace verda
