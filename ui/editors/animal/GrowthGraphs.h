// The animal editor's growth illustrations: weight and body composition, their percentages and the
// energy budget of an animal growing from birth or kept at maturity, against time or weight.
#pragma once

#include "ui/editors/animal/AnimalIllustration.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace verda::ui {

class TISpinEdit;
class TSSpinEdit;

class TGrowthGraphs : public TAnimalIllustration {
  Q_OBJECT

 public:
  explicit TGrowthGraphs(const TVDGraphOptions* options, QWidget* parent = nullptr);

  // "Total number of days": 365 when "Mature" is checked, else 1500 for a normal mature weight of
  // 120 kg or more, else 400. The owner calls it on opening and whenever a set is chosen.
  void ResetDays(const TAnimalParams& params);
  // The settings as the controls hold them; the growth computation the command line runs.
  TGrowthSettings Settings() const;
  // The developer's labels of the weight at 10 and 16 months.
  void ShowMonthLabels(bool on);

  TGraphWidget* Gr_wt = nullptr;
  TGraphWidget* Gr_Wt_fracs = nullptr;
  TGraphWidget* Gr_ME = nullptr;
  TSSpinEdit* SSE_MEintakeFrac_Growth = nullptr;
  TISpinEdit* ISE_dy_mx = nullptr;
  QRadioButton* RB_GrTime = nullptr;
  QRadioButton* RB_GrWeight = nullptr;
  QCheckBox* ChB_Mature = nullptr;
  QCheckBox* ChB_ExcessFat = nullptr;
  QLabel* Lbl_10months = nullptr;
  QLabel* Lbl_16months = nullptr;

 protected:
  void DrawAnimal(const TKWanimal& animal) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MatureClicked();
  void EnergyPopup(QPoint globalPos);

  bool FShowComponents = true;
  bool FResetDays = false;  // "Mature" changed: the next drawing first resets the day count
};

}  // namespace verda::ui
