// Text forms of a climate store for people and programs: the site, period and summary as a table or
// as one JSON object, and every day's inputs and drivers as CSV rows. Floating values are written in
// their shortest form that reads back to the same float.
#pragma once

#include <string>

#include "model/Climate.h"

namespace verda {

// The date as yyyy-mm-dd.
std::string IsoDate(TDateTime date);

// The site, the first and last day, the complete years, the annual rainfall statistics and the
// monthly means (rain, reference evapotranspiration, temperature sum).
std::string ClimateSummaryText(const TClimate& climate);

// The same as one JSON object whose keys are the store's field names.
std::string ClimateSummaryJson(const TClimate& climate);

// A header, then one row per day of the period in the store's units; the store's current day is
// restored afterwards.
std::string ClimateDailyCsv(TClimate& climate);

}  // namespace verda
