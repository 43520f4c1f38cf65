// The single paddock's cutting: a cut at the end of every month down to a residual, or cuts on the
// dates of a table down to their own residual.
#pragma once

#include "ui/pages/management/ManagementPanel.h"

class QButtonGroup;

namespace verda::ui {

class TDateTable;
class TSSpinEdit;

class TSingleCutPanel : public TManagementPanel {
  Q_OBJECT

 public:
  explicit TSingleCutPanel(QWidget* parent = nullptr);
  void ToControls() override;
  void FromControls() override;

 private:
  void UserChange();

  QButtonGroup* RB_SP_CutOption = nullptr;
  TSSpinEdit* SSE_Residual_simple = nullptr;
  TSSpinEdit* SSE_Residual_date = nullptr;
  TDateTable* ASG_CutDate = nullptr;
};

}  // namespace verda::ui
