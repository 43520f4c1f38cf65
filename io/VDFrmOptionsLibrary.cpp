// The user parameter set library: its folder and the sorted file lists of each kind of set.
#include <algorithm>
#include <cctype>
#include <system_error>

#include "io/UserFolders.h"
#include "io/VDFrmOptions.h"

namespace verda {

namespace {

// Each character goes through unsigned char because tolower's behaviour is undefined for negative
// values other than EOF.
std::string Lower(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

// Indexed by TLibKind: pasture, crop, water, nutrient, animal.
const char* const TVDFrmOptions::LibExt[kKinds] = {".plx", ".crx", ".hyx", ".nux", ".anx"};

void TVDFrmOptions::InitUserFolder() {
  const std::string appData = ApplicationDataFolder();
  if (appData.empty()) return;
  // The folder ends with "/" because FullName appends the name directly; without an
  // application-data folder the path stays empty and no message is set.
  FUserFilePath = appData + "/Corvane/Verda/";
  if (!ForceFolders(FUserFilePath)) FStartMessage = UserFolderError;
}

void TVDFrmOptions::SetPlantKind(Integer value) {
  FPlantKind = value;
  // Kind 1 selects the crop extension; any other value selects pasture.
  FPlantExt = LibExt[PlantList()];
}

void TVDFrmOptions::FillList(TLibKind kind) {
  // A missing folder leaves the list as it was.
  if (!FolderExists(FUserFilePath)) return;
  std::vector<std::string>& list = FUserFileNames[kind];
  list = FilesMatching(FUserFilePath, std::string("*") + LibExt[kind]);
  std::sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    // Order ignores case, with ties broken case-sensitively, so "A.plx" and "a.plx" always sort
    // the same way.
    return la != lb ? la < lb : a < b;
  });
}

std::string TVDFrmOptions::FullName(TLibKind kind, const std::string& name) const {
  // A leading "*" is dropped from the name.
  const std::string bare = (!name.empty() && name[0] == '*') ? name.substr(1) : name;
  return FUserFilePath + bare + LibExt[kind];
}

Integer TVDFrmOptions::FileID(TLibKind kind, const std::string& name) const {
  const std::vector<std::string>& list = FUserFileNames[kind];
  const std::string wanted = Lower(name);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (Lower(FileNameWithoutExt(list[i])) == wanted) return static_cast<Integer>(i);
  return -1;
}

void TVDFrmOptions::RemoveFile(TLibKind kind, Integer i) {
  const std::vector<std::string>& list = FUserFileNames[kind];
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return;
  std::error_code ec;
  // A failed removal is ignored; the list is rebuilt from the folder either way.
  std::filesystem::remove(list[static_cast<std::size_t>(i)], ec);
  FillList(kind);
}

}  // namespace verda
