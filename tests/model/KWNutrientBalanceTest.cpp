#include <cmath>

#include <gtest/gtest.h>

#include "model/KWNutrient.h"
#include "tests/model/KWNutrientFixture.h"

namespace verda {
namespace {

using test::MakeNuEnv;
using test::StartNutrient;

struct BalanceCase {
  bool patches;
  bool bulkFert;
};

class SoilBalance : public ::testing::TestWithParam<BalanceCase> {};

// One year of paddock-like days: weather swinging between dry and waterlogged, litter and root
// death every day, grazing with dung and urine every third day, fertilizer, plant uptake,
// leaching written back as the water component does, a fire with its ash. The C and N balance
// must close every day, and no mineral N pool may go negative.
TEST_P(SoilBalance, CarbonAndNitrogenCloseEveryDayOfAYear) {
  const BalanceCase c = GetParam();
  TKWnutrient nu;
  nu.SetBulkNuApp(c.bulkFert);
  const TDateTime start = EncodeDate(2003, 1, 1);
  StartNutrient(nu, start, c.patches);
  const int nL = nu.SoilParams().NoSoilLayers;
  double throughputN = 0;
  for (int day = 0; day < 365; ++day) {
    const TDateTime d = start + day;
    if (day > 0) nu.SetToday(d);
    const double season = std::sin(2 * 3.14159265 * day / 365.0);
    TNuEnv env = MakeNuEnv(nu, 0.45 + 0.5 * std::abs(std::sin(day * 0.37)),
                           static_cast<Single>(12 + 10 * season));
    env.Rain = day % 4 == 0 ? 12.0f : 0.0f;
    env.ET = static_cast<Single>(4 + 3 * season);
    env.EvapSoil = static_cast<Single>(2 + 1.5 * season);
    nu.SetEnv(env);
    if (day % 3 == 0) {
      const TNuAnimalInputs a = test::GrazingMob();
      nu.SetAnimalInputs(a);
    }
    if (day % 45 == 10) {
      TCSArrayS fert{};
      fert[csNO3] = 0.002f;
      fert[csNH4] = 0.003f;
      nu.ApplyFert(fert);
    }
    TCSPatchLayerArrayS uptake{};
    for (int z = 1; z <= 2; ++z)
      for (int L = 1; L <= 10; ++L)
        for (TChemSpecies cs : {csNO3, csNH4})
          uptake[z][cs][L] = 0.03f * std::max(0.0f, nu.Vars().WInorg[z][cs][L]);
    nu.RemovePlantUptake(uptake);
    TNuVars v = nu.Vars();
    for (int z = 1; z <= nu.p_mx(); ++z) {
      const Single leached = 0.05f * v.WInorg[z][csNO3][nL];
      v.WInorg[z][csNO3][nL] -= leached;
      v.WInorg_leach[z][csNO3] = leached;
    }
    nu.SetVars(v);
    TNuPlantInputs in{};
    in.plWsh_in[elC] = 0.0008f;
    in.plWsh_in[elN] = 0.00003f;
    in.dig_Wsh_in = 0.5f;
    for (int L = 1; L <= 8; ++L) {
      in.plWr_in[elC][L] = 0.00005f;
      in.plWr_in[elN][L] = 0.000002f;
    }
    in.dig_Wr_in = 0.55f;
    nu.SetPlantInputs(in);
    nu.RunOneDay();
    if (day == 200) {
      const TElArrayS burnt = nu.Burn(0.95f);
      TElArrayS ash{};
      ash[elC] = 0.1f * burnt[elC];
      ash[elN] = 0.01f * ash[elC];
      nu.AddAsh(ash);
    }
    nu.CalcMassBalance();
    const TNuVars& r = nu.Vars();
    throughputN += r.TotInputs[elN];
    // Within the rounding of single-precision totals (about 13 kg C and 0.8 kg N per m2).
    ASSERT_NEAR(r.Balance[elC], 0, 2e-6) << "day " << day;
    ASSERT_NEAR(r.Balance[elN], 0, 2e-7) << "day " << day;
    for (int z = 0; z <= nu.p_mx(); ++z)
      for (int L = 1; L <= nL; ++L) {
        ASSERT_GE(r.WInorg[z][csNO3][L], 0) << "zone " << z << " layer " << L << " day " << day;
        ASSERT_GE(r.WInorg[z][csNH4][L], 0) << "zone " << z << " layer " << L << " day " << day;
      }
    ASSERT_GE(r.fa_patch, 0);
    ASSERT_LE(r.fa_patch, 1);
  }
  EXPECT_GT(throughputN, 0.01);  // the year moved a real amount of N through the soil
}

INSTANTIATE_TEST_SUITE_P(Management, SoilBalance,
                         ::testing::Values(BalanceCase{true, false}, BalanceCase{true, true},
                                           BalanceCase{false, false}));

}  // namespace
}  // namespace verda
