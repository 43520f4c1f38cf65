#include <gtest/gtest.h>

#include "AllocationCounter.h"

#include <cstdlib>
#include <memory>

#include "TestData.h"
#include "farm/KWSim.h"
#include "farm/KWSimChecks.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

// The default farm of the RVS variant on the Dalby record, run as the run controller runs a
// single-paddock option: only the single paddock implemented, Init, then each day.
std::unique_ptr<TKWsim> DalbyFarm(Integer option, TDateTime start, TDateTime end) {
  auto sim = std::make_unique<TKWsim>(1);
  if (!LoadSILOClimate(sim->Climate(), test::SharedDataDir() / "AU_Dalby_fao56.txt").Loaded) return nullptr;
  sim->SetManOption(option);
  for (int p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p == sim->Single_pdk());
  sim->SetDates({start, end});
  sim->Init();
  return sim;
}

struct TRunTotals {
  double cut = 0, eaten = 0, grain = 0, harvests = 0;
  double Wmin = 1e9, Wmax = 0, pastureMax = 0;
  TSimDayBalances worst{};
};

TRunTotals RunTenYears(Integer option) {
  const TDateTime start = EncodeDate(1911, 1, 1), end = EncodeDate(1920, 12, 31);
  auto sim = DalbyFarm(option, start, end);
  TRunTotals t;
  if (!sim) return t;
  const TKWPaddock& pdk = sim->Paddock(1);
  Integer phase = pdk.Plant(6).Phase();
  for (TDateTime d = start; d <= end; d += 1) {
    sim->SetToday(d);
    sim->RunOneDay();
    const TSimDayBalances b = DayBalances(*sim);
    t.worst.Widen(b);
    t.cut += pdk.CutYield();
    t.eaten += pdk.AnIntake_pas();
    t.grain += pdk.CropYield().Wgrain[elC];
    t.pastureMax = std::max<double>(t.pastureMax, pdk.Vars().Wtot[elC][0]);
    if (phase > 0 && pdk.Plant(6).Phase() == 0) t.harvests += 1;
    phase = pdk.Plant(6).Phase();
    if (sim->AnimalSim()) {
      t.Wmin = std::min<double>(t.Wmin, sim->Animal(1).Vars().W);
      t.Wmax = std::max<double>(t.Wmax, sim->Animal(1).Vars().W);
    }
  }
  return t;
}

// Ten years of every single-paddock option on the real record: the daily balances of the plants,
// the soil carbon and nitrogen, the soil water and the animals, and the paddock's annual carbon and
// nitrogen balances stay at zero within single-precision rounding of their pools; the cut, the
// grazed and the harvested amounts are those of a working farm.
TEST(KWSimRunTest, TenYearsOfEachOptionKeepTheBalances) {
  if (test::SharedDataDir().empty()) GTEST_SKIP() << "no shared climate data";
  for (const Integer option : {moSP_Cut, moSP_Graze, moSP_Crop}) {
    SCOPED_TRACE(option);
    const TRunTotals t = RunTenYears(option);
    EXPECT_LT(t.worst.PlantC, 1e-6);
    EXPECT_LT(t.worst.PlantN, 1e-7);
    EXPECT_LT(t.worst.SoilC, 1e-5);  // soil organic carbon is several kg m-2
    EXPECT_LT(t.worst.SoilN, 1e-6);
    EXPECT_LT(t.worst.Water, 1e-6);
    EXPECT_LT(t.worst.AnimalC, 1e-5);  // kg per head a day of a mob eating about 0.5 kg C
    EXPECT_LT(t.worst.AnimalN, 1e-6);
    EXPECT_LT(t.worst.PaddockC, 1e-4);
    EXPECT_LT(t.worst.PaddockN, 1e-5);
    EXPECT_LT(t.pastureMax, 1.0);  // below 22 t DM/ha
    if (option == moSP_Cut) {
      EXPECT_GT(t.cut, 0.01);
    }
    if (option == moSP_Graze) {
      EXPECT_GT(t.eaten, 100);  // kg C/ha over ten years
      EXPECT_GT(t.Wmin, 30);
      EXPECT_LT(t.Wmax, 100);
    }
    if (option == moSP_Crop) {
      EXPECT_EQ(t.harvests, 10);
      EXPECT_GT(t.grain, 0.1);  // kg C m-2 over ten harvests
    }
  }
}

// Simulated days of the grazed farm, month ends, a year end and a fire among them, allocate nothing.
TEST(KWSimRunTest, AFarmDayAllocatesNothing) {
  if (test::SharedDataDir().empty()) GTEST_SKIP() << "no shared climate data";
  const TDateTime start = EncodeDate(1911, 8, 1), end = EncodeDate(1912, 1, 31);
  auto sim = DalbyFarm(moSP_Graze, start, end);
  ASSERT_TRUE(sim);
  TFireParams f = sim->FireParams();
  f.ImplementFire = true;
  f.FireFreq = 1;
  sim->SetFireParams(f);
  TFertParams fert = sim->Fertilizer(1).Params();
  fert.Implement = true;
  sim->Fertilizer(1).SetParams(fert);
  sim->SetToday(start);
  sim->RunOneDay();
  const long before = test::AllocationCount();
  for (TDateTime d = start + 1; d <= end; d += 1) {
    sim->SetToday(d);
    sim->RunOneDay();
  }
  EXPECT_EQ(test::AllocationCount() - before, 0);
}

// Days of the animal calendars allocate nothing either: births, weaning and the ageing of the
// replacement flock's young under set stocking, and a rotation with dams and lambs and cutting.
TEST(KWSimRunTest, AnimalCalendarAndRotationDaysAllocateNothing) {
  if (test::SharedDataDir().empty()) GTEST_SKIP() << "no shared climate data";
  const TDateTime start = EncodeDate(1911, 7, 1), end = EncodeDate(1912, 7, 31);
  for (const Integer option : {moSP_Graze, moMP_Graze}) {
    SCOPED_TRACE(option);
    auto sim = DalbyFarm(option, start, end);
    ASSERT_TRUE(sim);
    const Integer stock = option == moSP_Graze ? 4 : 2;
    sim->SetManOption_stock(1, stock);
    for (int n = 1; n <= MaxAnimalSystems; ++n)
      sim->SetImplementAnimalSysNo(1, n, stock == 4 ? n >= ReplacementDams : n >= 5 && n <= 8);
    if (option == moMP_Graze)
      for (int p = 1; p <= 4; ++p) sim->SetImplementPaddock(p, true);
    TDamReplacementParams r = sim->AnimalSystems().DamReplacementParams[1][ReplacementDams];
    r.NoMother = 100;
    sim->SetDamReplacementParams(1, ReplacementDams, r);
    sim->Init();
    sim->SetToday(start);
    sim->RunOneDay();
    const long before = test::AllocationCount();
    for (TDateTime d = start + 1; d <= end; d += 1) {
      sim->SetToday(d);
      sim->RunOneDay();
    }
    EXPECT_EQ(test::AllocationCount() - before, 0);
    EXPECT_GT(sim->NoAnimals(1, stock == 4 ? 15 : 6), 0);
  }
}

}  // namespace
}  // namespace verda
