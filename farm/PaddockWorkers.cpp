/*
 * Shares out one step over a list of paddocks between helper threads and the calling thread. Run
 * publishes the list, step and context under the mutex and increments FRound to wake the helpers.
 * Every thread, the caller included, then takes paddocks from FNext in Drain until none remain,
 * and Run waits on FDone until FActive reaches zero. The destructor sets FQuit and joins every
 * helper.
 */
#include "farm/PaddockWorkers.h"

#include <algorithm>

namespace verda {

TPaddockWorkers::TPaddockWorkers(unsigned helpers) {
  FThreads.reserve(helpers);
  for (unsigned i = 0; i < helpers; ++i) FThreads.emplace_back([this] { Work(); });
}

TPaddockWorkers::~TPaddockWorkers() {
  {
    std::lock_guard<std::mutex> lock(FMutex);
    FQuit = true;
  }
  FStart.notify_all();
  for (std::thread& t : FThreads) t.join();
}

unsigned TPaddockWorkers::HelpersFor(int paddocks) {
  // hardware_concurrency may report 0, which is taken as a single core.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  if (paddocks < 2 || cores < 2) return 0;
  // The caller counts as one thread; for example, 8 cores and 5 paddocks give 4 helpers.
  return std::min(cores, static_cast<unsigned>(paddocks)) - 1;
}

// Takes paddocks one at a time until none is left; the step runs outside the lock.
void TPaddockWorkers::Drain() {
  std::unique_lock<std::mutex> lock(FMutex);
  while (FNext < FCount) {
    const int p = FPaddocks[FNext++];
    // The step and context are copied while the lock is held, before it is released.
    const TStep step = FStep;
    void* const context = FContext;
    lock.unlock();
    step(context, p);
    lock.lock();
  }
}

void TPaddockWorkers::Work() {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(FMutex);
      // Waking on a change of round rather than on a flag means a spurious wake-up never runs a
      // round twice.
      FStart.wait(lock, [&] { return FQuit || FRound != seen; });
      if (FQuit) return;
      seen = FRound;
    }
    Drain();
    std::lock_guard<std::mutex> lock(FMutex);
    if (--FActive == 0) FDone.notify_one();
  }
}

void TPaddockWorkers::Run(const int* paddocks, int count, TStep step, void* context) {
  // With no helpers or fewer than two paddocks, the step runs inline on each paddock in list
  // order.
  if (FThreads.empty() || count < 2) {
    for (int i = 0; i < count; ++i) step(context, paddocks[i]);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(FMutex);
    FPaddocks = paddocks;
    FCount = count;
    FNext = 0;
    FStep = step;
    FContext = context;
    // Every helper is counted, so Run returns only after each has left Drain, including helpers
    // that found nothing left to take.
    FActive = static_cast<unsigned>(FThreads.size());
    ++FRound;
  }
  FStart.notify_all();
  Drain();
  std::unique_lock<std::mutex> lock(FMutex);
  FDone.wait(lock, [&] { return FActive == 0; });
}

}  // namespace verda
