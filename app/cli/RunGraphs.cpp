/*
 * Writes result graphs of a finished run into a folder as picture files. CheckRunGraphs validates
 * format, folder, layout name, year, paddock and animal group before the run. Afterwards
 * WriteRunGraphs or WriteCatalogueGraphs make a TGraphWriter, call Prepare once, then Draw and
 * Save each graph in turn. The writer reuses one TKWGraph2, resetting it with SetDefaults before
 * every graph, and collects each saved path for Report. WriteRunGraphs draws the 3×3 cells of a
 * results layout, saves each non-empty cell, then saves the whole grid as one picture.
 */
#include "app/cli/RunGraphs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "app/cli/GraphGrid.h"
#include "graph/GuiApplication.h"
#include "graph/QtTextMeasure.h"
#include "io/ResultGraphs.h"
#include "io/VDFrmOptions.h"
#include "model/KWUtils.h"

namespace verda::cli {

namespace {

// Rows and columns of a results layout; the grid picture is built from GridSize × GridSize cells
// taken row by row.
constexpr int GridSize = 3;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Index of the layout named name (any letter case); -1 when there is none.
Integer FindLayout(TVDFrmOptions& options, const std::string& name) {
  // The first layout whose name matches ignoring case wins.
  for (Integer i = 0; i < options.GetLayout_count(); ++i)
    if (Lower(options.GetLayout(i).Name()) == Lower(name)) return i;
  return -1;
}

// Draws result graphs of one run into files with the user's settings and the display choices.
class TGraphWriter {
 public:
  // FO and FStorage are references, so the options and storage must outlive the writer.
  TGraphWriter(const TGraphFilesOptions& o, TKWsim& sim, const TStorage& st)
      : FO(o), FStorage(st), FOptions(ReadUserOptions(sim.Model())) {
    FGr.SetKWsim(&sim);
  }

  // Reads the settings, builds the catalogue and settles the display; a message when it cannot.
  std::string Prepare(const TRunController& run) {
    // The format is lowercased, so "PNG" works and the files end in ".png".
    FExt = Lower(FO.Format);
    if (!graph::FormatOfPath("." + FExt, FFormat)) return "The picture format must be png, svg or pdf.";
    std::error_code ec;
    // A creation error is ignored here; the is_directory test that follows reports it.
    std::filesystem::create_directories(FO.Dir, ec);
    if (!std::filesystem::is_directory(FO.Dir, ec)) return "Cannot create the folder " + FO.Dir + ".";
    FGr.SetMilkUnits_L(FOptions->MilkUnits_L());
    FGr.Init();
    const TStorage_dates& dt = FStorage.Dates();
    // Without --year, the first complete year is used when it lies within the run (yr_start_full
    // <= yr_end), else the first year.
    FDisplay.Year = FO.Year != 0 ? FO.Year : (dt.yr_start_full <= dt.yr_end ? dt.yr_start_full : dt.yr_start);
    FDisplay.DayOfYear = FO.Day;
    // A negative paddock or animal means the run's own display choice. The run's animal group is
    // taken only when it has stored items, else 0 (all animals).
    FDisplay.Paddock = FO.Paddock >= 0 ? FO.Paddock : run.Display().pdk_display;
    FDisplay.Animal = FO.Animal >= 0 ? FO.Animal : (FStorage.fnItemNo_an(run.Display().an_display) > 0 ? run.Display().an_display : 0);
    const std::string problem = DisplayProblem(FStorage, FDisplay);
    if (!problem.empty()) return problem;
    // For the whole farm (paddock 0), the species graphs follow the storage's first paddock.
    FGr.UpdateSpeciesGraphs(FDisplay.Paddock > 0 ? FDisplay.Paddock : FStorage.fnPdkNo(1));
    graph::EnsureGuiApplication();
    return {};
  }

  TVDFrmOptions& Options() { return *FOptions; }
  const TGrStuff& Catalogue() const { return FGr; }

  // Graph id as the results grid shows it; id 0 in a layout cell is the empty graph.
  TGrDrawing Draw(Integer id, bool layoutCell) {
    // SetDefaults clears what the previous graph set on the shared FGraph before width and height
    // are applied.
    FGraph->SetDefaults();
    FGraph->SetWidth(FO.Width);
    FGraph->SetHeight(FO.Height);
    // An empty layout cell becomes a blank frame with no title, keeping its place in the grid.
    if (layoutCell && id == 0) return EmptyFrame("", "");
    TGrData& d = FGr.GrData[static_cast<std::size_t>(FGr.fn_gr_index(id))];
    // --all-curves switches curves on in the catalogue's own data, so the change stays for later
    // draws of that graph.
    if (FO.AllCurves)
      for (Integer k = 1; k <= d.NoCrvs; ++k) d.ImplementCurve[k] = true;
    BuildResultGraph(d, FStorage, FDisplay, *FOptions, GrDeviceCopy, FO.Width, FO.Height, *FGraph);
    const std::string note = UnavailableNote(d, FStorage);
    // An unavailable graph is not a failure: a frame with its title and the note is returned and
    // saved like any graph.
    if (!note.empty()) {
      std::cerr << "Graph " << d.GrID << " (" << FGraph->Title() << "): " << note << ".\n";
      return EmptyFrame(FGraph->Title(), note);
    }
    TGrDrawing drawing = FGraph->DrawGraph(FMeasure);
    // Drawing messages are only reported; the drawing is still returned and saved.
    for (const auto& m : drawing.Messages) std::cerr << "Graph " << d.GrID << ": " << m << '\n';
    return drawing;
  }

  std::string Save(const TGrDrawing& drawing, const std::string& name) {
    const std::string path = (std::filesystem::path(FO.Dir) / (name + "." + FExt)).string();
    const std::string error = graph::SaveDrawing(drawing, path, FFormat);
    // Only paths saved without error are listed by Report.
    if (error.empty()) FWritten.push_back(path);
    return error;
  }

  std::string SaveGrid(const std::vector<TGrDrawing>& cells, const std::string& name) {
    const std::string path = (std::filesystem::path(FO.Dir) / (name + "." + FExt)).string();
    const std::string error = SaveDrawingGrid(cells, GridSize, path, FFormat);
    if (error.empty()) FWritten.push_back(path);
    return error;
  }

  void Report() const {
    std::cerr << "Graphs of " << FDisplay.Year << ", "
              << (FDisplay.Paddock > 0 ? "paddock " + std::to_string(FDisplay.Paddock) : std::string("whole farm"))
              << ", " << (FDisplay.Animal > 0 ? "animal group " + std::to_string(FDisplay.Animal) : std::string("all animals"))
              << ":\n";
    for (const auto& p : FWritten) std::cerr << "  " << p << '\n';
  }

 private:
  // A frame of the graph's size with its title and the note why it holds no curves.
  TGrDrawing EmptyFrame(const std::string& title, const std::string& note) {
    // The user's graph options are applied before Clear, so the frame gets the same look as drawn
    // graphs but no curves.
    ApplyGraphOptions(*FOptions, GrDeviceCopy, *FGraph);
    FGraph->Clear();
    TGrDrawing drawing = FGraph->Drawing();
    // With an empty title nothing is written, which gives the blank frame of an empty cell.
    if (!title.empty()) {
      drawing.AddText(drawing.Width / 2, FGraph->Margin(), title, FGraph->TitleFont(), clBlack, TGrHAlign::Center,
                      TGrVAlign::Top);
      drawing.AddText(drawing.Width / 2, drawing.Height / 2, note, FGraph->KeyFont(), FGraph->PenColor(),
                      TGrHAlign::Center, TGrVAlign::Center);
    }
    return drawing;
  }

  const TGraphFilesOptions& FO;
  const TStorage& FStorage;
  std::unique_ptr<TVDFrmOptions> FOptions;
  TGrStuff FGr;
  TGraphDisplay FDisplay;
  graph::TGraphFileFormat FFormat = graph::TGraphFileFormat::Png;
  std::string FExt;
  std::unique_ptr<TKWGraph2> FGraph = std::make_unique<TKWGraph2>();
  graph::TQtTextMeasure FMeasure;
  std::vector<std::string> FWritten;
};

}  // namespace

void AddGraphDisplayOptions(CLI::App* sub, TGraphFilesOptions& o) {
  sub->add_option("--year", o.Year, "Year of daily, month-end and profile graphs (default: the first complete year)");
  sub->add_option("--paddock", o.Paddock, "Paddock shown, 0 for the whole farm (default: the run's paddock)")
      ->check(CLI::Range(0, MaxPaddocks));
  sub->add_option("--animal", o.Animal, "Animal group shown, 0 for all animals (default: the run's group)")
      ->check(CLI::Range(0, 17));
  sub->add_option("--day", o.Day, "Day of the year of soil profile graphs")->check(CLI::Range(1, 366))->capture_default_str();
  sub->add_option("--format", o.Format, "Picture format")
      ->check(CLI::IsMember({"png", "svg", "pdf"}, CLI::ignore_case))
      ->capture_default_str();
  sub->add_flag("--all-curves", o.AllCurves, "Draw every curve of each graph (statistics: all percentiles)");
  sub->add_option("--graph-width", o.Width, "Width of each graph in pixels")->check(CLI::Range(100, 4000))->capture_default_str();
  sub->add_option("--graph-height", o.Height, "Height of each graph in pixels")
      ->check(CLI::Range(100, 4000))
      ->capture_default_str();
}

void AddRunGraphsOptions(CLI::App* sub, TGraphFilesOptions& o) {
  sub->add_option("--graphs", o.Dir, "Write the nine graphs of the results layout into this folder");
  sub->add_option("--layout", o.Layout, "Results layout by name (default: the current layout of the settings)");
  AddGraphDisplayOptions(sub, o);
}

// Runs before the simulation, so the year is checked against the simulation dates rather than
// stored results.
std::string CheckRunGraphs(const TGraphFilesOptions& o, const TKWsim& sim, const TSimDates& dates) {
  if (o.Dir.empty()) return {};
  graph::TGraphFileFormat format;
  if (!graph::FormatOfPath("." + Lower(o.Format), format)) return "The picture format must be png, svg or pdf.";
  std::error_code ec;
  if (std::filesystem::exists(o.Dir, ec) && !std::filesystem::is_directory(o.Dir, ec))
    return "The graphs folder " + o.Dir + " is a file, not a folder.";
  if (!o.Layout.empty()) {
    const auto options = ReadUserOptions(sim.Model());
    if (FindLayout(*options, o.Layout) < 0) {
      std::string names;
      for (Integer i = 0; i < options->GetLayout_count(); ++i)
        names += (i > 0 ? "\", \"" : "\"") + options->GetLayout(i).Name() + "\"";
      return "No results layout \"" + o.Layout + "\"; the layouts are " + names + ".";
    }
  }
  const int first = DecodeDate(dates.dt_start).Year, last = DecodeDate(dates.dt_end).Year;
  if (o.Year != 0 && (o.Year < first || o.Year > last))
    return "The year " + std::to_string(o.Year) + " is not in the run (" + std::to_string(first) + " to " +
           std::to_string(last) + ").";
  // The MaxPaddocks test comes first, so ImplementPaddock is never asked about a number above it.
  if (o.Paddock > 0 && (o.Paddock > MaxPaddocks ||
                        !(sim.Single_pdk_sim() ? o.Paddock == sim.Single_pdk() : sim.ImplementPaddock(o.Paddock))))
    return "Paddock " + std::to_string(o.Paddock) + " is not simulated.";
  if (o.Animal > 0 && (o.Animal > MaxAnimalSystems || !sim.AnimalSim()))
    return "Animal group " + std::to_string(o.Animal) + " is not simulated.";
  return {};
}

int WriteRunGraphs(const TGraphFilesOptions& o, TKWsim& sim, const TStorage& st, const TRunController& run) {
  if (o.Dir.empty()) return 0;
  TGraphWriter writer(o, sim, st);
  const std::string problem = writer.Prepare(run);
  if (!problem.empty()) return Fail(problem);
  TVDFrmOptions& options = writer.Options();
  // Without --layout, the settings' current layout is used. Its index is checked against the count
  // as well.
  const Integer index = o.Layout.empty() ? options.GetLayout_current() : FindLayout(options, o.Layout);
  if (index < 0 || index >= options.GetLayout_count()) return Fail("No results layout \"" + o.Layout + "\".");
  const TVDFrmLayout& layout = options.GetLayout(index);
  std::vector<TGrDrawing> cells;
  // Row i, column j order matches SaveDrawingGrid. All nine drawings are kept, empties included,
  // so cells stay in place. A non-empty cell is saved as cell_i_j_id, for example cell_2_3_14 for
  // graph 14 in row 2, column 3.
  for (int i = 1; i <= GridSize; ++i)
    for (int j = 1; j <= GridSize; ++j) {
      const Integer id = layout.Getgr_id(i, j);
      cells.push_back(writer.Draw(id, true));
      if (id == 0) continue;
      const std::string error = writer.Save(cells.back(), "cell_" + std::to_string(i) + "_" + std::to_string(j) + "_" +
                                                              std::to_string(id));
      if (!error.empty()) return Fail(error);
    }
  // The grid is saved only after every cell, so a failed cell leaves no layout picture.
  const std::string error = writer.SaveGrid(cells, "layout");
  if (!error.empty()) return Fail(error);
  std::cerr << "Layout \"" << layout.Name() << "\". ";
  writer.Report();
  return 0;
}

int WriteCatalogueGraphs(const TGraphFilesOptions& o, const std::vector<int>& ids, TKWsim& sim, const TStorage& st,
                         const TRunController& run) {
  TGraphWriter writer(o, sim, st);
  const std::string problem = writer.Prepare(run);
  if (!problem.empty()) return Fail(problem);
  for (int id : ids) {
    // An id must index a defined catalogue entry. The first bad id stops the loop, leaving earlier
    // graphs already written.
    if (id < 0 || id >= writer.Catalogue().GrStuffNo() || !writer.Catalogue().GrData[static_cast<std::size_t>(id)].Defined())
      return Fail("There is no graph " + std::to_string(id) + " in the catalogue.");
    const std::string error = writer.Save(writer.Draw(id, false), "graph_" + std::to_string(id));
    if (!error.empty()) return Fail(error);
  }
  writer.Report();
  return 0;
}

}  // namespace verda::cli
