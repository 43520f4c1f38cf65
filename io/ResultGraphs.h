// Result graphs as the results grid shows them: a catalogue definition filled from the run's
// store for the display choices, in the user's colours and graph settings.
#pragma once

#include <string>

#include "io/GraphOptionsApply.h"
#include "results/GraphFill.h"

namespace verda {

// Statistics across years (kinds monthly and day-of-year statistics) need ten complete years.
bool NeedsFullYears(const TGrData& d);
bool HasStatistics(const TStorage& st);

// Why the graph holds nothing to show for this run: statistics of fewer than ten complete years,
// the urine-patch profiles of a run without patches, or the bulk-soil profile of a run with them.
// Empty when it can be shown.
std::string UnavailableNote(const TGrData& d, const TStorage& st);

// Why the display cannot be shown from this run (a year outside it, a paddock or animal group not
// stored, a day that is not a day of the year); empty when it can.
std::string DisplayProblem(const TStorage& st, const TGraphDisplay& display);

// A graph control of the given size filled with definition d and dressed with the settings of the
// device (GrDeviceScreen or GrDeviceCopy).
void BuildResultGraph(const TGrData& d, const TStorage& st, const TGraphDisplay& display,
                      const TVDGraphOptions& options, int device, int width, int height, TKWGraph2& g);

}  // namespace verda
