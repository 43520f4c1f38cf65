// Multiple-paddock grazing: up to four seasonal phases, each with its start date and its rotation
// rule (fixed time, pasture dry weight, or leaf stage and pasture dry weight) and the rule's settings.
#pragma once

#include "ui/pages/management/BoundControls.h"
#include "ui/pages/management/ManagementPanel.h"

class QButtonGroup;
class QComboBox;
class QStackedWidget;

namespace verda::ui {

class TMultiGrazePanel : public TManagementPanel {
  Q_OBJECT

 public:
  explicit TMultiGrazePanel(QWidget* parent = nullptr);

  void ToControls() override;
  void FromControls() override;

  // The phase being edited (CurrentMP_GrazeOption, 1..4).
  Integer Phase() const { return FPhase; }

 private:
  QWidget* BuildWeightRule(bool leafStage);
  void ShowRule();
  void UserChange();

  TBoundControls FBound;
  Integer FPhase = 1;
  TMP_GrazeParams FRec{};
  bool FImplement = false;
  QComboBox* CB_CurrentMP_GrazeOption = nullptr;
  QButtonGroup* RB_MP_GrazeOption = nullptr;
  QStackedWidget* FRulePages = nullptr;
};

}  // namespace verda::ui
