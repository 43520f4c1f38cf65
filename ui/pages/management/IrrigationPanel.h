// Irrigation: the four irrigation schedules, each with its trigger rule (rainfall deficit, soil or
// plant water status, fixed intervals or a table of dates with amounts), its amount, hours and
// season, and the paddocks that receive them.
#pragma once

#include "ui/pages/management/SchedulePanel.h"

class QButtonGroup;

namespace verda::ui {

class TDateTable;
class TSSpinEdit;

class TIrrigationPanel : public TSchedulePanel {
  Q_OBJECT

 public:
  explicit TIrrigationPanel(QWidget* parent = nullptr);

 protected:
  void ScheduleToControls() override;
  void ScheduleFromControls() override;
  bool Receives(Integer pdk) const override { return FSim->ImplementIrrig(pdk); }
  void SetReceives(Integer pdk, bool value) override { FSim->SetImplementIrrig(pdk, value); }

 private:
  QCheckBox* ChB_Implement = nullptr;
  QButtonGroup* RB_IrrigOption = nullptr;
  TISpinEdit* ISE_RainfallDeficitCrit = nullptr;
  TSSpinEdit* SSE_SoilWaterFracCrit = nullptr;
  TSSpinEdit* SSE_GLFwaterCrit = nullptr;
  TISpinEdit* ISE_IrrigInterval = nullptr;
  TISpinEdit* ISE_Amount = nullptr;
  TISpinEdit* ISE_hour_start = nullptr;
  TISpinEdit* ISE_hour_end = nullptr;
  TSeason FSeason;
  TISpinEdit* ISE_MinDaysBetweenApp = nullptr;
  TDateTable* ASG_IrrigDate = nullptr;
};

}  // namespace verda::ui
