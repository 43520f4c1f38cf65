#include "results/KWSimStorage.h"

#include <gtest/gtest.h>

#include <memory>

#include "farm/GHGFactorPresets.h"
#include "farm/KWSim.h"
#include "model/KWUtils.h"
#include "results/GHGFactorsChange.h"

namespace verda {
namespace {

// A two-paddock farm of 10 ha and 30 ha with two animal groups, its store sized for 2001..2002.
struct TwoPaddockFarm {
  TwoPaddockFarm() {
    sim->SetManOption(moMP_Graze);
    for (Integer p = 1; p <= 2; ++p) {
      TPaddockParams params = sim->Paddock(p).Params();
      params.area = p == 1 ? 10.0f : 30.0f;
      sim->Paddock(p).SetParams(params);
    }
    sim->SetDates({EncodeDate(2001, 1, 1), EncodeDate(2002, 12, 31)});
    const Integer cat = sim->AnimalCat();
    sim->SetNoAnimals(cat, 1, 30);
    sim->SetNoAnimals(cat, 3, 10);
    storage.SetstKWsim(sim.get());
    storage.IncludePdk[1] = storage.IncludePdk[2] = true;
    storage.IncludeAn[1] = storage.IncludeAn[3] = true;
    EXPECT_TRUE(storage.Init());
  }
  std::unique_ptr<TKWsim> sim = std::make_unique<TKWsim>(1);
  TStorage storage;
};

// The whole farm is area-weighted (0.25 and 0.75) for days and annual values, layers included;
// the whole herd is weighted by the head counts of each day and its head count is their total.
TEST(KWSimStorageTest, WholeFarmByAreaAndWholeHerdByTheDaysHeadCounts) {
  TwoPaddockFarm f;
  TStorage& s = f.storage;
  ASSERT_EQ(s.NoPdks(), 2);
  ASSERT_EQ(s.NoAns(), 2);
  for (Integer doy = 1; doy <= 365; ++doy) {
    s.St_pdk[stpET].Setx(1, 0, 2001, doy, 4.0f);
    s.St_pdk[stpET].Setx(2, 0, 2001, doy, 8.0f);
    s.St_pdk_L[stlth].Setx(1, 5, 2001, doy, 0.2f);
    s.St_pdk_L[stlth].Setx(2, 5, 2001, doy, 0.4f);
    s.St_an[staNo].Setx(1, 0, 2001, doy, 120.0f);
    s.St_an[staW].Setx(1, 0, 2001, doy, 40.0f);
    // The second group is on the farm on the first 100 days only.
    s.St_an[staNo].Setx(2, 0, 2001, doy, doy <= 100 ? 300.0f : 0.0f);
    s.St_an[staW].Setx(2, 0, 2001, doy, doy <= 100 ? 80.0f : 0.0f);
  }
  s.CalcTotals();
  EXPECT_FLOAT_EQ(s.St_pdk[stpET].Getx(0, 0, 2001, 17), 7.0f);
  EXPECT_FLOAT_EQ(s.St_pdk[stpET].Getx(1, 0, 2001, 0), 1460.0f);
  EXPECT_FLOAT_EQ(s.St_pdk[stpET].Getx(0, 0, 2001, 0), 0.25f * 1460.0f + 0.75f * 2920.0f);
  EXPECT_FLOAT_EQ(s.St_pdk_L[stlth].Getx(0, 5, 2001, 17), 0.35f);
  EXPECT_EQ(s.St_pdk_L[stlth].Getx(0, 5, 2001, 0), 0.0f);

  EXPECT_FLOAT_EQ(s.St_an[staNo].Getx(0, 0, 2001, 17), 420.0f);
  EXPECT_FLOAT_EQ(s.St_an[staNo].Getx(0, 0, 2001, 200), 120.0f);
  EXPECT_FLOAT_EQ(s.St_an[staW].Getx(0, 0, 2001, 17), (120.0f * 40 + 300.0f * 80) / 420);
  EXPECT_FLOAT_EQ(s.St_an[staW].Getx(0, 0, 2001, 200), 40.0f);
  // Annual: the head count is the mean of the days, the live weight the mean over the head-days.
  EXPECT_FLOAT_EQ(s.St_an[staNo].Getx(2, 0, 2001, 0), 300.0f * 100 / 365);
  EXPECT_FLOAT_EQ(s.St_an[staNo].Getx(0, 0, 2001, 0), 120.0f + 300.0f * 100 / 365);
  EXPECT_FLOAT_EQ(s.St_an[staW].Getx(2, 0, 2001, 0), 80.0f);
  EXPECT_FLOAT_EQ(s.St_an[staW].Getx(0, 0, 2001, 0),
                  static_cast<Single>((120.0 * 365 * 40 + 300.0 * 100 * 80) / (120.0 * 365 + 300.0 * 100)));
  // The groups' head counts at the end of the run play no part.
  f.sim->SetNoAnimals(f.sim->AnimalCat(), 1, 0);
  f.sim->SetNoAnimals(f.sim->AnimalCat(), 3, 0);
  s.CalcTotals();
  EXPECT_FLOAT_EQ(s.St_an[staW].Getx(0, 0, 2001, 17), (120.0f * 40 + 300.0f * 80) / 420);
}

// Net emission: soil carbon gained counts against methane and nitrous oxide, with the farm's
// factors; new factors recompute every stored day and the whole farm.
TEST(KWSimStorageTest, NetEmissionFollowsTheGreenhouseFactors) {
  TwoPaddockFarm f;
  TStorage& s = f.storage;
  auto put = [&](Integer unit, Integer doy) {
    s.St_pdk[stpdWOrgC].Setx(unit, 0, 2002, doy, 2.0f);
    s.St_pdk[stpCresp_An_CH4].Setx(unit, 0, 2002, doy, 0.3f);
    s.St_pdk[stpDeNitrN2O].Setx(unit, 0, 2002, doy, 0.02f);
    s.St_pdk[stpFire_CH4].Setx(unit, 0, 2002, doy, 0.1f);
    s.St_pdk[stpFire_N2O].Setx(unit, 0, 2002, doy, 0.01f);
  };
  put(1, 40);
  put(2, 365);
  auto expected = [](double ch4, double n2o) {
    return -(3.6666667 * 2.0 - 1.3333333 * ch4 * 0.3 - 1.5714286 * n2o * 0.02 - 1.3333333 * ch4 * 0.1 -
             1.5714286 * n2o * 0.01);
  };
  s.ReSetCO2e();
  EXPECT_NEAR(s.St_pdk[stpCO2e].Getx(1, 0, 2002, 40), expected(21, 310), 1e-4);
  EXPECT_NEAR(s.St_pdk[stpCO2e].Getx(2, 0, 2002, 365), expected(21, 310), 1e-4);
  f.sim->SetGHGfactors({25, 298});
  s.ReSetCO2e();
  const double e = expected(25, 298);
  EXPECT_NEAR(s.St_pdk[stpCO2e].Getx(1, 0, 2002, 40), e, 1e-4);
  EXPECT_NEAR(s.St_pdk[stpCO2e].Getx(0, 0, 2002, 40), 0.25 * e, 1e-4);
  EXPECT_NEAR(s.St_pdk[stpCO2e].Getx(0, 0, 2002, 0), e, 1e-4);
  EXPECT_EQ(s.St_pdk[stpCO2e].Getx(1, 0, 2002, 41), 0.0f);
}

// Each preset recomputes the stored net emission of a fixture day: soil C gained 2.0, stock CH4 C
// 0.3, fire CH4 C 0.1, soil N2O N 0.02, fire N2O N 0.01 (kg/ha), so by hand the net emission is
// 1.3333333 x 0.4 x CH4 factor + 1.5714286 x 0.03 x N2O factor - 3.6666667 x 2.
TEST(KWSimStorageTest, EachGreenhouseGasPresetRecomputesTheNetEmission) {
  TwoPaddockFarm f;
  TStorage& s = f.storage;
  s.St_pdk[stpdWOrgC].Setx(1, 0, 2001, 100, 2.0f);
  s.St_pdk[stpCresp_An_CH4].Setx(1, 0, 2001, 100, 0.3f);
  s.St_pdk[stpFire_CH4].Setx(1, 0, 2001, 100, 0.1f);
  s.St_pdk[stpDeNitrN2O].Setx(1, 0, 2001, 100, 0.02f);
  s.St_pdk[stpFire_N2O].Setx(1, 0, 2001, 100, 0.01f);
  struct TCase {
    const char* Preset;
    TGHGfactors Factors;
    double NetEmission;  // kg CO2e/ha on the fixture day
  };
  const TCase cases[] = {{"AR2", {21, 310}, 11.2 + 14.614286 - 7.333333},
                         {"AR4", {25, 298}, 13.333333 + 14.048571 - 7.333333},
                         {"AR5", {28, 265}, 14.933333 + 12.492857 - 7.333333},
                         {"AR6", {27, 273}, 14.4 + 12.87 - 7.333333}};
  ASSERT_EQ(GHGPresets().size(), std::size(cases));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Preset);
    const TGHGPreset* preset = FindGHGPreset(c.Preset);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->Factors, c.Factors);
    ChangeGHGfactors(*f.sim, s, preset->Factors);
    EXPECT_EQ(f.sim->GHGfactors(), c.Factors);
    EXPECT_NEAR(s.St_pdk[stpCO2e].Getx(1, 0, 2001, 100), c.NetEmission, 1e-4);
    EXPECT_NEAR(s.St_pdk[stpCO2e].Getx(1, 0, 2001, 0), c.NetEmission, 1e-4);  // the annual total follows
    EXPECT_NEAR(s.St_pdk[stpCO2e].Getx(0, 0, 2001, 100), 0.25 * c.NetEmission, 1e-4);
  }
}

// The day's outputs of a simulated day land in the unit of their paddock, converted.
TEST(KWSimStorageTest, DayOfASimulationIsStoredInItsUnits) {
  auto sim = std::make_unique<TKWsim>(1);
  sim->SetManOption(moSP_Cut);
  sim->SetDates({EncodeDate(2001, 3, 1), EncodeDate(2001, 3, 31)});
  sim->Init();
  TStorage s;
  s.SetstKWsim(sim.get());
  s.IncludePdk[1] = true;
  ASSERT_TRUE(s.Init());
  sim->SetToday(EncodeDate(2001, 3, 1));
  sim->RunOneDay();
  s.SetStData();
  const TKWPaddock& p = sim->Paddock(1);
  const Integer doy = DayOfYear(EncodeDate(2001, 3, 1));
  EXPECT_FLOAT_EQ(s.St_pdk[stpWtot].Getx(1, 0, 2001, doy), static_cast<Single>(p.Vars().Wtot[elC][0] * 22.222222));
  EXPECT_FLOAT_EQ(s.St_pdk[stpWOrgC_Tot].Getx(1, 0, 2001, doy),
                  static_cast<Single>(p.Nutrient().Vars().WOrg_Tot[elC] * 10.0));
  EXPECT_FLOAT_EQ(s.St_pdk_L[stlth].Getx(1, 3, 2001, doy), p.Water().Vars().th[3]);
  EXPECT_EQ(s.St_pdk[stpReserved].Getx(1, 0, 2001, doy), 0.0f);
  EXPECT_GT(s.St_pdk[stpWtot].Getx(1, 0, 2001, doy), 0.0f);
}

}  // namespace
}  // namespace verda
