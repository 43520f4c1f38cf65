/*
 * Builds two illustration widgets for the animal editor. The first puts the intake scale factors
 * against pasture dry weight and against digestibility side by side, with the "Mature intake"
 * label below them. The second shows the scale factor against age on its own. Every drawing method
 * computes an IntakeIllustration for the animal and copies one or more of its curves into the
 * graphs through FillGraph. The partial draw methods refresh only one response, while DrawAnimal
 * refreshes both graphs and the label.
 */
#include "ui/editors/animal/IntakeGraphs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

constexpr TIllustrationFrame PastureFrame{"Intake dry weight scale factor", "Pasture dry weight", "Scale factor",
                                          true, true, 1, 0.1f};
constexpr TIllustrationFrame DigestibilityFrame{"Intake digestibility scale factor", "Digestibility, %",
                                                "Scale factor", true, true, 0.1f, 0.1f};
constexpr TIllustrationFrame AgeFrame{"Intake dry weight scale factor", "Days since birth", "Scale factor", true,
                                      true, 1, 0.1f};

}  // namespace

TIntakeGraphs::TIntakeGraphs(const TVDGraphOptions* options, QWidget* parent) : TAnimalIllustration(options, parent) {
  auto* column = new QVBoxLayout(this);
  auto* graphs = new QHBoxLayout;
  Gr_I_Wpas_sf = NewIllustrationGraph(PastureFrame, options, this);
  Gr_I_Wpas_sf->setAccessibleName("Intake pasture dry weight scale factor");
  Gr_I_dig_sf = NewIllustrationGraph(DigestibilityFrame, options, this);
  graphs->addWidget(Gr_I_Wpas_sf);
  graphs->addWidget(Gr_I_dig_sf);
  // Stretch 1 gives the row of graphs all the spare height, so the label keeps its natural height
  // below them.
  column->addLayout(graphs, 1);
  Lbl_MatureIntake = Named(new QLabel(this), "Mature intake");
  column->addWidget(Lbl_MatureIntake);
}

void TIntakeGraphs::DrawPastureResponse(const TKWanimal& animal) {
  // The whole intake illustration is computed here, but only its pasture curve is used.
  FillGraph(*Gr_I_Wpas_sf, IntakeIllustration(animal).PastureMass, {}, false);
}

void TIntakeGraphs::DrawDigestibilityResponse(const TKWanimal& animal) {
  const TIntakeIllustration g = IntakeIllustration(animal);
  FillGraph(*Gr_I_dig_sf, g.Digestibility, {}, false);
  // Only this partial draw and DrawAnimal update the label, so redrawing the pasture response
  // alone leaves it unchanged.
  Lbl_MatureIntake->setText(QString::fromStdString(g.LabelMatureIntake));
}

void TIntakeGraphs::DrawAnimal(const TKWanimal& animal) {
  const TIntakeIllustration g = IntakeIllustration(animal);
  FillGraph(*Gr_I_Wpas_sf, g.PastureMass, {}, false);
  FillGraph(*Gr_I_dig_sf, g.Digestibility, {}, false);
  Lbl_MatureIntake->setText(QString::fromStdString(g.LabelMatureIntake));
}

TIntakeAgeGraph::TIntakeAgeGraph(const TVDGraphOptions* options, QWidget* parent)
    : TAnimalIllustration(options, parent) {
  auto* column = new QVBoxLayout(this);
  // Zero margins let the single graph fill the widget edge to edge.
  column->setContentsMargins(0, 0, 0, 0);
  Gr_Iage = NewIllustrationGraph(AgeFrame, options, this);
  Gr_Iage->setAccessibleName("Intake age scale factor");
  column->addWidget(Gr_Iage);
}

void TIntakeAgeGraph::DrawAnimal(const TKWanimal& animal) {
  FillGraph(*Gr_Iage, IntakeIllustration(animal).Age, {}, false);
}

}  // namespace verda::ui
