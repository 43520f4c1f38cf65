// The soil nutrient editor: every parameter set through its control as a user would, saved and read
// back; the C:N controls; the half-lives; the graphs following their parameters; the organic matter
// illustration against verda-cli's; damaged set files; the main window's Soil button.
#include <QButtonGroup>
#include <QComboBox>
#include <QTreeWidgetItemIterator>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "AccessibleNames.h"
#include "EditorTestHelp.h"
#include "io/ParamSetFilesLibrary.h"
#include "model/KWMath.h"
#include "ui/editors/FrmNutrient.h"
#include "ui/editors/OrganicMatterPage.h"
#include "ui/main/FrmVerda.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui::test {

namespace {

class FrmNutrientTest : public EditorTest {
 protected:
  // An editor shown and active, with the system set entry selected by a click.
  std::unique_ptr<TFrmNutrient> Open(int section = 0, int entry = 1) {
    auto e = std::make_unique<TFrmNutrient>(*options);
    e->Prepare();
    e->show();
    e->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(e.get()));
    if (section != 0 || entry != 0) ClickItem(e->SetList(), e->SetItem(section, entry));
    return e;
  }
};

// Finds the page by its exact caption anywhere in the tree, nested items included, and clicks it.
// A missing caption fails the test, but the ASSERT returns only from this helper, so the caller
// goes on.
void ShowPageOf(TFrmNutrient& e, const char* page) {
  const auto found = e.PageTree()->findItems(QString::fromUtf8(page), Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_FALSE(found.isEmpty()) << page;
  ClickItem(e.PageTree(), found.first());
}

template <class W>
W* Named(const QWidget& w, const QString& objectName) {
  // findChild searches all descendants by object name. On a miss it records a failure and returns
  // nullptr, and the test continues.
  auto* c = w.findChild<W*>(objectName);
  EXPECT_NE(c, nullptr) << objectName.toStdString();
  return c;
}

// The stored value a control gives for what it shows now.
Single Expected(const TFrmNutrient& e, const TNutrientField& f, QWidget* c) {
  // The cases mirror how each field type is held. A Float shown as 0.50 with Factor 100 gives
  // 0.005. A CN control showing 25 gives 0.04. A Depth list at index 0 gives the depth of layer 1.
  switch (f.Type) {
    case TNuFieldType::Float:
      // The division is done in double and narrowed to Single afterwards, so the result is
      // compared bit for bit with what the editor stored.
      return static_cast<Single>(static_cast<double>(static_cast<TSSpinEdit*>(c)->Value()) / f.Factor);
    case TNuFieldType::Whole: return static_cast<Single>(static_cast<TISpinEdit*>(c)->Value() / f.Factor);
    case TNuFieldType::CN: return static_cast<Single>(1.0 / static_cast<TISpinEdit*>(c)->Value());
    // The combo box index counts from 0 and LayerDepthB counts layers from 1, so 1 is added.
    case TNuFieldType::Depth: return e.Nutrient().LayerDepthB(static_cast<QComboBox*>(c)->currentIndex() + 1);
  }
  // Reached only if Type holds none of the four enumerators handled above.
  return 0;
}

// Sets the control of field i to a new value through keys.
void EditField(TFrmNutrient& e, std::size_t i) {
  // The field's page is shown first so that its control is visible and can take keyboard focus.
  const TNutrientField& f = NutrientFields()[i];
  QWidget* c = e.FieldControl(i);
  ShowPageOf(e, f.Page);
  if (auto* s = qobject_cast<TSSpinEdit*>(c)) {
    // This aims at 37% of the range. With Min 0 and Max 10 the target is 3.7. If the control is
    // already within one Increment of that, 41% (4.1) is used instead, so the typed value always
    // differs from the shown one.
    double v = f.Min + (f.Max - f.Min) * 0.37;
    if (std::abs(v - s->Value()) < f.Increment) v = f.Min + (f.Max - f.Min) * 0.41;
    // The value is formatted with the control's own number of decimals, so the text typed is
    // exactly what the control can hold.
    TypeInto(s, QString::number(v, 'f', s->Decimals()));
  } else if (auto* n = qobject_cast<TISpinEdit*>(c)) {
    // A C:N control moves 7 above its shown ratio. Other whole fields take 10% of the range plus
    // one: Min 0 and Max 100 give 11.
    Integer v = f.Type == TNuFieldType::CN ? n->Value() + 7 : static_cast<Integer>(f.Min + (f.Max - f.Min) * 0.1) + 1;
    // This guarantees a change when the computed value happens to equal the current one.
    if (v == n->Value()) ++v;
    TypeInto(n, QString::number(v));
  } else if (auto* list = qobject_cast<QComboBox*>(c)) {
    list->setFocus(Qt::MouseFocusReason);
    // Down selects the next entry. On the last entry Up is used instead, so any list of two or
    // more entries changes its selection.
    QTest::keyClick(list, list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
  }
}

TEST_F(FrmNutrientTest, EveryParameterGoesThroughItsControlIntoTheSavedSet) {
  struct TCase {
    int entry;
    const char* name;
  };
  // The Low and High system sets are entries 0 and 2 of section 0.
  for (const TCase& c : {TCase{0, "Low"}, TCase{2, "High"}}) {
    SCOPED_TRACE(c.name);
    auto e = Open(0, c.entry);
    const TNuParams before = e->Nutrient().Params();
    const auto& fields = NutrientFields();
    // Every field in NutrientFields is edited in turn, through the page that holds it.
    for (std::size_t i = 0; i < fields.size(); ++i) EditField(*e, i);
    TNuParams after = e->Nutrient().Params();
    TNuParams original = before;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const TNutrientField& f = fields[i];
      // Each field must have moved away from the set's value and must equal what its control now
      // shows, as derived by Expected.
      EXPECT_NE(*f.At(after), *f.At(original)) << f.Name;
      EXPECT_EQ(*f.At(after), Expected(*e, f, e->FieldControl(i))) << f.Name;
    }
    EXPECT_TRUE(e->Dirty());
    // The prompter supplies the name for the Save as dialog before the button is clicked.
    prompter.NameNext(QString(c.name) + " edited");
    Click(*e, "Save as...");
    ASSERT_FALSE(e->Dirty());

    // A second editor built from the same options reads the library afresh, so the comparison
    // below goes through the saved file.
    TFrmNutrient fresh(*options);
    fresh.Prepare();
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    QTreeWidgetItem* saved = nullptr;
    // User sets are section 1. The saved set is found by the name given at saving; if it is
    // absent, saved stays null.
    for (int i = 0; i < fresh.SetList()->topLevelItem(1)->childCount(); ++i)
      if (fresh.SetItem(1, i)->text(0) == QString(c.name) + " edited") saved = fresh.SetItem(1, i);
    ClickItem(fresh.SetList(), saved);
    EXPECT_TRUE(fresh.Nutrient().Params() == e->Nutrient().Params());
  }
  // Neither round of editing and saving may raise a message.
  EXPECT_TRUE(prompter.Messages().empty());
}

// A C:N control shows the reciprocal of the N concentration rounded to a whole number, and stores
// the reciprocal of what is typed; one not typed into keeps its concentration to the last digit.
TEST_F(FrmNutrientTest, CNControlsShowAndStoreTheReciprocal) {
  struct TCase {
    const char* control;
    Single* (*at)(TNuParams&);
    Single fN;
    const char* shown;
  };
  const TCase cases[] = {
      {"ISE_fNuOrg_0_Fast_N", [](TNuParams& p) { return &p.fNuOrg_0[Fast][elN]; }, 0.0833333f, "12"},
      {"ISE_fNuOrg_0_Slow_N", [](TNuParams& p) { return &p.fNuOrg_0[Slow][elN]; }, 0.07f, "14"},
      {"ISE_fNuOrg_0_Inert_N", [](TNuParams& p) { return &p.fNuOrg_0[Inert][elN]; }, 0.0333333f, "30"},
      {"ISE_fnuBM_N", [](TNuParams& p) { return &p.fNuBM[elN]; }, 0.125f, "8"},
      {"ISE_fNuLitter_0_N", [](TNuParams& p) { return &p.fNuLitter_0[elN]; }, 0.0555556f, "18"},
      {"ISE_fNuDung_0_N", [](TNuParams& p) { return &p.fNuDung_0[elN]; }, 0.0666667f, "15"},
  };
  // The six N concentrations are replaced with the case values. The set is saved as "Ratios" so
  // that Open(1, 0) selects it as the first user set.
  TKWnutrient set(2);
  TNuParams p = set.Params();
  for (const TCase& c : cases) *c.at(p) = c.fN;
  set.SetParams(p);
  // SaveSetToLibrary reports success with an empty string.
  ASSERT_EQ(SaveSetToLibrary(*options, set, "Ratios", NewFileProps(*options)), "");
  auto e = Open(1, 0);
  // Each control shows the rounded reciprocal: 0.0833333 gives 12.00000 and shows "12", 0.07 gives
  // 14.29 and shows "14", and 0.0555556 gives 17.99998 and shows "18".
  for (const TCase& c : cases) EXPECT_EQ(Named<TISpinEdit>(*e, c.control)->text(), c.shown) << c.control;

  for (std::size_t typed = 0; typed < std::size(cases); ++typed) {
    SCOPED_TRACE(cases[typed].control);
    // The first four controls sit on the initial status page, the fifth on Litter and the sixth on
    // Dung.
    ShowPageOf(*e, typed < 4 ? "Initial soil organic matter status" : typed == 4 ? "Litter" : "Dung");
    TypeInto(Named<TISpinEdit>(*e, cases[typed].control), "25");
    TNuParams now = e->Nutrient().Params();
    // Typing 25 stores exactly 1/25 = 0.04, narrowed to Single.
    EXPECT_EQ(*cases[typed].at(now), static_cast<Single>(1.0 / 25));
    // Only the controls not yet typed into are checked, because the earlier ones already hold
    // 1/25.
    for (std::size_t other = typed + 1; other < std::size(cases); ++other)
      EXPECT_EQ(*cases[other].at(now), cases[other].fN) << cases[other].control;
  }
}

// The half-lives beside the rates follow what is typed: days whole, the slow pool's in years.
TEST_F(FrmNutrientTest, HalfLivesFollowTheRates) {
  struct TCase {
    const char* page;
    const char* control;
    const char* label;
    const char* typed;  // % per day
    QString shown;
  };
  // The typed rates are in % per day, so each is divided by 100 before HalfLifeRate. The slow
  // pool's half-life is further divided by 365 and shown with one decimal in years.
  const TCase cases[] = {
      {"Organic matter dynamics parameters", "SSE_kF_ref", "Lbl_HL_Fast", "0.5000",
       QString::asprintf("%1.0f", HalfLifeRate(static_cast<Single>(0.5 / 100))) + " days"},
      {"Organic matter dynamics parameters", "SSE_kS_ref", "Lbl_HL_Slow", "0.01000",
       QString::asprintf("%1.1f", HalfLifeRate(static_cast<Single>(0.01 / 100)) / 365) + " years"},
      {"Litter", "SSE_kLitter_ref", "Lbl_HL_Litter", "2.000",
       QString::asprintf("%1.0f", HalfLifeRate(static_cast<Single>(2.0 / 100))) + " days"},
      {"Litter", "SSE_kLitter2Soil", "Lbl_HL_Litter2Soil", "0.250",
       QString::asprintf("%1.0f", HalfLifeRate(static_cast<Single>(0.25 / 100))) + " days"},
      {"Dung", "SSE_kDung", "Lbl_HL_Dung", "3.000",
       QString::asprintf("%1.0f", HalfLifeRate(static_cast<Single>(3.0 / 100))) + " days"},
      {"Dung", "SSE_kDung2Soil", "Lbl_HL_Dung2Soil", "1.000",
       QString::asprintf("%1.0f", HalfLifeRate(static_cast<Single>(1.0 / 100))) + " days"},
  };
  auto e = Open();
  // Before any typing, the label already shows the half-life for the rate 0.001 held by the set
  // that Open selects.
  EXPECT_EQ(e->HalfLifeLabel("Lbl_HL_Fast")->text(), QString::asprintf("%1.0f", HalfLifeRate(0.001f)) + " days");
  for (const TCase& c : cases) {
    ShowPageOf(*e, c.page);
    TypeInto(Named<TSSpinEdit>(*e, c.control), c.typed);
    EXPECT_EQ(e->HalfLifeLabel(c.label)->text(), c.shown) << c.control;
  }
}

// Each graph is drawn again from the engine when a value it depends on changes.
TEST_F(FrmNutrientTest, GraphsFollowTheirParameters) {
  struct TCase {
    const char* page;
    const char* control;
    const char* typed;
    const char* graph;
  };
  // Each case pairs one control with the graph, found by its title, that must be redrawn when that
  // control changes.
  const TCase cases[] = {
      {"Initial soil organic matter status", "SSE_Cppm0_0_Slow", "4.00", "Carbon fraction"},
      {"Initial soil organic matter status", "ISE_Cppm0_zh_Inert", "10", "Carbon fraction"},
      {"Initial inorganic nitrogen distribution", "ISE_Nu_top_NH4", "40", "Inorganic nitrogen"},
      {"Initial inorganic nitrogen distribution", "ISE_Nu_b_NO3", "12", "Inorganic nitrogen"},
      {"Nitrification", "SSE_K_nitr", "30.0", "Maximum nitrificaton rate"},
      {"Denitrification", "SSE_Vmx_DeNitr", "0.50", "Maximum denitrificaton rate"},
      {"Denitrification", "ISE_phi_mn_N2O", "40", "Denitrification scale factor"},
      {"Denitrification", "ISE_phi_mx_N2O", "80", "Denitrification scale factor"},
      {"Ammomium adsorption", "SSE_NuAd_mx_NH4", "900.00", "Adsorption"},
      {"Temperature effect ( 0 - 1 scale )", "SSE_Temp_opt", "30.0", "Temperature effect"},
      {"Soil water effect ( 0 - 1 scale )", "SSE_th_q", "1.50", "Soil water effect"},
      {"Urine patch dynamics", "SSE_lam_p", "5.0", "Urine patch area"},
      {"Soil for illustrations", "SSE_BD", "1.50", "Urine N in a new patch"},
  };
  auto e = Open();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.control);
    TGraphWidget* g = e->GraphNamed(c.graph);
    ASSERT_NE(g, nullptr);
    // The graph's data are snapshotted as text, so any changed point makes the two strings differ.
    const std::string before = g->Graph().DataText();
    ShowPageOf(*e, c.page);
    // QAbstractSpinBox covers both the whole-number and the decimal spin edits.
    TypeInto(Named<QAbstractSpinBox>(*e, c.control), c.typed);
    EXPECT_NE(g->Graph().DataText(), before);
  }
  // The graphs are the engine's own functions of the parameters now held.
  const TKWnutrient& nu = e->Nutrient();
  const TKWGraph2& nitr = e->GraphNamed("Maximum nitrificaton rate")->Graph();
  // EXPECT_EQ on floats requires the graph to hold exactly what the engine function returns, not
  // merely a close value.
  for (int i : {0, 17, 100}) EXPECT_EQ(nitr.y[1][i], nu.fn_nitr(nitr.x[1][i]));
  const TKWGraph2& scale = e->GraphNamed("Denitrification scale factor")->Graph();
  // Curve 2 has x in percent, so x is divided by 100 before the engine functions are called. The
  // plotted value is the product of the two water effects.
  for (int i : {39, 41, 85})
    EXPECT_EQ(scale.y[2][i], nu.fn_water_denitr(scale.x[2][i] / 100) * nu.fn_water_denitrN2O(scale.x[2][i] / 100));
  const TKWGraph2& water = e->GraphNamed("Soil water effect")->Graph();
  EXPECT_EQ(water.y[1][20], nu.fn_water_th(water.x[1][20] / 100, 0.15f, 0.3f));

  // The adsorption graph exchanges its axes with the choice of the two buttons.
  ShowPageOf(*e, "Ammomium adsorption");
  TGraphWidget* ads = e->GraphNamed("Adsorption");
  // Point 50 of curve 1 is kept, both coordinates, for comparison after the axes are swapped.
  const Single solution = ads->Graph().x[1][50];
  const Single sorbed = ads->Graph().y[1][50];
  EXPECT_EQ(sorbed, nu.fnNuSorbd_vs_sol(csNH4, solution));
  QRadioButton* swap = nullptr;
  for (auto* b : e->findChildren<QRadioButton*>())
    if (b->text() == "Solution vs sorbed") swap = b;
  ASSERT_NE(swap, nullptr);
  // The click lands near the button's left edge at mid height, inside the button.
  QTest::mouseClick(swap, Qt::LeftButton, {}, QPoint(6, swap->height() / 2));
  // After the swap, the same point has its solution and sorbed values exchanged between the axes.
  EXPECT_EQ(ads->Graph().x[1][50], sorbed);
  EXPECT_EQ(ads->Graph().y[1][50], solution);
}

// The illustration bulk density and clay fraction are the soil of the illustrations, applied
// before the parameters; they are no part of the set, so changing them leaves it unchanged.
TEST_F(FrmNutrientTest, IllustrationSoilGoesIntoTheProfileOnly) {
  auto e = Open();
  ShowPageOf(*e, "Soil for illustrations");
  TypeInto(e->BulkDensity(), "1.40");
  TypeInto(e->ClayFraction(), "0.12");
  const TSoilParams& sp = e->Nutrient().SoilParams();
  for (int h = 1; h <= 3; ++h) {
    // The typed 1.40 is held as 1.4f / 0.001, which narrows to 1400, in each of layers 1 to 3.
    EXPECT_EQ(sp.H_BD[h], static_cast<Single>(static_cast<double>(1.4f) / 0.001));
    EXPECT_EQ(sp.H_fClay[h], 0.12f);
  }
  EXPECT_FALSE(e->Dirty());
  // The parameters still equal those of a freshly built TKWnutrient(2).
  EXPECT_TRUE(e->Nutrient().Params() == TKWnutrient(2).Params());
  // The illustration inputs are read from the nutrient object, so they carry the profile's layer 1
  // values.
  const TOMIllustrationInput in = e->OrganicMatter()->Inputs(e->Nutrient());
  EXPECT_EQ(in.BD, sp.H_BD[1]);
  EXPECT_EQ(in.fClay, 0.12f);
}

// Lines are split on commas with no quoting. A file that cannot be opened yields no rows. Because
// getline drops a trailing empty field, "a,b," gives two cells.
std::vector<std::vector<std::string>> ReadCsv(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream s(line);
    std::string cell;
    while (std::getline(s, cell, ',')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// Formats to six significant digits: 0.5 gives "0.5" and 1234567 gives "1.23457e+06". The graph
// values are compared with the CSV cells at this precision.
std::string Six(Single v) { return QString::asprintf("%.6g", static_cast<double>(v)).toStdString(); }

// The page's graphs and verda-cli soil organic, given the same set, soil and inputs, agree to every
// digit the command line writes, on each day the graphs show.
TEST_F(FrmNutrientTest, OrganicMatterIllustrationIsTheCommandLinesComputation) {
  struct TCase {
    int entry;
    const char* set;
    const char *bd, *clay, *cn, *amount, *dig, *days, *scale;
    bool once;
  };
  // The first case uses a single input over 500 days, the second a daily input over 1200 days.
  const TCase cases[] = {
      {2, "*High OM", "1.30", "0.20", "30.00", "50.00", "60.00", "500", "0.500", true},
      {0, "*Low OM", "1.10", "0.45", "12.00", "5.00", "80.00", "1200", "0.800", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.set);
    auto e = Open(0, c.entry);
    ShowPageOf(*e, "Soil for illustrations");
    TypeInto(e->BulkDensity(), c.bd);
    TypeInto(e->ClayFraction(), c.clay);
    ShowPageOf(*e, "Organic matter illustration");
    TOrganicMatterPage* page = e->OrganicMatter();
    // Finds the page's spin box by its accessible name. If none matches, it records a failure and
    // returns null.
    auto number = [&](const char* caption) {
      for (auto* b : page->findChildren<QAbstractSpinBox*>())
        if (b->accessibleName() == caption) return b;
      ADD_FAILURE() << caption;
      return static_cast<QAbstractSpinBox*>(nullptr);
    };
    TypeInto(number("Input C / N"), c.cn);
    TypeInto(number("Input, ( ( kg dwt / ha ) / 10cm ) / day"), c.amount);
    TypeInto(number("Input digestibility, %"), c.dig);
    TypeInto(number("Days"), c.days);
    TypeInto(number("Decay-rate scale factor (0 to 1)"), c.scale);
    for (auto* b : page->findChildren<QRadioButton*>())
      if (b->text() == (c.once ? "Single input" : "Daily input")) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));

    const std::string csv = (dir / "organic.csv").string();
    // The typed bulk density is multiplied by 1000 for the command line, so "1.30" is passed as
    // 1300.
    const std::string bd = QString::number(QString(c.bd).toDouble() * 1000).toStdString();
    // The set name is wrapped in single quotes because std::system hands the line to the shell,
    // and names such as "*High OM" contain a star and a space.
    const std::string command = std::string(VERDA_CLI) + " soil organic --set '" + c.set + "' --csv " + csv +
                                " --bd " + bd + " --clay " + c.clay + " --cn " + c.cn + " --amount " + c.amount +
                                " --digestibility " + c.dig + " --days " + c.days + " --scale " + c.scale +
                                (c.once ? " --once" : "");
    // A nonzero exit status of the command line fails the test and reports the full command.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto rows = ReadCsv(csv);
    const int days = QString(c.days).toInt();
    // One header row plus one row for each of days 0 to N, so 500 days give 502 rows.
    ASSERT_EQ(static_cast<int>(rows.size()), days + 2);
    const TKWGraph2& carbon = page->Graph(0)->Graph();
    const TKWGraph2& ratio = page->Graph(1)->Graph();
    const TKWGraph2& mineral = page->Graph(2)->Graph();
    // The graphs hold at most 400 points, so both 500 and 1200 days give 400.
    ASSERT_EQ(carbon.NoPts(), std::min(days, 400));
    for (int j = 0; j <= carbon.NoPts(); ++j) {
      // The graph's x value is the day, and the row for that day is one past the header: day 0 is
      // row 1.
      const int day = static_cast<int>(carbon.x[1][j]);
      const auto& r = rows[static_cast<std::size_t>(day) + 1];
      ASSERT_EQ(r[0], std::to_string(day));
      // CSV columns 1 to 4 are carbon, 5 to 8 are the C:N ratios, and 9 is mineral N. Graph curves
      // are numbered from 1.
      for (int k = 0; k < 4; ++k) {  // Total, Labile, Slow, Inert
        EXPECT_EQ(Six(carbon.y[k + 1][j]), r[1 + static_cast<std::size_t>(k)]) << "day " << day;
        EXPECT_EQ(Six(ratio.y[k + 1][j]), r[5 + static_cast<std::size_t>(k)]) << "day " << day;
      }
      EXPECT_EQ(Six(mineral.y[1][j]), r[9]) << "day " << day;
    }
  }
}

// A damaged set file, chosen in the list or imported, is reported and changes nothing.
TEST_F(FrmNutrientTest, DamagedSetFileIsReported) {
  struct TCase {
    const char* damage;
    std::function<void(const std::string&)> spoil;
  };
  // Loads the file as XML, applies the change to the nutrient set element under the root, and
  // writes it back. The ASSERTs here return only from this lambda.
  const auto edit = [](const std::string& file, const std::function<void(pugi::xml_node)>& change) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(file.c_str()));
    change(doc.document_element().child(kwNutrientElement));
    ASSERT_TRUE(doc.save_file(file.c_str()));
  };
  const TCase cases[] = {
      {"a number that does not parse",
       [&](const std::string& f) {
         edit(f, [](pugi::xml_node set) { set.child("Parameters").child("kF_ref").text().set("0.001x"); });
       }},
      {"no parameters", [&](const std::string& f) { edit(f, [](pugi::xml_node set) { set.remove_child("Parameters"); }); }},
      {"cut short",
       [](const std::string& f) {
         std::ifstream in(f);
         std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         in.close();
         // Keeping only the first half of the text leaves the XML unterminated.
         std::ofstream(f) << text.substr(0, text.size() / 2);
       }},
      {"not a set file", [](const std::string& f) { std::ofstream(f) << "Verda nutrient set\n"; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.damage);
    // Each case starts from an empty data folder and fresh options, so "Damaged" is the only user
    // set.
    fs::remove_all(dir / "data");
    options.emplace(1);
    // The prompter persists across cases, so message counts are taken relative to this baseline.
    const std::size_t before = prompter.Messages().size();
    TKWnutrient set(3);
    ASSERT_EQ(SaveSetToLibrary(*options, set, "Damaged", NewFileProps(*options)), "");
    const std::string file = options->GetFullNutrientFileName("Damaged");
    c.spoil(file);
    const std::string outside = (dir / "outside.nux").string();
    // A copy outside the library serves the Import path.
    fs::copy_file(file, outside, fs::copy_options::overwrite_existing);
    // The library's user file names are read again so that the new file appears in the list.
    options->SetUserNutrientFileNames();
    auto e = Open();
    const TNuParams shown = e->Nutrient().Params();
    ClickItem(e->SetList(), e->SetItem(1, 0));
    ASSERT_EQ(prompter.Messages().size(), before + 1);
    EXPECT_EQ(prompter.Messages().back().Text, "Error opening Nutrient file");
    // After the failed load, the selection returns to system entry 1, the set that Open clicked.
    EXPECT_EQ(e->SetList()->currentItem(), e->SetItem(0, 1));
    EXPECT_TRUE(e->Nutrient().Params() == shown);

    // The file dialog raised by Import is answered with the copy outside the library.
    prompter.ChooseFileNext(QString::fromStdString(outside));
    Click(*e, "Import");
    ASSERT_EQ(prompter.Messages().size(), before + 2);
    // The message, then what the reader found.
    EXPECT_TRUE(prompter.Messages().back().Text.startsWith("Error opening Nutrient file\n\r"))
        << prompter.Messages().back().Text.toStdString();
    // The Import dialog offers the .nux filter followed by all files.
    EXPECT_EQ(prompter.FileRequests.back().Filter, "Nutrient file (*.nux);;All files (*)");
    EXPECT_TRUE(e->Nutrient().Params() == shown);
    EXPECT_FALSE(e->Dirty());
  }
}

TEST_F(FrmNutrientTest, EveryControlIsNamedAndTheBuiltInSetsAreListed) {
  auto e = Open();
  EXPECT_TRUE(UnnamedControls(*e).isEmpty()) << UnnamedControls(*e).join(", ").toStdString();
  // Section 0 holds exactly the three built-in sets, in this order.
  ASSERT_EQ(e->SetList()->topLevelItem(0)->childCount(), 3);
  EXPECT_EQ(e->SetItem(0, 0)->text(0), "*Low OM");
  EXPECT_EQ(e->SetItem(0, 1)->text(0), "*Medium OM");
  EXPECT_EQ(e->SetItem(0, 2)->text(0), "*High OM");
  QStringList pages;
  // The iterator walks every item, nested ones included, in tree order.
  for (QTreeWidgetItemIterator it(e->PageTree()); *it != nullptr; ++it) pages << (*it)->text(0);
  QStringList expected;
  // The expected order is NutrientPages, with the illustration page inserted after the dynamics
  // page and the compare page placed last.
  for (const char* p : NutrientPages()) {
    expected << QString::fromUtf8(p);
    if (std::string_view(p) == "Organic matter dynamics parameters") expected << "Organic matter illustration";
  }
  expected << "Compare parameter sets";
  EXPECT_EQ(pages, expected);
}

// The main window's Soil button opens the nutrient editor; a set saved there reaches the Paddocks
// page's user set list and marks the simulation changed.
TEST_F(FrmNutrientTest, SoilButtonOpensTheEditorAndRefillsTheSelectors) {
  TFrmVerda w(1);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::mouseClick(w.PageButtons()->button(pgBiophysics), Qt::LeftButton);
  QPushButton* soil = nullptr;
  for (QPushButton* b : w.Page(pgBiophysics)->findChildren<QPushButton*>())
    if (b->text() == "Soil") soil = b;
  ASSERT_NE(soil, nullptr);
  bool shown = false;
  // Queued before the click so that the editor's Save as finds the name waiting.
  prompter.NameNext("From the window");
  // A zero-time timer runs inside the editor's modal loop, while mouseClick below is still
  // blocked. If an ASSERT fails, it leaves only the lambda, shown stays false, and the ASSERT_TRUE
  // after the click reports it.
  QTimer::singleShot(0, [&shown] {
    auto* editor = qobject_cast<TFrmNutrient*>(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    shown = true;
    Click(*editor, "Save as...");
    Click(*editor, "Close");
  });
  // This call returns only after the lambda has closed the modal editor.
  QTest::mouseClick(soil, Qt::LeftButton);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(w.Dirty());
  QComboBox* user = nullptr;
  // The Paddocks page's user set list is found by its accessible name.
  for (auto* b : w.Page(pgPaddocks)->findChildren<QComboBox*>())
    if (b->accessibleName() == "User soil nutrient set") user = b;
  ASSERT_NE(user, nullptr);
  EXPECT_GE(user->findText("From the window"), 0);
}

}  // namespace

}  // namespace verda::ui::test
