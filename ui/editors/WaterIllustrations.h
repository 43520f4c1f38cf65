// The soil water editor's illustrations drawn from the edited component: the drainage function of
// each horizon, the profile's five water contents by depth, runoff speed by ground cover, the soil
// evaporation depth function and the litter evaporation function. Each fills a graph; lc gives the
// line colour k (1..10) of the user's settings.
#pragma once

#include <functional>

#include "model/KWwater.h"
#include "results/KWGraph2.h"

namespace verda::ui {

using TLineColour = std::function<TColor(int k)>;

// Points 0..WaterIllustrationPts of each function curve.
inline constexpr int WaterIllustrationPts = 100;

// Flux against water content from wilting point to saturation, cm / day, or its log10 with the
// curve cut at -2 (logGraph).
void DrawDrainageFunction(TKWGraph2& g, const TKWwater& water, bool logGraph, const TLineColour& lc);
// Initial, saturation, field capacity, wilting point and air-dry contents (%v) by depth (cm).
// The initial contents are those Init gives the component.
void DrawProfile(TKWGraph2& g, const TKWwater& water, const TLineColour& lc);
// Runoff speed against surface water for ground cover 0, 25, 50, 75 and 100 %.
void DrawRunoff(TKWGraph2& g, const TKWwater& water);
// Relative potential evaporation against depth, over 50, 100 or 200 cm as the half depth calls for.
void DrawEvapDepth(TKWGraph2& g, const TKWwater& water);
// Soil evaporation under litter (% of potential) against litter mass (t dry weight per ha).
void DrawLitterEvap(TKWGraph2& g, const TKWwater& water);

// The depth range (m) of the evaporation depth illustration for a half depth shown in cm.
double EvapDepthRange(double zh_evap_cm);

}  // namespace verda::ui
