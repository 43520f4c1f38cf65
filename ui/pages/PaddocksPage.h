// The main window's Paddocks page: which paddocks run, the paddock being edited with its area,
// its five pasture slots, tree cover, soil hydraulic and nutrient sets, and copying its settings
// to other paddocks. The frame attaches it, fills it and listens to Changed.
#pragma once

#include <array>

#include <QWidget>

#include "farm/KWSim.h"
#include "io/VDFrmOptions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace verda::ui {

class TISpinEdit;
class TSSpinEdit;

// Placeholders of the paired parameter-set selectors when the other one holds the choice.
inline constexpr const char* SystemPlaceholder = "System";
inline constexpr const char* UserPlaceholder = "User defined";

class TPaddocksPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int PastureSlots = 5;

  explicit TPaddocksPage(QWidget* parent = nullptr);

  // The simulation and options the page edits (not owned); call before filling.
  void Attach(TKWsim& sim, TVDFrmOptions& options);
  // Fills every control from the simulation and the options' set lists without raising Changed.
  void ToControls();
  // Moves the paddock lists and the edited paddock's values into the simulation.
  void FromControls();

  // The paddock being edited (1..30); setting it shows that paddock.
  Integer PdkEdit() const { return FPdkEdit; }
  void SetPdkEdit(Integer pdk);

 signals:
  // A user change moved its section into the simulation; the simulation is modified.
  void Changed();

 private:
  struct TSlotRow {
    QCheckBox* Implement = nullptr;
    QComboBox* System = nullptr;
    QComboBox* User = nullptr;
  };

  QWidget* BuildRunPaddocks();
  QWidget* BuildEdited();
  QWidget* BuildCopy();
  void FillSetLists();
  void PaddockToControls();
  void ShowCountAndArea();
  void UserChange();
  // A choice in one selector of a pair: the slot's component is rebuilt from the chosen set and
  // the other selector shows its placeholder.
  void PlantChosen(int slot, bool system);
  void WaterChosen(bool system);
  void NutrientChosen(bool system);
  void CopyPaddock();

  TKWsim* FSim = nullptr;
  TVDFrmOptions* FOptions = nullptr;
  bool FFormSet = false;  // change events are acted on only while set
  Integer FPdkEdit = 1;

  TISpinEdit* ISE_Single_pdk = nullptr;
  QListWidget* CLB_ImplementPaddock = nullptr;
  QCheckBox* ChB_AllPaddocks = nullptr;
  QLabel* Lbl_PdkCount = nullptr;
  TISpinEdit* ISE_pdk_edit = nullptr;
  TSSpinEdit* SSE_area = nullptr;
  std::array<TSlotRow, PastureSlots> FSlots{};
  QCheckBox* ChB_ImplementTree = nullptr;
  TSSpinEdit* SSE_TreeCover = nullptr;
  QComboBox* CoB_SysWater = nullptr;
  QComboBox* CoB_UserWater = nullptr;
  TSSpinEdit* SSE_LatFlowLength = nullptr;
  TSSpinEdit* SSE_inclination = nullptr;
  QComboBox* CoB_SysNutrient = nullptr;
  QComboBox* CoB_UserNutrient = nullptr;
  QCheckBox* ChB_CopyPlants = nullptr;
  QCheckBox* ChB_CopyWater = nullptr;
  QCheckBox* ChB_CopyNutrient = nullptr;
  QCheckBox* ChB_CopyArea = nullptr;
  QListWidget* CLB_CopyTo = nullptr;
  QPushButton* Btn_CopyPdk = nullptr;
};

}  // namespace verda::ui
