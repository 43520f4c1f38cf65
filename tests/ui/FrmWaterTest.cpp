// The soil water editor: every parameter set through its control as a user would, saved and read
// back equal; the horizon depths kept in order; saturation following bulk density; the behaviour
// simulations ending where the command line's computation ends; closing mid-simulation; damaged
// set files.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <fstream>
#include <regex>
#include <sstream>

#include "AccessibleNames.h"
#include "EditorTestHelp.h"
#include "WidgetTestHelp.h"
#include "io/ParamSetFiles.h"
#include "io/ParamSetKinds.h"
#include "ui/editors/FrmWater.h"
#include "ui/editors/WaterBehaviourPage.h"
#include "ui/editors/WaterDepthRules.h"
#include "ui/editors/WaterIllustrations.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui::test {

namespace {

// Fixture whose Open builds and shows each editor a test drives; several tests keep two editors
// open at once to compare a saved set with a fresh reading of it.
class FrmWaterTest : public EditorTest {
 protected:
  // The editor shown and active, on system set entry (0 *Light .. 3 *Duplex).
  std::unique_ptr<TFrmWater> Open(int entry) {
    // Prepare runs before show, so the editor's state is in place before it first appears.
    auto e = std::make_unique<TFrmWater>(*options);
    e->Prepare();
    e->show();
    e->activateWindow();
    // The editor must be active before the keyboard clicks the tests send to its controls. EXPECT
    // rather than ASSERT lets the editor still be returned if activation times out.
    EXPECT_TRUE(QTest::qWaitForWindowActive(e.get()));
    // Entry 0 gets no click: the tests take the first system set as the one shown after Prepare,
    // and every other entry is picked from group 0 as a user would.
    if (entry != 0) ClickItem(e->SetList(), e->SetItem(0, entry));
    return e;
  }
};

// Finds the page by its exact caption at any depth of the tree. A failed ASSERT inside this void
// helper ends only the helper, so the test goes on and reports the missing page name.
void ShowPage(TFrmWater& e, const char* page) {
  const auto found = e.PageTree()->findItems(QString::fromUtf8(page), Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_FALSE(found.isEmpty()) << page;
  ClickItem(e.PageTree(), found.first());
}

// Selects the next item of a closed combo box with the keyboard, as a user would.
void NextItem(QComboBox* cb) {
  // Focus is given as from a click, so that the Down key reaches the combo box the way a user's
  // would.
  cb->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(cb, Qt::Key_Down);
}

// Searches only group 1 of the set list, the user sets, by exact caption. It returns nullptr when
// nothing matches, for example before the user file names have been read again.
QTreeWidgetItem* UserSet(TFrmWater& e, const QString& name) {
  for (int i = 0; i < e.SetList()->topLevelItem(1)->childCount(); ++i)
    if (e.SetItem(1, i)->text(0) == name) return e.SetItem(1, i);
  return nullptr;
}

// Bulk density is given in kg/m3. For example, 1600 gives 1 - 1600/2650, about 0.3962.
Single Saturation(Single BD) { return static_cast<Single>(1.0 - BD / 2650.0); }

TEST_F(FrmWaterTest, EveryParameterGoesThroughItsControlIntoTheSavedSet) {
  struct TCase {
    int entry;
    const char* name;
  };
  for (const TCase& c : {TCase{0, "Light"}, TCase{3, "Duplex"}}) {
    SCOPED_TRACE(c.name);
    auto e = Open(c.entry);
    // These values are kept from before any edit, to check later that each horizon depth moved one
    // layer down and that each horizon's Ksat changed.
    const TWaterParams before = e->Water().Params();
    const TSoilParams soilBefore = e->Water().SoilParams();
    // Depths first, deepest first, so each stays below the one above.
    ShowPage(*e, WaterPageProfile);
    for (int h = 2; h >= 0; --h) NextItem(e->DepthSelector(h));
    const auto& fields = WaterFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const TWaterField& f = fields[i];
      // Shown fields only display values and have no control to type into.
      if (f.Type == TWaterFieldType::Shown) continue;
      // Per-horizon fields have one control for each of the three horizons. Control h writes array
      // index h + 1 of the parameters.
      for (int h = 0; h < (f.PerHorizon ? 3 : 1); ++h) {
        QWidget* control = e->FieldControl(i, h);
        SCOPED_TRACE(control->accessibleName().toStdString());
        // Fields of the initial-conditions group have their controls on the profile page.
        ShowPage(*e, std::string_view(f.Page) == WaterGroupInitial ? WaterPageProfile : f.Page);
        TWaterParams p = e->Water().Params();
        TSoilParams s = e->Water().SoilParams();
        // The old value is in parameter units; its control displays it multiplied by f.Factor.
        const Single old = *f.At(p, s, h + 1);
        if (auto* sse = qobject_cast<TSSpinEdit*>(control)) {
          // Each horizon gets its own point in the range: 37 %, 42 % and 47 % of the way from Min
          // to Max. If that point is within one increment of the old displayed value, it is moved
          // by two increments so the parameter must change.
          double v = f.Min + (f.Max - f.Min) * (0.37 + 0.05 * h);
          if (std::abs(v - old * f.Factor) < f.Increment) v += 2 * f.Increment;
          TypeInto(sse, QString::number(v, 'f', sse->Decimals()));
          p = e->Water().Params();
          s = e->Water().SoilParams();
          // The expected value comes from what the control holds after rounding to its decimals,
          // divided back by the factor.
          EXPECT_EQ(*f.At(p, s, h + 1), static_cast<Single>(static_cast<double>(sse->Value()) / f.Factor));
        } else {
          auto* ise = qobject_cast<TISpinEdit*>(control);
          ASSERT_NE(ise, nullptr);
          // The value is 10 % into the range plus 1 + h. It is raised by one if it equals the
          // current value, so typing always changes something.
          Integer v = static_cast<Integer>(f.Min + (f.Max - f.Min) * 0.1) + 1 + h;
          if (v == ise->Value()) ++v;
          TypeInto(ise, QString::number(v));
          p = e->Water().Params();
          s = e->Water().SoilParams();
          // The division runs in Integer arithmetic when Factor is an integer type, so the
          // expected value here is the same quotient the control's value gives.
          EXPECT_EQ(*f.At(p, s, h + 1), static_cast<Single>(v / f.Factor));
        }
        EXPECT_NE(*f.At(p, s, h + 1), old);
        EXPECT_TRUE(e->Dirty());
      }
    }
    // Each depth selector was moved down one item, so each horizon's depth must be the bottom of
    // the layer below its old layer. For example, an old depth in layer 6 must become the bottom
    // of layer 7.
    for (int h = 1; h <= 3; ++h) {
      const Integer oneDeeper = e->Water().LayerB(soilBefore.HorizonDepths[h]) + 1;
      EXPECT_EQ(e->Water().SoilParams().HorizonDepths[h], e->Water().LayerDepthB(oneDeeper));
      EXPECT_NE(e->Water().Params().H_Ksat[h], before.H_Ksat[h]);
    }
    // The prompter supplies the name that Save as asks for. Saving must clear the dirty flag.
    prompter.NameNext(QString(c.name) + " edited");
    Click(*e, "Save as...");
    ASSERT_FALSE(e->Dirty());

    // A new editor reads the saved file from the user group. Its parameters are compared as a
    // whole, then the soil arrays, then the text of every spin box, so display rounding must
    // survive the round trip too.
    auto fresh = Open(0);
    QTreeWidgetItem* saved = UserSet(*fresh, QString(c.name) + " edited");
    ASSERT_NE(saved, nullptr);
    ClickItem(fresh->SetList(), saved);
    EXPECT_TRUE(fresh->Water().Params() == e->Water().Params());
    for (int h = 1; h <= 3; ++h) {
      EXPECT_EQ(fresh->Water().SoilParams().HorizonDepths[h], e->Water().SoilParams().HorizonDepths[h]);
      EXPECT_EQ(fresh->Water().SoilParams().H_BD[h], e->Water().SoilParams().H_BD[h]);
      EXPECT_EQ(fresh->Water().SoilParams().H_fClay[h], e->Water().SoilParams().H_fClay[h]);
    }
    for (std::size_t i = 0; i < fields.size(); ++i)
      for (int h = 0; h < (fields[i].PerHorizon ? 3 : 1); ++h) {
        auto* a = qobject_cast<QAbstractSpinBox*>(e->FieldControl(i, h));
        // Controls that are not spin boxes, such as the depth selectors, are skipped.
        if (a == nullptr) continue;
        EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(fresh->FieldControl(i, h))->text(), a->text())
            << a->accessibleName().toStdString();
      }
  }
}

TEST_F(FrmWaterTest, HorizonDepthsStayInOrder) {
  struct TCase {
    std::array<int, 3> items;
    int changed;
    std::array<int, 3> kept;
  };
  // Each case gives the layer indices for A, B1 and B2, and which of them was just changed. The
  // result is clamped to one layer from its neighbours, with 31 as the last layer. For example, B1
  // set to 25 with B2 at 17 is kept at 16.
  const TCase cases[] = {
      {{6, 8, 17}, 0, {6, 8, 17}},    // within its limits: kept
      {{8, 8, 17}, 0, {7, 8, 17}},    // A down to B1: one layer above it
      {{20, 8, 17}, 0, {7, 8, 17}},   // A below B1
      {{6, 6, 17}, 1, {6, 7, 17}},    // B1 up to A: one layer below it
      {{6, 2, 17}, 1, {6, 7, 17}},    // B1 above A
      {{6, 25, 17}, 1, {6, 16, 17}},  // B1 below B2
      {{6, 8, 8}, 2, {6, 8, 9}},      // B2 up to B1
      {{6, 8, 0}, 2, {6, 8, 9}},
      {{6, 8, 31}, 2, {6, 8, 31}},  // the deepest layer
      {{0, 1, 2}, 0, {0, 1, 2}},    // horizon A one layer
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items[0] << " " << c.items[1] << " " << c.items[2] << " changed "
                                    << c.changed);
    EXPECT_EQ(KeepDepthsInOrder(c.items, c.changed, 31), c.kept);
  }

  // Through the selectors: B1 chosen above A moves back to the layer below A, and the profile follows.
  auto e = Open(0);
  ShowPage(*e, WaterPageProfile);
  QComboBox* b1 = e->DepthSelector(1);
  b1->setFocus(Qt::MouseFocusReason);
  // Home puts B1 at index 0, above A, so it must come back to A's index + 1. Item i stands for
  // layer i + 1, whose bottom becomes B1's depth.
  QTest::keyClick(b1, Qt::Key_Home);
  EXPECT_EQ(b1->currentIndex(), e->DepthSelector(0)->currentIndex() + 1);
  EXPECT_EQ(e->Water().SoilParams().HorizonDepths[2], e->Water().LayerDepthB(b1->currentIndex() + 1));
  EXPECT_TRUE(e->Dirty());
  QComboBox* a = e->DepthSelector(0);
  a->setFocus(Qt::MouseFocusReason);
  // End asks for the deepest layer for A, which is then held one layer above B1.
  QTest::keyClick(a, Qt::Key_End);
  EXPECT_EQ(a->currentIndex(), b1->currentIndex() - 1);
}

TEST_F(FrmWaterTest, SaturationFollowsBulkDensityBeforeTheParametersAreWritten) {
  auto e = Open(3);  // *Duplex
  ShowPage(*e, WaterPageProfile);
  auto* bd = qobject_cast<TSSpinEdit*>(e->findChild<QWidget*>("SSE_BD_B1"));
  auto* fc = qobject_cast<TISpinEdit*>(e->findChild<QWidget*>("ISE_th_fc_B1"));
  auto* sat = e->findChild<QLabel*>("Lbl_th_sat_B1");
  ASSERT_TRUE(bd != nullptr && fc != nullptr && sat != nullptr);
  // Field capacity is typed before the bulk density. The later change of saturation must not
  // overwrite the typed 41 %.
  TypeInto(fc, "41");
  TypeInto(bd, "1.6");
  // Bulk density 1.6 in the control is 1600 kg/m3 in the parameters, so saturation is about
  // 0.3962.
  const Single expected = Saturation(1600.0f);
  const TWaterParams& p = e->Water().Params();
  EXPECT_EQ(e->Water().SoilParams().H_BD[2], 1600.0f);
  EXPECT_EQ(p.H_th_sat[2], expected);
  EXPECT_EQ(p.H_th_fc[2], 0.41f);  // the typed field capacity is written with the new saturation
  // The layer holding depth 0.75 must carry the horizon's new saturation in the per-layer array as
  // well.
  const Integer layer = e->Water().LayerB(0.75f);
  EXPECT_EQ(p.th_sat[layer], expected);
  // The label shows saturation in percent with one decimal, here 39.6.
  EXPECT_EQ(sat->text(), QString::number(100.0 * expected, 'f', 1));
  // The profile illustration's saturation curve (curve 2) shows it.
  const TKWGraph2& g = e->ProfileGraph()->Graph();
  // Graph points are indexed from 0, so layer L sits at point L - 1.
  EXPECT_EQ(g.x[2][layer - 1], static_cast<Single>(100.0 * expected));

  prompter.NameNext("Dense");
  Click(*e, "Save as...");
  // The file is read back directly with LoadWaterFile, so the check covers what was written, not
  // what the editor holds.
  TKWwater read = TSetKindTraits<TKWwater>::Blank(*options);
  TFileProps props;
  ASSERT_TRUE(LoadWaterFile(options->GetFullWaterFileName("Dense"), kwWaterElement, props, read));
  EXPECT_EQ(read.Params().H_th_sat[2], expected);
  EXPECT_EQ(read.Params().H_th_fc[2], 0.41f);
}

TEST_F(FrmWaterTest, TheTotalsFollowTheInitialWaterContent) {
  auto e = Open(1);  // *Medium
  ShowPage(*e, WaterPageProfile);
  TypeInto(qobject_cast<TISpinEdit*>(e->findChild<QWidget*>("ISE_th_top")), "35");
  // A copy of the edited set is initialised with SetResetICs(0) to compute the totals that the
  // labels should show.
  TKWwater w = e->Water();
  w.SetResetICs(0);
  w.Init();
  // The labels show millimetres truncated toward zero. For example, 0.1237 m shows as 123.
  const auto mm = [](Single v) { return QString::number(static_cast<long>(std::trunc(1000.0 * v))); };
  bool total = false, sat = false, fc = false;
  // Every label is scanned, so the check does not depend on which label holds which total.
  for (QLabel* l : e->findChildren<QLabel*>()) {
    total = total || l->text() == "Total soil water content:  " + mm(w.Vars().TotalSoilWater) + " mm";
    sat = sat || l->text() == "Soil water content, WP to Sat:  " + mm(w.Vars().SWC_W2sat) + " mm";
    fc = fc || l->text() == "Soil water content, WP to FC:  " + mm(w.Vars().SWC_W2fc) + " mm";
  }
  EXPECT_TRUE(total && sat && fc);
}

// Each illustration is drawn again when a control it depends on is left, from the value typed:
// read at a point where the function's value is known.
TEST_F(FrmWaterTest, EachIllustrationFollowsItsControls) {
  struct TCase {
    const char* page;
    std::vector<std::pair<const char*, const char*>> typed;  // control, text
    TGraphWidget* (TFrmWater::*graph)() const;
    int curve, point;  // the point read (NoPts: the last)
    double x, y;       // expected, to 1e-3
  };
  // Index of the last point on a curve.
  const int last = WaterIllustrationPts;
  // 0.69 is about ln 2, so this is about 50.2 %, the half left.
  const double half = 100 * std::exp(-0.69);  // % left at the half depth or mass
  // Worked values: the drainage point is x = 100 × (1 - 1400/2650), about 47.17 %v, and y = 40.
  // The runoff flux is 0.025 × 0.2 × 8 × 100 = 4, and with lam_mx 2 it is 1. On the evaporation
  // curve the point read is where depth equals the half depth: index 20 on the 50 cm range, 30 on
  // the 100 cm range and 20 on the 200 cm range. A half depth of 10.1 falls in the 100 cm range.
  const TCase cases[] = {
      // Flux at saturation is Ksat: 40 cm / day at 100 - 1000 / 2.65 %v.
      {WaterPageProfile, {{"SSE_Ksat_A", "40"}}, &TFrmWater::DrainageGraph, 1, last, 100 * (1 - 1400 / 2650.0), 40},
      // (30 - 5) mm × 0.2 (the root of a 4 % slope) × 8 / s, in cm / s, with no cover.
      {WaterPageRunoff, {{"SSE_Inclination", "4"}, {"SSE_runoff_lam_0", "8"}}, &TFrmWater::RunoffGraph, 1, last, 30,
       0.025 * 0.2 * 8 * 100},
      {WaterPageRunoff, {{"SSE_runoff_lam_mx", "2"}, {"SSE_Inclination", "4"}}, &TFrmWater::RunoffGraph, 5, last, 30,
       0.025 * 0.2 * 2 * 100},
      // The three depth ranges: 50 cm up to a half depth of 10 cm, 100 cm up to 30 cm, else 200 cm.
      {WaterPageSoilEvap, {{"SSE_zh_evap", "10"}}, &TFrmWater::EvapDepthGraph, 1, 20, 10, std::exp(-0.69)},
      {WaterPageSoilEvap, {{"SSE_zh_evap", "10.1"}}, &TFrmWater::EvapDepthGraph, 1, last, 100,
       std::exp(-0.69 * 100 / 10.1)},
      {WaterPageSoilEvap, {{"SSE_zh_evap", "30"}}, &TFrmWater::EvapDepthGraph, 1, 30, 30, std::exp(-0.69)},
      {WaterPageSoilEvap, {{"SSE_zh_evap", "40"}}, &TFrmWater::EvapDepthGraph, 1, 20, 40, std::exp(-0.69)},
      {WaterPageLitter, {{"SSE_Wlitter_evap_h", "2"}}, &TFrmWater::LitterEvapGraph, 1, 40, 2, half},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed.front().first);
    // A new editor for each case, so values typed in one case do not carry into the next.
    auto e = Open(0);  // *Light: bulk density 1400 in every horizon
    ShowPage(*e, c.page);
    for (const auto& [name, text] : c.typed) TypeInto(e->findChild<QAbstractSpinBox*>(name), text);
    // The case's member pointer picks which illustration to read.
    const TKWGraph2& g = ((*e).*c.graph)()->Graph();
    EXPECT_NEAR(g.x[c.curve][c.point], c.x, 1e-3);
    EXPECT_NEAR(g.y[c.curve][c.point], c.y, 1e-3);
    EXPECT_TRUE(e->Dirty());
  }

  // "Log graph": log10 of the flux, the points below -2 moved up the curve to where it crosses -2.
  auto e = Open(0);
  ShowPage(*e, WaterPageProfile);
  TypeInto(e->findChild<QAbstractSpinBox*>("SSE_Ksat_A"), "40");
  auto* log = e->findChild<QCheckBox*>();
  ClickBox(log);
  const TKWGraph2& g = e->DrainageGraph()->Graph();
  EXPECT_EQ(g.YLegend(), "Log [ flux ( cm / day ) ]");
  EXPECT_NEAR(g.y[1][last], std::log10(40.0), 1e-5);
  EXPECT_EQ(g.y[1][0], -2.0f);
  const TWaterParams& p = e->Water().Params();
  const Single crossing = static_cast<Single>(
      100.0 * p.H_th_sat[1] * std::pow(0.01 / (100.0 * p.H_Ksat[1]), 1.0 / p.H_sigma[1]));  // flux 0.01 cm / day
  EXPECT_NEAR(g.x[1][0], crossing, 0.05);
  // After clamping, the curve must still never fall from one point to the next.
  for (int i = 1; i <= last; ++i) EXPECT_GE(g.y[1][i], g.y[1][i - 1]);
  // A second click returns the graph to a linear flux axis.
  ClickBox(log);
  EXPECT_EQ(g.YLegend(), "Flux, cm / day");
}

TEST_F(FrmWaterTest, EveryControlIsNamedAfterItsCaption) {
  auto e = Open(0);
  // The control names join the caption with the horizon, as the two examples show.
  EXPECT_TRUE(UnnamedControls(*e).isEmpty()) << UnnamedControls(*e).join(", ").toStdString();
  EXPECT_EQ(e->findChild<QWidget*>("SSE_BD_B1")->accessibleName(), "Bulk density, g/cm3: B1");
  EXPECT_EQ(e->DepthSelector(2)->accessibleName(), "Profile depths, cm: B2");
}

TEST_F(FrmWaterTest, EachBehaviourEndsWhereTheCommandLineComputationEnds) {
  struct TCase {
    int entry;
    TSoilWaterBehaviour mode;
    const char* days;
    const char* hours;
  };
  const TCase cases[] = {
      {0, TSoilWaterBehaviour::DryDown, "12", "4"},
      {3, TSoilWaterBehaviour::DryDown, "45", "4"},
      {1, TSoilWaterBehaviour::WetUp, "9", "30"},
      {3, TSoilWaterBehaviour::WetUp, "5", "6"},
      {2, TSoilWaterBehaviour::Pulse, "20", "3"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.entry << " mode " << static_cast<int>(c.mode));
    auto e = Open(c.entry);
    ShowPage(*e, WaterPageBehaviour);
    TWaterBehaviourPage* page = e->Behaviour();
    // Controls are found by accessible name. The pulse frequency (6) and pulse amount (32 mm/day)
    // are typed in every case, whatever the mode.
    for (TISpinEdit* s : page->findChildren<TISpinEdit*>()) {
      if (s->accessibleName() == "Days:") TypeInto(s, c.days);
      if (s->accessibleName() == "Duration, hours (wet up and pulse)") TypeInto(s, c.hours);
      if (s->accessibleName() == "Pulse frequency, days") TypeInto(s, "6");
    }
    for (TSSpinEdit* s : page->findChildren<TSSpinEdit*>())
      if (s->accessibleName() == "Pulse amount, mm / day") TypeInto(s, "32");
    auto* speed = page->findChild<QSlider*>();
    speed->setFocus();
    // End moves the speed slider to its maximum.
    QTest::keyClick(speed, Qt::Key_End);
    QTest::mouseClick(page->Button(c.mode), Qt::LeftButton);
    EXPECT_TRUE(page->Running());
    // While running, the pressed mode's button is red and a busy cursor is set. Both must be
    // cleared when the run ends, which is polled for up to 20 s.
    EXPECT_EQ(page->Button(c.mode)->styleSheet(), "color: red");
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QTRY_VERIFY_WITH_TIMEOUT(!page->Running(), 20000);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(page->Button(c.mode)->styleSheet(), "");

    // The inputs are read back from the page, so the command-line computation runs on exactly what
    // the page used.
    const TSoilWaterBehaviourInputs in = page->Inputs(c.mode);
    EXPECT_EQ(in.Days, std::stoi(c.days));
    EXPECT_EQ(in.Hours, std::stoi(c.hours));
    // Set numbers here start at 1, while list entries start at 0.
    TKWwater cli(c.entry + 1);  // as verda-cli soil water builds the set
    cli.SetDefs();
    const auto days = SoilWaterBehaviour(cli, in);
    ASSERT_EQ(page->LastRun()->Day(), in.Days);
    const TKWwater& shown = page->LastRun()->Water();
    const Integer layers = shown.SoilParams().NoSoilLayers;
    const TKWGraph2& g = page->ProfileGraph()->Graph();
    const int days0 = in.Days;
    // One curve for the start plus one for each DayInc days, rounded up. The last curve, index
    // NoCurves(), holds the final day's water content in percent.
    EXPECT_EQ(g.NoCurves(), 1 + (days0 + TWaterBehaviourPage::DayInc(days0) - 1) / TWaterBehaviourPage::DayInc(days0));
    for (Integer L = 1; L <= layers; ++L) {
      EXPECT_EQ(shown.Vars().th[L], days.back().th[L]) << "layer " << L;
      EXPECT_EQ(g.x[g.NoCurves()][L - 1], static_cast<Single>(100.0 * days.back().th[L])) << "layer " << L;
    }
    EXPECT_EQ(shown.Vars().Drainage, days.back().Drainage);
    // Running a simulation must not mark the set as edited.
    EXPECT_FALSE(e->Dirty());
  }
}

TEST_F(FrmWaterTest, LeavingOrClosingDuringASimulationIsHarmless) {
  enum class TWay { Close, CloseQuestionNo, OtherPage, OtherSet, Destroy };
  for (TWay way : {TWay::Close, TWay::CloseQuestionNo, TWay::OtherPage, TWay::OtherSet, TWay::Destroy}) {
    SCOPED_TRACE(static_cast<int>(way));
    auto e = Open(0);
    // This case edits a parameter first, so closing asks about saving; the prompter answers No.
    if (way == TWay::CloseQuestionNo) {
      ShowPage(*e, WaterPageLeaching);
      TypeInto(qobject_cast<TSSpinEdit*>(e->findChild<QWidget*>("SSE_disp_coeff")), "0.3");
    }
    ShowPage(*e, WaterPageBehaviour);
    TWaterBehaviourPage* page = e->Behaviour();
    for (TISpinEdit* s : page->findChildren<TISpinEdit*>())
      if (s->accessibleName() == "Days:") TypeInto(s, "3650");
    auto* speed = page->findChild<QSlider*>();
    speed->setFocus();
    QTest::keyClick(speed, Qt::Key_End);
    QTest::mouseClick(page->Button(TSoilWaterBehaviour::WetUp), Qt::LeftButton);
    // The run must have made at least three steps, so there is a run in progress to interrupt.
    QTRY_VERIFY(page->LastRun()->Day() >= 3);
    ASSERT_TRUE(page->Running());
    switch (way) {
      case TWay::Close:
        Click(*e, "Close");
        EXPECT_FALSE(e->isVisible());
        break;
      case TWay::CloseQuestionNo:
        prompter.AnswerNext(TAnswer::No);
        Click(*e, "Close");
        EXPECT_FALSE(e->isVisible());
        break;
      case TWay::OtherPage: ShowPage(*e, WaterPageRunoff); break;
      case TWay::OtherSet: ClickItem(e->SetList(), e->SetItem(0, 2)); break;
      // Destroying the editor leaves e empty, so the checks that use page are skipped for this
      // case.
      case TWay::Destroy: e.reset(); break;
    }
    if (e) {
      EXPECT_FALSE(page->Running());
      // Another set clears the simulation of the set before; otherwise it stays where it stopped.
      EXPECT_EQ(page->LastRun() == nullptr, way == TWay::OtherSet);
      const int day = page->LastRun() != nullptr ? page->LastRun()->Day() : 0;
      // After 50 ms the day must not have moved, which shows the run really stopped.
      QTest::qWait(50);
      EXPECT_EQ(page->LastRun() != nullptr ? page->LastRun()->Day() : 0, day);
      EXPECT_FALSE(e->ParamSetsChanged());
      e.reset();
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // After the user file names are read again, none may exist: no way of leaving may have written
    // a set.
    options->SetUserWaterFileNames();
    EXPECT_TRUE(options->UserWaterFileNames().empty());
  }
}

// A set file written properly, then with its water content at the surface no number.
std::string DamagedSet(const TVDFrmOptions& options, const fs::path& file) {
  // Built-in set 2 is saved whole first, so that only the th_top value is damaged.
  const TKWwater set = TSetKindTraits<TKWwater>::BuiltIn(2);
  EXPECT_TRUE(SaveWaterFile(file.string(), NewFileProps(options), set));
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  // The capture keeps the opening th_top tag with any attributes. The text up to the next '<' is
  // replaced with "wet".
  return std::regex_replace(text.str(), std::regex("(<th_top[^>]*>)[^<]*<"), "$1wet<");
}

TEST_F(FrmWaterTest, ADamagedSetFileIsReported) {
  struct TCase {
    const char* name;
    bool truncated;
  };
  for (const TCase& c : {TCase{"Truncated", true}, TCase{"NotANumber", false}}) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir / (std::string(c.name) + ".hyx");
    std::string text = DamagedSet(*options, file);
    // The truncated case keeps only the first half of the file's text, so the file ends partway
    // through.
    if (c.truncated) text = text.substr(0, text.size() / 2);
    std::ofstream(file, std::ios::trunc) << text;

    // The message count is recorded first, so that exactly one new message per failure can be
    // checked.
    const std::size_t told = prompter.Messages().size();
    auto e = Open(0);
    const TWaterParams shown = e->Water().Params();
    prompter.ChooseFileNext(QString::fromStdString(file.string()));
    Click(*e, "Import");
    ASSERT_EQ(prompter.Messages().size(), told + 1);
    // The message, then what the reader found.
    EXPECT_TRUE(prompter.Messages().back().Text.startsWith("Error opening Water file\n\r"))
        << prompter.Messages().back().Text.toStdString();
    // A failed import must leave the shown parameters unchanged.
    EXPECT_TRUE(e->Water().Params() == shown);

    // The same file in the library: choosing it says so and the set shown stays.
    fs::copy_file(file, options->GetFullWaterFileName(c.name), fs::copy_options::overwrite_existing);
    options->SetUserWaterFileNames();
    auto again = Open(0);
    QTreeWidgetItem* item = UserSet(*again, c.name);
    ASSERT_NE(item, nullptr);
    ClickItem(again->SetList(), item);
    ASSERT_EQ(prompter.Messages().size(), told + 2);
    EXPECT_EQ(prompter.Messages().back().Text, "Error opening water file");
    // After the error, the selection returns to the first system set and its parameters stay
    // shown.
    EXPECT_EQ(again->SetList()->currentItem(), again->SetItem(0, 0));
    EXPECT_TRUE(again->Water().Params() == shown);
    // The file is removed and the names are read again, so later cases and tests do not see the
    // damaged set.
    fs::remove(options->GetFullWaterFileName(c.name));
    options->SetUserWaterFileNames();
  }
}

}  // namespace
}  // namespace verda::ui::test
