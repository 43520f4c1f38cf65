/*
 * Counts heap allocations over paddock days that combine every daily operation, checking that the
 * running daily loop allocates nothing.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"

#include <cstdlib>

#include "PaddockFixture.h"

namespace verda {
namespace {

// Days with every operation on the paddock, a year end among them, allocate nothing.
TEST(KWPaddockAllocTest, APaddockDayAllocatesNothing) {
  auto climate = test::SyntheticClimate(2001, 2);
  TKWPaddock pdk;
  pdk.SetImplement_ps(true, 2);
  TPaddockParams p = pdk.Params();
  p.ImplementTree = true;
  pdk.SetParams(p);
  const TDateTime start = EncodeDate(2001, 12, 20);
  // One day is run before counting, so setup and the first day's work stay outside the measured
  // window.
  InitPaddockAlone(pdk, *climate, PaddockAloneOptions(), start);
  RunPaddockAloneDay(pdk, *climate, start);
  TPaddockGraze graze{};
  graze[1].Intake_live_leaf[elC] = 1e-3f;
  TNuAnimalInputs animals{};
  animals.an_ha = 10;
  animals.anDung_in[elC] = 0.2f;
  const TFireParams fire{};

  const long before = test::AllocationCount();
  // From 21 December 2001 to 8 January 2002, with a fire on 4 January.
  for (TDateTime d = start + 1; d < start + 20; d += 1) {
    climate->SetToday(d);
    pdk.SetToday(d);
    pdk.Graze(graze);
    pdk.SetAnimalInputs(animals);
    pdk.Set_fn_trample(0.01f);
    pdk.Cut(0.08f);
    pdk.RunOneDay();
    if (d == start + 15) pdk.Burn(fire);
    pdk.CalcMassBalance();
  }
  EXPECT_EQ(test::AllocationCount() - before, 0);
}

}  // namespace
}  // namespace verda
