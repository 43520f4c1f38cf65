#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "TestData.h"
#include "farm/KWSim.h"
#include "farm/KWSimChecks.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

const TDateTime Start = EncodeDate(1911, 1, 1);
const TDateTime End = EncodeDate(1920, 12, 31);

// The RVS farm on the Dalby record with the animals of a category (1 sheep, 2 beef, 3 dairy) under
// a stock option, systems first..last implemented; paddocks 1..paddocks take part.
std::unique_ptr<TKWsim> DalbyFarm(Integer option, Integer cat, Integer stock, int first, int last, int paddocks) {
  auto sim = std::make_unique<TKWsim>(1);
  if (!LoadSILOClimate(sim->Climate(), test::SharedDataDir() / "AU_Dalby_fao56.txt").Loaded) return nullptr;
  sim->SetManOption(option);
  for (int p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p <= paddocks);
  sim->SetDates({Start, End});
  if (cat != 1) {
    const TKWanimal kind(cat);
    for (int n = 1; n <= MaxAnimalSystems; ++n) sim->Animal(n).Assign(&kind);
  }
  sim->SetManOption_stock(cat, stock);
  for (int n = 1; n <= MaxAnimalSystems; ++n) {
    sim->SetImplementAnimalSysNo(cat, n, n >= first && n <= last);
    // A stocking the dry Dalby pastures carry: ten sheep or one head of cattle a hectare.
    sim->SetNoAnimals_init(cat, n, cat == 1 ? 25 : 3);
  }
  if (stock == 4) {
    TDamReplacementParams r = sim->AnimalSystems().DamReplacementParams[cat][ReplacementDams];
    r.NoMother = sim->NoAnimals_init(cat, ReplacementDams);
    sim->SetDamReplacementParams(cat, ReplacementDams, r);
  }
  return sim;
}

struct TRun {
  TSimDayBalances worst{};
  int headMax = 0, headMin = 1 << 30;
  double Wmin = 1e9, Wmax = 0, milkMax = 0, milkTot = 0, pastureMax = 0, eaten = 0, cut = 0;
  int moves = 0;
};

TRun RunTenYears(TKWsim& sim, int paddocks) {
  TRun t;
  sim.Init();
  const Integer cat = sim.AnimalCat();
  Integer grazed = sim.MP_CurrentGrazePdk();
  for (TDateTime d = Start; d <= End; d += 1) {
    sim.SetToday(d);
    sim.RunOneDay();
    t.worst.Widen(DayBalances(sim));
    int head = 0;
    for (int n = 1; n <= MaxAnimalSystems; ++n) {
      if (!sim.ImplementAnimalSysNo(cat, n) || sim.NoAnimals(cat, n) <= 0) continue;
      const TKWanimal& mob = sim.Animal(n);
      head += sim.NoAnimals(cat, n);
      t.Wmin = std::min<double>(t.Wmin, mob.Vars().W);
      t.Wmax = std::max<double>(t.Wmax, mob.Vars().W);
      t.milkMax = std::max<double>(t.milkMax, mob.Vars().Milk);
      t.milkTot += double(sim.NoAnimals(cat, n)) * mob.Vars().Milk;
    }
    t.headMax = std::max(t.headMax, head);
    t.headMin = std::min(t.headMin, head);
    for (int p = 1; p <= paddocks; ++p) {
      const TKWPaddock& pdk = sim.Paddock(p);
      t.pastureMax = std::max<double>(t.pastureMax, pdk.Vars().Wtot[elC][0]);
      t.eaten += pdk.AnIntake_pas() * pdk.Params().area;
      t.cut += pdk.CutYield() * pdk.Params().area;
    }
    if (sim.MP_CurrentGrazePdk() != grazed) ++t.moves;
    grazed = sim.MP_CurrentGrazePdk();
  }
  return t;
}

void ExpectBalanced(const TRun& t) {
  EXPECT_LT(t.worst.PlantC, 1e-6);
  EXPECT_LT(t.worst.PlantN, 1e-7);
  EXPECT_LT(t.worst.SoilC, 1e-5);
  EXPECT_LT(t.worst.SoilN, 1e-6);
  EXPECT_LT(t.worst.Water, 1e-6);
  EXPECT_LT(t.worst.PaddockC, 1e-4);
  EXPECT_LT(t.worst.PaddockN, 1e-5);
  EXPECT_LT(t.worst.AnimalC, 1e-4);  // kg C per head a day, of animals eating up to 8 kg C a day
  EXPECT_LT(t.worst.AnimalN, 1e-5);
  EXPECT_LT(t.pastureMax, 1.0);
}

// Ten years of each stock option under set stocking of one paddock on the Dalby record: every daily
// balance of plants, soil, water, paddock and animals stays at zero, on days of N-limited growth or
// milk too; the head counts, weights and milk are those of real stock.
TEST(KWSimSystemsRunTest, TenYearsOfEachStockOption) {
  if (test::SharedDataDir().empty()) GTEST_SKIP() << "no shared climate data";
  struct TCase {
    Integer cat, stock;
    int first, last;
    int headMin, headMax;
    double Wmin, Wmax, milkMax;
  };
  const TCase cases[] = {
      {1, 0, 1, 1, 25, 25, 30, 100, 0},        // mature wethers
      {1, 1, 2, 4, 0, 75, 10, 60, 0},          // weaners bought at 20 kg, sold by 45 kg
      {1, 2, 5, 8, 50, 125, 1, 100, 6},        // ewes, one with twins, and their lambs
      {2, 2, 5, 6, 3, 6, 15, 900, 40},         // cows with calves
      {3, 3, 1, 1, 3, 3, 300, 900, 60},        // a dairy herd
      {1, 4, 13, 17, 25, 80, 1, 100, 6},       // the self-replacing flock
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.cat * 10 + c.stock);
    auto sim = DalbyFarm(moSP_Graze, c.cat, c.stock, c.first, c.last, 1);
    ASSERT_TRUE(sim);
    const TRun t = RunTenYears(*sim, 1);
    ExpectBalanced(t);
    EXPECT_GE(t.headMin, c.headMin);
    EXPECT_LE(t.headMax, c.headMax);
    EXPECT_GT(t.Wmin, c.Wmin);
    EXPECT_LT(t.Wmax, c.Wmax);
    EXPECT_LE(t.milkMax, c.milkMax);
    if (c.milkMax > 0) {
      EXPECT_GT(t.milkTot, 0);
    }
    EXPECT_GT(t.eaten, 0);
  }
}

// Ten years of a rotation over four paddocks with three seasonal phases (pasture weight, fixed
// time, leaf stage), cutting for conservation and dams with lambs: every daily balance stays at
// zero, the stock move and paddocks are cut.
TEST(KWSimSystemsRunTest, TenYearsOfARotation) {
  if (test::SharedDataDir().empty()) GTEST_SKIP() << "no shared climate data";
  auto sim = DalbyFarm(moMP_Graze, 1, 2, 5, 8, 4);
  ASSERT_TRUE(sim);
  TMP_GrazeParams g = sim->MP_GrazeParams_array(1);
  g.MP_GrazeParams_Wt = {0.045f, 0.0225f, 0.03f, 0.025f, true};
  g.MP_GrazeParams_LeafStage = {3, 0.045f, 0.0225f, 0.03f, 0.025f, true};
  g.MP_GrazeParams_FixedTime = {10, false};
  const Integer rule[4] = {3, 0, 4, 3};
  for (int i = 1; i <= 4; ++i) {
    TMP_GrazeParams ph = g;
    ph.MP_GrazeOption = rule[i - 1];
    ph.dy_start = 1;
    ph.mn_start = sim->MP_GrazeParams_array(i).mn_start;
    sim->SetMP_GrazeParams_array(i, ph);
    sim->SetMP_implement_phase(i, i <= 3);
  }
  TMP_CutParams c = sim->MP_CutParams();
  c.Wallocate2cut = 0.05f;
  c.Wcut = 0.06f;
  sim->SetMP_CutParams(c);
  const TRun t = RunTenYears(*sim, 4);
  ExpectBalanced(t);
  EXPECT_GT(t.moves, 50);
  EXPECT_GT(t.cut, 0);
  EXPECT_GE(t.headMin, 50);
  EXPECT_LE(t.headMax, 125);
  EXPECT_LT(t.Wmax, 100);
  EXPECT_GT(t.eaten, 0);
}

}  // namespace
}  // namespace verda
