// The animal editor's year of lactation followed by pregnancy on ad lib forage: the intake and fat
// scale functions, daily or cumulative milk, weight, energy, intake or feed conversion, the totals,
// and the foetus weight shown on the pregnancy page.
#pragma once

#include <QPointer>

#include "ui/editors/animal/AnimalIllustration.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace verda::ui {

class TISpinEdit;

class TLactationGraphs : public TAnimalIllustration {
  Q_OBJECT

 public:
  explicit TLactationGraphs(const TVDGraphOptions* options, QWidget* parent = nullptr);
  ~TLactationGraphs() override;

  // The forage controls at the set's ad lib forage (dairy sets differ from the others).
  void SetForageDefaults(const TKWanimal& animal);
  // The forage as the controls hold it; the lactation computation the command line runs.
  TLactationSettings Forage() const;

  // The foetus graph of the pregnancy page: made without a parent for the owner to place; freed
  // with this widget when nobody took it.
  TGraphWidget* Gr_W_foetus() const { return FFoetus; }

  TGraphWidget* Gr_Lact_IF = nullptr;
  TGraphWidget* Gr_Lact = nullptr;
  TGraphWidget* Gr_PregLact = nullptr;
  TISpinEdit* ISE_Lact_Frg_fP = nullptr;
  TISpinEdit* ISE_Lact_Frg_fF = nullptr;
  TISpinEdit* ISE_Lact_Frg_digF = nullptr;
  QLabel* Lbl_Lact_Frg_digTot = nullptr;
  QRadioButton* RB_PregLact_Wt = nullptr;
  QRadioButton* RB_PregLact_ME = nullptr;
  QRadioButton* RB_PregLact_Ilact = nullptr;
  QRadioButton* RB_PregLact_FCE = nullptr;
  QCheckBox* ChB_MilkSum = nullptr;
  QLabel* Lbl_TotalMilk = nullptr;
  QLabel* Lbl_FCE = nullptr;

 signals:
  // A forage control was left or stepped (the illustration is redrawn).
  void ForageChanged();

 protected:
  void DrawAnimal(const TKWanimal& animal) override;

 private:
  QPointer<TGraphWidget> FFoetus;
};

}  // namespace verda::ui
