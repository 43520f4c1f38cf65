// Fire: whether fires burn the paddocks, on which day of which years (regularly or at random), and
// how much of the herbage and litter burns, what the burnt carbon and nitrogen become and how much
// of the ash returns to the soil.
#pragma once

#include "ui/pages/management/ManagementPanel.h"

class QCheckBox;
class QComboBox;

namespace verda::ui {

class TISpinEdit;
class TSSpinEdit;

class TFirePanel : public TManagementPanel {
  Q_OBJECT

 public:
  explicit TFirePanel(QWidget* parent = nullptr);
  void ToControls() override;
  void FromControls() override;

 private:
  void UserChange();

  QCheckBox* ChB_ImplementFire = nullptr;
  TISpinEdit* ISE_Fire_yr_ref = nullptr;
  TISpinEdit* ISE_FireFreq = nullptr;
  TISpinEdit* ISE_Fire_dy = nullptr;
  QComboBox* CoB_Fire_mn = nullptr;
  QCheckBox* ChB_FireRandom = nullptr;
  TSSpinEdit* SSE_eps_fire = nullptr;
  TSSpinEdit* SSE_be_CH4 = nullptr;
  TSSpinEdit* SSE_be_COx = nullptr;
  TSSpinEdit* SSE_be_N2O = nullptr;
  TSSpinEdit* SSE_fN_ash = nullptr;
  TSSpinEdit* SSE_gam_ash = nullptr;
};

}  // namespace verda::ui
