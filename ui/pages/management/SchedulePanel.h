// What the fertilizer, irrigation and inhibitor panels share: the choice of the schedule edited
// (1..4, all shared by the paddocks), the check list of the paddocks that receive the schedules,
// and the season row of the first three trigger rules.
#pragma once

#include "ui/pages/management/ManagementPanel.h"

class QCheckBox;
class QComboBox;
class QListWidget;

namespace verda::ui {

class TISpinEdit;

class TSchedulePanel : public TManagementPanel {
  Q_OBJECT

 public:
  // kind: "Fertilizer", "Irrigation" or "Inhibitor", naming the selector's entries.
  TSchedulePanel(const QString& kind, QWidget* parent = nullptr);

  void ToControls() override;
  void FromControls() override;
  // The schedule edited, 1..4; choosing another moves the shown one into the simulation first.
  Integer Current() const { return FCurrent; }
  void SetCurrent(Integer schedule);

 protected:
  struct TSeason {
    QCheckBox* ApplydtRange = nullptr;
    TISpinEdit* DayStart = nullptr;
    QComboBox* MonthStart = nullptr;
    TISpinEdit* DayEnd = nullptr;
    QComboBox* MonthEnd = nullptr;
  };

  // The schedule selector and the paddock list, to be placed by the panel.
  QWidget* ScheduleRow() const { return FScheduleRow; }
  QWidget* PaddockBox() const { return FPaddockBox; }
  // The season controls in one row, their changes connected.
  QWidget* NewSeason(TSeason& season);
  template <typename TParams>
  void TranSeason(TParams& p, TSeason& s, bool toControls);

  // The shown schedule's values to and from the controls.
  virtual void ScheduleToControls() = 0;
  virtual void ScheduleFromControls() = 0;
  // Which paddocks receive this kind of schedule.
  virtual bool Receives(Integer pdk) const = 0;
  virtual void SetReceives(Integer pdk, bool value) = 0;
  void UserChange();

 private:
  Integer FCurrent = 1;
  QWidget* FScheduleRow = nullptr;
  QComboBox* CoB_Schedule = nullptr;
  QWidget* FPaddockBox = nullptr;
  QListWidget* CLB_Paddocks = nullptr;
};

}  // namespace verda::ui
