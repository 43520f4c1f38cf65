// The order of a run: settings, checks, climate, dates, result store, the day loop and totals.
#include "results/RunController.h"

#include <algorithm>

#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

constexpr Integer ShortRecord = 1;  // the climate reader's "fewer than ten complete years"

}  // namespace

void TRunController::SetSILOClimate(TClimateReader reader) {
  // An empty plain reader becomes an empty problem reader, so the SILO file is then marked as not
  // loaded.
  if (!reader) {
    SetSILOClimate(TClimateProblemReader());
    return;
  }
  SetSILOClimate([reader = std::move(reader)](TClimate& climate, std::string&) { return reader(climate); });
}

void TRunController::SetSILOClimate(TClimateProblemReader reader) {
  FReader = std::move(reader);
  FUseSILO = true;
  // The file counts as loaded only when the reader holds a callable.
  FSILOClimateFileLoaded = static_cast<bool>(FReader);
}

void TRunController::SetSpreadsheetClimate(bool dataRead) {
  FUseSILO = false;
  FExcelClimateFileLoaded = true;
  FClimateDataRead = dataRead;
}

// Every refusal path clears the running flag before handing back its message.
TRunResult TRunController::Refuse(const std::string& message, TRunMessageKind kind) {
  FSimRunning = false;
  return {false, message, kind};
}

// Single-paddock grazing other than set stocking shows system 1; otherwise a shown system that does
// not take part gives way to the lowest one that does.
void TRunController::ChooseAnimalDisplay(Integer cat) {
  Integer& an = FDisplay.an_display;
  if (FSim.ManOption() == moSP_Graze && FSim.SP_GrazeParams().SP_GrazeOption != 0) {
    an = 1;
    return;
  }
  // The current system is kept when it is in range and taking part. If no system takes part,
  // an_display stays as it was.
  if (an >= 1 && an <= MaxAnimalSystems && FSim.ImplementAnimalSysNo(cat, an)) return;
  for (Integer n = 1; n <= MaxAnimalSystems; ++n)
    if (FSim.ImplementAnimalSysNo(cat, n)) {
      an = n;
      return;
    }
}

// A shown paddock that does not take part moves down to the next one that does, 1 wrapping to 30.
void TRunController::ValidatePaddockDisplay() {
  Integer& pdk = FDisplay.pdk_display;
  // The search is bounded by MaxPaddocks tries, so it ends even when no paddock takes part.
  if (pdk < 1 || pdk > MaxPaddocks) pdk = 1;
  for (Integer tries = 0; tries < MaxPaddocks && !FSim.ImplementPaddock(pdk); ++tries)
    pdk = pdk == 1 ? MaxPaddocks : pdk - 1;
}

bool TRunController::CheckSimDates() const {
  const TClimateDates& c = FSim.Climate().Dates();
  // Trunc drops the time of day, so only whole days are compared with the climate record; a start
  // after the end also fails.
  const double d0 = static_cast<double>(Trunc(FSim.Dates().dt_start));
  const double d1 = static_cast<double>(Trunc(FSim.Dates().dt_end));
  return d0 >= c.dt_start && d1 <= c.dt_end && d0 <= d1;
}

TRunResult TRunController::RunSimulation() {
  // The exchange returns the earlier value, so a second call is refused without touching anything.
  // TRelease clears the flag on every return path, refusals included.
  if (FBusy.exchange(true)) return {false, MsgAlreadyRunning, TRunMessageKind::Information};
  struct TRelease {
    std::atomic<bool>& Busy;
    ~TRelease() { Busy.store(false); }
  } release{FBusy};
  return Run();
}

TRunResult TRunController::Run() {
  FDaysRun.store(0);
  const Integer cat = FSim.AnimalCat();
  // Edited settings invalidate the result of the last completed run.
  if (FDirty) FSimRun = false;

  if (Hooks.MoveSettings) Hooks.MoveSettings();
  // In a single-paddock simulation only the chosen paddock takes part.
  if (FSim.Single_pdk_sim())
    for (Integer p = 1; p <= MaxPaddocks; ++p) FSim.SetImplementPaddock(p, p == FSim.Single_pdk());
  FSim.Init();
  ChooseAnimalDisplay(cat);
  FStorage.SetstKWsim(&FSim);

  if (FSim.ManOption() == moMP_Graze && FSim.GetNoPaddocks() <= 1)
    return Refuse(MsgTwoPaddocks, TRunMessageKind::Information);
  if (FSim.AnimalSim() && !FSim.VDOptions().IncludeNutrient)
    return Refuse(MsgSoilCN, TRunMessageKind::Information);

  FSimRunning = false;
  Report(0);
  if (Hooks.MoveClimateParams) Hooks.MoveClimateParams(FSim.Climate());
  if (!FSILOClimateFileLoaded && !FExcelClimateFileLoaded) return Refuse(MsgOpenClimate, TRunMessageKind::Information);
  if (FUseSILO) {
    std::string problem;
    const Integer read = FReader(FSim.Climate(), problem);
    if (read == ShortRecord && problem.empty()) problem = "The record holds fewer than ten complete years";
    // Any nonzero code refuses, whether a short record or an unreadable file; the reader's problem
    // text follows the message after a line break.
    if (read > 0)
      return Refuse(std::string(MsgSILOProblem) + (problem.empty() ? "" : "\n\r" + problem), TRunMessageKind::Error);
  } else if (!FClimateDataRead) {
    return Refuse(MsgReadExcel, TRunMessageKind::Error);
  }

  FSimStopped.store(false);
  // The picker dates replace the simulation's own dates only after the climate is read, so the
  // date check compares them with the record just loaded.
  if (FRunDates) FSim.SetDates(*FRunDates);
  if (FSim.ManOption() == moMP_Graze) {
    bool any = false;
    for (Integer i = 1; i <= MaxMPPhases; ++i) any = any || FSim.MP_implement_phase(i);
    if (!any) return Refuse(MsgMPPhase, TRunMessageKind::Information);
  }
  if (!CheckSimDates()) {
    const TClimateDates& c = FSim.Climate().Dates();
    return Refuse(MsgInvalidDates + std::to_string(c.yr_start) + " to " + std::to_string(c.yr_end),
                  TRunMessageKind::Information);
  }

  const Integer d0 = static_cast<Integer>(Trunc(FSim.Dates().dt_start));
  const Integer d1 = static_cast<Integer>(Trunc(FSim.Dates().dt_end));
  for (Integer p = 1; p <= MaxPaddocks; ++p) FStorage.IncludePdk[p] = FSim.ImplementPaddock(p);
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) FStorage.IncludeAn[n] = FSim.ImplementAnimalSysNo(cat, n);
  if (!FStorage.Init()) return Refuse(MsgMemory, TRunMessageKind::Information);

  FFullSimYrs = static_cast<Integer>(FStorage.Dates().yr_end_full) - FStorage.Dates().yr_start_full + 1;
  FSimRunning = true;
  Report(0);
  ValidatePaddockDisplay();

  // The window's loop count has a minimum of 1.
  const Integer loops = std::max<Integer>(1, FSim.VDOptions().SimLoops);
  // This is the total for the percentage: 365 days over 2 passes gives 730, so the report after
  // day 365 is 50.
  const double days = static_cast<double>(d1 - d0 + 1) * loops;
  Integer count = 0;
  for (Integer pass = 1; pass <= loops; ++pass) {
    for (Integer x = d0; x <= d1; ++x) {
      FSim.SetToday(x);
      FSim.RunOneDay();
      // Only the last pass is stored; earlier passes advance the model state over the same dates.
      if (pass == loops) FStorage.SetStData();
      ++count;
      FDaysRun.store(count);
      if (count % 365 == 0) Report(static_cast<Integer>(Trunc(count * 100.0 / days)));
      if (Hooks.Year && DayOfYear(x) == 1) Hooks.Year(YearOfDate(x));
      if (Hooks.AfterDay) Hooks.AfterDay(FSim, x);
      // This leaves only the day loop; the check after it ends the run with MsgStopped and marks
      // it as not run.
      if (FSimStopped.load()) break;
    }
    if (FSimStopped.load()) {
      Report(0);
      FSimRun = false;
      return Refuse(MsgStopped, TRunMessageKind::Information);
    }
  }

  Report(100);
  FSimRun = true;
  // The totals follow the last stored day, and Finished is called only after them.
  FStorage.CalcTotals();
  if (Hooks.Finished) Hooks.Finished();
  FSimRunning = false;
  return {true, {}, TRunMessageKind::None};
}

}  // namespace verda
