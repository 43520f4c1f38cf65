// The plant parameters the plant editor shows: for each, its page, caption with display unit, the
// factor from stored to display units, the control's limits and step, and which plants show it.
#pragma once

#include <vector>

#include "model/KWPlant.h"

namespace verda::ui {

enum class TFieldType { Float, Whole, Check, Month };

// Which plants a field applies to.
enum TFieldUse : unsigned { fuPerennial = 1, fuAnnualPasture = 2, fuCrop = 4, fuDeveloper = 8, fuAll = 7 };

// The records the fields live in: the plant's parameters and its leaf's.
struct TPlantRecords : TPlantParams {
  TPleaf_Params Leaf{};
};
TPlantRecords RecordsOf(const TKWPlant& plant);
// Writes the records into the plant: the leaf's first, so the plant's own then set the leaf's
// N limit.
void SetRecords(TKWPlant& plant, const TPlantRecords& records);

struct TPlantField {
  const char* Page;
  const char* Caption;
  TFieldType Type;
  void* (*At)(TPlantRecords&);  // the field: Single, Integer or bool by Type
  double Factor;               // display units per stored unit
  double Min, Max, Increment;  // in display units
  unsigned Use;
};

// Every editable plant parameter, in page order.
const std::vector<TPlantField>& PlantFields();

// The pages that hold parameters, in the order the editor shows them.
const std::vector<const char*>& PlantFieldPages();

}  // namespace verda::ui
