/*
 * Finds a plant editor page's graph panel by comparing its caption exactly with each entry of a
 * fixed table and calling that entry's maker. A caption not in the table gets null.
 */
#include "ui/editors/plantgraphs/PlantGraphs.h"

#include "ui/editors/plantgraphs/PlantGraphPanels.h"

namespace verda::ui {

TPlantGraphPanel* NewPlantGraphPanel(std::string_view page, const TVDGraphOptions* options) {
  struct TEntry {
    std::string_view Page;
    TPlantGraphPanel* (*Make)(const TVDGraphOptions*);
  };
  // The table is built once. If a caption appeared twice, the first entry would win.
  static constexpr TEntry entries[] = {
      {"Height", NewHeightGraphs},
      {"Leaf appearance", NewLeafAppearanceGraphs},
      {"Water stress response of leaf flux", NewLeafFluxWaterGraphs},
      {"Root distribution", NewRootGraphs},
      {"Plant response to defoliation", NewDefoliationGraphs},
      {"Leaf gross photosynthesis", NewLeafPhotosynthesisGraphs},
      {"Respiration parameters", NewCanopyDayGraphs},
      {"Light interception and attenuation", NewLightGraphs},
      {"Nitrogen uptake", NewNitrogenUptakeGraphs},
      {"Potential nitrogen remobilization", NewRemobilisationGraphs},
      {"Low temperature stress", NewLowTempGraphs},
      {"High temperature stress", NewHighTempGraphs},
      {"Transpiration", NewTranspirationGraphs},
      {"Grazing", NewGrazingGraphs},
      {"Digestibility", NewDigestibilityGraphs},
  };
  for (const TEntry& e : entries)
    if (e.Page == page) return e.Make(options);
  // Callers must expect null, because a page without an entry gets no panel.
  return nullptr;
}

}  // namespace verda::ui
