// The animal editor's intake response illustrations: the scale factors of intake against pasture
// dry weight and digestibility (with the mature intake they give), and against age.
#pragma once

#include "ui/editors/animal/AnimalIllustration.h"

class QLabel;

namespace verda::ui {

// The two responses on the intake page; each can be drawn alone when only its controls changed.
class TIntakeGraphs : public TAnimalIllustration {
  Q_OBJECT

 public:
  explicit TIntakeGraphs(const TVDGraphOptions* options, QWidget* parent = nullptr);

  void DrawPastureResponse(const TKWanimal& animal);
  // The digestibility response and the "Mature intake:" value.
  void DrawDigestibilityResponse(const TKWanimal& animal);

  TGraphWidget* Gr_I_Wpas_sf = nullptr;
  TGraphWidget* Gr_I_dig_sf = nullptr;
  QLabel* Lbl_MatureIntake = nullptr;

 protected:
  void DrawAnimal(const TKWanimal& animal) override;
};

// The response to age on the early growth page.
class TIntakeAgeGraph : public TAnimalIllustration {
  Q_OBJECT

 public:
  explicit TIntakeAgeGraph(const TVDGraphOptions* options, QWidget* parent = nullptr);

  TGraphWidget* Gr_Iage = nullptr;

 protected:
  void DrawAnimal(const TKWanimal& animal) override;
};

}  // namespace verda::ui
