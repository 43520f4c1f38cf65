/*
 * Reads one graph definition's curves out of the result store and writes them into a graph
 * control. First the axis kind, legends, title, key, colours and line types are set. Then points
 * are filled by the definition's kind: yearly values, monthly or day-of-year statistics, one
 * year's days or month ends, or a soil profile on one day. A local reader turns missing items,
 * units, subs or years into zeros, so gaps in the store never stop a fill. The display's year and
 * day are first clamped into the stored period.
 */
#include "results/GraphFill.h"

#include <algorithm>
#include <cmath>

#include "farm/GHGFactorPresets.h"
#include "farm/KWSim.h"
#include "model/KWUtils.h"
#include "results/GraphScale.h"

namespace verda {

namespace {

// Store statistic index for statistics curves 1..8; StatOfCurve maps curve k to entry k - 1.
constexpr Integer StatIndex[8] = {0, 5, 1, 3, 4, 6, 7, 9};
// Day-of-year statistics are drawn for 365 days, so day 366 of a leap year is not plotted.
constexpr Integer DayStatPoints = 365;
constexpr int DayStatYear = 2001;  // day-of-year graphs are drawn over this (common) year

const TSt_array& Family(const TGrData& d, const TStorage& st) {
  // Depth is tested first, so a depth graph reads the paddock layer results whatever its other
  // flags say.
  if (d.GrDepth) return st.St_pdk_L;
  if (d.ClimateGraph()) return st.St_clm;
  if (d.AnimalGraph()) return st.St_an;
  return st.St_pdk;
}

// The stored unit the display shows for the definition's family (0: whole farm or herd).
Integer UnitOf(const TGrData& d, const TStorage& st, const TGraphDisplay& display) {
  // Climate graphs always read unit 0; for the others a display number of 0 stays unit 0, and any
  // other number is mapped to its stored item number.
  if (d.ClimateGraph()) return 0;
  if (d.AnimalGraph()) return display.Animal > 0 ? st.fnItemNo_an(display.Animal) : 0;
  return display.Paddock > 0 ? st.fnItemNo_pdk(display.Paddock) : 0;
}

Integer ClampYear(const TStorage& st, Integer year) {
  const TStorage_dates& dt = st.Dates();
  // When yr_end precedes yr_start the upper limit becomes yr_start, so std::clamp still gets low
  // <= high.
  return std::clamp<Integer>(year, dt.yr_start, std::max<Integer>(dt.yr_start, dt.yr_end));
}

// The day of a profile: the display's day of its year, inside the stored period.
TDateTime ProfileDate(const TStorage& st, const TGraphDisplay& display) {
  const Integer year = ClampYear(st, display.Year);
  // Day 366 survives only in a leap year; day 366 of 2001 becomes 365, 31 December.
  const Integer doy = std::clamp<Integer>(display.DayOfYear, 1, IsLeapYear(year) ? 366 : 365);
  const TDateTime d = EncodeDate(year, 1, 1) + doy - 1;
  // A date in a partly simulated year is moved to the first or last whole simulated day.
  return std::clamp(d, std::floor(st.Dates().dt_start), std::floor(st.Dates().dt_end));
}

// Reads item values of one unit; items or units the store does not hold read 0.
class TItemReader {
 public:
  TItemReader(const TSt_array& family, Integer unit) : FFamily(family), FUnit(unit) {}
  const TSt_data* Item(Integer item) const {
    if (item < 0 || item >= static_cast<Integer>(FFamily.size())) return nullptr;
    const TSt_data& data = FFamily[static_cast<std::size_t>(item)];
    // Null for a unit beyond the item's units or for an item with no stored years, besides an
    // index outside the family.
    return FUnit < data.Units() && data.Years() > 0 ? &data : nullptr;
  }
  Single Get(Integer item, Integer sub, Integer year, Integer doy) const {
    const TSt_data* data = Item(item);
    if (data == nullptr || sub >= data->Subs()) return 0;
    // The year is indexed from the item's own first stored year; years outside it read 0 and are
    // never passed to Getx.
    const Integer yi = year - data->Dates().yr_start;
    return yi >= 0 && yi < data->Years() ? data->Getx(FUnit, sub, year, doy) : 0;
  }
  Single StatMonth(Integer item, Integer mn, Integer i) const {
    const TSt_data* data = Item(item);
    // Statistics are always read from sub 0 of the item.
    return data == nullptr ? 0 : data->GetStats_mn(FUnit, 0, mn, i);
  }
  Single StatDay(Integer item, Integer doy, Integer i) const {
    const TSt_data* data = Item(item);
    return data == nullptr ? 0 : data->GetStats_doy(FUnit, 0, doy, i);
  }

 private:
  const TSt_array& FFamily;
  Integer FUnit;
};

// Soil layers of the displayed paddock (the first stored one for the whole farm) with their mid
// depths, for profile graphs.
const TSoilParams* ProfileSoil(const TStorage& st, const TGraphDisplay& display) {
  TKWsim* sim = st.stKWsim();
  // Null here makes FillGraph draw a profile with no layers.
  if (sim == nullptr || st.NoPdks() < 1) return nullptr;
  const Integer unit = display.Paddock > 0 ? st.fnItemNo_pdk(display.Paddock) : 0;
  // The whole farm (unit 0) falls back to stored unit 1; fnPdkNo turns the stored unit into the
  // paddock number passed to Paddock.
  return &sim->Paddock(st.fnPdkNo(unit > 0 ? unit : 1)).Water().SoilParams();
}

void SetGraphKind(const TGrData& d, TKWGraph2& g) {
  g.SetGraphType(d.GrType);
  g.SetYearGraph(d.GrKind == gkAnnual);
  g.SetMonthGraph(d.GrKind == gkMonthStats);
  // Day-statistics graphs also use a date axis, drawn over the fixed DayStatYear, which is why
  // their year is hidden below.
  g.SetDateGraph(d.GrKind == gkDaily || d.GrKind == gkMonthEnd || d.GrKind == gkDayStats);
  g.SetDepthGraph(d.GrDepth);
  g.SetShowYear(d.GrKind != gkDayStats);
  g.SetShowDay(true);
  g.SetXZeroOrigin(false);
  // Bars stand on zero so that their heights compare.
  g.SetYZeroOrigin(d.GrType == TGraphType::Bar);
  g.SetYRangeMn(d.YRangeMn);
  g.SetXLegend(d.xLeg);
  g.SetYLegend(d.yLeg);
  g.LimitPoints = false;
  g.ShowUserData = false;
}

}  // namespace

// Curves outside 1..8 get statistic 0, the same as curve 1.
Integer StatOfCurve(Integer k) { return k >= 1 && k <= 8 ? StatIndex[k - 1] : 0; }

std::vector<Integer> DrawnCurves(const TGrData& d) {
  std::vector<Integer> drawn;
  // The count is capped at MaxGraphCurves so that k stays inside the 1-based curve arrays.
  for (Integer k = 1; k <= std::min<Integer>(d.NoCrvs, MaxGraphCurves); ++k)
    if (d.ImplementCurve[k]) drawn.push_back(k);
  return drawn;
}

std::string GraphTitle(const TGrData& d, const TGraphDisplay& display, const TStorage& st) {
  const std::vector<Integer> drawn = DrawnCurves(d);
  // Exactly one drawn curve gives that curve's entry as title; otherwise entry 0, the graph's own
  // title.
  std::string title = TGrData::Entry(d.CurveTitle, drawn.size() == 1 ? drawn[0] : 0);
  // The factors text is added only when the definition asks for it and the storage has a
  // simulation.
  if (d.ShowsGHGFactors && st.stKWsim() != nullptr) title += " (" + GHGFactorsText(st.stKWsim()->GHGfactors()) + ")";
  if (d.GrKind == gkDaily || d.GrKind == gkMonthEnd) title += ": " + std::to_string(ClampYear(st, display.Year));
  if (d.GrKind == gkProfile) title += ": " + FormatDateLabel(ProfileDate(st, display), true, true, true);
  return title;
}

void FillGraph(const TGrData& d, const TStorage& st, const TGraphDisplay& display, const TCurvePalette& palette,
               TKWGraph2& g) {
  SetGraphKind(d, g);
  g.SetTitle(GraphTitle(d, display, st));
  const std::vector<Integer> drawn = DrawnCurves(d);
  const Integer n = static_cast<Integer>(drawn.size());
  // Graph curves are renumbered 1..n: when definition curves 2 and 5 are drawn, they become graph
  // curves 1 and 2.
  g.SetNoCurves(n);
  std::vector<std::string> keys;
  for (Integer i = 1; i <= n; ++i) {
    const Integer k = drawn[static_cast<std::size_t>(i - 1)];
    keys.push_back(TGrData::Entry(d.CurveLegend, k));
    // A colour index outside 1..10 takes the nearest end of the palette.
    g.SetLineColor(i, palette[std::clamp<Integer>(d.LC[k], 1, 10)]);
    g.SetLineType(i, d.LT[k]);
    g.SetInKey(i, true);
  }
  // The key is padded with empty texts up to MaxGraphCurves entries.
  for (Integer i = n + 1; i <= MaxGraphCurves; ++i) keys.push_back(std::string());
  g.SetKeyText(keys);
  // A single curve needs no key; its name is in the title.
  g.SetShowKey(n > 1);

  const TStorage_dates& dt = st.Dates();
  const TItemReader reader(Family(d, st), UnitOf(d, st, display));
  // sf scales the plotted values: y for every kind except profiles, where it scales x.
  const double sf = d.sf;
  // Writes point j of every drawn curve from the value of definition curve k.
  auto put = [&](Integer j, double xv, auto value) {
    for (Integer i = 1; i <= n; ++i) {
      g.x[i][j] = static_cast<Single>(xv);
      // value receives the definition curve number, which indexes CrvID.
      g.y[i][j] = static_cast<Single>(value(drawn[static_cast<std::size_t>(i - 1)]) * sf);
    }
  };
  Integer points = 0;
  switch (d.GrKind) {
    case gkAnnual:
      // The loop stops after point MaxGraphPoint, so at most 401 points fill indices 0..400.
      for (Integer yr = dt.yr_start; yr <= dt.yr_end && points <= MaxGraphPoint; ++yr, ++points)
        put(points, yr, [&](Integer k) { return reader.Get(d.CrvID[k], 0, yr, 0); });
      break;
    case gkMonthStats:
      for (Integer mn = 1; mn <= 12; ++mn, ++points)
        put(points, mn, [&](Integer k) { return reader.StatMonth(d.CrvID[1], mn, StatOfCurve(k)); });
      break;
    case gkDaily: {
      const Integer year = ClampYear(st, display.Year);
      // Only simulated days of the year are plotted; a run starting 15 March gives a first point
      // on 15 March.
      const TDateTime first = std::max(EncodeDate(year, 1, 1), std::floor(dt.dt_start));
      const TDateTime last = std::min(EncodeDate(year, 12, 31), std::floor(dt.dt_end));
      for (TDateTime day = first; day <= last && points <= MaxGraphPoint; day += 1, ++points)
        put(points, day, [&](Integer k) { return reader.Get(d.CrvID[k], 0, year, DayOfYear(day)); });
      break;
    }
    case gkMonthEnd: {
      const Integer year = ClampYear(st, display.Year);
      // The second pass runs only when the first produced no points.
      for (int pass = 0; pass < 2 && points == 0; ++pass)
        for (Integer mn = 1; mn <= 12; ++mn) {
          const TDateTime end = EncodeDate(year, mn, DaysOfMonth(year, mn));
          // Months whose last day was simulated; all twelve when the year has none.
          if (pass == 0 && (end < std::floor(dt.dt_start) || end > std::floor(dt.dt_end))) continue;
          // Each point is placed mid-month on the 15th but carries the value of the month's last
          // day.
          put(points++, EncodeDate(year, mn, 15), [&](Integer k) { return reader.Get(d.CrvID[k], 0, year, DayOfYear(end)); });
        }
      break;
    }
    case gkDayStats:
      // x is the day in 2001, so every year's statistics share one calendar axis.
      for (Integer doy = 1; doy <= DayStatPoints; ++doy, ++points)
        put(points, EncodeDate(DayStatYear, 1, 1) + doy - 1,
            [&](Integer k) { return reader.StatDay(d.CrvID[1], doy, StatOfCurve(k)); });
      break;
    case gkProfile: {
      const TSoilParams* soil = ProfileSoil(st, display);
      const TDateTime day = ProfileDate(st, display);
      const Integer year = YearOfDate(day), doy = DayOfYear(day);
      // A null soil gives 0 layers, so soil is never dereferenced below; the layer count is capped
      // at MaxSoilLayers.
      const Integer layers = soil == nullptr ? 0 : std::min<Integer>(soil->NoSoilLayers, MaxSoilLayers);
      // A profile plots each curve's values along x against the layers' depths downwards.
      for (Integer L = 1; L <= layers; ++L, ++points)
        for (Integer i = 1; i <= n; ++i) {
          g.x[i][points] = static_cast<Single>(reader.Get(d.CrvID[drawn[static_cast<std::size_t>(i - 1)]], L, year, doy) * sf);
          // Mid-depths are negated so deeper layers lie lower on the y axis; sf is not applied to
          // depth.
          g.y[i][points] = -soil->zm[L];
        }
      break;
    }
    default:
      break;
  }
  if (points == 0) {
    // With nothing to plot, one zero point is written per curve so the graph still has a point.
    for (Integer i = 1; i <= n; ++i) g.x[i][0] = g.y[i][0] = 0;
    points = 1;
  }
  // SetNoPts takes the index of the last point: twelve months give 11.
  g.SetNoPts(points - 1);
}

}  // namespace verda
