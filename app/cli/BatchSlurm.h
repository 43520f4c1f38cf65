// A batch on a Slurm cluster: a job-array script whose tasks each run a block of the scenarios, and
// a collection job that writes summary.csv once the array has ended; optionally submitted.
#pragma once

#include <filesystem>
#include <string>

namespace verda::cli {

struct TSlurmOptions {
  std::string Partition;  // empty: the cluster's default
  std::string Time;       // time limit of each array task; empty: the partition's default
  int ArrayMax = 0;       // most array tasks; 0: one task per scenario
  bool Submit = false;
  bool Force = false;
};

// Array tasks for a plan of n scenarios, and the block of scenarios (from 0, end excluded) of task t.
int SlurmTaskCount(int scenarios, int arrayMax);
void SlurmTaskBlock(int scenarios, int tasks, int task, int& first, int& end);

// Writes slurm-array.sh and slurm-collect.sh into out and submits them when asked; the exit code.
int WriteSlurmJobs(const std::filesystem::path& plan, const std::filesystem::path& out, int scenarios,
                   const TSlurmOptions& o);

}  // namespace verda::cli
