// verda-cli as users meet it: each row runs one command in a private folder (also its home) holding
// a copy of the built-in climate (c.txt) and a default simulation over it (s.rvsx), and checks the
// exit code, a fragment of what it printed, and that the named files are byte for byte as before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "cli/CliRunner.h"

namespace verda::test {
namespace {

namespace fs = std::filesystem;

// One table row. Rows are written as positional brace lists, so the field order is part of every
// row: name, arguments, expected exit code, expected output fragment and files that must stay
// unchanged. The optional preparation, environment, standard output path, forbidden text and
// interrupt trigger follow.
struct TCliCase {
  const char* Name;
  std::vector<std::string> Args;
  int Exit;
  std::string Fragment;
  std::vector<std::string> Unchanged;
  std::function<void(const TCliFolder&)> Prepare = {};
  std::map<std::string, std::string> Env = {};
  std::string Stdout = {};
  std::string Absent = {};       // a text that must not be printed
  std::string InterruptOn = {};  // Ctrl-C as soon as the standard error holds this text
};

// A run of the single year 1950 with --quiet, appended to run commands so each row stays short.
const std::vector<std::string> OneYear{"--start", "1950-01-01", "--end", "1950-12-31", "--quiet"};

// Appends b to a copy of a; taking a by value leaves the caller's vector untouched.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void PrepareFolder(const TCliFolder& f) {
  f.Copy(ExamplesDir() / "AU_Dalby_fao56.txt", "c.txt");
  const TCliResult made = f.Run({"new", "s.rvsx", "--climate", "c.txt"});
  ASSERT_EQ(made.Exit, 0) << made.Text();
}

void RunTable(const std::vector<TCliCase>& cases) {
  for (const TCliCase& c : cases) {
    // Failures report the name of the row they came from.
    SCOPED_TRACE(c.Name);
    // A fresh folder per row, so no row sees another row's files.
    const TCliFolder f;
    PrepareFolder(f);
    if (c.Prepare) c.Prepare(f);
    // The listed files are captured before the command, so the comparison after it catches any
    // write to them.
    const auto before = Snapshot(f, c.Unchanged);
    // The fourth argument is left empty to keep the built program; only the install test passes
    // another.
    const TCliResult r = f.Run(c.Args, c.Env, c.Stdout, {}, c.InterruptOn);
    EXPECT_EQ(r.Exit, c.Exit) << r.Text();
    // An empty fragment would always match, because find of an empty string returns 0.
    EXPECT_NE(r.Text().find(c.Fragment), std::string::npos) << "no \"" << c.Fragment << "\" in:\n" << r.Text();
    if (!c.Absent.empty()) {
      EXPECT_EQ(r.Text().find(c.Absent), std::string::npos) << c.Absent << " in:\n" << r.Text();
    }
    EXPECT_EQ(Snapshot(f, c.Unchanged), before);
  }
}

// Relative path of the settings store under the row's home folder. Rows list it as unchanged, or
// write it during preparation.
const std::string Registry = ".config/Corvane/registry.json";

// Commands must leave inputs and earlier results intact. The rows cover a file passed as settings
// store, an output path that is also an input, an existing file without --force, an earlier csv
// folder and an interrupted run.
TEST(CliCommandTest, NothingIsDestroyed) {
  // The preparations give a settings store that is not valid JSON, a folder where the store file
  // should be, and an earlier csv output.
  const auto damagedStore = [](const TCliFolder& f) { f.Write(Registry, "{not json"); };
  const auto storeIsFolder = [](const TCliFolder& f) { fs::create_directories(f / Registry); };
  const auto earlierCsv = [](const TCliFolder& f) { f.Write("out/items.csv", "an earlier run\n"); };
  RunTable({
      {"a simulation file as the settings store is only read", {"options", "--registry", "s.rvsx"}, 0,
       "left as it is", {"s.rvsx", "s.rvsx.damaged"}},
      {"a system-like file outside the program's folder is only read", {"options", "--registry", "etc/passwd"}, 0,
       "left as it is", {"etc/passwd", "etc/passwd.damaged"},
       [](const TCliFolder& f) { f.Write("etc/passwd", "root:x:0:0:root:/root:/bin/bash\n"); }},
      {"printing the own damaged store writes nothing", {"options"}, 0, "Variant 1",
       {Registry, Registry + ".damaged"}, damagedStore},
      {"printing a store that is not there creates none", {"options", "--json"}, 0, "\"reg_key\"", {Registry}},
      {"a settings path that is a folder does not abort options", {"options"}, 0, "could not be read", {},
       storeIsFolder},
      {"a settings path that is a folder does not abort a run with graphs",
       Join({"run", "s.rvsx", "--graphs", "g"}, OneYear), 0, "Layout", {}, storeIsFolder},
      {"without home or configuration folder the store is the user's alone", {"options"}, 0,
       "/verda-" + std::to_string(::getuid()) + "/Corvane/registry.json", {}, {}, {{"HOME", ""}, {"XDG_CONFIG_HOME", ""}}},
      {"climate --daily over the climate file", {"climate", "c.txt", "--daily", "c.txt"}, 1, "is an input",
       {"c.txt"}},
      {"run --xlsx over the simulation file", Join({"run", "s.rvsx", "--xlsx", "s.rvsx"}, OneYear), 1, "is an input",
       {"s.rvsx"}},
      {"run --csv over the climate file", Join({"run", "s.rvsx", "--csv", "c.txt"}, OneYear), 1, "is an input",
       {"c.txt"}},
      {"run --graphs over the simulation file", Join({"run", "s.rvsx", "--graphs", "./s.rvsx"}, OneYear), 1,
       "is an input", {"s.rvsx"}},
      {"sim --csv over the climate file", {"sim", "--climate", "c.txt", "--csv", "c.txt"}, 1, "is an input", {"c.txt"}},
      {"paddock --csv over the climate file", {"paddock", "--climate", "c.txt", "--csv", "./c.txt"}, 1, "is an input",
       {"c.txt"}},
      {"new onto an existing file", {"new", "s.rvsx"}, 1, "--force", {"s.rvsx"}},
      {"new over its own climate", {"new", "c.txt", "--climate", "c.txt", "--force"}, 1, "is an input", {"c.txt"}},
      {"paramset export onto an existing file", {"paramset", "export", "pasture", "*P ryegrass", "s.rvsx"}, 1,
       "--force", {"s.rvsx"}},
      {"a csv folder of an earlier run", Join({"run", "s.rvsx", "--csv", "out"}, OneYear), 1, "earlier run",
       {"out/items.csv", "out/climate.csv"}, earlierCsv},
      {"info imports nothing into the library", {"info", "s.rvsx"}, 0, "Program:", {".local/Corvane"}},
      // Twenty passes over fifty years: the interrupt at the first tenth comes long before the end.
      {"Ctrl-C during the run stops it and writes no outputs", {"run", "s.rvsx", "--loops", "20", "--csv", "out"}, 1,
       "Simulation stopped", {"out/items.csv", "out/climate.csv"}, {}, {}, {}, "Net growth", "Progress 10%"},
  });
}

// Commands that cannot finish must exit 1 and say why. The rows cover a standard output that takes
// no bytes, set names the store refuses, and a date axis that cannot be drawn.
TEST(CliCommandTest, NoWrongSuccess) {
  // Exports the built-in ryegrass set, renames it in its Name element and writes the result as
  // t.plx for import. The &#0; in one name is an XML character reference to NUL.
  const auto setNamed = [](const std::string& name) {
    return [name](const TCliFolder& f) {
      ASSERT_EQ(f.Run({"paramset", "export", "pasture", "*P ryegrass", "a.plx"}).Exit, 0);
      std::string text = f.Read("a.plx");
      const std::string from = "<Name>P ryegrass</Name>";
      text.replace(text.find(from), from.size(), "<Name>" + name + "</Name>");
      f.Write("t.plx", text);
    };
  };
  // Passed as standard output. On Linux every write to /dev/full fails with no space left, so a
  // command that ignored write errors would exit 0.
  const std::string full = "/dev/full";
  RunTable({
      {"run on a full device", Join({"run", "s.rvsx"}, OneYear), 1, "standard output", {}, {}, {}, full},
      {"run --json on a full device", Join({"run", "s.rvsx", "--json"}, OneYear), 1, "standard output", {}, {}, {},
       full},
      {"climate on a full device", {"climate", "c.txt"}, 1, "standard output", {}, {}, {}, full},
      {"paramset list on a full device", {"paramset", "list"}, 1, "standard output", {}, {}, {}, full},
      {"schedule on a full device", {"schedule", "inhibitor"}, 1, "standard output", {}, {}, {}, full},
      {"a set named with a full stop alone", {"paramset", "import", "t.plx"}, 1, "Invalid name",
       {".local/Corvane/Verda/..plx"}, setNamed(".")},
      {"a set named with a leading space", {"paramset", "import", "t.plx"}, 1, "Invalid name",
       {".local/Corvane/Verda/ lead.plx"}, setNamed(" lead")},
      {"a set named with a NUL inside", {"paramset", "import", "t.plx"}, 1, "holds a NUL character",
       {".local/Corvane/Verda/P rye.plx"}, setNamed("P rye&#0;grass")},
      {"a plot whose dates cannot be drawn", {"plot", "d.csv", "--date", "--out", "d.png"}, 1, "Graph error",
       {"d.png"}, [](const TCliFolder& f) { f.Write("d.csv", "day,v\n1e9,1\n2e9,2\n"); }},
  });
}


// A copy of the simulation with one piece of its text replaced.
std::function<void(const TCliFolder&)> EditedSim(const std::string& from, const std::string& to) {
  // The copy goes to x.rvsx, leaving s.rvsx as made. A failed ASSERT only ends this lambda, so a
  // missing text fails the row without stopping the others.
  return [from, to](const TCliFolder& f) {
    std::string text = f.Read("s.rvsx");
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    f.Write("x.rvsx", text);
  };
}

// A copy of the small climate fixture with one piece of its text replaced.
std::function<void(const TCliFolder&)> EditedClimate(const std::string& from, const std::string& to) {
  // Unlike EditedSim, this overwrites the copied fixture in place.
  return [from, to](const TCliFolder& f) {
    f.Copy(fs::path(VERDA_TEST_DATA) / "silo_small.txt", "small.txt");
    std::string text = f.Read("small.txt");
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    f.Write("small.txt", text);
  };
}

constexpr int Invalid = 105;  // a value refused while the command line is read

// Run lengths and file sizes far beyond real use must be refused, with the offending value quoted,
// rather than attempted.
TEST(CliCommandTest, NothingUnbounded) {
  RunTable({
      {"soil water over a million years", {"soil", "water", "--set", "*Light", "--days", "300000000", "--csv", "w.csv"},
       1, "300000000", {"w.csv"}},
      {"animal growth over millions of years",
       {"animal", "growth", "--set", "*Sheep", "--days", "2000000000", "--csv", "a.csv"}, Invalid, "2000000000",
       {"a.csv"}},
      {"a hundred million passes", Join({"run", "s.rvsx", "--loops", "100000000"}, OneYear), 1, "100000000", {}},
      {"two thousand million passes in the file", Join({"run", "x.rvsx"}, OneYear), 1, "2000000000", {},
       EditedSim("<SimLoops Type=\"Integer\">0<", "<SimLoops Type=\"Integer\">2000000000<")},
      {"a climate file beyond any real one", {"climate", "big.txt"}, 1, "more than the 64 MB",
       {}, [](const TCliFolder& f) {
         f.Write("big.txt", "");
         // 65 << 20 is 68,157,440 bytes (65 MiB), just past the 64 MB limit the message names;
         // resize_file fills the file with zero bytes.
         fs::resize_file(f / "big.txt", 65 << 20);
       }},
      {"a plot table beyond any real one", {"plot", "big.csv", "--out", "p.png"}, 1, "more than the 64 MB", {"p.png"},
       [](const TCliFolder& f) { f.Write("big.csv", ""); fs::resize_file(f / "big.csv", 65 << 20); }},
  });
}

// Values no real site has must stop the command with a message that names the quantity and its
// value. Paired rows pin each limit: a maximum of 18.95 against a minimum of 19.0 is kept as
// rounding while 18.4 is refused, and -400 m is kept while -500 m is refused.
TEST(CliCommandTest, AbsurdValuesAreRefusedByName) {
  RunTable({
      {"a paddock of 1e308 ha", Join({"run", "x.rvsx"}, OneYear), 1, "area of paddock 1, inf ha", {},
       EditedSim("<area Type=\"Single\">10</area>", "<area Type=\"Single\">1e308</area>")},
      {"CO2 of 0", Join({"run", "x.rvsx"}, OneYear), 1, "CO2 concentration 0 ppm", {},
       EditedSim(">380</CO2_const_value", ">0</CO2_const_value")},
      {"a wind speed that is no number", Join({"run", "x.rvsx"}, OneYear), 1, "wind speed nan", {},
       EditedSim(">2</WS_const_value", ">nan</WS_const_value")},
      {"48 rain hours", Join({"run", "x.rvsx"}, OneYear), 1, "rain hours 48", {},
       EditedSim("6; 6; 6; 6; 6; 6; 6; 6; 6; 6; 6; 6; 6;", "6; 6; 6; 6; 6; 6; 6; 6; 6; 6; 6; 6; 48;")},
      {"negative rain", {"climate", "small.txt"}, 1, "-12.6 mm", {}, EditedClimate("   12.6  0", "  -12.6  0")},
      {"a maximum well below the minimum", {"climate", "small.txt"}, 1, "18.4 C, is below its minimum", {},
       EditedClimate("28.4  0  19.0", "18.4  0  19.0")},
      {"a maximum a rounding below the minimum is kept", {"climate", "small.txt"}, 0, "Climate file", {},
       EditedClimate("28.4  0  19.0", "18.95  0  19.0")},
      {"a latitude beyond the pole", {"climate", "small.txt"}, 1, "latitude -97.5", {},
       EditedClimate("Lat: -27.50", "Lat: -97.50")},
      {"an elevation below the Dead Sea", {"climate", "small.txt"}, 1, "elevation -500 m", {},
       EditedClimate("Elevation: 45m", "Elevation: -500m")},
      {"an elevation near the Dead Sea is kept", {"climate", "small.txt"}, 0, "Climate file", {},
       EditedClimate("Elevation: 45m", "Elevation: -400m")},
      {"a negative fertilizer amount", {"schedule", "fertilizer", "--no3", "-5"}, Invalid, "-5", {}},
      {"no number in a dated list", {"schedule", "fertilizer", "--rule", "5", "--date", "2001-03-01=nan"}, 1,
       "2001-03-01=nan", {}},
      {"a negative amount in a dated list", {"schedule", "irrigation", "--rule", "5", "--date", "2001-03-01=-4"}, 1,
       "2001-03-01=-4", {}},
      {"an unknown schedule rule", {"schedule", "fertilizer", "--rule", "9"}, Invalid, "9", {}},
      {"a negative inhibition curvature", {"schedule", "inhibitor", "--q", "-1"}, Invalid, "-1", {}},
      {"a pulse of 48 hours", {"soil", "water", "--set", "*Light", "--mode", "pulse", "--hours", "48", "--csv", "w.csv"},
       1, "48", {"w.csv"}},
  });
}

// Different commands must share date options, messages and wording. Several rows must fail before
// any simulation starts, which the forbidden "Net growth" text of the selection row confirms.
TEST(CliCommandTest, OneVocabulary) {
  RunTable({
      {"run: a start after the end", Join({"run", "s.rvsx", "--start", "1950-12-31", "--end", "1950-01-01"}, {}), 1,
       "The start 1950-12-31 is after the end 1950-01-01", {}},
      {"sim: the same dates options and message", {"sim", "--start", "1950", "--end", "1949"}, 1,
       "The start 1950-01-01 is after the end 1949-12-31", {}},
      {"paddock: the same invalid date message", {"paddock", "--from", "1950-13-01", "--csv", "p.csv"}, 1,
       "Invalid date: 1950-13-01", {"p.csv"}},
      {"schedule: the same invalid date message", {"schedule", "inhibitor", "--end", "2001-02-30"}, 1,
       "Invalid date: 2001-02-30", {}},
      {"graph: the same start after end", {"graph", "s.rvsx", "1", "--out", "g", "--start", "1950-02-01", "--end",
       "1950-01-01"}, 1, "is after the end", {}},
      {"new without a climate runs on the built-in one", {"run", "n.rvsx", "--climate", "c.txt", "--quiet"}, 0,
       "1951", {}, [](const TCliFolder& f) { ASSERT_EQ(f.Run({"new", "n.rvsx"}).Exit, 0); }},
      {"a display year outside the run, before it", Join({"run", "s.rvsx", "--graphs", "g", "--year", "1800"}, OneYear),
       1, "The year 1800 is not in the run", {"g"}},
      {"a display paddock not simulated, before the run",
       Join({"run", "s.rvsx", "--graphs", "g", "--paddock", "7"}, OneYear), 1, "Paddock 7 is not simulated", {"g"}},
      {"an export paddock not simulated, before the run",
       Join({"run", "s.rvsx", "--xlsx", "r.xlsx", "--paddocks", "7"}, OneYear), 1, "Paddock 7 is not simulated",
       {"r.xlsx"}},
      {"an export selection that is not saved, before the run",
       Join({"run", "s.rvsx", "--xlsx", "r.xlsx", "--selection", "Spring"}, OneYear), 1,
       "There is no export selection named Spring", {"r.xlsx"}, {}, {}, {}, "Net growth"},
      {"a graphs folder that is a file, before the run", Join({"run", "s.rvsx", "--graphs", "g"}, OneYear), 1,
       "is a file", {"g"}, [](const TCliFolder& f) { f.Write("g", "a file"); }},
      {"run says its growth is net", Join({"run", "s.rvsx"}, OneYear), 0, "Net growth t/ha", {}},
      {"sim says its growth is gross", {"sim", "--start", "1950", "--end", "1950"}, 0, "gross growth", {}},
      {"new --help gives its default variant", {"new", "--help"}, 0, "=1", {}},
      {"the daily climate names its units", {"climate", "c.txt", "--daily", "d.csv"}, 0, "Climate file", {}},
      {"a csv workbook needs no worksheet name", {"climate", "Site.csv"}, 0, "latitude -37", {},
       [](const TCliFolder& f) { f.Copy(fs::path(VERDA_TEST_DATA) / "Site.csv", "Site.csv"); }},
      {"a plot of more rows than points", {"plot", "long.csv", "--out", "long.png"}, 0, "drawn as 401 points", {},
       [](const TCliFolder& f) {
         // 1000 data rows where the plot holds 401 points, so the command must report the
         // reduction.
         std::string text = "x,y\n";
         for (int i = 0; i < 1000; ++i) text += std::to_string(i) + "," + std::to_string(i % 37) + "\n";
         f.Write("long.csv", text);
       }},
  });
}

// Text from a file must reach the terminal escaped. The table row checks for the printed \x1B
// form, and the extra run below checks that no raw escape byte appears at all.
TEST(CliCommandTest, NamesFromFilesAreSafeOnATerminal) {
  RunTable({
      {"info escapes a clear-screen code", {"info", "x.rvsx"}, 0, "Izuvu\\x1B[2J", {},
       EditedSim("Program=\"RVS Vavezed Izuvu\"", "Program=\"RVS Vavezed Izuvu&#27;[2J\"")},
  });
  const TCliFolder f;
  PrepareFolder(f);
  EditedSim("Program=\"RVS Vavezed Izuvu\"", "Program=\"RVS Vavezed Izuvu&#27;[2J\"")(f);
  EXPECT_EQ(f.Run({"info", "x.rvsx"}).Text().find('\x1B'), std::string::npos);
}

TEST(CliCommandTest, TheDailyClimateHeaderNamesUnits) {
  const TCliFolder f;
  PrepareFolder(f);
  ASSERT_EQ(f.Run({"climate", "c.txt", "--daily", "d.csv"}).Exit, 0);
  // substr up to find('\n') takes the whole text when there is no newline.
  const std::string header = f.Read("d.csv").substr(0, f.Read("d.csv").find('\n'));
  for (const char* unit : {"Rain (mm)", "RS (J/m2)", "Tmx (C)", "VP (Pa)", "WS (m/s)", "CO2 (ppm)"})
    EXPECT_NE(header.find(unit), std::string::npos) << unit;
}

// The program and its data folder as an install lays them out, away from the source tree.
TEST(CliCommandTest, AnInstalledProgramFindsItsClimate) {
  // Lays out a copy of the built program beside a share/verda/examples folder in a temporary tree,
  // then runs that copy instead of the built one.
  const TCliFolder f;
  fs::create_directories(f / "inst/bin");
  fs::copy_file(VERDA_CLI, f / "inst/bin/verda-cli");
  f.Copy(ExamplesDir() / "AU_Dalby_fao56.txt", "inst/share/verda/examples/AU_Dalby_fao56.txt");
  // The fourth argument names the program to run.
  const TCliResult r = f.Run({"climate"}, {}, {}, (f / "inst/bin/verda-cli").string());
  EXPECT_EQ(r.Exit, 0) << r.Text();
  // The climate found must be the one in the install tree, so its full path must appear in the
  // standard output.
  EXPECT_NE(r.Out.find((f / "inst/share/verda/examples/AU_Dalby_fao56.txt").string()), std::string::npos) << r.Out;
}

// Milvera's settings with milk shown as milk solids.
const std::string MilkSolidsSettings = R"({"keys": {"Software": {"keys": {"Corvane": {"keys": {"vo5": {"keys": {},
  "values": {"MilkUnits_L": {"type": "integer", "data": 0}}}}, "values": {}}}, "values": {}}}, "values": {}})";

// Each variant's simulation file is opened as that variant: its stock, names and defaults.
TEST(CliCommandTest, ASimulationFileRunsAsItsVariant) {
  // Makes a preparation that writes a new simulation of the given variant over c.txt.
  const auto written = [](int variant, const std::string& name) {
    return [variant, name](const TCliFolder& f) {
      const TCliResult r = f.Run({"new", name, "--variant", std::to_string(variant), "--climate", "c.txt"});
      ASSERT_EQ(r.Exit, 0) << r.Text();
    };
  };
  // Variant 2 files take the .mvsx extension and variant 0 files .vdsx. The forbidden texts keep
  // milk out of the sheep runs and live weight out of the dairy run.
  RunTable({
      {"new gives a name without extension the variant's", {"new", "m", "--variant", "2"}, 0, "m.mvsx", {"m"}},
      {"new refuses another variant's extension", {"new", "m.rvsx", "--variant", "2"}, 1, ".mvsx", {"m.rvsx"}},
      {"new keeps another variant's extension with --force", {"new", "m.rvsx", "--variant", "2", "--force"}, 0,
       "m.rvsx", {}},
      {"info of a Milvera file shows its dairy stock", {"info", "m.mvsx"}, 0, "Stock set: *Dairy", {},
       written(2, "m.mvsx")},
      {"a Milvera file runs its dairy cows, milk in litres", Join({"run", "m.mvsx"}, OneYear), 0, "Milk L/head", {},
       written(2, "m.mvsx"), {}, {}, "Live weight"},
      {"Milvera's milk in the milk solids its settings choose", Join({"run", "m.mvsx"}, OneYear), 0,
       "Milk kg solids/head", {Registry},
       [written](const TCliFolder& f) {
         // Calls the variant preparation at once, then writes a settings store that chooses milk
         // solids. Listing Registry as unchanged checks that the run only reads it.
         written(2, "m.mvsx")(f);
         f.Write(Registry, MilkSolidsSettings);
       },
       {}, {}, "Milk L"},
      {"info of a Verda file", {"info", "v.vdsx"}, 0, "Program: Verda", {}, written(0, "v.vdsx")},
      {"a Verda file runs its sheep", Join({"run", "v.vdsx"}, OneYear), 0, "Live weight kg", {},
       written(0, "v.vdsx"), {}, {}, "Milk"},
      {"an RVS file runs its sheep", Join({"run", "s.rvsx"}, OneYear), 0, "Live weight kg", {}, {}, {}, {}, "Milk"},
      {"--variant overrides the file, with the message", {"info", "m.mvsx", "--variant", "1"}, 0,
       "Animal selection will not be read", {}, written(2, "m.mvsx")},
      {"run --help says its default variant", {"run", "--help"}, 0, "default: the variant that wrote SIM, else 1", {}},
  });
}

}  // namespace
}  // namespace verda::test
