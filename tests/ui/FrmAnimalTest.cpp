// The animal editor driven as a user would: every parameter through its control into the set and
// back, what each control's edit redraws and whether it marks the set changed, the question on
// changing a changed set, the comparison table's rows, and the state the window opens in.
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QWheelEvent>

#include "AccessibleNames.h"
#include "EditorTestHelp.h"
#include "WidgetTestHelp.h"
#include "io/ParamSetFiles.h"
#include "io/ParamSetFilesLibrary.h"
#include "ui/editors/FrmAnimal.h"
#include "ui/editors/animal/GrowthGraphs.h"
#include "ui/editors/animal/LactationGraphs.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui::test {

namespace {

using I = TIllustrationKind;

// The fixture's options, prompter and dir members are shared by every test below: the editors are
// built on options, the questions and messages are checked and answered through prompter, and
// files are written under dir.
class FrmAnimalTest : public EditorTest {};

// Keyboard and focus-driven edits need the editor to be the active window, so every test asserts
// on this result. It is false when the window does not become active within the wait's default
// timeout.
bool ShowActive(QWidget& w) {
  w.show();
  w.activateWindow();
  return QTest::qWaitForWindowActive(&w);
}

// Page numbers are 1-based: page 2 looks up caption index 1. The search runs through child entries
// too, matching the whole caption, and it returns the first match. It returns nullptr when no
// entry carries the caption.
QTreeWidgetItem* PageItem(TFrmAnimal& e, int page) {
  const QString caption = QString::fromUtf8(AnimalPageCaptions()[static_cast<std::size_t>(page - 1)]);
  const auto found = e.PageTree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

void GoToPage(TFrmAnimal& e, int page) {
  // Sub-pages such as page 3 under page 2 can only be clicked once their parent is expanded, so
  // the whole tree is opened first.
  e.PageTree()->expandAll();
  ClickItem(e.PageTree(), PageItem(e, page));
}

// The value typed into a control: within its limits and away from the sets' values. The first
// trampling fraction stays below the second, which the controls enforce.
QString TypedText(const TAnimalField& f, QAbstractSpinBox* box) {
  // The two trampling fractions get fixed values. Their spread of 5 against 60 keeps the first
  // below the second whatever range each control has at the time.
  const std::string name = f.Name;
  if (name == "ISE_tf_f_1") return "5";
  if (name == "ISE_tf_f_2") return "60";
  // Any other field gets 37% of its range. For example, limits 10 and 20 give 13.7, which a
  // TSSpinEdit with one decimal shows as "13.7" and an integer control as "14".
  const double v = f.Min + (f.Max - f.Min) * 0.37;
  if (auto* s = qobject_cast<TSSpinEdit*>(box)) return QString::number(v, 'f', s->Decimals());
  return QString::number(std::lround(v));
}

double Stored(const TAnimalField& f, TAnimalParams p) {
  // The pointer points into the copy p, so it is read before the function returns. Whole fields
  // are read as Integer and all others as Single.
  const void* at = f.At(p);
  return f.Type == TAnimalFieldType::Whole ? *static_cast<const Integer*>(at) : *static_cast<const Single*>(at);
}

TEST_F(FrmAnimalTest, EveryParameterGoesThroughItsControlIntoTheSavedSetAndBack) {
  TFrmAnimal e(*options);
  e.Prepare();
  ASSERT_TRUE(ShowActive(e));
  const auto& fields = AnimalFields();
  std::vector<QString> typed(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    GoToPage(e, fields[i].Page);
    auto* box = static_cast<QAbstractSpinBox*>(e.FieldControl(i));
    typed[i] = TypedText(fields[i], box);
    // The check before typing proves that the typed text replaced a different value, so the test
    // cannot pass on a control that never changed.
    ASSERT_NE(box->text(), typed[i]) << fields[i].Name;
    TypeInto(box, typed[i]);
    EXPECT_EQ(box->text(), typed[i]) << fields[i].Name;
  }
  // With the set saved, there is no question and no changed mark left, so switching sets below
  // asks nothing.
  Click(e, "Save");  // "*Sheep" saved as the user-defined set "Sheep": no file of that name yet
  ASSERT_TRUE(prompter.Questions().empty());
  ASSERT_FALSE(e.Dirty());
  // Saving moved every control into the set, the methane ones too (their edits move nothing).
  const TAnimalParams edited = e.Animal().Params();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Controls show a field scaled by Scale, so "37" typed into a field with scale 100 is expected
    // as 0.37. The tolerance is relative to the value, with a floor of 1e-6 for values below 1.
    const double expected = typed[i].toDouble() / fields[i].Scale;
    EXPECT_NEAR(Stored(fields[i], edited), expected, 1e-6 * std::max(1.0, std::abs(expected))) << fields[i].Name;
  }
  // Switching to another set and back makes the user-defined set load again from its file rather
  // than from what the editor holds.
  ClickItem(e.SetList(), e.SetItem(0, 1));
  ASSERT_EQ(e.Animal().Params().Wb, 50.0f);  // *Cattle
  ClickItem(e.SetList(), e.SetItem(1, 0));
  ASSERT_EQ(e.SetItem(1, 0)->text(0), "Sheep");
  // The set file does not hold the lactose energy density and the methane reference fibre: a set
  // read from its file has the built-in values.
  const std::set<std::string> notStored = {"SSE_E_Lactose", "ISE_f_F_CH4_ref"};
  const TAnimalParams read = e.Animal().Params();
  // Built-in set 1 is the one the comparison test below puts under "*Sheep". It supplies the
  // values expected for the fields the file leaves out.
  const TAnimalParams builtIn = TKWanimal(1).Params();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TAnimalField& f = fields[i];
    const bool stored = notStored.count(f.Name) == 0;
    const double expected = stored ? typed[i].toDouble() / f.Scale : Stored(f, builtIn);
    EXPECT_NEAR(Stored(f, read), expected, 1e-6 * std::max(1.0, std::abs(expected))) << f.Name;
    if (stored) {
      // The fields left out of the file show the built-in value, so only the stored ones are
      // checked against what was typed.
      EXPECT_EQ(static_cast<QAbstractSpinBox*>(e.FieldControl(i))->text(), typed[i]) << f.Name;
    }
  }
}

// What an edit of each control does: the illustration it redraws (None: nothing redrawn) and
// whether the set is marked changed.
struct TEventCase {
  // This is a control's object name, looked up with findChild.
  const char* Name;
  // None means that no IllustrationRequested signal is expected.
  I Redraws;
  // This is the expected Dirty() state after a single edit on a freshly opened editor.
  bool Changes;
};

// The entries cover the parameter controls and then the illustration settings. Trampling and
// methane controls redraw at most and leave the set unchanged, as the trampling test below also
// shows for Dirty().
const TEventCase EventTable[] = {
    {"SSE_Wb", I::Growth, true},           {"SSE_Wmx", I::Growth, true},
    {"SSE_Fmn_frac", I::Growth, true},     {"SSE_Fmx_opt_frac", I::Growth, true},
    {"SSE_Fmx_mx_frac", I::Growth, true},  {"SSE_W_H2P", I::Growth, true},
    {"SSE_mu_Pg", I::Growth, true},        {"SSE_k_P", I::Growth, true},
    {"SSE_k_Fg", I::Growth, true},         {"SSE_k_Fd", I::Growth, true},
    {"SSE_al_travel", I::Growth, true},    {"SSE_dW_F_mx_mature", I::Growth, true},
    {"SSE_E_P", I::Growth, true},          {"SSE_E_F", I::Growth, true},
    {"SSE_Y_Pg", I::Growth, true},         {"SSE_Y_Fg", I::Growth, true},
    {"SSE_Y_Pd", I::Growth, true},         {"SSE_Y_Fd", I::Growth, true},
    {"SSE_E_UN", I::Growth, true},         {"SSE_muB", I::Growth, true},
    {"SSE_E_Lactose", I::Lactation, true}, {"SSE_Wpas_h_I", I::Pasture, true},
    {"SSE_q_pas_I", I::Pasture, true},     {"ISE_dig_ref", I::Digestibility, true},
    {"ISE_dig_h", I::Digestibility, true}, {"SSE_q_dig_I", I::Digestibility, true},
    {"ISE_fF_mn", I::None, true},          {"SSE_gam_sub", I::None, true},
    {"ISE_Intake_days_mx", I::Age, true},  {"SSE_Intake_days_sf", I::Age, true},
    {"ISE_tau_preg", I::Lactation, true},  {"ISE_lam_preg", I::Lactation, true},
    {"ISE_n_foetus", I::Lactation, true},  {"ISE_lact_days", I::Lactation, true},
    {"ISE_Ilact_dymx", I::Lactation, true}, {"SSE_Ilact_mx_sf", I::Lactation, true},
    {"SSE_Ilact_al_1", I::Lactation, true}, {"SSE_Ilact_al_2", I::Lactation, true},
    {"ISE_Flact_dy0", I::Lactation, true}, {"SSE_dWfd_lact_mx", I::Lactation, true},
    {"SSE_fFat_milk", I::Lactation, true}, {"SSE_fProtein_milk", I::Lactation, true},
    {"SSE_fLactose_milk", I::Lactation, true}, {"ISE_Y_L", I::Lactation, true},
    {"SSE_rho_milk", I::Lactation, true},  {"ISE_dig_milk", I::Lactation, true},
    {"ISE_tf_f_1", I::Trampling, false},   {"ISE_tf_f_2", I::Trampling, false},
    {"ISE_Urine_events", I::None, true},   {"SSE_Urine_area", I::None, true},
    {"SSE_lam_CH4_ref", I::None, false},   {"ISE_f_F_CH4_ref", I::None, false},
    // The illustrations' own settings: they redraw and never mark the set changed.
    {"SSE_MEintakeFrac_Growth", I::Growth, false}, {"ISE_dy_mx", I::Growth, false},
    {"RB_GrWeight", I::Growth, false},     {"ChB_Mature", I::Growth, false},
    {"ChB_ExcessFat", I::Growth, false},   {"ISE_Lact_Frg_fP", I::Lactation, false},
    {"ISE_Lact_Frg_fF", I::Lactation, false}, {"ISE_Lact_Frg_digF", I::Lactation, false},
    {"RB_PregLact_ME", I::Lactation, false}, {"RB_PregLact_FCE", I::Lactation, false},
    {"ChB_MilkSum", I::Lactation, false},
};

// The page a control lies on: its scroll area's tree entry.
void ShowPageOf(TFrmAnimal& e, QWidget* control) {
  // Page 13, the comparison table, is not searched. The pages are clicked in turn until the
  // control becomes visible, and an unfound control fails the test without stopping it.
  e.PageTree()->expandAll();
  for (int page = 1; page <= 12; ++page) {
    ClickItem(e.PageTree(), PageItem(e, page));
    if (control->isVisible()) return;
  }
  ADD_FAILURE() << "no page shows " << control->objectName().toStdString();
}

// One edit of the control as a user makes it: an arrow (away from the limit the value sits at),
// typing and leaving, or a click.
void EditOnce(QWidget* c, bool arrow) {
  // Each kind of control gets the one edit its type allows. A widget of any other type is left
  // untouched, and the test then sees no redraw and no change.
  if (auto* b = qobject_cast<QCheckBox*>(c)) {
    ClickBox(b);
  } else if (auto* r = qobject_cast<QRadioButton*>(c)) {
    // The click lands 8 pixels in from the left edge, on the indicator rather than the label's far
    // end.
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));
  } else if (auto* s = qobject_cast<TSSpinEdit*>(c)) {
    // The edit steps up unless the value sits at its maximum. With equal limits it still steps up,
    // since neither direction can move it.
    const bool up = s->MaxValue() == s->MinValue() || s->Value() < s->MaxValue();
    if (arrow) ClickArrow(s, up);
    else TypeInto(s, QString::number(double(s->Value()) + (up ? 1 : -1) * double(s->Increment()), 'f', s->Decimals()));
  } else if (auto* n = qobject_cast<TISpinEdit*>(c)) {
    const bool up = n->MaxValue() == n->MinValue() || n->Value() < n->MaxValue();
    if (arrow) ClickArrow(n, up);
    else TypeInto(n, QString::number(n->Value() + (up ? 1 : -1)));
  }
}

TEST_F(FrmAnimalTest, EachEditRedrawsItsIllustrationAndMarksTheSetChangedOnlyWhereItShould) {
  for (bool arrow : {true, false}) {
    for (const TEventCase& c : EventTable) {
      // Check boxes and radio buttons are only clicked, so their names are recognised by prefix
      // and they run once, in the arrow pass.
      const bool clicked = std::string(c.Name).rfind("RB_", 0) == 0 || std::string(c.Name).rfind("ChB_", 0) == 0;
      if (!arrow && clicked) continue;
      SCOPED_TRACE(std::string(c.Name) + (arrow ? " arrow" : " typed"));
      // A new editor for each case keeps the changed mark and any redraw from one edit out of the
      // next case.
      TFrmAnimal e(*options);
      e.Prepare();
      ASSERT_TRUE(ShowActive(e));
      QWidget* control = e.findChild<QWidget*>(c.Name);
      ASSERT_NE(control, nullptr);
      ShowPageOf(e, control);
      std::multiset<I> redrawn;
      // The connection is made after the page switch, so the redraws from showing the page are not
      // counted. Being a multiset, it also fails a case that redraws the right illustration twice.
      QObject::connect(&e, &TFrmAnimal::IllustrationRequested, &e, [&](I kind) { redrawn.insert(kind); });
      EditOnce(control, arrow);
      EXPECT_EQ(e.Dirty(), c.Changes);
      const std::multiset<I> expected = c.Redraws == I::None ? std::multiset<I>{} : std::multiset<I>{c.Redraws};
      EXPECT_EQ(redrawn, expected);
    }
  }
}

// The illustrations sit on their pages and follow the edits: the growth graphs start at the birth
// weight typed, the foetus graph of the lactation year is on the pregnancy page.
TEST_F(FrmAnimalTest, TheGraphsOnThePagesFollowTheEdits) {
  TFrmAnimal e(*options);
  e.Prepare();
  ASSERT_TRUE(ShowActive(e));
  GoToPage(e, 2);
  ASSERT_TRUE(e.Growth()->Gr_wt->isVisible());
  // Curve 1 at point 0 is the first point of the weight graph, and the typed birth weight moves it
  // at once.
  EXPECT_EQ(e.Growth()->Gr_wt->Graph().y[1][0], 6.0f);  // "Total" at birth: the sheep's birth weight
  TypeInto(e.findChild<TSSpinEdit*>("SSE_Wb"), "8");
  EXPECT_EQ(e.Growth()->Gr_wt->Graph().y[1][0], 8.0f);
  GoToPage(e, 7);
  // The foetus graph shows on page 7 and the combined pregnancy and lactation graph on page 8.
  // Each page hides the other page's graph.
  EXPECT_TRUE(e.Lactation()->Gr_W_foetus()->isVisible());
  EXPECT_FALSE(e.Lactation()->Gr_PregLact->isVisible());
  GoToPage(e, 8);
  EXPECT_TRUE(e.Lactation()->Gr_PregLact->isVisible());
  EXPECT_GT(e.Lactation()->Gr_PregLact->Graph().NoCurves(), 0);
}

// A wheel turn reaches the control under the pointer even when another control (the page tree)
// has the focus and receives it; with no control under the pointer it is dropped.
TEST_F(FrmAnimalTest, TheWheelTurnsTheControlUnderThePointer) {
  TFrmAnimal e(*options);
  e.Prepare();
  ASSERT_TRUE(ShowActive(e));
  GoToPage(e, 2);
  auto* wb = e.findChild<TSSpinEdit*>("SSE_Wb");
  // Focus goes to the page tree so the wheel event lands on a control other than the spin edit.
  // The editor must route it by the pointer's global position.
  e.PageTree()->setFocus();
  const auto turn = [&e](QPointF global) {
    // The local position is unused by the routing. The vertical angle delta of 120 is one wheel
    // notch, which moves the birth weight one increment from 6.0 to 6.1.
    QWheelEvent wheel(QPointF(5, 5), global, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(e.PageTree()->viewport(), &wheel);
  };
  // The pointer is put on the spin edit's centre.
  turn(QPointF(wb->mapToGlobal(wb->rect().center())));
  EXPECT_EQ(wb->Value(), 6.1f);
  EXPECT_EQ(e.Animal().Params().Wb, 6.1f);
  EXPECT_TRUE(e.Dirty());
  // The global point lies far outside the window, so no control is under the pointer and the value
  // stays put.
  turn(QPointF(e.mapToGlobal(QPoint(-500, -500))));
  EXPECT_EQ(wb->Value(), 6.1f);
}

TEST_F(FrmAnimalTest, MatureSetsTheGrowthDaysAndExcessFatResetsTheIntakeScale) {
  TVDFrmOptions all(0);  // the variant with the three built-in sets
  TFrmAnimal e(all);
  e.Prepare();
  ASSERT_TRUE(ShowActive(e));
  GoToPage(e, 2);
  auto* days = e.findChild<TISpinEdit*>("ISE_dy_mx");
  auto* mature = e.findChild<QCheckBox*>("ChB_Mature");
  auto* excess = e.findChild<QCheckBox*>("ChB_ExcessFat");
  auto* scale = e.findChild<TSSpinEdit*>("SSE_MEintakeFrac_Growth");
  // The growth-day count follows the set: 400 for the sheep and 1500 after switching to the
  // cattle.
  EXPECT_EQ(days->Value(), 400);  // sheep: 60 kg mature
  ClickItem(e.SetList(), e.SetItem(0, 1));
  EXPECT_EQ(days->Value(), 1500);  // cattle: 600 kg
  ClickBox(mature);
  // Mature fixes the days at 365 and turns Excess fat off. Unticking it brings back the set's own
  // 1500.
  EXPECT_EQ(days->Value(), 365);
  EXPECT_FALSE(excess->isEnabled());
  ClickBox(mature);
  EXPECT_EQ(days->Value(), 1500);
  ASSERT_TRUE(excess->isEnabled());
  // The scale is moved off 100 first, so the reset done by the Excess fat click can be seen.
  TypeInto(scale, "40");
  ClickBox(excess);
  EXPECT_EQ(scale->Value(), 100.0f);
  EXPECT_TRUE(e.GrowthSettings().ExcessFat);
}

TEST_F(FrmAnimalTest, TheTramplingLimitsFollowEachOtherAndTheCaptionsNameTheDensities) {
  TFrmAnimal e(*options);
  e.Prepare();
  ASSERT_TRUE(ShowActive(e));
  GoToPage(e, 10);
  auto* first = e.findChild<TISpinEdit*>("ISE_tf_f_1");
  auto* second = e.findChild<TISpinEdit*>("ISE_tf_f_2");
  // The captions name 10 and 100 animals per hectare, while the comparison table's rows for the
  // same parameters read 2 and 20.
  EXPECT_EQ(first->accessibleName(), "Daily % trampling of standing dead at 10 animals / ha");
  EXPECT_EQ(second->accessibleName(), "Daily % trampling of standing dead at 100 animals / ha");
  // The second value is 10, so the first is held at 9 and stored as the fraction 0.09. The
  // second's minimum then stays at 9 + 1 = 10.
  TypeInto(first, "30");  // above the second (10): held one below it
  EXPECT_EQ(e.Animal().Params().tf_f_1, 0.09f);
  EXPECT_EQ(second->MinValue(), 10);
  TypeInto(second, "50");
  TypeInto(first, "30");
  EXPECT_EQ(e.Animal().Params().tf_f_1, 0.3f);
  // Once the first is 30, the second's minimum is 30 + 1 = 31.
  EXPECT_EQ(second->MinValue(), 31);
  // No trampling edit marks the set changed.
  EXPECT_FALSE(e.Dirty());
}

TEST_F(FrmAnimalTest, ChangingAChangedSetAsksAndFollowsEachAnswer) {
  const QString question = "Would you like to save the current parameter set?";
  for (TAnswer answer : {TAnswer::Cancel, TAnswer::No, TAnswer::Yes}) {
    SCOPED_TRACE(static_cast<int>(answer));
    // A fresh fixture for each answer empties the user-defined sets and the prompter's record.
    // Without it, the Yes answer's saved "Sheep" would remain for any later answer.
    TearDown();
    SetUp();
    TFrmAnimal e(*options);
    e.Prepare();
    ASSERT_TRUE(ShowActive(e));
    GoToPage(e, 2);
    TypeInto(e.findChild<TSSpinEdit*>("SSE_Wb"), "7.5");
    ASSERT_TRUE(e.Dirty());
    const std::size_t asked = prompter.Questions().size();
    // The answer is queued before the click that raises the question.
    prompter.AnswerNext(answer);
    ClickItem(e.SetList(), e.SetItem(0, 1));  // *Cattle
    ASSERT_EQ(prompter.Questions().size(), asked + 1);
    EXPECT_EQ(prompter.Questions().back(), question);
    switch (answer) {
      case TAnswer::Cancel:
        // Cancel keeps the sheep set selected with its edit and its changed mark, and no file is
        // written.
        EXPECT_EQ(e.SetList()->currentItem(), e.SetItem(0, 0));
        EXPECT_EQ(e.Animal().Params().Wb, 7.5f);
        EXPECT_TRUE(e.Dirty());
        EXPECT_TRUE(options->UserAnimalFileNames().empty());
        break;
      case TAnswer::No:
        // No drops the edit and loads the cattle set without writing a file.
        EXPECT_EQ(e.SetList()->currentItem(), e.SetItem(0, 1));
        EXPECT_EQ(e.Animal().Params().Wb, 50.0f);
        EXPECT_FALSE(e.Dirty());
        EXPECT_TRUE(options->UserAnimalFileNames().empty());
        break;
      default: {
        // Yes saves the edited sheep as the user set "Sheep" before loading the cattle set.
        // Reloading that set gives back the typed 7.5.
        EXPECT_EQ(e.SetList()->currentItem(), e.SetItem(0, 1));
        EXPECT_EQ(e.Animal().Params().Wb, 50.0f);
        EXPECT_FALSE(e.Dirty());
        ASSERT_EQ(options->UserAnimalFileNames().size(), 1u);
        EXPECT_EQ(e.SetItem(1, 0)->text(0), "Sheep");
        ClickItem(e.SetList(), e.SetItem(1, 0));
        EXPECT_EQ(e.Animal().Params().Wb, 7.5f);
        EXPECT_TRUE(e.ParamSetsChanged());
      }
    }
  }
}

// Saving the built-in "*Cattle" makes the user-defined set "Cattle": silently the first time, after
// the overwrite question (with the stored set's date and model) the second; No keeps the file.
TEST_F(FrmAnimalTest, SavingABuiltInSetAsksOnlyWhenItsUserSetExists) {
  TFrmAnimal e(*options);
  e.Prepare();
  ASSERT_TRUE(ShowActive(e));
  ClickItem(e.SetList(), e.SetItem(0, 1));
  Click(e, "Save");
  ASSERT_TRUE(prompter.Questions().empty());
  ASSERT_EQ(e.SetItem(1, 0)->text(0), "Cattle");
  EXPECT_EQ(e.SetList()->currentItem(), e.SetItem(1, 0));
  // The properties read here are the ones the overwrite question must quote later.
  TFileProps stored;
  TKWanimal read(1);
  ASSERT_TRUE(LoadAnimalFile(options->UserAnimalFileNames().at(0), kwAnimalElement, stored, read));
  EXPECT_EQ(read.Params().Wb, 50.0f);
  EXPECT_EQ(read.Params().Wmx_opt, 600.0f);
  EXPECT_EQ(read.Names().at(0), "Cattle");

  // Reselecting "*Cattle" loads the built-in set again, so the following save targets the existing
  // user set "Cattle".
  ClickItem(e.SetList(), e.SetItem(0, 1));
  GoToPage(e, 2);
  TypeInto(e.findChild<TSSpinEdit*>("SSE_Wb"), "44");
  prompter.AnswerNext(TAnswer::No);
  Click(e, "Save");
  ASSERT_EQ(prompter.Questions().size(), 1u);
  const std::string br = MsgBreak;
  // The question lists name, author, save time and model, each on its own line after a blank line,
  // joined by MsgBreak.
  EXPECT_EQ(prompter.Questions()[0].toStdString(),
            "Overwrite the existing parameter set?" + br + br + "    Name: Cattle" + br + "    Author: " +
                stored.Author + br + "    Last saved: " + stored.dtStr + br + "    Model: " + stored.ModelName +
                " (" + stored.vst + ")");
  // Declining leaves the edit unsaved and still marked. The file keeps the first save's birth
  // weight of 50.
  EXPECT_TRUE(e.Dirty());
  ASSERT_TRUE(LoadAnimalFile(options->UserAnimalFileNames().at(0), kwAnimalElement, stored, read));
  EXPECT_EQ(read.Params().Wb, 50.0f);
}

// Delete of a built-in set says it cannot and loads the set again, edits dropped.
TEST_F(FrmAnimalTest, DeletingABuiltInSetRefusesAndLoadsItAgain) {
  TFrmAnimal e(*options);
  e.Prepare();
  ASSERT_TRUE(ShowActive(e));
  GoToPage(e, 2);
  TypeInto(e.findChild<TSSpinEdit*>("SSE_Wb"), "7");
  ASSERT_TRUE(e.Dirty());
  ASSERT_FALSE(ButtonOf(e, "Delete")->isEnabled());  // offered for user-defined sets only
  // The button is enabled by hand so the handler's own refusal can be driven through a click.
  ButtonOf(e, "Delete")->setEnabled(true);
  Click(e, "Delete");
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].Text, "System defaults cannot be deleted");
  EXPECT_EQ(prompter.Messages()[0].Kind, TMessageKind::Information);
  // After the refusal, the built-in set is loaded again, so the 7 typed is gone from both the set
  // and the control.
  EXPECT_EQ(e.Animal().Params().Wb, 6.0f);
  EXPECT_EQ(e.findChild<TSSpinEdit*>("SSE_Wb")->Value(), 6.0f);
  EXPECT_FALSE(e.Dirty());
}

// Import of a set whose name is taken: the unchanged name overwrites the library file and the set
// becomes the one edited. Export copies the saved file, not the unsaved edits.
TEST_F(FrmAnimalTest, ImportOverwritesUnderTheSameNameAndExportCopiesTheSavedSet) {
  TKWanimal mine(1);
  // An empty return means the save succeeded, leaving a library set named "Flock" made from set 1.
  ASSERT_EQ(SaveSetToLibrary(*options, mine, "Flock", NewFileProps(*options)), "");
  TKWanimal theirs(2);
  // The outside file holds set 2 under the same name, with its own author, so the import's effect
  // can be told apart from the library copy.
  MakeUserSet(theirs, "Flock");
  const fs::path outside = dir / "Flock.anx";
  ASSERT_TRUE(SaveAnimalFile(outside.string(), TFileProps{"RVS", "5.7.0.1", "friend", "3/3/2025; 1.2.3"}, theirs));
  TFrmAnimal e(*options);
  e.Prepare();
  ASSERT_TRUE(ShowActive(e));
  prompter.ChooseFileNext(QString::fromStdString(outside.string()));
  // Keeping the name "Flock" sends the import onto the existing library file instead of adding a
  // second one.
  prompter.NameNext("Flock");
  Click(e, "Import");
  ASSERT_EQ(prompter.NameRequests.size(), 1u);
  EXPECT_EQ(prompter.NameRequests[0].Kind, TNameKind::ImportModule);
  EXPECT_EQ(prompter.FileRequests.at(0).Filter, "Animal file (*.anx);;All files (*)");
  // One file still, now with set 2's values and the outside file's author.
  ASSERT_EQ(options->UserAnimalFileNames().size(), 1u);
  EXPECT_EQ(e.SetList()->currentItem(), e.SetItem(1, 0));
  EXPECT_EQ(e.Animal().Params().Wb, 50.0f);  // the cattle's
  EXPECT_TRUE(e.ParamSetsChanged());
  TFileProps props;
  TKWanimal read(1);
  ASSERT_TRUE(LoadAnimalFile(options->UserAnimalFileNames()[0], kwAnimalElement, props, read));
  EXPECT_EQ(read.Params().Wb, 50.0f);
  EXPECT_EQ(props.Author, "friend");

  GoToPage(e, 2);
  TypeInto(e.findChild<TSSpinEdit*>("SSE_Wb"), "33");
  const fs::path target = dir / "out.anx";
  prompter.ChooseFileNext(QString::fromStdString(target.string()));
  Click(e, "Export");
  // The export suggests the edited set's name as the file name.
  EXPECT_EQ(prompter.FileRequests.at(1).FileName, "Flock.anx");
  std::ifstream a(options->UserAnimalFileNames()[0], std::ios::binary), b(target, std::ios::binary);
  const std::string sa((std::istreambuf_iterator<char>(a)), {}), sb((std::istreambuf_iterator<char>(b)), {});
  EXPECT_FALSE(sa.empty());
  // The exported bytes equal the library file, so the 33 typed after the import reaches neither.
  // The editor still holds it.
  EXPECT_EQ(sa, sb);
  EXPECT_EQ(e.Animal().Params().Wb, 33.0f);
}

// Rows of the comparison table: caption and value (null for headings, labels and empty rows).
struct TRowCase {
  // This is a 0-based row of the grid, with gaps at the headings and empty rows.
  int Row;
  const char* Caption;
  // It turns a set's parameters into the number shown in that row.
  double (*Value)(const TAnimalParams&);
};

// The macro builds a lambda that reads one field and scales it. For example, a stored fraction of
// 0.05 with scale 100 becomes 5, which the table prints as "  5.00". The 1/450 scale turns 900
// into 2.00.
#define P(expr, scale) [](const TAnimalParams& p) { return double(p.expr) * (scale); }
// Captions are compared exactly, so their double spaces and trailing space must stay as written.
const TRowCase ValueRows[] = {
    {4, "Birth weight, kg", P(Wb, 1)},
    {5, "Normal mature weight, kg", P(Wmx_opt, 1)},
    {6, "Fat at birth, also minimum fat, %", P(fFmn, 100)},
    {7, "Fat at normal mature weight, %", P(fFmx_opt, 100)},
    {8, "Fat at maximum mature weight, %", P(fFmx_mx, 100)},
    {9, "Water to protein ratio", P(W_H2P, 1)},
    {11, "Protein Gompertz coefficient, % / day", P(mu_Pg, 100)},
    {12, "Protein degradation, % / day", P(k_P, 100)},
    {13, "Fat growth coefficient, ( % / protein ) / day", P(k_Fg, 100)},
    {14, "Fat degradation coefficient, ( % kg fat / kg protein ) / day", P(k_Fd, 100)},
    {15, "Activity energy, ( MJ / kg ) /  day", P(al_travel, 1)},
    {17, "Max mature fat growth rate, kg / day", P(dW_F_mx_mature, 1)},
    {19, "Protein energy density, MJ / kg", P(E_P, 1)},
    {20, "Fat energy density, MJ / kg", P(E_F, 1)},
    {21, "Efficiency of protein synthesis, %", P(Y_Pg, 100)},
    {22, "Efficiency of fat synthesis, %", P(Y_Fg, 100)},
    {23, "Efficiency of protein degradation, %", P(Y_Pd, 100)},
    {24, "Efficiency of fat degradation, %", P(Y_Fd, 100)},
    {25, "Energy cost of urine, MJ / ( kg urine N )", P(E_UN, 1)},
    {26, "Lactose energy density, MJ / kg ", P(E_Lactose, 1)},
    {28, "Rumen microbial degradation coefficient, % / day", P(muB, 100)},
    {32, "Reference digestibility, %", P(dig_ref, 100)},
    {33, "Digestibility for half maximum intake, %", P(dig_h, 100)},
    {34, "Curvature coefficient", P(q_dig_I, 1)},
    {36, "Reference pasture d.wt", P(Wpas_ref_I, 1.0 / 450)},
    {37, "Pasture d.wt for half maximum intake, t / ha", P(Wpas_h_I, 1.0 / 450)},
    {38, "Curvature coefficient", P(q_pas_I, 1)},
    {40, "Substitution coefficient, kg pasture / kg supplement", P(gam_sub, 1)},
    {42, "Days to full rumen development", P(intake_days_mx, 1)},
    {43, "Curvature coefficient", P(intake_days_sf, 1)},
    {46, "Pregnancy days", P(tau_Preg, 1)},
    {47, "Fraction of preg duration to 50% foetal birth wt, %", P(lam_Preg, 100)},
    {48, "Number of foetuses", P(n_foetus, 1)},
    {52, "Time to full potential intake, days", P(Ilact_dymx, 1)},
    {53, "Maximum intake scale factor", P(Ilact_mx_sf, 1)},
    {54, "Pre-max curvature coefficient", P(Ilact_al_1, 1)},
    {55, "Post-max curvature coefficient", P(Ilact_al_2, 1)},
    {56, "Duration of compulsory fat decay, days", P(Flact_dy0, 1)},
    {57, "Maximum compulsory fat loss, kg / day", P(dWfd_lact_mx, 1)},
    {59, "Milk density, kg / L", P(rho_milk, 1)},
    {60, "Milk fat proportion, %", P(fFat_milk, 100)},
    {61, "Milk protein proportion, %", P(fProtein_milk, 100)},
    {62, "Milk lactose proportion, %", P(fLactose_milk, 100)},
    {63, "Efficiency of milk production, %", P(Y_L, 100)},
    {64, "Milk digestibility, %", P(dig_milk, 100)},
    {67, "Daily % trampling of standing  dead at 2 animals / ha", P(tf_f_1, 100)},
    {68, "Daily % trampling of standing  dead at 20 animals / ha", P(tf_f_2, 100)},
    {71, "Urine events per day", P(Urine_events, 1)},
    {72, "Urine event area, m2", P(Urine_area, 1)},
};
#undef P

// Headings are italic and have no values in any set column.
const std::map<int, const char*> HeadingRows = {
    {2, "Growth"},
    {3, "Animal weight and body composition"},
    {10, "Animal growth"},
    {16, "Potential fat growth in mature animals"},
    {18, "Energy coefficients"},
    {30, "Intake"},
    {31, "Intake in response to digestibility"},
    {35, "Intake in response to available pasture"},
    {39, "Pasture substitution"},
    {41, "Early growth"},
    {45, "Pregnancy"},
    {50, "Lactation"},
    {51, "Lactation scale functions"},
    {58, "Milk composition"},
    {66, "Trampling"},
    {70, "Nitrogen"},
};

TEST_F(FrmAnimalTest, TheComparisonTableLaysOutThreeSetsInItsSeventyFourRows) {
  TVDFrmOptions all(0);
  TFrmAnimal e(all);
  e.Prepare();
  ASSERT_TRUE(ShowActive(e));
  ClickItem(e.PageTree(), PageItem(e, 13));
  QTableWidget* grid = e.Comparison()->Grid();
  // The caption column is filled before any set is displayed. Displaying sets adds columns but
  // never rows.
  ASSERT_EQ(grid->rowCount(), 74);  // the labels are there before any set
  for (int entry : {0, 1, 2}) {
    // Each built-in entry is selected and displayed in turn, filling columns 1 to 3 in that order.
    ClickItem(e.SetList(), e.SetItem(0, entry));
    Click(e, "Display");
  }
  ASSERT_EQ(grid->rowCount(), 74);
  ASSERT_EQ(grid->columnCount(), 4);
  const auto text = [grid](int r, int c) { return grid->item(r, c) != nullptr ? grid->item(r, c)->text() : QString(); };
  const char* names[] = {"*Sheep", "*Cattle", "*Dairy"};
  for (int c = 1; c <= 3; ++c) {
    // Row 0 holds the column's number and row 1 the set's name.
    EXPECT_EQ(text(0, c), QString::number(c));
    EXPECT_EQ(text(1, c), names[c - 1]);
    const TAnimalParams p = TKWanimal(c).Params();
    for (const TRowCase& r : ValueRows) {
      EXPECT_EQ(text(r.Row, 0), r.Caption) << r.Row;
      // Each value is printed with a width of 6 and two decimals.
      EXPECT_EQ(text(r.Row, c), QString::asprintf("%6.2f", r.Value(p))) << r.Row << " " << names[c - 1];
      EXPECT_FALSE(grid->item(r.Row, 0)->font().italic()) << r.Row;
    }
  }
  for (const auto& [row, caption] : HeadingRows) {
    EXPECT_EQ(text(row, 0), caption);
    EXPECT_TRUE(grid->item(row, 0)->font().italic()) << row;
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(text(row, c), "") << row;
  }
  // Row 27 is a caption without italics and without values. The other listed rows are empty in
  // every column.
  EXPECT_EQ(text(27, 0), "Rumen dynamics");
  EXPECT_FALSE(grid->item(27, 0)->font().italic());
  for (int row : {27, 29, 44, 49, 65, 69, 73})
    for (int c = row == 27 ? 1 : 0; c <= 3; ++c) EXPECT_EQ(text(row, c), "") << row << " " << c;
  // Birth weights differ from the sheep's in column 1: blue.
  EXPECT_EQ(grid->item(4, 2)->foreground().color(), QColor(Qt::blue));
  // Row 19 is not blue, so it is expected to hold the same value in column 2 as in column 1.
  EXPECT_NE(grid->item(19, 2)->foreground().color(), QColor(Qt::blue));
  Click(e, "Clear");
  // Clear removes every set column but keeps the captions.
  EXPECT_EQ(grid->columnCount(), 1);
  EXPECT_EQ(text(4, 0), "Birth weight, kg");
}

TEST_F(FrmAnimalTest, OpensOnTheVariantsSetWithItsForageAndTheTreeAsItShould) {
  struct TCase {
    Integer variant;
    const char* set;
    int ndf, protein, ndfDig;
  };
  // Each variant opens on its own set with its own forage percentages: NDF, protein and NDF
  // digestibility.
  for (const TCase& c : {TCase{1, "*Sheep", 60, 20, 55}, TCase{2, "*Dairy", 50, 20, 60}}) {
    SCOPED_TRACE(c.set);
    TVDFrmOptions o(c.variant);
    TFrmAnimal e(o);
    e.Prepare();
    ASSERT_TRUE(ShowActive(e));
    EXPECT_EQ(e.windowTitle(), "Animal");
    // The names collected here list any control that lacks one, so a failure prints them.
    EXPECT_TRUE(UnnamedControls(e).isEmpty()) << UnnamedControls(e).join(", ").toStdString();
    EXPECT_EQ(e.SetList()->currentItem()->text(0), c.set);
    EXPECT_EQ(e.SetList()->topLevelItem(0)->text(0), "System defaults");
    EXPECT_EQ(e.SetList()->topLevelItem(1)->text(0), "User defined");
    EXPECT_EQ(e.LactationSettings().ForageNDFPct, c.ndf);
    EXPECT_EQ(e.LactationSettings().ForageProteinPct, c.protein);
    EXPECT_EQ(e.LactationSettings().ForageNDFDigPct, c.ndfDig);
    EXPECT_EQ(e.PageTree()->currentItem()->text(0), "Animal");
    EXPECT_TRUE(e.PageTree()->currentItem()->font(0).bold());
    EXPECT_TRUE(e.PageTree()->hasFocus());
    for (int page = 1; page <= 13; ++page) {
      QTreeWidgetItem* item = PageItem(e, page);
      ASSERT_NE(item, nullptr) << page;
      // Pages 2, 4 and 8 open collapsed, and every other page with sub-pages opens expanded.
      const bool collapsed = page == 2 || page == 4 || page == 8;
      if (item->childCount() > 0) {
        EXPECT_EQ(item->isExpanded(), !collapsed) << page;
      }
    }
    EXPECT_EQ(PageItem(e, 3)->parent(), PageItem(e, 2));
    EXPECT_EQ(PageItem(e, 5)->parent(), PageItem(e, 4));
    EXPECT_EQ(PageItem(e, 6)->parent(), PageItem(e, 4));
    EXPECT_EQ(PageItem(e, 9)->parent(), PageItem(e, 8));
    // Of the 13 pages, four are sub-pages (3, 5, 6 and 9), leaving 9 top-level entries.
    EXPECT_EQ(e.PageTree()->topLevelItemCount(), 9);
    EXPECT_FALSE(e.Label10Months()->isVisibleTo(&e));
    bool told = false;
    for (auto* l : e.findChildren<QLabel*>())
      told = told || l->text() == "• System defaults cannot be deleted or overwritten.  Any changes are saved as a "
                                  "new parameter set.";
    EXPECT_TRUE(told);
  }
}

TEST_F(FrmAnimalTest, ShownValuesFollowTheParameters) {
  TFrmAnimal e(*options);
  e.Prepare();
  ASSERT_TRUE(ShowActive(e));
  // The first label whose text starts with the given words is returned, or an empty string when
  // none does.
  const auto shown = [&e](const QString& start) {
    for (auto* l : e.findChildren<QLabel*>())
      if (l->text().startsWith(start)) return l->text();
    return QString();
  };
  EXPECT_EQ(shown("Reference pasture"), "Reference pasture d.wt. = 2.0 t/ha");
  // The expected text comes from the same intake illustration the editor draws from.
  EXPECT_EQ(shown("Mature intake:"), QString::fromStdString(IntakeIllustration(e.Animal()).LabelMatureIntake));
  GoToPage(e, 9);
  auto* fat = e.findChild<TSSpinEdit*>("SSE_fFat_milk");
  TypeInto(fat, "8");
  const TAnimalParams& p = e.Animal().Params();
  bool milkShown = false;
  for (auto* l : e.findChildren<QLabel*>())
    milkShown = milkShown || (l->accessibleName() == "Milk net energy content, MJ / L" &&
                              l->text() == QString::asprintf("%4.2f", double(p.E_milk_L)));
  EXPECT_TRUE(milkShown);
}

}  // namespace

}  // namespace verda::ui::test
