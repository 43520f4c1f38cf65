// Data ranges, axis scaling, axis positions and ticks of the graph control.
#include <algorithm>
#include <cmath>
#include <limits>

#include "results/KWGraph2.h"

namespace verda {

namespace {

constexpr double Near = 0.0001;
constexpr int MaxTicks = 1000;

struct TRange {
  // Starts inverted, so Empty holds until a finite value is added.
  double Mn = std::numeric_limits<double>::infinity();
  double Mx = -std::numeric_limits<double>::infinity();
  void Add(double v) {
    // NaN and infinite values are left out of the range.
    if (!std::isfinite(v)) return;
    Mn = std::min(Mn, v);
    Mx = std::max(Mx, v);
  }
  bool Empty() const { return Mn > Mx; }
};

}  // namespace

void TKWGraph2::CalcRanges() {
  int lo = 0, hi = NoPts();
  if (LimitPoints) {
    lo = std::clamp<int>(MinPoint, 0, NoPts());
    hi = std::clamp<int>(MaxPoint, 0, NoPts());
    if (lo > hi) std::swap(lo, hi);
  }
  TRange xr, yr;
  for (int k = 1; k <= NoCurves(); ++k) {
    for (int j = 0; j <= NoPts(); ++j) {
      const bool inLimits = j >= lo && j <= hi;
      // A date graph's x range always spans every point, so the calendar axis does not change with
      // the point limits.
      if (inLimits || DateGraph()) xr.Add(x[k][j]);
      if (inLimits) yr.Add(y[k][j]);
    }
  }
  if (ShowUserData) {
    const int sets = std::clamp<int>(NoUserDataSets, 0, MaxGraphCurves);
    const int pts = std::clamp<int>(NoUserDataPts, 0, MaxGraphPoint);
    for (int s = 1; s <= sets; ++s) {
      for (int j = 0; j <= pts; ++j) {
        if (std::fabs(yUser[s][j]) <= Near) continue;
        yr.Add(yUser[s][j]);
        // Observations widen the x range only on a depth graph; elsewhere an observation outside
        // the curves' x span lies off the plot.
        if (DepthGraph()) xr.Add(xUser[s][j]);
      }
    }
  }
  FXS.Mn = xr.Empty() ? 0 : xr.Mn;
  FXS.Mx = xr.Empty() ? 0 : xr.Mx;
  FYS.Mn = yr.Empty() ? 0 : yr.Mn;
  FYS.Mx = yr.Empty() ? 0 : yr.Mx;
  // Keeps the raw data range before ScaleAxes rounds it.
  xMn_old = static_cast<Single>(FXS.Mn);
  xMx_old = static_cast<Single>(FXS.Mx);
}

void TKWGraph2::ScaleAxes() {
  DateMonthInc = false;
  FDateOk = true;
  FDateTicks.clear();
  if (DateGraph()) {
    TDateAxis a = ScaleDateAxis(FXS.Mn, FXS.Mx);
    if (a.Ok) {
      // A date axis takes its ticks ready-made from ScaleDateAxis; precision 0.
      FXS = {a.Mn, a.Mx, static_cast<double>(a.Incr), a.ShowAll, 0};
      DateMonthInc = a.MonthInc;
      FDateTicks = std::move(a.Ticks);
    } else {
      FDateOk = false;
      // When the date axis cannot be scaled, the x axis falls back to a numeric scale and a
      // message is recorded for the caller.
      FDrawing.Messages.push_back("Graph error");
      FXS = ScaleAxis(FXS.Mn, FXS.Mx, XRangeMn(), false);
    }
  } else if (MonthGraph()) {
    // A month axis runs from its first x by NoPts steps of 1, with at least one step: Mn 1 and
    // NoPts 11 give 12.
    FXS.Mx = FXS.Mn + std::max(1, NoPts());
    FXS.Incr = 1;
    FXS.ShowAll = true;
    FXS.Prec = 0;
  } else {
    FXS = ScaleAxis(FXS.Mn, FXS.Mx, XRangeMn(), XZeroOrigin());
    if (YearGraph()) {
      // Years are whole numbers, so increments below 1 are raised to 1 and no decimals are shown.
      if (FXS.Incr < 1) FXS.Incr = 1;
      FXS.Prec = 0;
    }
  }
  FYS = ScaleAxis(FYS.Mn, FYS.Mx, YRangeMn(), YZeroOrigin());
  xMn = static_cast<Single>(FXS.Mn);
  xMx = static_cast<Single>(FXS.Mx);
  xIncr = static_cast<Single>(FXS.Incr);
  xPrec = FXS.Prec;
  ShowAllNumbers_x = FXS.ShowAll;
  yMn = static_cast<Single>(FYS.Mn);
  yMx = static_cast<Single>(FYS.Mx);
  yIncr = static_cast<Single>(FYS.Incr);
  yPrec = FYS.Prec;
  ShowAllNumbers_y = FYS.ShowAll;
}

void TKWGraph2::PlaceAxes() {
  // A zero x origin means nothing on a date or month axis, whose first tick is a calendar date.
  const bool numericX = !DateGraph() && !MonthGraph();
  FXOrigin = numericX && XZeroOrigin() ? 0 : FXS.Mn;
  FYOrigin = YZeroOrigin() ? 0 : FYS.Mn;
  xOrigin = static_cast<Single>(FXOrigin);
  yOrigin = static_cast<Single>(FYOrigin);
  // A depth graph, or an origin at the top of the y scale, puts the x axis on the plot's top edge.
  if (DepthGraph() || std::fabs(FYOrigin - FYS.Mx) <= Near)
    XAxisPosn = TxAxisPosn::XAxisTop;
  else if (std::fabs(FYOrigin - FYS.Mn) <= Near)
    XAxisPosn = TxAxisPosn::XAxisBottom;
  else
    XAxisPosn = TxAxisPosn::XAxisMiddle;
  if (std::fabs(FXOrigin - FXS.Mn) <= Near)
    YAxisPosn = TyAxisPosn::YAxisLeft;
  else if (std::fabs(FXOrigin - FXS.Mx) <= Near)
    YAxisPosn = TyAxisPosn::YAxisRight;
  else
    YAxisPosn = TyAxisPosn::YAxisMiddle;
}

void TKWGraph2::MakeTicks() {
  // sign -1 prints depths, held as negative values, as distances below the surface.
  auto numeric = [](const TAxisScale& s, std::vector<TTick>& ticks, double sign) {
    ticks.clear();
    if (!(s.Incr > 0)) return;
    // Counts whole steps with a small tolerance for rounding: Mn 0, Mx 1, Incr 0.2 gives 5, so 6
    // ticks.
    const double n = std::floor((s.Mx - s.Mn) / s.Incr + Near);
    for (int i = 0; i <= n && i < MaxTicks; ++i) {
      const double v = s.Mn + i * s.Incr;
      // Without ShowAll, only every second tick starts labelled; ThinLabels later sets the final
      // labelling.
      ticks.push_back({v, FormatAxisNumber(sign * v, s.Prec), s.ShowAll || i % 2 == 0});
    }
  };
  if (DateGraph()) {
    FXTicks.clear();
    for (std::size_t i = 0; i < FDateTicks.size(); ++i) {
      const TDateTime t = FDateTicks[i];
      FXTicks.push_back({t, FormatDateLabel(t, ShowDay(), ShowYear(), ShowCentury()),
                         FXS.ShowAll || i % 2 == 0});
    }
  } else {
    numeric(FXS, FXTicks, 1);
  }
  numeric(FYS, FYTicks, DepthGraph() ? -1 : 1);
}

int TKWGraph2::Col(double v) const {
  const double range = FXS.Mx - FXS.Mn;
  if (range == 0) return (GraphRect.Left + GraphRect.Right) / 2;
  // Linear map of Mn..Mx onto Left..Right: Mn 0, Mx 10, Left 50, Right 150 and v 2.5 give
  // (375+375)/10, column 75.
  const double c = ((v - FXS.Mn) * GraphRect.Right + GraphRect.Left * (FXS.Mx - v)) / range;
  // Clamping keeps huge or far-off values within int range before the cast.
  return static_cast<int>(std::clamp(std::round(c), -1e6, 1e6));
}

int TKWGraph2::Row(double v) const {
  const double range = FYS.Mx - FYS.Mn;
  if (range == 0) return (GraphRect.Top + GraphRect.Bottom) / 2;
  // Rows run downwards, so Mx maps to Top and Mn to Bottom.
  const double r = ((FYS.Mx - v) * GraphRect.Bottom + GraphRect.Top * (v - FYS.Mn)) / range;
  return static_cast<int>(std::clamp(std::round(r), -1e6, 1e6));
}

int TKWGraph2::XAxisRow() const {
  switch (XAxisPosn) {
    case TxAxisPosn::XAxisTop: return GraphRect.Top;
    case TxAxisPosn::XAxisBottom: return GraphRect.Bottom;
    // A middle axis crosses the y origin's row.
    default: return Row(FYOrigin);
  }
}

int TKWGraph2::YAxisCol() const {
  switch (YAxisPosn) {
    case TyAxisPosn::YAxisLeft: return AxisLeft();
    case TyAxisPosn::YAxisRight: return AxisRight();
    default: return Col(FXOrigin);
  }
}

}  // namespace verda
