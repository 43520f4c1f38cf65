// The CSV set of "run --csv DIR": checked before the run, written whole into a temporary folder
// beside DIR and moved into place, so a folder never holds half a set or the files of two runs.
#pragma once

#include <string>

#include "farm/KWSim.h"
#include "results/KWSimStorage.h"

namespace verda::cli {

// Empty when the set may be written to folder; otherwise why not (a file of that name, or the set
// of an earlier run there without --force).
std::string CheckCsvFolder(const std::string& folder, bool force);

// Writes the set; an earlier set in the folder is replaced. stop is read between files: when it
// is set, what was begun is removed. Empty on success, else the message.
std::string WriteCsvSet(const TStorage& storage, const TKWsim& sim, const std::string& folder,
                        const volatile bool& stop);

}  // namespace verda::cli
