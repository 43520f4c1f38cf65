// A panel on a page of the plant editor drawing the response functions the page's parameters
// shape: its graphs, and where a graph offers them, the choice of what it is drawn against and the
// environment it is drawn at. The editor draws it again whenever the plant's parameters change.
#pragma once

#include <string>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "model/KWPlant.h"

class QButtonGroup;
class QFormLayout;
class QVBoxLayout;

namespace verda {
class TKWGraph2;
class TVDGraphOptions;
}  // namespace verda

namespace verda::ui {

class TGraphWidget;
class TSSpinEdit;

class TPlantGraphPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TPlantGraphPanel(const TVDGraphOptions* options, QWidget* parent = nullptr);

  // Draws every graph of the panel for the plant as it now is.
  virtual void Draw(const TKWPlant& plant) = 0;
  // A set was loaded: inputs that start from the set's own values take them.
  virtual void Loaded(const TKWPlant& /*plant*/) {}
  const std::vector<TGraphWidget*>& Graphs() const { return FGraphs; }

 signals:
  // One of the panel's own inputs or choices changed (not a parameter of the plant).
  void InputsChanged();

 protected:
  TGraphWidget* AddGraph(const char* title, const char* xLegend, const char* yLegend);
  // A row of radio buttons, the first checked; their ids are their positions.
  QButtonGroup* AddChoice(const QStringList& items);
  // A number the graphs are drawn at, in a form above the graphs.
  TSSpinEdit* AddInput(const QString& caption, double min, double max, double step, double value);

 private:
  const TVDGraphOptions* FOptions;
  QVBoxLayout* FColumn;
  QFormLayout* FInputs = nullptr;
  std::vector<TGraphWidget*> FGraphs;
};

// n points evenly spaced from a to b (both included).
std::vector<double> Samples(double a, double b, int n);

// A curve to draw: its key text and its points (x[j], y[j]).
struct TCurve {
  std::string Key;
  std::vector<double> x, y;
};
// The graph holds these curves and no others, and is drawn again.
void SetCurves(TGraphWidget& graph, const std::vector<TCurve>& curves);

}  // namespace verda::ui
