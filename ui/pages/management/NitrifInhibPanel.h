// Nitrification inhibition: the four inhibitor schedules, each applied on one day of every year
// and slowing nitrification from a first factor back to none over its duration, drawn as a graph
// by the schedule's own daily factor; and the paddocks that receive them.
#pragma once

#include "ui/pages/management/SchedulePanel.h"

namespace verda::ui {

class TGraphWidget;
class TSSpinEdit;

class TNitrifInhibPanel : public TSchedulePanel {
  Q_OBJECT

 public:
  explicit TNitrifInhibPanel(QWidget* parent = nullptr);

 protected:
  void ScheduleToControls() override;
  void ScheduleFromControls() override;
  bool Receives(Integer pdk) const override { return FSim->ImplementNI(pdk); }
  void SetReceives(Integer pdk, bool value) override { FSim->SetImplementNI(pdk, value); }

 private:
  void DrawInhibition();

  QCheckBox* ChB_Implement = nullptr;
  TSSpinEdit* SSE_NI_init = nullptr;
  TISpinEdit* ISE_NI_duration = nullptr;
  TSSpinEdit* SSE_NI_q = nullptr;
  TISpinEdit* ISE_App_dy = nullptr;
  QComboBox* CoB_App_mn = nullptr;
  TGraphWidget* Gr_Inhibition = nullptr;
};

}  // namespace verda::ui
