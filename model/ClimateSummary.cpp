// Statistics of the climate period over its complete calendar years: annual and monthly rain with
// their percentiles, monthly evapotranspiration and temperature sums, and day-of-year extremes and
// means.
#include <algorithm>
#include <array>

#include "model/Climate.h"
#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// Room for one value per summary year, 200 in all, reused for the annual rain and then for each
// month's rain.
constexpr int MaxSummaryYears = LastClimateYear - FirstClimateYear + 1;

// Mean, minimum, percentiles 5, 10, 25, 50, 75, 90, 95 and maximum of values[0..n-1]; sorts values.
std::array<double, StatCount> TenStats(double* values, int n) {
  static constexpr double Percentiles[] = {5, 10, 25, 50, 75, 90, 95};
  std::array<double, StatCount> s{};
  double sum = 0;
  // values[0] seeds the extremes, so n must be at least 1; CalcSummary passes at least 10.
  double mn = values[0];
  double mx = values[0];
  for (int i = 0; i < n; ++i) {
    sum += values[i];
    mn = std::min(mn, values[i]);
    mx = std::max(mx, values[i]);
  }
  s[0] = sum / n;
  s[1] = mn;
  for (int i = 0; i < 7; ++i) s[static_cast<std::size_t>(i) + 2] = Percentile(values, n - 1, Percentiles[i]);
  s[9] = mx;
  return s;
}

}  // namespace

void TClimate::CalcSummary() {
  FSourceStamp = 0;
  FSummary = TClimateSummary{};
  // yr_start and yr_end are derived again from the period's dates before anything is counted.
  FDates = WithCompleteYears(FDates);
  const int y0 = FDates.yr_start;
  const int y1 = FDates.yr_end;
  // Fewer than ten complete years give no summary: 1990..1998 (nine years) returns here, while
  // 1990..1999 goes on. Each early return leaves GoodSummary false.
  if (y1 - y0 <= 8) return;
  // The statistics hold the years 1901..2100 of a period the store holds whole.
  if (y0 < FirstClimateYear || y1 > LastClimateYear) return;
  // Slots are 1-based day numbers from dt_start, so a period starting on 1 January of y0 gives
  // firstIndex 1.
  const std::int64_t firstIndex = Round(EncodeDate(y0, 1, 1)) - Round(FDates.dt_start) + 1;
  const std::int64_t lastIndex = Round(EncodeDate(y1, 12, 31)) - Round(FDates.dt_start) + 1;
  if (firstIndex < 1 || lastIndex > MaxClimateDays) return;

  const int N = y1 - y0 + 1;
  TClimateSummary& S = FSummary;
  const TClimateDays& c = D();
  // p walks the slots one day at a time across all years, since slot v holds day dt_start + v - 1.
  Integer p = static_cast<Integer>(firstIndex);
  for (int y = y0; y <= y1; ++y) {
    // k is the day of the year within y. In a leap year 31 December is day 366, so it adds to the
    // yearly and monthly sums but not to the day-of-year statistics. Its days after 28 February
    // share a k with the following date of other years.
    int k = 0;
    for (int m = 1; m <= 12; ++m) {
      const int days = DaysOfMonth(y, m);
      for (int day = 1; day <= days; ++day, ++p) {
        ++k;
        const Single rain = c.FRain[p];
        S.yrRain[y] += rain;
        S.mnthRain[y][m] += rain;
        S.mnthFAO56[y][m] += c.FFAO56[p];
        S.mnthTsum[y][m] += c.FTmean[p];
        if (k > 365) continue;
        // The first year seeds the minima, which would otherwise stay at their starting zero.
        if (y == y0) {
          S.mnTmn[k] = c.FTmn[p];
          S.avRSmn[k] = c.FRS[p];
        } else {
          S.mnTmn[k] = std::min(S.mnTmn[k], c.FTmn[p]);
          S.avRSmn[k] = std::min(S.avRSmn[k], c.FRS[p]);
        }
        S.mxTmx[k] = std::max(S.mxTmx[k], c.FTmx[p]);
        S.avRSmx[k] = std::max(S.avRSmx[k], c.FRS[p]);
        // The means of minimum and maximum temperature are divided by N as they are added. The
        // other means are summed here and divided after the loop.
        S.avTmn[k] = static_cast<Single>(S.avTmn[k] + static_cast<double>(c.FTmn[p]) / N);
        S.avTmx[k] = static_cast<Single>(S.avTmx[k] + static_cast<double>(c.FTmx[p]) / N);
        S.avTmean[k] += c.FTmean[p];
        S.avRSmean[k] += c.FRS[p];
        S.avFAO56[k] += c.FFAO56[p];
        S.avTranspC3[k] += c.FTranspC3[p];
        S.avTranspC4[k] += c.FTranspC4[p];
      }
    }
  }

  std::array<double, MaxSummaryYears> values{};
  for (int i = 0; i < N; ++i) values[static_cast<std::size_t>(i)] = S.yrRain[y0 + i];
  const auto yrStats = TenStats(values.data(), N);
  for (int j = 1; j <= StatCount; ++j) S.yrRainStats[j] = static_cast<Integer>(Round(yrStats[static_cast<std::size_t>(j) - 1]));

  for (int m = 1; m <= 12; ++m) {
    double sumFAO56 = 0;
    double sumTsum = 0;
    for (int i = 0; i < N; ++i) {
      values[static_cast<std::size_t>(i)] = S.mnthRain[y0 + i][m];
      sumFAO56 += S.mnthFAO56[y0 + i][m];
      sumTsum += S.mnthTsum[y0 + i][m];
    }
    const auto mStats = TenStats(values.data(), N);
    // Each month gets the ten statistics of its rain over the N years, plus the means of its
    // evapotranspiration and temperature sums.
    for (int j = 1; j <= StatCount; ++j) S.pcRain[m][j] = static_cast<Single>(mStats[static_cast<std::size_t>(j) - 1]);
    S.mn_avFAO56[m] = static_cast<Single>(sumFAO56 / N);
    S.mn_avTsum[m] = static_cast<Single>(sumTsum / N);
  }

  for (int k = 1; k <= 365; ++k) {
    S.avTmean[k] = static_cast<Single>(static_cast<double>(S.avTmean[k]) / N);
    S.avRSmean[k] = static_cast<Single>(static_cast<double>(S.avRSmean[k]) / N);
    S.avFAO56[k] = static_cast<Single>(static_cast<double>(S.avFAO56[k]) / N);
    S.avTranspC3[k] = static_cast<Single>(static_cast<double>(S.avTranspC3[k]) / N);
    S.avTranspC4[k] = static_cast<Single>(static_cast<double>(S.avTranspC4[k]) / N);
  }
  // Set only once every statistic is filled.
  S.GoodSummary = true;
}

}  // namespace verda
