// The single paddock's grazing: six ways of stocking it (set stocking, variable stock density and
// four rotational rules), each with its settings, the last with a table of graze dates and head.
#pragma once

#include "ui/pages/management/ManagementPanel.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QStackedWidget;

namespace verda::ui {

class TDateTable;
class TISpinEdit;
class TSSpinEdit;

class TSingleGrazePanel : public TManagementPanel {
  Q_OBJECT

 public:
  explicit TSingleGrazePanel(QWidget* parent = nullptr);
  void ToControls() override;
  void FromControls() override;

 private:
  QWidget* BuildSetStocked();
  QWidget* BuildVariable();
  QWidget* BuildByWeight();
  QWidget* BuildByTime();
  QWidget* BuildByDays();
  QWidget* BuildByDate();
  void ShowOption();
  void UserChange();

  QButtonGroup* RB_SP_GrazeOption = nullptr;
  QStackedWidget* FOptionPages = nullptr;
  // 0 set stocked
  QCheckBox* ChB_IncludeDeStock = nullptr;
  TSSpinEdit* SSE_SS_dwt_DeStock = nullptr;
  TSSpinEdit* SSE_SS_dwt_ReStock = nullptr;
  TISpinEdit* ISE_MinDays_DeStock = nullptr;
  // 1 variable stock density
  TISpinEdit* ISE_vss_interval = nullptr;
  QButtonGroup* RB_vss_interval_days = nullptr;  // 1 days, 0 months
  TSSpinEdit* SSE_Residual_vss = nullptr;
  QCheckBox* ChB_Implement_vss_SD_mx = nullptr;
  TSSpinEdit* SSE_vss_SD_mx = nullptr;
  // 2 rotational by pasture weight
  TSSpinEdit* SSE_RG_dwt_DeStock = nullptr;
  TSSpinEdit* SSE_RG_dwt_ReStock = nullptr;
  // 3 rotational at a fixed interval
  TISpinEdit* ISE_Interval = nullptr;
  QButtonGroup* RB_Interval_days = nullptr;  // 1 days, 0 months
  TSSpinEdit* SSE_time_Wpas_residual = nullptr;
  // 4 feed on offer and days on paddock
  TSSpinEdit* SSE_Wpas_graze = nullptr;
  TSSpinEdit* SSE_Wresidual = nullptr;
  TISpinEdit* ISE_days_on_pdk = nullptr;
  QLabel* Lbl_NoAnimals = nullptr;
  // 5 by date
  TSSpinEdit* SSE_date_Wpas_residual = nullptr;
  TDateTable* ASG_GrazeDate = nullptr;
};

}  // namespace verda::ui
