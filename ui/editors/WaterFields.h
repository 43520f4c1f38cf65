// The soil water parameters the soil water editor shows: for each, its control's name, page,
// caption with display unit, the factor from stored to display units, the control's limits and
// step, whether it has one control per horizon (A, B1, B2), and the illustration it redraws.
#pragma once

#include <vector>

#include "model/KWwaterTypes.h"

namespace verda::ui {

enum class TWaterFieldType { Float, Whole, Shown };

// The illustrations a field's change redraws (the profile illustrations are the drainage function
// and the profile's water contents).
enum TWaterRedraw : unsigned { wrNone = 0, wrProfile = 1, wrRunoff = 2, wrLitter = 4, wrEvapDepth = 8 };

struct TWaterField {
  const char* Name;  // control name; horizon controls add "_A", "_B1", "_B2"
  const char* Page;
  const char* Caption;
  TWaterFieldType Type;
  bool PerHorizon;
  // The field: horizon h (1..3) of a horizon field, else the single value (h ignored).
  Single* (*At)(TWaterParams&, TSoilParams&, int h);
  double Factor;               // display units per stored unit
  double Min, Max, Increment;  // in display units
  unsigned Redraw;
};

// The horizons' names in control names and column headings.
inline constexpr const char* HorizonNames[3] = {"A", "B1", "B2"};

// The editor's pages in order (the behaviour simulations and the comparison table follow).
inline constexpr const char* WaterPageGeneral = "General";
inline constexpr const char* WaterPageProfile = "Profile depths and physical properties";
inline constexpr const char* WaterPageRunoff = "Runoff";
inline constexpr const char* WaterPageEvaporation = "Evaporation";
inline constexpr const char* WaterPageLitter = "Litter";
inline constexpr const char* WaterPageInterception = "Canopy and litter water interception";
inline constexpr const char* WaterPageSoilEvap = "Soil evaporation";
inline constexpr const char* WaterPageLeaching = "Leaching";
inline constexpr const char* WaterPageBehaviour = "Behaviour simulations";
inline constexpr const char* WaterGroupInitial = "Initial soil water content";

// Every soil water parameter with a control, in page order (the profile depths have selectors of
// their own).
const std::vector<TWaterField>& WaterFields();

}  // namespace verda::ui
