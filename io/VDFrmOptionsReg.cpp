// Reading and writing the options in the settings store.
#include <algorithm>

#include "io/VDFrmOptions.h"

namespace verda {

namespace {

constexpr const char* MruSubKey = "\\MRU Items";

std::string DeviceName(const char* name, int d) { return name + std::to_string(d); }
std::string MruName(int k) { return std::string(1, 'F') += std::to_string(k); }
std::string LayoutKey(const std::string& layoutsKey, Integer i) { return layoutsKey + "\\Layout" + std::to_string(i); }

}  // namespace

void TVDFrmOptions::ReadFromReg() {
  TSettingsRegistry reg(FRegistryFile);
  reg.SetReadOnly(FRegistryReadOnly);
  Fkw = reg.KeyExists(KwKey);
  // A variant without a settings key has nothing in the store.
  if (FRegKey.empty()) return;
  if (reg.OpenKey(FRegKey, true)) ReadMainValues(reg);
  reg.CloseKey();
  ReadLayouts(reg);
  if (reg.OpenKeyReadOnly(FRegKey + TVDClimateFileConfig::RegSubKey)) FClimateFileConfig.ReadFromReg(reg);
  reg.CloseKey();
  ReadMru(reg);
}

void TVDFrmOptions::ReadMainValues(const TSettingsRegistry& reg) {
  // The two folders read as one guarded step: a missing value reads as empty, and a value of
  // another type ends the step with the climate folder empty.
  const auto dir = reg.ReadString("CurrentDir");
  if (!dir && reg.ValueExists("CurrentDir")) {
    FCurrentClimateDir.clear();
  } else {
    FCurrentDir = dir.value_or("");
    FCurrentClimateDir = reg.ReadString("CurrentClimateDir").value_or("");
  }
  reg.Read("MainFormLeft", FMainFormLeft);
  reg.Read("MainFormTop", FMainFormTop);
  reg.Read("MainFormWidth", FMainFormWidth);
  reg.Read("MainFormHeight", FMainFormHeight);
  reg.Read("MilkUnits_L", FMilkUnits_L);
  reg.Read("ShowPdkCopyDlg", FShowPdkCopyDlg);
  reg.Read("ShowFeedCopyDlg", FShowFeedCopyDlg);
  for (int d = 1; d <= 2; ++d) {
    reg.Read(DeviceName("GrTitleFontSize", d), FGrTitleFontSize[d]);
    reg.Read(DeviceName("GrLegendFontSize", d), FGrLegendFontSize[d]);
    reg.Read(DeviceName("GrNumberFontSize", d), FGrNumberFontSize[d]);
    reg.Read(DeviceName("GrKeyFontSize", d), FGrKeyFontSize[d]);
    reg.Read(DeviceName("GrWidthSf", d), FGrWidthSf[d]);
    reg.Read(DeviceName("GrHeightSf", d), FGrHeightSf[d]);
    reg.Read(DeviceName("GrLineWd", d), FGrLineWd[d]);
  }
  reg.Read("GrCopyIncludeBorder", FGrCopyIncludeBorder);
}

void TVDFrmOptions::ReadLayouts(TSettingsRegistry& reg) {
  const std::string key = FRegKey + FLayout_RegKey;
  Integer count = GetLayout_count();
  Integer current = FLayout_current;
  bool exists = reg.OpenKeyReadOnly(key);
  if (exists) {
    reg.Read("Layout_count", count);
    reg.Read("Layout_current", current);
  }
  reg.CloseKey();
  // A count of none (or below none) leaves nothing worth keeping: the key goes and the default
  // layout serves.
  if (exists && count <= 0) {
    reg.DeleteKey(key);
    exists = false;
  }
  if (!exists) {
    SetDefaultLayouts();
    return;
  }
  count = std::min(count, MaxLayouts);
  FLayout_array.assign(static_cast<std::size_t>(count), TVDFrmLayout());
  for (Integer j = 0; j < count; ++j) {
    if (reg.OpenKeyReadOnly(LayoutKey(key, j))) FLayout_array[static_cast<std::size_t>(j)].ReadFromReg(reg);
    reg.CloseKey();
  }
  FLayout_current = (current >= 0 && current < count) ? current : 0;
}

void TVDFrmOptions::ReadMru(TSettingsRegistry& reg) {
  Fmru_FileList.assign(MruCount, std::string());
  if (reg.OpenKeyReadOnly(FRegKey + MruSubKey))
    for (int k = 0; k < MruCount; ++k) Fmru_FileList[k] = reg.ReadString(MruName(k)).value_or("");
  reg.CloseKey();
  RebuildMruNames();
}

void TVDFrmOptions::SaveToReg() {
  if (FRegKey.empty()) return;
  TSettingsRegistry reg(FRegistryFile);
  reg.SetReadOnly(FRegistryReadOnly);
  if (reg.OpenKey(FRegKey, true)) {
    reg.WriteString("CurrentDir", FCurrentDir);
    reg.WriteString("CurrentClimateDir", FCurrentClimateDir);
    reg.WriteInteger("MainFormLeft", FMainFormLeft);
    reg.WriteInteger("MainFormTop", FMainFormTop);
    reg.WriteInteger("MainFormWidth", FMainFormWidth);
    reg.WriteInteger("MainFormHeight", FMainFormHeight);
    reg.WriteBool("MilkUnits_L", FMilkUnits_L);
    reg.WriteBool("ShowPdkCopyDlg", FShowPdkCopyDlg);
    reg.WriteBool("ShowFeedCopyDlg", FShowFeedCopyDlg);
    for (int d = 1; d <= 2; ++d) {
      reg.WriteInteger(DeviceName("GrTitleFontSize", d), FGrTitleFontSize[d]);
      reg.WriteInteger(DeviceName("GrLegendFontSize", d), FGrLegendFontSize[d]);
      reg.WriteInteger(DeviceName("GrNumberFontSize", d), FGrNumberFontSize[d]);
      reg.WriteInteger(DeviceName("GrKeyFontSize", d), FGrKeyFontSize[d]);
      reg.WriteFloat(DeviceName("GrWidthSf", d), FGrWidthSf[d]);
      reg.WriteFloat(DeviceName("GrHeightSf", d), FGrHeightSf[d]);
      reg.WriteInteger(DeviceName("GrLineWd", d), FGrLineWd[d]);
      reg.WriteBool("GrCopyIncludeBorder", FGrCopyIncludeBorder);
    }
  }
  reg.CloseKey();

  const std::string key = FRegKey + FLayout_RegKey;
  reg.DeleteKey(key);
  if (reg.OpenKey(key, true)) {
    reg.WriteInteger("Layout_count", GetLayout_count());
    reg.WriteInteger("Layout_current", FLayout_current);
  }
  reg.CloseKey();
  for (Integer i = 0; i < GetLayout_count(); ++i) {
    if (reg.OpenKey(LayoutKey(key, i), true)) FLayout_array[static_cast<std::size_t>(i)].SaveToReg(reg);
    reg.CloseKey();
  }

  if (!reg.OpenKey(FRegKey + MruSubKey, true)) return;
  for (int k = 0; k < MruCount; ++k) reg.WriteString(MruName(k), Fmru_FileList[k]);
  reg.CloseKey();
}

void TVDFrmOptions::SaveClimateFileConfig() {
  if (FRegKey.empty()) return;
  TSettingsRegistry reg(FRegistryFile);
  reg.SetReadOnly(FRegistryReadOnly);
  if (reg.OpenKey(FRegKey + TVDClimateFileConfig::RegSubKey, true)) FClimateFileConfig.SaveToReg(reg);
  reg.CloseKey();
}

}  // namespace verda
