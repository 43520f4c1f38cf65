// Which page of the plant editor draws which response functions.
#pragma once

#include <string_view>

#include "ui/editors/plantgraphs/PlantGraphPanel.h"

namespace verda::ui {

// The graph panel of the page with the given caption, or null for a page without graphs.
TPlantGraphPanel* NewPlantGraphPanel(std::string_view page, const TVDGraphOptions* options);

}  // namespace verda::ui
