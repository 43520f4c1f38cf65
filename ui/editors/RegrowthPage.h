// The plant editor's regrowth analysis: a perennial pasture grazed to up to four residuals and left
// to regrow in a constant environment, drawn as dry weight, growth rate, mean growth rate and leaf
// area index against the days of regrowth.
#pragma once

#include <array>

#include <QWidget>

#include "model/PlantAnalyses.h"

class QCheckBox;
class QLabel;

namespace verda {
class TVDGraphOptions;
}

namespace verda::ui {

class TGraphWidget;
class TISpinEdit;
class TSSpinEdit;

class TRegrowthPage : public QWidget {
  Q_OBJECT

 public:
  explicit TRegrowthPage(const TVDGraphOptions* graphOptions, QWidget* parent = nullptr);

  // Runs the analysis for the plant with the page's inputs and draws the four graphs.
  void Run(const TKWPlant& plant);
  TRegrowthInputs Inputs() const;  // the residuals included only
  TGraphWidget* Graph(int i) const { return FGraphs.at(static_cast<std::size_t>(i)); }

 signals:
  void InputsChanged();

 private:
  TSSpinEdit* Number(const QString& caption, double min, double max, double step, double value);

  TSSpinEdit *SSE_Radiation, *SSE_DayLength, *SSE_Tmin, *SSE_Tmax, *SSE_CO2;
  std::array<TSSpinEdit*, 4> SSE_Residual{};
  std::array<QCheckBox*, 4> ChB_Residual{};
  TISpinEdit* ISE_Days;
  QLabel* Lbl_Message;
  std::array<TGraphWidget*, 4> FGraphs{};
};

}  // namespace verda::ui
