// The animal editor's trampling illustration: the daily percentage of standing dead pasture
// trampled against stock density, and the rules that keep its two set points in order.
#pragma once

#include <QString>

#include "ui/editors/animal/AnimalIllustration.h"

namespace verda::ui {

class TISpinEdit;

class TTrampleGraph : public TAnimalIllustration {
  Q_OBJECT

 public:
  explicit TTrampleGraph(const TVDGraphOptions* options, QWidget* parent = nullptr);

  TGraphWidget* Gr_fn_trample = nullptr;

 protected:
  void DrawAnimal(const TKWanimal& animal) override;
};

// The caption beside a trampling fraction's control for its stock density, in animals / ha.
QString TrampleCaption(Single stockDensity);

// Keeps the first fraction's upper limit one below the second's value and the second's lower
// limit one above the first's, so the first set point stays below the second.
void KeepTrampleLimits(TISpinEdit& first, TISpinEdit& second);

}  // namespace verda::ui
