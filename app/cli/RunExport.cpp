/*
 * Keeps the run command's spreadsheet export options in one function-local static, which
 * AddRunExportOptions binds to the parser and the other functions read after parsing.
 * CheckExportChoices validates the selection name and the paddock and animal lists against the
 * farm before the run, using a TxlExport built only to read the saved selections. ExportAfterRun
 * parses the same lists again after the run, applies the selection, overrides the engine's paddock
 * and animal flags, and runs the export. Both return at once when --xlsx is empty.
 */
#include "app/cli/RunExport.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "app/cli/Commands.h"
#include "io/xlExport.h"

namespace verda::cli {

namespace {

struct TExportOptions {
  std::string xlsx;
  std::string selection;
  std::string paddocks;
  std::string animals;
};

// The static storage lets the values bound by CLI11 outlive AddRunExportOptions and be read by the
// later calls.
TExportOptions& Options() {
  static TExportOptions options;
  return options;
}

// The cast to unsigned char keeps tolower defined for bytes above 127.
bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A comma-separated list of numbers lo..hi; false when an entry is not one.
bool ParseList(const std::string& text, int lo, int hi, std::vector<int>& out) {
  std::stringstream ss(text);
  for (std::string part; std::getline(ss, part, ',');) {
    // Spaces are removed, so "1, 3" gives 1 and 3. Up to three digits keeps stoi in range. An
    // empty entry, as in "1,,3", fails, but getline yields no entry after a trailing comma, so
    // "1," gives 1.
    part.erase(std::remove(part.begin(), part.end(), ' '), part.end());
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit)) return false;
    const int n = std::stoi(part);
    if (n < lo || n > hi) return false;
    out.push_back(n);
  }
  // out is appended to, not cleared; callers clear it between lists. An empty text gives false.
  return !out.empty();
}

// The index of the saved selection named name (any letter case) in the list; -1 when none is.
Integer FindSelection(const TxlExport& dialog, const std::string& name) {
  const auto& names = dialog.ex_names;
  const auto found = std::find_if(names.begin(), names.end(), [&](const std::string& n) { return SameText(n, name); });
  return found == names.end() ? -1 : static_cast<Integer>(found - names.begin());
}

std::string NoSelection(const std::string& name) { return "There is no export selection named " + name; }

}  // namespace

void AddRunExportOptions(CLI::App& run) {
  TExportOptions& o = Options();
  run.add_option("--xlsx", o.xlsx, "Export the results to this workbook after the run");
  run.add_option("--selection", o.selection, "Saved export selection to apply (default: All variables)");
  run.add_option("--paddocks", o.paddocks, "Paddocks to export, e.g. 1,3 (default: the first paddock in use)");
  run.add_option("--animals", o.animals, "Animal groups to export, e.g. 1,2 (default: every group in use)");
}

const std::string& ExportFile() { return Options().xlsx; }

std::string CheckExportChoices(const TKWsim& sim) {
  const TExportOptions& o = Options();
  if (o.xlsx.empty()) return {};
  if (!o.selection.empty()) {
    const TVDFrmOptions options(sim.Model());
    TVerdaExcelExport engine;
    TxlExport dialog(engine, options);
    dialog.ReadSelectionList();
    if (FindSelection(dialog, o.selection) < 0) return NoSelection(o.selection);
  }
  std::vector<int> list;
  if (!o.paddocks.empty()) {
    if (!ParseList(o.paddocks, 1, MaxPaddocks, list)) return "Invalid paddock list: " + o.paddocks;
    // In a single-paddock simulation only that paddock number is accepted.
    for (const int p : list)
      if (!(sim.Single_pdk_sim() ? p == sim.Single_pdk() : sim.ImplementPaddock(p)))
        return "Paddock " + std::to_string(p) + " is not simulated";
  }
  list.clear();
  if (!o.animals.empty()) {
    if (!ParseList(o.animals, 1, MaxAnimalSystems, list)) return "Invalid animal group list: " + o.animals;
    // When animals are simulated, any in-range group numbers pass here; ExportAfterRun checks each
    // group with AnimalEnabled.
    if (!sim.AnimalSim()) return "Animal group " + std::to_string(list.front()) + " is not simulated";
  }
  return {};
}

int ExportAfterRun(TKWsim& sim, const TStorage& storage, const std::string& simFile) {
  const TExportOptions& o = Options();
  if (o.xlsx.empty()) return 0;
  TVDFrmOptions options(sim.Model());
  TVerdaExcelExport engine;
  engine.SetFrmOptions(&options);
  // An unsaved simulation uses the untitled name, and the second argument marks it as such.
  engine.SetFileName(simFile.empty() ? options.UntitledFileName() : simFile, simFile.empty());
  engine.SetKWsim(&sim);
  engine.SetStorage(&storage);
  engine.SetOutputFile(o.xlsx);

  TxlExport dialog(engine, options);
  dialog.Prepare();
  // Index 0 is used when --selection is absent, the default the option's help names as All
  // variables.
  Integer k = 0;
  if (!o.selection.empty()) {
    k = FindSelection(dialog, o.selection);
    if (k < 0) return Fail(NoSelection(o.selection));
  }
  dialog.ApplySelection(k);

  if (!o.paddocks.empty()) {
    std::vector<int> list;
    if (!ParseList(o.paddocks, 1, MaxPaddocks, list)) return Fail("Invalid paddock list: " + o.paddocks);
    // The selection's paddock flags are cleared only when --paddocks is given; otherwise they are
    // kept as the selection set them.
    for (Integer p = 1; p <= MaxPaddocks; ++p) engine.exPdk[p] = false;
    for (const int p : list) {
      if (!dialog.PaddockEnabled(p) || (sim.Single_pdk_sim() && p != sim.Single_pdk()))
        return Fail("Paddock " + std::to_string(p) + " is not simulated");
      engine.exPdk[p] = true;
    }
    // The soil profile sheets follow the first paddock exported.
    engine.ex_L_pdkNo = list.front();
  }
  if (!o.animals.empty()) {
    std::vector<int> list;
    if (!ParseList(o.animals, 1, MaxAnimalSystems, list)) return Fail("Invalid animal group list: " + o.animals);
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) engine.exAn[n] = false;
    for (const int n : list) {
      if (!dialog.AnimalEnabled(n)) return Fail("Animal group " + std::to_string(n) + " is not simulated");
      engine.exAn[n] = true;
    }
  }

  const Integer result = dialog.RunExport();
  // Results 1 and 3 also name the workbook path; other non-zero results give only the message.
  if (result == 1 || result == 3) return Fail(ExportResultMessage(result) + "\nUnable to write the file: " + o.xlsx);
  if (result != 0) return Fail(ExportResultMessage(result));
  return 0;
}

}  // namespace verda::cli
