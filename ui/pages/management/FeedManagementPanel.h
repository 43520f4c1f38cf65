// Feed management: for the farm's animal category, the feeding rules of each animal state and
// calendar month (supplement amounts, total intake cap, feed order) and the weight rules of
// supplementing mature, empty animals; a month's plan can be copied to other months.
#pragma once

#include <array>

#include "ui/pages/management/ManagementPanel.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace verda::ui {

class TFeedOrder;
class TSSpinEdit;

class TFeedManagementPanel : public TManagementPanel {
  Q_OBJECT

 public:
  // Animal states in the order of their radio buttons.
  enum TAnState { asGrowing, asMature, asPreg, asLact, asCount };
  static const char* const StateCaptions[asCount];

  explicit TFeedManagementPanel(QWidget* parent = nullptr);

  void ToControls() override;
  void FromControls() override;

  // The month whose plan is edited (FeedMan_mn_current, 1..12) and the animal state shown.
  Integer Month() const { return FMonth; }
  TAnState State() const { return FState; }
  TFeedOrder* FeedOrder() const { return FFeedOrder; }

 private:
  TFeedMan_an& Rules(TAnState state, Integer month);
  void ShownToControls();
  void UserChange();
  void SelectionChanged();
  void CopyPlan();

  Integer FCat = 1;
  Integer FMonth = 1;
  TAnState FState = asGrowing;

  QButtonGroup* RB_AnState = nullptr;
  QComboBox* CB_FeedMan_mn = nullptr;
  TSSpinEdit* SSE_Conc_an_mn = nullptr;
  TSSpinEdit* SSE_Conc_an_mx = nullptr;
  TSSpinEdit* SSE_MR_an_mn = nullptr;
  TSSpinEdit* SSE_MR_an_mx = nullptr;
  TSSpinEdit* SSE_Frg_an_mx = nullptr;
  QCheckBox* ChB_Implement_Itot_mx = nullptr;
  TSSpinEdit* SSE_Itot_mx = nullptr;
  TFeedOrder* FFeedOrder = nullptr;
  QCheckBox* ChB_AlwaysAvailable = nullptr;
  TSSpinEdit* SSE_W_an_start = nullptr;
  TSSpinEdit* SSE_W_an_stop = nullptr;
  TSSpinEdit* SSE_W_pas_start = nullptr;
  TSSpinEdit* SSE_W_pas_stop = nullptr;
  QListWidget* CLB_CopyMonths = nullptr;
  QPushButton* Btn_CopyPlan = nullptr;
};

}  // namespace verda::ui
