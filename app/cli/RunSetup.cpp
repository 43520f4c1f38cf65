#include "app/cli/RunSetup.h"

#include <iostream>

#include "app/cli/CliSupport.h"
#include "farm/SimValues.h"
#include "io/InputLimits.h"
#include "io/KWSimFileHandling.h"
#include "io/SILOReader.h"
#include "io/VDFrmOptions.h"
#include "model/KWUtils.h"

namespace verda::cli {

std::string PrepareRun(const TRunSetupOptions& o, TRunSetup& setup) {
  // The run starts as the variant of its file unless told otherwise; a file of another variant then
  // follows that variant's rule for its stock, with its message.
  const int variant = o.Variant >= 0 ? o.Variant : VariantOfFile(o.Sim, 1);
  setup.Sim = o.Sim.empty() ? std::make_unique<TKWsim>(variant) : TKWsim::ToOpenFileInto(variant);
  TKWsim& sim = *setup.Sim;

  // A simulation file brings its own settings, dates and climate source.
  TClimateSource source;
  if (!o.Sim.empty()) {
    if (std::string tooLarge = InputTooLarge(o.Sim, TInputKind::Simulation); !tooLarge.empty()) return tooLarge;
    TVDFrmOptions options(variant);
    const TSimFileResult opened = OpenSimulation(o.Sim, sim, options, source, o.Climate.empty());
    for (const std::string& m : opened.Messages) std::cerr << PlainLines(m) << "\n";
    if (!opened.Ok) return "Unable to read the simulation file: " + o.Sim;
    if (o.Climate.empty() && !(source.UseSILO && source.FileLoaded))
      return "The simulation file names no SILO climate file that could be read: use --climate";
  }

  // Opening the climate, as the window does before a run; the run reads it again.
  const std::filesystem::path file = !o.Climate.empty() ? std::filesystem::path(o.Climate)
                                     : !o.Sim.empty()   ? std::filesystem::path(source.FileName)
                                                        : DefaultClimatePath();
  const TSILOLoadResult loaded = LoadSILOClimate(sim.Climate(), file);
  if (!loaded.Loaded) return PlainLines(loaded.Message);
  setup.ClimateFile = loaded.FileName;
  const TClimateDates& c = sim.Climate().Dates();
  setup.Dates = TSimDates{EncodeDate(c.yr_start, 1, 1), EncodeDate(c.yr_end, 12, 31)};
  if (!o.Sim.empty()) setup.Dates = sim.Dates();
  if (std::string refused = ParseDateRange(o.Start, o.End, setup.Dates); !refused.empty()) return refused;
  if (o.Loops > 0) {
    TVDOptions v = sim.VDOptions();
    v.SimLoops = o.Loops;
    sim.SetVDOptions(v);
  }
  return ImpossibleSimValue(sim);
}

}  // namespace verda::cli
