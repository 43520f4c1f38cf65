// The nutrient editor's response graphs, each drawn from the nutrient component's own functions
// for its parameters and soil profile as they stand: the initial carbon and mineral N profiles,
// nitrification and denitrification rates, the denitrification water factor, adsorption, the
// temperature and soil water effects, and the urine-patch illustration.
#pragma once

#include "model/KWNutrient.h"
#include "model/UrinePatchIllustration.h"
#include "results/KWGraph2.h"

namespace verda::ui {

// Soil carbon of each pool and their total (% C) against depth, at the layers' mid-depths.
void DrawCarbonProfile(TKWGraph2& g, const TKWnutrient& nu);
// Initial nitrate and ammonium (mg N / kg soil) against depth.
void DrawInorganicProfile(TKWGraph2& g, const TKWnutrient& nu);
// Nitrification rate against ammonium, and denitrification rate against nitrate.
void DrawNitrification(TKWGraph2& g, const TKWnutrient& nu);
void DrawDenitrification(TKWGraph2& g, const TKWnutrient& nu);
// The denitrification scale factor and its N2O part against water-filled pore space.
void DrawDenitrificationScale(TKWGraph2& g, const TKWnutrient& nu);
// Adsorbed against solution ammonium, or the axes exchanged ("Solution vs sorbed").
void DrawAdsorption(TKWGraph2& g, const TKWnutrient& nu, bool sorbedVsSolution);
// The decomposition factors of temperature and of soil water (the illustrations' soil water).
void DrawTemperatureEffect(TKWGraph2& g, const TKWnutrient& nu);
void DrawWaterEffect(TKWGraph2& g, const TKWnutrient& nu);
// The urine-patch illustration: the new patch's N by depth, down to twice the urine depth and at
// least 50 cm; the patch area, and the urine N per ha of patch and per ha of paddock, by day.
void DrawUrineDistribution(TKWGraph2& g, const TUrinePatchIllustration& u, Single urineDepth);
void DrawUrinePatchArea(TKWGraph2& g, const TUrinePatchIllustration& u);
void DrawUrinePatchN(TKWGraph2& g, const TUrinePatchIllustration& u);
void DrawUrinePaddockN(TKWGraph2& g, const TUrinePatchIllustration& u);

// Points of the response curves (0..NoPts).
constexpr int NuGraphPoints = 100;

}  // namespace verda::ui
