// verda-cli animal growth|intake|lactation|trample: the animal editor's illustrations of a
// built-in animal set written as CSV (x first, then one column per curve named by its key).
#include <fmt/format.h>

#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/cli/Commands.h"
#include "io/AnalysisDefaults.h"
#include "io/AtomicFile.h"
#include "model/AnimalIllustrations.h"

namespace verda::cli {

namespace {

// Searches the set names from index 1, so index 0 is never matched; the index found is passed
// straight to the TKWanimal constructor in Run.
std::optional<Integer> SetIndex(const std::string& name) {
  const TKWanimal names(1);
  for (std::size_t i = 1; i < names.Names().size(); ++i)
    if (names.Names()[i] == name) return static_cast<Integer>(i);
  return std::nullopt;
}

// Only a comma or a double quote triggers quoting, and inner quotes are doubled: a"b becomes
// "a""b".
std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// Narrows to float before formatting, so fmt prints the shortest text for the float: 0.1 prints as
// 0.1, not as the double's longer digits.
std::string Number(double v) { return fmt::format("{}", static_cast<float>(v)); }

// Headers pass quote=true because curve keys and legends may hold commas; number cells never need
// quoting.
void AppendRow(std::string& out, const std::vector<std::string>& fields, bool quote) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += quote ? CsvField(fields[i]) : fields[i];
  }
  out += '\n';
}

// Graphs sharing their x values, one row per x; a graph whose keys were already used has its
// columns qualified by its y legend.
std::string SharedXTable(const std::string& xName, const std::vector<const TIllustration*>& graphs) {
  // The union of every graph's x values, sorted by the map; a value shared by several graphs gets
  // a single row.
  std::map<double, std::size_t> rowOf;
  for (const TIllustration* g : graphs)
    for (double x : g->X) rowOf.emplace(x, 0);
  std::size_t n = 0;
  // Numbers the rows in ascending x order, so row 0 holds the smallest x.
  for (auto& [x, row] : rowOf) row = n++;
  std::vector<std::vector<std::string>> cells(n);
  std::vector<std::string> header{xName};
  for (auto& [x, row] : rowOf) cells[row].push_back(Number(x));
  std::set<std::string> used;
  for (const TIllustration* g : graphs) {
    bool clash = false;
    // Computed before any of this graph's keys are inserted, so one earlier duplicate qualifies
    // every column of the graph, while duplicates within the graph itself do not count.
    for (const TIllustrationCurve& c : g->Curves) clash = clash || used.count(c.Key) > 0;
    for (const TIllustrationCurve& c : g->Curves) {
      used.insert(c.Key);
      header.push_back(clash ? c.Key + " (" + g->YLegend + ")" : c.Key);
      // Every row gets an empty cell for the new column first, so rows at x values this graph
      // lacks stay blank.
      for (auto& row : cells) row.emplace_back();
      // Each curve needs at least as many Y values as its graph has X values; rowOf always finds
      // the x because every X was emplaced above.
      for (std::size_t i = 0; i < g->X.size(); ++i) cells[rowOf[g->X[i]]].back() = Number(c.Y[i]);
    }
  }
  std::string out;
  AppendRow(out, header, true);
  for (const auto& row : cells) AppendRow(out, row, false);
  return out;
}

// Graphs with x values of their own, side by side: each graph's x column then its curves.
std::string PairedTable(const std::vector<const TIllustration*>& graphs) {
  // The table is as long as the longest graph; shorter graphs are padded below with empty cells,
  // and keys are not qualified as in SharedXTable.
  std::size_t rows = 0;
  std::vector<std::string> header;
  for (const TIllustration* g : graphs) {
    rows = std::max(rows, g->X.size());
    header.push_back(g->XLegend);
    for (const TIllustrationCurve& c : g->Curves) header.push_back(c.Key);
  }
  std::string out;
  AppendRow(out, header, true);
  std::vector<std::string> row;
  for (std::size_t r = 0; r < rows; ++r) {
    row.clear();
    for (const TIllustration* g : graphs) {
      const bool has = r < g->X.size();
      row.push_back(has ? Number(g->X[r]) : std::string());
      for (const TIllustrationCurve& c : g->Curves) row.push_back(has ? Number(c.Y[r]) : std::string());
    }
    AppendRow(out, row, false);
  }
  return out;
}

// Values left out take the animal editor's defaults for the set (io/AnalysisDefaults).
struct Options {
  std::string set, csv;
  bool mature = false, excessFat = false;
  // Starts from the struct's own default, so capture_default_str shows that value in the help.
  float intakeScale = TGrowthSettings{}.IntakeScalePct;
  // 0 means not given; Run then keeps the default number of days for the set.
  int days = 0;
  float protein = 0, ndf = 0, ndfDig = 0;
  // Set during registration and read in Run to tell whether a forage value was given, since the
  // float fields alone cannot say.
  CLI::Option *proteinOpt = nullptr, *ndfOpt = nullptr, *ndfDigOpt = nullptr;
};

int Write(const std::string& file, const std::string& text) {
  if (!WriteFileAtomically(file, text)) return Fail("Could not write the file " + file);
  return 0;
}

// Gets what from the registrar's lambda; any name other than growth, intake or lactation produces
// the trample table.
int Run(const Options& o, const std::string& what) {
  const std::optional<Integer> index = SetIndex(o.set);
  if (!index) return Fail("Unknown animal parameter set \"" + o.set + "\"; the sets are *Sheep, *Cattle and *Dairy");
  const TKWanimal animal(*index);
  if (what == "growth") {
    TGrowthSettings s = AnimalGrowthDefaults(animal, o.mature);
    s.ExcessFat = o.excessFat;
    s.IntakeScalePct = o.intakeScale;
    // Days is replaced only when --days was given, since 0 means not given.
    if (o.days > 0) s.Days = o.days;
    const TGrowthIllustration g = GrowthIllustration(animal, s);
    if (!g.Label10Months.empty()) std::cout << g.Label10Months << '\n';
    if (!g.Label16Months.empty()) std::cout << g.Label16Months << '\n';
    // The weight, fraction and energy graphs share day values, merged into a single day column.
    return Write(o.csv, SharedXTable("day", {&g.Weight, &g.Fractions, &g.Energy}));
  }
  if (what == "intake") {
    const TIntakeIllustration g = IntakeIllustration(animal);
    std::cout << g.LabelMatureIntake << '\n';
    return Write(o.csv, PairedTable({&g.Digestibility, &g.PastureMass, &g.Age}));
  }
  if (what == "lactation") {
    TLactationSettings forage = AnimalLactationDefaults(animal);
    // Each forage value overrides the set's default only when its option was given on the command
    // line.
    if (o.proteinOpt->count() > 0) forage.ForageProteinPct = o.protein;
    if (o.ndfOpt->count() > 0) forage.ForageNDFPct = o.ndf;
    if (o.ndfDigOpt->count() > 0) forage.ForageNDFDigPct = o.ndfDig;
    const TLactationIllustration g = LactationIllustration(animal, forage);
    std::cout << g.LabelTotalMilk << '\n' << g.LabelFCE << '\n';
    return Write(o.csv, SharedXTable("day", {&g.Weight, &g.Milk, &g.CumulativeMilk, &g.Foetus, &g.IntakeFat,
                                             &g.Energy, &g.Intake, &g.FCE}));
  }
  // Trample writes its two columns directly instead of through a table helper.
  const TIllustration g = TrampleIllustration(animal);
  std::string out;
  AppendRow(out, {"stock_density", "trampled_percent"}, false);
  // Reads the first curve only, so the graph must have at least one curve with a Y value for every
  // X.
  for (std::size_t i = 0; i < g.X.size(); ++i) AppendRow(out, {Number(g.X[i]), Number(g.Curves[0].Y[i])}, false);
  return Write(o.csv, out);
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto* animal = app.add_subcommand("animal", "Illustrations of a built-in animal parameter set");
  animal->require_subcommand(1);
  // One Options object is shared by all four subcommands; require_subcommand(1) means only one
  // subcommand's values are filled in a run.
  auto opts = std::make_shared<Options>();
  auto common = [opts](CLI::App* sub) {
    sub->add_option("--set", opts->set, "Parameter set: *Sheep, *Cattle or *Dairy")->required();
    sub->add_option("--csv", opts->csv, "CSV file to write")->required();
  };
  auto* growth = animal->add_subcommand("growth", "Growth from birth or at maturity");
  common(growth);
  growth->add_flag("--mature", opts->mature, "Start from a mature animal");
  growth->add_flag("--excess-fat", opts->excessFat, "Excess fat growth");
  growth->add_option("--intake-scale", opts->intakeScale, "Intake scale factor, %")
      ->capture_default_str()
      ->check(CLI::Range(0.0, 100.0));
  // The range check applies only when --days is given; otherwise days stays 0.
  growth->add_option("--days", opts->days, "Total number of days (default: " + AnimalGrowthDaysHelp() + ")")
      ->check(CLI::Range(1, 36525));
  common(animal->add_subcommand("intake", "Intake response functions"));
  auto* lact = animal->add_subcommand("lactation", "One year of lactation followed by pregnancy on ad lib forage");
  common(lact);
  // Takes a member pointer so the help shows the set's default for that forage field.
  const auto forageHelp = [](const char* what, Single TLactationSettings::*field) {
    return std::string(what) + " (default: " + AnimalForageHelp(field) + ")";
  };
  opts->proteinOpt = lact->add_option("--protein", opts->protein,
                                      forageHelp("Forage protein, %", &TLactationSettings::ForageProteinPct))
                         ->check(CLI::Range(10.0, 30.0));
  opts->ndfOpt = lact->add_option("--ndf", opts->ndf, forageHelp("Forage NDF, %", &TLactationSettings::ForageNDFPct))
                     ->check(CLI::Range(10.0, 70.0));
  opts->ndfDigOpt = lact->add_option("--ndf-dig", opts->ndfDig,
                                     forageHelp("Forage NDF digestibility, %", &TLactationSettings::ForageNDFDigPct));
  common(animal->add_subcommand("trample", "Trampling of standing dead pasture by stock density"));
  // Runs after parsing and dispatches to the subcommand given; returns 1 if none of the four was
  // given.
  return [animal, opts]() {
    for (const char* what : {"growth", "intake", "lactation", "trample"})
      if (animal->got_subcommand(what)) return Run(*opts, what);
    return 1;
  };
});

}  // namespace

}  // namespace verda::cli
