// One paddock run on its own under the farm's climate, without animals or schedules: the model
// switches of a full run and the driver's daily sequence reduced to a single paddock.
#pragma once

#include "farm/KWPaddock.h"
#include "model/Climate.h"

namespace verda {

// Carbon and nitrogen active, with or without the soil water and nutrient components.
TVDOptions PaddockAloneOptions(bool soilWater = true, bool nutrient = true);

// Hands the paddock the climate and the options and initialises it for a run starting on start.
void InitPaddockAlone(TKWPaddock& paddock, TClimate& climate, const TVDOptions& options, TDateTime start);

// One day: the climate's day, the paddock's preparation, its processes and its mass balance.
void RunPaddockAloneDay(TKWPaddock& paddock, TClimate& climate, TDateTime day);

}  // namespace verda
