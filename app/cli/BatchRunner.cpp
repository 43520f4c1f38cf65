// Worker processes of a batch: a queue of scenarios, at most Jobs runs at a time, each finished
// run published by renaming its temporary folder; Ctrl-C stops the workers and keeps what finished.
#include "app/cli/BatchRunner.h"

#include <csignal>
#include <deque>
#include <iostream>
#include <map>

#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/cli/RunSetup.h"
#include "io/AtomicFile.h"
#include "io/BatchScenarioFile.h"
#include "io/BatchSummary.h"

namespace verda::cli {

namespace {

namespace fs = std::filesystem;

// Written only by the signal handler and reset by RunScenarios before it installs the handler;
// sig_atomic_t keeps the write safe in a handler.
volatile std::sig_atomic_t StopRequested = 0;

// Only sets the flag; the wait loop in RunScenarios notices it and forwards SIGINT to the workers.
extern "C" void RequestStop(int) { StopRequested = 1; }

// Starts `verda-cli run SIM --quiet --json` with the annual values and the log in the folder; the
// worker ends with this process.
pid_t StartRun(const fs::path& folder) {
  const std::string sim = (folder / ScenarioSimulationFile).string();
  const std::string annual = (folder / ScenarioAnnualFile).string();
  const std::string log = (folder / ScenarioLogFile).string();
  // Taken before fork so the child can compare it with its own parent afterwards.
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  // The parent gets the child's pid, or -1 when fork failed, which RunScenarios reports as a
  // failed start.
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // PR_SET_PDEATHSIG kills the worker when the batch process dies; the getppid check covers a
  // parent that died before prctl took effect.
  if (::getppid() != parent) ::_exit(127);
  // The originals are close-on-exec, but the dup2 copies on stdout and stderr are not, so only
  // those survive exec.
  const int out = ::open(annual.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int err = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // Exit status 127 marks any failure before exec; the loop then reports it as a failed run.
  if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(127);
  ::execl("/proc/self/exe", "verda-cli", "run", sim.c_str(), "--quiet", "--json", static_cast<char*>(nullptr));
  ::_exit(127);
}

void RemoveAll(const fs::path& p) {
  std::error_code ec;
  fs::remove_all(p, ec);
}

// The finished folder takes the place of an earlier one only once it is complete.
bool Publish(const fs::path& temporary, const fs::path& folder) {
  std::error_code ec;
  const fs::path old = folder.string() + ".old";
  // A leftover .old from an earlier attempt is removed first so the current folder can be renamed
  // to it.
  RemoveAll(old);
  // If this rename fails the earlier folder is untouched and the temporary folder stays.
  if (fs::exists(folder)) fs::rename(folder, old, ec);
  if (ec) return false;
  fs::rename(temporary, folder, ec);
  RemoveAll(old);
  return !ec;
}

class TProgress {
 public:
  // Draws a bar only when stderr is a terminal; otherwise each step prints a line of its own.
  TProgress(int total, bool quiet) : FTotal(total), FQuiet(quiet), FTerminal(::isatty(STDERR_FILENO) == 1) {}
  void Done(int done) {
    if (FQuiet) return;
    if (!FTerminal) {
      std::cerr << "Scenarios finished: " << done << " of " << FTotal << "\n";
      return;
    }
    // filled = done * 30 / total: 7 of 20 gives 10 of 30 characters; a total of 0 draws a full
    // bar.
    const int width = 30, filled = FTotal == 0 ? width : done * width / FTotal;
    std::cerr << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ') << "] " << done << "/" << FTotal
              << " scenarios" << std::flush;
    // The bar ends without a newline, so Message and the destructor must end the line first.
    FDrawn = true;
  }
  // A message on a line of its own, the bar drawn again below it.
  void Message(const std::string& text, int done) {
    if (FDrawn) std::cerr << "\n";
    std::cerr << text << "\n";
    FDrawn = false;
    Done(done);
  }
  ~TProgress() {
    if (FDrawn) std::cerr << "\n";
  }

 private:
  int FTotal;
  bool FQuiet, FTerminal, FDrawn = false;
};

}  // namespace

int AvailableCores() {
  cpu_set_t set;
  // Counts the CPUs in the affinity mask, never fewer than 1, and 1 if the mask cannot be read.
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return 1;
}

std::string CheckScenario(const TBatchScenario& s) {
  std::string text, error;
  if (!ScenarioSimulationText(s, text, error)) return error;
  // The folder is named by the process id so concurrent checks of different batches do not share
  // it.
  const fs::path folder = fs::temp_directory_path() / ("verda-batch-check-" + std::to_string(::getpid()));
  const fs::path file = folder / ScenarioSimulationFile;
  if (!WriteFileAtomically(file, text)) return "Unable to write the file: " + file.string();
  TRunSetup setup;
  // PrepareRun reads the file back and prepares it as a run would, with no other paths or
  // overrides.
  const std::string failure = PrepareRun({file.string(), "", "", "", 0}, setup);
  RemoveAll(folder);
  return failure.empty() ? "" : "Scenario " + std::to_string(s.Number) + ": " + failure;
}

TBatchRunCount RunScenarios(const TBatchPlan& plan, const std::vector<const TBatchScenario*>& scenarios,
                            const TBatchRunOptions& o) {
  TBatchRunCount count;
  std::deque<const TBatchScenario*> queue;
  for (const TBatchScenario* s : scenarios) {
    // A scenario whose folder already holds an annual file counts as finished and is not run
    // again, unless Force is set.
    if (!o.Force && fs::exists(o.Out / ScenarioFolderName(plan, *s) / ScenarioAnnualFile)) ++count.Finished;
    else queue.push_back(s);
  }
  TProgress progress(static_cast<int>(scenarios.size()), o.Quiet);
  progress.Done(count.Finished);

  struct sigaction stop {}, previous {};
  stop.sa_handler = RequestStop;
  ::sigemptyset(&stop.sa_mask);
  // Reset before the handlers go in, so a stop from an earlier call does not carry over.
  StopRequested = 0;
  ::sigaction(SIGINT, &stop, &previous);
  ::sigaction(SIGTERM, &stop, nullptr);

  std::map<pid_t, const TBatchScenario*> running;
  auto failed = [&](const TBatchScenario& s, const std::string& message) {
    ++count.Failed;
    progress.Message("Scenario " + std::to_string(s.Number) + " failed: " + message, count.Finished);
  };
  while (!queue.empty() || !running.empty()) {
    // Starts runs until Jobs are running; a failed start counts as failed and the next queued
    // scenario is tried.
    while (!StopRequested && !queue.empty() && static_cast<int>(running.size()) < o.Jobs) {
      const TBatchScenario& s = *queue.front();
      queue.pop_front();
      const fs::path folder = o.Out / ScenarioFolderName(plan, s);
      const fs::path temporary = folder.string() + ".tmp";
      // Leftovers of an interrupted or failed earlier run are removed before the new run starts.
      RemoveAll(temporary);
      RemoveAll(FailedScenarioFolder(folder));
      std::string text, error;
      if (!ScenarioSimulationText(s, text, error)) {
        failed(s, error);
        continue;
      }
      if (!WriteFileAtomically(temporary / ScenarioSimulationFile, text)) {
        failed(s, "Unable to write the file: " + (temporary / ScenarioSimulationFile).string());
        continue;
      }
      const pid_t pid = StartRun(temporary);
      if (pid < 0) failed(s, "Unable to start a worker");
      else running[pid] = &s;
    }
    // Reached when nothing could be started or a stop left nothing running; queued scenarios are
    // then left unrun.
    if (running.empty()) break;
    // SIGINT is sent to every running worker on each pass until it has ended.
    if (StopRequested)
      for (const auto& [pid, s] : running) ::kill(pid, SIGINT);
    int status = 0;
    // Blocks until any child ends; the handler is installed without SA_RESTART, so a signal makes
    // waitpid return -1.
    const pid_t pid = ::waitpid(-1, &status, 0);
    if (pid < 0) continue;  // interrupted: stop the workers on the next pass
    const auto it = running.find(pid);
    if (it == running.end()) continue;
    const TBatchScenario& s = *it->second;
    running.erase(it);
    const fs::path folder = o.Out / ScenarioFolderName(plan, s);
    const fs::path temporary = folder.string() + ".tmp";
    // A worker ended by a stop is neither finished nor failed; its temporary folder is removed.
    if (StopRequested) {
      RemoveAll(temporary);
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      if (Publish(temporary, folder)) progress.Done(++count.Finished);
      else failed(s, "Unable to write the folder: " + folder.string());
    } else {
      // The last line of the worker's log becomes the failure message.
      std::string message = LastLogLine(temporary / ScenarioLogFile);
      if (message.empty()) message = "the run ended without a message (status " + std::to_string(status) + ")";
      std::error_code ec;
      // The failed run's folder is kept under the failed name for inspection and is removed before
      // the next attempt.
      fs::rename(temporary, FailedScenarioFolder(folder), ec);
      failed(s, message);
    }
  }
  ::sigaction(SIGINT, &previous, nullptr);
  ::signal(SIGTERM, SIG_DFL);
  // Reported after the handlers are restored so the caller knows finished scenarios were kept and
  // others remain.
  count.Stopped = StopRequested != 0;
  return count;
}

}  // namespace verda::cli
