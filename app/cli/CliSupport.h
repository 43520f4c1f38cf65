// Small helpers shared by the verda-cli commands: the built-in climate file, message text for a
// terminal and yyyy-mm-dd dates.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "farm/KWSimTypes.h"
#include "model/ClimateTypes.h"
#include "model/KWStuff.h"

namespace verda {
class TVDFrmOptions;
}

namespace verda::cli {

// The built-in climate: in the data folder of an installed program (share/verda/examples beside
// its bin folder), else the source tree's examples folder, else ./examples.
std::filesystem::path DefaultClimatePath();

// Message line breaks (line feed, carriage return) as plain line ends on a terminal.
std::string PlainLines(std::string text);

// "yyyy-mm-dd"; false when the text is not a valid date of that form.
bool ParseIsoDate(const std::string& text, TDateTime& date);
std::string IsoDate(TDateTime d);

// The dates options of every command that runs days (--start and --end, also called --from and
// --to): each given one (yyyy-mm-dd, or yyyy for a whole year) replaces its end of the range. Empty
// when the range is sound, else the message: an invalid date, or a start after the end.
std::string ParseDateRange(const std::string& start, const std::string& end, TSimDates& range);
// Empty when the range lies within the climate record; else the message giving both.
std::string OutsideRecord(const TSimDates& range, const TClimateDates& record);

// Adds the dates options to a command.
void AddDateOptions(CLI::App* sub, std::string& start, std::string& end, const std::string& defaults);

// Text read from a file, safe to print on a terminal: control characters as \xNN (line feeds kept
// when asked, for messages of several lines).
std::string Printable(const std::string& text, bool keepLineEnds = false);

// A message when an output path names one of the command's inputs (the same file, or a folder
// that is one); empty when none is.
std::string OutputOverInput(const std::string& output, const std::vector<std::string>& inputs);

// The model variant (0, 1, 2) that wrote a simulation file, by its Program attribute; fallback
// when the file names none of them or cannot be read.
int VariantOfFile(const std::string& file, int fallback);
// The user's settings of a variant, only read: a command that consults them changes nothing in them.
std::unique_ptr<TVDFrmOptions> ReadUserOptions(int variant);
// The help text of --variant: the variants, and the default it takes.
std::string VariantHelp(const std::string& defaultText);

// A message when a file to be written exists and --force was not given; empty otherwise.
std::string ExistingWithoutForce(const std::string& output, bool force);

}  // namespace verda::cli
