/*
 * Drives the climate page through its controls as a user would and checks what reaches the
 * simulation, the options and the climate source. THostedPage gives each test a page attached to
 * its own TKWsim, TVDFrmOptions and TClimateSource. It finds controls by accessible name and,
 * through Shown, selects a sub-page that makes them visible first. File choices and messages pass
 * through a ScriptedPrompter: the next file is queued before the button that asks for one is
 * clicked, and the messages the page raises are recorded for checking.
 */
#include <filesystem>
#include <functional>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <unistd.h>

#include "AccessibleNames.h"
#include "ScriptedPrompter.h"
#include "TestData.h"
#include "WidgetTestHelp.h"
#include "io/KWSimFileHandling.h"
#include "model/KWUtils.h"
#include "ui/pages/ClimatePage.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {
namespace {

namespace fs = std::filesystem;
using test::ScriptedPrompter;
using test::TTestWindow;
using test::TypeAndLeave;
using test::ClickBox;

// A climate page in a window of its own with its own simulation, options and climate source.
struct THostedPage {
  // Declared before Window and Page, so these outlive the page that is attached to them when the
  // fixture is destroyed.
  TKWsim Sim{1};
  TVDFrmOptions Options{1};
  TClimateSource Source;
  TTestWindow Window;
  TClimatePage* Page = nullptr;

  // Attach must come before ToControls, since the controls are filled from the attached objects.
  THostedPage() {
    Page = Window.Add(new TClimatePage);
    Page->Attach(Sim, Options, Source);
    Page->ToControls();
    Window.resize(1300, 720);
  }
  // Reports a test failure and returns null when no button carries the name, so callers still need
  // their own null checks.
  QPushButton* Button(const QString& name) {
    for (QPushButton* b : Page->findChildren<QPushButton*>())
      if (b->accessibleName() == name) return b;
    ADD_FAILURE() << name.toStdString();
    return nullptr;
  }
  template <class W>
  W* Named(const QString& name) {
    for (W* w : Page->findChildren<W*>())
      if (w->accessibleName() == name) return w;
    ADD_FAILURE() << name.toStdString();
    return nullptr;
  }
  // The control named, with its sub-page shown so that the user can reach it.
  template <class W>
  W* Shown(const QString& name) {
    W* w = Named<W>(name);
    // Tries sub-pages 0 to 4 in turn and stops as soon as the control is visible. If none shows
    // it, the control is returned hidden and the later click or typing will not reach it.
    for (int sub = 0; w != nullptr && !w->isVisible() && sub < 5; ++sub)
      Page->SelectSubPage(static_cast<TClimatePage::TSubPage>(sub));
    return w;
  }
};

fs::path TempDir() {
  // The process id in the folder name keeps test runs in separate processes from sharing files.
  const fs::path d = fs::temp_directory_path() / ("verda_climate_page_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

// One climate setting: how a user sets it on the page and where the simulation keeps it.
struct TSetting {
  const char* Control;  // accessible name
  const char* Typed;
  // Reads the stored value back from the simulation's climate parameters.
  std::function<double(const TClimateParams&)> Field;
  // In stored units, which may differ from what is typed: "64" for clear-sky radiation is kept as
  // 0.64, and "12.5" for C3 conductance as 0.0125.
  double Expected;
};

TEST(ClimatePageTest, EverySettingTypedOnThePageIsSavedAndFoundAgainInAFreshPage) {
  const TSetting settings[] = {
      {"Wind speed", "3.4", [](const TClimateParams& p) { return p.WS_const_value; }, 3.4},
      {"CO2", "455", [](const TClimateParams& p) { return p.CO2_const_value; }, 455},
      {"Latitude", "-27.25", [](const TClimateParams& p) { return p.lat; }, -27.25},
      {"Elevation", "345", [](const TClimateParams& p) { return p.elevation; }, 345},
      {"Pressure fall with elevation", "0.00012", [](const TClimateParams& p) { return p.Patm_sf; }, 0.00012},
      {"Atmospheric diffusivity", "0.66", [](const TClimateParams& p) { return p.tau; }, 0.66},
      {"Clear-sky direct radiation at 90 degree solar elevation", "64",
       [](const TClimateParams& p) { return p.Js_frac_clear; }, 0.64},
      {"Canopy conductance C3", "12.5", [](const TClimateParams& p) { return p.gcC3; }, 0.0125},
      {"Canopy conductance C4", "8.5", [](const TClimateParams& p) { return p.gcC4; }, 0.0085},
      {"Rain hours, Feb", "9", [](const TClimateParams& p) { return p.RainHours[2]; }, 9},
      {"Rain hours, Dec", "14", [](const TClimateParams& p) { return p.RainHours[12]; }, 14},
  };
  ScriptedPrompter prompter;
  const fs::path file = TempDir() / "roundtrip.rvsx";
  {
    THostedPage h;
    ASSERT_TRUE(h.Window.ShowActive());
    QSignalSpy changed(h.Page, &TClimatePage::Changed);
    // The worksheet layout is kept in the file with the workbook it describes.
    prompter.ChooseFileNext(QString::fromStdString((verda::test::FixtureDir() / "climate_hand.xlsx").string()));
    QTest::mouseClick(h.Shown<QPushButton>("Open workbook"), Qt::LeftButton);
    // Monthly rain hours are edited once "Constant for each month" is cleared.
    ClickBox(h.Shown<QCheckBox>("Constant for each month"));
    ClickBox(h.Shown<QCheckBox>("Use constant wind speed"));
    // Ticking kPa clears hPa (see KPaAndHPaAreAlwaysOpposite); the fresh page must show the same
    // pair.
    ClickBox(h.Shown<QCheckBox>("kPa"));
    ClickBox(h.Shown<QCheckBox>("Automatically read when opening"));
    for (const TSetting& s : settings) {
      TSpinEditBase* box = h.Shown<TSpinEditBase>(s.Control);
      // A box is one of the two spin-edit kinds; the cast that does not match gives null, so only
      // one TypeAndLeave runs.
      if (auto* i = qobject_cast<TISpinEdit*>(box)) TypeAndLeave(i, s.Typed);
      if (auto* f = qobject_cast<TSSpinEdit*>(box)) TypeAndLeave(f, s.Typed);
    }
    auto* ws = h.Shown<QLineEdit>("Worksheet");
    ws->setFocus();
    // Ctrl+A selects the old sheet name so the typed text replaces it.
    QTest::keyClick(ws, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ws, "Daily");
    auto* rain = h.Shown<QComboBox>("Rain");
    rain->setFocus();
    // Two Down presses move the rain column two entries on from its default; after the round trip
    // the combo must read "D" and col_rain must be 4.
    QTest::keyClick(rain, Qt::Key_Down);
    QTest::keyClick(rain, Qt::Key_Down);
    // Every typed setting, box and choice should raise Changed, so well over ten are expected.
    EXPECT_GT(changed.count(), 10);

    for (const TSetting& s : settings)
      EXPECT_NEAR(s.Field(h.Sim.Climate().Params()), s.Expected, 1e-5) << s.Control;
    EXPECT_FALSE(h.Sim.Climate().Params().RainHoursFixed);
    EXPECT_FALSE(h.Sim.Climate().Params().WS_const);
    // Saved inside the block, so the first page and window are gone before the fresh page opens
    // the file.
    const TSimFileResult saved = SaveSimulation(file, h.Sim, h.Options, h.Source);
    ASSERT_TRUE(saved.Ok);
  }
  THostedPage fresh;
  const TSimFileResult opened = OpenSimulation(file, fresh.Sim, fresh.Options, fresh.Source, false);
  ASSERT_TRUE(opened.Ok);
  // Opening replaces the values after the fresh page's constructor has already filled its
  // controls, so the controls must be filled again.
  fresh.Page->ToControls();
  for (const TSetting& s : settings) {
    EXPECT_NEAR(s.Field(fresh.Sim.Climate().Params()), s.Expected, 1e-5) << s.Control;
    double shown = 0;
    for (TSpinEditBase* box : fresh.Page->findChildren<TSpinEditBase*>())
      if (box->accessibleName() == s.Control) {
        if (auto* i = qobject_cast<TISpinEdit*>(box)) shown = i->Value();
        if (auto* f = qobject_cast<TSSpinEdit*>(box)) shown = f->Value();
      }
    // Compared with the typed text rather than Expected, because the controls show typed units: 64
    // is shown while 0.64 is stored.
    EXPECT_NEAR(shown, QString(s.Typed).toDouble(), 1e-4) << s.Control;
  }
  EXPECT_FALSE(fresh.Named<QCheckBox>("Constant for each month")->isChecked());
  EXPECT_FALSE(fresh.Named<QCheckBox>("Use constant wind speed")->isChecked());
  EXPECT_TRUE(fresh.Named<QCheckBox>("kPa")->isChecked());
  EXPECT_FALSE(fresh.Named<QCheckBox>("hPa")->isChecked());
  EXPECT_TRUE(fresh.Named<QCheckBox>("Automatically read when opening")->isChecked());
  EXPECT_EQ(fresh.Named<QLineEdit>("Worksheet")->text(), "Daily");
  EXPECT_EQ(fresh.Named<QComboBox>("Rain")->currentText(), "D");
  EXPECT_EQ(fresh.Source.Excel.col_rain, 4);
}

// Filling the controls from changed parameters must not count as a user edit. The check on unnamed
// controls runs with the monthly rain hours and the variable wind speed in force.
TEST(ClimatePageTest, FillingTheControlsRaisesNoChangeAndEveryControlIsNamed) {
  THostedPage h;
  QSignalSpy changed(h.Page, &TClimatePage::Changed);
  TClimateParams p = h.Sim.Climate().Params();
  p.RainHoursFixed = false;
  p.WS_const = false;
  h.Sim.Climate().SetParams(p);
  TClimateFileParamsExcel c;
  c.vp_kPa = true;
  h.Options.ClimateFileConfig().SetParams(c);
  h.Page->ToControls();
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(h.Named<QCheckBox>("kPa")->isChecked());
  EXPECT_FALSE(h.Named<QCheckBox>("hPa")->isChecked());
  EXPECT_TRUE(test::UnnamedControls(*h.Page).isEmpty()) << test::UnnamedControls(*h.Page).join(", ").toStdString();
}

// hPa starts checked. One click on kPa swaps the pair and a second swaps it back. Clicking kPa and
// then hPa must leave kPa unchecked and the stored vp_kPa false.
TEST(ClimatePageTest, KPaAndHPaAreAlwaysOpposite) {
  THostedPage h;
  ASSERT_TRUE(h.Window.ShowActive());
  h.Page->SelectSubPage(TClimatePage::WorksheetPage);
  auto* kPa = h.Named<QCheckBox>("kPa");
  auto* hPa = h.Named<QCheckBox>("hPa");
  ASSERT_TRUE(hPa->isChecked());
  ClickBox(kPa);
  EXPECT_TRUE(kPa->isChecked());
  EXPECT_FALSE(hPa->isChecked());
  ClickBox(kPa);
  EXPECT_TRUE(hPa->isChecked());
  ClickBox(kPa);
  ClickBox(hPa);
  EXPECT_FALSE(kPa->isChecked());
  EXPECT_FALSE(h.Options.ClimateFileConfig().Params().vp_kPa);
}

struct TLoadCase {
  fs::path File;
  bool Loaded;
  TMessageKind Kind;
  const char* MessageStart;  // empty: no message
};

// Each case gets its own prompter and page, so messages and state from one load do not leak into
// the next.
TEST(ClimatePageTest, LoadingASILOFileThroughThePageTellsEachFailure) {
  const fs::path fixtures = verda::test::FixtureDir();
  const TLoadCase cases[] = {
      {fixtures / "silo_small.txt", true, TMessageKind::Information, ""},
      {fixtures / "no_such_file.txt", false, TMessageKind::Information, "Unable to locate the file:\n\r\n\r"},
      {fixtures / "silo_gap.txt", false, TMessageKind::Error, "There is a problem with the climate file"},
  };
  for (const TLoadCase& c : cases) {
    ScriptedPrompter prompter;
    THostedPage h;
    ASSERT_TRUE(h.Window.ShowActive());
    QSignalSpy changed(h.Page, &TClimatePage::Changed);
    prompter.ChooseFileNext(QString::fromStdString(c.File.string()));
    QTest::mouseClick(h.Button("Load SILO file"), Qt::LeftButton);
    EXPECT_EQ(h.Page->ClimateDataRead(), c.Loaded) << c.File;
    EXPECT_EQ(h.Source.FileLoaded, c.Loaded) << c.File;
    // Changed is raised once per attempt, whether the load succeeds or fails.
    EXPECT_EQ(changed.count(), 1);
    // An empty MessageStart marks the case that loads without any message.
    if (c.MessageStart[0] == 0) {
      EXPECT_TRUE(prompter.Messages().empty()) << c.File;
      EXPECT_TRUE(h.Source.UseSILO);
      EXPECT_EQ(h.Source.FileName, c.File.string());
      EXPECT_NEAR(h.Named<TSSpinEdit>("Latitude")->Value(), h.Sim.Climate().Params().lat, 1e-4);
      // A latitude other than the default shows that the file's latitude was applied and then
      // shown in the control.
      EXPECT_NE(h.Sim.Climate().Params().lat, TClimateParams{}.lat);
    } else {
      ASSERT_EQ(prompter.Messages().size(), 1u) << c.File;
      EXPECT_EQ(prompter.Messages()[0].Kind, c.Kind) << c.File;
      EXPECT_TRUE(prompter.Messages()[0].Text.startsWith(c.MessageStart)) << prompter.Messages()[0].Text.toStdString();
    }
  }
}

// Opening the workbook marks the Read button with readAgain until a read succeeds. With auto-read
// on, opening the workbook reads the sheet at once. An unknown sheet leaves readAgain set and
// raises one error.
TEST(ClimatePageTest, AWorksheetClimateIsReadFromAnXlsxThroughThePage) {
  const fs::path book = verda::test::FixtureDir() / "climate_hand.xlsx";
  struct TCase {
    const char* Sheet;
    bool AutoRead;
    bool Read;
    const char* Message;
  };
  const TCase cases[] = {
      {"Site", false, true, ""},
      {"Site", true, true, ""},
      {"Nowhere", false, false,
       "Can't find Worksheet:  Nowhere\n\r\n\rMake sure that the file has been opened from this program and that "
       "the Worksheet is specified correctly"},
  };
  for (const TCase& c : cases) {
    ScriptedPrompter prompter;
    THostedPage h;
    ASSERT_TRUE(h.Window.ShowActive());
    h.Page->SelectSubPage(TClimatePage::WorksheetPage);
    auto* ws = h.Named<QLineEdit>("Worksheet");
    ws->setFocus();
    QTest::keyClick(ws, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ws, c.Sheet);
    if (c.AutoRead) ClickBox(h.Named<QCheckBox>("Automatically read when opening"));
    prompter.ChooseFileNext(QString::fromStdString(book.string()));
    QTest::mouseClick(h.Button("Open workbook"), Qt::LeftButton);
    EXPECT_FALSE(h.Source.UseSILO);
    EXPECT_TRUE(h.Source.FileLoaded);
    QPushButton* read = h.Button("Read");
    // Without auto-read the data is not yet read after opening, so Read is clicked by hand.
    if (!c.AutoRead) {
      EXPECT_TRUE(read->property("readAgain").toBool());
      EXPECT_FALSE(h.Page->ClimateDataRead());
      QTest::mouseClick(read, Qt::LeftButton);
    }
    EXPECT_EQ(h.Page->ClimateDataRead(), c.Read) << c.Sheet << c.AutoRead;
    EXPECT_EQ(read->property("readAgain").toBool(), !c.Read);
    if (c.Read) {
      EXPECT_TRUE(prompter.Messages().empty());
      EXPECT_EQ(h.Sim.Climate().Dates().dt_start, EncodeDate(2001, 1, 1));
      EXPECT_EQ(h.Sim.Climate().Dates().dt_end, EncodeDate(2001, 2, 9));
    } else {
      ASSERT_EQ(prompter.Messages().size(), 1u);
      EXPECT_EQ(prompter.Messages()[0].Kind, TMessageKind::Error);
      EXPECT_EQ(prompter.Messages()[0].Text, QString(c.Message));
    }
  }
}

TEST(ClimatePageTest, ARealSILORecordFillsTheSummary) {
  const fs::path shared = verda::test::SharedDataDir();
  // Skipped when no shared data folder is configured, so the test needs only the bundled fixtures
  // otherwise.
  if (shared.empty()) GTEST_SKIP() << "no shared climate records";
  ScriptedPrompter prompter;
  THostedPage h;
  ASSERT_TRUE(h.Window.ShowActive());
  prompter.ChooseFileNext(QString::fromStdString((shared / "AU_Dalby_fao56.txt").string()));
  QTest::mouseClick(h.Button("Load SILO file"), Qt::LeftButton);
  ASSERT_TRUE(h.Page->ClimateDataRead());
  ASSERT_TRUE(h.Sim.Climate().Summary().GoodSummary);
  h.Page->SelectSubPage(TClimatePage::SummaryPage);
  const QLabel* mean = nullptr;
  for (const QLabel* l : h.Page->findChildren<QLabel*>())
    if (l->text() == QString::number(h.Sim.Climate().Summary().yrRainStats[1])) mean = l;
  EXPECT_NE(mean, nullptr);
  // A new C4 conductance derives the transpiration of the period again.
  const Single before = h.Sim.Climate().Summary().avTranspC4[20];
  TypeAndLeave(h.Named<TSSpinEdit>("Canopy conductance C4"), "30");
  // Raising C4 conductance to 30 must raise the averaged C4 transpiration at the same index.
  EXPECT_GT(h.Sim.Climate().Summary().avTranspC4[20], before);
}

}  // namespace
}  // namespace verda::ui
