#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "model/KWNutrient.h"
#include "tests/model/KWNutrientFixture.h"

namespace verda {
namespace {

using test::MakeNuEnv;
using test::StartNutrient;

bool SameState(const TNuVars& a, const TNuVars& b) { return std::memcmp(&a, &b, sizeof(TNuVars)) == 0; }

// Two components go through the same paddock-like days. One is read after every step, so its
// summaries are computed as soon as they are asked for; the other is read only now and then.
// Whatever the moment of reading, both must show the same state to the last bit, including the
// soil test read between a fertilizer application and the next summaries.
TEST(KWNutrientSummaries, ReadingLateGivesTheStateOfTheMomentAskedFor) {
  for (const bool patches : {true, false}) {
    TKWnutrient eager, late;
    const TDateTime start = EncodeDate(2005, 1, 1);
    StartNutrient(eager, start, patches);
    StartNutrient(late, start, patches);
    const int nL = eager.SoilParams().NoSoilLayers;
    auto step = [&](auto&& op) {
      op(eager);
      eager.Vars();
      op(late);
    };
    for (int day = 0; day < 120; ++day) {
      const TDateTime d = start + day;
      if (day > 0) step([&](TKWnutrient& nu) { nu.SetToday(d); });
      TNuEnv env = MakeNuEnv(eager, 0.4 + 0.55 * std::abs(std::sin(day * 0.41)),
                             static_cast<Single>(8 + 0.1 * day));
      env.Rain = day % 5 == 0 ? 15.0f : 0.0f;
      env.ET = 4;
      env.EvapSoil = 2.5f;
      step([&](TKWnutrient& nu) { nu.SetEnv(env); });
      if (day % 7 == 3) {
        TCSArrayS fert{};
        fert[csNO3] = 0.002f;
        fert[csNH4] = 0.004f;
        step([&](TKWnutrient& nu) { nu.ApplyFert(fert); });
        for (int z = 0; z <= eager.p_mx(); ++z) ASSERT_EQ(late.SoilTestN(z), eager.SoilTestN(z)) << day;
      }
      if (day % 3 == 0) {
        const TNuAnimalInputs a = test::GrazingMob();
        step([&](TKWnutrient& nu) { nu.SetAnimalInputs(a); });
      }
      TCSPatchLayerArrayS uptake{};
      for (int z = 1; z <= 2; ++z)
        for (int L = 1; L <= 10; ++L)
          for (TChemSpecies cs : {csNO3, csNH4})
            uptake[z][cs][L] = 0.03f * std::max(0.0f, eager.Vars().WInorg[z][cs][L]);
      step([&](TKWnutrient& nu) { nu.RemovePlantUptake(uptake); });
      // Solutes moved a layer down in part, and some nitrate leached from the last layer.
      TCSPatchLayerArrayS W = eager.Vars().WInorg;
      TCSPatchArrayS leach{};
      for (int z = 1; z <= 2; ++z)
        for (TChemSpecies cs : {csNO3, csNH4}) {
          for (int L = nL; L >= 2; --L) {
            const Single moved = 0.1f * W[z][cs][L - 1];
            W[z][cs][L - 1] -= moved;
            W[z][cs][L] += moved;
          }
          if (cs == csNO3) {
            leach[z][cs] = 0.05f * W[z][cs][nL];
            W[z][cs][nL] -= leach[z][cs];
          }
        }
      step([&](TKWnutrient& nu) { nu.SetMovedSolutes(W, leach); });
      env.ET = 3;
      step([&](TKWnutrient& nu) { nu.SetEnv(env); });
      TNuPlantInputs in{};
      in.plWsh_in[elC] = 0.0008f;
      in.plWsh_in[elN] = 0.00003f;
      in.dig_Wsh_in = 0.5f;
      step([&](TKWnutrient& nu) {
        nu.SetPlantInputs(in);
        nu.RunOneDay();
        nu.CalcMassBalance();
      });
      ASSERT_TRUE(SameState(late.Vars(), eager.Vars())) << "day " << day << (patches ? " with" : " without")
                                                         << " patches";
    }
  }
}

// The day's balance starts from the soil totals as they stand when the day begins, whatever was
// done to the soil after the last mass balance.
TEST(KWNutrientSummaries, DayStartsFromTheTotalsOfThatMoment) {
  TCSArrayS fert{};
  fert[csNH4] = 0.004f;
  const TNuAnimalInputs urine = test::GrazingMob();
  TCSPatchLayerArrayS uptake{};
  uptake[1][csNO3][2] = 1e-4f;
  TElArrayS ash{};
  ash[elC] = 0.01f;
  const std::vector<std::function<void(TKWnutrient&)>> changes = {
      [](TKWnutrient&) {},
      [&](TKWnutrient& nu) { nu.ApplyFert(fert); },
      [&](TKWnutrient& nu) { nu.SetAnimalInputs(urine); },
      [&](TKWnutrient& nu) { nu.RemovePlantUptake(uptake); },
      [&](TKWnutrient& nu) { nu.AddAsh(ash); },
      [](TKWnutrient& nu) { nu.Burn(0.5f); },
  };
  const TDateTime start = EncodeDate(2005, 3, 10);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    TKWnutrient nu;
    StartNutrient(nu, start);
    nu.RunOneDay();
    nu.CalcMassBalance();
    changes[i](nu);
    const TElArrayS now = nu.fn_Wnu_tot();
    nu.SetToday(start + 1);
    for (TElement el : {elC, elN}) EXPECT_EQ(nu.Vars().Balance[el], now[el]) << "change " << i;
  }
}

}  // namespace
}  // namespace verda
