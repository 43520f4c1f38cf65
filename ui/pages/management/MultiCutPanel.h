// Multiple-paddock cutting rules: which paddocks may be shut up and cut for conservation, in which
// season, at which pasture masses or after how many days, and to which residual.
#pragma once

#include "ui/pages/management/BoundControls.h"
#include "ui/pages/management/ManagementPanel.h"

class QListWidget;

namespace verda::ui {

class TMultiCutPanel : public TManagementPanel {
  Q_OBJECT

 public:
  explicit TMultiCutPanel(QWidget* parent = nullptr);

  void ToControls() override;
  void FromControls() override;

 private:
  void UserChange();

  TBoundControls FBound;
  TMP_CutParams FRec{};
  QListWidget* CLB_ImplementCut_pdk = nullptr;
};

}  // namespace verda::ui
