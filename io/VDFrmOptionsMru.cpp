// The most-recently-used simulation files and their display names.
#include "io/UserFolders.h"
#include "io/VDFrmOptions.h"

namespace verda {

// Moves fn to slot 0. If fn is found at slot k, the entries above it shift down one. If it is not
// found, k stays at the last slot, so the oldest entry drops off. For example, A, B, C, D with fn
// C becomes C, A, B, D.
void TVDFrmOptions::Update_mru(const std::string& fn) {
  int k = MruCount - 1;
  for (int i = 0; i < MruCount; ++i) {
    if (Fmru_FileList[i] == fn) {
      k = i;
      break;
    }
  }
  for (int i = k; i > 0; --i) Fmru_FileList[i] = Fmru_FileList[i - 1];
  Fmru_FileList[0] = fn;
  RebuildMruNames();
}

void TVDFrmOptions::RebuildMruNames() {
  // A slot whose file no longer exists is emptied, so the names list still has one entry per slot.
  for (std::string& entry : Fmru_FileList)
    if (!entry.empty() && !FileExists(entry)) entry.clear();
  const std::string documents = DocumentsFolder();
  Fmru_FileNameList.clear();
  for (const std::string& entry : Fmru_FileList)
    Fmru_FileNameList.push_back(entry.empty() ? std::string() : MyDocumentsDisplayName(entry, documents));
}

}  // namespace verda
