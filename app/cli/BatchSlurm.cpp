// Slurm scripts of a batch and their submission with sbatch, the collection job depending on the
// whole array so that it summarises finished and failed scenarios alike.
#include "app/cli/BatchSlurm.h"

#include <array>
#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

#include "app/cli/Commands.h"
#include "io/AtomicFile.h"

namespace verda::cli {

namespace {

namespace fs = std::filesystem;

// A word for the shell, single-quoted.
std::string Quoted(const std::string& text) {
  std::string q = "'";
  // Each single quote becomes '\'' (close, escaped quote, reopen): it's becomes 'it'\''s'.
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Header(const std::string& name, const fs::path& log, const TSlurmOptions& o) {
  // The log path may hold Slurm's %A, %a and %j placeholders, which sbatch fills with the job and
  // task ids.
  std::string s = "#!/bin/bash\n#SBATCH --job-name=" + name + "\n#SBATCH --output=" + log.string() + "\n";
  if (!o.Partition.empty()) s += "#SBATCH --partition=" + o.Partition + "\n";
  return s;
}

// Runs sbatch --parsable with the arguments; the job id it prints, or empty.
std::string Sbatch(const std::vector<std::string>& args) {
  // The child's stdout goes into the pipe so the parent can read the job id sbatch prints.
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    std::vector<char*> argv;
    // Static strings give execvp the mutable char pointers it needs; the args strings outlive the
    // exec call.
    static std::string program = "sbatch", parsable = "--parsable";
    argv.push_back(program.data());
    argv.push_back(parsable.data());
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp("sbatch", argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  std::string text;
  std::array<char, 256> buf{};
  // Reads until the child closes the pipe; after a failed fork nothing is read and the status
  // check returns empty.
  for (ssize_t n; pid > 0 && (n = ::read(pipeEnds[0], buf.data(), buf.size())) > 0;) text.append(buf.data(), n);
  ::close(pipeEnds[0]);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  // --parsable prints the id, possibly followed by ;cluster and a line end: 12345;name gives
  // 12345.
  const std::size_t end = text.find_first_of(";\r\n");
  return text.substr(0, end);
}

}  // namespace

int SlurmTaskCount(int scenarios, int arrayMax) {
  // An ArrayMax of 0 or less gives one task per scenario; otherwise at most ArrayMax tasks.
  return arrayMax > 0 ? std::min(scenarios, arrayMax) : scenarios;
}

void SlurmTaskBlock(int scenarios, int tasks, int task, int& first, int& end) {
  // Ceiling division: 10 scenarios and 4 tasks give blocks of 3, so task 3 gets [9, 10).
  const int block = (scenarios + tasks - 1) / std::max(1, tasks);
  // A task past the last scenario gets an empty block at the end: 10 scenarios and 6 tasks give
  // task 5 [10, 10).
  first = std::min(scenarios, task * block);
  end = std::min(scenarios, first + block);
}

int WriteSlurmJobs(const fs::path& plan, const fs::path& out, int scenarios, const TSlurmOptions& o) {
  std::error_code ec;
  // The scripts run this program's own file by absolute path, not whatever verda-cli is on the
  // cluster's path.
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return Fail("Unable to find the program's own file");
  const int tasks = SlurmTaskCount(scenarios, o.ArrayMax);
  const std::string batch = Quoted(program.string()) + " batch " + Quoted(plan.string()) + " --out " + Quoted(out.string());

  std::string array = Header("verda-batch", out / "slurm-%A_%a.log", o);
  // Array indices run from 0 to tasks - 1, matching the task numbers SlurmTaskBlock expects.
  array += "#SBATCH --array=0-" + std::to_string(tasks - 1) + "\n#SBATCH --ntasks=1\n";
  if (!o.Time.empty()) array += "#SBATCH --time=" + o.Time + "\n";
  // Each task's worker count comes from the CPUs Slurm gave it, 1 when unset; exec replaces the
  // shell with the batch.
  array += "exec " + batch + " --task \"$SLURM_ARRAY_TASK_ID\" --tasks " + std::to_string(tasks) +
           " --jobs \"${SLURM_CPUS_PER_TASK:-1}\"" + (o.Force ? " --force" : "") + "\n";
  // The collection job only runs batch --collect, which writes summary.csv and signals failures by
  // its exit code.
  std::string collect = Header("verda-batch-summary", out / "slurm-summary-%j.log", o);
  collect += "#SBATCH --ntasks=1\nexec " + batch + " --collect\n";

  const fs::path arrayFile = out / "slurm-array.sh", collectFile = out / "slurm-collect.sh";
  if (!WriteFileAtomically(arrayFile, array)) return Fail("Unable to write the file: " + arrayFile.string());
  if (!WriteFileAtomically(collectFile, collect)) return Fail("Unable to write the file: " + collectFile.string());
  std::cout << "Wrote " << arrayFile.string() << " (" << tasks << " array tasks for " << scenarios
            << " scenarios) and " << collectFile.string() << "\n";
  // Without --submit the printed command chains the two submissions the same way as below.
  if (!o.Submit) {
    std::cout << "Submit with: jobid=$(sbatch --parsable " << Quoted(arrayFile.string())
              << ") && sbatch --dependency=afterany:$jobid " << Quoted(collectFile.string()) << "\n";
    return 0;
  }
  const std::string arrayJob = Sbatch({arrayFile.string()});
  if (arrayJob.empty()) return Fail("sbatch refused the job array: " + arrayFile.string());
  // afterany starts the collection once every array task has ended, whatever its outcome.
  const std::string collectJob = Sbatch({"--dependency=afterany:" + arrayJob, collectFile.string()});
  if (collectJob.empty()) return Fail("sbatch refused the collection job: " + collectFile.string());
  std::cout << "Submitted job array " << arrayJob << " and collection job " << collectJob << "\n";
  return 0;
}

}  // namespace verda::cli
