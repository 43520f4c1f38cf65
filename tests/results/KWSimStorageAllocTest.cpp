#include <gtest/gtest.h>

#include "AllocationCounter.h"

#include <cstdlib>
#include <memory>

#include "farm/KWSim.h"
#include "model/KWUtils.h"
#include "results/KWSimStorage.h"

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
    const long before = test::AllocationCount();
    s.SetStData();
    during += test::AllocationCount() - before;
  }
  EXPECT_EQ(during, 0);
}

}  // namespace
}  // namespace verda
