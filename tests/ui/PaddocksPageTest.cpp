/*
 * Drives the Paddocks page on its own in a test window, over a simulation and options it is
 * attached to: settings made with mouse and keys are saved to a file and found again in a fresh
 * page, refilling the controls raises no Changed signal, paired system and user selectors clear
 * each other, and each kind of paddock copy reaches only the ticked paddocks. THostedPage attaches
 * the page to its simulation and options and fills the controls, and controls are found by
 * accessible name. Saving and opening call SaveSimulation and OpenSimulation directly, with no
 * main window.
 */
#include <filesystem>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

#include "AccessibleNames.h"
#include "CopyNoticeAnswer.h"
#include "ScriptedPrompter.h"
#include "WidgetTestHelp.h"
#include "io/KWSimFileHandling.h"
#include "io/ParamSetFiles.h"
#include "io/ParamSetFilesLibrary.h"
#include "ui/dialogs/FrmCopyMsg.h"
#include "ui/pages/PaddocksPage.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {
namespace {

namespace fs = std::filesystem;
using test::ScriptedPrompter;
using test::TTestWindow;
using test::TypeAndLeave;
using test::ClickBox;

// Ticks the item of a check list as a user does: a click on its check box.
void Tick(QListWidget* list, int row) {
  // Rows are zero-based: row 8 is paddock 9.
  QListWidgetItem* item = list->item(row);
  list->scrollToItem(item);
  const QRect r = list->visualItemRect(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
}

// Chooses the entry of a selector with the keyboard, as a user does.
void Choose(QComboBox* box, const QString& text) {
  // No null check here, so the selector must have been found.
  box->setFocus();
  const int target = box->findText(text);
  ASSERT_GE(target, 0) << text.toStdString();
  while (box->currentIndex() != target)
    QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

// The simulation and options are declared before the window so they exist when the page is
// attached to them in the constructor.
struct THostedPage {
  TKWsim Sim{1};
  TVDFrmOptions Options{1};
  TTestWindow Window;
  TPaddocksPage* Page = nullptr;

  THostedPage() {
    Page = Window.Add(new TPaddocksPage);
    // Attach comes before ToControls so the controls are filled from this simulation.
    Page->Attach(Sim, Options);
    Page->ToControls();
    Window.resize(1366, 720);
  }
  template <class W>
  W* Named(const QString& name) {
    // Returns the first control of type W with that accessible name; with none it records a
    // failure naming it and returns nullptr.
    for (W* w : Page->findChildren<W*>())
      if (w->accessibleName() == name) return w;
    ADD_FAILURE() << name.toStdString();
    return nullptr;
  }
};

fs::path TempDir() {
  const fs::path d = fs::temp_directory_path() / ("verda_paddocks_page_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

// One paddock setting: how a user sets it and where the simulation keeps it.
struct TSetting {
  const char* What;
  std::function<void(THostedPage&)> Set;
  std::function<double(const TKWsim&)> Field;
  double Expected;
};

TEST(PaddocksPageTest, EverySettingMadeOnThePageIsSavedAndFoundAgainInAFreshPage) {
  // Run in order: "edited paddock" switches editing to paddock 3, so every later entry reads
  // Paddock(3), and its own Field is the constant 3 because the edited paddock is not read from
  // the simulation; percentages are stored as fractions, e.g. 7.5 typed as 0.075.
  const TSetting settings[] = {
      {"single paddock", [](THostedPage& h) { TypeAndLeave(h.Named<TISpinEdit>("Paddock:"), "6"); },
       [](const TKWsim& s) { return s.Single_pdk(); }, 6},
      {"paddock 9 runs", [](THostedPage& h) { Tick(h.Named<QListWidget>("Paddocks simulated"), 8); },
       [](const TKWsim& s) { return s.ImplementPaddock(9); }, 1},
      {"edited paddock", [](THostedPage& h) { TypeAndLeave(h.Named<TISpinEdit>("Paddock to edit:"), "3"); },
       [](const TKWsim&) { return 3; }, 3},
      {"area", [](THostedPage& h) { TypeAndLeave(h.Named<TSSpinEdit>("Area"), "12.5"); },
       [](const TKWsim& s) { return s.Paddock(3).Params().area; }, 12.5},
      {"slot 2 implemented", [](THostedPage& h) { ClickBox(h.Named<QCheckBox>("Implement species 2")); },
       [](const TKWsim& s) { return s.Paddock(3).Implement_ps(2); }, 1},
      {"slot 3 set", [](THostedPage& h) { Choose(h.Named<QComboBox>("System set, species 3"), "*Kikuyu"); },
       [](const TKWsim& s) { return s.Paddock(3).Plant(3).PlantType(); }, 13},
      {"tree", [](THostedPage& h) { ClickBox(h.Named<QCheckBox>("Implement tree ground cover, %:")); },
       [](const TKWsim& s) { return s.Paddock(3).Params().ImplementTree; }, 1},
      {"tree cover", [](THostedPage& h) { TypeAndLeave(h.Named<TSSpinEdit>("Tree ground cover, %"), "35"); },
       [](const TKWsim& s) { return s.Paddock(3).Params().TreeCover; }, 0.35},
      {"soil water set", [](THostedPage& h) { Choose(h.Named<QComboBox>("System soil hydraulic set"), "*Duplex"); },
       [](const TKWsim& s) { return s.Paddock(3).Water().WaterType(); }, 4},
      {"profile length", [](THostedPage& h) { TypeAndLeave(h.Named<TSSpinEdit>("Profile length, m"), "150"); },
       [](const TKWsim& s) { return s.Paddock(3).Params().LatFlowLength; }, 150},
      {"inclination", [](THostedPage& h) { TypeAndLeave(h.Named<TSSpinEdit>("Profile inclination, %"), "7.5"); },
       [](const TKWsim& s) { return s.Paddock(3).Params().inclination; }, 0.075},
      {"nutrient set", [](THostedPage& h) { Choose(h.Named<QComboBox>("System soil nutrient set"), "*High OM"); },
       [](const TKWsim& s) { return s.Paddock(3).Nutrient().NutrientType(); }, 3},
  };
  ScriptedPrompter prompter;
  const fs::path file = TempDir() / "paddocks.rvsx";
  {
    THostedPage h;
    ASSERT_TRUE(h.Window.ShowActive());
    // Counts the page's Changed signals; at least 10 of the 12 steps must raise one.
    QSignalSpy changed(h.Page, &TPaddocksPage::Changed);
    for (const TSetting& s : settings) {
      s.Set(h);
      EXPECT_NEAR(s.Field(h.Sim), s.Expected, 1e-5) << s.What;
    }
    EXPECT_GE(changed.count(), 10);
    TClimateSource climate;
    // Saved straight from the simulation and options, with a default climate source.
    ASSERT_TRUE(SaveSimulation(file, h.Sim, h.Options, climate).Ok);
  }
  THostedPage fresh;
  TClimateSource climate;
  ASSERT_TRUE(OpenSimulation(file, fresh.Sim, fresh.Options, climate, false).Ok);
  // Controls are refilled and paddock 3 put up for editing, since the edited paddock itself is not
  // restored from the file.
  fresh.Page->ToControls();
  fresh.Page->SetPdkEdit(3);
  for (const TSetting& s : settings) EXPECT_NEAR(s.Field(fresh.Sim), s.Expected, 1e-5) << s.What;
  EXPECT_EQ(fresh.Named<TISpinEdit>("Paddock:")->Value(), 6);
  EXPECT_EQ(fresh.Named<QListWidget>("Paddocks simulated")->item(8)->checkState(), Qt::Checked);
  EXPECT_FLOAT_EQ(fresh.Named<TSSpinEdit>("Area")->Value(), 12.5f);
  EXPECT_TRUE(fresh.Named<QCheckBox>("Implement species 2")->isChecked());
  EXPECT_EQ(fresh.Named<QComboBox>("System set, species 3")->currentText(), "*Kikuyu");
  EXPECT_TRUE(fresh.Named<QCheckBox>("Implement tree ground cover, %:")->isChecked());
  EXPECT_FLOAT_EQ(fresh.Named<TSSpinEdit>("Tree ground cover, %")->Value(), 35);
  EXPECT_EQ(fresh.Named<QComboBox>("System soil hydraulic set")->currentText(), "*Duplex");
  EXPECT_FLOAT_EQ(fresh.Named<TSSpinEdit>("Profile length, m")->Value(), 150);
  EXPECT_FLOAT_EQ(fresh.Named<TSSpinEdit>("Profile inclination, %")->Value(), 7.5f);
  EXPECT_EQ(fresh.Named<QComboBox>("System soil nutrient set")->currentText(), "*High OM");
}

// Values are changed in the model before refilling, so ToControls and the paddock switches write
// different states into the controls, and still no Changed may be raised.
TEST(PaddocksPageTest, FillingTheControlsRaisesNoChangeAndEveryControlIsNamed) {
  THostedPage h;
  QSignalSpy changed(h.Page, &TPaddocksPage::Changed);
  TPaddockParams p = h.Sim.Paddock(1).Params();
  p.ImplementTree = !p.ImplementTree;
  h.Sim.Paddock(1).SetParams(p);
  h.Sim.Paddock(1).SetImplement_ps(!h.Sim.Paddock(1).Implement_ps(4), 4);
  h.Page->ToControls();
  h.Page->SetPdkEdit(2);
  h.Page->SetPdkEdit(1);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(test::UnnamedControls(*h.Page).isEmpty()) << test::UnnamedControls(*h.Page).join(", ").toStdString();
}

// A user plant set saved in the library: choosing it clears the system selector and gives plant
// type 0 with the set's name; choosing a system set clears the user selector and gives its type,
// 16 here.
TEST(PaddocksPageTest, ChoosingInOneSelectorOfAPairClearsTheOther) {
  ScriptedPrompter prompter;
  THostedPage h;
  // A user set in the library: a perennial ryegrass saved under its own name.
  h.Options.SetPlantKind(pkPasture);
  TKWPlant mine(7, pkPasture);
  MakeUserSet(mine, "My ryegrass");
  ASSERT_TRUE(SavePlantFile(h.Options.GetFullPlantFileName("My ryegrass"), NewFileProps(h.Options), mine));
  h.Options.SetUserPlantFileNames();
  h.Page->ToControls();
  ASSERT_TRUE(h.Window.ShowActive());
  QComboBox* sys = h.Named<QComboBox>("System set, species 4");
  QComboBox* user = h.Named<QComboBox>("User set, species 4");
  Choose(user, "My ryegrass");
  EXPECT_EQ(sys->currentText(), SystemPlaceholder);
  EXPECT_EQ(h.Sim.Paddock(1).Plant(4).PlantType(), 0);
  EXPECT_EQ(h.Sim.Paddock(1).Plant(4).Names().at(0), "My ryegrass");
  Choose(sys, "*Chicory");
  EXPECT_EQ(user->currentText(), UserPlaceholder);
  EXPECT_EQ(h.Sim.Paddock(1).Plant(4).PlantType(), 16);
  // The soil selectors of the pair, never touched, still show the user placeholder.
  for (auto [s, u] : {std::pair{"System soil hydraulic set", "User soil hydraulic set"},
                      std::pair{"System soil nutrient set", "User soil nutrient set"}})
    EXPECT_EQ(h.Named<QComboBox>(u)->currentText(), UserPlaceholder) << s;
  EXPECT_TRUE(prompter.Messages().empty());
}

// Each case edits paddock 1 in four ways on a fresh page but ticks only one kind of copy; rows 4
// and 11 are paddocks 5 and 12.
TEST(PaddocksPageTest, EachKindOfCopyReachesTheTwoCheckedPaddocksAndTheNoticeStopsWhenAsked) {
  struct TCase {
    const char* Box;
    std::function<bool(const TKWPaddock&, const TKWPaddock&)> Same;
  };
  const TCase cases[] = {
      {"Area", [](const TKWPaddock& a, const TKWPaddock& b) { return a.Params().area == b.Params().area; }},
      {"Plants", [](const TKWPaddock& a, const TKWPaddock& b) { return a.Plant(2).PlantType() == b.Plant(2).PlantType(); }},
      {"Soil hydraulic properties",
       [](const TKWPaddock& a, const TKWPaddock& b) { return a.Water().WaterType() == b.Water().WaterType(); }},
      {"Soil OM and nutrients",
       [](const TKWPaddock& a, const TKWPaddock& b) { return a.Nutrient().NutrientType() == b.Nutrient().NutrientType(); }},
  };
  for (const TCase& c : cases) {
    THostedPage h;
    ASSERT_TRUE(h.Window.ShowActive());
    TypeAndLeave(h.Named<TSSpinEdit>("Area"), "77");
    Choose(h.Named<QComboBox>("System set, species 2"), "*Rhodes");
    Choose(h.Named<QComboBox>("System soil hydraulic set"), "*Heavy");
    Choose(h.Named<QComboBox>("System soil nutrient set"), "*Low OM");
    ClickBox(h.Named<QCheckBox>(c.Box));
    Tick(h.Named<QListWidget>("Copy to paddocks"), 4);
    Tick(h.Named<QListWidget>("Copy to paddocks"), 11);
    QSignalSpy changed(h.Page, &TPaddocksPage::Changed);
    int shown = 0;
    // The first copy shows the notice, answered with Don't show, which turns the option off.
    AnswerCopyNotice(true, shown);
    QTest::mouseClick(h.Named<QPushButton>("Copy"), Qt::LeftButton);
    EXPECT_EQ(shown, 1) << c.Box;
    EXPECT_FALSE(h.Options.ShowPdkCopyDlg());
    // Its box was ticked: a second copy shows no notice.
    AnswerCopyNotice(false, shown);
    QTest::mouseClick(h.Named<QPushButton>("Copy"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(shown, 1) << c.Box;
    // Each copy raises one Changed, two in all.
    EXPECT_EQ(changed.count(), 2) << c.Box;
    for (const TCase& other : cases) {
      // Only the kind ticked for this case may match; paddock 2, never ticked, matches in no kind,
      // which shows each edit differs from what paddocks start with.
      const bool copied = &other == &c;
      EXPECT_EQ(other.Same(h.Sim.Paddock(1), h.Sim.Paddock(5)), copied) << c.Box << " -> " << other.Box;
      EXPECT_EQ(other.Same(h.Sim.Paddock(1), h.Sim.Paddock(12)), copied) << c.Box << " -> " << other.Box;
      EXPECT_FALSE(other.Same(h.Sim.Paddock(1), h.Sim.Paddock(2))) << c.Box << " -> " << other.Box;
    }
  }
}

}  // namespace
}  // namespace verda::ui
