/*
 * Fills the climate page's graphs. Each Fill function resets its graph through Start with a curve
 * count, a last point index, titles and a key, then writes x and y for each curve, with curves
 * numbered from 1. Day-of-year curves have 365 points (indices 0..364) and monthly curves have 12
 * (indices 0..11). The site geometry graphs step the climate store's current day through a year
 * and then put it back. The summary graphs read the store's statistics and stay empty when the
 * summary is not good.
 */
#include "ui/pages/ClimateGraphs.h"

#include <functional>
#include <string>
#include <vector>

#include "model/KWUtils.h"

namespace verda::ui {

namespace {

// Starts a graph of n curves over points 0..last with its titles and key.
void Start(TKWGraph2& g, int n, int last, const std::string& title, const std::string& xLegend,
           const std::string& yLegend, const std::vector<std::string>& key) {
  g.Clear();
  g.SetNoCurves(n);
  // last is the highest point index, so 364 gives the 365 day points and 11 gives the 12 months.
  g.SetNoPts(last);
  g.SetTitle(title);
  g.SetShowTitle(true);
  g.SetXLegend(xLegend);
  g.SetYLegend(yLegend);
  g.SetKeyText(key);
  // A key is shown only when it names more than one curve; with a single curve the title already
  // says what it is.
  g.SetShowKey(key.size() > 1);
  g.SetYZeroOrigin(false);
}

// Curve cn over days of year 1..365 (points 0..364).
void DoyCurve(TKWGraph2& g, int cn, const std::function<Single(int)>& value) {
  for (int k = 1; k <= 365; ++k) {
    // Point k - 1 holds day k, so day 1 goes to index 0 and day 365 to index 364.
    g.x[cn][k - 1] = static_cast<Single>(k);
    g.y[cn][k - 1] = value(k);
  }
}

// Curve cn over months 1..12 (points 0..11).
void MonthCurve(TKWGraph2& g, int cn, const std::function<Single(int)>& value) {
  for (int m = 1; m <= 12; ++m) {
    g.x[cn][m - 1] = static_cast<Single>(m);
    g.y[cn][m - 1] = value(m);
  }
}

// A value of the site's day-of-year geometry: the store is moved to that day of a common year
// and back.
void DoyGeometry(TKWGraph2& g, TClimate& climate, const std::function<Single(const TClimate&)>& value) {
  const TDateTime today = climate.Today();
  DoyCurve(g, 1, [&](int k) {
    // 2001 is not a leap year, so days 1..365 run exactly from 1 January to 31 December.
    climate.SetToday(EncodeDate(2001, 1, 1) + (k - 1));
    return value(climate);
  });
  // The saved day is put back, so the store's current day is the same after the graph is filled.
  climate.SetToday(today);
}

// Statistic j of the monthly rain: 1 mean, 2 minimum, then percentiles 5, 10, 25, 50, 75, 90, 95.
constexpr int StatMean = 1, StatP10 = 4, StatP25 = 5, StatMedian = 6, StatP75 = 7, StatP90 = 8;

}  // namespace

void FillDayLengthGraph(TKWGraph2& g, TClimate& climate) {
  Start(g, 1, 364, "Day length", "Day of year", "Hours", {"Day length"});
  // The value is divided by 3600 to give hours, so 43200 becomes 12.
  DoyGeometry(g, climate, [](const TClimate& c) { return static_cast<Single>(c.GetDayLength()) / 3600.0f; });
}

void FillClearSkyGraph(TKWGraph2& g, TClimate& climate) {
  Start(g, 1, 364, "Clear-sky radiation", "Day of year", "MJ m-2 d-1", {"Clear-sky radiation"});
  DoyGeometry(g, climate, [](const TClimate& c) { return c.GetRSclear() / 1.0e6f; });
}

void FillRainGraph(TKWGraph2& g, const TClimate& climate, TRainGraphKind kind) {
  const TClimateSummary& s = climate.Summary();
  std::vector<std::pair<std::string, int>> curves;
  switch (kind) {
    case TRainGraphKind::Percentiles:
      curves = {{"10%", StatP10}, {"25%", StatP25}, {"50%", StatMedian}, {"75%", StatP75}, {"90%", StatP90}};
      break;
    case TRainGraphKind::MeanMedian:
      curves = {{"Mean", StatMean}, {"Median", StatMedian}};
      break;
    case TRainGraphKind::Mean:
      curves = {{"Mean", StatMean}};
      break;
    case TRainGraphKind::Median:
      curves = {{"Median", StatMedian}};
      break;
  }
  std::vector<std::string> key;
  for (const auto& c : curves) key.push_back(c.first);
  // Without a good summary the graph starts with no curves, but it keeps its title and key.
  Start(g, s.GoodSummary ? static_cast<int>(curves.size()) : 0, 11, "Monthly rain", "Month", "mm", key);
  if (!s.GoodSummary) return;
  // curves[i].second picks the statistic column. For Percentiles, curve 1 is the 10% line, taken
  // from column StatP10 (4) of each month's row.
  for (std::size_t i = 0; i < curves.size(); ++i)
    MonthCurve(g, static_cast<int>(i) + 1, [&](int m) { return s.pcRain[m][curves[i].second]; });
}

void FillClimGraph(TKWGraph2& g, const TClimate& climate, TClimGraphKind kind) {
  const TClimateSummary& s = climate.Summary();
  const bool good = s.GoodSummary;
  switch (kind) {
    case TClimGraphKind::Temperature:
      Start(g, good ? 5 : 0, 364, "Temperature", "Day of year", "°C",
            {"Lowest min", "Mean min", "Mean", "Mean max", "Highest max"});
      if (!good) return;
      DoyCurve(g, 1, [&](int k) { return s.mnTmn[k]; });
      DoyCurve(g, 2, [&](int k) { return s.avTmn[k]; });
      DoyCurve(g, 3, [&](int k) { return s.avTmean[k]; });
      DoyCurve(g, 4, [&](int k) { return s.avTmx[k]; });
      DoyCurve(g, 5, [&](int k) { return s.mxTmx[k]; });
      return;
    case TClimGraphKind::Radiation:
      Start(g, good ? 3 : 0, 364, "Solar radiation", "Day of year", "MJ m-2 d-1", {"Lowest", "Mean", "Highest"});
      if (!good) return;
      DoyCurve(g, 1, [&](int k) { return s.avRSmn[k] / 1.0e6f; });
      DoyCurve(g, 2, [&](int k) { return s.avRSmean[k] / 1.0e6f; });
      DoyCurve(g, 3, [&](int k) { return s.avRSmx[k] / 1.0e6f; });
      return;
    case TClimGraphKind::Transpiration:
      Start(g, good ? 3 : 0, 364, "Potential transpiration", "Day of year", "mm d-1", {"C3", "C4", "FAO56"});
      if (!good) return;
      DoyCurve(g, 1, [&](int k) { return s.avTranspC3[k]; });
      DoyCurve(g, 2, [&](int k) { return s.avTranspC4[k]; });
      DoyCurve(g, 3, [&](int k) { return s.avFAO56[k]; });
      return;
    case TClimGraphKind::RainSurplus:
      Start(g, good ? 1 : 0, 11, "Rainfall surplus", "Month", "mm", {"Mean rain - FAO56"});
      if (!good) return;
      // The surplus is the month's mean rain less its mean FAO56 value, so a negative value is a
      // deficit.
      MonthCurve(g, 1, [&](int m) { return s.pcRain[m][StatMean] - s.mn_avFAO56[m]; });
      return;
    case TClimGraphKind::TempSum:
      Start(g, good ? 1 : 0, 11, "Temperature sum", "Month", "°C d", {"Temperature sum"});
      if (!good) return;
      MonthCurve(g, 1, [&](int m) { return s.mn_avTsum[m]; });
      return;
  }
}

}  // namespace verda::ui
