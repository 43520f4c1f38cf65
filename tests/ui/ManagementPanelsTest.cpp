// The Management page's stock, supplement, feed and multiple-paddock sub-pages driven as a user
// drives them in the main window: every setting saved and found again in a fresh window, the paired
// stock selectors, and copying a month's feed plan.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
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
#include "ui/main/FrmVerda.h"
#include "ui/pages/ManagementPage.h"
#include "ui/pages/PaddocksPage.h"
#include "ui/widgets/FeedOrder.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {
namespace {

namespace fs = std::filesystem;
using test::ClickBox;
using test::ScriptedPrompter;
using test::TypeAndLeave;

// Scale factors the expectations divide by: a value typed as 3.5 in Maximum concentrate is
// expected back as 3.5 / kgDM, and 1.8 typed as a critical mass as 1.8 / tDM.
constexpr double tDM = 22.222221, kgDM = 2.2222223;
// The seven management sub-pages whose controls are captured before saving, compared after
// opening, and checked for accessible names.
const TManagementNode MyNodes[] = {mnStockSet,  mnSupplement, mnFeedManagement, mnMultiGraze,
                                   mnMultiCut, mnMultiCrop,  mnStockNumbers};

// A shown, active main window of variant 1 with a fixed size, so mouse clicks and keyboard focus
// land where a user's would.
struct TWindow {
  TFrmVerda W{1};
  TWindow() {
    W.resize(1366, 768);
    W.show();
    W.activateWindow();
    // Key clicks only reach a focused control once the window is active, so a window that never
    // activates fails here rather than in a later step.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&W));
  }
  // Returns the sub-page's panel without showing it; callers that need geometry call
  // ShowManagementNode first.
  QWidget* Panel(TManagementNode node) { return W.ManagementPage().Panel(node); }
  template <class C>
  C* Find(TManagementNode node, const QString& name) {
    W.ShowManagementNode(node);
    for (C* c : Panel(node)->findChildren<C*>())
      if (c->accessibleName() == name) return c;
    ADD_FAILURE() << name.toStdString();
    return nullptr;
  }
};

// Moves one Up or Down key press at a time so every step raises the selector's change signal as a
// user's keys do, e.g. from index 0 to 3 three Down presses; a failed ASSERT here returns from
// this helper only, and the test goes on.
void Choose(QComboBox* box, const QString& text) {
  ASSERT_NE(box, nullptr);
  box->setFocus();
  const int target = box->findText(text);
  ASSERT_GE(target, 0) << text.toStdString();
  while (box->currentIndex() != target)
    QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

// Clicks 8 pixels in from the left edge at mid height rather than at the centre of the button.
void Click(QAbstractButton* b) {
  ASSERT_NE(b, nullptr);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// Row is zero-based, so row 4 is the fifth item; the row is scrolled into view first because its
// rectangle is only on the viewport when visible, and the click 10 pixels in from its left toggles
// the item's check state.
void Tick(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  list->scrollToItem(item);
  const QRect r = list->visualItemRect(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
}

// Drags a feed tile with the mouse onto a slot of the feed order.
void DragTile(TFeedOrder* order, const QString& caption, int slot) {
  // The tile is found by its object name, which must equal the caption.
  QLabel* tile = order->findChild<QLabel*>(caption);
  ASSERT_NE(tile, nullptr);
  const QPoint grab = tile->rect().center();
  const QPoint to = order->SlotRect(slot).center();
  QTest::mousePress(tile, Qt::LeftButton, {}, grab);
  // A move to the halfway point before the slot turns the press into a drag before the tile
  // reaches the slot; every point is computed in the order's coordinates and mapped into the
  // tile's.
  QTest::mouseMove(tile, tile->mapFrom(order, (tile->geometry().center() + to) / 2));
  QTest::mouseMove(tile, tile->mapFrom(order, to));
  QTest::mouseRelease(tile, Qt::LeftButton, {}, tile->mapFrom(order, to));
}

// What every control of a panel shows, by accessible name.
std::map<QString, QString> Shown(QWidget* panel) {
  // Keyed by accessible name, so a later control with the same name overwrites an earlier one;
  // widgets of other kinds, and buttons that cannot be checked, are left out.
  std::map<QString, QString> shown;
  for (QWidget* w : panel->findChildren<QWidget*>()) {
    const QString name = w->accessibleName();
    if (auto* s = qobject_cast<TSSpinEdit*>(w)) shown[name] = s->text();
    else if (auto* i = qobject_cast<TISpinEdit*>(w)) shown[name] = i->text();
    else if (auto* c = qobject_cast<QComboBox*>(w)) shown[name] = c->currentText();
    else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
      shown[name] = b->isChecked() ? "checked" : "clear";
    else if (auto* l = qobject_cast<QListWidget*>(w)) {
      QString states;
      // One character per row, e.g. "1101" when the third of four rows is clear.
      for (int r = 0; r < l->count(); ++r) states += l->item(r)->checkState() == Qt::Checked ? '1' : '0';
      shown[name] = states;
    }
  }
  return shown;
}

// A private folder for the saved simulation, removed with everything in it.
struct TTempFolder {
  // The process id in the name keeps test processes running at once out of each other's folders.
  fs::path Path = fs::temp_directory_path() / ("verda_mgmt_panels_" + std::to_string(::getpid()));
  TTempFolder() { fs::create_directories(Path); }
  ~TTempFolder() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    fs::remove_all(Path, ignored);
  }
};

// Packs slots 1 to 6 as decimal digits with slot 1 the most significant, e.g. an order of 1, 2, 0,
// 0, 0, 0 gives 120000; a slot value above 9 would run into the next digit.
Integer FeedOrderCode(const TFeedOrderArrayI& o) {
  Integer code = 0;
  for (int k = 1; k <= 6; ++k) code = code * 10 + o[k];
  return code;
}

// Single precision: six significant digits.
double Tolerance(double expected) { return 1e-5 * std::max(1.0, std::abs(expected)); }

// One setting: how a user makes it and where the simulation keeps it.
struct TSetting {
  // What labels a failure, Set drives the controls, and Field reads the stored value back as a
  // double for comparison with Expected.
  const char* What;
  std::function<void(TWindow&)> Set;
  std::function<double(const TKWsim&)> Field;
  double Expected;
};

TEST(ManagementPanelsTest, EverySettingMadeOnThePanelsIsSavedAndShownAgainInAFreshWindow) {
  // Lets each Field lambda reach the animal system record arrays through one short call.
  const auto& sys = [](const TKWsim& s) -> const TAnimalSystemRecords& { return s.AnimalSystems(); };
  // Run in this order, and later entries depend on earlier ones: *Cattle makes category 2, which
  // every [2] index reads; Replacement is chosen before its dam count; the cap, feed order and
  // pasture entries read March of the lactating plan chosen just before; the phase 2 entries
  // follow the phase choice; and "crop 2 set" reads paddock 4, the crop paddock set earlier.
  const TSetting settings[] = {
      {"stock set", [](TWindow& h) { Choose(h.Find<QComboBox>(mnStockSet, "System stock set"), "*Cattle"); },
       [](const TKWsim& s) { return s.Animal(17).AnimalType() * 10 + s.Animal(1).CoreAnimalType(); }, 22},
      {"replacement rate", [](TWindow& h) {
         // Expected 22 on the entry above means both the type of animal 17 and the core type of
         // animal 1 are 2.
         Click(h.Find<QRadioButton>(mnStockNumbers, "Replacement"));
         TypeAndLeave(h.Find<TSSpinEdit>(mnStockNumbers, "Dams replaced each year"), "25");
       },
       [sys](const TKWsim& s) { return sys(s).DamReplacementParams[2][13].ReplacementRate; }, 0.25},
      {"dams of the replacement herd", [](TWindow& h) { TypeAndLeave(h.Find<TISpinEdit>(mnStockNumbers, "Number of dams"), "80"); },
       [sys](const TKWsim& s) { return sys(s).DamReplacementParams[2][13].NoMother; }, 80},
      {"dams with young", [](TWindow& h) { Click(h.Find<QRadioButton>(mnStockNumbers, "Cows with calves")); },
       [](const TKWsim& s) { return s.ManOption_stock(2); }, 2},
      {"dams of system 7", [](TWindow& h) { TypeAndLeave(h.Find<TISpinEdit>(mnStockNumbers, "Number of dams - ID 7"), "35"); },
       [](const TKWsim& s) { return s.NoAnimals_init(2, 7); }, 35},
      {"birth month of system 5", [](TWindow& h) { Choose(h.Find<QComboBox>(mnStockNumbers, "Birth month - ID 5"), "Sept"); },
       [sys](const TKWsim& s) { return sys(s).DamParams[2][5].Birth_mn; }, 9},
      {"young removed by weeks", [](TWindow& h) { Choose(h.Find<QComboBox>(mnStockNumbers, "Young removed by - ID 9"), "Weeks"); },
       [sys](const TKWsim& s) { return sys(s).DamParams[2][9].RemoveOption; }, 2},
      {"animal growth", [](TWindow& h) { ClickBox(h.Find<QCheckBox>(mnStockNumbers, "Include animal growth")); },
       [](const TKWsim& s) { return s.IncludeAnimalGrowth(2); }, 0},
      {"concentrate NDF", [](TWindow& h) { TypeAndLeave(h.Find<TSSpinEdit>(mnSupplement, "NDF, % - Concentrate"), "35"); },
       [](const TKWsim& s) { return s.Conc().fF; }, 0.35},
      {"forage protein", [](TWindow& h) { TypeAndLeave(h.Find<TSSpinEdit>(mnSupplement, "Protein, % - Forage"), "12"); },
       [](const TKWsim& s) { return s.Forage().fP; }, 0.12},
      {"mixed ration NDF digestibility",
       [](TWindow& h) { TypeAndLeave(h.Find<TSSpinEdit>(mnSupplement, "NDF digestibility, % - Mixed ration"), "70"); },
       [](const TKWsim& s) { return s.MR().digF; }, 0.7},
      {"lactating in March", [](TWindow& h) {
         Click(h.Find<QRadioButton>(mnFeedManagement, "Lactating"));
         Choose(h.Find<QComboBox>(mnFeedManagement, "Month:"), "March");
         TypeAndLeave(h.Find<TSSpinEdit>(mnFeedManagement, "Maximum concentrate"), "3.5");
       }, [sys](const TKWsim& s) { return sys(s).FeedMan_Lact[2][3].Conc_an_mx; }, 3.5 / kgDM},
      {"total intake cap", [](TWindow& h) {
         // Expected 1 right after the click means the box starts clear; "animal growth" above
         // expects 0, so that box starts checked.
         ClickBox(h.Find<QCheckBox>(mnFeedManagement, "Limit total intake (pasture and supplements)"));
       }, [sys](const TKWsim& s) { return sys(s).FeedMan_Lact[2][3].Implement_Itot_mx; }, 1},
      {"feed order", [](TWindow& h) {
         // The feed order is found with findChild rather than Find, so its sub-page is shown here
         // first to give the tiles and slots a geometry.
         h.W.ShowManagementNode(mnFeedManagement);
         // Expected 120000: after the drag, slots 1 and 2 hold 1 and 2 and the other four hold 0.
         DragTile(h.Panel(mnFeedManagement)->findChild<TFeedOrder*>(), "Min conc", 2);
       }, [sys](const TKWsim& s) { return FeedOrderCode(sys(s).FeedMan_Lact[2][3].FeedOrder); }, 120000},
      {"pasture below which supplements start",
       [](TWindow& h) { TypeAndLeave(h.Find<TSSpinEdit>(mnFeedManagement, "and pasture below"), "1500"); },
       [sys](const TKWsim& s) { return sys(s).FeedMan_Wt[2][3].W_pas_start; }, 1500 / kgDM},
      {"phase 2 implemented", [](TWindow& h) {
         Choose(h.Find<QComboBox>(mnMultiGraze, "Phase:"), "Phase 2");
         ClickBox(h.Find<QCheckBox>(mnMultiGraze, "Implement phase"));
       }, [](const TKWsim& s) { return s.MP_implement_phase(2); }, 1},
      {"phase 2 rule", [](TWindow& h) { Click(h.Find<QRadioButton>(mnMultiGraze, "Leaf stage and pasture dry weight")); },
       [](const TKWsim& s) { return s.MP_GrazeParams_array(2).MP_GrazeOption; }, 4},
      {"phase 2 leaf stage", [](TWindow& h) { TypeAndLeave(h.Find<TSSpinEdit>(mnMultiGraze, "Graze at leaf stage"), "4.5"); },
       [](const TKWsim& s) { return s.MP_GrazeParams_array(2).MP_GrazeParams_LeafStage.LeafStage; }, 4.5},
      {"phase 2 critical mass",
       [](TWindow& h) { TypeAndLeave(h.Find<TSSpinEdit>(mnMultiGraze, "Leaf stage rule: Critical pasture mass"), "1.8"); },
       [](const TKWsim& s) { return s.MP_GrazeParams_array(2).MP_GrazeParams_LeafStage.Wpas_crit; }, 1.8 / tDM},
      {"phase 2 start month", [](TWindow& h) { Choose(h.Find<QComboBox>(mnMultiGraze, "Phase starts in month"), "March"); },
       [](const TKWsim& s) { return s.MP_GrazeParams_array(2).mn_start; }, 3},
      {"cutting season", [](TWindow& h) { ClickBox(h.Find<QCheckBox>(mnMultiCut, "Cut only within the season")); },
       [](const TKWsim& s) { return s.MP_CutParams().ApplydtRange; }, 1},
      {"cut mass", [](TWindow& h) { TypeAndLeave(h.Find<TSSpinEdit>(mnMultiCut, "Cut at"), "4.5"); },
       [](const TKWsim& s) { return s.MP_CutParams().Wcut; }, 4.5 / tDM},
      {"paddock 5 not cut", [](TWindow& h) { Tick(h.Find<QListWidget>(mnMultiCut, "Paddocks that may be cut"), 4); },
       [](const TKWsim& s) { return s.MP_CutParams().ImplementCut_pdk[5]; }, 0},
      {"crop paddock", [](TWindow& h) { TypeAndLeave(h.Find<TISpinEdit>(mnMultiCrop, "Crop paddock:"), "4"); },
       [](const TKWsim& s) { return s.CropGrazePdk(); }, 4},
      {"crop 2 grown", [](TWindow& h) { ClickBox(h.Find<QCheckBox>(mnMultiCrop, "Implement crop 2")); },
       [](const TKWsim& s) { return s.CropGrazeParams(2).ImplementGrazeCrop; }, 1},
      {"crop 1 harvested at maturity", [](TWindow& h) { Click(h.Find<QRadioButton>(mnMultiCrop, "Harvest at maturity, crop 1")); },
       [](const TKWsim& s) { return s.CropGrazeParams(1).Harvest_option; }, 3},
      {"crop 2 grazed after", [](TWindow& h) { TypeAndLeave(h.Find<TISpinEdit>(mnMultiCrop, "Graze after sowing, crop 2"), "60"); },
       [](const TKWsim& s) { return s.CropGrazeParams(2).days2graze; }, 60},
      {"crop 2 set", [](TWindow& h) {
         // Item 2 is chosen by index rather than by caption; the expected plant type is 2.
         QComboBox* box = h.Find<QComboBox>(mnMultiCrop, "System set, crop 2");
         Choose(box, box->itemText(2));
       }, [](const TKWsim& s) { return s.Paddock(4).Plant(8).PlantType(); }, 2},
  };
  // Answers the file request of the save and records every message shown, which must stay empty to
  // the end.
  ScriptedPrompter prompter;
  // Declared before both windows so the file outlives the second one.
  const TTempFolder folder;
  const QString file = QString::fromStdString((folder.Path / "management.rvsx").string());
  // Per sub-page, what each named control showed before saving, compared with the fresh window
  // later.
  std::map<TManagementNode, std::map<QString, QString>> before;
  {
    // The first window is destroyed at the end of this block, so only the saved file carries the
    // settings to the fresh window.
    TWindow h;
    for (const TSetting& s : settings) {
      s.Set(h);
      // Checked right after each step so a failure names the step that went wrong.
      EXPECT_NEAR(s.Field(h.W.KWsim()), s.Expected, Tolerance(s.Expected)) << s.What;
    }
    EXPECT_TRUE(h.W.Dirty());
    for (TManagementNode n : MyNodes) before[n] = Shown(h.Panel(n));
    // The next file request is answered with this path.
    prompter.ChooseFileNext(file);
    ASSERT_TRUE(h.W.SaveSimulation(true));
  }
  TWindow fresh;
  ASSERT_TRUE(fresh.W.OpenSimulation(file));
  // The stored values come back from the file before any control is compared.
  for (const TSetting& s : settings) EXPECT_NEAR(s.Field(fresh.W.KWsim()), s.Expected, Tolerance(s.Expected)) << s.What;
  // The fresh window shows the same month, animal state and phase before the controls are compared.
  Click(fresh.Find<QRadioButton>(mnFeedManagement, "Lactating"));
  Choose(fresh.Find<QComboBox>(mnFeedManagement, "Month:"), "March");
  Choose(fresh.Find<QComboBox>(mnMultiGraze, "Phase:"), "Phase 2");
  for (TManagementNode n : MyNodes) {
    const std::map<QString, QString> after = Shown(fresh.Panel(n));
    // Only controls captured before saving are compared; controls that appear only in the fresh
    // window are ignored, and a missing one stops the test.
    for (const auto& [name, value] : before[n]) {
      const auto found = after.find(name);
      ASSERT_NE(found, after.end()) << name.toStdString();
      EXPECT_EQ(found->second, value) << "node " << n << ": " << name.toStdString();
    }
  }
  // A window just opened from a file has no unsaved changes.
  EXPECT_FALSE(fresh.W.Dirty());
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST(ManagementPanelsTest, PanelsRaiseNoChangeWhileFilledAndNameEveryControl) {
  TWindow h;
  EXPECT_FALSE(h.W.Dirty());
  // Refilling every panel from the simulation must not count as a user's change.
  h.W.ManagementPage().ToControls();
  EXPECT_FALSE(h.W.Dirty());
  for (TManagementNode n : MyNodes)
    EXPECT_TRUE(test::UnnamedControls(*h.Panel(n)).isEmpty())
        << n << ": " << test::UnnamedControls(*h.Panel(n)).join(", ").toStdString();
}

TEST(ManagementPanelsTest, ChoosingInOneStockSelectorClearsTheOtherAndRebuildsEveryMob) {
  ScriptedPrompter prompter;
  TWindow h;
  // A user stock set built with argument 2 and saved in the options' animal folder; the file list
  // is then refreshed and the selectors refilled so "My steers" is offered in the user selector.
  TKWanimal mine(2);
  MakeUserSet(mine, "My steers");
  TVDFrmOptions& options = h.W.FrmOptions();
  ASSERT_TRUE(SaveAnimalFile(options.GetFullAnimalFileName("My steers"), NewFileProps(options), mine));
  options.SetUserAnimalFileNames();
  h.W.ManagementPage().ToControls();
  QComboBox* sys = h.Find<QComboBox>(mnStockSet, "System stock set");
  QComboBox* user = h.Find<QComboBox>(mnStockSet, "User stock set");
  struct TCase {
    QComboBox* Chosen;
    QString Set;
    QComboBox* Cleared;
    QString Placeholder;
    Integer Type;
    QString FirstOption;  // the stock option captions follow the set's category
  };
  // Runs in order, each choice made after the previous one: the user set first clears the system
  // selector, then each system set clears the user selector; Type is 0 for the user set, 1 for
  // sheep and 2 for cattle.
  const TCase cases[] = {{user, "My steers", sys, SystemPlaceholder, 0, "Mature steers"},
                         {sys, "*Sheep", user, UserPlaceholder, 1, "Mature wethers"},
                         {sys, "*Cattle", user, UserPlaceholder, 2, "Mature steers"}};
  for (const TCase& c : cases) {
    Choose(c.Chosen, c.Set);
    EXPECT_EQ(c.Cleared->currentText(), c.Placeholder) << c.Set.toStdString();
    EXPECT_EQ(c.Chosen->currentText(), c.Set);
    // Every mob from 1 to MaxAnimalSystems is rebuilt from the chosen set, not only the first.
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) {
      EXPECT_EQ(h.W.KWsim().Animal(n).AnimalType(), c.Type) << c.Set.toStdString() << ", mob " << n;
      // Only a user set carries the chosen name as its first name.
      if (c.Type == 0) {
        EXPECT_EQ(h.W.KWsim().Animal(n).Names().at(0), "My steers");
      }
    }
    h.W.ShowManagementNode(mnStockNumbers);
    // The first stock option is found by object name, and its caption follows the category of the
    // set just chosen.
    EXPECT_EQ(h.Panel(mnStockNumbers)->findChild<QRadioButton*>("RB_ManOption_stock_0")->text(), c.FirstOption)
        << c.Set.toStdString();
  }
  EXPECT_TRUE(h.W.Dirty());
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST(ManagementPanelsTest, AMonthsFeedPlanIsCopiedToTheCheckedMonthsAndTheNoticeStopsWhenAsked) {
  TWindow h;
  // The notice is turned on first so the first copy shows it.
  h.W.FrmOptions().SetShowFeedCopyDlg(true);
  const Integer cat = h.W.KWsim().AnimalCat();
  const TAnimalSystemRecords& r = h.W.KWsim().AnimalSystems();
  // A copy of November's lactating record, kept to show that a month left unticked is not changed.
  const TFeedMan_an lactNov = r.FeedMan_Lact[cat][11];
  // Edits are made to the month shown, month 1, as the comparisons below show; one growing and one
  // lactating value are changed.
  Click(h.Find<QRadioButton>(mnFeedManagement, "Growing"));
  TypeAndLeave(h.Find<TSSpinEdit>(mnFeedManagement, "Maximum forage"), "1.5");
  Click(h.Find<QRadioButton>(mnFeedManagement, "Lactating"));
  TypeAndLeave(h.Find<TSSpinEdit>(mnFeedManagement, "Minimum concentrate"), "0.4");
  QListWidget* months = h.Find<QListWidget>(mnFeedManagement, "Copy to months");
  // Rows are zero-based: rows 1 and 11 are February and December.
  Tick(months, 1);
  Tick(months, 11);
  auto* copy = h.Find<QPushButton>(mnFeedManagement, "Copy");
  struct TCase {
    bool DontShow;
    int ShownAfter;
    bool ShowOption;
  };
  int shown = 0;
  // Three copies in a row: the first notice is answered keeping it on, the second with Don't show,
  // which turns the option off, and the third copy shows no notice, so the count stays at 2.
  for (const TCase& c : {TCase{false, 1, true}, TCase{true, 2, false}, TCase{false, 2, false}}) {
    AnswerCopyNotice(c.DontShow, shown, CaptionFeedCopy);
    QTest::mouseClick(copy, Qt::LeftButton);
    // Lets queued work from the click finish before the counts are read.
    QApplication::processEvents();
    EXPECT_EQ(shown, c.ShownAfter);
    EXPECT_EQ(h.W.FrmOptions().ShowFeedCopyDlg(), c.ShowOption);
  }
  for (Integer m : {2, 12}) {
    // The growing, lactating and pasture-weight records of month 1 all reach both ticked months,
    // whichever animal state was shown when copying.
    EXPECT_EQ(r.FeedMan_Growing[cat][m], r.FeedMan_Growing[cat][1]) << m;
    EXPECT_EQ(r.FeedMan_Lact[cat][m], r.FeedMan_Lact[cat][1]) << m;
    EXPECT_EQ(r.FeedMan_Wt[cat][m], r.FeedMan_Wt[cat][1]) << m;
  }
  EXPECT_NEAR(r.FeedMan_Growing[cat][12].Frg_an_mx, 1.5 / kgDM, 1e-6);
  EXPECT_NEAR(r.FeedMan_Lact[cat][2].Conc_an_mn, 0.4 / kgDM, 1e-6);
  EXPECT_EQ(r.FeedMan_Lact[cat][11], lactNov);
  EXPECT_TRUE(h.W.Dirty());
}


// A number typed but not yet left (no change event) reaches the simulation when the user goes to
// another page, whichever page button is pressed.
TEST(ManagementPanelsTest, GoingToAnotherPageMovesTheStockSettingsFirst) {
  // Each page gets a new window so no earlier page change leaves the number already stored.
  for (TMainPage page : {pgOverview, pgSimulation, pgClimate, pgPaddocks, pgBiophysics}) {
    TWindow h;
    const Integer cat = h.W.KWsim().AnimalCat();
    TISpinEdit* heads = h.Find<TISpinEdit>(mnStockNumbers, "Number of animals");
    heads->setFocus();
    // Ctrl+A selects the current text so the typed digits replace it.
    QTest::keyClick(heads, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(heads, "150");
    // Typing alone, with focus still in the box, has not yet stored 150.
    ASSERT_NE(h.W.KWsim().NoAnimals_init(cat, 1), 150);
    QTest::mouseClick(h.W.PageButtons()->button(page), Qt::LeftButton);
    EXPECT_EQ(h.W.ShownPage(), page);
    EXPECT_EQ(h.W.KWsim().NoAnimals_init(cat, 1), 150) << page;
  }
}


// Each model variant offers its own built-in stock sets, and each category its own stock options.
TEST(ManagementPanelsTest, StockSetsFollowTheVariantAndStockOptionsTheCategory) {
  struct TCase {
    Integer Variant;
    QStringList Sets;
  };
  // Variant 0 offers all three built-in sets, 1 only sheep and cattle, 2 only dairy, each list led
  // by the placeholder.
  const TCase variants[] = {{0, {SystemPlaceholder, "*Sheep", "*Cattle", "*Dairy"}},
                            {1, {SystemPlaceholder, "*Sheep", "*Cattle"}},
                            {2, {SystemPlaceholder, "*Dairy"}}};
  for (const TCase& v : variants) {
    // Not shown: only the selector's items are read, so no geometry is needed.
    TFrmVerda w(v.Variant);
    QComboBox* sets = nullptr;
    // Keeps the last match, unlike Find, which returns the first.
    for (QComboBox* b : w.ManagementPage().Panel(mnStockSet)->findChildren<QComboBox*>())
      if (b->accessibleName() == "System stock set") sets = b;
    ASSERT_NE(sets, nullptr);
    QStringList shown;
    for (int i = 0; i < sets->count(); ++i) shown << sets->itemText(i);
    EXPECT_EQ(shown, v.Sets) << v.Variant;
  }
  const std::pair<Integer, QStringList> categories[] = {
      {1, {"Mature wethers", "Weaners", "Ewes with lambs", "Replacement"}},
      {2, {"Mature steers", "Weaners", "Cows with calves", "Replacement"}},
      {3, {"Dairy herds"}}};
  TWindow h;
  for (const auto& [cat, offered] : categories) {
    // Every mob is set to the category before refilling, so the options follow it whichever mob is
    // shown.
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) h.W.KWsim().Animal(n).SetCoreAnimalType(cat);
    h.W.ManagementPage().ToControls();
    h.W.ShowManagementNode(mnStockNumbers);
    QStringList shown;
    // Five option buttons, 0 to 4, are looked at and only the visible ones collected, e.g. one
    // caption for dairy.
    for (int o = 0; o < 5; ++o) {
      auto* b = h.Panel(mnStockNumbers)->findChild<QRadioButton*>(QString("RB_ManOption_stock_%1").arg(o));
      if (b->isVisible()) shown << b->text();
    }
    EXPECT_EQ(shown, offered) << cat;
  }
}

}  // namespace
}  // namespace verda::ui
