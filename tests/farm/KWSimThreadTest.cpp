// The farm's days on several threads: the paddock helpers give the outcome of running the paddocks
// in turn, follow the number of paddocks from run to run, and leave a farm that other threads may
// read once the day is over.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "SimFixture.h"
#include "farm/KWSim.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

using test::MakeSim;
using test::RunDays;

const TDateTime Day1 = EncodeDate(2004, 1, 1);

std::unique_ptr<TKWsim> RotationFarm(int paddocks, int helpers) {
  auto sim = MakeSim(moMP_Graze, 2004, 1);
  for (int p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p <= paddocks);
  sim->SetPaddockHelpers(helpers);
  sim->Init();
  return sim;
}

template <typename T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every paddock's plant, water and soil state and the mob's state, to the last bit.
void ExpectSameFarm(const TKWsim& a, const TKWsim& b, int paddocks) {
  for (int p = 1; p <= paddocks; ++p) {
    EXPECT_TRUE(SameBytes(a.Paddock(p).Vars(), b.Paddock(p).Vars())) << "paddock " << p;
    EXPECT_TRUE(SameBytes(a.Paddock(p).BalVars(), b.Paddock(p).BalVars())) << "paddock " << p;
    EXPECT_TRUE(SameBytes(a.Paddock(p).Water().Vars(), b.Paddock(p).Water().Vars())) << "paddock " << p;
    EXPECT_TRUE(SameBytes(a.Paddock(p).Nutrient().Vars(), b.Paddock(p).Nutrient().Vars())) << "paddock " << p;
  }
  for (int n = 1; n <= MaxAnimalSystems; ++n)
    EXPECT_TRUE(SameBytes(a.Animal(n).Vars(), b.Animal(n).Vars())) << "mob " << n;
}

TEST(KWSimThreadTest, ParallelAndSerialRotationsOfThirtyPaddocksAgree) {
  auto serial = RotationFarm(MaxPaddocks, 0);
  auto parallel = RotationFarm(MaxPaddocks, 3);
  EXPECT_EQ(serial->PaddockHelpers(), 0u);
  EXPECT_EQ(parallel->PaddockHelpers(), 3u);
  RunDays(*serial, Day1, Day1 + 119);
  RunDays(*parallel, Day1, Day1 + 119);
  ExpectSameFarm(*serial, *parallel, MaxPaddocks);
}

// A farm run first with two paddocks and then with thirty gets the helpers thirty paddocks are
// worth, and none again when it runs a single paddock.
TEST(KWSimThreadTest, WorkersFollowThePaddocksOfEachRun) {
  auto sim = RotationFarm(2, 5);
  EXPECT_EQ(sim->PaddockHelpers(), 1u);
  for (int p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, true);
  sim->Init();
  EXPECT_EQ(sim->PaddockHelpers(), 5u);
  RunDays(*sim, Day1, Day1 + 2);
  sim->SetPaddockHelpers(-1);
  sim->Init();
  EXPECT_EQ(sim->PaddockHelpers(), TPaddockWorkers::HelpersFor(MaxPaddocks));
  for (int p = 2; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, false);
  sim->Init();
  EXPECT_EQ(sim->PaddockHelpers(), 0u);
}

// After each day nothing is left to compute on reading: two threads read the finished day of a
// farm whose paddocks ran on helpers, and see the same soil state.
TEST(KWSimThreadTest, TwoThreadsReadTheFarmAfterEachDay) {
  auto sim = RotationFarm(6, 2);
  const TKWsim& farm = *sim;
  RunDays(*sim, Day1, Day1 + 29, [&](TDateTime) {
    for (int p = 1; p <= 6; ++p) ASSERT_FALSE(farm.Paddock(p).Nutrient().SummariesDue()) << p;
    double first = 0, second = 0;
    auto read = [&farm](double& sum) {
      for (int p = 1; p <= 6; ++p) sum += farm.Paddock(p).Nutrient().Vars().Inorg_ppm[0][csNO3][1];
    };
    std::thread a([&] { read(first); });
    std::thread b([&] { read(second); });
    a.join();
    b.join();
    EXPECT_EQ(first, second);
  });
}

}  // namespace
}  // namespace verda
