/*
 * Checks climate inputs against physical limits and returns a message naming the first refused
 * value, or an empty string when all checks pass. ImpossibleClimateParam looks at the driver
 * parameters alone. ImpossibleClimateRecord checks the site, walks the stored days in date order
 * until the first bad day, then re-applies the current day. Each test is a negated comparison, so
 * a NaN fails it too.
 */
#include "model/ClimateChecks.h"

#include <cmath>

#include "model/KWUtils.h"

namespace verda {

namespace {

std::string DayText(TDateTime d) {
  const TDateParts p = DecodeDate(d);
  return std::to_string(p.Year) + "-" + (p.Month < 10 ? "0" : "") + std::to_string(p.Month) + "-" +
         (p.Day < 10 ? "0" : "") + std::to_string(p.Day);
}

}  // namespace

std::string ImpossibleClimateParam(const TClimateParams& p) {
  if (!(p.CO2_const_value > 0) || !std::isfinite(p.CO2_const_value))
    return "The CO2 concentration " + FormatShortest(p.CO2_const_value) + " ppm is not above 0";
  if (!(p.WS_const_value >= 0) || !std::isfinite(p.WS_const_value))
    return "The wind speed " + FormatShortest(p.WS_const_value) + " m/s is not a speed of 0 or more";
  // Index 0 is checked as well as months 1..12, and its message names no month.
  for (int m = 0; m <= 12; ++m)
    if (p.RainHours[m] < 1 || p.RainHours[m] > 24)
      return "The rain hours " + std::to_string(p.RainHours[m]) + (m == 0 ? "" : " of month " + std::to_string(m)) +
             " are outside 1 to 24";
  return {};
}

std::string ImpossibleClimateRecord(TClimate& climate) {
  const TClimateParams& p = climate.Params();
  if (!(std::fabs(p.lat) <= 90)) return "The latitude " + FormatShortest(p.lat) + " is beyond the poles (-90 to 90)";
  if (!(p.elevation >= LowestElevation) || !std::isfinite(p.elevation))
    return "The elevation " + FormatShortest(p.elevation) + " m is below the lowest land (" + FormatShortest(LowestElevation) + " m)";
  std::string refused;
  const TClimateDates& dates = climate.Dates();
  const TClimateDays& days = climate.Days();
  for (TDateTime d = dates.dt_start; d <= dates.dt_end && refused.empty(); d += 1) {
    const Integer slot = climate.SlotOf(d);
    const Single rain = days.FRain[slot], tmx = days.FTmx[slot], tmn = days.FTmn[slot];
    // Example: a maximum of 14.95 C against a minimum of 15.0 C passes, while 14.8 C is refused.
    if (!(rain >= 0))
      refused = "The rain of " + DayText(d) + ", " + FormatShortest(rain) + " mm, is below 0";
    else if (!(tmx >= tmn - TemperatureRounding))
      refused = "The maximum temperature of " + DayText(d) + ", " + FormatShortest(tmx) + " C, is below its minimum, " +
                FormatShortest(tmn) + " C";
  }
  // Today's index and day of the year follow the period as it is now.
  climate.SetToday(climate.Today());
  return refused;
}

}  // namespace verda
