#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "farm/KWSim.h"
#include "model/KWUtils.h"
#include "results/KWSimStorage.h"

namespace {
std::atomic<long> gAllocations{0};
}

// Counts every allocation of the test program, so a test can show that a span of code made none.
void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace verda {
namespace {

// Storing days, a year end among them, of a grazed paddock with urine patches allocates nothing.
TEST(KWSimStorageAllocTest, StoringADayAllocatesNothing) {
  auto sim = std::make_unique<TKWsim>(1);
  const TDateTime d0 = EncodeDate(2001, 12, 20), d1 = EncodeDate(2002, 1, 10);
  sim->SetDates({d0, d1});
  sim->Init();
  TStorage s;
  s.SetstKWsim(sim.get());
  s.IncludePdk[1] = true;
  s.IncludeAn[1] = true;
  ASSERT_TRUE(s.Init());
  ASSERT_TRUE(s.IncludePatches());
  long during = 0;
  for (TDateTime x = d0; x <= d1; x += 1) {
    sim->SetToday(x);
    sim->RunOneDay();
    const long before = gAllocations;
    s.SetStData();
    during += gAllocations - before;
  }
  EXPECT_EQ(during, 0);
}

}  // namespace
}  // namespace verda
