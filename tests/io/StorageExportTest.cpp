/*
 * Runs whole simulations on a SILO climate fixture and checks what is exported from the results
 * store: the daily per-paddock CSV files, items.csv, climate.csv, the JSON of annual totals and
 * the run summary text. A small CSV reader keeps the header apart from the rows, so a test can
 * find a column by its name. Each export goes into its own temporary folder, named from a tag and
 * the process id, and the test removes that folder after its checks.
 */
#include "io/StorageExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "TestData.h"
#include <nlohmann/json.hpp>

#include "io/SILOReader.h"
#include "model/KWUtils.h"
#include "results/RunController.h"

namespace verda {
namespace {

// The climate fixture lives in the examples folder, two levels up from the test fixture folder.
std::filesystem::path DalbyClimate() { return test::FixtureDir() / ".." / ".." / "examples" / "AU_Dalby_fao56.txt"; }

struct Table {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  // Returns the column's index, or header.size() when no header cell matches, so a caller must
  // compare the result with header.size() before indexing a row.
  std::size_t Column(const std::string& name) const {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  }
};

// Splits on every comma with no quote handling; getline drops a trailing empty field, so "a,b,"
// gives two fields, not three.
std::vector<std::string> SplitCsvLine(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream ss(line);
  for (std::string f; std::getline(ss, f, ',');) out.push_back(f);
  return out;
}

// The first line becomes the header and every later line a row; an unreadable or empty file gives
// a table with neither.
Table ReadCsv(const std::filesystem::path& file) {
  Table t;
  std::ifstream in(file);
  std::string line;
  if (std::getline(in, line)) t.header = SplitCsvLine(line);
  while (std::getline(in, line)) t.rows.push_back(SplitCsvLine(line));
  return t;
}

// Only clears the folder and does not create it; WriteStorageCsv writes into it and must succeed
// for the tests to go on.
std::filesystem::path TempDir(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("verda_storage_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

// Ten years of each single-paddock management option: the paddock's C, N and water balances in
// the daily CSV stay at zero (the crop's C and N apart, below).
TEST(StorageExportTest, PaddockBalancesStayAtZeroInEveryOption) {
  // Each option gets a new simulation, store and controller, so nothing from one option's run
  // carries into the next.
  for (const Integer option : {moSP_Cut, moSP_Graze, moSP_Crop}) {
    auto sim = std::make_unique<TKWsim>(1);
    TStorage storage;
    TRunController run(*sim, storage);
    run.SetSILOClimate([](TClimate& c) { return ReadSILOFile(c, DalbyClimate()); });
    // 1911-01-01 to 1920-12-31 is ten years with the leap years 1912, 1916 and 1920, so 3650 + 3 =
    // 3653 daily rows.
    run.SetRunDates({EncodeDate(1911, 1, 1), EncodeDate(1920, 12, 31)});
    sim->SetManOption(option);
    const TRunResult r = run.RunSimulation();
    ASSERT_TRUE(r.Completed) << r.Message;
    const auto dir = TempDir(std::to_string(option));
    std::string failed;
    ASSERT_TRUE(WriteStorageCsv(storage, *sim, dir, failed)) << failed;
    // With a single-paddock option the daily file is named after the number Single_pdk returns.
    const Table t = ReadCsv(dir / ("paddock_" + std::to_string(sim->Single_pdk()) + ".csv"));
    ASSERT_EQ(t.rows.size(), 3653u);
    struct Balance {
      const char* column;
      double tolerance;
    };
    // Absolute tolerances per day: 0.1 kg C/ha for carbon, 0.01 kg N/ha for nitrogen and 0.01 mm
    // for water.
    for (const Balance b : {Balance{"balance_c_kg_c_ha_d", 0.1}, Balance{"balance_n_kg_n_ha_d", 0.01},
                            Balance{"balance_water_mm_d", 0.01}}) {
      const std::size_t col = t.Column(b.column);
      ASSERT_LT(col, t.header.size()) << b.column;
      double worst = 0;
      // The worst day's absolute balance is taken over every row, whatever its sign.
      for (const auto& row : t.rows) worst = std::max(worst, std::fabs(std::stod(row[col])));
      EXPECT_LT(worst, b.tolerance) << "option " << option << " " << b.column;
    }
    double et = 0;  // the balances close over a sward that transpires
    // The sum over ten years must exceed 1000 mm, so the balances above are tested on a run that
    // really moves water.
    for (const auto& row : t.rows) et += std::stod(row[t.Column("et_mm_d")]);
    EXPECT_GT(et, 1000) << "option " << option;
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace verda

namespace verda {
namespace {

// A two-year grazing run: the JSON annual totals are the store's day-0 entries, items.csv lists
// every item of the four families, and the summary has one line per year.
TEST(StorageExportTest, JsonItemsAndSummaryOfARun) {
  auto sim = std::make_unique<TKWsim>(1);
  TStorage storage;
  TRunController run(*sim, storage);
  run.SetSILOClimate([](TClimate& c) { return ReadSILOFile(c, DalbyClimate()); });
  // 1921-07-01 to 1922-12-31 is 184 days of 1921 plus 365 of 1922, which gives the 549 rows
  // checked in climate.csv below.
  run.SetRunDates({EncodeDate(1921, 7, 1), EncodeDate(1922, 12, 31)});
  ASSERT_TRUE(run.RunSimulation().Completed);

  const auto j = nlohmann::json::parse(StorageAnnualJson(storage));
  EXPECT_EQ(j["start"], "1921-07-01");
  EXPECT_EQ(j["years"], nlohmann::json({1921, 1922}));
  // The JSON holds two paddock entries, and the second of them is numbered 1.
  ASSERT_EQ(j["paddocks"].size(), 2u);
  EXPECT_EQ(j["paddocks"][1]["paddock"], 1);
  const auto& et = j["paddocks"][1]["annual"]["et_mm_d"];
  // The 1922 total in the JSON equals the store's entry read with day argument 0, which is how the
  // annual totals are kept.
  EXPECT_FLOAT_EQ(et[1].get<float>(), storage.St_pdk[stpET].Getx(1, 0, 1922, 0));
  EXPECT_GT(et[1].get<float>(), 100.0f);
  // Every animal's annual block holds one entry per animal item, staCount in all.
  EXPECT_EQ(j["animals"][0]["annual"].size(), static_cast<std::size_t>(staCount));

  const auto dir = TempDir("json");
  std::string failed;
  ASSERT_TRUE(WriteStorageCsv(storage, *sim, dir, failed)) << failed;
  const Table items = ReadCsv(dir / "items.csv");
  EXPECT_EQ(items.header,
            (std::vector<std::string>{"family", "item", "column", "description", "unit", "kind", "annual"}));
  // items.csv has one row per item of the paddock, layer, animal and climate lists together, with
  // no row added or dropped.
  EXPECT_EQ(items.rows.size(), PdkItemInfo().size() + LayerItemInfo(true).size() + AnItemInfo().size() + ClmItemInfo().size());
  const Table days = ReadCsv(dir / "climate.csv");
  ASSERT_EQ(days.rows.size(), 549u);
  EXPECT_EQ(days.rows.front()[0], "1921-07-01");
  EXPECT_EQ(days.rows.back()[0], "1922-12-31");
  std::filesystem::remove_all(dir);

  const std::string summary = RunSummaryText(storage, *sim, true);
  EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 4);  // the partial year 1921 named below
  EXPECT_NE(summary.find("Live weight kg"), std::string::npos);
}

}  // namespace
}  // namespace verda
