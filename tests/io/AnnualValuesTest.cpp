// Annual values of whole runs recomputed from their daily CSV files: means of levels, sums of
// fluxes, the harvest index at harvest, the whole herd weighted by each day's head counts, and the
// years a run covers in part.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestData.h"
#include "io/SILOReader.h"
#include "io/StorageExport.h"
#include "model/KWUtils.h"
#include "results/RunController.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

fs::path DalbyClimate() { return test::FixtureDir() / ".." / ".." / "examples" / "AU_Dalby_fao56.txt"; }

// One daily CSV of the store: its columns by name, one value per day, with each day's year.
struct TDaily {
  std::map<std::string, std::vector<double>> columns;
  std::vector<Integer> years;
  const std::vector<double>& operator[](const std::string& name) const { return columns.at(name); }
};

TDaily ReadDaily(const fs::path& file) {
  TDaily t;
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  std::vector<std::string> names;
  std::stringstream head(line);
  for (std::string f; std::getline(head, f, ',');) names.push_back(f);
  while (std::getline(in, line)) {
    std::stringstream row(line);
    std::string f;
    for (std::size_t i = 0; std::getline(row, f, ','); ++i)
      if (i == 0) t.years.push_back(std::stoi(f.substr(0, 4)));
      else t.columns[names[i]].push_back(std::stod(f));
  }
  return t;
}

// A completed run of the farm from first to last with its daily CSV files in a fresh folder.
struct TRunFiles {
  TRunFiles(const std::string& name, TDateTime first, TDateTime last, const std::function<void(TKWsim&)>& setup) {
    setup(*sim);
    TRunController run(*sim, storage);
    run.SetSILOClimate([](TClimate& c) { return ReadSILOFile(c, DalbyClimate()); });
    run.SetRunDates({first, last});
    const TRunResult r = run.RunSimulation();
    EXPECT_TRUE(r.Completed) << r.Message;
    dir = fs::temp_directory_path() / ("verda_annual_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string failed;
    EXPECT_TRUE(WriteStorageCsv(storage, *sim, dir, failed)) << failed;
  }
  ~TRunFiles() { fs::remove_all(dir); }
  TDaily Read(const std::string& file) const { return ReadDaily(dir / file); }

  std::unique_ptr<TKWsim> sim = std::make_unique<TKWsim>(1);
  TStorage storage;
  fs::path dir;
};

void ExpectClose(double got, double want, const std::string& what) {
  EXPECT_NEAR(got, want, 1e-5 * std::max(1.0, std::fabs(want))) << what;
}

// The default farm over twelve years: the half-lives of the soil pools, formed on 31 December from
// the year's rates, are the year's last value (a few years and some decades), not sums of 365 days;
// the shoot mass is the mean of its days and ET stays a sum.
TEST(AnnualValuesTest, HalfLivesOfADefaultRunAreTheirYearEndValues) {
  TRunFiles run("default", EncodeDate(1901, 1, 1), EncodeDate(1912, 12, 31), [](TKWsim&) {});
  const TDaily days = run.Read("paddock_" + std::to_string(run.sim->Single_pdk()) + ".csv");
  for (Integer y = 1901; y <= 1912; ++y) {
    std::map<std::string, double> sum, last;
    int n = 0;
    for (std::size_t d = 0; d < days.years.size(); ++d) {
      if (days.years[d] != y) continue;
      ++n;
      for (const char* c : {"half_life_fast_30cm_yr", "half_life_slow_30cm_yr"}) last[c] = days[c][d];
      for (const char* c : {"half_life_fast_30cm_yr", "half_life_slow_30cm_yr", "et_mm_d", "shoot_dw_t_ha"})
        sum[c] += days[c][d];
    }
    const TSt_array& pdk = run.storage.St_pdk;
    ExpectClose(pdk[stpHL_30F].Getx(1, 0, y, 0), last["half_life_fast_30cm_yr"], "fast half-life " + std::to_string(y));
    ExpectClose(pdk[stpHL_30S].Getx(1, 0, y, 0), last["half_life_slow_30cm_yr"], "slow half-life " + std::to_string(y));
    ExpectClose(pdk[stpWtot].Getx(1, 0, y, 0), sum["shoot_dw_t_ha"] / n, "shoot dry weight " + std::to_string(y));
    ExpectClose(pdk[stpET].Getx(1, 0, y, 0), sum["et_mm_d"], "ET " + std::to_string(y));
    EXPECT_GT(pdk[stpHL_30F].Getx(0, 0, y, 0), 0.5f);
    EXPECT_LT(pdk[stpHL_30F].Getx(0, 0, y, 0), 20.0f);
    EXPECT_LT(pdk[stpHL_30S].Getx(0, 0, y, 0), 500.0f);
  }
}

// A crop run: the annual grain yield is the grain harvested in the year, the harvest index and the
// grain protein those of the harvest (weighted by grain when there are several).
TEST(AnnualValuesTest, GrainYieldAndHarvestIndexOfACropRun) {
  TRunFiles run("crop", EncodeDate(1901, 1, 1), EncodeDate(1912, 12, 31),
                [](TKWsim& sim) { sim.SetManOption(moSP_Crop); });
  const TDaily days = run.Read("paddock_" + std::to_string(run.sim->Single_pdk()) + ".csv");
  int harvests = 0;
  for (Integer y = 1901; y <= 1912; ++y) {
    double grain = 0, hi = 0, protein = 0;
    for (std::size_t d = 0; d < days.years.size(); ++d) {
      if (days.years[d] != y) continue;
      const double g = days["grain_yield_t_ha"][d];
      grain += g;
      hi += g * days["harvest_index"][d];
      protein += g * days["grain_protein_frac"][d];
      harvests += g > 0 ? 1 : 0;
    }
    const TSt_array& pdk = run.storage.St_pdk;
    ExpectClose(pdk[stpGrainYield].Getx(1, 0, y, 0), grain, "grain " + std::to_string(y));
    ExpectClose(pdk[stpHI].Getx(1, 0, y, 0), grain > 0 ? hi / grain : 0, "harvest index " + std::to_string(y));
    ExpectClose(pdk[stpGrainProtein].Getx(1, 0, y, 0), grain > 0 ? protein / grain : 0, "protein " + std::to_string(y));
    EXPECT_LE(pdk[stpHI].Getx(0, 0, y, 0), 1.0f);
  }
  EXPECT_GE(harvests, 10);
}

// Sheep weaners bought in April to June and sold before the end of each year: the whole herd's
// annual live weight is the mean over the head-days the mobs were on the farm, not 0, and its
// daily head count the total of the mobs.
TEST(AnnualValuesTest, WeanerHerdWeightedByTheDaysItWasOnTheFarm) {
  TRunFiles run("weaners", EncodeDate(1901, 1, 1), EncodeDate(1903, 12, 31), [](TKWsim& sim) {
    const Integer cat = sim.AnimalCat();
    sim.SetManOption_stock(cat, 1);
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) {
      sim.SetImplementAnimalSysNo(cat, n, n >= 2 && n <= 4);
      sim.SetNoAnimals_init(cat, n, 10 * n);
    }
  });
  const TDaily herd = run.Read("animal_0.csv");
  std::vector<TDaily> mobs;
  for (Integer n = 2; n <= 4; ++n) mobs.push_back(run.Read("animal_" + std::to_string(n) + ".csv"));
  for (Integer y = 1901; y <= 1903; ++y) {
    double headDays = 0, weight = 0, methane = 0;
    for (std::size_t d = 0; d < herd.years.size(); ++d) {
      if (herd.years[d] != y) continue;
      double head = 0, w = 0, ch4 = 0;
      for (const TDaily& m : mobs) {
        head += m["animals_head"][d];
        w += m["animals_head"][d] * m["live_weight_kg"][d];
        ch4 += m["animals_head"][d] * m["methane_c_kg_c_d"][d];
      }
      EXPECT_DOUBLE_EQ(herd["animals_head"][d], head);
      if (head > 0) ExpectClose(herd["live_weight_kg"][d], w / head, "day's live weight");
      headDays += head;
      weight += w;
      methane += head > 0 ? ch4 / head : 0;
    }
    ASSERT_GT(headDays, 0);
    const TSt_array& an = run.storage.St_an;
    ExpectClose(an[staW].Getx(0, 0, y, 0), weight / headDays, "live weight " + std::to_string(y));
    ExpectClose(an[staCH4].Getx(0, 0, y, 0), methane, "methane " + std::to_string(y));
    EXPECT_GT(an[staW].Getx(0, 0, y, 0), 10.0f);
  }
  const std::string summary = RunSummaryText(run.storage, *run.sim, true);
  EXPECT_EQ(summary.find("  0.0  "), std::string::npos) << summary;
}

// A run from 1 July 1921 to 30 June 1923: the first and last years are marked as partial in the
// summary and in the JSON, which says of every item whether it is a flux or a level.
TEST(AnnualValuesTest, PartialYearsOfARunFromJuly) {
  TRunFiles run("july", EncodeDate(1921, 7, 1), EncodeDate(1923, 6, 30), [](TKWsim&) {});
  const std::string summary = RunSummaryText(run.storage, *run.sim, true);
  EXPECT_NE(summary.find("\n1921*"), std::string::npos) << summary;
  EXPECT_NE(summary.find("\n1922 "), std::string::npos) << summary;
  EXPECT_NE(summary.find("\n1923*"), std::string::npos) << summary;
  EXPECT_NE(summary.find("* Part of the year only: 1921 (184 days), 1923 (181 days)"), std::string::npos) << summary;

  const auto j = nlohmann::json::parse(StorageAnnualJson(run.storage));
  EXPECT_EQ(j["years"], nlohmann::json({1921, 1922, 1923}));
  EXPECT_EQ(j["days"], nlohmann::json({184, 365, 181}));
  EXPECT_EQ(j["complete"], nlohmann::json({false, true, false}));
  EXPECT_EQ(j["items"]["paddock"]["et_mm_d"]["kind"], "flux");
  EXPECT_EQ(j["items"]["paddock"]["et_mm_d"]["annual"], "sum");
  EXPECT_EQ(j["items"]["paddock"]["shoot_dw_t_ha"]["kind"], "level");
  EXPECT_EQ(j["items"]["paddock"]["shoot_dw_t_ha"]["annual"], "mean");
  EXPECT_EQ(j["items"]["paddock"]["half_life_fast_30cm_yr"]["annual"], "value at the end of the year");
  EXPECT_EQ(j["items"]["animal"]["animals_head"]["whole"], "total");
  EXPECT_EQ(j["items"]["animal"]["live_weight_kg"]["annual"], "mean weighted by head");
  const double heads = j["animals"][0]["annual"]["animals_head"][1].get<double>();
  EXPECT_NEAR(heads, run.sim->NoAnimals_init(run.sim->AnimalCat(), 1), 1e-3);  // a mean, not 365 of them
}

}  // namespace
}  // namespace verda
