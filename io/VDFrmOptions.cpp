/*
 * Fills the options object for one of three model variants from a fixed table of identities and
 * sets its defaults, copies options between objects, maps the variant to an animal system number
 * and keeps the list of saved layouts. The constructor fills the library lists before any store is
 * read, and DeleteCurrentLayout writes the store at once.
 */
#include "io/VDFrmOptions.h"

#include <algorithm>

namespace verda {

namespace {

struct TVariantIdentity {
  const char* ProgName;
  const char* ProgNameFull;
  const char* DefaultFileName;
  const char* DlgExt;
  const char* RegKey;
  const char* DlgFilter;
};

constexpr TVariantIdentity Variants[3] = {
    {"VD", "Verda", "default.vdsx", "vdsx", "\\Software\\Corvane\\Verda",
     "Verda simulation|*.vdsx|Milvera simulation|*.mvsx|RVS simulation|*.rvsx"},
    {"RVS", "RVS Vavezed Izuvu", "default.rvsx", "rvsx", "\\Software\\Corvane\\rvs5",
     "RVS simulation (*.rvsx)|*.rvsx"},
    {"MV", "Milvera", "default.mvsx", "mvsx", "\\Software\\Corvane\\vo5",
     "Milvera simulation (*.mvsx)|*.mvsx"},
};

}  // namespace

TVDFrmOptions::TVDFrmOptions(Integer model) : FRegistryFile(TSettingsRegistry::DefaultFile()), FModelNo(model) {
  // Any other model number leaves the identity strings empty but is still stored in FModelNo.
  if (model >= 0 && model <= 2) {
    const TVariantIdentity& v = Variants[model];
    FProgName = v.ProgName;
    FProgNameFull = v.ProgNameFull;
    FDefaultFileName = v.DefaultFileName;
    FDlgExt = v.DlgExt;
    FRegKey = v.RegKey;
    FDlgFilter = v.DlgFilter;
  }
  InitUserFolder();
  // Both plant lists are filled by switching kind, which leaves the plant kind at 1, the crop
  // list.
  SetPlantKind(0);
  SetUserPlantFileNames();
  SetPlantKind(1);
  SetUserPlantFileNames();
  SetUserWaterFileNames();
  SetUserNutrientFileNames();
  SetUserAnimalFileNames();
  // Both recent-file lists always hold MruCount entries, empty for none.
  Fmru_FileList.assign(MruCount, std::string());
  Fmru_FileNameList.assign(MruCount, std::string());
  SetDefaultLayouts();
}

void TVDFrmOptions::Assign(const TVDFrmOptions& source) {
  TVDGraphOptions::operator=(source);
  FRegistryFile = source.FRegistryFile;
  FMainProgName = source.FMainProgName;
  FProgName = source.FProgName;
  FProgNameFull = source.FProgNameFull;
  FModelNo = source.FModelNo;
  FRegKey = source.FRegKey;
  FLayout_RegKey = source.FLayout_RegKey;
  FUntitledFileName = source.FUntitledFileName;
  FDlgFilter = source.FDlgFilter;
  FDlgExt = source.FDlgExt;
  FDefaultFileName = source.FDefaultFileName;
  FUserFilePath = source.FUserFilePath;
  FCurrentDir = source.FCurrentDir;
  FCurrentClimateDir = source.FCurrentClimateDir;
  Fmru_FileList = source.Fmru_FileList;
  Fmru_FileNameList = source.Fmru_FileNameList;
  FMainFormLeft = source.FMainFormLeft;
  FMainFormTop = source.FMainFormTop;
  FMainFormWidth = source.FMainFormWidth;
  FMainFormHeight = source.FMainFormHeight;
  FMilkUnits_L = source.FMilkUnits_L;
  FShowPdkCopyDlg = source.FShowPdkCopyDlg;
  FShowFeedCopyDlg = source.FShowFeedCopyDlg;
  Fkw = source.Fkw;
  FShowBal = source.FShowBal;
}

Integer TVDFrmOptions::GetAnimalSysNo() const {
  // Variant 0 maps to 3, 1 to 2 and 2 to 1; any other number gives 0.
  switch (FModelNo) {
    case 0: return 3;
    case 1: return 2;
    case 2: return 1;
    default: return 0;
  }
}

void TVDFrmOptions::SetMainFormBounds(Integer left, Integer top, Integer width, Integer height) {
  FMainFormLeft = left;
  FMainFormTop = top;
  FMainFormWidth = width;
  FMainFormHeight = height;
}

void TVDFrmOptions::SetDefaultLayouts() {
  // Starts with the single default "Cut trial" layout as the current one.
  FLayout_array.assign(1, TVDFrmLayout());
  FLayout_current = 0;
}

void TVDFrmOptions::AddLayout(const TVDFrmLayout& value) {
  FLayout_array.push_back(value);
  // The added layout becomes the current one.
  FLayout_current = GetLayout_count() - 1;
}

void TVDFrmOptions::DeleteCurrentLayout() {
  const Integer count = GetLayout_count();
  // The last remaining layout is never deleted, and an out-of-range current index does nothing.
  if (count <= 1 || FLayout_current < 0 || FLayout_current >= count) return;
  // Later layouts shift down one place before the last slot is dropped; with three layouts and
  // current 1, layout 2 moves to 1 and the current becomes 0.
  for (Integer i = FLayout_current; i < count - 1; ++i)
    FLayout_array[static_cast<std::size_t>(i)].Assign(FLayout_array[static_cast<std::size_t>(i) + 1]);
  FLayout_array.pop_back();
  FLayout_current = std::max(FLayout_current - 1, 0);
  SaveToReg();
}

}  // namespace verda
