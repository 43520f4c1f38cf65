// The animal editor's illustrations driven as a user drives them: day counts and sampling of the
// growth graphs, the energy graph's pop-up, the lactation year's conception, end of milking and
// totals, the trampling curve and its ordered set points, and agreement with verda-cli.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <utility>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "model/KWMath.h"
#include "ui/editors/animal/GrowthGraphs.h"
#include "ui/editors/animal/IntakeGraphs.h"
#include "ui/editors/animal/LactationGraphs.h"
#include "ui/editors/animal/TrampleGraph.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"
#include "WidgetTestHelp.h"

namespace verda::ui {
namespace {

using test::ClickBox;
using test::TTestWindow;
using test::TypeAndLeave;

// Right-clicks the point (100, 100) of the graph, mapped into its window and sent to the window
// handle, and returns the pop-up menu that opens, or null if none is active; the click hits the
// graph only if the graph covers that point, which is why the tests resize before using it.
QMenu* OpenPopup(TGraphWidget* gw) {
  QTest::mouseClick(gw->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                    gw->mapTo(gw->window(), QPoint(100, 100)));
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Lists a menu's items as text: each separator becomes "-" and a checked item gets a trailing "*",
// so an energy-graph menu reads {"Copy graph", "Copy data", "-", "Show components*"}.
QStringList ItemTexts(QMenu* menu) {
  QStringList t;
  for (QAction* a : menu->actions()) t << (a->isSeparator() ? QString("-") : a->text() + (a->isChecked() ? "*" : ""));
  return t;
}

std::vector<std::string> Keys(const TGraphWidget* gw) { return gw->Graph().KeyText(); }

// The printed lines and the CSV table of a verda-cli animal illustration.
struct TCliResult {
  QStringList Lines;
  std::vector<std::string> Header;
  std::vector<std::vector<std::string>> Rows;
};

// Runs the verda-cli program with "animal", the given arguments and "--csv" pointing into a
// temporary directory. It then reads stdout as non-empty lines and the CSV as a header plus rows;
// the file is read before the directory goes out of scope.
TCliResult RunCli(const QStringList& args) {
  TCliResult r;
  QTemporaryDir dir;
  const QString csv = dir.filePath("out.csv");
  QProcess cli;
  cli.start(VERDA_CLI, QStringList{"animal"} + args + QStringList{"--csv", csv});
  // These are EXPECTs rather than ASSERTs, so a timeout or non-zero exit is recorded and the
  // output is still parsed for whatever it holds.
  EXPECT_TRUE(cli.waitForFinished(120000));
  EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  r.Lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  std::ifstream in(csv.toStdString());
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    // A quote character only toggles the quoted state and is never kept, so a comma between quotes
    // stays inside the field; e.g. a,"b,c",d gives the fields a, b,c and d.
    for (char c : line) {
      if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        fields.push_back(field);
        field.clear();
      } else {
        field += c;
      }
    }
    // The text after the last comma is the final field, so a line with n commas always yields n +
    // 1 fields, and an empty line yields one empty field.
    fields.push_back(field);
    if (header) {
      r.Header = fields;
    } else {
      r.Rows.push_back(fields);
    }
    // Only the first line of the file is taken as the header; every later line is a row.
    header = false;
  }
  return r;
}

// A number of the CSV, read whatever the C library's number locale.
Single Number(const std::string& text) {
  // std::from_chars ignores the locale, unlike the stream or strtod readers. The whole text must
  // be consumed; on an error v is left at 0, so a bad field reads as 0 and is also reported.
  Single v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
  return v;
}

// Finds the first header entry equal to the name. When it is missing the failure is recorded and 0
// is returned, so the caller then reads the first column.
std::size_t Column(const TCliResult& r, const std::string& name) {
  for (std::size_t i = 0; i < r.Header.size(); ++i)
    if (r.Header[i] == name) return i;
  ADD_FAILURE() << "no column " << name;
  return 0;
}

TEST(AnimalIllustrationsTest, GrowthDaysFollowMaturityAndMatureWeight) {
  struct Case {
    Integer set;
    Single matureWeight;  // 0 keeps the set's
    Integer days, matureDays;
    Integer noPts, step;  // stored points after point 0 and the day between points
  };
  // The cases fix the growth length: either 400 days stored as 200 points two days apart, or 1500
  // days as 375 points four days apart (200 x 2 = 400, 375 x 4 = 1500). The sheep set raised to a
  // 120 kg mature weight takes the long range, and the cattle set lowered to 119.5 kg takes the
  // short one.
  const Case cases[] = {{1, 0, 400, 365, 200, 2},       // 60 kg sheep
                        {2, 0, 1500, 365, 375, 4},      // cattle
                        {1, 120, 1500, 365, 375, 4},    // exactly 120 kg
                        {2, 119.5f, 400, 365, 200, 2}};
  for (const Case& c : cases) {
    TKWanimal animal(c.set);
    if (c.matureWeight > 0) {
      TAnimalParams p = animal.Params();
      p.Wmx_opt = c.matureWeight;
      animal.SetParams(p);
    }
    TTestWindow w;
    auto* g = w.Add(new TGrowthGraphs(nullptr));
    // Gives the graphs the animal to draw from; the lambda holds the loop's animal by reference,
    // and that animal outlives the window in each iteration.
    g->SetAnimalSource([&animal]() -> const TKWanimal& { return animal; });
    ASSERT_TRUE(w.ShowActive());
    g->ResetDays(animal.Params());
    g->Draw(animal);
    EXPECT_EQ(g->ISE_dy_mx->Value(), c.days) << c.set << " " << c.matureWeight;
    const TKWGraph2& wt = g->Gr_wt->Graph();
    EXPECT_EQ(wt.NoPts(), c.noPts);
    // Point 1's day is the step between stored points, and the last point's day is the whole
    // growth period.
    EXPECT_EQ(wt.x[1][1], c.step);
    EXPECT_EQ(wt.x[1][wt.NoPts()], c.days);
    EXPECT_EQ(Keys(g->Gr_wt), (std::vector<std::string>{"Total", "Protein", "Water", "Fat"}));

    // Ticking "Mature" switches to the maturity day count and 365 points and disables "Excess fat
    // growth"; unticking restores both.
    ClickBox(g->ChB_Mature);
    EXPECT_EQ(g->ISE_dy_mx->Value(), c.matureDays);
    EXPECT_FALSE(g->ChB_ExcessFat->isEnabled());
    EXPECT_EQ(g->Gr_wt->Graph().NoPts(), 365);
    ClickBox(g->ChB_Mature);
    EXPECT_EQ(g->ISE_dy_mx->Value(), c.days);
    EXPECT_TRUE(g->ChB_ExcessFat->isEnabled());
  }
}

TEST(AnimalIllustrationsTest, GrowthViewsAndEnergyPopup) {
  const TKWanimal lamb(1);
  TTestWindow w;
  auto* g = w.Add(new TGrowthGraphs(nullptr));
  // Makes the graphs large enough that OpenPopup's click at (100, 100) falls inside them.
  g->resize(900, 600);
  ASSERT_TRUE(w.ShowActive());
  g->ResetDays(lamb.Params());
  g->Draw(lamb);
  // Points are stored from birth; the energy curves take point 1's value at point 0.
  const TKWGraph2& me = g->Gr_ME->Graph();
  EXPECT_EQ(me.NoCurves(), 6);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(me.y[k][0], me.y[k][1]) << k;
  EXPECT_EQ(g->Gr_wt->Graph().y[1][0], lamb.Params().Wb);

  // A lower intake grows a lighter animal; "Excess fat growth" starts again from full intake.
  const TKWGraph2& total = g->Gr_wt->Graph();
  // The total weight on the last day at full intake is the reference that the 50 % intake run must
  // fall more than 1 kg below.
  const Single fullIntake = total.y[1][total.NoPts()];
  TypeAndLeave(g->SSE_MEintakeFrac_Growth, "50");
  EXPECT_LT(total.y[1][total.NoPts()], fullIntake - 1);
  // The graph after ticking must equal GrowthIllustration computed from the widget's own settings,
  // which now hold 100 % intake and ExcessFat; the second click restores the option.
  ClickBox(g->ChB_ExcessFat);
  EXPECT_EQ(g->SSE_MEintakeFrac_Growth->Value(), 100);
  EXPECT_EQ(GrowthIllustration(lamb, g->Settings()).Weight.Curves[0].Y.back(), total.y[1][total.NoPts()]);
  EXPECT_TRUE(g->Settings().ExcessFat);
  ClickBox(g->ChB_ExcessFat);

  // Clicks near the left edge at half height so the click lands on the radio button itself.
  QTest::mouseClick(g->RB_GrWeight, Qt::LeftButton, {}, QPoint(8, g->RB_GrWeight->height() / 2));
  EXPECT_EQ(Keys(g->Gr_wt), (std::vector<std::string>{"Protein", "Water", "Fat"}));
  EXPECT_EQ(g->Gr_wt->Graph().XLegend(), "Animal weight, kg");
  const TKWGraph2& wt = g->Gr_wt->Graph();
  // In the weight view the x axis is the animal's weight, so the last x equals protein plus water
  // plus fat there.
  EXPECT_FLOAT_EQ(wt.x[1][wt.NoPts()], wt.y[1][wt.NoPts()] + wt.y[2][wt.NoPts()] + wt.y[3][wt.NoPts()]);

  // Clicking the checked "Show components" item on the energy graph unchecks it and leaves only
  // three curves in the key.
  QMenu* menu = OpenPopup(g->Gr_ME);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ItemTexts(menu), (QStringList{"Copy graph", "Copy data", "-", "Show components*"}));
  for (QAction* a : menu->actions())
    if (a->text() == "Show components")
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
  EXPECT_EQ(Keys(g->Gr_ME), (std::vector<std::string>{"Intake", "Growth", "Maint"}));
  menu = OpenPopup(g->Gr_wt);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ItemTexts(menu), (QStringList{"Copy graph", "Copy data"}));
  // The weight graph's menu has no components item; closing it leaves no pop-up open for later
  // tests.
  menu->close();
}

TEST(AnimalIllustrationsTest, LactationYearConceivesAndStopsMilking) {
  // The beef cow's milk is capped by her calf's demand, which the illustration leaves at 0.
  const std::pair<Integer, bool> sets[] = {{1, true}, {2, false}, {3, true}};
  for (const auto& [set, milks] : sets) {
    TKWanimal animal(set);
    TAnimalParams p = animal.Params();
    // With 280 days of pregnancy and 300 days of lactation, the checks below place conception on
    // day 85 and the last milking day on day 300.
    p.tau_Preg = 280;
    p.lact_days = 300;
    animal.SetParams(p);
    TTestWindow w;
    auto* g = w.Add(new TLactationGraphs(nullptr));
    ASSERT_TRUE(w.ShowActive());
    g->SetForageDefaults(animal);
    g->Draw(animal);
    // Day d is point d - 1: conception on day 85, nothing before.
    const TKWGraph2& foetus = g->Gr_W_foetus()->Graph();
    // NoPts is the last index, so 364 means points 0..364, one for each of 365 days.
    EXPECT_EQ(foetus.NoPts(), 364);
    for (int i = 0; i < 84; ++i) ASSERT_EQ(foetus.y[1][i], 0) << set << " day " << i + 1;
    EXPECT_GT(foetus.y[1][84], 0) << set;
    EXPECT_EQ(foetus.x[1][84], 85);

    const TKWGraph2& milk = g->Gr_Lact->Graph();
    // Milk is positive exactly on days 1..300 for the milking sets and on no day for set 2.
    for (int i = 0; i < 365; ++i) ASSERT_EQ(milk.y[1][i] > 0, milks && i < 300) << set << " day " << i + 1;
    EXPECT_TRUE(milk.LimitPoints);
    // The graph limits its points so that point 299, day 300, is the last one marked.
    EXPECT_EQ(milk.MaxPoint, 299);

    QTest::mouseClick(g->RB_PregLact_Ilact, Qt::LeftButton, {}, QPoint(8, g->RB_PregLact_Ilact->height() / 2));
    const TKWGraph2& intake = g->Gr_PregLact->Graph();
    ASSERT_EQ(intake.NoCurves(), 1);
    // Intake is summed over every day but over the milking days as well, and the latter must be
    // smaller because the days after milking stops still carry intake.
    double totalMilk = 0, milkingIntake = 0, allIntake = 0;
    for (int i = 0; i < 365; ++i) {
      totalMilk += milk.y[1][i];
      allIntake += intake.y[1][i];
      if (milk.y[1][i] > 0) milkingIntake += intake.y[1][i];
    }
    EXPECT_LT(milkingIntake, allIntake);
    // The total-milk label shows the rounded sum. FCE is the total milk over the intake of the
    // milking days with two decimals; set 2, which gives no milk, shows a plain 0.
    EXPECT_EQ(g->Lbl_TotalMilk->text(), QString("Total milk produced:  %1 litres").arg(Round(totalMilk)));
    EXPECT_EQ(g->Lbl_FCE->text(),
              milks ? QString::asprintf("Net feed conversion efficiency (FCE):  %4.2f litres / kg",
                                        totalMilk / milkingIntake)
                    : QString("Net feed conversion efficiency (FCE):  0 litres / kg"));

    // The cumulative view must end at the total milk within 0.1 %; the 1e-9 term keeps the check
    // meaningful when the total is 0.
    ClickBox(g->ChB_MilkSum);
    EXPECT_EQ(g->Gr_Lact->Graph().YLegend(), "Total milk, L");
    EXPECT_NEAR(g->Gr_Lact->Graph().y[1][364], totalMilk, 1e-3 * totalMilk + 1e-9);
  }
}

TEST(AnimalIllustrationsTest, LactationViews) {
  const TKWanimal cow(3);
  TTestWindow w;
  auto* g = w.Add(new TLactationGraphs(nullptr));
  ASSERT_TRUE(w.ShowActive());
  g->SetForageDefaults(cow);
  EXPECT_EQ(g->ISE_Lact_Frg_fF->Value(), 50);
  EXPECT_EQ(g->ISE_Lact_Frg_digF->Value(), 60);
  g->Draw(cow);
  struct Case {
    // A pointer to a member picks each case's radio button from the widget.
    QRadioButton* TLactationGraphs::*button;
    const char* yLegend;
    int curves;
    bool key;
  };
  const Case cases[] = {{&TLactationGraphs::RB_PregLact_ME, "ME, MJ / d", 5, true},
                        {&TLactationGraphs::RB_PregLact_Ilact, "Intake, kg / day", 1, false},
                        {&TLactationGraphs::RB_PregLact_FCE, "FCE, L / kg", 1, false},
                        {&TLactationGraphs::RB_PregLact_Wt, "Weight, kg", 5, true}};
  for (const Case& c : cases) {
    QRadioButton* b = g->*c.button;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    const TKWGraph2& year = g->Gr_PregLact->Graph();
    EXPECT_EQ(year.YLegend(), c.yLegend);
    EXPECT_EQ(year.NoCurves(), c.curves);
    EXPECT_EQ(year.ShowKey(), c.key);
  }
  // The weight view starts from the animal at parturition, and its axes need at least that weight.
  const TKWGraph2& year = g->Gr_PregLact->Graph();
  EXPECT_EQ(year.NoPts(), 365);
  EXPECT_EQ(year.x[1][0], 0);
  EXPECT_EQ(year.y[1][0], 600);
  EXPECT_EQ(year.YRangeMn(), 601);
  EXPECT_EQ(year.MinPoint, 1);

  // "Copy data" on the milk graph gives the 365 days and the daily milk.
  w.resize(900, 700);
  QMenu* menu = OpenPopup(g->Gr_Lact);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ItemTexts(menu), (QStringList{"Copy graph", "Copy data"}));
  // The second action is "Copy data".
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(menu->actions()[1]).center());
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  // Besides the day lines the clipboard holds a header line; the last line is day 365 with zero
  // milk.
  ASSERT_EQ(lines.size(), 366);
  EXPECT_TRUE(lines[1].startsWith("1\t")) << lines[1].toStdString();
  EXPECT_TRUE(lines[365].startsWith("365\t0")) << lines[365].toStdString();
}

TEST(AnimalIllustrationsTest, TramplingThroughBothSetPoints) {
  struct Case {
    Integer set;
    Single f1, f2;
  };
  const Case cases[] = {{1, 0, 0.1f}, {1, 0.02f, 0.1f}, {2, 0.05f, 0.4f}, {3, 0.01f, 0.99f}};
  for (const Case& c : cases) {
    TKWanimal animal(c.set);
    TAnimalParams p = animal.Params();
    p.tf_f_1 = c.f1;
    p.tf_f_2 = c.f2;
    animal.SetParams(p);
    TTestWindow w;
    auto* t = w.Add(new TTrampleGraph(nullptr));
    ASSERT_TRUE(w.ShowActive());
    t->Draw(animal);
    const TKWGraph2& g = t->Gr_fn_trample->Graph();
    // The trampling curve always has 400 points spanning 0 to twice the second stocking set point.
    EXPECT_EQ(g.NoPts(), 400);
    EXPECT_FLOAT_EQ(g.x[1][400], 2 * p.tf_sd_2);
    // A first fraction of 0 gives a curve that is 0 everywhere.
    if (c.f1 == 0) {
      for (int i = 0; i <= 400; ++i) ASSERT_EQ(g.y[1][i], 0) << i;
      continue;
    }
    // Otherwise the curve passes through both set points with the fractions shown as percentages,
    // e.g. 0.02 gives 2 % at tf_sd_1.
    EXPECT_NEAR(g.y_of_x(1, p.tf_sd_1), 100 * c.f1, 1e-3) << c.set;
    EXPECT_NEAR(g.y_of_x(1, p.tf_sd_2), 100 * c.f2, 1e-3) << c.set;
  }
  EXPECT_EQ(TrampleCaption(20), "Daily % trampling of standing dead at 20 animals / ha");
}

TEST(AnimalIllustrationsTest, TramplingSetPointsStayInOrder) {
  TTestWindow w;
  auto* f1 = w.Add(new TISpinEdit);
  auto* f2 = w.Add(new TISpinEdit);
  f1->SetMinValue(0);
  f1->SetMaxValue(100);
  f2->SetMinValue(1);
  f2->SetMaxValue(100);
  f1->SetValue(2);
  f2->SetValue(10);
  // Applies the limits once before any edit: with 2 and 10 the first box may rise to 9 at most and
  // the second may fall to 3 at least.
  KeepTrampleLimits(*f1, *f2);
  for (TISpinEdit* e : {f1, f2})
    QObject::connect(e, &TSpinEditBase::OnExit, [f1, f2] { KeepTrampleLimits(*f1, *f2); });
  ASSERT_TRUE(w.ShowActive());
  struct Step {
    TISpinEdit* box;
    const char* text;
    Integer f1, f2, f1Max, f2Min;
  };
  // Typing 30 into the first box is clamped to 9, and the second box's minimum becomes 10. Raising
  // the second box to 50 lets the first box rise to 49, and a first value of 30 then lifts the
  // second box's minimum to 31.
  const Step steps[] = {{f1, "30", 9, 10, 9, 10},    // held one below the second
                        {f2, "5", 9, 10, 9, 10},     // held one above the first
                        {f2, "50", 9, 50, 49, 10},   // the first may rise to one below the new second
                        {f1, "30", 30, 50, 49, 31}};
  for (const Step& s : steps) {
    TypeAndLeave(s.box, s.text);
    EXPECT_EQ(f1->Value(), s.f1) << s.text;
    EXPECT_EQ(f2->Value(), s.f2) << s.text;
    EXPECT_EQ(f1->MaxValue(), s.f1Max) << s.text;
    EXPECT_EQ(f2->MinValue(), s.f2Min) << s.text;
  }
}

TEST(AnimalIllustrationsTest, LabelsAndCurvesEqualTheCommandLines) {
  const char* sets[] = {"*Sheep", "*Cattle", "*Dairy"};
  for (Integer set = 1; set <= 3; ++set) {
    const TKWanimal animal(set);
    TTestWindow w;
    auto* lact = w.Add(new TLactationGraphs(nullptr));
    auto* intake = w.Add(new TIntakeGraphs(nullptr));
    auto* growth = w.Add(new TGrowthGraphs(nullptr));
    auto* trample = w.Add(new TTrampleGraph(nullptr));
    growth->ShowMonthLabels(true);
    ASSERT_TRUE(w.ShowActive());
    lact->SetForageDefaults(animal);
    growth->ResetDays(animal.Params());
    for (TAnimalIllustration* i : std::initializer_list<TAnimalIllustration*>{lact, intake, growth, trample})
      i->Draw(animal);
    const QString name = sets[set - 1];

    // Each set's labels must read exactly as the command-line output for the same set name.
    const TCliResult l = RunCli({"lactation", "--set", name});
    EXPECT_EQ(l.Lines, (QStringList{lact->Lbl_TotalMilk->text(), lact->Lbl_FCE->text()})) << set;
    const std::size_t milk = Column(l, "Milk");
    const TKWGraph2& m = lact->Gr_Lact->Graph();
    for (const auto& row : l.Rows) {
      const int day = std::stoi(row[0]);
      // Day d of the CSV is point d - 1 of the milk graph, so a day-0 row has no point to compare.
      if (day == 0) continue;
      // The values are compared exactly, so the number printed by the CLI must read back as the
      // graph's Single bit for bit.
      ASSERT_EQ(Number(row[milk]), m.y[1][day - 1]) << set << " day " << day;
    }

    EXPECT_EQ(RunCli({"intake", "--set", name}).Lines, QStringList{intake->Lbl_MatureIntake->text()}) << set;

    const TCliResult gr = RunCli({"growth", "--set", name});
    QStringList labels{growth->Lbl_10months->text()};
    // The 16-month label counts only when it is shown, i.e. not empty.
    if (!growth->Lbl_16months->text().isEmpty()) labels << growth->Lbl_16months->text();
    EXPECT_EQ(gr.Lines, labels) << set;
    const TKWGraph2& wt = growth->Gr_wt->Graph();
    // The CSV has a row for each point including point 0, hence NoPts + 1 rows.
    ASSERT_EQ(gr.Rows.size(), static_cast<std::size_t>(wt.NoPts() + 1));
    for (int i = 0; i <= wt.NoPts(); ++i) ASSERT_EQ(Number(gr.Rows[i][Column(gr, "Total")]), wt.y[1][i]) << i;

    const TCliResult t = RunCli({"trample", "--set", name});
    const TKWGraph2& tg = trample->Gr_fn_trample->Graph();
    // That is 401 rows for points 0..400; column 1 holds the curve's value.
    ASSERT_EQ(t.Rows.size(), 401u);
    for (int i = 0; i <= 400; ++i) ASSERT_EQ(Number(t.Rows[i][1]), tg.y[1][i]) << i;
  }
}

}  // namespace
}  // namespace verda::ui
