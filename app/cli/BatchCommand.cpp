// verda-cli batch: runs the scenarios of a plan on all cores (or the given number of workers), each
// in its own folder, and writes summary.csv; --dry-run lists and checks them, --slurm writes (and
// --submit submits) the cluster jobs whose array tasks run --task blocks and whose last job --collect.
#include <iostream>

#include "app/cli/BatchRunner.h"
#include "app/cli/BatchSlurm.h"
#include "app/cli/Commands.h"
#include "io/AtomicFile.h"
#include "io/BatchSummary.h"

namespace verda::cli {

namespace {

namespace fs = std::filesystem;

// task stays -1 unless --task is given, and that value marks a run that is not an array task.
struct BatchOptions {
  std::string plan;
  std::string out;
  int jobs = 0;
  bool dryRun = false, force = false, quiet = false, collect = false, slurm = false;
  int task = -1, tasks = 0;
  TSlurmOptions cluster;
};

// Every scenario checked before anything runs; the first refusal, or empty.
std::string CheckPlan(const TBatchPlan& plan) {
  // Stops at the first scenario CheckScenario refuses, so later scenarios are not checked.
  for (const TBatchScenario& s : plan.Scenarios)
    if (std::string m = CheckScenario(s); !m.empty()) return m;
  return {};
}

void ListScenarios(const TBatchPlan& plan) {
  // Tab-separated: a header row of factor names, then one row per scenario with its number and
  // factor values.
  std::cout << "scenario";
  for (const std::string& n : plan.FactorNames) std::cout << "\t" << n;
  std::cout << "\n";
  for (const TBatchScenario& s : plan.Scenarios) {
    std::cout << s.Number;
    for (const std::string& v : s.FactorValues) std::cout << "\t" << v;
    std::cout << "\n";
  }
}

int WriteSummary(const TBatchPlan& plan, const fs::path& out) {
  // Writes to a temporary-free replacement through WriteFileAtomically, so an earlier summary.csv
  // is replaced only by a complete one.
  const fs::path file = out / "summary.csv";
  if (!WriteFileAtomically(file, BatchSummaryCsv(plan, out))) return Fail("Unable to write the file: " + file.string());
  std::cout << "Summary: " << file.string() << "\n";
  return 0;
}

int RunBatch(BatchOptions& o) {
  TBatchPlan plan;
  std::string error;
  if (!LoadBatchPlan(o.plan, plan, error)) return Fail(error);
  const int n = static_cast<int>(plan.Scenarios.size());
  // Without --out the folder is the plan path minus its extension plus -runs: plans/a.json gives
  // plans/a-runs.
  fs::path out = o.out.empty() ? fs::path(fs::path(o.plan).replace_extension("").string() + "-runs") : fs::path(o.out);
  // Made absolute so the Slurm scripts and the scenario folders name the same place from any
  // working directory.
  out = fs::absolute(out).lexically_normal();

  // Collect comes before the plan check, so it summarises the folders without checking the plan's
  // files.
  if (o.collect) {
    if (const int rc = WriteSummary(plan, out); rc != 0) return rc;
    // Exits 1 when any row of the summary reads failed, so the collection job's state shows
    // failures.
    return BatchSummaryCsv(plan, out).find(",failed,") != std::string::npos ? 1 : 0;
  }
  // Every mode below, dry run included, needs the whole plan to pass CheckScenario first.
  if (const std::string refused = CheckPlan(plan); !refused.empty()) return Fail("The plan is refused. " + refused);
  if (o.dryRun) {
    ListScenarios(plan);
    std::cout << n << " scenarios checked\n";
    return 0;
  }
  if (o.slurm) {
    o.cluster.Force = o.force;
    // The plan path is made absolute because the scripts run it from wherever Slurm starts them.
    return WriteSlurmJobs(fs::absolute(o.plan).lexically_normal(), out, n, o.cluster);
  }

  std::vector<const TBatchScenario*> chosen;
  int first = 0, end = n;
  if (o.task >= 0) {
    // --task alone is refused because the block size depends on --tasks.
    if (o.tasks <= 0 || o.task >= o.tasks) return Fail("--task needs --tasks greater than the task number");
    // Narrows [first, end) to this task's block; without --task every scenario is chosen.
    SlurmTaskBlock(n, o.tasks, o.task, first, end);
  }
  for (int i = first; i < end; ++i) chosen.push_back(&plan.Scenarios[static_cast<std::size_t>(i)]);
  // Without --jobs the worker count is the number of cores this process may use.
  const TBatchRunOptions run{out, o.jobs > 0 ? o.jobs : AvailableCores(), o.force, o.quiet};
  const TBatchRunCount count = RunScenarios(plan, chosen, run);
  // A stop returns before the summary, leaving finished scenarios to be kept on the next run.
  if (count.Stopped) return Fail("Stopped: " + std::to_string(count.Finished) + " of " +
                                 std::to_string(chosen.size()) + " scenarios finished; run again to resume");
  // An array task does not write summary.csv; the collection job writes it once all tasks have
  // ended.
  if (o.task < 0)
    if (const int rc = WriteSummary(plan, out); rc != 0) return rc;
  if (count.Failed > 0)
    return Fail(std::to_string(count.Failed) + " of " + std::to_string(chosen.size()) + " scenarios failed");
  return 0;
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto o = std::make_shared<BatchOptions>();
  CLI::App* sub = app.add_subcommand("batch", "Run the scenarios of a plan on all cores or on a Slurm cluster");
  sub->add_option("PLAN", o->plan, "Plan file (JSON)")->required();
  sub->add_flag("--dry-run", o->dryRun, "List the scenarios and check every file and setting; run nothing");
  sub->add_option("--jobs", o->jobs, "Workers (default: all cores)")->check(CLI::PositiveNumber);
  sub->add_option("--out", o->out, "Folder of the scenarios' folders and summary.csv (default: PLAN-runs)");
  sub->add_flag("--force", o->force, "Run again the scenarios that finished before");
  sub->add_flag("--quiet", o->quiet, "No progress");
  sub->add_flag("--slurm", o->slurm, "Write a Slurm job array and a collection job instead of running");
  sub->add_option("--partition", o->cluster.Partition, "Slurm partition");
  sub->add_option("--time", o->cluster.Time, "Time limit of each array task (Slurm's form, e.g. 2:00:00)");
  sub->add_option("--array-max", o->cluster.ArrayMax, "Most array tasks; scenarios are shared out in blocks")
      ->check(CLI::PositiveNumber);
  sub->add_flag("--submit", o->cluster.Submit, "Submit the Slurm jobs with sbatch");
  sub->add_option("--task", o->task, "Run only the block of scenarios of this array task (from 0)")
      ->check(CLI::NonNegativeNumber);
  sub->add_option("--tasks", o->tasks, "Array tasks the scenarios are shared among")->check(CLI::PositiveNumber);
  sub->add_flag("--collect", o->collect, "Only write summary.csv from the scenarios' folders");
  return [o] { return RunBatch(*o); };
});

}  // namespace

}  // namespace verda::cli
