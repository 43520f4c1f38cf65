// The desktop program's command line: the model variant it starts as (--variant N, else the one the
// settings keep), the simulation files it opens, and the screenshot, editor and climate options.
#pragma once

#include <filesystem>

#include <QString>
#include <QStringList>

#include "model/KWStuff.h"

namespace verda::ui {

struct TStartArguments {
  Integer Variant = 1;
  QString ShotFolder, Editor, ClimateFile;
  QStringList Files;
  QString Problem;  // why the command line cannot be used; empty when it can
};

// args as the application holds them (the program's own name first); registryFile is the settings
// store consulted when no --variant is given.
TStartArguments ReadStartArguments(const QStringList& args, const std::filesystem::path& registryFile);

}  // namespace verda::ui
