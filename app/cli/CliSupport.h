// Small helpers shared by the verda-cli commands: the built-in climate file, message text for a
// terminal and yyyy-mm-dd dates.
#pragma once

#include <filesystem>
#include <string>

#include "model/KWStuff.h"

namespace verda::cli {

// The built-in climate: the project's examples folder, else ./examples.
std::filesystem::path DefaultClimatePath();

// Message line breaks (line feed, carriage return) as plain line ends on a terminal.
std::string PlainLines(std::string text);

// "yyyy-mm-dd"; false when the text is not a valid date of that form.
bool ParseIsoDate(const std::string& text, TDateTime& date);
std::string IsoDate(TDateTime d);

}  // namespace verda::cli
