// The nutrient editor's organic matter illustration: an organic input of given C:N, amount and
// digestibility, once or every day, decomposing in one 10-cm soil layer; drawn as soil carbon of
// the chosen pools, their C:N ratios and nitrogen mineralization over the days.
#pragma once

#include <array>

#include <QWidget>

#include "model/KWNutrientIllustration.h"

class QCheckBox;
class QRadioButton;

namespace verda {
class TVDGraphOptions;
}

namespace verda::ui {

class TGraphWidget;
class TISpinEdit;
class TSSpinEdit;

class TOrganicMatterPage : public QWidget {
  Q_OBJECT

 public:
  explicit TOrganicMatterPage(const TVDGraphOptions* graphOptions, QWidget* parent = nullptr);

  // Runs the illustration for the set (its parameters and its soil profile's bulk density and
  // clay fraction) with the page's inputs and draws the three graphs.
  void Run(const TKWnutrient& nutrient);
  // The page's inputs; the bulk density and clay fraction those of the set's soil profile.
  TOMIllustrationInput Inputs(const TKWnutrient& nutrient) const;
  TGraphWidget* Graph(int i) const { return FGraphs.at(static_cast<std::size_t>(i)); }

 signals:
  void InputsChanged();

 private:
  TSSpinEdit* Number(const QString& caption, double min, double max, double step, double value);
  void Draw(const std::vector<TOMIllustrationDay>& rows);

  TSSpinEdit *SSE_InputC2N, *SSE_Input, *SSE_Digestibility, *SSE_RateScale;
  TISpinEdit* ISE_Days;
  QRadioButton *RB_Single, *RB_Daily;
  std::array<QCheckBox*, 4> ChB_Pool{};  // Total, Labile, Slow, Inert
  std::array<TGraphWidget*, 3> FGraphs{};
};

}  // namespace verda::ui
