// The climate store: the daily weather of the whole simulated period, the drivers derived from it
// once per period (day length, light, day and night temperatures and humidities, potential
// evaporation and transpiration, hourly rain) and the period's statistics.
#pragma once

#include <cstdint>
#include <memory>

#include "model/ClimateTypes.h"
#include "model/KWMath.h"

namespace verda {

// Daily values indexed by day index 1..MaxClimateDays; element 0 is an empty day that stands for
// every date the store cannot hold, so reading outside the store gives zeros.
template <typename T> using TClimateDayArray = TBoundArray<T, 0, MaxClimateDays>;
template <typename T> using TDayOfYearArray = TBoundArray<T, 1, 366>;

// The measured inputs of one day.
struct TClimateInputs {
  Single Tmx = 0;
  Single Tmn = 0;
  Single Rain = 0;
  Single RS = 0;
  Single VP = 0;
  Single FAO56 = 0;
};

struct TClimateDays {
  TClimateDayArray<Single> FRain, FRS, FTmn, FTmx, FTmean, FVP, FWS, FCO2, FFAO56;
  TClimateDayArray<Single> FTday, FTnight, Fdvp_day, Fdvp_night, FJsPPF, FJdPPF;
  TClimateDayArray<Single> FEvapDay, FTranspC3, FTranspC4;
  TClimateDayArray<Integer> FSunSecs;
  TClimateDayArray<Single> FRHmn, FRHmx;
  TClimateDayArray<TSubDayArrayS> FRainSubDay;
};

// The days are taken zeroed from the allocator: a store of this size comes as fresh zero pages,
// so building a climate does not write its ten megabytes of empty days.
struct TFreeClimateDays {
  void operator()(TClimateDays* days) const;
};
using TClimateDaysPtr = std::unique_ptr<TClimateDays, TFreeClimateDays>;

class TClimate {
 public:
  TClimate();
  TClimate(const TClimate& other);
  TClimate& operator=(const TClimate& other);
  ~TClimate();

  const TClimateParams& Params() const { return FParams; }
  // Stores the parameters and recomputes the site pressure and the day-of-year geometry.
  void SetParams(const TClimateParams& value);
  const TClimateDates& Dates() const { return FDates; }
  // Stores the period; its complete years are derived from the first and last day.
  void SetDates(const TClimateDates& value);
  TDateTime Today() const { return FToday; }
  void SetToday(TDateTime value);
  // The index in the store of a day of the period (1 for its first day), 0 for a day the store
  // cannot hold; the days themselves, read by index without moving Today.
  Integer SlotOf(TDateTime value) const;
  const TClimateDays& Days() const { return D(); }
  // Stores the daily inputs of the day at index slot (1..MaxClimateDays) without moving Today.
  void SetDayInputs(Integer slot, const TClimateInputs& inputs);

  // Derives every daily driver of the period; ClimateSet tells whether that has been done.
  void Init();
  void CalcSummary();

  // Marks the content a reader put in the store, so that a later read of the same source can keep
  // it; every change to the parameters, the period or the data clears it (0: no mark).
  std::uint64_t SourceStamp() const { return FSourceStamp; }
  void SetSourceStamp(std::uint64_t value) { FSourceStamp = value; }

  bool ClimateSet() const { return FClimateSet; }
  // The store's generator as the derivation of the hours of rain left it (seed 1 before the first
  // day); a simulation on this climate continues its draws from here.
  const TRandomGen& Generator() const { return FRandom; }
  Integer Count() const { return Fcount; }
  Integer Doy() const { return Fdoy; }
  Single Patm() const { return FPatm; }
  const TClimateSummary& Summary() const { return FSummary; }

  // Values of the current day (SetToday); writes to a day the store cannot hold are ignored.
  Single GetRain() const { return D().FRain[FSlot]; }
  Single GetRS() const { return D().FRS[FSlot]; }
  Single GetTmn() const { return D().FTmn[FSlot]; }
  Single GetTmx() const { return D().FTmx[FSlot]; }
  Single GetTmean() const { return D().FTmean[FSlot]; }
  Single GetRHmn() const { return D().FRHmn[FSlot]; }
  Single GetRHmx() const { return D().FRHmx[FSlot]; }
  Single GetVP() const { return D().FVP[FSlot]; }
  Single GetWS() const { return D().FWS[FSlot]; }
  Single GetCO2() const { return D().FCO2[FSlot]; }
  Single GetFAO56() const { return D().FFAO56[FSlot]; }
  Single GetTday() const { return D().FTday[FSlot]; }
  Single GetTnight() const { return D().FTnight[FSlot]; }
  Single Getdvp_day() const { return D().Fdvp_day[FSlot]; }
  Single Getdvp_night() const { return D().Fdvp_night[FSlot]; }
  const TSubDayArrayS& GetRainSubDay() const { return D().FRainSubDay[FSlot]; }
  Single GetJsPPF() const { return D().FJsPPF[FSlot]; }
  Single GetJdPPF() const { return D().FJdPPF[FSlot]; }
  Integer GetSunSecs() const { return D().FSunSecs[FSlot]; }
  Single GetEvapDay() const { return D().FEvapDay[FSlot]; }
  Single GetTranspC3() const { return D().FTranspC3[FSlot]; }
  Single GetTranspC4() const { return D().FTranspC4[FSlot]; }
  Integer GetDayLength() const { return FDayLength[Fdoy]; }
  Single GetIpNoon() const { return FIpNoon[Fdoy]; }
  Single GetIpMean() const { return FIpMean[Fdoy]; }
  Single GetRSclear() const { return FRSclear[Fdoy]; }
  Single GetSinSolarElevation() const { return FSinSolarElevation[Fdoy]; }

  void SetRain(Single v) { Put(D().FRain, v); }
  void SetRS(Single v) { Put(D().FRS, v); }
  void SetTmn(Single v) { Put(D().FTmn, v); }
  void SetTmx(Single v) { Put(D().FTmx, v); }
  void SetTmean(Single v) { Put(D().FTmean, v); }
  void SetRHmn(Single v) { Put(D().FRHmn, v); }
  void SetRHmx(Single v) { Put(D().FRHmx, v); }
  void SetVP(Single v) { Put(D().FVP, v); }
  void SetWS(Single v) { Put(D().FWS, v); }
  void SetCO2(Single v) { Put(D().FCO2, v); }
  void SetFAO56(Single v) { Put(D().FFAO56, v); }
  void SetTday(Single v) { Put(D().FTday, v); }
  void SetTnight(Single v) { Put(D().FTnight, v); }
  void Setdvp_day(Single v) { Put(D().Fdvp_day, v); }
  void Setdvp_night(Single v) { Put(D().Fdvp_night, v); }
  void SetRainSubDay(const TSubDayArrayS& v) { Put(D().FRainSubDay, v); }
  void SetJsPPF(Single v) { Put(D().FJsPPF, v); }
  void SetJdPPF(Single v) { Put(D().FJdPPF, v); }
  void SetSunSecs(Integer v) { Put(D().FSunSecs, v); }
  void SetEvapDay(Single v) { Put(D().FEvapDay, v); }
  void SetTranspC3(Single v) { Put(D().FTranspC3, v); }
  void SetTranspC4(Single v) { Put(D().FTranspC4, v); }
  void SetDayLength(Integer v) { FSourceStamp = 0; FDayLength[Fdoy] = v; }
  void SetIpNoon(Single v) { FSourceStamp = 0; FIpNoon[Fdoy] = v; }
  void SetIpMean(Single v) { FSourceStamp = 0; FIpMean[Fdoy] = v; }
  void SetRSclear(Single v) { FSourceStamp = 0; FRSclear[Fdoy] = v; }
  void SetSinSolarElevation(Single v) { FSourceStamp = 0; FSinSolarElevation[Fdoy] = v; }

 private:
  TClimateDays& D() { return *FDays; }
  const TClimateDays& D() const { return *FDays; }
  template <typename T>
  void Put(TClimateDayArray<T>& a, const T& v) {
    FSourceStamp = 0;
    if (FSlot != 0) a[FSlot] = v;
  }
  void DeriveDay(Integer v, Integer m, Integer d);

  bool FClimateSet = false;
  TClimateParams FParams{};
  TDateTime FToday = 0;
  TClimateDates FDates{};
  Integer Fcount = 0;
  Integer Fdoy = 1;
  Integer FSlot = 0;  // Fcount when the store holds that day, else 0
  Single FPatm = 0;
  TClimateDaysPtr FDays;
  TDayOfYearArray<Integer> FDayLength{};
  TDayOfYearArray<Single> FIpNoon{};
  TDayOfYearArray<Single> FIpMean{};
  TDayOfYearArray<Single> FRSclear{};
  TDayOfYearArray<Single> FSinSolarElevation{};
  TClimateSummary FSummary{};
  std::uint64_t FSourceStamp = 0;
  TRandomGen FRandom;
};

}  // namespace verda
