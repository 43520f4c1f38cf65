/*
 * Makes graph widgets for the animal illustrations and fills them from the engine's illustration
 * curves. TAnimalIllustration keeps a copy of the last animal it drew. Redraw takes a fresh animal
 * from the source when one is set, and otherwise the copy, and subclasses do the drawing in
 * DrawAnimal.
 */
#include "ui/editors/animal/AnimalIllustration.h"

#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

TGraphWidget* NewIllustrationGraph(const TIllustrationFrame& frame, const TVDGraphOptions* options, QWidget* parent) {
  auto* w = new TGraphWidget(parent);
  w->SetGraphOptions(options);
  w->SetCurveSwitching(false);
  w->setMinimumSize(260, 200);
  TKWGraph2& g = w->Graph();
  // With an empty title, the title is hidden and the y legend names the widget for accessibility.
  const bool titled = frame.Title[0] != '\0';
  g.SetTitle(frame.Title);
  g.SetShowTitle(titled);
  g.SetXLegend(frame.XLegend);
  g.SetYLegend(frame.YLegend);
  g.SetXZeroOrigin(frame.XZeroOrigin);
  g.SetYZeroOrigin(frame.YZeroOrigin);
  g.SetXRangeMn(frame.XRangeMn);
  g.SetYRangeMn(frame.YRangeMn);
  // The graph starts with no curves; FillGraph sets them.
  g.SetNoCurves(0);
  w->setAccessibleName(titled ? frame.Title : frame.YLegend);
  return w;
}

void FillGraph(TGraphWidget& graph, const TIllustration& ill, std::initializer_list<int> colours, bool key) {
  TKWGraph2& g = graph.Graph();
  g.Clear();
  g.LimitPoints = false;
  g.SetXLegend(ill.XLegend);
  g.SetYLegend(ill.YLegend);
  g.SetNoCurves(static_cast<Integer>(ill.Curves.size()));
  // NoPts is the last point index, so 11 X values give 10. Every curve's Y needs at least as many
  // values as X.
  g.SetNoPts(static_cast<Integer>(ill.X.size()) - 1);
  std::vector<std::string> keys;
  const int* colour = colours.begin();
  for (std::size_t k = 0; k < ill.Curves.size(); ++k) {
    const int cn = static_cast<int>(k) + 1;
    // When colours runs out before the curves do, the remaining curves keep whatever colour the
    // graph already has.
    if (colour != colours.end()) g.SetLineColor(cn, graph.LC(*colour++));
    const std::vector<double>& y = ill.Curves[k].Y;
    // Stops at MaxGraphPoint as well, because the graph's arrays go no further.
    for (int i = 0; i < static_cast<int>(ill.X.size()) && i <= MaxGraphPoint; ++i) {
      g.x[cn][i] = static_cast<Single>(ill.X[static_cast<std::size_t>(i)]);
      g.y[cn][i] = static_cast<Single>(y[static_cast<std::size_t>(i)]);
    }
    keys.push_back(ill.Curves[k].Key);
  }
  g.SetKeyText(keys);
  g.SetShowKey(key);
  graph.ShowAllCurves();
  graph.DrawGraph();
}

TAnimalIllustration::TAnimalIllustration(const TVDGraphOptions* options, QWidget* parent)
    : QWidget(parent), FOptions(options) {}

TAnimalIllustration::~TAnimalIllustration() = default;

void TAnimalIllustration::Draw(const TKWanimal& animal) {
  // Keeps a copy of the animal, so Redraw without a source can draw it again.
  FLast = std::make_unique<TKWanimal>(animal);
  DrawAnimal(animal);
}

void TAnimalIllustration::Redraw() {
  if (FSource) {
    // Goes through Draw so that the fresh animal replaces the stored copy.
    Draw(FSource());
  } else if (FLast != nullptr) {
    DrawAnimal(*FLast);
  }
}

}  // namespace verda::ui
