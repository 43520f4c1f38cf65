// Fills a graph control from the result store for one definition of the graph catalogue, for the
// year, day, paddock and animal group chosen for display, as the results grid shows it.
#pragma once

#include <vector>

#include "results/KWGraph2.h"
#include "results/KWSimStorage.h"
#include "results/VDGrStuff.h"

namespace verda {

// What the results are shown for. Paddock 0 is the whole farm and animal 0 the whole herd.
struct TGraphDisplay {
  Integer Year = 0;       // daily, month-end and profile graphs
  Integer DayOfYear = 1;  // profile graphs
  Integer Paddock = 0;    // simulation paddock 1..30
  Integer Animal = 0;     // animal group 1..17
};

using TCurvePalette = TBoundArray<TColor, 1, 10>;

// Statistic of the result store (mean, median, maximum, percentiles, minimum) drawn by curve k
// (1..8) of a statistics graph.
Integer StatOfCurve(Integer k);

// The definition's curves that are drawn, in order: graph curve i draws definition curve [i - 1].
std::vector<Integer> DrawnCurves(const TGrData& d);

// The title shown: the only drawn curve's title or the graph's, with ": " and the year for daily
// and month-end graphs and the date for a profile.
std::string GraphTitle(const TGrData& d, const TGraphDisplay& display, const TStorage& st);

// Sets the kind of axes, legends, key, colours (colour index to palette) and line types, and the
// points of every drawn curve. The year and day are taken inside the stored period.
void FillGraph(const TGrData& d, const TStorage& st, const TGraphDisplay& display, const TCurvePalette& palette,
               TKWGraph2& g);

}  // namespace verda
