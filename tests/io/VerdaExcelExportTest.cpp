/*
 * Tests the Excel export of farm results by feeding TVerdaExcelExport either a store filled with
 * traceable synthetic values or a real twelve-year grazing run. Single blocks are built through
 * Write2arrV and checked cell by cell; whole workbooks are written through the TxlExport dialog
 * and read back with an external reader. Each test builds a Sandbox first, so settings and user
 * data land in a per-test temporary folder. It then wires the exporter with Connect, and calls
 * InitExport or the dialog's Prepare before any block or workbook is written. Quantity and Stored
 * find an export quantity by its heading and compute the scaled stored value a cell should hold.
 */
#include "io/VerdaExcelExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "EnvGuard.h"
#include "TestData.h"
#include "WorkbookReader.h"
#include "io/ProgramVersion.h"
#include "io/SILOReader.h"
#include "io/SettingsRegistry.h"
#include "io/xlExport.h"
#include "model/KWUtils.h"
#include "results/RunController.h"

namespace verda {
namespace {

namespace fs = std::filesystem;
using test::TWorkbookCells;

// The example climate file, found relative to the fixture folder; only the twelve-year run reads
// it, through ReadSILOFile.
fs::path DalbyClimate() { return test::FixtureDir() / ".." / ".." / "examples" / "AU_Dalby_fao56.txt"; }

// A temporary folder with its own settings store and user folder.
struct Sandbox {
  // The folder name joins the process id and the test name, so concurrent test processes and
  // different tests never share a folder; remove_all first clears leftovers of an earlier run with
  // the same pid and name.
  Sandbox() {
    dir = fs::temp_directory_path() /
          ("verda-xlexport-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Points XDG_DATA_HOME into the sandbox for as long as the Sandbox lives, so the exporter's
    // user folder is the sandbox's.
    data.emplace("XDG_DATA_HOME", (dir / "data").c_str());
    options = std::make_unique<TVDFrmOptions>(1);
    // Settings writes go to a registry file inside the sandbox rather than to the user's store.
    options->SetRegistryFile(dir / "registry.json");
  }
  // The destructor body runs before the members are destroyed, so the folder is removed while
  // options and the environment guard still exist.
  ~Sandbox() { fs::remove_all(dir); }
  fs::path dir;
  std::optional<test::EnvGuard> data;
  std::unique_ptr<TVDFrmOptions> options;
};

// A farm whose store is filled without running it: unit k of item i on a day holds a value made
// of the item, the unit, the year and the day, so every cell can be traced to its source.
struct SyntheticFarm {
  // A rotation over the given paddocks, or a single-paddock farm on the first of them.
  SyntheticFarm(TDateTime first, TDateTime last, bool rotation, std::vector<Integer> paddocks = {1}) {
    // A rotation uses multi-paddock grazing; otherwise single-paddock grazing on the first listed
    // paddock, so the list must not be empty.
    sim->SetManOption(rotation ? moMP_Graze : moSP_Graze);
    sim->SetSingle_pdk(paddocks.front());
    // Each paddock from 1 to MaxPaddocks is in use exactly when it is listed; storage.IncludePdk
    // then copies that choice so the store covers the same paddocks.
    for (Integer p = 1; p <= MaxPaddocks; ++p)
      sim->SetImplementPaddock(p, std::find(paddocks.begin(), paddocks.end(), p) != paddocks.end());
    for (Integer p = 1; p <= MaxPaddocks; ++p) storage.IncludePdk[p] = sim->ImplementPaddock(p);
    storage.IncludeAn[1] = true;
    // The third argument is true only for a single-paddock farm; a failed InitFor throws so the
    // test stops before filling an unsized store.
    if (!storage.InitFor(first, last, !rotation, false)) throw std::runtime_error("store");
    // Store units are numbered 1..units in paddock order, not by paddock number: paddocks {1, 2,
    // 4} become units 1, 2 and 3.
    const Integer units = storage.NoPdks();
    for (TDateTime d = first; d <= last; d += 1) {
      const TDateParts p = DecodeDate(d);
      const Integer doy = DayOfYear(d);
      // Example: item 2, unit 1, sub 0, 29 February 2004 (day 60) gives 2 + 0.001 + 0 + 0.4 +
      // 0.060 = 2.461.
      auto v = [&](Integer item, Integer unit, Integer sub) {
        return static_cast<Single>(item + 0.001 * unit + 0.01 * sub + 0.1 * (p.Year - 2000) + doy / 1000.0);
      };
      // Paddock items use sub 0, soil-layer items use subs 1..MaxSoilLayers, and animal items use
      // unit 1 only.
      for (Integer item = 0; item < stpCount; ++item)
        for (Integer u = 1; u <= units; ++u) storage.St_pdk[item].Setx(u, 0, p.Year, doy, v(item, u, 0));
      for (Integer item = 0; item < stlCountNoPatches; ++item)
        for (Integer u = 1; u <= units; ++u)
          for (Integer sub = 1; sub <= MaxSoilLayers; ++sub) storage.St_pdk_L[item].Setx(u, sub, p.Year, doy, v(item, u, sub));
      for (Integer item = 0; item < staCount; ++item) storage.St_an[item].Setx(1, 0, p.Year, doy, v(item, 1, 0));
    }
    // Every unit gets the same weight 1/units, so CalcTotals makes unit 0 the plain mean of the
    // paddocks; the rotation test checks exactly that average.
    std::vector<Single> wPdk(static_cast<std::size_t>(units) + 1, 1.0f / static_cast<Single>(units));
    storage.CalcTotals(wPdk, sim->NoLayers());
  }
  std::unique_ptr<TKWsim> sim = std::make_unique<TKWsim>(1);
  TStorage storage;
};

// The exporter keeps the given objects, so sim, storage and options must outlive it; the farm file
// name is what the Info sheet shows as "Dalby grazing".
void Connect(TVerdaExcelExport& e, TKWsim& sim, const TStorage& storage, const TVDFrmOptions& options,
             const fs::path& out) {
  e.SetFrmOptions(&options);
  e.SetFileName("/farms/Dalby grazing.rvsx", false);
  e.SetKWsim(&sim);
  e.SetStorage(&storage);
  e.SetOutputFile(out);
}

// Matches on the first heading line only; an unknown heading throws, so a mistyped heading fails
// the test instead of reading a wrong quantity.
const TexInfo& Quantity(const TexInfoList& list, const std::string& heading) {
  for (const auto& info : list)
    if (info->txt[0][0] == heading) return *info;
  throw std::runtime_error("no quantity " + heading);
}

// Reads curve CrvID[crv] from the quantity's st_array and applies its scale factor sf, which is
// how the exporter turns stored values into cells; st_array must be set before calling.
double Stored(const TexInfo& q, Integer unit, Integer sub, Integer year, Integer doy, Integer crv = 0) {
  return double((*q.st_array)[static_cast<std::size_t>(q.CrvID[static_cast<std::size_t>(crv)])].Getx(unit, sub, year, doy)) *
         double(q.sf);
}

// Each kind of block over the twelve complete years 2001-2012: sizes, headings, labels and values.
TEST(VerdaExcelExportTest, BlocksOfEachKindOverTwelveYears) {
  Sandbox box;
  SyntheticFarm farm(EncodeDate(2001, 1, 1), EncodeDate(2012, 12, 31), false);
  TVerdaExcelExport e;
  Connect(e, *farm.sim, farm.storage, *box.options, box.dir / "x.xlsx");
  e.InitExport();
  // Each paddock quantity is pointed at the farm's paddock store, so Write2arrV and Stored read
  // the same values.
  for (auto& q : e.exInfo_pdk) q->st_array = &farm.storage.St_pdk;
  TexBlock b;
  Integer ro = 0, co = 0;

  const TexInfo& annual = Quantity(e.exInfo_pdk, "Annual ET, mm / year");
  // ro and co return the rows and columns the block used: a heading row plus twelve years gives 13
  // rows. With true the first column holds year labels; with false that column is dropped and co
  // is 1.
  annual.Write2arrV(1, 0, 0, 1, true, b, ro, co);
  EXPECT_EQ(ro, 13);
  EXPECT_EQ(co, 2);
  // The block holds one more row than ro, left empty as a spacer below the data.
  ASSERT_EQ(b.Rows(), 14);
  EXPECT_EQ(b.Kind(0, 0), TexBlock::TKind::Empty);
  EXPECT_EQ(b.Text(0, 1), "Annual ET, mm / year");
  EXPECT_EQ(b.Text(1, 0), "2001");
  EXPECT_EQ(b.Text(12, 0), "2012");
  EXPECT_DOUBLE_EQ(b.Number(12, 1), Stored(annual, 1, 0, 2012, 0));
  EXPECT_EQ(b.Kind(13, 0), TexBlock::TKind::Empty);
  annual.Write2arrV(1, 0, 0, 1, false, b, ro, co);
  EXPECT_EQ(co, 1);
  EXPECT_EQ(b.Text(0, 0), "Annual ET, mm / year");
  EXPECT_DOUBLE_EQ(b.Number(1, 0), Stored(annual, 1, 0, 2001, 0));

  // A monthly-statistics block has a heading row, a row of statistic labels and twelve month rows
  // (14), plus the month column and eight statistics (9).
  const TexInfo& monthly = Quantity(e.exInfo_pdk, "Monthly N2O denitr, ( g N / ha ) / month, monthly stats");
  monthly.Write2arrV(1, 0, 0, 1, true, b, ro, co);
  EXPECT_EQ(ro, 14);
  EXPECT_EQ(co, 9);
  EXPECT_EQ(b.Text(1, 1), "Mean");
  EXPECT_EQ(b.Text(1, 4), "90%");
  EXPECT_EQ(b.Text(1, 8), "Min");
  EXPECT_EQ(b.Text(2, 0), "Jan");
  EXPECT_EQ(b.Text(13, 0), "Dec");
  const TSt_data& n2o = farm.storage.St_pdk[stpDeNitrN2O];
  // Row 4 is March, and this quantity's scale is 1000. Columns do not follow the statistic index
  // in order: column 1 is statistic 0, column 2 statistic 5, and column 8 statistic 9.
  EXPECT_DOUBLE_EQ(b.Number(4, 1), double(n2o.GetStats_mn(1, 0, 3, 0)) * 1000.0f);
  EXPECT_DOUBLE_EQ(b.Number(4, 2), double(n2o.GetStats_mn(1, 0, 3, 5)) * 1000.0f);
  EXPECT_DOUBLE_EQ(b.Number(13, 8), double(n2o.GetStats_mn(1, 0, 12, 9)) * 1000.0f);
  // Twelve years give non-zero statistics, unlike the nine-year farm below.
  EXPECT_GT(b.Number(4, 1), 0);

  const TexInfo& daily = Quantity(e.exInfo_pdk, "Transp, mm / day");
  // 2001-2012 has 12 × 365 + 3 leap days = 4383 rows under the heading; the five columns are date,
  // year, month, day and the value.
  daily.Write2arrV(1, 0, 0, 1, true, b, ro, co);
  EXPECT_EQ(ro, 4384);  // 4383 days and the heading
  EXPECT_EQ(co, 5);
  EXPECT_EQ(b.Text(0, 0), "Date");
  EXPECT_EQ(b.Text(0, 3), "Day");
  EXPECT_EQ(b.Text(0, 4), "Transp, mm / day");
  EXPECT_EQ(b.Kind(1, 0), TexBlock::TKind::Date);
  EXPECT_EQ(b.Number(1, 0), EncodeDate(2001, 1, 1));
  EXPECT_EQ(b.Number(4383, 0), EncodeDate(2012, 12, 31));
  EXPECT_EQ(b.Number(4383, 1), 2012);
  EXPECT_EQ(b.Number(4383, 2), 12);
  EXPECT_EQ(b.Number(4383, 3), 31);
  // Days 2001-2003 are 1095 rows, and 29 February is day 60 of 2004, so it sits in row 1095 + 59 +
  // 1 = 1155.
  EXPECT_DOUBLE_EQ(b.Number(1155, 4), Stored(daily, 1, 0, 2004, 60));  // 29 February 2004
  EXPECT_EQ(b.Kind(4384, 0), TexBlock::TKind::Empty);

  // A day-of-year statistics block has a heading row, a label row and one row per day 1..365,
  // giving 367 rows.
  const TexInfo& doy = Quantity(e.exInfo_pdk, "GLF water, daily stats");
  doy.Write2arrV(1, 0, 0, 1, true, b, ro, co);
  EXPECT_EQ(ro, 367);
  EXPECT_EQ(b.Text(1, 0), "Day of year");
  EXPECT_EQ(b.Number(366, 0), 365);
  EXPECT_EQ(b.Kind(367, 0), TexBlock::TKind::Empty);  // day 366 is left out
  EXPECT_DOUBLE_EQ(b.Number(366, 3), farm.storage.St_pdk[stpGLF_water].GetStats_doy(1, 0, 365, 1));
}

// Nine complete years give statistics of zero in both statistics blocks.
TEST(VerdaExcelExportTest, NineYearsWriteStatisticsAsZeros) {
  Sandbox box;
  SyntheticFarm farm(EncodeDate(2001, 1, 1), EncodeDate(2009, 12, 31), false);
  TVerdaExcelExport e;
  Connect(e, *farm.sim, farm.storage, *box.options, box.dir / "x.xlsx");
  e.InitExport();
  TexBlock b;
  Integer ro = 0, co = 0;
  // Only monthly and day-of-year blocks are checked, from row 2 (after the heading and label rows)
  // across all eight statistic columns.
  for (auto& q : e.exInfo_pdk) {
    if (q->exKind != exMonthly && q->exKind != exDoy) continue;
    q->st_array = &farm.storage.St_pdk;
    q->Write2arrV(1, 0, 0, 1, false, b, ro, co);
    for (Integer r = 2; r < ro; ++r)
      for (Integer c = 1; c <= 8; ++c) ASSERT_EQ(b.Number(r, c), 0) << q->txt[0][0] << " row " << r;
  }
}

// A twelve-year grazing run of the default farm over the built-in climate, exported as the
// Export button does, read back by an independent reader.
TEST(VerdaExcelExportTest, WorkbookOfATwelveYearRunReadsBack) {
  // Skipped where the Python reader with openpyxl is not installed.
  if (!test::WorkbookReaderAvailable()) GTEST_SKIP() << "no /usr/bin/python3 with openpyxl";
  Sandbox box;
  auto sim = std::make_unique<TKWsim>(1);
  TStorage storage;
  TRunController run(*sim, storage);
  run.SetSILOClimate([](TClimate& c) { return ReadSILOFile(c, DalbyClimate()); });
  run.SetRunDates({EncodeDate(1901, 1, 1), EncodeDate(1912, 12, 31)});
  // A real run on the built-in climate, so the exported values come from the model rather than the
  // synthetic formula.
  ASSERT_TRUE(run.RunSimulation().Completed);

  TVerdaExcelExport e;
  const fs::path out = box.dir / "run.xlsx";
  Connect(e, *sim, storage, *box.options, out);
  TxlExport dialog(e, *box.options);
  std::vector<std::string> progress;
  // Every progress message is recorded to check that the export starts with initialising and ends
  // with the soil profile stage.
  dialog.Progress = [&](const std::string& s) { progress.push_back(s); };
  dialog.Prepare();
  ASSERT_EQ(dialog.RunExport(), 0);
  EXPECT_EQ(progress.front(), "Initialising...");
  EXPECT_EQ(progress.back(), "Exporting soil profile data");

  const std::string ghg = "Whole farm GHG balance", data = "Pdk 1, data", summary = "Pdk 1, summary";
  TWorkbookCells book;
  // Reads only these cell ranges, including the last two rows of the daily GHG block.
  ASSERT_TRUE(test::ReadWorkbook(out,
                                 {"Info!A1:D20", ghg + "!A1:T17", ghg + "!O4386:S4387", data + "!A3:J4",
                                  summary + "!A1:BC16", "Soil water, pdk 1!A1:G4"},
                                 book));
  EXPECT_EQ(book.sheets, (std::vector<std::string>{"Info", ghg, "Animal 1, data", "Animal 1, summary", data, summary,
                                                   "Soil water, pdk 1", "NO3, pdk 1", "NH4, pdk 1"}));
  const TProgramVersion v = ProgramVersion();
  // The title line ends with the first three program version parts in brackets.
  EXPECT_EQ(book.Cell("Info", "A1"), "RVS Vavezed Izuvu: (" + std::to_string(v.Parts[0]) + "." +
                                         std::to_string(v.Parts[1]) + "." + std::to_string(v.Parts[2]) + ")");
  EXPECT_EQ(book.Cell("Info", "A5"), "Simulation file name:  Dalby grazing");
  EXPECT_EQ(book.Cell("Info", "A7"), "Management:  grazing");
  EXPECT_EQ(book.Cell("Info", "A11"), "Paddock 1");
  EXPECT_EQ(book.Cell("Info", "A12"), "Plant species:  *P ryegrass");

  // Annual block: heading row and twelve years as text; daily block: 4383 dated days.
  const TexInfo& net = *e.exInfo_GHG[0];
  EXPECT_EQ(book.Cell(ghg, "A1"), "Annual GHG balance");
  EXPECT_TRUE(book.Cell(ghg, "A3").is_null());
  EXPECT_EQ(book.Cell(ghg, "B3"), net.txt[0][0]);
  EXPECT_EQ(book.Cell(ghg, "A4"), "1901");
  EXPECT_EQ(book.Cell(ghg, "A15"), "1912");
  EXPECT_TRUE(book.Cell(ghg, "A16").is_null());
  EXPECT_NEAR(book.Cell(ghg, "B15").get<double>(), Stored(net, 0, 0, 1912, 0), 1e-12);
  EXPECT_EQ(book.Cell(ghg, "C3"), e.exInfo_GHG[1]->txt[0][0]);  // later annual blocks have no year column
  EXPECT_EQ(book.Cell(ghg, "O1"), "Daily GHG data");
  EXPECT_EQ(book.Cell(ghg, "O3"), "Date");
  EXPECT_EQ(book.Cell(ghg, "S3"), "Daily net CO2e emission ( kg CO2e / ha ) / d");
  EXPECT_EQ(book.Cell(ghg, "T3"), "Daily soil C emission, ( kg C / ha ) / d");
  // The reader reports date cells with a "date:" prefix; 4383 days starting at row 4 end at row
  // 4386.
  EXPECT_EQ(book.Cell(ghg, "O4"), "date:1901-01-01");
  EXPECT_EQ(book.Cell(ghg, "O4386"), "date:1912-12-31");
  EXPECT_EQ(book.Cell(ghg, "R4386"), 31);
  // 1912 is a leap year, so 31 December is day 366 of it.
  EXPECT_NEAR(book.Cell(ghg, "S4386").get<double>(), Stored(*e.exInfo_GHG[11], 0, 0, 1912, 366), 1e-9);
  EXPECT_TRUE(book.Cell(ghg, "O4387").is_null());
  EXPECT_EQ(book.dims[ghg][0], 4386);

  // Paddock data: the species curve of the slot in use follows its paddock curve; empty slots are skipped.
  EXPECT_EQ(book.Cell(data, "E3"), "Stock density, animals / ha");
  EXPECT_EQ(book.Cell(data, "F3"), "Total dwt, t / ha");
  EXPECT_EQ(book.Cell(data, "G3"), "Total dwt, t / ha: *P ryegrass");
  EXPECT_EQ(book.Cell(data, "H3"), "Live dwt, t / ha");
  const TexInfo& total = Quantity(e.exInfo_pdk, "Total dwt, t / ha");
  // The species curve (curve 1) of the paddock's slot in use follows the total-dry-weight column.
  EXPECT_NEAR(book.Cell(data, "G4").get<double>(), Stored(total, 1, 0, 1901, 1, 1), 1e-9);

  // Summary: annual sums, then monthly statistics from row 2 after one empty column; twelve years
  // give real statistics.
  EXPECT_EQ(book.Cell(summary, "A1"), "Annual sums");
  EXPECT_EQ(book.Cell(summary, "A4"), "1901");
  EXPECT_EQ(book.Cell(summary, "AE1"), "Monthly stats");
  EXPECT_EQ(book.Cell(summary, "AE2"), "Cut growth rate, ( kg dwt / ha ) / day, monthly stats");
  EXPECT_EQ(book.Cell(summary, "AY2"), "Monthly ET, mm / month, monthly stats");
  EXPECT_EQ(book.Cell(summary, "AZ3"), "Mean");
  EXPECT_EQ(book.Cell(summary, "AY4"), "Jan");
  const double janET = storage.St_pdk[stpET].GetStats_mn(1, 0, 1, 0);
  EXPECT_GT(janET, 1);
  EXPECT_NEAR(book.Cell(summary, "AZ4").get<double>(), janET, 1e-9);

  // slLayers gives the layer headings from column E on; cells hold the stored layer value times
  // 100 as a percentage.
  const std::string layers = e.slLayers[0];
  EXPECT_EQ(book.Cell("Soil water, pdk 1", "A1"), "Soil water content, % volume, paddock 1");
  EXPECT_EQ(book.Cell("Soil water, pdk 1", "E3"), layers);
  EXPECT_EQ(book.Cell("Soil water, pdk 1", "F3"), e.slLayers[1]);
  EXPECT_NEAR(book.Cell("Soil water, pdk 1", "E4").get<double>(),
              100.0 * storage.St_pdk_L[stlth].Getx(1, 1, 1901, 1), 1e-9);
}

// A rotation over four paddocks: whole-farm sheets, only the paddock curve on the whole-farm data
// sheet, species curves of the slots in use, soil profiles of the whole farm and one paddock, and
// the width of the used columns.
TEST(VerdaExcelExportTest, RotationSheetsAndSpeciesCurves) {
  if (!test::WorkbookReaderAvailable()) GTEST_SKIP() << "no /usr/bin/python3 with openpyxl";
  Sandbox box;
  SyntheticFarm farm(EncodeDate(2001, 1, 1), EncodeDate(2002, 12, 31), true, {1, 2, 4});
  // Species slot 3 of paddock 2 is put in use, so paddock 2 gets species columns for slots 1 and 3
  // and none for slot 2.
  farm.sim->Paddock(2).SetImplement_ps(true, 3);
  TVerdaExcelExport e;
  const fs::path out = box.dir / "rotation.xlsx";
  Connect(e, *farm.sim, farm.storage, *box.options, out);
  TxlExport dialog(e, *box.options);
  dialog.Prepare();
  // Paddock 2 is exported and chosen for the soil profile sheets between Prepare and RunExport.
  e.exPdk[2] = true;
  e.ex_L_pdkNo = 2;
  ASSERT_EQ(dialog.RunExport(), 0);

  TWorkbookCells book;
  ASSERT_TRUE(
      test::ReadWorkbook(out, {"Info!A1:A30", "Whole farm!E3:I4", "Pdk 2, data!E3:J4", "Pdk 1, data!E3:H3"}, book, true));
  // The paddocks in use are listed by their own numbers.
  EXPECT_EQ(book.Cell("Info", "A7"), "Management:  rotational grazing");
  // Each paddock's listing takes five rows and carries its own number, so paddock 4 appears
  // without a paddock 3.
  EXPECT_EQ(book.Cell("Info", "A11"), "Paddock 1");
  EXPECT_EQ(book.Cell("Info", "A16"), "Paddock 2");
  EXPECT_EQ(book.Cell("Info", "A21"), "Paddock 4");
  // Then the factors of the CO2e results, after the listing.
  EXPECT_EQ(book.Cell("Info", "A26"),
            "CO2e factors, kg CO2e / kg of gas:  GWP AR2: CH4 21, N2O 310, IPCC Second Assessment Report (1995)");
  EXPECT_TRUE(book.Cell("Info", "A27").is_null());
  EXPECT_EQ(book.sheets,
            (std::vector<std::string>{"Info", "Whole farm GHG balance", "Animal 1, data", "Animal 1, summary",
                                      "Whole farm", "Whole farm summary", "Pdk 1, data", "Pdk 1, summary", "Pdk 2, data",
                                      "Pdk 2, summary", "Soil water, whole farm", "Soil water, pdk 2",
                                      "NO3, whole farm", "NO3, pdk 2", "NH4, whole farm", "NH4, pdk 2"}));
  // The whole-farm data sheet has no species columns, so live dry weight follows total dry weight
  // directly.
  EXPECT_EQ(book.Cell("Whole farm", "F3"), "Total dwt, t / ha");
  EXPECT_EQ(book.Cell("Whole farm", "G3"), "Live dwt, t / ha");
  const TexInfo& total = Quantity(e.exInfo_pdk, "Total dwt, t / ha");
  // Whole-farm values are store unit 0, the equal-weight mean of units 1-3.
  EXPECT_NEAR(book.Cell("Whole farm", "F4").get<double>(), Stored(total, 0, 0, 2001, 1), 1e-6);
  EXPECT_NEAR(book.Cell("Whole farm", "F4").get<double>(),
              (Stored(total, 1, 0, 2001, 1) + Stored(total, 2, 0, 2001, 1) + Stored(total, 3, 0, 2001, 1)) / 3,
              1e-5);
  // Slot 3's heading uses the name for its plant type, while slot 1 uses the paddock's
  // species-name list.
  const std::string name3 = farm.sim->Paddock(2).Plant(3).Names()[static_cast<std::size_t>(farm.sim->Paddock(2).Plant(3).PlantType())];
  EXPECT_EQ(book.Cell("Pdk 2, data", "G3"), "Total dwt, t / ha: " + farm.sim->Paddock(2).GetSpNames()[1]);
  EXPECT_EQ(book.Cell("Pdk 2, data", "H3"), "Total dwt, t / ha: " + name3);
  EXPECT_EQ(book.Cell("Pdk 2, data", "I3"), "Live dwt, t / ha");
  // Paddock 2 is store unit 2, and curve 3 is its slot-3 species curve.
  EXPECT_NEAR(book.Cell("Pdk 2, data", "H4").get<double>(), Stored(total, 2, 0, 2001, 1, 3), 1e-9);
  // Paddock 1 has one species column, so live dry weight is in H rather than I.
  EXPECT_EQ(book.Cell("Pdk 1, data", "H3"), "Live dwt, t / ha");
  // Every used column of a data sheet, to the spare column of the last block, is 20 wide.
  const auto& widths = book.widths["Soil water, pdk 2"];
  ASSERT_EQ(widths.size(), 1u);
  EXPECT_EQ(widths[0][0], 1);
  // One width range covers four date columns, one column per soil layer and the spare column.
  EXPECT_EQ(widths[0][1], 4 + farm.sim->NoLayers() + 1);
  EXPECT_NEAR(widths[0][2].get<double>(), 20.71, 0.01);  // 20 characters and the cell padding
}

// Headings whose units match the values under them: element units after "kg", balanced
// brackets, the grain yield written in the kg/ha its heading names, percent signs on every
// percentile, and the nitrate profile named for what it holds with and without urine patches.
TEST(VerdaExcelExportTest, HeadingsSayTheUnitsOfTheirValues) {
  // No Sandbox is needed because nothing is written to disk; headings are checked right after
  // InitExport.
  SyntheticFarm farm(EncodeDate(2001, 1, 1), EncodeDate(2002, 12, 31), false);
  TVerdaExcelExport e;
  e.SetKWsim(farm.sim.get());
  e.SetStorage(&farm.storage);
  // The animal is selected before InitExport so the animal quantity list is filled.
  e.exAn[1] = true;
  e.InitExport();
  struct TCase {
    const TexInfoList& list;
    const char* heading;
    Integer item;
    double scale;
  };
  const TCase cases[] = {
      {e.exInfo_pdk, "Daily fert N, ( kg N / ha ) / d", stpFertN, 1},
      {e.exInfo_pdk, "Dung C inputs, ( kg C / ha ) / d", stpDungC, 1},
      {e.exInfo_pdk, "Dung N inputs, ( kg N / ha ) / d", stpDungN, 1},
      {e.exInfo_pdk, "N fixed, ( kg N / ha ) / yr", stpNfix, 1},
      {e.exInfo_pdk, "Annual grain yield, ( kg / ha ) / year", stpGrainYield, 1000},
      {e.exInfo_an, "Animal weight: fat, kg", staW_F, 1},
  };
  for (const TCase& c : cases) {
    const TexInfo& q = Quantity(c.list, c.heading);
    // Each heading must read the intended stored item, with the scale its unit needs; the grain
    // yield is scaled by 1000.
    EXPECT_EQ(q.CrvID[0], c.item) << c.heading;
    EXPECT_FLOAT_EQ(q.sf, static_cast<Single>(c.scale)) << c.heading;
  }
  TexBlock b;
  Integer ro = 0, co = 0;
  for (auto& q : e.exInfo_pdk) q->st_array = &farm.storage.St_pdk;
  Quantity(e.exInfo_pdk, "Monthly fert N, ( kg N / ha ) / month, monthly stats").Write2arrV(1, 0, 0, 1, true, b, ro, co);
  EXPECT_EQ((std::vector<std::string>{b.Text(1, 4), b.Text(1, 5), b.Text(1, 6), b.Text(1, 7)}),
            (std::vector<std::string>{"90%", "75%", "25%", "10%"}));
  // In a store made without urine patches, the nitrate profile is a concentration in ppm.
  EXPECT_EQ(e.exInfo_pdk_L[1]->SheetTitle, "NO3 concentration, ppm");
  EXPECT_EQ(e.exInfo_pdk_L[1]->CrvID[0], stlNO3_ppm);
  TStorage patches;
  patches.IncludePdk[1] = true;
  // The last argument of InitFor is true here, and InitExport is called again after SetStorage so
  // the lists are rebuilt for this store.
  ASSERT_TRUE(patches.InitFor(EncodeDate(2001, 1, 1), EncodeDate(2001, 12, 31), true, true));
  e.SetStorage(&patches);
  e.InitExport();
  EXPECT_EQ(e.exInfo_pdk_L[1]->SheetTitle, "NO3-N, kg N / ha");
  EXPECT_EQ(e.exInfo_pdk_L[1]->CrvID[0], stlNO3);
}

// A rotation over paddocks 2 to 4 exporting paddock 3 with the soil profile paddock left at 1,
// which is not stored: the profile sheets are paddock 3's, with its values.
TEST(VerdaExcelExportTest, SoilProfileOfAnUnstoredPaddockFollowsTheExportedOne) {
  if (!test::WorkbookReaderAvailable()) GTEST_SKIP() << "no /usr/bin/python3 with openpyxl";
  Sandbox box;
  // Paddock 1 is not in the rotation, so it has no store unit.
  SyntheticFarm farm(EncodeDate(2001, 1, 1), EncodeDate(2001, 12, 31), true, {2, 3, 4});
  TVerdaExcelExport e;
  const fs::path out = box.dir / "profile.xlsx";
  Connect(e, *farm.sim, farm.storage, *box.options, out);
  TxlExport dialog(e, *box.options);
  dialog.Prepare();
  e.exPdk[2] = false;
  e.exPdk[3] = true;
  // The profile paddock is left at unstored paddock 1 while only paddock 3 is exported.
  e.ex_L_pdkNo = 1;
  ASSERT_EQ(dialog.RunExport(), 0);
  TWorkbookCells book;
  ASSERT_TRUE(test::ReadWorkbook(out, {"Soil water, pdk 3!A1:E4"}, book, true));
  EXPECT_EQ(book.Cell("Soil water, pdk 3", "A1"), "Soil water content, % volume, paddock 3");
  EXPECT_NEAR(book.Cell("Soil water, pdk 3", "E4").get<double>(),
              100.0 * farm.storage.St_pdk_L[stlth].Getx(farm.storage.fnItemNo_pdk(3), 1, 2001, 1), 1e-6);
  EXPECT_EQ(std::count(book.sheets.begin(), book.sheets.end(), "Soil water, pdk 1"), 0);
}

// The result codes and their messages: nothing to export, no workbook file possible, and a failure
// while writing, which leaves an existing workbook as it was and no temporary file behind.
TEST(VerdaExcelExportTest, ResultCodesAndAFailedExportKeepsTheOldFile) {
  Sandbox box;
  SyntheticFarm farm(EncodeDate(2001, 1, 1), EncodeDate(2001, 12, 31), false);
  TVerdaExcelExport e;
  const fs::path out = box.dir / "kept.xlsx";
  Connect(e, *farm.sim, farm.storage, *box.options, out);
  TxlExport dialog(e, *box.options);
  dialog.Prepare();

  // Cutting management with the only paddock unselected leaves nothing to export, giving code 2.
  farm.sim->SetManOption(moSP_Cut);
  e.exPdk[1] = false;
  EXPECT_EQ(dialog.RunExport(), 2);
  EXPECT_EQ(ExportResultMessage(2), "Nothing to export...");
  farm.sim->SetManOption(moSP_Graze);
  e.exPdk[1] = true;

  // An output path under a regular file cannot be created, giving code 1.
  std::ofstream(box.dir / "plain") << "a file, not a folder";
  e.SetOutputFile(box.dir / "plain" / "book.xlsx");
  EXPECT_EQ(dialog.RunExport(), 1);
  EXPECT_EQ(ExportResultMessage(1), "Can't find Excel...");

  // Old workbook content that must survive the failed export below.
  std::ofstream(out) << "the previous workbook";
  e.SetOutputFile(out);
  // At the soil profile stage the temporary workbook, written beside the output with a name
  // starting ".kept.xlsx.", is replaced by a folder so the final write fails with code 3.
  dialog.Progress = [&](const std::string& s) {
    if (s != "Exporting soil profile data") return;
    // The library cannot write its file where a folder now stands.
    for (const auto& f : fs::directory_iterator(box.dir))
      if (f.path().filename().string().rfind(".kept.xlsx.", 0) == 0) {
        fs::remove(f.path());
        fs::create_directory(f.path());
      }
  };
  EXPECT_EQ(dialog.RunExport(), 3);
  EXPECT_EQ(ExportResultMessage(3), "There is an error with the export");
  // The old file's first line must be unchanged, and no temporary file may remain in the folder.
  std::ifstream in(out);
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "the previous workbook");
  for (const auto& f : fs::directory_iterator(box.dir))
    EXPECT_EQ(f.path().filename().string().rfind(".kept.xlsx.", 0), std::string::npos) << f.path();

  // Without the hook the same export succeeds and replaces the old file with a real workbook.
  dialog.Progress = nullptr;
  EXPECT_EQ(dialog.RunExport(), 0);
  EXPECT_GT(fs::file_size(out), 1000u);
}

// A locale with a decimal comma, made with localedef when the machine has none; false when neither works.
bool UseDecimalCommaLocale(const fs::path& dir) {
  // An installed German locale is used directly; otherwise one is built with localedef inside the
  // sandbox.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) return true;
  if (::access("/usr/bin/localedef", X_OK) != 0) return false;
  const fs::path locales = dir / "locales";
  fs::create_directories(locales);
  const std::string cmd =
      "/usr/bin/localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
  // A failing command is tolerated when the locale folder was still produced.
  if (std::system(cmd.c_str()) != 0 && !fs::exists(locales / "de_DE.UTF-8")) return false;
  ::setenv("LOCPATH", locales.c_str(), 1);
  // LOCPATH is set only for this setlocale call and removed again, so later locale lookups use the
  // system path.
  const bool ok = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  ::unsetenv("LOCPATH");
  return ok;
}

// A window's toolkit switches the number locale to the user's: the workbook still holds numbers.
TEST(VerdaExcelExportTest, NumbersUnderADecimalCommaLocale) {
  if (!test::WorkbookReaderAvailable()) GTEST_SKIP() << "no /usr/bin/python3 with openpyxl";
  Sandbox box;
  if (!UseDecimalCommaLocale(box.dir)) GTEST_SKIP() << "no locale with a decimal comma";
  SyntheticFarm farm(EncodeDate(2001, 1, 1), EncodeDate(2001, 1, 31), false);
  TVerdaExcelExport e;
  const fs::path out = box.dir / "comma.xlsx";
  Connect(e, *farm.sim, farm.storage, *box.options, out);
  TxlExport dialog(e, *box.options);
  dialog.Prepare();
  const Integer result = dialog.RunExport();
  // The locale is reset to "C" before any assertion, so a failed check does not leave later tests
  // under a decimal comma.
  std::setlocale(LC_NUMERIC, "C");
  ASSERT_EQ(result, 0);
  TWorkbookCells book;
  ASSERT_TRUE(test::ReadWorkbook(out, {"Pdk 1, data!E4:F4"}, book));
  const TexInfo& total = Quantity(e.exInfo_pdk, "Total dwt, t / ha");
  // The cell must be a number, not text holding a comma-formatted value.
  ASSERT_TRUE(book.Cell("Pdk 1, data", "F4").is_number());
  EXPECT_NEAR(book.Cell("Pdk 1, data", "F4").get<double>(), Stored(total, 1, 0, 2001, 1), 1e-9);
}

}  // namespace
}  // namespace verda
