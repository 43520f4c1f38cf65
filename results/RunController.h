// Runs a simulation as the Run button does: checks the farm, re-reads the climate, checks the
// dates, prepares the result store, steps every day of every pass and computes the totals. The
// window runs it on a worker thread; the thread contract is written at TRunController.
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
inline constexpr const char* MsgAlreadyRunning = "A simulation is already running";

enum class TRunMessageKind { None, Information, Error };

struct TRunResult {
  bool Completed = false;
  std::string Message;  // empty when the run completed
  TRunMessageKind Kind = TRunMessageKind::None;
};

// The paddock and animal system the window shows; a run may move them to ones that take part.
struct TRunDisplay {
  Integer pdk_display = 1;
  Integer an_display = 1;
};

// What the caller does around the run; every hook is optional and is called on the thread that
// runs RunSimulation. A window turns Progress, Year and Finished into queued signals.
struct TRunHooks {
  std::function<void()> MoveSettings;                 // the edited pages into the simulation
  std::function<void(TClimate&)> MoveClimateParams;   // the climate parameters into the store
  std::function<void(Integer percent)> Progress;      // every 365 days, 0 at start, 100 at the end
  std::function<void(Integer year)> Year;             // on the first day of each year
  // After every simulated day, with the day just run: an observer of the running thread (checks,
  // tests); it may read the simulation and call Stop, and changes nothing.
  std::function<void(const TKWsim& sim, Integer day)> AfterDay;
  std::function<void()> Finished;                     // after the totals (the graphs redraw)
};

// Reads the climate file into the store: 0 read, 1 fewer than ten complete years, 100 unreadable.
using TClimateReader = std::function<Integer(TClimate&)>;
// The same, saying in problem where and what failed when the file could not be read (the line and
// the field); the run's refusal gives it after its message.
using TClimateProblemReader = std::function<Integer(TClimate&, std::string& problem)>;

// Thread contract. RunSimulation runs on one thread (the window's worker). From its call until it
// returns, that thread alone touches the simulation, its climate and the result store: the
// window neither reads nor changes them (its editing controls are disabled) and learns of the run
// only through the hooks (called on the worker; queued to the window) and the members marked
// "any thread" below. The settings (climate source, run dates, display, dirty mark, hooks) are
// set between runs. A second RunSimulation while one runs is refused with MsgAlreadyRunning and
// touches nothing. After it returns, the simulation and the store belong to the window again, and
// every const read of them is a pure read (the day's summaries are complete).
class TRunController {
 public:
  TRunController(TKWsim& sim, TStorage& storage) : FSim(sim), FStorage(storage) {}

  TRunHooks Hooks;

  // The climate source: a SILO file read by reader, or a spreadsheet whose data are read or not.
  void SetSILOClimate(TClimateReader reader);
  void SetSILOClimate(TClimateProblemReader reader);
  void SetSpreadsheetClimate(bool dataRead);
  // The start and end of the date pickers; without them the simulation's own dates are run.
  void SetRunDates(const TSimDates& value) { FRunDates = value; }
  // The window's shown paddock and animal system, taken by the next run.
  void SetDisplay(const TRunDisplay& value) { FDisplay = value; }
  // The shown paddock and system as the last run left them (moved to ones taking part).
  const TRunDisplay& Display() const { return FDisplay; }

  TRunResult RunSimulation();
  // Any thread: asks the running loop to stop after the current day (safe from a signal handler).
  void Stop() { FSimStopped.store(true); }

  // Any thread.
  bool SimRun() const { return FSimRun.load(); }
  bool SimRunning() const { return FSimRunning.load(); }
  bool SimStopped() const { return FSimStopped.load(); }
  // Any thread: true from the call of RunSimulation until it returns, refusals included.
  bool Busy() const { return FBusy.load(); }
  // Any thread: the progress last reported (percent) and the days run so far in all passes.
  Integer Progress() const { return FProgress.load(); }
  Integer DaysRun() const { return FDaysRun.load(); }
  void SetDirty(bool value) { FDirty = value; }
  bool Dirty() const { return FDirty; }
  Integer FullSimYrs() const { return FFullSimYrs; }

 private:
  TRunResult Run();
  TRunResult Refuse(const std::string& message, TRunMessageKind kind);
  void ChooseAnimalDisplay(Integer cat);
  void ValidatePaddockDisplay();
  bool CheckSimDates() const;
  void Report(Integer percent) {
    FProgress.store(percent);
    if (Hooks.Progress) Hooks.Progress(percent);
  }

  TKWsim& FSim;
  TStorage& FStorage;
  TClimateProblemReader FReader;
  bool FUseSILO = false;
  bool FSILOClimateFileLoaded = false;
  bool FExcelClimateFileLoaded = false;
  bool FClimateDataRead = false;
  std::optional<TSimDates> FRunDates;
  TRunDisplay FDisplay;
  std::atomic<bool> FBusy{false};
  std::atomic<bool> FSimRun{false};
  std::atomic<bool> FSimRunning{false};
  std::atomic<bool> FSimStopped{false};
  std::atomic<Integer> FProgress{0};
  std::atomic<Integer> FDaysRun{0};
  std::atomic<bool> FDirty{false};
  Integer FFullSimYrs = 0;
};

}  // namespace verda
