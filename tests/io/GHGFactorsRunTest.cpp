// Changing the greenhouse-gas factors after a run gives, value for value, the CO2e results of a
// run made with those factors from the start.
#include <gtest/gtest.h>

#include <memory>

#include "TestData.h"
#include "farm/GHGFactorPresets.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"
#include "results/GHGFactorsChange.h"
#include "results/RunController.h"

namespace verda {
namespace {

struct TGrazingRun {
  // Runs two years of grazing, 1901 to 1902, on the Dalby example climate with the given factors.
  // The model and its stored results are kept for comparison.
  explicit TGrazingRun(const TGHGfactors& factors) {
    sim->SetManOption(moSP_Graze);
    sim->SetGHGfactors(factors);
    TRunController run(*sim, *storage);
    run.SetSILOClimate([](TClimate& c) {
      return ReadSILOFile(c, test::FixtureDir() / ".." / ".." / "examples" / "AU_Dalby_fao56.txt");
    });
    run.SetRunDates({EncodeDate(1901, 1, 1), EncodeDate(1902, 12, 31)});
    const TRunResult r = run.RunSimulation();
    EXPECT_TRUE(r.Completed) << r.Message;
  }
  // These member initialisers run before the constructor body, so sim and storage already exist
  // when the run uses them.
  std::unique_ptr<TKWsim> sim = std::make_unique<TKWsim>(1);
  std::unique_ptr<TStorage> storage = std::make_unique<TStorage>();
};

TEST(GHGFactorsRunTest, PresetAfterARunEqualsARunWithItsFactors) {
  const TGHGfactors ar5 = FindGHGPreset("AR5")->Factors;
  // changed starts with the first preset's factors, while direct uses AR5 from the start.
  TGrazingRun changed(GHGPresets().front().Factors), direct(ar5);
  const TSt_data& before = changed.storage->St_pdk[stpCO2e];
  const float day = before.Getx(1, 0, 1902, 200);
  // Recomputes the stored CO2e results in place with the AR5 factors.
  ChangeGHGfactors(*changed.sim, *changed.storage, ar5);
  const TSt_data& a = changed.storage->St_pdk[stpCO2e];
  const TSt_data& b = direct.storage->St_pdk[stpCO2e];
  // Day 200 of 1902 must differ, so the comparison below checks a real change rather than two
  // unchanged runs.
  EXPECT_NE(a.Getx(1, 0, 1902, 200), day);  // the grazed paddock emits methane
  // Every unit and every day index from 0 to 365 of both years must match exactly.
  for (Integer unit = 0; unit < a.Units(); ++unit)
    for (Integer year = 1901; year <= 1902; ++year)
      for (Integer doy = 0; doy <= 365; ++doy)
        ASSERT_EQ(a.Getx(unit, 0, year, doy), b.Getx(unit, 0, year, doy)) << unit << " " << year << " " << doy;
}

}  // namespace
}  // namespace verda
