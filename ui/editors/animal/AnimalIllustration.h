// What the animal editor's illustrations share: the working animal they are drawn from, and graphs
// with fixed frames filled from the engine's illustration curves in the user's line colours.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include <QWidget>

#include "model/AnimalIllustrations.h"

namespace verda {
class TVDGraphOptions;
}

namespace verda::ui {

class TGraphWidget;

// A graph's fixed settings: title (none when empty), legends, zero origins and smallest ranges.
struct TIllustrationFrame {
  const char* Title;
  const char* XLegend;
  const char* YLegend;
  bool XZeroOrigin, YZeroOrigin;
  Single XRangeMn, YRangeMn;
};

// A graph for an illustration, named after its title or y legend, with the user's screen settings
// and a pop-up that copies the graph or its data.
TGraphWidget* NewIllustrationGraph(const TIllustrationFrame& frame, const TVDGraphOptions* options, QWidget* parent);

// Clears the graph and copies the illustration's points and curves into it, curve k in the user's
// colour LC(colours[k]); the key shows the curves' keys. The axes are scaled on all points.
void FillGraph(TGraphWidget& graph, const TIllustration& ill, std::initializer_list<int> colours, bool key);

class TAnimalIllustration : public QWidget {
  Q_OBJECT

 public:
  // The owner moves its controls into the working animal and returns it.
  using TAnimalSource = std::function<const TKWanimal&()>;

  TAnimalIllustration(const TVDGraphOptions* options, QWidget* parent);
  ~TAnimalIllustration() override;

  // Where the illustration's own settings take the animal from when they redraw it; without a
  // source, the animal last drawn.
  void SetAnimalSource(TAnimalSource source) { FSource = std::move(source); }

  // Computes the illustration for the animal and draws it.
  void Draw(const TKWanimal& animal);
  // Draws again from the animal source.
  void Redraw();

 protected:
  virtual void DrawAnimal(const TKWanimal& animal) = 0;
  const TVDGraphOptions* Options() const { return FOptions; }

 private:
  const TVDGraphOptions* FOptions;
  TAnimalSource FSource;
  std::unique_ptr<TKWanimal> FLast;
};

}  // namespace verda::ui
