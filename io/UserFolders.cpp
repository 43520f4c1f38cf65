/*
 * Finds the user's documents and application-data folders from the XDG environment variables, the
 * desktop's user-dirs.dirs and HOME, preferring them in that order, and offers small file helpers:
 * creating folders, showing a path relative to the documents folder, copying through
 * WriteFileAtomically and listing a folder's regular files by a wildcard mask. Filesystem calls
 * use the error_code overloads, so a failure shows up as an empty or false result instead of an
 * exception.
 */
#include "io/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "io/AtomicFile.h"

namespace verda {

namespace fs = std::filesystem;

namespace {

std::string EnvAbsolute(const char* name) {
  const char* v = std::getenv(name);
  // Only an absolute value counts; an unset or relative variable gives an empty string.
  return (v != nullptr && v[0] == '/') ? std::string(v) : std::string();
}

std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The documents entry of the desktop's user-dirs.dirs, with $HOME expanded; empty when absent.
std::string DocumentsFromUserDirs(const std::string& home) {
  std::string config = EnvAbsolute("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  // A file that cannot be opened yields no lines, so the result is empty.
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(in, line)) {
    // Only lines starting exactly with the key count; indented or commented lines are skipped.
    if (line.compare(0, key.size(), key) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    // "$HOME/Docs" becomes home + "/Docs"; a value that is still not absolute is passed over and
    // the scan goes on.
    if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
    if (!value.empty() && value[0] == '/') return value;
  }
  return {};
}

// Matches a name against a mask in which "*" stands for any run of characters and "?" for one.
bool MatchesMask(const std::string& name, const std::string& mask) {
  // starM remembers the last "*" and starN the name position it started at; on a mismatch the star
  // absorbs one more character and matching resumes after it, e.g. "a.plx" against "*.plx" retries
  // from n = 1 and matches.
  std::size_t n = 0, m = 0, starM = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starM = m++;
      starN = n;
    } else if (starM != std::string::npos) {
      m = starM + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

std::string DocumentsFolder() {
  if (std::string d = EnvAbsolute("XDG_DOCUMENTS_DIR"); !d.empty()) return WithoutTrailingSeparator(d);
  const std::string home = EnvAbsolute("HOME");
  if (home.empty()) return {};
  if (std::string d = DocumentsFromUserDirs(home); !d.empty()) return WithoutTrailingSeparator(d);
  return WithoutTrailingSeparator(home) + "/Documents";
}

std::string ApplicationDataFolder() {
  if (std::string d = EnvAbsolute("XDG_DATA_HOME"); !d.empty()) return WithoutTrailingSeparator(d);
  const std::string home = EnvAbsolute("HOME");
  if (home.empty()) return {};
  return WithoutTrailingSeparator(home) + "/.local/share";
}

bool ForceFolders(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  // Errors of creation are ignored; success is judged by is_directory, so an existing folder also
  // gives true.
  fs::create_directories(folder, ec);
  return fs::is_directory(folder, ec);
}

std::string MyDocumentsDisplayName(const std::string& path, const std::string& documentsFolder) {
  // The folder must end at a separator of the path, so that a sibling such as "Documents2" is not
  // shown as if it lay inside the documents folder.
  if (documentsFolder.empty() || path.compare(0, documentsFolder.size(), documentsFolder) != 0)
    return path;
  const std::string rest = path.substr(documentsFolder.size());
  // With "/home/a/Documents", the path "/home/a/Documents2/x" leaves rest "2/x" and is returned
  // unchanged, while "/home/a/Documents/x" becomes "My Documents/x".
  if (!rest.empty() && rest.front() != '/' && documentsFolder.back() != '/') return path;
  return "My Documents" + rest;
}

bool CopyFileTo(const std::string& source, const std::string& target) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return false;
  // The whole file is read into memory before the target is touched.
  std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  return WriteFileAtomically(target, contents);
}

std::string FileNameWithoutExt(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // The extension is searched only in the name, so "a.b/c" gives "c" and "x.tar.gz" gives "x.tar".
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

std::vector<std::string> FilesMatching(const std::string& folder, const std::string& mask) {
  std::vector<std::string> files;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return files;
  const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    // An error while iterating ends the listing with the files found so far; entries whose type
    // cannot be read are skipped.
    if (ec) break;
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (MatchesMask(name, mask)) files.push_back(base + name);
  }
  return files;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  // An empty path gives false without touching the filesystem.
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

}  // namespace verda
