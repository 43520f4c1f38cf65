// The daily drivers derived once per period: hourly rain, direct and diffuse light, sunshine,
// day and night temperatures and humidities, potential evaporation and transpiration.
#include <algorithm>
#include <cmath>

#include "model/Climate.h"
#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// Saturated vapour pressure (Pa) at temperature t (degrees C).
double SatVP(double t) { return 611.0 * std::exp(17.5 * t / (t + 241.0)); }

}  // namespace

void TClimate::Init() {
  // The same data always get the same hours of rain.
  FRandom.SetSeed(1);
  FSourceStamp = 0;
  FClimateSet = false;
  const std::int64_t n = Round(FDates.dt_end) - Round(FDates.dt_start) + 1;
  if (n <= 0 || n > MaxClimateDays) return;
  const TDateTime first = static_cast<TDateTime>(Round(FDates.dt_start));
  TDateParts day = DecodeDate(first);
  if (day.Year < 1 || day.Year > 9999 - MaxClimateDays / 365 - 1) {
    // Far outside the calendar the day of the year is counted from the day numbers.
    for (Integer v = 1; v <= n; ++v) {
      const TDateTime date = first + v - 1;
      DeriveDay(v, DecodeDate(date).Month, DayOfYear(date));
    }
  } else {
    // The calendar is walked a day at a time.
    Integer doy = DayOfYear(first);
    for (Integer v = 1; v <= n; ++v) {
      DeriveDay(v, day.Month, doy);
      if (day.Day < DaysOfMonth(day.Year, day.Month)) {
        ++day.Day;
        ++doy;
      } else if (day.Month < 12) {
        day.Day = 1;
        ++day.Month;
        ++doy;
      } else {
        day = {day.Year + 1, 1, 1};
        doy = 1;
      }
    }
  }
  FClimateSet = true;
}

void TClimate::DeriveDay(Integer v, Integer m, Integer d) {
  TClimateDays& c = D();
  const TClimateParams& p = FParams;

  // Rain falls evenly over h hours from a start hour drawn for every day, wet or dry.
  const Integer h = std::clamp(p.RainHoursFixed ? p.RainHours[0] : p.RainHours[m], 1, 24);
  const Integer s = FRandom.RandomInt(1, 25 - h);
  TSubDayArrayS& hourly = c.FRainSubDay[v];
  hourly.Fill(0.0f);
  for (Integer hr = s; hr <= s + h - 1; ++hr) hourly[hr] = static_cast<Single>(static_cast<double>(c.FRain[v]) / h);

  // Light: clear-sky mean photon flux split into direct beam and diffuse, scaled by sunshine.
  const Integer dayLength = FDayLength[d];
  const double rsClear = FRSclear[d];
  const double sinElev = FSinSolarElevation[d];
  // A day without daylight (polar night) has no clear-sky flux; any radiation on it counts as sun.
  const double pc = dayLength > 0 ? 2.0642201834862384 * rsClear / dayLength : 0.0;
  const double r = rsClear > 0 ? std::min(1.0, c.FRS[v] / rsClear) : (c.FRS[v] > 0 ? 1.0 : 0.0);
  c.FJsPPF[v] = static_cast<Single>(p.Js_frac_clear * sinElev * pc);
  c.FJdPPF[v] = static_cast<Single>((1.0 - p.Js_frac_clear * sinElev) * pc * r);
  c.FSunSecs[v] = static_cast<Integer>(Round(dayLength * r));

  c.FTmean[v] = static_cast<Single>((static_cast<double>(c.FTmn[v]) + c.FTmx[v]) * 0.5);
  c.FTday[v] = static_cast<Single>((static_cast<double>(c.FTmean[v]) + c.FTmx[v]) * 0.5);
  c.FTnight[v] = static_cast<Single>((static_cast<double>(c.FTmn[v]) + c.FTmean[v]) * 0.5);
  if (p.WS_const) c.FWS[v] = p.WS_const_value;
  if (p.CO2_const) c.FCO2[v] = p.CO2_const_value;

  const double vp = c.FVP[v];
  const double tDay = c.FTday[v];
  const double expDay = std::exp(17.5 * tDay / (tDay + 241.0));  // saturated pressure / 611 Pa
  const double esDay = 611.0 * expDay;
  const double esNight = SatVP(c.FTnight[v]);
  c.Fdvp_day[v] = static_cast<Single>(std::max(0.0, esDay - vp));
  c.FRHmn[v] = static_cast<Single>(std::min(1.0, vp / esDay));
  c.Fdvp_night[v] = static_cast<Single>(std::max(0.0, esNight - vp));
  c.FRHmx[v] = static_cast<Single>(std::min(1.0, vp / esNight));

  // Net radiation of the daylight period: short-wave gain less the net long-wave loss.
  const double rl = (0.34 - 0.14 * std::sqrt(vp / 1000.0)) * 5.67e-8 * std::pow(tDay + 273.15, 4) * (1.35 * r - 0.35);
  const double rn = 0.77 * c.FRS[v] - dayLength * rl;

  // Penman-Monteith terms for the daylight period.
  const double delta = expDay * 2576892.5 / ((tDay + 241.0) * (tDay + 241.0));
  const double rho = 352.9 / (273.3 + tDay);
  const double gamma = 1010.0 * FPatm / 1523900.0;
  const double ga = p.ga_0 + (static_cast<double>(p.ga_ref) - p.ga_0) * c.FWS[v] / 2.0;
  const double L = dayLength;
  constexpr double lambda = 2450000.0;
  constexpr double cp = 1010.0;
  const double drive = delta * rn + rho * cp * ga * c.Fdvp_day[v] * L;

  c.FEvapDay[v] = static_cast<Single>(std::max(0.0, ga * drive / (lambda * (ga * delta + ga * gamma))));
  auto transpiration = [&](double gc) {
    return static_cast<Single>(
        std::max(0.0, ga * gc * drive / (lambda * (ga * gc * delta + ga * gamma * (ga + gc)))));
  };
  c.FTranspC3[v] = transpiration(p.gcC3);
  c.FTranspC4[v] = transpiration(p.gcC4);
}

}  // namespace verda
