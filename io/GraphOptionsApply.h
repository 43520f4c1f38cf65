// The user's graph settings on a graph control: line width and font sizes of a device (1 the
// screen, 2 a copied picture), the copy's size and border, and the curve colours.
#pragma once

#include "io/VDGraphOptions.h"
#include "results/GraphFill.h"

namespace verda {

constexpr int GrDeviceScreen = 1;
constexpr int GrDeviceCopy = 2;

// The ten curve colours of the settings, by colour index.
TCurvePalette CurvePalette(const TVDGraphOptions& options);

// Line width and fonts of the device; for a copy also the width and height scale factors of the
// control's size and the border (black, or none).
void ApplyGraphOptions(const TVDGraphOptions& options, int device, TKWGraph2& g);

}  // namespace verda
