/*
 * Turns the command line into start arguments: each option that takes a value consumes the next
 * argument, and any other argument is kept as a file to open.
 */
#include "ui/main/StartArguments.h"

#include "io/VDFrmOptions.h"

namespace verda::ui {

TStartArguments ReadStartArguments(const QStringList& args, const std::filesystem::path& registryFile) {
  TStartArguments a;
  bool variantGiven = false;
  QString variant;
  for (int i = 1; i < args.size(); ++i) {
    // An option with nothing after it falls through to the file list, except --variant, which then
    // becomes a problem.
    const bool valued = i + 1 < args.size();
    if (args[i] == "--screenshots" && valued) a.ShotFolder = args[++i];
    else if (args[i] == "--editor" && valued) a.Editor = args[++i];
    else if (args[i] == "--climate" && valued) a.ClimateFile = args[++i];
    else if (args[i] == "--variant") {
      variantGiven = true;
      if (valued) variant = args[++i];
    } else {
      a.Files << args[i];
    }
  }
  if (!variantGiven) a.Variant = TVDFrmOptions::StartVariant(registryFile);
  else if (variant == "0" || variant == "1" || variant == "2") a.Variant = variant.toInt();
  else a.Problem = "--variant takes 0 (Verda), 1 (RVS Vavezed Izuvu) or 2 (Milvera)";
  return a;
}

}  // namespace verda::ui
