// Writing the climate store's summary and daily values as text, JSON and CSV.
#include "io/ClimateReport.h"

#include <charconv>
#include <cmath>

#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// Shortest text that reads back to the same float; JSON has no words for non-finite numbers.
void AppendFloat(std::string& s, Single v, const char* nonFinite) {
  // The nonFinite text is whatever the output form uses: "null" for JSON, "nan" for CSV and "?"
  // for the summary text.
  if (!std::isfinite(v)) {
    s += nonFinite;
    return;
  }
  char buf[32];
  // With no format given, to_chars writes the shortest text that reads back to the same value; 32
  // characters is enough for a float.
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  s.append(buf, res.ptr);
}

void AppendInt(std::string& s, std::int64_t v) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  s.append(buf, res.ptr);
}

template <typename Array>
void AppendJsonArray(std::string& s, const Array& a) {
  s += '[';
  bool first = true;
  for (const auto& v : a) {
    if (!first) s += ',';
    first = false;
    // The element type decides at compile time whether an entry is written as a float, with null
    // for non-finite values, or as an integer.
    if constexpr (std::is_floating_point_v<std::decay_t<decltype(v)>>) {
      AppendFloat(s, v, "null");
    } else {
      AppendInt(s, v);
    }
  }
  s += ']';
}

// The ten statistic names, in the order of the yrRainStats entries 1 to StatCount.
const char* const StatNames[StatCount] = {"Mean", "Min", "5%", "10%", "25%", "50%", "75%", "90%", "95%", "Max"};

}  // namespace

std::string IsoDate(TDateTime date) {
  const TDateParts p = DecodeDate(date);
  char buf[16];
  const auto two = [](char* at, int v) {
    at[0] = static_cast<char>('0' + v / 10);
    at[1] = static_cast<char>('0' + v % 10);
  };
  // The year is written by to_chars in up to eight characters; the month and day are zero-padded
  // to two digits, so 7 March 2001 gives "2001-03-07".
  const auto res = std::to_chars(buf, buf + 8, p.Year);
  char* at = res.ptr;
  *at++ = '-';
  two(at, p.Month);
  at += 2;
  *at++ = '-';
  two(at, p.Day);
  at += 2;
  return std::string(buf, at);
}

std::string ClimateSummaryText(const TClimate& climate) {
  const TClimateParams& p = climate.Params();
  const TClimateDates& d = climate.Dates();
  const TClimateSummary& s = climate.Summary();
  std::string t;
  t += "Site: latitude ";
  AppendFloat(t, p.lat, "?");
  t += ", elevation ";
  AppendFloat(t, p.elevation, "?");
  t += " m\n";
  t += "Data: " + IsoDate(d.dt_start) + " to " + IsoDate(d.dt_end) + " (" +
       std::to_string(Round(d.dt_end) - Round(d.dt_start) + 1) + " days)\n";
  // A complete-years range with its end before its start means no complete year.
  if (d.yr_end >= d.yr_start) {
    t += "Complete years: " + std::to_string(d.yr_start) + " to " + std::to_string(d.yr_end) + "\n";
  } else {
    t += "Complete years: none\n";
  }
  if (!s.GoodSummary) {
    t += "No summary: fewer than ten complete years\n";
    return t;
  }
  t += "\nAnnual rainfall (mm)\n";
  // Each name is right-aligned in six characters, matching the width-6 numbers below; this needs
  // names of at most six characters.
  for (const std::string name : StatNames) t += std::string(6 - name.size(), ' ') + name;
  t += "\n";
  // The statistics are indexed from 1.
  for (int j = 1; j <= StatCount; ++j) t += FormatFixed(s.yrRainStats[j], 6, 0);
  t += "\n\nMonthly means\nMonth   Rain (mm)  FAO56 (mm)  Temperature sum (degree days)\n";
  for (int m = 1; m <= 12; ++m) {
    const std::string name = MonthNames[m - 1];
    t += name + std::string(6 - name.size(), ' ');
    // Column 1 of month m's pcRain row is printed as that month's rain.
    t += FormatFixed(s.pcRain[m][1], 11, 1) + FormatFixed(s.mn_avFAO56[m], 12, 1) + FormatFixed(s.mn_avTsum[m], 12, 0);
    t += "\n";
  }
  return t;
}

std::string ClimateSummaryJson(const TClimate& climate) {
  const TClimateParams& p = climate.Params();
  const TClimateDates& d = climate.Dates();
  const TClimateSummary& s = climate.Summary();
  std::string j = "{\"lat\":";
  AppendFloat(j, p.lat, "null");
  j += ",\"elevation\":";
  AppendFloat(j, p.elevation, "null");
  j += ",\"dt_start\":\"" + IsoDate(d.dt_start) + "\",\"dt_end\":\"" + IsoDate(d.dt_end) + "\"";
  j += ",\"yr_start\":" + std::to_string(d.yr_start) + ",\"yr_end\":" + std::to_string(d.yr_end);
  j += ",\"GoodSummary\":";
  j += s.GoodSummary ? "true" : "false";
  j += ",\"yrRainStats\":";
  AppendJsonArray(j, s.yrRainStats);
  // Only months 1 to 12 of pcRain are written, each as its own inner array.
  j += ",\"pcRain\":[";
  for (int m = 1; m <= 12; ++m) {
    if (m > 1) j += ',';
    AppendJsonArray(j, s.pcRain[m]);
  }
  j += "],\"mn_avFAO56\":";
  AppendJsonArray(j, s.mn_avFAO56);
  j += ",\"mn_avTsum\":";
  AppendJsonArray(j, s.mn_avTsum);
  j += "}\n";
  return j;
}

std::string ClimateDailyCsv(TClimate& climate) {
  const TDateTime today = climate.Today();
  const std::int64_t first = Round(climate.Dates().dt_start);
  const std::int64_t n = Round(climate.Dates().dt_end) - first + 1;
  // Each column names its unit, as the store holds it.
  std::string csv =
      "date,Rain (mm),RS (J/m2),Tmn (C),Tmx (C),Tmean (C),VP (Pa),WS (m/s),CO2 (ppm),FAO56 (mm),Tday (C),"
      "Tnight (C),dvp_day (Pa),dvp_night (Pa),JsPPF (umol/m2/s),JdPPF (umol/m2/s),EvapDay (mm),TranspC3 (mm),"
      "TranspC4 (mm),SunSecs (s),RHmn (fraction),RHmx (fraction),DayLength (s),IpNoon (W/m2),IpMean (W/m2),"
      "RSclear (J/m2),SinSolarElevation (-)";
  for (int h = 1; h <= 24; ++h) csv += ",RainH" + std::to_string(h) + " (mm)";
  csv += '\n';
  // About 400 characters are reserved for each day's row; a period whose end lies before its start
  // gives the header alone.
  if (n > 0) csv.reserve(csv.size() + static_cast<std::size_t>(n) * 400);
  for (std::int64_t v = 0; v < n; ++v) {
    const TDateTime date = static_cast<TDateTime>(first + v);
    // Moving the store's current day is what makes each getter return that date's values, which is
    // why the store is not const; the original day is restored at the end.
    climate.SetToday(date);
    csv += IsoDate(date);
    // The order of the values must match the header: 18 floats, SunSecs as an integer, two
    // humidities, DayLength as an integer, four radiation values, then the sub-day rain values.
    for (Single x : {climate.GetRain(), climate.GetRS(), climate.GetTmn(), climate.GetTmx(), climate.GetTmean(),
                     climate.GetVP(), climate.GetWS(), climate.GetCO2(), climate.GetFAO56(), climate.GetTday(),
                     climate.GetTnight(), climate.Getdvp_day(), climate.Getdvp_night(), climate.GetJsPPF(),
                     climate.GetJdPPF(), climate.GetEvapDay(), climate.GetTranspC3(), climate.GetTranspC4()}) {
      csv += ',';
      AppendFloat(csv, x, "nan");
    }
    csv += ',';
    AppendInt(csv, climate.GetSunSecs());
    for (Single x : {climate.GetRHmn(), climate.GetRHmx()}) {
      csv += ',';
      AppendFloat(csv, x, "nan");
    }
    csv += ',';
    AppendInt(csv, climate.GetDayLength());
    for (Single x : {climate.GetIpNoon(), climate.GetIpMean(), climate.GetRSclear(), climate.GetSinSolarElevation()}) {
      csv += ',';
      AppendFloat(csv, x, "nan");
    }
    for (Single x : climate.GetRainSubDay()) {
      csv += ',';
      AppendFloat(csv, x, "nan");
    }
    csv += '\n';
  }
  climate.SetToday(today);
  return csv;
}

}  // namespace verda
