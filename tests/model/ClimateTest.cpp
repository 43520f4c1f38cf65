/*
 * Tests the climate store TClimate. Fill writes daily inputs the way a reader does, one SetToday
 * per day between setting the start and the end dates. Init then derives day length, sunshine,
 * hourly rain, vapour deficits, evaporation and transpiration from those inputs and the
 * parameters. CalcSummary builds long-term statistics over complete calendar years. The tests
 * change parameters with SetParams and call Init again, so each derivation reflects the current
 * inputs. They also check that out-of-range days and periods are refused and that copies share no
 * data.
 */
#include "model/Climate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

// Fills the store's daily inputs from start to end as a reader does, with f(store, date parts).
template <typename F>
void Fill(TClimate& c, TDateTime start, TDateTime end, F f) {
  // The start date is set first so that each SetToday finds its slot from the start; the end date
  // is set only after every day has been written.
  TClimateDates d;
  d.dt_start = start;
  c.SetDates(d);
  for (TDateTime t = start; t <= end; t += 1) {
    c.SetToday(t);
    f(c, DecodeDate(t));
  }
  d.dt_end = end;
  c.SetDates(d);
}

// Fixed values for one day: temperatures 12 and 26, no rain, 18e6 radiation, vapour pressure 1200
// and FAO56 of 4.
void TypicalDay(TClimate& c, const TDateParts&) {
  c.SetTmn(12);
  c.SetTmx(26);
  c.SetRain(0);
  c.SetRS(18e6f);
  c.SetVP(1200);
  c.SetFAO56(4);
}

TEST(ClimateTest, DayLengthFollowsLatitudeAndSeason) {
  auto c = std::make_unique<TClimate>();
  // The default latitude is -37, and the pressure equals 101325 at the default elevation.
  EXPECT_EQ(c->Params().lat, -37.0f);
  EXPECT_FLOAT_EQ(c->Patm(), 101325.0f);
  int longest = 1, shortest = 1;
  Integer dl[367];
  // 2000 is a leap year, so days 1 to 366 all exist; the array is indexed from 1.
  for (int d = 1; d <= 366; ++d) {
    c->SetToday(DateOfDayOfYear(d, 2000));
    dl[d] = c->GetDayLength();
    if (dl[d] > dl[longest]) longest = d;
    if (dl[d] < dl[shortest]) shortest = d;
  }
  // At latitude -37 the longest day falls near day 355 and the shortest near day 172, within 4
  // days.
  EXPECT_NEAR(longest, 355, 4);
  EXPECT_NEAR(shortest, 172, 4);
  // Day 366 repeats day 1's length and clear-sky radiation.
  EXPECT_EQ(dl[366], dl[1]);
  c->SetToday(DateOfDayOfYear(1, 2000));
  const Single rsClear1 = c->GetRSclear();
  c->SetToday(DateOfDayOfYear(366, 2000));
  EXPECT_EQ(c->GetRSclear(), rsClear1);

  TClimateParams p = c->Params();
  p.lat = 0;
  p.elevation = 1000;
  c->SetParams(p);
  // An elevation of 1000 lowers the pressure to 0.9 of its sea-level value.
  EXPECT_FLOAT_EQ(c->Patm(), 101325.0f * 0.9f);
  for (int d = 1; d <= 366; ++d) {
    c->SetToday(DateOfDayOfYear(d, 2000));
    // At the equator every day lasts 43200 seconds, which is 12 hours.
    EXPECT_EQ(c->GetDayLength(), 43200) << d;
  }
}

TEST(ClimateTest, PolarLatitudesGiveWholeDaysOfLightOrDarkAndFiniteDrivers) {
  auto c = std::make_unique<TClimate>();
  TClimateParams p = c->Params();
  p.lat = -80;
  c->SetParams(p);
  Fill(*c, EncodeDate(2001, 1, 1), EncodeDate(2001, 12, 31), TypicalDay);
  c->Init();
  ASSERT_TRUE(c->ClimateSet());
  c->SetToday(EncodeDate(2001, 6, 21));
  // At -80 the June solstice has no daylight and no sunshine, and the December solstice has a full
  // 86400 seconds.
  EXPECT_EQ(c->GetDayLength(), 0);
  EXPECT_EQ(c->GetSunSecs(), 0);
  c->SetToday(EncodeDate(2001, 12, 21));
  EXPECT_EQ(c->GetDayLength(), 86400);
  for (TDateTime t = EncodeDate(2001, 1, 1); t <= EncodeDate(2001, 12, 31); t += 1) {
    c->SetToday(t);
    EXPECT_TRUE(std::isfinite(c->GetJsPPF()) && std::isfinite(c->GetJdPPF()) &&
                std::isfinite(c->GetEvapDay()) && std::isfinite(c->GetTranspC3()))
        << t;
  }
}

TEST(ClimateTest, DatesAndCurrentDay) {
  struct Case {
    TDateTime start, end;
    int yrStart, yrEnd;
  } cases[] = {{EncodeDate(1901, 1, 1), EncodeDate(1910, 12, 31), 1901, 1910},
               {EncodeDate(1901, 1, 2), EncodeDate(1910, 12, 30), 1902, 1909},
               {EncodeDate(1999, 12, 31), EncodeDate(2001, 1, 1), 2000, 2000}};
  auto c = std::make_unique<TClimate>();
  for (const auto& k : cases) {
    TClimateDates d;
    d.dt_start = k.start;
    d.dt_end = k.end;
    d.yr_start = 7;  // ignored: derived from the days
    c->SetDates(d);
    // The years are the first and last complete calendar years. Starting on 2 January 1901 gives
    // 1902, ending on 30 December 1910 gives 1909, and the last case holds only 2000.
    EXPECT_EQ(c->Dates().yr_start, k.yrStart);
    EXPECT_EQ(c->Dates().yr_end, k.yrEnd);
  }
  c->SetToday(EncodeDate(2000, 3, 1));
  // The store now starts on 31 December 1999, so 1 March 2000 is day 1 + 31 + 29 + 1 = 62 of the
  // store and day 31 + 29 + 1 = 61 of the year.
  EXPECT_EQ(c->Count(), 62);
  EXPECT_EQ(c->Doy(), 61);
  c->SetRain(5);
  EXPECT_EQ(c->GetRain(), 5);
  // Days the store cannot hold read as zero and ignore writes.
  for (TDateTime t : {EncodeDate(1999, 12, 30), EncodeDate(1999, 12, 31) + MaxClimateDays}) {
    // 30 December 1999 lies before the start, and start + MaxClimateDays lies one day past the
    // last slot.
    c->SetToday(t);
    c->SetRain(9);
    EXPECT_EQ(c->GetRain(), 0);
  }
}

TEST(ClimateTest, RainIsSpreadOverConsecutiveHoursFromASeededStart) {
  auto c = std::make_unique<TClimate>();
  const TDateTime start = EncodeDate(2001, 1, 1), end = EncodeDate(2001, 12, 31);
  Fill(*c, start, end, [](TClimate& k, const TDateParts& p) {
    TypicalDay(k, p);
    // 12 mm falls on every day except those whose day of the month divides by 3.
    k.SetRain(p.Day % 3 == 0 ? 0.0f : 12.0f);
  });
  TClimateParams p = c->Params();
  c->Init();
  c->Init();  // a second derivation starts again from seed 1
  // The test repeats the store's draws: seed 1 and one RandomInt(1, 19) per day. Rain falls in the
  // 6 hours from that start, so a start of 19 fills hours 19 to 24.
  TRandomGen g(1);
  for (TDateTime t = start; t <= end; t += 1) {
    const Integer s = g.RandomInt(1, 19);  // drawn for every day, wet or dry
    c->SetToday(t);
    const TSubDayArrayS& h = c->GetRainSubDay();
    for (int hr = 1; hr <= 24; ++hr) {
      const bool inside = hr >= s && hr < s + 6;
      // With 6 wet hours, 12 mm gives 2 mm per hour.
      EXPECT_EQ(h[hr], inside ? c->GetRain() / 6 : 0.0f) << t << " hour " << hr;
    }
  }
  EXPECT_EQ(c->Generator().Seed(), g.Seed());  // where a simulation on this climate continues

  // A new distribution leaves nothing in the hours of the old one.
  p.RainHours[0] = 24;
  // With RainHours[0] at 24, the 12 mm of 1 May spreads as 0.5 mm over every hour.
  c->SetParams(p);
  c->Init();
  c->SetToday(EncodeDate(2001, 5, 1));
  for (int hr = 1; hr <= 24; ++hr) EXPECT_FLOAT_EQ(c->GetRainSubDay()[hr], 0.5f);

  // Hours by calendar month.
  p.RainHoursFixed = false;
  // When the hours are not fixed, month m uses RainHours[m], so a wet day in month m has m wet
  // hours; day 10 is always wet.
  for (int m = 1; m <= 12; ++m) p.RainHours[m] = m;
  c->SetParams(p);
  c->Init();
  for (int m = 1; m <= 12; ++m) {
    c->SetToday(EncodeDate(2001, m, 10));
    int wet = 0;
    for (int hr = 1; hr <= 24; ++hr) wet += c->GetRainSubDay()[hr] > 0;
    EXPECT_EQ(wet, m);
  }
}

TEST(ClimateTest, SunshineTemperaturesAndHumidity) {
  auto c = std::make_unique<TClimate>();
  const TDateTime day = EncodeDate(2001, 1, 15);
  struct Case {
    Single rsFraction, tmn, tmx, vp;
  } cases[] = {{1.2f, 10, 30, 1000}, {0.5f, 10, 30, 1000}, {0.5f, 10, 30, 3500}};
  // The lambda picks the case for days 15 to 17 by p.Day - 15 and sets radiation relative to that
  // day's clear-sky value.
  Fill(*c, day, day + 2, [&](TClimate& k, const TDateParts& p) {
    const Case& x = cases[p.Day - 15];
    k.SetRS(k.GetRSclear() * x.rsFraction);
    k.SetTmn(x.tmn);
    k.SetTmx(x.tmx);
    k.SetVP(x.vp);
  });
  c->Init();

  c->SetToday(day);  // brighter than a clear sky: sunshine all day long
  EXPECT_EQ(c->GetSunSecs(), c->GetDayLength());
  // With Tmn 10 and Tmx 30, the mean is 20, the day 25 and the night 15. The wind and CO2 are the
  // defaults, 2 and 380.
  EXPECT_EQ(c->GetTmean(), 20);
  EXPECT_EQ(c->GetTday(), 25);
  EXPECT_EQ(c->GetTnight(), 15);
  EXPECT_EQ(c->GetWS(), 2);
  EXPECT_EQ(c->GetCO2(), 380);
  // Warm dry day: deficits by day and night, humidities below 1.
  EXPECT_GT(c->Getdvp_day(), c->Getdvp_night());
  EXPECT_GT(c->Getdvp_night(), 0);
  EXPECT_LT(c->GetRHmn(), c->GetRHmx());
  EXPECT_LT(c->GetRHmx(), 1);
  EXPECT_GT(c->GetJsPPF(), c->GetJdPPF());
  EXPECT_GT(c->GetJdPPF(), 0);

  c->SetToday(day + 1);  // half the clear-sky radiation
  // Half the clear-sky radiation gives half the day length in sunshine, rounded to whole seconds.
  EXPECT_EQ(c->GetSunSecs(), Round(c->GetDayLength() * 0.5));

  c->SetToday(day + 2);  // vapour pressure above saturation at the daytime temperature
  // A vapour pressure of 3500 gives no deficit, and both humidities are capped at 1.
  EXPECT_EQ(c->Getdvp_day(), 0);
  EXPECT_EQ(c->GetRHmn(), 1);
  EXPECT_EQ(c->GetRHmx(), 1);
}

TEST(ClimateTest, EvaporationExceedsTranspirationAndIsNeverNegative) {
  auto c = std::make_unique<TClimate>();
  const TDateTime day = EncodeDate(2001, 1, 15);
  Fill(*c, day, day, TypicalDay);
  c->Init();
  c->SetToday(day);
  EXPECT_GT(c->GetEvapDay(), c->GetTranspC3());
  EXPECT_GT(c->GetTranspC3(), c->GetTranspC4());
  EXPECT_GT(c->GetTranspC4(), 0);
  EXPECT_LT(c->GetEvapDay(), 15);
  const Single calmEvap = c->GetEvapDay();

  // Measured wind instead of the constant: a windier day dries more.
  TClimateParams p = c->Params();
  p.WS_const = false;
  c->SetParams(p);
  // The wind is stored for the current day, 15 January, before Init derives again.
  c->SetWS(5);
  c->Init();
  EXPECT_EQ(c->GetWS(), 5);
  EXPECT_GT(c->GetEvapDay(), calmEvap);

  // A short, cold, saturated winter day far south loses more long-wave than it gains.
  p.lat = -60;
  // Refilling just one midwinter day at -60 with clear sky, 1 to 3 degrees and a vapour pressure
  // of 900 drives the balance below zero. Evaporation and transpiration are then held at 0.
  c->SetParams(p);
  const TDateTime winter = EncodeDate(2001, 6, 21);
  Fill(*c, winter, winter, [](TClimate& k, const TDateParts&) {
    k.SetRS(k.GetRSclear());
    k.SetTmn(1);
    k.SetTmx(3);
    k.SetVP(900);
  });
  c->Init();
  c->SetToday(winter);
  EXPECT_EQ(c->Getdvp_day(), 0);
  EXPECT_EQ(c->GetEvapDay(), 0);
  EXPECT_EQ(c->GetTranspC3(), 0);
  EXPECT_EQ(c->GetTranspC4(), 0);
}

TEST(ClimateTest, PeriodsOutsideTheStoreAreNotDerived) {
  auto c = std::make_unique<TClimate>();
  TClimateDates d;
  d.dt_start = EncodeDate(2001, 1, 1);
  // An end date before the start, and a period of MaxClimateDays + 1 days, are both refused.
  for (TDateTime end : {d.dt_start - 1, d.dt_start + MaxClimateDays}) {
    d.dt_end = end;
    c->SetDates(d);
    c->Init();
    EXPECT_FALSE(c->ClimateSet());
  }
  // Exactly MaxClimateDays days fit the store.
  d.dt_end = d.dt_start + MaxClimateDays - 1;
  c->SetDates(d);
  c->Init();
  EXPECT_TRUE(c->ClimateSet());
}

TEST(ClimateTest, SummaryNeedsTenCompleteYears) {
  auto c = std::make_unique<TClimate>();
  // Starting in March 1901 leaves the complete years 1902 to 1911, which is ten.
  Fill(*c, EncodeDate(1901, 3, 1), EncodeDate(1911, 12, 31), TypicalDay);
  c->Init();
  c->CalcSummary();
  EXPECT_TRUE(c->Summary().GoodSummary);  // 1902..1911
  EXPECT_EQ(c->Dates().yr_start, 1902);

  // Refilling the same store leaves only 1902 to 1909, which is eight years, so the summary is
  // marked bad and its arrays stay zero.
  Fill(*c, EncodeDate(1901, 3, 1), EncodeDate(1910, 12, 30), TypicalDay);
  c->Init();
  c->CalcSummary();
  EXPECT_FALSE(c->Summary().GoodSummary);  // 1902..1909
  EXPECT_EQ(c->Summary().yrRain[1903], 0);
  EXPECT_EQ(c->Summary().avTmx[1], 0);
}

TEST(ClimateTest, SummaryStatistics) {
  auto c = std::make_unique<TClimate>();
  // Rain only on 1 January: 100 mm in 1901, 200 mm in 1902, ... 1000 mm in 1910.
  Fill(*c, EncodeDate(1901, 1, 1), EncodeDate(1910, 12, 31), [](TClimate& k, const TDateParts& p) {
    TypicalDay(k, p);
    k.SetTmn(10);
    k.SetTmx(30);
    if (p.Month == 1 && p.Day == 1) k.SetRain(100.0f * (p.Year - 1900));
    if (p.Year == 1905 && p.Month == 4 && p.Day == 10) k.SetTmn(-5);
    if (p.Year == 1904 && p.Month == 2 && p.Day == 29) k.SetTmx(41);
    if (p.Year == 1904 && p.Month == 12 && p.Day == 31) k.SetTmx(99);
  });
  c->Init();
  c->CalcSummary();
  const TClimateSummary& s = c->Summary();
  ASSERT_TRUE(s.GoodSummary);
  // The first entry, 550, is the mean of the yearly totals 100, 200, and so on up to 1000.
  const Integer expected[] = {550, 100, 100, 200, 300, 500, 800, 900, 1000, 1000};
  for (int j = 1; j <= StatCount; ++j) {
    EXPECT_EQ(s.yrRainStats[j], expected[j - 1]) << j;
    // All rain falls in January, so the January figures match the yearly ones and February holds
    // 0.
    EXPECT_EQ(s.pcRain[1][j], expected[j - 1]) << j;
    EXPECT_EQ(s.pcRain[2][j], 0) << j;
  }
  EXPECT_EQ(s.yrRain[1907], 700);
  EXPECT_EQ(s.mnthRain[1907][1], 700);
  // January has 31 days at a mean of 20.
  EXPECT_FLOAT_EQ(s.mn_avTsum[1], 31 * 20.0f);
  // There are eight Februaries of 28 days and two of 29 (1904 and 1908). The 41 on 29 February
  // 1904 raises that day's mean from 20 to 25.5, adding 5.5 before dividing by 10 years.
  EXPECT_FLOAT_EQ(s.mn_avTsum[2], ((8 * 28 + 2 * 29) * 20.0f + 5.5f) / 10);  // two leap years, one warm day
  EXPECT_FLOAT_EQ(s.mn_avFAO56[4], 30 * 4.0f);
  EXPECT_FLOAT_EQ(s.mnthFAO56[1904][2], 29 * 4.0f);
  // Day 100 of the year holds 10 April in common years; day 60 of a leap year is 29 February and
  // counts, 31 December of a leap year (day 366) does not.
  EXPECT_EQ(s.mnTmn[100], -5);
  EXPECT_EQ(s.mnTmn[101], 10);
  // One of ten years is 15 degrees colder on day 100, so the mean is 10 - 1.5.
  EXPECT_FLOAT_EQ(s.avTmn[100], 10 - 15.0f / 10);
  EXPECT_EQ(s.mxTmx[60], 41);
  // The 99 on 31 December 1904 falls on day 366 and shows up on none of the days 1 to 365.
  for (int k = 1; k <= 365; ++k) EXPECT_LT(s.mxTmx[k], 99) << k;
  EXPECT_FLOAT_EQ(s.avTmean[200], 20);
  EXPECT_FLOAT_EQ(s.avRSmean[200], 18e6f);
  EXPECT_EQ(s.avRSmx[200], 18e6f);
  EXPECT_EQ(s.avRSmn[200], 18e6f);
  // 19 July 1903 is day 181 + 19 = 200.
  c->SetToday(EncodeDate(1903, 7, 19));
  EXPECT_NEAR(s.avTranspC3[200], c->GetTranspC3(), c->GetTranspC3() * 0.01);
}

TEST(ClimateTest, CopiesAreIndependent) {
  auto a = std::make_unique<TClimate>();
  Fill(*a, EncodeDate(2001, 1, 1), EncodeDate(2001, 1, 10), TypicalDay);
  a->Init();
  // The copy gets its own daily data, so later writes to a do not reach b.
  auto b = std::make_unique<TClimate>(*a);
  a->SetToday(EncodeDate(2001, 1, 5));
  a->SetRain(40);
  b->SetToday(EncodeDate(2001, 1, 5));
  EXPECT_EQ(b->GetRain(), 0);
  EXPECT_EQ(b->GetTmx(), 26);
  EXPECT_TRUE(b->ClimateSet());
  *b = *a;
  // Assignment copies a's current data, including the 40 mm written after the copy was made.
  EXPECT_EQ(b->GetRain(), 40);
}

}  // namespace
}  // namespace verda
