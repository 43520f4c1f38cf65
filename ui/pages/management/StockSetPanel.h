// The stock parameter set: paired selectors of the built-in animal sets and the user's own; a
// choice in one clears the other and rebuilds all seventeen mobs from the chosen set.
#pragma once

#include "ui/pages/management/ManagementPanel.h"

class QComboBox;
class QLabel;

namespace verda::ui {

class TStockSetPanel : public TManagementPanel {
  Q_OBJECT

 public:
  explicit TStockSetPanel(QWidget* parent = nullptr);

  void ToControls() override;
  // The set lives in the mobs themselves: nothing to move.
  void FromControls() override {}
  // Refills the selectors from the library, as after the animal editor changed it.
  void FillSetLists();

 signals:
  // The mobs were rebuilt from another set; the animal category may have changed.
  void MobsRebuilt();

 private:
  void SetChosen(bool system);
  void ShowSet();

  QComboBox* CoB_SysAnimal = nullptr;
  QComboBox* CoB_UserAnimal = nullptr;
  QLabel* Lbl_Category = nullptr;
};

}  // namespace verda::ui
