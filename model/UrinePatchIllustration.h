// Urine-patch illustration of the soil nutrient editor: one day's urine wets part of the paddock,
// and the nutrient component's own patch decay then shrinks the patch area day by day.
#pragma once

#include <vector>

#include "model/KWNutrient.h"

namespace verda {

struct TUrinePatchInput {
  Single PatchN = 500;     // urine N in the new patches, kg N per ha of patch
  Single Wetted = 0.05f;   // fraction of the paddock the day's urine wets
  Integer Days = 365;
  Single BD = 1200;        // bulk density, kg m-3
  Single fClay = 0.3f;     // clay fraction
};

// The patch on one day: its area, the urine N it holds above the soil outside the patches, and
// that N spread over the whole paddock.
struct TUrinePatchDay {
  Integer Day = 0;
  Single AreaPct = 0;   // % of the paddock
  Single PatchN = 0;    // kg N per ha of patch
  Single PaddockN = 0;  // kg N per ha of paddock
};

struct TUrinePatchIllustration {
  std::vector<TUrinePatchDay> Days;  // day 0 the day of the urine, then one row per day
  // The new patch's mineral N above the soil outside it by layer (mg N per kg soil), with the
  // layers' mid-depths (m), for the layers in use.
  std::vector<Single> LayerPpm, LayerDepth;
};

// Mineral transformations are off; deposition reaches both zones alike, so the patch's N above the
// rest changes only by what the patch decay moves.
TUrinePatchIllustration RunUrinePatchIllustration(const TNuParams& params, const TUrinePatchInput& input);

}  // namespace verda
