// The soil nutrient parameters the nutrient editor shows: for each, its page, group, column (pool
// or mineral form), caption, control name, the factor from stored to display units, the control's
// limits and step, and whether a half-life is shown beside it.
#pragma once

#include <string>
#include <vector>

#include "model/KWNutrientTypes.h"

namespace verda::ui {

// Float: a decimal spin edit; Whole: a whole-number spin edit over a Single; CN: a whole-number
// spin edit showing the C:N ratio, the reciprocal of the stored N concentration; Depth: a list of
// layer bottoms.
enum class TNuFieldType { Float, Whole, CN, Depth };

// A half-life beside a rate: none, in days, in years.
enum class THalfLife { None, Days, Years };

struct TNutrientField {
  const char* Page;
  const char* Group;    // the box on the page; empty for none
  const char* Column;   // "Labile", "Slow", "Inert", "NO3", "NH4"; empty when the box has one column
  const char* Caption;
  const char* Name;     // the control's object name
  TNuFieldType Type;
  Single* (*At)(TNuParams&);
  double Factor;               // display units per stored unit (CN and Depth: unused)
  double Min, Max, Increment;  // in display units
  THalfLife HalfLife = THalfLife::None;
  const char* HalfLifeName = "";  // the label's object name
};

// The caption with its column: "Surface C, % (Labile)"; the caption alone without a column.
std::string FieldCaption(const TNutrientField& f);

// Every editable nutrient parameter, in page order.
const std::vector<TNutrientField>& NutrientFields();

// The editor's pages before the comparison table, in order (pages without parameters included).
const std::vector<const char*>& NutrientPages();

// Page captions the editor refers to.
namespace nupage {
constexpr const char* General = "General";
constexpr const char* Illustration = "Soil for illustrations";
constexpr const char* Organic = "Initial soil organic matter status";
constexpr const char* Inorganic = "Initial inorganic nitrogen distribution";
constexpr const char* Dynamics = "Organic matter dynamics parameters";
constexpr const char* OMIllustration = "Organic matter illustration";
constexpr const char* Nitrification = "Nitrification";
constexpr const char* Denitrification = "Denitrification";
constexpr const char* Volatilization = "Volatilization";
constexpr const char* Adsorption = "Ammomium adsorption";
constexpr const char* Litter = "Litter";
constexpr const char* Dung = "Dung";
constexpr const char* Urine = "Urine inputs and distribution in the soil";
constexpr const char* Patch = "Urine patch dynamics";
constexpr const char* Temperature = "Temperature effect ( 0 - 1 scale )";
constexpr const char* Water = "Soil water effect ( 0 - 1 scale )";
}  // namespace nupage

}  // namespace verda::ui
