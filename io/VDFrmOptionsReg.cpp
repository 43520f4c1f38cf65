// Reading and writing the options in the settings store.
#include <algorithm>

#include "io/VDFrmOptions.h"

namespace verda {

namespace {

// Appended to FRegKey. The values under it are named by MruName, F0 up to F(MruCount-1).
constexpr const char* MruSubKey = "\\MRU Items";
constexpr const char* CommonKey = "\\Software\\Corvane";
constexpr const char* StartVariantValue = "Variant";

// Builds the per-device value name, for example "GrLineWd" and 2 give "GrLineWd2".
std::string DeviceName(const char* name, int d) { return name + std::to_string(d); }
std::string MruName(int k) { return std::string(1, 'F') += std::to_string(k); }
// For example, key and 3 give key + "\Layout3", one subkey per layout index from 0.
std::string LayoutKey(const std::string& layoutsKey, Integer i) { return layoutsKey + "\\Layout" + std::to_string(i); }

// A value is stored with the type of its field.
void WriteValue(TSettingsRegistry& reg, const std::string& name, std::int32_t value) { reg.WriteInteger(name, value); }
void WriteValue(TSettingsRegistry& reg, const std::string& name, bool value) { reg.WriteBool(name, value); }
void WriteValue(TSettingsRegistry& reg, const std::string& name, float value) { reg.WriteFloat(name, value); }

}  // namespace

// Fkw is set from whether KwKey exists, before the FRegKey check, so it is set even for a variant
// without a settings key. Then main values, layouts, climate file settings and the MRU list are
// read in turn. Each open is followed by CloseKey even when the open fails.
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
  // The same field list that SaveToReg uses, so the names read are exactly the names written.
  MainValueFields([&reg](const std::string& name, auto& field) { reg.Read(name, field); });
}

// Calls field once per stored value with its name and member. Per-device values are visited for
// devices 1 and 2 in turn. Reading and writing both go through this one list.
template <typename F>
void TVDFrmOptions::MainValueFields(F&& field) {
  field("MainFormLeft", FMainFormLeft);
  field("MainFormTop", FMainFormTop);
  field("MainFormWidth", FMainFormWidth);
  field("MainFormHeight", FMainFormHeight);
  field("MilkUnits_L", FMilkUnits_L);
  field("ShowPdkCopyDlg", FShowPdkCopyDlg);
  field("ShowFeedCopyDlg", FShowFeedCopyDlg);
  for (int d = 1; d <= 2; ++d) {
    field(DeviceName("GrTitleFontSize", d), FGrTitleFontSize[d]);
    field(DeviceName("GrLegendFontSize", d), FGrLegendFontSize[d]);
    field(DeviceName("GrNumberFontSize", d), FGrNumberFontSize[d]);
    field(DeviceName("GrKeyFontSize", d), FGrKeyFontSize[d]);
    field(DeviceName("GrWidthSf", d), FGrWidthSf[d]);
    field(DeviceName("GrHeightSf", d), FGrHeightSf[d]);
    field(DeviceName("GrLineWd", d), FGrLineWd[d]);
  }
  field("GrCopyIncludeBorder", FGrCopyIncludeBorder);
}

void TVDFrmOptions::ReadLayouts(TSettingsRegistry& reg) {
  const std::string key = FRegKey + FLayout_RegKey;
  // These start from the options' present values before any read from the key.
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
  // A stored count above MaxLayouts reads only the first MaxLayouts layouts.
  count = std::min(count, MaxLayouts);
  FLayout_array.assign(static_cast<std::size_t>(count), TVDFrmLayout());
  for (Integer j = 0; j < count; ++j) {
    // A layout whose subkey is missing stays default-constructed.
    if (reg.OpenKeyReadOnly(LayoutKey(key, j))) FLayout_array[static_cast<std::size_t>(j)].ReadFromReg(reg);
    reg.CloseKey();
  }
  // An out-of-range current layout falls back to 0. For example, current 5 with count 3 gives 0.
  FLayout_current = (current >= 0 && current < count) ? current : 0;
}

void TVDFrmOptions::ReadMru(TSettingsRegistry& reg) {
  // The list always has MruCount slots, all empty when the MRU key is missing.
  Fmru_FileList.assign(MruCount, std::string());
  if (reg.OpenKeyReadOnly(FRegKey + MruSubKey))
    for (int k = 0; k < MruCount; ++k) Fmru_FileList[k] = reg.ReadString(MruName(k)).value_or("");
  reg.CloseKey();
  RebuildMruNames();
}

// Nothing is written for a variant without a settings key. Main values are written first, then the
// layouts, then the MRU list.
void TVDFrmOptions::SaveToReg() {
  if (FRegKey.empty()) return;
  TSettingsRegistry reg(FRegistryFile);
  reg.SetReadOnly(FRegistryReadOnly);
  if (reg.OpenKey(FRegKey, true)) {
    reg.WriteString("CurrentDir", FCurrentDir);
    reg.WriteString("CurrentClimateDir", FCurrentClimateDir);
    MainValueFields([&reg](const std::string& name, const auto& field) { WriteValue(reg, name, field); });
  }
  reg.CloseKey();

  const std::string key = FRegKey + FLayout_RegKey;
  // Deleting the key first means Layout subkeys at or above the new count, left from a longer
  // list, don't stay in the store.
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

// Reads only from registryFile, under the key shared by all variants. A missing key, a missing
// value or a value outside 0..2 gives 1. For example, a stored 5 gives 1.
Integer TVDFrmOptions::StartVariant(const std::filesystem::path& registryFile) {
  TSettingsRegistry reg(registryFile);
  reg.SetReadOnly(true);
  if (!reg.OpenKeyReadOnly(CommonKey)) return 1;
  const std::int32_t variant = reg.ReadInteger(StartVariantValue).value_or(1);
  return variant >= 0 && variant <= 2 ? variant : 1;
}

void TVDFrmOptions::SaveStartVariant() {
  if (FRegKey.empty()) return;
  TSettingsRegistry reg(FRegistryFile);
  reg.SetReadOnly(FRegistryReadOnly);
  // Written under the shared key, not under FRegKey, so StartVariant reads it back whichever
  // variant saved it.
  if (reg.OpenKey(CommonKey, true)) reg.WriteInteger(StartVariantValue, FModelNo);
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
