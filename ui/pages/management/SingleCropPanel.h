// The single paddock's crop: the crop's parameter set (a built-in or a user set, chosen in a pair
// of selectors), its sowing day and month, and the residual left at harvest.
#pragma once

#include "ui/pages/management/ManagementPanel.h"

class QComboBox;

namespace verda::ui {

class TISpinEdit;
class TSSpinEdit;

class TSingleCropPanel : public TManagementPanel {
  Q_OBJECT

 public:
  explicit TSingleCropPanel(QWidget* parent = nullptr);
  void ToControls() override;
  void FromControls() override;

 protected:
  // The single paddock may have changed on the Paddocks page: its crop is shown again.
  void showEvent(QShowEvent* event) override;

 private:
  void CropToControls();
  // A choice in one selector: the crop slot is rebuilt from the set, the other shows its placeholder.
  void CropChosen(bool system);
  void UserChange();

  QComboBox* CoB_SysCrop = nullptr;
  QComboBox* CoB_UserCrop = nullptr;
  TISpinEdit* ISE_dy_sow = nullptr;
  QComboBox* CoB_mn_sow = nullptr;
  TSSpinEdit* SSE_Residual = nullptr;
};

}  // namespace verda::ui
