/*
 * Chooses round axis limits and increments for numeric and date axes and formats their labels.
 * ScaleAxis brings the range to about 10..100 by a power of ten, chooses an increment band there,
 * and scales back. ScaleDateAxis uses month ticks for spans under 35 months; longer spans get year
 * ticks, with a year count scaled by ScaleAxis. Quotients within SnapTolerance of a whole number
 * snap to it, so float noise does not add an extra increment.
 */
#include "results/GraphScale.h"

#include <algorithm>
#include <cmath>

#include "model/KWUtils.h"

namespace verda {

namespace {

constexpr double SnapTolerance = 0.0001;

double RoundUpTo(double v, double inc) {
  const double q = v / inc;
  const double r = std::round(q);
  // Snapping example: 20.00005 / 2 = 10.000025 snaps to 10 and gives 20, not 22.
  return (std::fabs(q - r) <= SnapTolerance ? r : std::ceil(q)) * inc;
}

double RoundDownTo(double v, double inc) {
  const double q = v / inc;
  const double r = std::round(q);
  return (std::fabs(q - r) <= SnapTolerance ? r : std::floor(q)) * inc;
}

// Power of ten that brings a range of this width to between about 10 and 100.
int ScaleExponent(double range) {
  // The 0.999 factor keeps an exact power of ten in the upper band: range 100 gives b = 0 (stays
  // 100) rather than b = -1 (10).
  const double arg = 0.999 * range;
  // Zero, negative, NaN or infinite ranges fall back to exponent 1.
  if (!(arg > 0) || !std::isfinite(arg)) return 1;
  const double L = std::log10(arg);
  if (!std::isfinite(L)) return 1;
  // Truncating L - 1 floors a negative L: range 0.05 gives L = -1.30, k = -2, b = 3, scaled range
  // 50.
  const double k = L >= 0 ? std::trunc(L) : std::trunc(L - 1);
  return static_cast<int>(1 - k);
}

bool ValidDate(double d) {
  return std::isfinite(d) && d >= EncodeDate(1, 1, 1) && d < EncodeDate(9999, 12, 31);
}

}  // namespace

TAxisScale ScaleAxis(double mn, double mx, double rangeMn, bool zeroOrigin) {
  TAxisScale s;
  if (zeroOrigin && mn > 0) mn = 0;
  // A maximum at or below zero becomes 0, so such an axis always reaches up to zero.
  if (mx <= 0) mx = 0;
  if (mx - mn < rangeMn) {
    // Narrow all-negative data is widened downwards from zero instead of upwards.
    if (mx <= 1e-6 && mn < -1e-5) {
      mx = 0;
      mn = -rangeMn;
    } else if (zeroOrigin) {
      mx = rangeMn;
    } else {
      mx = mn + rangeMn;
    }
  }
  // Example ScaleAxis(0, 37, 1, false): b = 0, f = 1; 37 falls in (25, 60], so the increment is 5,
  // the limits are 0..40 and only every other tick is labelled.
  const int b = ScaleExponent(std::max(mx - mn, rangeMn));
  const double f = std::pow(10.0, b);
  mn *= f;
  mx *= f;
  double inc = 1;
  auto apply = [&](double increment) {
    inc = increment;
    mx = RoundUpTo(mx, inc);
    mn = RoundDownTo(mn, inc);
  };
  // The bands are checked in order on the range after each rounding, so widening by one increment
  // can push it into the next band, where it is rounded again; the small excess over 14, 25, 60
  // and 120 absorbs float error.
  if (mx - mn <= 14.000014) apply(2);
  if (mx - mn > 14.000014 && mx - mn <= 25.000025) apply(5);
  if (mx - mn > 25.000025 && mx - mn <= 60.00006) {
    apply(5);
    s.ShowAll = false;
  }
  if (mx - mn > 60.00006 && mx - mn <= 120.00012) apply(20);
  if (mx - mn > 120.00012) apply(50);
  s.Mn = mn / f;
  s.Mx = mx / f;
  s.Incr = inc / f;
  // Decimals follow the scaling: f = 1000 (b = 3) gives 3 decimals, while b <= 0 gives none.
  s.Prec = b >= 1 ? b : 0;
  return s;
}

TDateTime AddMonths(TDateTime firstOfMonth, int n) {
  const TDateParts p = DecodeDate(firstOfMonth);
  const int m = p.Month - 1 + n;
  // Floor division for negative m: January with n = -1 gives m = -1, year - 1 and month 12.
  const int year = p.Year + (m >= 0 ? m / 12 : -((11 - m) / 12));
  const int month = ((m % 12) + 12) % 12 + 1;
  TDateTime r = 0;
  // NaN marks a month outside the encodable dates; ScaleDateAxis then leaves Ok false.
  if (!TryEncodeDate(year, month, 1, r)) return std::nan("");
  return r;
}

TDateAxis ScaleDateAxis(TDateTime mn, TDateTime mx) {
  TDateAxis a;
  if (!ValidDate(mn) || !ValidDate(mx + 1) || mx < mn) return a;
  const TDateParts first = DecodeDate(mn);
  const TDateTime end = mx + 1;  // the last day is drawn up to the start of the next
  const TDateParts after = DecodeDate(end);
  // The end lies inside a month unless it is that month's first midnight: mx = 31 January gives
  // end 1 February, not inside, so one month.
  const bool endInside = after.Day > 1 || end != std::floor(end);
  int months = (after.Year - first.Year) * 12 + after.Month - first.Month + (endInside ? 1 : 0);
  months = std::max(months, 1);
  if (months < 35) {
    a.MonthInc = true;
    // Example: 10 months give Incr 3, 4 steps, an axis of 12 months and 5 ticks.
    a.Incr = months <= 4 ? 1 : months <= 8 ? 2 : months <= 15 ? 3 : 6;
    const int steps = (months + a.Incr - 1) / a.Incr;
    a.Mn = EncodeDate(first.Year, first.Month, 1);
    a.Mx = AddMonths(a.Mn, steps * a.Incr);
    for (int i = 0; i <= steps; ++i) a.Ticks.push_back(AddMonths(a.Mn, i * a.Incr));
  } else {
    a.MonthInc = false;
    const bool intoYear = after.Month > 1 || endInside;
    const int years = after.Year - first.Year + (intoYear ? 1 : 0);
    // Example: 5 years scale by 10 to 50, increment 5 gives 0.5 back, lround makes it 1; span 5
    // and ShowAll false.
    const TAxisScale s = ScaleAxis(0, years, 1, true);
    a.Incr = std::max(1, static_cast<int>(std::lround(s.Incr)));
    a.ShowAll = s.ShowAll;
    const int span = static_cast<int>(std::ceil(s.Mx - SnapTolerance));
    TDateTime last = 0;
    if (!TryEncodeDate(first.Year + span, 1, 1, last)) return a;
    a.Mn = EncodeDate(first.Year, 1, 1);
    a.Mx = last;
    for (int y = 0; y <= span; y += a.Incr) a.Ticks.push_back(EncodeDate(first.Year + y, 1, 1));
  }
  for (TDateTime t : a.Ticks)
    if (!std::isfinite(t)) return a;
  a.Ok = std::isfinite(a.Mx);
  return a;
}

std::string FormatAxisNumber(double v, int prec) {
  // A tiny negative value loses its sign before formatting.
  if (std::fabs(v) <= SnapTolerance) v = std::fabs(v);
  std::string s = FormatFixed(v, 0, prec);
  // A negative value that rounds to zero at these decimals prints without its sign.
  if (s.front() == '-' && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
  return s;
}

std::string FormatDateLabel(TDateTime d, bool showDay, bool showYear, bool showCentury) {
  const TDateParts p = DecodeDate(d);
  std::string s;
  if (showDay) {
    s.append(std::to_string(p.Day));
    s.push_back('/');
  }
  // The month always has two digits and the day none extra: 5 March 2021 with all parts is
  // 5/03/2021.
  if (p.Month < 10) s.push_back('0');
  s.append(std::to_string(p.Month));
  if (showYear) {
    const int year = showCentury ? p.Year : p.Year % 100;
    s.push_back('/');
    if (!showCentury && year < 10) s.push_back('0');
    s.append(std::to_string(year));
  }
  return s;
}

}  // namespace verda
