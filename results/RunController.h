// Runs a simulation as the Run button does: checks the farm, re-reads the climate, checks the
// dates, prepares the result store, steps every day of every pass and computes the totals.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "farm/KWSim.h"
#include "results/KWSimStorage.h"

namespace verda {

inline constexpr const char* MsgTwoPaddocks = "You must implement at least two paddocks for a multiple paddock simulation...";
inline constexpr const char* MsgSoilCN = "You must implement soil C and N for a grazing simulation...";
inline constexpr const char* MsgOpenClimate = "Please open a climate data file";
inline constexpr const char* MsgSILOProblem = "There is a problem with the SILO climate file";
inline constexpr const char* MsgReadExcel = "Please click 'Read' to read the Excel climate data";
inline constexpr const char* MsgMPPhase =
    "You must implement at least one management phase for a multiple paddock grazing simulation";
inline constexpr const char* MsgInvalidDates = "Invalid dates.  Climate data are from ";
inline constexpr const char* MsgMemory = "Insufficient memory - try running with less paddocks";
inline constexpr const char* MsgStopped = "Simulation stopped";

enum class TRunMessageKind { None, Information, Error };

struct TRunResult {
  bool Completed = false;
  std::string Message;  // empty when the run completed
  TRunMessageKind Kind = TRunMessageKind::None;
};

// What the window does around the run; every hook is optional.
struct TRunHooks {
  std::function<void()> MoveSettings;                 // the edited pages into the simulation
  std::function<void(TClimate&)> MoveClimateParams;   // the climate parameters into the store
  std::function<void(Integer percent)> Progress;      // every 365 days, 0 at start, 100 at the end
  std::function<void(Integer year)> Year;             // on the first day of each year
  std::function<void()> ProcessEvents;                // after every simulated day
  std::function<void()> Finished;                     // after the totals (the graphs redraw)
};

// Reads the climate file into the store: 0 read, 1 fewer than ten complete years, 100 unreadable.
using TClimateReader = std::function<Integer(TClimate&)>;

class TRunController {
 public:
  TRunController(TKWsim& sim, TStorage& storage) : FSim(sim), FStorage(storage) {}

  TRunHooks Hooks;

  // The climate source: a SILO file read by reader, or a spreadsheet whose data are read or not.
  void SetSILOClimate(TClimateReader reader);
  void SetSpreadsheetClimate(bool dataRead);
  // The start and end of the date pickers; without them the simulation's own dates are run.
  void SetRunDates(const TSimDates& value) { FRunDates = value; }

  TRunResult RunSimulation();
  // Asks the running loop to stop after the current day; safe from a signal handler or a thread.
  void Stop() { FSimStopped.store(true); }

  // Readable from another thread while the run goes on.
  bool SimRun() const { return FSimRun.load(); }
  bool SimRunning() const { return FSimRunning.load(); }
  bool SimStopped() const { return FSimStopped.load(); }
  void SetDirty(bool value) { FDirty = value; }
  bool Dirty() const { return FDirty; }
  Integer FullSimYrs() const { return FFullSimYrs; }
  Integer pdk_display = 1;
  Integer an_display = 1;

 private:
  TRunResult Refuse(const std::string& message, TRunMessageKind kind);
  void ChooseAnimalDisplay(Integer cat);
  void ValidatePaddockDisplay();
  bool CheckSimDates() const;
  void Report(Integer percent) const {
    if (Hooks.Progress) Hooks.Progress(percent);
  }

  TKWsim& FSim;
  TStorage& FStorage;
  TClimateReader FReader;
  bool FUseSILO = false;
  bool FSILOClimateFileLoaded = false;
  bool FExcelClimateFileLoaded = false;
  bool FClimateDataRead = false;
  std::optional<TSimDates> FRunDates;
  std::atomic<bool> FSimRun{false};
  std::atomic<bool> FSimRunning{false};
  std::atomic<bool> FSimStopped{false};
  bool FDirty = false;
  Integer FFullSimYrs = 0;
};

}  // namespace verda
