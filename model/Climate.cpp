// The climate store's parameters, site geometry, data period and current day.
#include "model/Climate.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <numbers>

#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {

// A year counts only if the period covers it from 1 January to 31 December. A period from 2
// January of year Y to 30 December of year Z has complete years Y+1 to Z-1.
TClimateDates WithCompleteYears(const TClimateDates& dates) {
  TClimateDates r = dates;
  const TDateParts s = DecodeDate(dates.dt_start);
  const TDateParts e = DecodeDate(dates.dt_end);
  r.yr_start = static_cast<Word>(s.Month == 1 && s.Day == 1 ? s.Year : s.Year + 1);
  r.yr_end = static_cast<Word>(e.Month == 12 && e.Day == 31 ? e.Year : e.Year - 1);
  return r;
}

namespace {

// NewClimateDays relies on calloc's zero bytes being a valid, empty TClimateDays, and
// TFreeClimateDays frees the block without running a destructor. This assert keeps both valid.
static_assert(std::is_trivially_copyable_v<TClimateDays> && std::is_trivially_destructible_v<TClimateDays>,
              "the days of a climate are plain numbers that zero bytes make empty");

TClimateDaysPtr NewClimateDays() {
  // calloc returns null on failure rather than throwing, so the failure is turned into bad_alloc
  // here. The block must be released with free, which TFreeClimateDays does.
  void* bytes = std::calloc(1, sizeof(TClimateDays));
  if (bytes == nullptr) throw std::bad_alloc();
  return TClimateDaysPtr(static_cast<TClimateDays*>(bytes));
}

// The store's index of the day that is the count-th of the period, 0 where the store ends.
Integer SlotOfCount(Integer count) { return count >= 1 && count <= MaxClimateDays ? count : 0; }

}  // namespace

void TFreeClimateDays::operator()(TClimateDays* days) const { std::free(days); }

TClimate::TClimate() : FDays(NewClimateDays()) { SetParams(TClimateParams{}); }

// Each copy gets its own zeroed block; the whole day store of the other climate is then copied
// into it.
TClimate::TClimate(const TClimate& other)
    : FClimateSet(other.FClimateSet),
      FParams(other.FParams),
      FToday(other.FToday),
      FDates(other.FDates),
      Fcount(other.Fcount),
      Fdoy(other.Fdoy),
      FSlot(other.FSlot),
      FPatm(other.FPatm),
      FDays(NewClimateDays()),
      FDayLength(other.FDayLength),
      FIpNoon(other.FIpNoon),
      FIpMean(other.FIpMean),
      FRSclear(other.FRSclear),
      FSinSolarElevation(other.FSinSolarElevation),
      FSummary(other.FSummary),
      FSourceStamp(other.FSourceStamp),
      FRandom(other.FRandom) {
  *FDays = *other.FDays;
}

TClimate& TClimate::operator=(const TClimate& other) {
  if (this == &other) return *this;
  FClimateSet = other.FClimateSet;
  FParams = other.FParams;
  FToday = other.FToday;
  FDates = other.FDates;
  Fcount = other.Fcount;
  Fdoy = other.Fdoy;
  FSlot = other.FSlot;
  FPatm = other.FPatm;
  *FDays = *other.FDays;
  FDayLength = other.FDayLength;
  FIpNoon = other.FIpNoon;
  FIpMean = other.FIpMean;
  FRSclear = other.FRSclear;
  FSinSolarElevation = other.FSinSolarElevation;
  FSummary = other.FSummary;
  FSourceStamp = other.FSourceStamp;
  FRandom = other.FRandom;
  return *this;
}

TClimate::~TClimate() = default;

void TClimate::SetParams(const TClimateParams& value) {
  constexpr double pi = std::numbers::pi;
  FSourceStamp = 0;
  FParams = value;
  // Site pressure falls linearly with elevation from 101325 Pa: at elevation 0 it is exactly that
  // value.
  FPatm = static_cast<Single>((1.0 - static_cast<double>(FParams.Patm_sf) * FParams.elevation) * 101325.0);
  const Single phi = static_cast<Single>(FParams.lat * pi / 180.0);
  const double sinPhi = std::sin(phi);
  const double cosPhi = std::cos(phi);
  for (int d = 1; d <= 366; ++d) {
    // Declination: 23.4 degrees in radians times the sine of the year's angle from day 81.
    const Single delta = static_cast<Single>(0.4084070449666731 * std::sin(0.01721420632103996 * (d - 81)));
    const Single tanDelta = static_cast<Single>(std::sin(delta) / std::cos(delta));
    // c is -tan(declination) × tan(latitude); the half-day angle is the angle whose cosine is -c.
    const Single c = static_cast<Single>((-tanDelta * sinPhi) / cosPhi);
    // Half-day angle; beyond the polar circles the sun stays down (c >= 1) or up (c <= -1) all day.
    double omega = pi / 2;
    if (c >= 1) {
      omega = 0;
    } else if (c <= -1) {
      omega = pi;
    } else if (std::fabs(c) > 0) {
      // atan gives angles in -pi/2..pi/2; adding pi when the angle is negative maps it onto 0..pi.
      // At c = 0 the angle stays pi/2, which is a 43200-second day.
      omega = std::atan(std::sqrt(1.0 - static_cast<double>(c) * c) / c);
      if (omega < 0) omega += pi;
    }
    // Day length scales with the half-day angle: pi gives 86400 s, sun up all day, and 0 gives 0.
    FDayLength[d] = static_cast<Integer>(Round(86400.0 * omega / pi));
    FSinSolarElevation[d] = static_cast<Single>(sinPhi * std::sin(delta) + cosPhi * std::cos(delta));
    FIpNoon[d] = static_cast<Single>(1367.0 * FParams.tau * FSinSolarElevation[d]);
    FIpMean[d] = static_cast<Single>(0.6366197723675814 * FIpNoon[d]);
    constexpr Single ClearSkyFactor = 870.2592f;  // 1367 * 2 / pi
    FRSclear[d] = static_cast<Single>(static_cast<double>(ClearSkyFactor) * FSinSolarElevation[d] *
                                      FParams.tau * FDayLength[d]);
  }
  // Day 366 of the day length, light and clear-sky arrays takes day 1's values.
  FDayLength[366] = FDayLength[1];
  FIpNoon[366] = FIpNoon[1];
  FIpMean[366] = FIpMean[1];
  FRSclear[366] = FRSclear[1];
}

void TClimate::SetDates(const TClimateDates& value) {
  FSourceStamp = 0;
  // The complete years are derived here, so Dates() always reflects the period's whole years.
  FDates = WithCompleteYears(value);
}

void TClimate::SetToday(TDateTime value) {
  FToday = value;
  Fdoy = DayOfYear(value);
  // Both dates are rounded, so the time of day is ignored; the first day of the period gets count
  // 1.
  Fcount = static_cast<Integer>(Round(value) - Round(FDates.dt_start) + 1);
  FSlot = SlotOfCount(Fcount);
}

Integer TClimate::SlotOf(TDateTime value) const {
  return SlotOfCount(static_cast<Integer>(Round(value) - Round(FDates.dt_start) + 1));
}

void TClimate::SetDayInputs(Integer slot, const TClimateInputs& inputs) {
  FSourceStamp = 0;
  // The stamp is cleared even when the index is out of range and nothing is written.
  if (slot < 1 || slot > MaxClimateDays) return;
  TClimateDays& c = D();
  c.FTmx[slot] = inputs.Tmx;
  c.FTmn[slot] = inputs.Tmn;
  c.FRain[slot] = inputs.Rain;
  c.FRS[slot] = inputs.RS;
  c.FVP[slot] = inputs.VP;
  c.FFAO56[slot] = inputs.FAO56;
}

}  // namespace verda
