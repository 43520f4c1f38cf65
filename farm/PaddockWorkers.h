// Runs one step of the day on each of a farm's paddocks, spread over the machine's cores. The
// paddocks of a day share no state while they run, so the outcome is that of running them in order.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace verda {

class TPaddockWorkers {
 public:
  using TStep = void (*)(void* context, int paddock);

  // helpers: threads beside the caller's, which takes part in every step.
  explicit TPaddockWorkers(unsigned helpers);
  ~TPaddockWorkers();
  TPaddockWorkers(const TPaddockWorkers&) = delete;
  TPaddockWorkers& operator=(const TPaddockWorkers&) = delete;

  // Threads worth starting on this machine for a farm of the given number of paddocks.
  static unsigned HelpersFor(int paddocks);
  unsigned Helpers() const { return static_cast<unsigned>(FThreads.size()); }

  // Calls step(context, p) for every p of paddocks[0..count) and returns when all have returned.
  // Allocates nothing.
  void Run(const int* paddocks, int count, TStep step, void* context);

 private:
  void Work();
  void Drain();

  std::vector<std::thread> FThreads;
  std::mutex FMutex;
  std::condition_variable FStart, FDone;
  std::uint64_t FRound = 0;  // counts the steps handed out, so a helper joins each once
  unsigned FActive = 0;      // helpers still inside the current step
  bool FQuit = false;
  const int* FPaddocks = nullptr;
  int FCount = 0;
  int FNext = 0;  // next paddock to take, under the mutex
  TStep FStep = nullptr;
  void* FContext = nullptr;
};

}  // namespace verda
