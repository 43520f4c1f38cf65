// The graphs of the climate pages, filled from the climate store: day length and clear-sky
// radiation over the year, the monthly rain of the period and the day-of-year climate.
#pragma once

#include "model/Climate.h"
#include "results/KWGraph2.h"

namespace verda::ui {

// The monthly rain graph's choices ("Percentiles", "Mean and median", "Mean", "Median").
enum class TRainGraphKind { Percentiles = 1, MeanMedian = 2, Mean = 3, Median = 4 };
// The climate graph's choices ("Temperature", "Solar radiation", "Potential transpiration",
// "Rainfall surplus", "Temperature sum").
enum class TClimGraphKind { Temperature = 1, Radiation = 2, Transpiration = 3, RainSurplus = 4, TempSum = 5 };

// Day length (h) and clear-sky radiation (MJ m-2 d-1) by day of year at the store's site; the
// store's current day is kept.
void FillDayLengthGraph(TKWGraph2& g, TClimate& climate);
void FillClearSkyGraph(TKWGraph2& g, TClimate& climate);

// Monthly rain (mm) of the period's summary; an empty graph without a good summary.
void FillRainGraph(TKWGraph2& g, const TClimate& climate, TRainGraphKind kind);
// The day-of-year or monthly climate of the period's summary.
void FillClimGraph(TKWGraph2& g, const TClimate& climate, TClimGraphKind kind);

}  // namespace verda::ui
