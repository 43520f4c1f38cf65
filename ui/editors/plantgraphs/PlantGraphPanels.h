// The graph panels of the plant editor's pages, one maker each; PlantGraphs.cpp says which page
// shows which.
#pragma once

#include "ui/editors/plantgraphs/PlantGraphPanel.h"

namespace verda::ui {

// Each maker gets the graph options its panel's graphs share. The table in NewPlantGraphPanel
// gives the page caption each maker serves.
TPlantGraphPanel* NewHeightGraphs(const TVDGraphOptions* options);
TPlantGraphPanel* NewLightGraphs(const TVDGraphOptions* options);
TPlantGraphPanel* NewLeafAppearanceGraphs(const TVDGraphOptions* options);
TPlantGraphPanel* NewLeafFluxWaterGraphs(const TVDGraphOptions* options);
TPlantGraphPanel* NewRootGraphs(const TVDGraphOptions* options);
TPlantGraphPanel* NewDefoliationGraphs(const TVDGraphOptions* options);
TPlantGraphPanel* NewLeafPhotosynthesisGraphs(const TVDGraphOptions* options);
TPlantGraphPanel* NewCanopyDayGraphs(const TVDGraphOptions* options);
// The makers shown build their panel with new and no parent, so whoever calls them owns the
// result.
TPlantGraphPanel* NewNitrogenUptakeGraphs(const TVDGraphOptions* options);
TPlantGraphPanel* NewRemobilisationGraphs(const TVDGraphOptions* options);
// The two temperature panels each draw two graphs: a day's stress factor and a recovery over
// following days.
TPlantGraphPanel* NewLowTempGraphs(const TVDGraphOptions* options);
TPlantGraphPanel* NewHighTempGraphs(const TVDGraphOptions* options);
TPlantGraphPanel* NewTranspirationGraphs(const TVDGraphOptions* options);
TPlantGraphPanel* NewGrazingGraphs(const TVDGraphOptions* options);
TPlantGraphPanel* NewDigestibilityGraphs(const TVDGraphOptions* options);

}  // namespace verda::ui
