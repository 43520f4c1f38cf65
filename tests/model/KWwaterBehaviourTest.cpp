// Behaviour simulations of a soil water set: dry down from saturation, wet up at the top horizon's
// conductivity (running on past midnight), and pulses every few days.
#include <gtest/gtest.h>

#include "model/SoilWaterAnalyses.h"

namespace verda {
namespace {

TKWwater DefaultSet(Integer type) {
  TKWwater w(type);
  w.SetDefs();
  return w;
}

TSoilWaterBehaviourInputs Inputs(TSoilWaterBehaviour mode, Integer days, Integer hours = 4) {
  TSoilWaterBehaviourInputs in;
  in.Mode = mode;
  in.Days = days;
  in.Hours = hours;
  return in;
}

TEST(KWwaterBehaviour, DryDownDrainsFromSaturationToFieldCapacity) {
  const TKWwater set = DefaultSet(1);
  const int n = set.SoilParams().NoSoilLayers;
  double start = 0;
  for (int L = 1; L <= n; ++L) start += set.Params().th_sat[L] * set.SoilParams().dz[L];
  double drained = 0;
  TLayerArrayS last = set.Params().th_sat;
  RunSoilWaterBehaviour(set, Inputs(TSoilWaterBehaviour::DryDown, 40),
                        [&](const TKWwater& w, Integer) {
                          const TWaterVars& v = w.Vars();
                          EXPECT_NEAR(v.Balance, 0, 1e-6);
                          EXPECT_EQ(v.Evap, 0);
                          EXPECT_EQ(v.Transp, 0);
                          EXPECT_EQ(v.Runoff, 0);
                          drained += v.Drainage;
                          for (int L = 1; L <= n; ++L) {
                            EXPECT_LE(v.th[L], last[L] + 1e-6);
                            EXPECT_GE(v.th[L], w.Params().th_fc[L] * (1 - 1e-6));
                          }
                          last = v.th;
                          return true;
                        });
  double end = 0;
  for (int L = 1; L <= n; ++L) end += last[L] * set.SoilParams().dz[L];
  EXPECT_NEAR(start - end, drained, 1e-5);
  EXPECT_GT(drained, 0.5 * (start - 2.0 * 0.2));  // most of the water above field capacity is gone
}

TEST(KWwaterBehaviour, WetUpAppliesTopConductivityForTheGivenHours) {
  const TKWwater set = DefaultSet(2);
  const double perDayMm = set.Params().H_Ksat[1] * 1000.0;
  const double expected[] = {perDayMm, perDayMm * 6 / 24, 0};
  RunSoilWaterBehaviour(set, Inputs(TSoilWaterBehaviour::WetUp, 3, 30),
                        [&](const TKWwater& w, Integer d) {
                          EXPECT_NEAR(w.Vars().Irrig, expected[d - 1], 1e-3) << "day " << d;
                          EXPECT_NEAR(w.Vars().Balance, 0, 1e-6);
                          return true;
                        });
}

TEST(KWwaterBehaviour, WetUpAndPulseStartFromTheInitialProfile) {
  TKWwater set = DefaultSet(2);
  set.Init();
  const TLayerArrayS initial = set.Vars().th;
  TWaterVars changed = set.Vars();
  changed.th.Fill(0.5f);
  set.SetVars(changed);
  // No water: the medium initial profile lies at or below field capacity, so nothing moves.
  const auto days = SoilWaterBehaviour(set, Inputs(TSoilWaterBehaviour::WetUp, 1, 0));
  ASSERT_EQ(days.size(), 1u);
  for (int L = 1; L <= set.SoilParams().NoSoilLayers; ++L)
    EXPECT_FLOAT_EQ(days[0].th[L], initial[L]);
  EXPECT_FLOAT_EQ(set.Vars().th[3], 0.5f);  // the given component is left alone
}

TEST(KWwaterBehaviour, PulsesFallEveryFewDays) {
  TSoilWaterBehaviourInputs in = Inputs(TSoilWaterBehaviour::Pulse, 10, 3);
  in.PulseAmount = 20;
  in.PulseFrequency = 4;
  int pulses = 0;
  RunSoilWaterBehaviour(DefaultSet(3), in, [&](const TKWwater& w, Integer d) {
    const bool pulseDay = d == 1 || d == 5 || d == 9;
    EXPECT_FLOAT_EQ(w.Vars().Irrig, pulseDay ? 20.0f : 0.0f) << "day " << d;
    EXPECT_NEAR(w.Vars().Balance, 0, 1e-6);
    pulses += pulseDay;
    return d < 9;
  });
  EXPECT_EQ(pulses, 3);
  const auto days = SoilWaterBehaviour(DefaultSet(3), in);
  EXPECT_EQ(days.size(), 10u);
  EXPECT_GT(days[0].th[1], days[3].th[1]);  // the top layer wets on a pulse and dries between
}

}  // namespace
}  // namespace verda
