// The program's options object: the identity of the model variant, the user's preferences, the
// saved results layouts, the recent files and the user parameter set library, kept in the settings store.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "io/VDClimateFileConfig.h"
#include "io/VDFrmLayout.h"
#include "io/VDGraphOptions.h"

namespace verda {

class TVDFrmOptions : public TVDGraphOptions {
 public:
  static constexpr int MruCount = 10;
  // The most layouts read from the store; a larger stored count is taken as this many.
  static constexpr Integer MaxLayouts = 1000;
  static constexpr const char* KwKey = "\\Software\\Corvane\\KW";
  static constexpr const char* UserFolderError = "Unable to access local roaming directory";

  // Builds the object for a variant (0 Verda, 1 RVS Vavezed Izuvu, 2 Milvera) with its defaults and
  // its user parameter set folder; the settings store is not read.
  explicit TVDFrmOptions(Integer model);

  // The settings store read and written; the desktop's registry file unless set otherwise.
  const std::filesystem::path& RegistryFile() const { return FRegistryFile; }
  void SetRegistryFile(const std::filesystem::path& file) { FRegistryFile = file; }
  // Options that only show the store never write it, create it or set it aside.
  void SetRegistryReadOnly(bool value) { FRegistryReadOnly = value; }

  // Copies identity, folders, recent files, window values, graph settings and switches; not the
  // layouts, the climate configuration or the parameter set lists.
  void Assign(const TVDFrmOptions& source);
  void ReadFromReg();
  void SaveToReg();
  void SaveClimateFileConfig();

  // The variant the desktop program starts as: the value "Variant" of the program's common key
  // "\Software\Corvane", which the main window writes when it closes; 1 when absent or not a variant.
  static Integer StartVariant(const std::filesystem::path& registryFile);
  // Stores this object's variant as the one the next start takes.
  void SaveStartVariant();

  // Identity of the variant.
  const std::string& MainProgName() const { return FMainProgName; }
  const std::string& ProgName() const { return FProgName; }
  const std::string& ProgNameFull() const { return FProgNameFull; }
  Integer ModelNo() const { return FModelNo; }
  const std::string& RegKey() const { return FRegKey; }
  const std::string& UntitledFileName() const { return FUntitledFileName; }
  const std::string& DlgFilter() const { return FDlgFilter; }
  const std::string& DlgExt() const { return FDlgExt; }
  const std::string& DefaultFileName() const { return FDefaultFileName; }
  Integer GetAnimalSysNo() const;
  Integer GetAnimalTypeModel(Integer i) const { return FModelNo == 2 ? i + 2 : i; }
  Integer GetAnimalTypeFrm(Integer i) const { return FModelNo == 2 ? i - 2 : i; }
  // The message of a user folder that could not be created; empty when there was none.
  const std::string& StartMessage() const { return FStartMessage; }

  // Preferences.
  const std::string& CurrentDir() const { return FCurrentDir; }
  void SetCurrentDir(const std::string& value) { FCurrentDir = value; }
  const std::string& CurrentClimateDir() const { return FCurrentClimateDir; }
  void SetCurrentClimateDir(const std::string& value) { FCurrentClimateDir = value; }
  Integer MainFormLeft() const { return FMainFormLeft; }
  Integer MainFormTop() const { return FMainFormTop; }
  Integer MainFormWidth() const { return FMainFormWidth; }
  Integer MainFormHeight() const { return FMainFormHeight; }
  void SetMainFormBounds(Integer left, Integer top, Integer width, Integer height);
  bool ShowBal() const { return FShowBal; }
  void SetShowBal(bool value) { FShowBal = value; }
  bool MilkUnits_L() const { return FMilkUnits_L; }
  void SetMilkUnits_L(bool value) { FMilkUnits_L = value; }
  bool ShowPdkCopyDlg() const { return FShowPdkCopyDlg; }
  void SetShowPdkCopyDlg(bool value) { FShowPdkCopyDlg = value; }
  bool ShowFeedCopyDlg() const { return FShowFeedCopyDlg; }
  void SetShowFeedCopyDlg(bool value) { FShowFeedCopyDlg = value; }
  bool kw() const { return Fkw; }
  bool EscPressed() const { return FEscPressed; }
  void SetEscPressed(bool value) { FEscPressed = value; }
  TVDClimateFileConfig& ClimateFileConfig() { return FClimateFileConfig; }
  const TVDClimateFileConfig& ClimateFileConfig() const { return FClimateFileConfig; }

  // Recent simulation files: always ten full paths (empty for none) and their display names.
  const std::vector<std::string>& mru_FileList() const { return Fmru_FileList; }
  const std::vector<std::string>& mru_FileNameList() const { return Fmru_FileNameList; }
  void Update_mru(const std::string& fn);

  // Saved results layouts; the references stay valid until that layout is deleted or re-read.
  Integer GetLayout_count() const { return static_cast<Integer>(FLayout_array.size()); }
  Integer GetLayout_current() const { return FLayout_current; }
  void SetLayout_current(Integer value) { FLayout_current = value; }
  TVDFrmLayout& GetLayout(Integer i) { return FLayout_array.at(static_cast<std::size_t>(i)); }
  TVDFrmLayout& GetCurrentLayout() { return GetLayout(FLayout_current); }
  void SetCurrentLayout(const TVDFrmLayout& value) { GetCurrentLayout().Assign(value); }
  void AddLayout(const TVDFrmLayout& value);
  void DeleteCurrentLayout();
  const std::string& Layout_RegKey() const { return FLayout_RegKey; }

  // The user parameter set library: the folder and one sorted list of full file names per kind.
  const std::string& UserFilePath() const { return FUserFilePath; }
  Integer PlantKind() const { return FPlantKind; }
  const std::string& PlantExt() const { return FPlantExt; }
  void SetPlantKind(Integer value);
  const std::vector<std::string>& UserPlantFileNames() const { return FUserFileNames[PlantList()]; }
  const std::vector<std::string>& UserPastureFileNames() const { return FUserFileNames[kPasture]; }
  const std::vector<std::string>& UserCropFileNames() const { return FUserFileNames[kCrop]; }
  const std::vector<std::string>& UserWaterFileNames() const { return FUserFileNames[kWater]; }
  const std::vector<std::string>& UserNutrientFileNames() const { return FUserFileNames[kNutrient]; }
  const std::vector<std::string>& UserAnimalFileNames() const { return FUserFileNames[kAnimal]; }
  void SetUserPlantFileNames() { FillList(PlantList()); }
  void SetUserWaterFileNames() { FillList(kWater); }
  void SetUserNutrientFileNames() { FillList(kNutrient); }
  void SetUserAnimalFileNames() { FillList(kAnimal); }
  std::string GetFullPlantFileName(const std::string& name) const { return FullName(PlantList(), name); }
  std::string GetFullWaterFileName(const std::string& name) const { return FullName(kWater, name); }
  std::string GetFullNutrientFileName(const std::string& name) const { return FullName(kNutrient, name); }
  std::string GetFullAnimalFileName(const std::string& name) const { return FullName(kAnimal, name); }
  Integer GetPlantFileID(const std::string& name) const { return FileID(PlantList(), name); }
  Integer GetWaterFileID(const std::string& name) const { return FileID(kWater, name); }
  Integer GetNutrientFileID(const std::string& name) const { return FileID(kNutrient, name); }
  Integer GetAnimalFileID(const std::string& name) const { return FileID(kAnimal, name); }
  void RemoveUserPlantFile(Integer i) { RemoveFile(PlantList(), i); }
  void RemoveUserWaterFile(Integer i) { RemoveFile(kWater, i); }
  void RemoveUserNutrientFile(Integer i) { RemoveFile(kNutrient, i); }
  void RemoveUserAnimalFile(Integer i) { RemoveFile(kAnimal, i); }

 private:
  enum TLibKind { kPasture, kCrop, kWater, kNutrient, kAnimal, kKinds };
  static const char* const LibExt[kKinds];

  TLibKind PlantList() const { return FPlantKind == 1 ? kCrop : kPasture; }
  void FillList(TLibKind kind);
  std::string FullName(TLibKind kind, const std::string& name) const;
  Integer FileID(TLibKind kind, const std::string& name) const;
  void RemoveFile(TLibKind kind, Integer i);
  void InitUserFolder();
  void SetDefaultLayouts();
  void ReadMainValues(const TSettingsRegistry& reg);
  // Calls field(name, member) for every main value in store order: the one list that both reading
  // and saving walk.
  template <typename F>
  void MainValueFields(F&& field);
  void ReadLayouts(TSettingsRegistry& reg);
  void ReadMru(TSettingsRegistry& reg);
  void RebuildMruNames();

  std::filesystem::path FRegistryFile;
  bool FRegistryReadOnly = false;
  std::string FMainProgName = "Verda";
  std::string FProgName, FProgNameFull;
  Integer FModelNo = 0;
  std::string FRegKey, FUntitledFileName = "Untitled", FDlgFilter, FDlgExt, FUserFilePath, FDefaultFileName;
  Integer FPlantKind = 0;
  std::string FPlantExt = ".plx";
  std::vector<std::string> FUserFileNames[kKinds];
  std::string FCurrentDir, FCurrentClimateDir;
  std::vector<std::string> Fmru_FileList, Fmru_FileNameList;
  Integer FMainFormLeft = -1, FMainFormTop = -1, FMainFormWidth = -1, FMainFormHeight = -1;
  bool FShowBal = false;
  TVDClimateFileConfig FClimateFileConfig;
  Integer FLayout_current = 0;
  std::string FLayout_RegKey = "\\LayoutSummary";
  bool FMilkUnits_L = true, FShowPdkCopyDlg = true, FShowFeedCopyDlg = true;
  bool Fkw = false, FEscPressed = false;
  std::deque<TVDFrmLayout> FLayout_array;
  std::string FStartMessage;
};

}  // namespace verda
