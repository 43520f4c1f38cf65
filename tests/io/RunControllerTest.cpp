#include "results/RunController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "TestData.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

std::filesystem::path DalbyClimate() { return test::FixtureDir() / ".." / ".." / "examples" / "AU_Dalby_fao56.txt"; }

// A default farm with the built-in climate, run from first to last.
struct Farm {
  explicit Farm(TDateTime first, TDateTime last) {
    run.SetSILOClimate([this](TClimate& c) {
      ++climateReads;
      return ReadSILOFile(c, DalbyClimate());
    });
    run.SetRunDates({first, last});
    run.Hooks.Progress = [this](Integer p) { progress.push_back(p); };
  }
  std::unique_ptr<TKWsim> sim = std::make_unique<TKWsim>(1);
  std::unique_ptr<TStorage> storage = std::make_unique<TStorage>();
  TRunController run{*sim, *storage};
  int climateReads = 0;
  std::vector<Integer> progress;
};

void SetLoops(TKWsim& sim, Integer loops) {
  TVDOptions v = sim.VDOptions();
  v.SimLoops = loops;
  sim.SetVDOptions(v);
}

Single SoilCarbon(const TKWsim& sim, Integer p) { return static_cast<Single>(sim.Paddock(p).Nutrient().Vars().WOrg_Tot[elC] * 10.0); }

// Three passes over ten years: every day runs three times, only the last pass is stored, and the
// progress ends at 100 %.
TEST(RunControllerTest, LoopsStoreOnlyTheLastPass) {
  const TDateTime d0 = EncodeDate(1901, 1, 1), d1 = EncodeDate(1910, 12, 31);
  const int days = static_cast<int>(d1 - d0 + 1);
  Farm f(d0, d1);
  SetLoops(*f.sim, 3);
  std::vector<Single> firstPass, lastPass;
  int count = 0;
  f.run.Hooks.AfterDay = [&](const TKWsim&, Integer) {
    ++count;
    if (count <= days) firstPass.push_back(SoilCarbon(*f.sim, 1));
    if (count > 2 * days) lastPass.push_back(SoilCarbon(*f.sim, 1));
  };
  const TRunResult r = f.run.RunSimulation();
  ASSERT_TRUE(r.Completed) << r.Message;
  EXPECT_TRUE(f.run.SimRun());
  EXPECT_FALSE(f.run.SimRunning());
  EXPECT_EQ(count, 3 * days);
  EXPECT_EQ(f.sim->SimDay(), 3 * days);
  EXPECT_EQ(f.run.FullSimYrs(), 10);
  ASSERT_FALSE(f.progress.empty());
  EXPECT_EQ(f.progress.back(), 100);
  EXPECT_TRUE(std::is_sorted(f.progress.begin(), f.progress.end()));

  const TSt_data& soilC = f.storage->St_pdk[stpWOrgC_Tot];
  int differsFromFirstPass = 0;
  int i = 0;
  for (TDateTime x = d0; x <= d1; x += 1, ++i) {
    const Single stored = soilC.Getx(1, 0, YearOfDate(x), DayOfYear(x));
    ASSERT_EQ(stored, lastPass[static_cast<std::size_t>(i)]) << i;
    differsFromFirstPass += stored != firstPass[static_cast<std::size_t>(i)] ? 1 : 0;
  }
  EXPECT_GT(differsFromFirstPass, 0);
  EXPECT_NE(f.storage->St_pdk[stpET].Getx(1, 0, 1905, 0), 0.0f);  // totals were computed
}

TEST(RunControllerTest, StopDuringTheSecondPassEndsAfterThatDay) {
  const TDateTime d0 = EncodeDate(1901, 1, 1), d1 = EncodeDate(1903, 12, 31);
  const int days = static_cast<int>(d1 - d0 + 1);
  Farm f(d0, d1);
  SetLoops(*f.sim, 3);
  int count = 0;
  f.run.Hooks.AfterDay = [&](const TKWsim&, Integer) {
    if (++count == days + 100) f.run.Stop();
  };
  const TRunResult r = f.run.RunSimulation();
  EXPECT_FALSE(r.Completed);
  EXPECT_EQ(r.Message, MsgStopped);
  EXPECT_EQ(r.Kind, TRunMessageKind::Information);
  EXPECT_FALSE(f.run.SimRun());
  EXPECT_EQ(f.sim->SimDay(), days + 100);
  EXPECT_EQ(f.progress.back(), 0);
  // Nothing stored (the last pass never ran) and no totals.
  for (const Integer item : {stpWOrgC_Tot, stpET, stpWtot})
    for (Integer y = 1901; y <= 1903; ++y)
      for (const Integer doy : {0, 1, 200}) EXPECT_EQ(f.storage->St_pdk[item].Getx(1, 0, y, doy), 0.0f);
}

// Dates must lie within the climate: one day outside either end is refused with the climate's
// complete years; the last day of the climate itself is accepted.
TEST(RunControllerTest, DatesOutsideTheClimateAreRefused) {
  const TDateTime first = EncodeDate(1901, 1, 1), last = EncodeDate(1951, 12, 31);
  struct Case {
    TDateTime d0, d1;
    bool ok;
  };
  for (const Case& c : {Case{last - 30, last + 1, false}, Case{first - 1, first + 30, false},
                        Case{last - 30, last, true}, Case{first + 30, first + 10, false}}) {
    Farm f(c.d0, c.d1);
    const TRunResult r = f.run.RunSimulation();
    EXPECT_EQ(r.Completed, c.ok) << r.Message;
    if (!c.ok) {
      EXPECT_EQ(r.Message, "Invalid dates.  Climate data are from 1901 to 1951");
      EXPECT_EQ(r.Kind, TRunMessageKind::Information);
      EXPECT_EQ(f.climateReads, 1);  // the climate is read before the dates are checked
    }
  }
}

TEST(RunControllerTest, RefusalsComeInOrderBeforeTheClimateWhereTheyShould) {
  const TDateTime d0 = EncodeDate(1901, 1, 1), d1 = EncodeDate(1901, 1, 31);
  {  // multi-paddock with one paddock: refused before the climate is read
    Farm f(d0, d1);
    f.sim->SetManOption(moMP_Graze);
    for (Integer p = 1; p <= MaxPaddocks; ++p) f.sim->SetImplementPaddock(p, p == 1);
    const TRunResult r = f.run.RunSimulation();
    EXPECT_EQ(r.Message, MsgTwoPaddocks);
    EXPECT_EQ(f.climateReads, 0);
  }
  {  // grazing without soil C and N
    Farm f(d0, d1);
    TVDOptions v = f.sim->VDOptions();
    v.IncludeNutrient = false;
    f.sim->SetVDOptions(v);
    EXPECT_EQ(f.run.RunSimulation().Message, MsgSoilCN);
    EXPECT_EQ(f.climateReads, 0);
  }
  {  // no climate opened
    auto sim = std::make_unique<TKWsim>(1);
    TStorage storage;
    TRunController run(*sim, storage);
    EXPECT_EQ(run.RunSimulation().Message, MsgOpenClimate);
    run.SetSpreadsheetClimate(false);
    const TRunResult r = run.RunSimulation();
    EXPECT_EQ(r.Message, MsgReadExcel);
    EXPECT_EQ(r.Kind, TRunMessageKind::Error);
  }
  for (const Integer code : {SILOReadNoSummary, SILOReadFailed}) {  // unreadable or short climate
    Farm f(d0, d1);
    f.run.SetSILOClimate([code](TClimate&) { return code; });
    const TRunResult r = f.run.RunSimulation();
    EXPECT_EQ(r.Message.rfind(MsgSILOProblem, 0), 0u) << r.Message;
    EXPECT_EQ(r.Kind, TRunMessageKind::Error);
  }
  {  // multi-paddock without a phase
    Farm f(d0, d1);
    f.sim->SetManOption(moMP_Graze);
    f.sim->SetImplementPaddock(2, true);
    for (Integer i = 1; i <= MaxMPPhases; ++i) f.sim->SetMP_implement_phase(i, false);
    EXPECT_EQ(f.run.RunSimulation().Message, MsgMPPhase);
    EXPECT_EQ(f.climateReads, 1);
  }
}

// A climate file that cannot serve the run is refused with the usual words, then what the reader
// found: the line and the field, or a record too short.
TEST(RunControllerTest, ClimateRefusalSaysWhatTheReaderFound) {
  const struct {
    const char* File;
    std::string Detail;
  } cases[] = {
      {"silo_gap.txt", "line 22: the date is not the day after the line before"},
      {"silo_repeated.txt", "line 22: the date is not the day after the line before"},
      {"silo_small.txt", "The record holds fewer than ten complete years"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    Farm f(EncodeDate(1950, 1, 1), EncodeDate(1950, 12, 31));
    const std::filesystem::path file = test::FixtureDir() / c.File;
    f.run.SetSILOClimate([file](TClimate& climate, std::string& problem) { return ReadSILOFile(climate, file, &problem); });
    const TRunResult r = f.run.RunSimulation();
    EXPECT_FALSE(r.Completed);
    EXPECT_EQ(r.Kind, TRunMessageKind::Error);
    EXPECT_EQ(r.Message, std::string(MsgSILOProblem) + "\n\r" + c.Detail);
  }
}

// A single-paddock run stores only the chosen paddock, whatever the paddock list says.
TEST(RunControllerTest, SinglePaddockRunImplementsOnlyThatPaddock) {
  Farm f(EncodeDate(1901, 1, 1), EncodeDate(1901, 3, 31));
  f.sim->SetManOption(moSP_Cut);
  f.sim->SetSingle_pdk(3);
  f.run.SetDisplay({2, 1});
  ASSERT_TRUE(f.run.RunSimulation().Completed);
  for (Integer p = 1; p <= MaxPaddocks; ++p) EXPECT_EQ(f.sim->ImplementPaddock(p), p == 3) << p;
  EXPECT_EQ(f.storage->NoPdks(), 1);
  EXPECT_EQ(f.storage->fnPdkNo(1), 3);
  EXPECT_EQ(f.run.Display().pdk_display, 3);  // 2 moved down to 1, wrapped to 30 and down to 3
  // Item 122 is never written and layers have no annual totals.
  const TStorage& s = *f.storage;
  for (Integer k = 0; k <= 1; ++k)
    for (Integer doy = 0; doy <= 366; ++doy) ASSERT_EQ(s.St_pdk[stpReserved].Getx(k, 0, 1901, doy), 0.0f);
  EXPECT_GT(s.St_pdk_L[stlth].Getx(1, 1, 1901, 45), 0.0f);
  for (std::size_t i = 0; i < s.St_pdk_L.size(); ++i)
    for (Integer L = 0; L <= StLayerSubs; ++L) EXPECT_EQ(s.St_pdk_L[i].Getx(1, L, 1901, 0), 0.0f);
}

// The window's way: the run goes on a worker thread while the interface thread reads the progress,
// is refused a second run, and stops the first; then the results are the window's again.
TEST(RunControllerTest, AWorkerThreadRunsWhileAnotherThreadWatchesAndStops) {
  const TDateTime d0 = EncodeDate(1901, 1, 1), d1 = EncodeDate(1950, 12, 31);
  Farm f(d0, d1);
  f.run.Hooks.Progress = nullptr;
  std::atomic<bool> started{false};
  std::atomic<bool> release{false};
  f.run.Hooks.AfterDay = [&](const TKWsim&, Integer) {
    started = true;
    while (!release) std::this_thread::yield();
  };
  TRunResult first;
  std::thread worker([&] { first = f.run.RunSimulation(); });
  while (!started) std::this_thread::yield();
  EXPECT_TRUE(f.run.Busy());
  EXPECT_TRUE(f.run.SimRunning());
  EXPECT_EQ(f.run.DaysRun(), 1);
  const TRunResult second = f.run.RunSimulation();
  EXPECT_FALSE(second.Completed);
  EXPECT_EQ(second.Message, MsgAlreadyRunning);
  EXPECT_EQ(second.Kind, TRunMessageKind::Information);
  f.run.Stop();
  release = true;
  worker.join();
  EXPECT_EQ(first.Message, MsgStopped);
  EXPECT_FALSE(f.run.Busy());
  EXPECT_FALSE(f.run.SimRun());
  EXPECT_EQ(f.sim->SimDay(), 1);
  EXPECT_EQ(f.run.Progress(), 0);

  // Run again to the end on a worker: the totals are there once the thread has finished.
  Farm g(d0, EncodeDate(1902, 12, 31));
  TRunResult done;
  std::thread again([&] { done = g.run.RunSimulation(); });
  again.join();
  ASSERT_TRUE(done.Completed) << done.Message;
  EXPECT_EQ(g.run.Progress(), 100);
  EXPECT_EQ(g.run.DaysRun(), 730);
  EXPECT_NE(g.storage->St_pdk[stpET].Getx(1, 0, 1901, 0), 0.0f);
}

}  // namespace
}  // namespace verda
