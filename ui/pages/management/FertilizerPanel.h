// Fertilizer: the four mineral nitrogen schedules, each with its trigger rule (soil test, plant N,
// rotation, a fixed date or a table of dates with nitrate and ammonium), its amounts and season,
// and the paddocks that receive them with the bulk soil test and application switches.
#pragma once

#include "ui/pages/management/SchedulePanel.h"

class QButtonGroup;

namespace verda::ui {

class TDateTable;
class TSSpinEdit;

class TFertilizerPanel : public TSchedulePanel {
  Q_OBJECT

 public:
  explicit TFertilizerPanel(QWidget* parent = nullptr);
  void ToControls() override;
  void FromControls() override;

 protected:
  void ScheduleToControls() override;
  void ScheduleFromControls() override;
  bool Receives(Integer pdk) const override { return FSim->ImplementFert(pdk); }
  void SetReceives(Integer pdk, bool value) override { FSim->SetImplementFert(pdk, value); }

 private:
  QCheckBox* ChB_Implement = nullptr;
  QButtonGroup* RB_FertOption = nullptr;
  TSSpinEdit* SSE_SoilNuCrit = nullptr;
  TSSpinEdit* SSE_LeafNuFracCrit = nullptr;
  QCheckBox* ChB_ApplyDailyEquiv = nullptr;
  TISpinEdit* ISE_App_dy = nullptr;
  QComboBox* CoB_App_mn = nullptr;
  TSSpinEdit* SSE_Amount_NO3 = nullptr;
  TSSpinEdit* SSE_Amount_NH4 = nullptr;
  TSeason FSeason;
  TISpinEdit* ISE_MinDaysBetweenApp = nullptr;
  TDateTable* ASG_FertDate = nullptr;
  QCheckBox* ChB_BulkNuTest = nullptr;
  QCheckBox* ChB_BulkNuApp = nullptr;
};

}  // namespace verda::ui
