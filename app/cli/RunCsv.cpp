/*
 * Checks and writes the CSV set of a run. CheckCsvFolder refuses a path that is a file, or a
 * folder already holding set files unless forced. WriteCsvSet writes the whole set into a fresh
 * mkdtemp folder beside the target. It then either renames that folder into place or removes the
 * old set files and moves the new ones in. After the scratch folder is made, each return either
 * removes it or has renamed it to the target.
 */
#include "app/cli/RunCsv.h"

#include <stdlib.h>

#include <vector>

#include "io/StorageExport.h"

namespace verda::cli {

namespace fs = std::filesystem;

namespace {

// The files of a set: items.csv, climate.csv and the paddock_, layers_ and animal_ files.
bool IsSetFile(const fs::path& file) {
  const std::string name = file.filename().string();
  if (file.extension() != ".csv") return false;
  if (name == "items.csv" || name == "climate.csv") return true;
  for (const char* prefix : {"paddock_", "layers_", "animal_"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

std::vector<fs::path> SetFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  // Errors end the listing quietly, so an unreadable folder counts as holding no set files.
  for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec) && IsSetFile(it->path())) files.push_back(it->path());
  return files;
}

}  // namespace

std::string CheckCsvFolder(const std::string& folder, bool force) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  // A missing path, or one whose status cannot be read, passes; the write creates it later.
  if (!fs::exists(status)) return {};
  if (!fs::is_directory(status)) return "The CSV folder " + folder + " is a file, not a folder";
  if (!force && !SetFiles(folder).empty())
    return "The folder " + folder + " holds the CSV files of an earlier run; give --force to replace them";
  return {};
}

std::string WriteCsvSet(const TStorage& storage, const TKWsim& sim, const std::string& folder,
                        const volatile bool& stop) {
  std::error_code ec;
  const fs::path target = fs::absolute(folder, ec);
  fs::create_directories(target.parent_path(), ec);
  // The scratch folder sits in the target's parent, so the later renames stay within one
  // filesystem. mkdtemp replaces the XXXXXX in the string in place.
  std::string scratch = (target.parent_path() / ".verda-csv-XXXXXX").string();
  if (::mkdtemp(scratch.data()) == nullptr) return "Unable to write the folder: " + target.parent_path().string();
  const auto discard = [&] { fs::remove_all(scratch, ec); };
  std::string failed;
  if (!WriteStorageCsv(storage, sim, scratch, failed)) {
    discard();
    return "Unable to write the file: " + failed;
  }
  // stop is read once, after every file has been written to scratch and before anything reaches
  // the target.
  if (stop) {
    discard();
    return "Interrupted: no CSV files were written";
  }
  if (!fs::exists(target, ec)) {
    fs::rename(scratch, target, ec);
    if (ec) {
      discard();
      return "Unable to write the folder: " + folder;
    }
    return {};
  }
  // The earlier set goes before the new one moves in, so no file of it stays among the new.
  for (const fs::path& old : SetFiles(target)) fs::remove(old, ec);
  for (const fs::path& file : SetFiles(scratch)) {
    fs::rename(file, target / file.filename(), ec);
    if (ec) {
      discard();
      return "Unable to write the file: " + (target / file.filename()).string();
    }
  }
  // The set files have all been moved out, so only the scratch folder itself is removed.
  discard();
  return {};
}

}  // namespace verda::cli
