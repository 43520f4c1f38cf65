// The main window's Climate page: a tree of five sub-pages (SILO file, spreadsheet worksheet,
// location, climate summary, scenario) that load the climate source into the simulation's climate
// store and edit the climate parameters. The frame attaches it, fills it and listens to Changed.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include <QWidget>

#include "farm/KWSim.h"
#include "io/KWSimFileHandling.h"
#include "io/VDFrmOptions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;

namespace verda::ui {

class TGraphWidget;
class TISpinEdit;
class TSSpinEdit;

class TClimatePage : public QWidget {
  Q_OBJECT

 public:
  // The sub-pages in the order of the tree.
  enum TSubPage { SILOPage = 0, WorksheetPage, LocationPage, SummaryPage, ScenarioPage };

  explicit TClimatePage(QWidget* parent = nullptr);

  // The simulation, options and climate source the page edits (not owned); call before filling.
  void Attach(TKWsim& sim, TVDFrmOptions& options, TClimateSource& source);
  // Fills every control from the simulation, options and source without raising Changed.
  void ToControls();
  // Moves the climate parameters into the simulation and the worksheet layout into the options.
  void FromControls();
  void SelectSubPage(TSubPage page);
  TSubPage CurrentSubPage() const;

  // Climate data have been read into the store from the source shown.
  bool ClimateDataRead() const { return FClimateDataRead; }
  void SetClimateDataRead(bool value) { FClimateDataRead = value; }

  // The files the SILO and worksheet pages name (the page's file dialogs set them too).
  void SetSILOFileName(const std::string& name) { FSILOFileName = name; }
  void SetExcelFileName(const std::string& name) { FExcelFileName = name; }

  // The page's buttons without their file dialogs: load the named SILO file, open the named
  // workbook (reading it at once when "Automatically read when opening" is ticked), read it. A file
  // missing where it is named is looked for in the fallback folder (the simulation file's folder
  // when a simulation is opened). Failures are told to the user; true when the data were read
  // (OpenWorkbook: when the workbook opened).
  bool LoadSILO(const std::filesystem::path& fallbackFolder = {});
  bool OpenWorkbook(const std::filesystem::path& fallbackFolder = {});
  bool ReadWorkbook(const std::filesystem::path& fallbackFolder = {});

 signals:
  // A user change moved its section into the simulation; the simulation is modified.
  void Changed();
  // The climate source was (re)loaded or lost: results of an earlier run no longer hold.
  void ClimateReset();

 private:
  QWidget* BuildSILO();
  QWidget* BuildWorksheet();
  QWidget* BuildLocation();
  QWidget* BuildSummary();
  QWidget* BuildScenario();
  void ParamsToControls();
  void ConfigToControls();
  void ParamsFromControls();
  void ConfigFromControls();
  void SummaryToControls();
  void RedrawGraphs();
  // A user change of the climate parameters or the worksheet layout; readAgain marks the worksheet
  // data as to be read again.
  void UserChange(bool readAgain);
  void SetReadRed(bool red);
  void ShowFileNames();

  TKWsim* FSim = nullptr;
  TVDFrmOptions* FOptions = nullptr;
  TClimateSource* FSource = nullptr;
  bool FFormSet = false;  // change events are acted on only while set
  bool FClimateDataRead = false;
  std::string FSILOFileName, FExcelFileName;

  QTreeWidget* FTree = nullptr;
  QStackedWidget* FStack = nullptr;
  // SILO file
  QPushButton* Btn_LoadSILO = nullptr;
  QLabel* Lbl_SILOFile = nullptr;
  TSSpinEdit* SSE_WS_const_value = nullptr;
  TSSpinEdit* SSE_CO2_const_value = nullptr;
  // Worksheet
  QPushButton* Btn_Open_ExcelClimateFile = nullptr;
  QPushButton* BitBtn_ReadExcelClimateData = nullptr;
  QPushButton* Btn_Save_ClimateConfig = nullptr;
  QLabel* Lbl_ExcelFile = nullptr;
  QLineEdit* AE_ClimateWS = nullptr;
  QCheckBox* ChB_AutoRead = nullptr;
  std::array<QComboBox*, 9> CoB_col{};
  QCheckBox* ChB_vp_kPa = nullptr;
  QCheckBox* ChB_vp_hPa = nullptr;
  QCheckBox* ChB_CO2_const = nullptr;
  QCheckBox* ChB_WS_const = nullptr;
  // Location
  TSSpinEdit* SSE_lat = nullptr;
  TSSpinEdit* SSE_elevation = nullptr;
  TSSpinEdit* SSE_Patm_sf = nullptr;
  QLabel* Lbl_Patm = nullptr;
  TSSpinEdit* SSE_tau = nullptr;
  TSSpinEdit* SSE_Js_frac_clear = nullptr;
  QCheckBox* ChB_RainHoursFixed = nullptr;
  std::array<TISpinEdit*, 13> ISE_RainHours{};
  TGraphWidget* Gr_DayLength = nullptr;
  TGraphWidget* Gr_ClearSky = nullptr;
  // Summary
  std::array<QLabel*, 10> Lbl_RainStat{};
  QLabel* Lbl_Period = nullptr;
  std::array<QRadioButton*, 4> RB_RainGraph{};
  std::array<QRadioButton*, 5> RB_ClimGraph{};
  TSSpinEdit* SSE_gcC3 = nullptr;
  TSSpinEdit* SSE_gcC4 = nullptr;
  QPushButton* Btn_CopyClimGraph = nullptr;
  TGraphWidget* Gr_Rain = nullptr;
  TGraphWidget* Gr_Clim = nullptr;
};

}  // namespace verda::ui
