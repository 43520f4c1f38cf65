// Nutrient removal: the share of the nitrogen and other elements in dung and urine that is taken
// off the grazed paddocks (to a dairy shed or yards) instead of returning to them.
#pragma once

#include "ui/pages/management/ManagementPanel.h"

namespace verda::ui {

class TSSpinEdit;

class TNutrientRemovalPanel : public TManagementPanel {
  Q_OBJECT

 public:
  explicit TNutrientRemovalPanel(QWidget* parent = nullptr);
  void ToControls() override;
  void FromControls() override;

 private:
  TSSpinEdit* SSE_NuRemoved = nullptr;
};

}  // namespace verda::ui
