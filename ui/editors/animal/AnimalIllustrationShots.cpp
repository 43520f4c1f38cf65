// Pictures of the animal editor's illustrations for the screenshot run: each illustration drawn for
// the built-in sheep, cattle and dairy sets, and each view of the lactation illustration.
#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "io/VDFrmOptions.h"
#include "ui/Screenshots.h"
#include "ui/editors/animal/GrowthGraphs.h"
#include "ui/editors/animal/IntakeGraphs.h"
#include "ui/editors/animal/LactationGraphs.h"
#include "ui/editors/animal/TrampleGraph.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

// One options object, built on the first call and kept for the program's life, serves every
// screenshot graph, so the pointers the graphs hold stay valid.
TVDFrmOptions& ShotOptions() {
  static TVDFrmOptions options(1);
  return options;
}

// A window of the size the illustration has on its page, captioned with the set's name.
std::unique_ptr<QWidget> Host(QWidget* content, Integer set, const char* what, int width, int height) {
  auto host = std::make_unique<QWidget>();
  auto* column = new QVBoxLayout(host.get());
  column->addWidget(content);
  // The caption reads "<set's name> - <what>", with the name taken from the Names list at index
  // set.
  host->setWindowTitle(QString("%1 - %2").arg(QString::fromStdString(TKWanimal(set).Names()[static_cast<std::size_t>(set)]), what));
  host->resize(width, height);
  return host;
}

std::unique_ptr<QWidget> Growth(Integer set, bool weightView, bool mature) {
  auto* w = new TGrowthGraphs(&ShotOptions());
  const TKWanimal animal(set);
  // The check boxes are set before ResetDays because the default day count depends on Mature.
  // Excess fat is disabled at maturity, as it is in MatureClicked.
  w->ChB_Mature->setChecked(mature);
  w->ChB_ExcessFat->setEnabled(!mature);
  w->RB_GrWeight->setChecked(weightView);
  w->ResetDays(animal.Params());
  // The constructor hides the month labels; these pictures show them.
  w->ShowMonthLabels(true);
  w->Draw(animal);
  return Host(w, set, mature ? "Growth at maturity" : "Growth from birth", 900, 640);
}

std::unique_ptr<QWidget> Intake(Integer set) {
  auto* w = new TIntakeGraphs(&ShotOptions());
  w->Draw(TKWanimal(set));
  return Host(w, set, "Intake responses", 900, 420);
}

std::unique_ptr<QWidget> IntakeAge(Integer set) {
  auto* w = new TIntakeAgeGraph(&ShotOptions());
  w->Draw(TKWanimal(set));
  return Host(w, set, "Early growth intake", 600, 400);
}

// view is a pointer to a member that picks which radio button to check; cumulative ticks the milk
// sum box. The widget is returned without an owner, and the caller must place it in a host.
TLactationGraphs* Lactation(Integer set, QRadioButton* TLactationGraphs::*view, bool cumulative) {
  auto* w = new TLactationGraphs(&ShotOptions());
  const TKWanimal animal(set);
  (w->*view)->setChecked(true);
  w->ChB_MilkSum->setChecked(cumulative);
  // The forage defaults are set before Draw so that the drawing uses them.
  w->SetForageDefaults(animal);
  w->Draw(animal);
  return w;
}

std::unique_ptr<QWidget> Foetus(Integer set) {
  TLactationGraphs* lactation = Lactation(set, &TLactationGraphs::RB_PregLact_Wt, false);
  // Only the foetus graph goes into the host's layout, which moves it out of the lactation widget.
  auto host = Host(lactation->Gr_W_foetus(), set, "Foetus weight", 600, 400);
  // The host then owns the rest of the lactation widget, so it is freed with the window. It is
  // hidden so that only the graph shows.
  lactation->setParent(host.get());
  lactation->hide();
  return host;
}

std::unique_ptr<QWidget> Trample(Integer set) {
  auto* w = new TTrampleGraph(&ShotOptions());
  w->Draw(TKWanimal(set));
  return Host(w, set, "Trampling", 600, 400);
}

struct TLactationView {
  const char* Name;
  QRadioButton* TLactationGraphs::*Button;
  bool Cumulative;
};

// Built by a lambda that is called once while this file's statics are initialised, so every shot
// is registered before the program runs. Each of sets 1..3 gets 11 shots: six illustrations, four
// lactation views and trampling. Names look like "AnimalIllustration-Cattle-4-Intake". Element 0
// of sets is never read.
const bool registered = [] {
  const char* sets[] = {"", "Sheep", "Cattle", "Dairy"};
  const TLactationView views[] = {{"Weight", &TLactationGraphs::RB_PregLact_Wt, false},
                                  {"Energy", &TLactationGraphs::RB_PregLact_ME, false},
                                  {"Intake", &TLactationGraphs::RB_PregLact_Ilact, true},
                                  {"FCE", &TLactationGraphs::RB_PregLact_FCE, false}};
  for (Integer set = 1; set <= 3; ++set) {
    const std::string prefix = std::string("AnimalIllustration-") + sets[set] + "-";
    TShotRegistration(prefix + "1-GrowthTime", [set](TFrmVerda&) { return Growth(set, false, false); });
    TShotRegistration(prefix + "2-GrowthWeight", [set](TFrmVerda&) { return Growth(set, true, false); });
    TShotRegistration(prefix + "3-GrowthMature", [set](TFrmVerda&) { return Growth(set, false, true); });
    TShotRegistration(prefix + "4-Intake", [set](TFrmVerda&) { return Intake(set); });
    TShotRegistration(prefix + "5-EarlyGrowth", [set](TFrmVerda&) { return IntakeAge(set); });
    TShotRegistration(prefix + "6-Foetus", [set](TFrmVerda&) { return Foetus(set); });
    for (const TLactationView& v : views)
      TShotRegistration(prefix + "7-Lactation" + v.Name, [set, v](TFrmVerda&) {
        return Host(Lactation(set, v.Button, v.Cumulative), set, "Lactation and pregnancy", 900, 660);
      });
    TShotRegistration(prefix + "8-Trampling", [set](TFrmVerda&) { return Trample(set); });
  }
  return true;
}();

}  // namespace

}  // namespace verda::ui
