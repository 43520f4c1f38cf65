/*
 * Builds the trampling illustration, a single graph filled from TrampleIllustration for the
 * animal. It also provides two helpers for the trampling controls: a caption naming the stock
 * density, and a rule that limits each of the two fraction spin edits by the other's value.
 */
#include "ui/editors/animal/TrampleGraph.h"

#include <QVBoxLayout>

#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"

namespace verda::ui {

namespace {

constexpr TIllustrationFrame TrampleFrame{"Trampling function", "Stock density, animals / ha",
                                          "% dead trampled / day", true, true, 1, 0.1f};

}  // namespace

TTrampleGraph::TTrampleGraph(const TVDGraphOptions* options, QWidget* parent) : TAnimalIllustration(options, parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  Gr_fn_trample = NewIllustrationGraph(TrampleFrame, options, this);
  column->addWidget(Gr_fn_trample);
}

void TTrampleGraph::DrawAnimal(const TKWanimal& animal) {
  FillGraph(*Gr_fn_trample, TrampleIllustration(animal), {}, false);
}

QString TrampleCaption(Single stockDensity) {
  return "Daily % trampling of standing dead at " + QString::number(static_cast<double>(stockDensity)) +
         " animals / ha";
}

// For example, with second at 20 and first at 5, first's maximum becomes 19 and second's minimum
// becomes 6. Each limit is taken from the other control's current value, so the function must be
// called again after either value changes.
void KeepTrampleLimits(TISpinEdit& first, TISpinEdit& second) {
  first.SetMaxValue(second.Value() - 1);
  second.SetMinValue(first.Value() + 1);
}

}  // namespace verda::ui
