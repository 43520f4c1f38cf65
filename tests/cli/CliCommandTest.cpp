// verda-cli as users meet it: each row runs one command in a private folder (also its home) holding
// a copy of the built-in climate (c.txt) and a default simulation over it (s.rvsx), and checks the
// exit code, a fragment of what it printed, and that the named files are byte for byte as before.
#include <gtest/gtest.h>

#include <functional>

#include "cli/CliRunner.h"

namespace verda::test {
namespace {

namespace fs = std::filesystem;

struct TCliCase {
  const char* Name;
  std::vector<std::string> Args;
  int Exit;
  std::string Fragment;
  std::vector<std::string> Unchanged;
  std::function<void(const TCliFolder&)> Prepare = {};
  std::map<std::string, std::string> Env = {};
  std::string Stdout = {};
};

const std::vector<std::string> OneYear{"--start", "1950-01-01", "--end", "1950-12-31", "--quiet"};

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
    SCOPED_TRACE(c.Name);
    const TCliFolder f;
    PrepareFolder(f);
    if (c.Prepare) c.Prepare(f);
    const auto before = Snapshot(f, c.Unchanged);
    const TCliResult r = f.Run(c.Args, c.Env, c.Stdout);
    EXPECT_EQ(r.Exit, c.Exit) << r.Text();
    EXPECT_NE(r.Text().find(c.Fragment), std::string::npos) << "no \"" << c.Fragment << "\" in:\n" << r.Text();
    EXPECT_EQ(Snapshot(f, c.Unchanged), before);
  }
}

const std::string Registry = ".config/Corvane/registry.json";

TEST(CliCommandTest, NothingIsDestroyed) {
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
      {"climate --daily over the climate file", {"climate", "c.txt", "--daily", "c.txt"}, 1, "is an input",
       {"c.txt"}},
      {"run --xlsx over the simulation file", Join({"run", "s.rvsx", "--xlsx", "s.rvsx"}, OneYear), 1, "is an input",
       {"s.rvsx"}},
      {"run --csv over the climate file", Join({"run", "s.rvsx", "--csv", "c.txt"}, OneYear), 1, "is an input",
       {"c.txt"}},
      {"run --graphs over the simulation file", Join({"run", "s.rvsx", "--graphs", "./s.rvsx"}, OneYear), 1,
       "is an input", {"s.rvsx"}},
      {"new onto an existing file", {"new", "s.rvsx"}, 1, "--force", {"s.rvsx"}},
      {"new over its own climate", {"new", "c.txt", "--climate", "c.txt", "--force"}, 1, "is an input", {"c.txt"}},
      {"paramset export onto an existing file", {"paramset", "export", "pasture", "*P ryegrass", "s.rvsx"}, 1,
       "--force", {"s.rvsx"}},
      {"a csv folder of an earlier run", Join({"run", "s.rvsx", "--csv", "out"}, OneYear), 1, "earlier run",
       {"out/items.csv", "out/climate.csv"}, earlierCsv},
      {"info imports nothing into the library", {"info", "s.rvsx"}, 0, "Program:", {".local/Corvane"}},
  });
}

TEST(CliCommandTest, NoWrongSuccess) {
  const auto setNamed = [](const std::string& name) {
    return [name](const TCliFolder& f) {
      ASSERT_EQ(f.Run({"paramset", "export", "pasture", "*P ryegrass", "a.plx"}).Exit, 0);
      std::string text = f.Read("a.plx");
      const std::string from = "<Name>P ryegrass</Name>";
      text.replace(text.find(from), from.size(), "<Name>" + name + "</Name>");
      f.Write("t.plx", text);
    };
  };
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
      {"a plot whose dates cannot be drawn", {"plot", "d.csv", "--date", "--out", "d.png"}, 1, "Graph error",
       {"d.png"}, [](const TCliFolder& f) { f.Write("d.csv", "day,v\n1e9,1\n2e9,2\n"); }},
  });
}

}  // namespace
}  // namespace verda::test
