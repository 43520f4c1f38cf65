// The results of a run as files and text: one CSV per stored unit with items.csv, the annual values
// of every paddock and animal item as JSON, and an annual summary table.
#pragma once

#include <filesystem>
#include <string>

#include "farm/KWSim.h"
#include "results/KWSimStorage.h"

namespace verda {

// Writes paddock_<p>.csv, layers_<p>.csv, animal_<n>.csv (0 the whole farm or all animals),
// climate.csv, items.csv and ghg_factors.csv (the CO2e factors of the run) into folder; false
// with the file that failed in error.
bool WriteStorageCsv(const TStorage& storage, const TKWsim& sim, const std::filesystem::path& folder,
                     std::string& error);

// {"start", "end", "years", "days" (of each year in the run), "complete" (false for a year the run
//  covers in part), "ghg_factors": {"preset", "ch4_kg_co2e_per_kg", "n2o_kg_co2e_per_kg"},
//  "items": {"paddock"|"animal": {column: {"kind": "flux"|"level", "annual" (the statistic: "sum" of
//  a flux, a mean of a level), "unit", "whole"}}},
//  "paddocks": [{"unit", "paddock", "annual": {column: [per year]}}],
//  "animals": [{"unit", "animal", "annual": {...}}]}
std::string StorageAnnualJson(const TStorage& storage);

// Per calendar year of the run, for the whole farm: pasture growth, cut, intake or grain, ET,
// drainage, N leached, and for stock the milk per head of a dairy herd (energy-corrected litres when
// milkUnitsL, else kg of milk solids) or the mean live weight of other stock, and methane per head;
// years the run covers in part are marked "*" and named under the table.
std::string RunSummaryText(const TStorage& storage, const TKWsim& sim, bool milkUnitsL);

}  // namespace verda
