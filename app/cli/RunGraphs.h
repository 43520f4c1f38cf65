// Graph pictures of a run's results for verda-cli: the nine graphs of a results layout after
// "run --graphs DIR", or chosen graphs of the catalogue for "graph".
#pragma once

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "results/RunController.h"

namespace verda::cli {

struct TGraphFilesOptions {
  std::string Dir;
  std::string Layout;  // empty: the current layout of the settings
  int Year = 0;        // 0: the first complete year of the run
  int Paddock = -1;    // 0 the whole farm; -1 the paddock the run displays
  int Animal = -1;     // 0 all animals; -1 the group the run displays when stored, else all
  int Day = 1;         // day of the year of soil profiles
  std::string Format = "png";
  int Width = 480;
  int Height = 360;
  bool AllCurves = false;  // every curve of a graph, not only those drawn at first
};

// The display choices, picture format and size, shared by both commands.
void AddGraphDisplayOptions(CLI::App* sub, TGraphFilesOptions& o);
// --graphs DIR and --layout NAME with the display choices, for "run".
void AddRunGraphsOptions(CLI::App* sub, TGraphFilesOptions& o);

// Before the run: the choices that need no results (format, folder, layout, year, paddock, animal
// group); empty when they can be drawn, else the message.
std::string CheckRunGraphs(const TGraphFilesOptions& o, const TKWsim& sim, const TSimDates& dates);
// After a completed run: with --graphs, the layout's graphs one file per cell and the whole grid
// as layout.<format>; 0, or 1 with a message on standard error.
int WriteRunGraphs(const TGraphFilesOptions& o, TKWsim& sim, const TStorage& st, const TRunController& run);
// The catalogue graphs ids, one file each (graph_<id>.<format>).
int WriteCatalogueGraphs(const TGraphFilesOptions& o, const std::vector<int>& ids, TKWsim& sim, const TStorage& st,
                         const TRunController& run);

}  // namespace verda::cli
