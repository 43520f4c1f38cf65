// The main window driven as a user drives it: toolbar buttons, menu entries, keys and the
// Simulation page's controls, with every question and file dialog answered by the test.
#include "ui/main/FrmVerda.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "ScriptedPrompter.h"
#include "ui/dialogs/FrmGHGfactors.h"
#include "ui/dialogs/FrmGraphOptions.h"
#include "io/ParamSetFilesLibrary.h"
#include "ui/editors/FrmAnimal.h"
#include "ui/editors/FrmPlant.h"
#include "ui/editors/FrmWater.h"
#include "ui/dialogs/FrmMilkUnits.h"
#include "ui/dialogs/FrmxlExport.h"
#include "ui/main/PageSimulation.h"
#include "ui/main/ResultsGrid.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {
namespace {

namespace fs = std::filesystem;
using test::ScriptedPrompter;

const QString SaveQuestion = "Do you want to save the current simulation to file?";

// The example simulations sit in "examples", two folders above the test data folder.
fs::path Examples() { return fs::path(VERDA_TEST_DATA).parent_path().parent_path() / "examples"; }

class FrmVerdaTest : public testing::Test {
 protected:
  // Removing the settings folder under XDG_CONFIG_HOME makes each window start from default
  // settings, recent files and layouts.
  void SetUp() override {
    fs::remove_all(fs::path(std::getenv("XDG_CONFIG_HOME")) / "Corvane");
    // Each process gets its own temporary folder, named with its id, which TearDown removes.
    Folder = fs::temp_directory_path() / ("verda_frm_" + std::to_string(::getpid()));
    fs::remove_all(Folder);
    fs::create_directories(Folder);
  }
  void TearDown() override { fs::remove_all(Folder); }

  // A copy of the example simulation with its climate file beside it.
  QString Simulation(const std::string& name) {
    // Each call copies the default example under a new name. The climate file is copied only once
    // and is shared by later copies.
    fs::copy_file(Examples() / "default.rvsx", Folder / name, fs::copy_options::overwrite_existing);
    if (!fs::exists(Folder / "AU_Dalby_fao56.txt")) fs::copy_file(Examples() / "AU_Dalby_fao56.txt", Folder / "AU_Dalby_fao56.txt");
    return QString::fromStdString((Folder / name).string());
  }

  // Returns nullptr when no tool button has that object name, and Click then fails.
  static QToolButton* ToolButton(TFrmVerda& w, const QString& name) { return w.findChild<QToolButton*>(name); }
  static void Click(QAbstractButton* b) {
    // An ASSERT in this helper returns only from Click; the test continues after it.
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  static void ShowSimulationPage(TFrmVerda& w) { Click(w.PageButtons()->button(pgSimulation)); }
  // A user's change: the soil C and N switch clicked on the Simulation page.
  static void ChangeSomething(TFrmVerda& w) {
    ShowSimulationPage(w);
    // Clicking the switch flips IncludeNutrient, a change both visible and easy to check.
    Click(w.PageSimulation().IncludeNutrient());
  }
  static void Show(TFrmVerda& w) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  }

  // Runs the example over the forties from the Run button and waits for the end.
  static void RunForties(TFrmVerda& w) {
    ShowSimulationPage(w);
    w.PageSimulation().StartDate()->setDate(QDate(1940, 1, 1));
    w.PageSimulation().EndDate()->setDate(QDate(1949, 12, 31));
    // The spy is created before the click so that a run ending quickly is still caught.
    QSignalSpy ended(&w, &TFrmVerda::RunEnded);
    Click(w.PageSimulation().Run());
    // A run may take up to 60 seconds before the test fails.
    ASSERT_TRUE(ended.wait(60000));
  }
  // A cell counts as drawn only when its graph shows a title and that title is not empty.
  static bool Drawn(TFrmVerda& w, int i, int j) {
    const TKWGraph2& g = w.ResultsGrid().Cell(i, j)->Graph();
    return g.ShowTitle() && !g.Title().empty();
  }

  // Each test's questions, messages and file dialogs are answered through this prompter, with
  // answers queued before the action that asks.
  ScriptedPrompter Prompter;
  fs::path Folder;
};

TEST_F(FrmVerdaTest, ChangingAControlMarksTheSimulationChangedAndFillingDoesNot) {
  TFrmVerda w(1);
  Show(w);
  EXPECT_FALSE(w.Dirty());
  // The window title carries the file name, "Untitled" before any file.
  EXPECT_EQ(w.windowTitle(), QString("Untitled - RVS Vavezed Izuvu"));
  const bool before = w.KWsim().VDOptions().IncludeNutrient;
  ChangeSomething(w);
  EXPECT_TRUE(w.Dirty());
  // A " *" after the name marks unsaved changes.
  EXPECT_EQ(w.windowTitle(), QString("Untitled * - RVS Vavezed Izuvu"));
  EXPECT_EQ(w.KWsim().VDOptions().IncludeNutrient, !before);

  // Opening fills every control from the file without marking anything changed.
  Prompter.AnswerNext(TAnswer::No);
  Prompter.ChooseFileNext(Simulation("farm.rvsx"));
  QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
  EXPECT_FALSE(w.Dirty());
  EXPECT_EQ(w.windowTitle(), QString("farm.rvsx - RVS Vavezed Izuvu"));
  // The start date control now holds the start day read from the file.
  EXPECT_EQ(w.PageSimulation().StartDate()->date(), DateOfDay(w.KWsim().Dates().dt_start));
}

// The question's three answers on New, Open and closing the window.
TEST_F(FrmVerdaTest, SaveChangesQuestionAnswers) {
  enum TCommand { cmNew, cmOpen, cmClose };
  struct TCase {
    TCommand Command;
    TAnswer Answer;
    bool SaveChosen;  // a file is chosen in the save dialog after Yes
    bool GoesOn;      // the command was carried out
  };
  // Yes with no file chosen in the save dialog stops New, which is why its GoesOn is false.
  const TCase cases[] = {
      {cmNew, TAnswer::Cancel, false, false}, {cmNew, TAnswer::No, false, true},
      {cmNew, TAnswer::Yes, true, true},      {cmNew, TAnswer::Yes, false, false},
      {cmOpen, TAnswer::Cancel, false, false}, {cmOpen, TAnswer::No, false, true},
      {cmOpen, TAnswer::Yes, true, true},     {cmClose, TAnswer::Cancel, false, false},
      {cmClose, TAnswer::No, false, true},    {cmClose, TAnswer::Yes, true, true},
  };
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << n);
    // Each case saves to its own file name, so an earlier case's file cannot pass a later check.
    const QString saved = QString::fromStdString((Folder / ("saved" + std::to_string(n++) + ".rvsx")).string());
    TFrmVerda w(1);
    Show(w);
    ChangeSomething(w);
    const bool changed = w.KWsim().VDOptions().IncludeNutrient;
    Prompter.AnswerNext(c.Answer);
    // An empty name stands for the save dialog being cancelled.
    if (c.Answer == TAnswer::Yes) Prompter.ChooseFileNext(c.SaveChosen ? saved : QString());
    // The open dialog follows the question, so its answer is queued after the save dialog's.
    if (c.Command == cmOpen && c.GoesOn) Prompter.ChooseFileNext(Simulation("other.rvsx"));
    // The questions are counted before the command, so exactly one new save question is required.
    const auto questions = Prompter.Questions().size();
    switch (c.Command) {
      case cmNew: Click(ToolButton(w, "New")); break;
      case cmOpen: Click(ToolButton(w, "Open")); break;
      // Closing the window raises the same question as New and Open.
      case cmClose: w.close(); break;
    }
    ASSERT_EQ(Prompter.Questions().size(), questions + 1);
    EXPECT_EQ(Prompter.Questions().back(), SaveQuestion);
    EXPECT_EQ(fs::exists(saved.toStdString()), c.SaveChosen);
    if (c.Command == cmClose) {
      // A cancelled close leaves the window shown, and any other answer lets it close.
      EXPECT_EQ(w.isVisible(), !c.GoesOn);
      continue;
    }
    // When the command stops, the change and the dirty mark stay. When it goes on, New and Open
    // leave a clean window.
    EXPECT_EQ(w.Dirty(), !c.GoesOn);
    if (!c.GoesOn) {
      EXPECT_EQ(w.KWsim().VDOptions().IncludeNutrient, changed);
    } else if (c.Command == cmNew) {
      EXPECT_EQ(w.FileName(), QString("Untitled"));
    } else {
      EXPECT_TRUE(w.FileName().endsWith("other.rvsx"));
    }
  }
}

TEST_F(FrmVerdaTest, SaveOfAnUntitledSimulationAsksForAName) {
  TFrmVerda w(1);
  Show(w);
  ChangeSomething(w);
  const QString file = QString::fromStdString((Folder / "mine.rvsx").string());
  Prompter.ChooseFileNext(file);
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  // Only one file dialog is requested, with the simulation filter and suffix.
  ASSERT_EQ(Prompter.FileRequests.size(), 1u);
  EXPECT_EQ(Prompter.FileRequests[0].Filter, QString("RVS simulation (*.rvsx)"));
  EXPECT_EQ(Prompter.FileRequests[0].DefaultSuffix, QString("rvsx"));
  EXPECT_TRUE(fs::exists(file.toStdString()));
  EXPECT_FALSE(w.Dirty());
  EXPECT_EQ(w.FileName(), file);
  EXPECT_EQ(w.windowTitle(), QString("mine.rvsx - RVS Vavezed Izuvu"));
  // The current folder follows the folder the file was saved into.
  EXPECT_EQ(w.FrmOptions().CurrentDir(), Folder.string());

  // Named now: a second Save writes without asking.
  ChangeSomething(w);
  Click(ToolButton(w, "Save"));
  // No new file request is made, and the save still clears the dirty mark.
  EXPECT_EQ(Prompter.FileRequests.size(), 1u);
  EXPECT_FALSE(w.Dirty());
}

TEST_F(FrmVerdaTest, FileOnTheCommandLineIsOpenedAtFirstShow) {
  const QString file = Simulation("farm.rvsx");
  // Of the two command line arguments, the missing file is passed over without a message and the
  // existing one is opened.
  TFrmVerda w(1, {"no such file.rvsx", file});
  // Nothing is opened at construction; the file is loaded when the window is first shown.
  EXPECT_EQ(w.FileName(), QString("Untitled"));
  Show(w);
  EXPECT_EQ(w.FileName(), file);
  EXPECT_EQ(w.ShownPage(), pgOverview);
  EXPECT_TRUE(w.PageButtons()->button(pgOverview)->isChecked());
  EXPECT_TRUE(Prompter.Messages().empty());
}

TEST_F(FrmVerdaTest, DamagedFileIsReportedAndChangesNothing) {
  const QString good = Simulation("farm.rvsx");
  const std::string damaged = (Folder / "damaged.rvsx").string();
  {
    std::ifstream in(good.toStdString());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Overwrites 30 characters from the start of the latitude tag with a latitude that does not
    // parse as a number.
    text.replace(text.find("<lat Type=\"Single\">"), 30, "<lat Type=\"Single\">north</lat>");
    std::ofstream(damaged) << text;
  }
  TFrmVerda w(1, {good});
  Show(w);
  const TSimDates dates = w.KWsim().Dates();
  const float lat = w.KWsim().Climate().Params().lat;
  Prompter.ChooseFileNext(QString::fromStdString(damaged));
  QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(Prompter.Messages().size(), 1u);
  EXPECT_EQ(Prompter.Messages()[0].Kind, TMessageKind::Error);
  // The error text starts with the problem heading and then the damaged file's path.
  EXPECT_TRUE(Prompter.Messages()[0].Text.startsWith("There is a problem with file:\n\r\n\r" +
                                                     QString::fromStdString(damaged)));
  // The failed open leaves the file name, dates, latitude and dirty mark as they were.
  EXPECT_EQ(w.FileName(), good);
  EXPECT_FALSE(w.Dirty());
  EXPECT_EQ(w.KWsim().Dates(), dates);
  EXPECT_EQ(w.KWsim().Climate().Params().lat, lat);
  // The failed file is not put at the head of the recent files list.
  EXPECT_EQ(w.FrmOptions().mru_FileList()[0], good.toStdString());
}

TEST_F(FrmVerdaTest, RecentFilesAfterThreeOpens) {
  auto window = std::make_unique<TFrmVerda>(1);
  TFrmVerda& w = *window;
  Show(w);
  const QString a = Simulation("a.rvsx"), b = Simulation("b.rvsx"), c = Simulation("c.rvsx");
  for (const QString& f : {a, b, c}) {
    Prompter.ChooseFileNext(f);
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
  }
  auto entries = [&] {
    QStringList texts;
    for (QAction* act : w.ReopenMenu()->actions()) texts << act->text();
    return texts;
  };
  // The most recently opened file comes first.
  EXPECT_EQ(entries(), (QStringList{c, b, a}));
  // Reopening the last of them brings it to the head.
  w.ReopenMenu()->actions().at(2)->trigger();
  EXPECT_EQ(w.FileName(), a);
  EXPECT_EQ(entries(), (QStringList{a, c, b}));

  // The list is kept in the settings for the next start.
  window.reset();
  TFrmVerda next(1);
  EXPECT_EQ(next.FrmOptions().mru_FileList()[0], a.toStdString());
}

TEST_F(FrmVerdaTest, ExportBeforeARunIsRefused) {
  TFrmVerda w(1);
  Show(w);
  Click(ToolButton(w, "Export"));
  ASSERT_EQ(Prompter.Messages().size(), 1u);
  EXPECT_EQ(Prompter.Messages()[0].Text, QString("You must run the simulation before exporting data"));
}

// A run from the Run button: the controls are off while it goes, and on again after.
TEST_F(FrmVerdaTest, RunFromTheRunButton) {
  TFrmVerda w(1, {Simulation("farm.rvsx")});
  Show(w);
  ShowSimulationPage(w);
  TPageSimulation& page = w.PageSimulation();
  page.StartDate()->setDate(QDate(1940, 1, 1));
  page.EndDate()->setDate(QDate(1949, 12, 31));
  QSignalSpy ended(&w, &TFrmVerda::RunEnded);
  Click(page.Run());
  // The run goes on after the click returns, and while it goes the window reports it running and
  // disables these controls.
  EXPECT_TRUE(w.SimRunning());
  EXPECT_FALSE(page.Run()->isEnabled());
  EXPECT_TRUE(page.Stop()->isEnabled());
  EXPECT_FALSE(page.StartDate()->isEnabled());
  EXPECT_FALSE(page.IncludeNutrient()->isEnabled());
  EXPECT_FALSE(ToolButton(w, "Open")->isEnabled());
  EXPECT_FALSE(w.PageButtons()->button(pgClimate)->isEnabled());
  ASSERT_TRUE(ended.wait(60000));
  // Any message during the run fails the test and shows its text.
  for (const auto& m : Prompter.Messages()) ADD_FAILURE() << m.Text.toStdString();
  EXPECT_TRUE(w.SimRun());
  // A finished run leaves the progress bar at 100.
  EXPECT_EQ(page.Progress()->value(), 100);
  EXPECT_EQ(w.Storage().Dates().yr_start, 1940);
  EXPECT_EQ(w.Storage().Dates().yr_end, 1949);
  EXPECT_TRUE(page.Run()->isEnabled());
  EXPECT_FALSE(page.Stop()->isEnabled());
  EXPECT_TRUE(page.StartDate()->isEnabled());
  EXPECT_TRUE(ToolButton(w, "Open")->isEnabled());
  EXPECT_TRUE(w.PageButtons()->button(pgClimate)->isEnabled());

  // The nine graphs of the "Cut trial" layout are filled; its empty cell stays empty.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(Drawn(w, i, j), !(i == 1 && j == 3)) << i << "," << j;
  EXPECT_EQ(w.ResultsGrid().Cell(2, 1)->Graph().Title(), "Daily drainage: 1940");
  // The drainage graph holds more than 10 drawn items.
  EXPECT_GT(w.ResultsGrid().Cell(2, 1)->Drawing().Items.size(), 10u);
}

TEST_F(FrmVerdaTest, GraphChooserAndCurvePopup) {
  TFrmVerda w(1, {Simulation("farm.rvsx")});
  Show(w);
  RunForties(w);
  TResultsGrid& grid = w.ResultsGrid();
  // A left click on a cell opens the graph chooser, grouped by subject.
  QTest::mouseClick(grid.Cell(1, 3), Qt::LeftButton);
  QMenu* chooser = grid.Popup();
  ASSERT_NE(chooser, nullptr);
  QStringList groups;
  for (QAction* a : chooser->actions()) groups << a->text();
  EXPECT_EQ(groups, (QStringList{"Plant", "Water", "Soil", "Stock", "GHG dynamics", "Climate"}));
  // The first group's first item is the Summary submenu.
  QMenu* summary = chooser->actions()[0]->menu()->actions()[0]->menu();
  EXPECT_EQ(chooser->actions()[0]->menu()->actions()[0]->text(), QString("Summary"));
  QAction* growth = nullptr;
  for (QAction* a : summary->actions())
    if (a->text() == "Annual shoot growth") growth = a;
  ASSERT_NE(growth, nullptr);
  growth->trigger();
  EXPECT_TRUE(Drawn(w, 1, 3));
  EXPECT_EQ(grid.Cell(1, 3)->Graph().Title(), "Annual shoot growth");

  // Graph 5 draws its mean; the median switched on in the pop-up is drawn beside it.
  EXPECT_EQ(grid.Cell(1, 1)->Graph().NoCurves(), 1);
  // A right click opens the curve menu instead; separators are left out of the list compared
  // below.
  QTest::mouseClick(grid.Cell(1, 1), Qt::RightButton);
  QMenu* curves = grid.Popup();
  QStringList items;
  for (QAction* a : curves->actions())
    if (!a->isSeparator()) items << a->text();
  EXPECT_EQ(items, (QStringList{"Mean", "Median", "Maximum", "90 percentile", "75 percentile", "25 percentile",
                                "10 percentile", "Minimum", "Copy graph", "Copy data"}));
  curves->actions()[1]->trigger();
  // Triggering the Median entry adds a second curve beside the mean.
  EXPECT_EQ(grid.Cell(1, 1)->Graph().NoCurves(), 2);
}

// The developer key of the settings store offers the "Balance" graphs in the chooser.
TEST_F(FrmVerdaTest, BalanceGraphsOnlyWithTheDeveloperKey) {
  // The settings store is written by hand as JSON with an empty KW key in its nested keys. Its
  // presence makes ShowBal true.
  const fs::path store = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Corvane" / "registry.json";
  fs::create_directories(store.parent_path());
  std::ofstream(store) << R"({"keys": {"Software": {"keys": {"Corvane": {"keys": {"KW": {"keys": {}, "values": {}}},)"
                          R"( "values": {}}}, "values": {}}}, "values": {}})";
  TFrmVerda w(1);
  Show(w);
  EXPECT_TRUE(w.FrmOptions().ShowBal());
  ShowSimulationPage(w);
  QTest::mouseClick(w.ResultsGrid().Cell(1, 1), Qt::LeftButton);
  QStringList groups;
  for (QAction* a : w.ResultsGrid().Popup()->actions()) groups << a->text();
  // The chooser gains a seventh group, Balance.
  EXPECT_EQ(groups, (QStringList{"Plant", "Water", "Soil", "Stock", "GHG dynamics", "Climate", "Balance"}));
}

TEST_F(FrmVerdaTest, LayoutSavedChosenAndDeleted) {
  TFrmVerda w(1);
  Show(w);
  ShowSimulationPage(w);
  TResultsGrid& grid = w.ResultsGrid();
  QComboBox* selector = grid.LayoutSelector();
  // A fresh start has one layout, which cannot be deleted.
  ASSERT_EQ(selector->count(), 1);
  EXPECT_FALSE(grid.LayoutDelete()->isEnabled());

  // A graph chosen for the empty cell (Water, Summary, its first entry), and the grid saved under a
  // new name.
  QTest::mouseClick(grid.Cell(1, 3), Qt::LeftButton);
  // This opens the second group, Water, then its first submenu, Summary, and takes that submenu's
  // first entry.
  QMenu* water = grid.Popup()->actions()[1]->menu()->actions()[0]->menu();
  water->actions()[0]->trigger();
  EXPECT_EQ(w.FrmOptions().GetCurrentLayout().Getgr_id(1, 3), 0);
  Prompter.NameNext("Water");
  Click(grid.LayoutSave());
  // The saved layout is added and becomes the current one, and the first layout's cell is left as
  // it was.
  ASSERT_EQ(selector->count(), 2);
  EXPECT_EQ(selector->currentText(), QString("Water"));
  EXPECT_EQ(w.FrmOptions().GetCurrentLayout().Getgr_id(1, 3), 100);
  EXPECT_EQ(w.FrmOptions().GetLayout(0).Getgr_id(1, 3), 0);

  // The name of the other layout asks first; No changes nothing.
  Prompter.NameNext("cut TRIAL");
  Prompter.AnswerNext(TAnswer::No);
  Click(grid.LayoutSave());
  EXPECT_EQ(Prompter.Questions().back(), QString("Overwrite existing layout: cut TRIAL?"));
  EXPECT_EQ(w.FrmOptions().GetLayout(0).Name(), "Cut trial");
  EXPECT_EQ(selector->count(), 2);

  // The first layout chosen with the keyboard, then deleted after the question.
  selector->setFocus();
  // Up moves the selector to the first layout, which becomes the current one.
  QTest::keyClick(selector, Qt::Key_Up);
  EXPECT_EQ(w.FrmOptions().GetLayout_current(), 0);
  // Answering No to the delete question keeps both layouts.
  Prompter.AnswerNext(TAnswer::No);
  Click(grid.LayoutDelete());
  EXPECT_EQ(Prompter.Questions().back(), QString("Are you sure you want to delete the layout: Cut trial?"));
  EXPECT_EQ(selector->count(), 2);
  Prompter.AnswerNext(TAnswer::Yes);
  Click(grid.LayoutDelete());
  // After deletion the remaining layout is selected and, being the last, cannot be deleted.
  ASSERT_EQ(selector->count(), 1);
  EXPECT_EQ(selector->currentText(), QString("Water"));
  EXPECT_FALSE(grid.LayoutDelete()->isEnabled());
}

// The greenhouse-gas factors belong to the simulation and rescale the CO2e graphs.
TEST_F(FrmVerdaTest, GreenhouseGasFactorsRescaleTheGraphs) {
  TFrmVerda w(1, {Simulation("farm.rvsx")});
  Show(w);
  RunForties(w);
  QAction* ghg = nullptr;
  for (QAction* menu : w.menuBar()->actions())
    for (QAction* a : menu->menu()->actions())
      if (a->text() == "CO2e coefficients...") ghg = a;
  ASSERT_NE(ghg, nullptr);
  // The dialog is handled inside its modal loop by a zero-time timer, while trigger below blocks.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TFrmGHGfactors*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->CH4Edit()->setValue(30);
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
  });
  ghg->trigger();
  EXPECT_FLOAT_EQ(w.KWsim().GHGfactors().CH4toCO2e, 30);
  // The new factor marks the simulation changed but keeps the run's results.
  EXPECT_TRUE(w.Dirty());
  EXPECT_TRUE(w.SimRun());
  // The graph scale factor is rebuilt from the new CH4 factor without a new run.
  EXPECT_NEAR(w.GrStuff().GrData[405].sf, 30 * 0.001 * 1.3333333, 1e-6);
}

TEST_F(FrmVerdaTest, StopDuringALongRun) {
  TFrmVerda w(1, {Simulation("farm.rvsx")});
  Show(w);
  ShowSimulationPage(w);
  TPageSimulation& page = w.PageSimulation();
  QSignalSpy ended(&w, &TFrmVerda::RunEnded);
  Click(page.Run());
  // A first complete run gives results, so the stop below is seen to clear them.
  ASSERT_TRUE(ended.wait(60000));
  ASSERT_TRUE(w.SimRun());

  // Three passes over the period make the second run long; it is stopped once it has shown progress.
  page.Loops()->setFocus();
  page.Loops()->selectAll();
  QTest::keyClicks(page.Loops(), "3");
  QTest::keyClick(page.Loops(), Qt::Key_Tab);
  EXPECT_EQ(w.KWsim().VDOptions().SimLoops, 3);
  Click(page.Run());
  // The test polls until the progress bar shows a run partly done, neither at 0 nor at 100.
  ASSERT_TRUE(QTest::qWaitFor([&] { return page.Progress()->value() > 0 && page.Progress()->value() < 100; }, 60000));
  Click(page.Stop());
  ASSERT_TRUE(ended.wait(60000));
  ASSERT_EQ(Prompter.Messages().size(), 1u);
  EXPECT_EQ(Prompter.Messages()[0].Text, QString("Simulation stopped"));
  EXPECT_EQ(Prompter.Messages()[0].Kind, TMessageKind::Information);
  // A stopped run leaves no results: the progress bar at 0, no graph drawn and Export refused.
  EXPECT_FALSE(w.SimRun());
  EXPECT_EQ(page.Progress()->value(), 0);
  EXPECT_TRUE(page.Run()->isEnabled());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_FALSE(Drawn(w, i, j));
  Click(ToolButton(w, "Export"));
  EXPECT_EQ(Prompter.Messages().back().Text, QString("You must run the simulation before exporting data"));
}

// Stop pressed at once, before the run has passed its checks, still stops it.
TEST_F(FrmVerdaTest, StopRightAfterRun) {
  TFrmVerda w(1, {Simulation("farm.rvsx")});
  Show(w);
  ShowSimulationPage(w);
  QSignalSpy ended(&w, &TFrmVerda::RunEnded);
  Click(w.PageSimulation().Run());
  // Stop is clicked before the event loop has run, yet the run still ends with the stop message.
  Click(w.PageSimulation().Stop());
  ASSERT_TRUE(ended.wait(60000));
  ASSERT_EQ(Prompter.Messages().size(), 1u);
  EXPECT_EQ(Prompter.Messages()[0].Text, QString("Simulation stopped"));
  EXPECT_FALSE(w.SimRun());
}

TEST_F(FrmVerdaTest, MilkUnitsRebuildTheMilkGraphs) {
  TFrmVerda w(1);
  Show(w);
  QAction* milk = nullptr;
  for (QAction* menu : w.menuBar()->actions())
    for (QAction* a : menu->menu()->actions())
      if (a->text() == "Milk units...") milk = a;
  ASSERT_NE(milk, nullptr);
  // Milk graphs start with litres on the y axis.
  EXPECT_EQ(w.GrStuff().GrData[611].yLeg, "Litres / day");
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TFrmMilkUnits*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->SolidsBox()->setFocus();
    // Space toggles the solids box while it has focus.
    QTest::keyClick(dialog->SolidsBox(), Qt::Key_Space);
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
  });
  milk->trigger();
  EXPECT_FALSE(w.FrmOptions().MilkUnits_L());
  // Switching to solids rebuilds the milk graph's axis legend.
  EXPECT_EQ(w.GrStuff().GrData[611].yLeg, "kg solids / day");
}

// After a run the Export button opens the export window; the graph settings reach the nine graphs.
TEST_F(FrmVerdaTest, ExportWindowAfterARunAndGraphSettingsFromTheOptionsMenu) {
  TFrmVerda w(1, {Simulation("farm.rvsx")});
  Show(w);
  RunForties(w);
  bool exportShown = false;
  QTimer::singleShot(0, [&exportShown] {
    auto* dialog = qobject_cast<TFrmxlExport*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    exportShown = true;
    // Escape closes the export dialog, so Click can return.
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  Click(ToolButton(w, "Export"));
  EXPECT_TRUE(exportShown);
  EXPECT_TRUE(Prompter.Messages().empty());

  QAction* graphs = nullptr;
  for (QAction* menu : w.menuBar()->actions())
    for (QAction* a : menu->menu()->actions())
      if (a->text() == "&Graphs...") graphs = a;
  ASSERT_NE(graphs, nullptr);
  ASSERT_TRUE(graphs->isEnabled());
  const Integer before = w.FrmOptions().GetGrLineWd(1);
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TFrmGraphOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->LineWidthEdit()->setFocus();
    // Up raises the line width of graph 1 by one step before OK.
    QTest::keyClick(dialog->LineWidthEdit(), Qt::Key_Up);
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
  });
  graphs->trigger();
  EXPECT_EQ(w.FrmOptions().GetGrLineWd(1), before + 1);
}

// The Biophysics page's Pasture button opens the plant editor; closing it after browsing changes
// nothing of the simulation.
TEST_F(FrmVerdaTest, PastureButtonOpensThePlantEditor) {
  TFrmVerda w(1);
  Show(w);
  Click(w.PageButtons()->button(pgBiophysics));
  QPushButton* pasture = nullptr;
  for (QPushButton* b : w.Page(pgBiophysics)->findChildren<QPushButton*>())
    if (b->text() == "Pasture") pasture = b;
  ASSERT_NE(pasture, nullptr);
  bool editorShown = false;
  QTimer::singleShot(0, [&editorShown] {
    auto* editor = qobject_cast<TFrmPlant*>(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    editorShown = true;
    // Close is clicked without any change, so the simulation is not marked changed.
    for (QPushButton* b : editor->findChildren<QPushButton*>())
      if (b->text() == "Close") QTest::mouseClick(b, Qt::LeftButton);
  });
  Click(pasture);
  EXPECT_TRUE(editorShown);
  EXPECT_FALSE(w.Dirty());
}

// The Stock button opens the animal editor; a user-defined set of the mobs saved over in it is read
// again into all seventeen mobs, and the simulation is marked changed.
TEST_F(FrmVerdaTest, StockButtonOpensTheAnimalEditorAndTheMobsTakeTheSavedSet) {
  TFrmVerda w(1);
  Show(w);
  TKWanimal heavy(1);
  ASSERT_EQ(SaveSetToLibrary(w.FrmOptions(), heavy, "Heavy sheep", NewFileProps(w.FrmOptions())), "");
  // Every mob, 1 to MaxAnimalSystems, is given the saved set before the editor opens.
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) w.KWsim().Animal(n).Assign(&heavy);
  Click(w.PageButtons()->button(pgBiophysics));
  QPushButton* stock = nullptr;
  for (QPushButton* b : w.Page(pgBiophysics)->findChildren<QPushButton*>())
    if (b->text() == "Stock") stock = b;
  ASSERT_NE(stock, nullptr);
  bool editorShown = false;
  QTimer::singleShot(0, [&editorShown] {
    auto* editor = qobject_cast<TFrmAnimal*>(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    editorShown = true;
    // The first user set is "Heavy sheep", the one just saved.
    QTreeWidgetItem* user = editor->SetItem(1, 0);
    ASSERT_NE(user, nullptr);
    // The set is selected programmatically rather than clicked.
    editor->SetList()->setCurrentItem(user);
    editor->ShowPage("Growth");
    auto* wb = editor->findChild<TSSpinEdit*>("SSE_Wb");
    wb->setFocus();
    // Ctrl+A selects the existing text so that "9.5" replaces it, and Tab commits it.
    QTest::keyClick(wb, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(wb, "9.5");
    QTest::keyClick(wb, Qt::Key_Tab);
    // Save comes before Close, so Close finds nothing unsaved and asks no question.
    for (const char* caption : {"Save", "Close"})
      for (QPushButton* b : editor->findChildren<QPushButton*>())
        if (b->text() == caption) QTest::mouseClick(b, Qt::LeftButton);
  });
  Click(stock);
  EXPECT_TRUE(editorShown);
  EXPECT_TRUE(Prompter.Questions().empty());
  // Each mob reads the saved set again, taking the new weight and the set name.
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) {
    EXPECT_EQ(w.KWsim().Animal(n).Params().Wb, 9.5f) << n;
    EXPECT_EQ(w.KWsim().Animal(n).Names().at(0), "Heavy sheep") << n;
  }
  EXPECT_TRUE(w.Dirty());
  // The set was saved into the user's library rather than the test folder, so it is removed here.
  fs::remove(w.FrmOptions().GetFullAnimalFileName("Heavy sheep"));
}

// The Water button opens the soil water editor; a set saved there appears among the paddocks' user
// soil water sets and the simulation is marked changed.
TEST_F(FrmVerdaTest, WaterButtonOpensTheSoilWaterEditorAndRefillsTheSelectors) {
  TFrmVerda w(1);
  Show(w);
  Click(w.PageButtons()->button(pgBiophysics));
  QPushButton* water = nullptr;
  for (QPushButton* b : w.Page(pgBiophysics)->findChildren<QPushButton*>())
    if (b->text() == "Water") water = b;
  ASSERT_NE(water, nullptr);
  bool editorShown = false;
  // The name for the editor's Save as is queued before the editor opens.
  Prompter.NameNext("Red loam");
  QTimer::singleShot(0, [&editorShown] {
    auto* editor = qobject_cast<TFrmWater*>(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    editorShown = true;
    for (const char* caption : {"Save as...", "Close"})
      for (QPushButton* b : editor->findChildren<QPushButton*>())
        if (b->text() == caption) QTest::mouseClick(b, Qt::LeftButton);
  });
  Click(water);
  EXPECT_TRUE(editorShown);
  EXPECT_TRUE(w.Dirty());
  QComboBox* user = nullptr;
  // The Paddocks page's user soil hydraulic list is found by its accessible name.
  for (QComboBox* c : w.Page(pgPaddocks)->findChildren<QComboBox*>())
    if (c->accessibleName() == "User soil hydraulic set") user = c;
  ASSERT_NE(user, nullptr);
  EXPECT_GE(user->findText("Red loam"), 0);
}

TEST_F(FrmVerdaTest, RunWithoutClimateIsRefused) {
  TFrmVerda w(1);
  Show(w);
  ShowSimulationPage(w);
  QSignalSpy ended(&w, &TFrmVerda::RunEnded);
  Click(w.PageSimulation().Run());
  // The refused run still emits RunEnded, and the Run button is enabled again afterwards.
  ASSERT_TRUE(ended.wait(60000));
  ASSERT_EQ(Prompter.Messages().size(), 1u);
  EXPECT_EQ(Prompter.Messages()[0].Text, QString("Please open a climate data file"));
  EXPECT_TRUE(w.PageSimulation().Run()->isEnabled());
}

// A climate file damaged after it was opened: the run is refused with the line the reader stopped at.
TEST_F(FrmVerdaTest, ClimateDamagedSinceOpeningIsRefusedWithItsLine) {
  TFrmVerda w(1, {Simulation("farm.rvsx")});
  Show(w);
  // The climate file is replaced after the simulation was opened, so the run reads the damaged
  // copy.
  fs::copy_file(fs::path(VERDA_TEST_DATA) / "silo_gap.txt", Folder / "AU_Dalby_fao56.txt",
                fs::copy_options::overwrite_existing);
  ShowSimulationPage(w);
  QSignalSpy ended(&w, &TFrmVerda::RunEnded);
  Click(w.PageSimulation().Run());
  ASSERT_TRUE(ended.wait(60000));
  ASSERT_EQ(Prompter.Messages().size(), 1u);
  EXPECT_EQ(Prompter.Messages()[0].Kind, TMessageKind::Error);
  EXPECT_EQ(Prompter.Messages()[0].Text, QString("There is a problem with the SILO climate file\n\r"
                                                 "line 22: the date is not the day after the line before"));
}

// A run refused by its checks leaves the store and the graphs of the run before.
TEST_F(FrmVerdaTest, RefusedRunLeavesTheResultsShown) {
  TFrmVerda w(1, {Simulation("farm.rvsx")});
  Show(w);
  RunForties(w);
  ASSERT_TRUE(w.SimRun());
  // An end date beyond the climate record makes the run's checks refuse it.
  w.PageSimulation().EndDate()->setDate(QDate(1960, 12, 31));
  QSignalSpy ended(&w, &TFrmVerda::RunEnded);
  Click(w.PageSimulation().Run());
  ASSERT_TRUE(ended.wait(60000));
  ASSERT_EQ(Prompter.Messages().size(), 1u);
  EXPECT_EQ(Prompter.Messages()[0].Text, QString("Invalid dates.  Climate data are from 1901 to 1951"));
  // The refused run leaves the 1940 to 1949 store and its graphs in place.
  EXPECT_EQ(w.Storage().Dates().yr_end, 1949);
  EXPECT_EQ(w.ResultsGrid().Cell(2, 1)->Graph().Title(), "Daily drainage: 1940");
  EXPECT_TRUE(Drawn(w, 3, 3));
}

TEST_F(FrmVerdaTest, WindowPositionIsKeptInTheSettings) {
  QSize size;
  {
    TFrmVerda w(1);
    Show(w);
    // The size is at least 640 by 520, and closing the window writes its geometry to the settings.
    size = w.minimumSizeHint().expandedTo(QSize(640, 520));
    w.setGeometry(60, 50, size.width(), size.height());
    w.close();
  }
  TFrmVerda again(1);
  EXPECT_EQ(again.FrmOptions().MainFormWidth(), size.width());
  // A new window reads the size and position back from the settings.
  EXPECT_EQ(again.size(), size);
  EXPECT_EQ(again.pos().x(), again.FrmOptions().MainFormLeft());
  EXPECT_EQ(again.pos().y(), again.FrmOptions().MainFormTop());
}

TEST_F(FrmVerdaTest, UnusableParameterSetFolderIsReportedAtStart) {
  const std::string data = std::getenv("XDG_DATA_HOME");
  // XDG_DATA_HOME is pointed at a plain file, which the window cannot use as a folder.
  std::ofstream(Folder / "plain file") << "not a folder";
  ::setenv("XDG_DATA_HOME", (Folder / "plain file").c_str(), 1);
  {
    TFrmVerda w(1);
    Show(w);
    ASSERT_EQ(Prompter.Messages().size(), 1u);
    EXPECT_EQ(Prompter.Messages()[0].Kind, TMessageKind::Error);
    EXPECT_EQ(Prompter.Messages()[0].Text, QString("Unable to access local roaming directory"));
  }
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
}

TEST_F(FrmVerdaTest, NavigationButtonsShowTheirPagesAndMarkTheShownOne) {
  TFrmVerda w(1);
  Show(w);
  // Pages are clicked from last to first, and after each click only that page's button is checked.
  for (int p = pgCount - 1; p >= 0; --p) {
    Click(w.PageButtons()->button(p));
    EXPECT_EQ(w.ShownPage(), p);
    for (int q = 0; q < pgCount; ++q) EXPECT_EQ(w.PageButtons()->button(q)->isChecked(), q == p);
  }
  const QWidget* shown = w.Page(pgOverview);
  // Clicking the shown page's button again keeps the same page widget.
  Click(w.PageButtons()->button(pgOverview));
  EXPECT_EQ(w.Page(pgOverview), shown);
}

}  // namespace
}  // namespace verda::ui
