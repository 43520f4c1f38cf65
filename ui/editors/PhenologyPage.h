// The crop editor's phenology analysis: the crop sown on a chosen day and month of every year of
// the simulation's climate, with each stage's mean date over the years.
#pragma once

#include <QWidget>

#include "model/PlantAnalyses.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace verda::ui {

class TISpinEdit;

class TPhenologyPage : public QWidget {
  Q_OBJECT

 public:
  // climate: the simulation's climate (not owned; null when there is none).
  explicit TPhenologyPage(TClimate* climate, QWidget* parent = nullptr);

  // Shows the crop's own sowing date and clears the table.
  void SetCrop(const TKWPlant& crop);
  // Runs the analysis for the crop on the page's sowing date, fills the table and shows the
  // messages of years that did not complete.
  void Run(const TKWPlant& crop);
  QTableWidget* Table() const { return ASG_Stages; }

 signals:
  void RunPressed();

 private:
  TClimate* FClimate;
  TISpinEdit* ISE_dy_sow;
  QComboBox* CB_mn_sow;
  QPushButton* Btn_Run;
  QLabel* Lbl_Climate;
  QTableWidget* ASG_Stages;
};

}  // namespace verda::ui
