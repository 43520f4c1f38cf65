/*
 * Decides whether a graph can be shown and builds it. The notes check statistics years and
 * urine-patch runs, and DisplayProblem checks the display choices against the run's dates and
 * stored items. BuildResultGraph resets the control, sizes it, fills it from the store and applies
 * the user's options.
 */
#include "io/ResultGraphs.h"

#include "model/KWUtils.h"

namespace verda {

bool NeedsFullYears(const TGrData& d) { return d.GrKind == gkMonthStats || d.GrKind == gkDayStats; }

// Only complete years count; a run holding fewer than StMinStatYears of them has no statistics.
bool HasStatistics(const TStorage& st) { return st.Dates().NoYrs_full >= StMinStatYears; }

std::string UnavailableNote(const TGrData& d, const TStorage& st) {
  if (NeedsFullYears(d) && !HasStatistics(st)) return "Statistics need ten complete years of results";
  // Graphs 281 and 282 are refused as depth profiles of a run without patches; graph 222 is
  // refused as a depth profile of a run with them.
  if (d.GrDepth && (d.GrID == 281 || d.GrID == 282) && !st.IncludePatches()) return "Needs a run with urine patches";
  if (d.GrDepth && d.GrID == 222 && st.IncludePatches()) return "For runs without urine patches: see graphs 281 and 282";
  return {};
}

std::string DisplayProblem(const TStorage& st, const TGraphDisplay& display) {
  const TStorage_dates& dt = st.Dates();
  // The checks run in order and the first failing one is the message returned.
  if (display.Year < dt.yr_start || display.Year > dt.yr_end)
    return "The year " + std::to_string(display.Year) + " is not in the run (" + std::to_string(dt.yr_start) + " to " +
           std::to_string(dt.yr_end) + ").";
  if (display.DayOfYear < 1 || display.DayOfYear > (IsLeapYear(display.Year) ? 366 : 365))
    return "Day " + std::to_string(display.DayOfYear) + " is not a day of " + std::to_string(display.Year) + ".";
  // A paddock or animal of 0 passes unchecked. A number in range whose item number is 0 counts as
  // not stored.
  if (display.Paddock != 0 && (display.Paddock < 1 || display.Paddock > MaxPaddocks || st.fnItemNo_pdk(display.Paddock) == 0))
    return "Paddock " + std::to_string(display.Paddock) + " is not stored in this run.";
  if (display.Animal != 0 && (display.Animal < 1 || display.Animal > MaxAnimalSystems || st.fnItemNo_an(display.Animal) == 0))
    return "Animal group " + std::to_string(display.Animal) + " is not stored in this run.";
  return {};
}

void BuildResultGraph(const TGrData& d, const TStorage& st, const TGraphDisplay& display,
                      const TVDGraphOptions& options, int device, int width, int height, TKWGraph2& g) {
  // SetDefaults runs first so nothing from an earlier graph stays. The options come last, after
  // FillGraph, so they act on the filled curves.
  g.SetDefaults();
  g.SetWidth(width);
  g.SetHeight(height);
  FillGraph(d, st, display, CurvePalette(options), g);
  ApplyGraphOptions(options, device, g);
}

}  // namespace verda
