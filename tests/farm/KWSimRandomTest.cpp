// Random fire years belong to the simulation that draws them: a run gets the same fires alone, in
// parallel with a twin run, and with other climate stores derived while it runs.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "PaddockFixture.h"
#include "SimFixture.h"
#include "farm/KWSim.h"

namespace verda {
namespace {

using test::MakeSim;
using test::RunDays;

constexpr int FirstYear = 1949;
constexpr int Years = 12;

struct TFireRun {
  std::vector<TDateTime> Fires;
  double Litter = 0;
  bool operator==(const TFireRun&) const = default;
};

std::unique_ptr<TKWsim> RandomFireSim() {
  auto sim = MakeSim(moSP_Cut, FirstYear, Years);
  TFireParams f = sim->FireParams();
  f.ImplementFire = true;
  f.FireRandom = true;
  f.FireFreq = 3;
  sim->SetFireParams(f);
  sim->Init();
  return sim;
}

// Runs every day; between(day) is called after each day.
template <typename F>
TFireRun RunFires(TKWsim& sim, F between) {
  TFireRun r;
  RunDays(sim, EncodeDate(FirstYear, 1, 1), EncodeDate(FirstYear + Years - 1, 12, 31), [&](TDateTime d) {
    if (sim.Paddock(1).BalVars().Fire_COx > 0) r.Fires.push_back(d);
    between(d);
  });
  r.Litter = sim.Paddock(1).Nutrient().Vars().WLitter[elC];
  return r;
}

TFireRun RunAlone() {
  auto sim = RandomFireSim();
  return RunFires(*sim, [](TDateTime) {});
}

TEST(KWSimRandomTest, RandomFiresAreTheSameAloneAndInParallel) {
  const TFireRun alone = RunAlone();
  // Some years burn and some do not, so the draws decide something.
  ASSERT_GT(alone.Fires.size(), 1u);
  ASSERT_LT(alone.Fires.size(), static_cast<std::size_t>(Years));

  TFireRun first, second;
  std::thread a([&] { first = RunAlone(); });
  std::thread b([&] { second = RunAlone(); });
  a.join();
  b.join();
  EXPECT_EQ(first, alone);
  EXPECT_EQ(second, alone);
}

// Deriving another store's drivers (a climate file read for the window) in the middle of a run
// leaves the run's draws alone.
TEST(KWSimRandomTest, AClimateDerivedDuringARunLeavesItsFiresAlone) {
  const TFireRun alone = RunAlone();
  auto sim = RandomFireSim();
  auto other = test::SyntheticClimate(2001, 2);
  const TFireRun interrupted = RunFires(*sim, [&](TDateTime d) {
    if (DecodeDate(d).Day == 15) other->Init();
  });
  EXPECT_EQ(interrupted, alone);
}

}  // namespace
}  // namespace verda
