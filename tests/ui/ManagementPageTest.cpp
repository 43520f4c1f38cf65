// The main window's Management page driven as a user drives it: the management option, the
// single-paddock, nutrient removal, schedule and fire sub-pages, their date tables, and a run after
// editing compared with the command line's run of the saved file.
#include "ui/pages/ManagementPage.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "AccessibleNames.h"
#include "ScriptedPrompter.h"
#include "WidgetTestHelp.h"
#include "farm/ScheduleRules.h"
#include "io/ParamSetFiles.h"
#include "io/ParamSetFilesLibrary.h"
#include "io/StorageExport.h"
#include "model/KWUtils.h"
#include "ui/main/FrmVerda.h"
#include "ui/main/PageSimulation.h"
#include "ui/pages/PaddocksPage.h"
#include "ui/widgets/DateTable.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {
namespace {

namespace fs = std::filesystem;
using test::ClickBox;
using test::ScriptedPrompter;
using test::TypeAndLeave;

// Typed weights are divided by this: 1.5 t DM/ha is kept as 1.5 / 22.222221, about 0.0675 kg C
// m-2.
constexpr double tDM = 22.222221;  // t DM/ha per kg C m-2

// Two folders above the test data folder, then examples.
fs::path Examples() { return fs::path(VERDA_TEST_DATA).parent_path().parent_path() / "examples"; }

// Shows the Management page and the node's panel with clicks on the toolbar and the tree.
void ShowNode(TFrmVerda& w, TManagementNode node) {
  // Toolbar button first, then the node's row in the tree, the way a user reaches a panel. The
  // tree's top-level rows are taken in the order of TManagementNode, so node n is row n.
  QTest::mouseClick(w.PageButtons()->button(pgManagement), Qt::LeftButton);
  auto* tree = w.ManagementPage().findChild<QTreeWidget*>();
  QTreeWidgetItem* item = tree->topLevelItem(node);
  // Scrolled into view first so the row's rectangle is on screen when clicked.
  tree->scrollToItem(item);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
  ASSERT_EQ(w.ManagementPage().CurrentNode(), node);
}

template <class W>
W* Find(QWidget* in, const QString& name) {
  // First child with the accessible name, shown or not. Names repeat across panels ("Season start
  // day" is on both fertilizer and irrigation), so Control narrows the search to one node's panel.
  for (W* c : in->findChildren<W*>())
    if (c->accessibleName() == name) return c;
  ADD_FAILURE() << "no control " << name.toStdString();
  return nullptr;
}

template <class W>
W* Control(TFrmVerda& w, TManagementNode node, const QString& name) {
  return Find<W>(w.ManagementPage().Panel(node), name);
}

// Steps with the arrow keys one entry at a time instead of setting the index, so each entry passed
// is chosen as a key press would choose it. The loop stops on the target's index.
void Choose(QComboBox* box, const QString& text) {
  box->setFocus();
  const int target = box->findText(text);
  ASSERT_GE(target, 0) << text.toStdString();
  while (box->currentIndex() != target)
    QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

// Ticks or unticks the item of a check list with a click on its check box.
void Tick(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  list->scrollToItem(item);
  const QRect r = list->visualItemRect(item);
  // Scrolls the row into view, then clicks 10 pixels in from its left edge at its vertical middle.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
}

// Pastes text into the named date table of the node with its Paste button.
void PasteInto(TFrmVerda& w, TManagementNode node, const QString& table, const QString& text) {
  auto* grid = Control<QWidget>(w, node, table);
  ASSERT_NE(grid, nullptr);
  // The named control is the grid inside a TDateTable; the Paste button belongs to the table, the
  // grid's parent.
  auto* dateTable = qobject_cast<TDateTable*>(grid->parentWidget());
  ASSERT_NE(dateTable, nullptr);
  // Goes through the system clipboard, replacing whatever it held, as a user's paste would.
  QApplication::clipboard()->setText(text);
  QTest::mouseClick(dateTable->PasteButton(), Qt::LeftButton);
}

// One setting of the page: how a user makes it, how the control shows it, and where the
// simulation keeps it.
struct TSetting {
  // Name of the setting used in failure messages.
  std::string What;
  TManagementNode Node;
  // Makes the setting in the window, as a user would.
  std::function<void(TFrmVerda&)> Set;
  // Reads the control back as a number: check boxes and radio buttons give 1 or 0, and date tables
  // give their row count.
  std::function<double(TFrmVerda&)> Shown;
  double ShownExpected;
  // Reads the value where the simulation keeps it, often in other units than the control shows,
  // which is why FieldExpected is given apart from ShownExpected.
  std::function<double(const TKWsim&)> Field;
  double FieldExpected;
  bool Reselect = false;  // a choice of what the later settings edit: made again before reading them
  bool Kept = true;       // false: a choice that a later setting replaces, looked for only when made
};

// A choice that shows the settings after it and is replaced by a later one.
TSetting Passing(TSetting s) {
  s.Kept = false;
  return s;
}

using TField = std::function<double(const TKWsim&)>;

template <class TSpin>
TSetting Spin(TManagementNode node, const QString& caption, const QString& text, TField field, double expected) {
  // The control is expected to show the typed number itself. The simulation's value is passed in
  // because it may be converted, such as "1.5" kept as 1.5 / tDM.
  return {caption.toStdString(), node,
          [=](TFrmVerda& w) { TypeAndLeave(Control<TSpin>(w, node, caption), text); },
          [=](TFrmVerda& w) { return static_cast<double>(Control<TSpin>(w, node, caption)->Value()); },
          text.toDouble(), field, expected};
}
TSetting SSE(TManagementNode node, const QString& caption, const QString& text, TField field, double expected) {
  return Spin<TSSpinEdit>(node, caption, text, field, expected);
}
TSetting ISE(TManagementNode node, const QString& caption, const QString& text, TField field, double expected) {
  return Spin<TISpinEdit>(node, caption, text, field, expected);
}
// A check box clicked until it shows checked.
TSetting Box(TManagementNode node, const QString& caption, bool checked, TField field) {
  // Clicked only when its state differs, so asking for the state a box already has changes
  // nothing; simulation flags are compared as 1 or 0 too.
  return {caption.toStdString(), node,
          [=](TFrmVerda& w) {
            QCheckBox* b = Control<QCheckBox>(w, node, caption);
            if (b->isChecked() != checked) ClickBox(b);
          },
          [=](TFrmVerda& w) { return Control<QCheckBox>(w, node, caption)->isChecked() ? 1.0 : 0.0; },
          checked ? 1.0 : 0.0, field, checked ? 1.0 : 0.0};
}
TSetting Radio(TManagementNode node, const QString& caption, TField field, double expected, bool reselect = false) {
  // Clicked at (8, 8), near the button's top-left corner, and expected checked afterwards.
  return {caption.toStdString(), node,
          [=](TFrmVerda& w) { QTest::mouseClick(Control<QRadioButton>(w, node, caption), Qt::LeftButton, {}, QPoint(8, 8)); },
          [=](TFrmVerda& w) { return Control<QRadioButton>(w, node, caption)->isChecked() ? 1.0 : 0.0; },
          1, field, expected, reselect};
}
TSetting Combo(TManagementNode node, const QString& caption, const QString& text, TField field, double expected,
               bool reselect = false) {
  // Shows 1 when the box's current text is exactly the chosen text.
  return {caption.toStdString(), node, [=](TFrmVerda& w) { Choose(Control<QComboBox>(w, node, caption), text); },
          [=](TFrmVerda& w) { return Control<QComboBox>(w, node, caption)->currentText() == text ? 1.0 : 0.0; },
          1, field, expected, reselect};
}
// Shown is the table's row count after the paste. The field packs a count and one entry into one
// number: the cut dates text drops its heading and blank line and keeps 2001-03-13 and 30/06/2001,
// so CutDate[2] + 100000 * 2 must equal EncodeDate(2001, 6, 30) + 200000.
TSetting Paste(TManagementNode node, const QString& table, const QString& text, int rows, TField field,
               double expected) {
  return {table.toStdString(), node, [=](TFrmVerda& w) { PasteInto(w, node, table, text); },
          [=](TFrmVerda& w) {
            auto* t = qobject_cast<TDateTable*>(Control<QWidget>(w, node, table)->parentWidget());
            // -1 when the named control isn't inside a date table, which no row count matches.
            return t != nullptr ? static_cast<double>(t->Rows().size()) : -1.0;
          },
          static_cast<double>(rows), field, expected};
}
TSetting Untick(TManagementNode node, const QString& list, int pdk, TField field) {
  // Paddocks are numbered from 1 and rows from 0, so paddock pdk is row pdk - 1. One click is
  // expected to turn a ticked paddock off.
  return {list.toStdString() + " " + std::to_string(pdk), node,
          [=](TFrmVerda& w) { Tick(Control<QListWidget>(w, node, list), pdk - 1); },
          [=](TFrmVerda& w) { return Control<QListWidget>(w, node, list)->item(pdk - 1)->checkState() == Qt::Checked ? 1.0 : 0.0; },
          0, field, 0};
}

void ExpectClose(double actual, double expected, const std::string& what) {
  // The tolerance is 1e-5 of the expected value, but never under 1e-5: 1960 allows 0.0196, and
  // 0.0675 allows 1e-5.
  EXPECT_NEAR(actual, expected, 1e-5 * std::max(1.0, std::abs(expected))) << what;
}

// The readers get a const simulation, while Fertilizer, Irrigation and NitrifInhib are called on a
// non-const one, hence the const_cast; only Params() is read.
const TFertParams& Fert(const TKWsim& s, int k) { return const_cast<TKWsim&>(s).Fertilizer(k).Params(); }
const TIrrigParams& Irrig(const TKWsim& s, int k) { return const_cast<TKWsim&>(s).Irrigation(k).Params(); }
const TNitrInhibParams& NI(const TKWsim& s, int k) { return const_cast<TKWsim&>(s).NitrifInhib(k).Params(); }

std::vector<TSetting> EverySetting() {
  // Percentages typed on the page are kept as fractions, "70" as 0.7 and "0.2" as 0.002.
  // Fertilizer amounts are divided by 10000, so "20" nitrate is kept as 0.002.
  const TManagementNode cut = mnSingleCut, graze = mnSingleGraze, crop = mnSingleCrop, fert = mnFertilizer,
                        irr = mnIrrigation, ni = mnNitrifInhibition, fire = mnFire;
  auto cp = [](const TKWsim& s) -> const TSP_CutParams& { return s.SP_CutParams(); };
  auto gp = [](const TKWsim& s) -> const TSP_GrazeParams& { return s.SP_GrazeParams(); };
  auto fp = [](const TKWsim& s) -> const TFireParams& { return s.FireParams(); };
  // Applied in this order in one window. A schedule combo with reselect set picks the schedule
  // that the settings after it edit. The graze dates keep one row, dropping the heading and the
  // undated "x" line, so 25 animals plus 1000 for one entry gives 1025. The second fertilizer
  // row's 5.5 is kept as 0.00055, so it and two entries give 2005.5.
  return {
      // Single paddock cutting.
      Radio(cut, "Cut by date", [=](const TKWsim& s) { return cp(s).SP_CutOption; }, 1),
      SSE(cut, "Monthly cut residual", "1.5", [=](const TKWsim& s) { return cp(s).SP_CutParams_simple.Residual; }, 1.5 / tDM),
      SSE(cut, "Cut by date residual", "0.8", [=](const TKWsim& s) { return cp(s).SP_CutParams_date.Residual; }, 0.8 / tDM),
      Paste(cut, "Cut dates", "Cut dates\n2001-03-13\n\n30/06/2001\n", 2,
            [=](const TKWsim& s) { return cp(s).SP_CutParams_date.CutDate[2] + 100000 * cp(s).SP_CutParams_date.CutDateCount; },
            EncodeDate(2001, 6, 30) + 200000),
      // Single paddock grazing: each option's settings while it is shown, the last option stays.
      Passing(Radio(graze, "Set stocked", [=](const TKWsim& s) { return gp(s).SP_GrazeOption; }, 0)),
      Box(graze, "Include destocking", true, [=](const TKWsim& s) { return gp(s).SP_GrazeParams_SS.IncludeDeStock; }),
      SSE(graze, "Destock below", "0.5", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_SS.dwt_DeStock; }, 0.5 / tDM),
      SSE(graze, "Restock at", "2.5", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_SS.dwt_ReStock; }, 2.5 / tDM),
      ISE(graze, "Minimum days destocked", "12", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_SS.MinDays_DeStock; }, 12),
      Passing(Radio(graze, "Variable stock density", [=](const TKWsim& s) { return gp(s).SP_GrazeOption; }, 1)),
      ISE(graze, "Adjustment interval", "3", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_VSS.vss_interval; }, 3),
      Radio(graze, "Adjustment interval in months", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_VSS.vss_interval_days; }, 0),
      SSE(graze, "Target residual", "1.2", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_VSS.Residual_vss; }, 1.2 / tDM),
      Box(graze, "Maximum stock density", true, [=](const TKWsim& s) { return gp(s).SP_GrazeParams_VSS.Implement_vss_SD_mx; }),
      SSE(graze, "Maximum stock density, head/ha", "40", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_VSS.vss_SD_mx; }, 40),
      Passing(Radio(graze, "Rotational grazing by pasture weight", [=](const TKWsim& s) { return gp(s).SP_GrazeOption; }, 2)),
      SSE(graze, "Move stock off below", "0.7", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_RG_wt.dwt_DeStock; }, 0.7 / tDM),
      SSE(graze, "Move stock on at", "2.2", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_RG_wt.dwt_ReStock; }, 2.2 / tDM),
      Passing(Radio(graze, "Rotational grazing at fixed time interval", [=](const TKWsim& s) { return gp(s).SP_GrazeOption; }, 3)),
      ISE(graze, "Graze interval", "9", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_RG_time.Interval; }, 9),
      Radio(graze, "Graze interval in days", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_RG_time.Interval_days; }, 1),
      SSE(graze, "Residual at a fixed interval", "1.3", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_RG_time.Wpas_residual; }, 1.3 / tDM),
      Passing(Radio(graze, "Rotational grazing by feed on offer and days on paddock", [=](const TKWsim& s) { return gp(s).SP_GrazeOption; }, 4)),
      SSE(graze, "Graze when the pasture exceeds", "3.5", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_RG_wt_days.Wpas_graze; }, 3.5 / tDM),
      SSE(graze, "Residual by feed on offer", "1.1", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_RG_wt_days.Wresidual; }, 1.1 / tDM),
      ISE(graze, "Days on paddock", "3", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_RG_wt_days.days_on_pdk; }, 3),
      Radio(graze, "Rotational grazing by date", [=](const TKWsim& s) { return gp(s).SP_GrazeOption; }, 5),
      SSE(graze, "Residual by date", "0.9", [=](const TKWsim& s) { return gp(s).SP_GrazeParams_RG_wt_date.Wpas_residual; }, 0.9 / tDM),
      Paste(graze, "Graze dates", "Date\tAnimals\n2001-02-01\t25\nx\t3\n", 1,
            [=](const TKWsim& s) { return gp(s).SP_GrazeParams_RG_wt_date.GrazeDateAnNo[1] + 1000 * gp(s).SP_GrazeParams_RG_wt_date.GrazeDateCount; },
            1025),
      // Single paddock crop.
      Combo(crop, "System crop set", "*Barley", [](const TKWsim& s) { return s.Paddock(s.Single_pdk()).Plant(6).PlantType(); }, 3),
      ISE(crop, "Sowing date day", "20", [](const TKWsim& s) { return s.SP_CropParams().dy_sow; }, 20),
      Combo(crop, "Sowing date month", "May", [](const TKWsim& s) { return s.SP_CropParams().mn_sow; }, 5),
      SSE(crop, "Harvest residual", "0.4", [](const TKWsim& s) { return s.SP_CropParams().Residual; }, 0.4 / tDM),
      // Nutrient removal.
      SSE(mnNutrientRemoval, "Nutrients in dung and urine removed", "35", [](const TKWsim& s) { return s.NuRemoved(); }, 0.35),
      // Fertilizer schedule 2 and the receiving paddocks.
      Combo(fert, "Fertilizer schedule", "Fertilizer 2", [](const TKWsim&) { return 0.0; }, 0, true),
      Box(fert, "Implement fertilizer schedule", true, [](const TKWsim& s) { return Fert(s, 2).Implement; }),
      Radio(fert, "Specified dates", [](const TKWsim& s) { return Fert(s, 2).FertOption; }, 5),
      SSE(fert, "Critical soil N", "12.5", [](const TKWsim& s) { return Fert(s, 2).SoilNuCrit[elN]; }, 12.5),
      SSE(fert, "Plant N as % of optimum", "70", [](const TKWsim& s) { return Fert(s, 2).LeafNuFracCrit[elN]; }, 0.7),
      Box(fert, "Amount per day since the previous release", true, [](const TKWsim& s) { return Fert(s, 2).ApplyDailyEquiv; }),
      ISE(fert, "Fixed date day", "5", [](const TKWsim& s) { return Fert(s, 2).App_dy; }, 5),
      Combo(fert, "Fixed date month", "Oct", [](const TKWsim& s) { return Fert(s, 2).App_mn; }, 10),
      SSE(fert, "Nitrate", "20", [](const TKWsim& s) { return Fert(s, 2).Amount[csNO3]; }, 0.002),
      SSE(fert, "Ammonium", "15", [](const TKWsim& s) { return Fert(s, 2).Amount[csNH4]; }, 0.0015),
      Box(fert, "Apply only within the season", false, [](const TKWsim& s) { return Fert(s, 2).ApplydtRange; }),
      ISE(fert, "Season start day", "3", [](const TKWsim& s) { return Fert(s, 2).dy_start; }, 3),
      Combo(fert, "Season start month", "May", [](const TKWsim& s) { return Fert(s, 2).mn_start; }, 5),
      ISE(fert, "Season end day", "20", [](const TKWsim& s) { return Fert(s, 2).dy_end; }, 20),
      Combo(fert, "Season end month", "Sept", [](const TKWsim& s) { return Fert(s, 2).mn_end; }, 9),
      ISE(fert, "Minimum days between applications", "21", [](const TKWsim& s) { return Fert(s, 2).MinDaysBetweenApp; }, 21),
      Paste(fert, "Fertilizer dates", "2001-03-01\t10\t20\n2001-09-01\t5.5\t0\n", 2,
            [](const TKWsim& s) { return Fert(s, 2).FertParams_date.FertDateAmount[2][csNO3] * 10000 + 1000 * Fert(s, 2).FertParams_date.FertDateCount; },
            2005.5),
      Untick(fert, "Fertilizer paddocks", 3, [](const TKWsim& s) { return s.ImplementFert(3); }),
      Box(fert, "Soil test outside urine patches", false, [](const TKWsim& s) { return s.BulkNuTest(); }),
      Box(fert, "Fertilize outside urine patches only", true, [](const TKWsim& s) { return s.BulkNuApp(); }),
      // Irrigation schedule 3.
      Combo(irr, "Irrigation schedule", "Irrigation 3", [](const TKWsim&) { return 0.0; }, 0, true),
      Box(irr, "Implement irrigation schedule", true, [](const TKWsim& s) { return Irrig(s, 3).Implement; }),
      Radio(irr, "Fixed intervals", [](const TKWsim& s) { return Irrig(s, 3).IrrigOption; }, 4),
      ISE(irr, "Rainfall deficit above", "30", [](const TKWsim& s) { return Irrig(s, 3).RainfallDeficitCrit; }, 30),
      SSE(irr, "Plant-available soil water below", "60", [](const TKWsim& s) { return Irrig(s, 3).SoilWaterFracCrit; }, 0.6),
      SSE(irr, "Water growth-limiting factor below", "65", [](const TKWsim& s) { return Irrig(s, 3).GLFwaterCrit; }, 0.65),
      ISE(irr, "Irrigation interval", "10", [](const TKWsim& s) { return Irrig(s, 3).IrrigInterval; }, 10),
      ISE(irr, "Amount (rules 1 to 4)", "40", [](const TKWsim& s) { return Irrig(s, 3).Amount; }, 40),
      ISE(irr, "From hour", "6", [](const TKWsim& s) { return Irrig(s, 3).hour_start; }, 6),
      ISE(irr, "To hour", "8", [](const TKWsim& s) { return Irrig(s, 3).hour_end; }, 8),
      Box(irr, "Apply only within the season", false, [](const TKWsim& s) { return Irrig(s, 3).ApplydtRange; }),
      ISE(irr, "Season start day", "2", [](const TKWsim& s) { return Irrig(s, 3).dy_start; }, 2),
      Combo(irr, "Season end month", "March", [](const TKWsim& s) { return Irrig(s, 3).mn_end; }, 3),
      ISE(irr, "Minimum days between irrigations", "4", [](const TKWsim& s) { return Irrig(s, 3).MinDaysBetweenApp; }, 4),
      Paste(irr, "Irrigation dates", "Date\tmm\n15/01/2001\t25\n", 1,
            [](const TKWsim& s) { return Irrig(s, 3).IrrigParams_date.IrrigDateAmount[1] + 1000 * Irrig(s, 3).IrrigParams_date.IrrigDateCount; },
            1025),
      Untick(irr, "Irrigation paddocks", 2, [](const TKWsim& s) { return s.ImplementIrrig(2); }),
      // Nitrification inhibitor schedule 1.
      Box(ni, "Implement inhibitor schedule", true, [](const TKWsim& s) { return NI(s, 1).Implement; }),
      ISE(ni, "Application date day", "15", [](const TKWsim& s) { return NI(s, 1).App_dy; }, 15),
      Combo(ni, "Application date month", "March", [](const TKWsim& s) { return NI(s, 1).App_mn; }, 3),
      SSE(ni, "Nitrification rate right after application", "30", [](const TKWsim& s) { return NI(s, 1).NI_init; }, 0.3),
      ISE(ni, "Duration", "90", [](const TKWsim& s) { return NI(s, 1).NI_duration; }, 90),
      SSE(ni, "Recovery shape exponent", "1.5", [](const TKWsim& s) { return NI(s, 1).NI_q; }, 1.5),
      Untick(ni, "Inhibitor paddocks", 4, [](const TKWsim& s) { return s.ImplementNI(4); }),
      // Fire.
      Box(fire, "Implement fire", true, [=](const TKWsim& s) { return fp(s).ImplementFire; }),
      ISE(fire, "Date of fire day", "10", [=](const TKWsim& s) { return fp(s).Fire_dy; }, 10),
      Combo(fire, "Date of fire month", "Aug", [=](const TKWsim& s) { return fp(s).Fire_mn; }, 8),
      ISE(fire, "A year with a fire", "1960", [=](const TKWsim& s) { return fp(s).Fire_yr_ref; }, 1960),
      ISE(fire, "Years between fires", "7", [=](const TKWsim& s) { return fp(s).FireFreq; }, 7),
      Box(fire, "Random fires", true, [=](const TKWsim& s) { return fp(s).FireRandom; }),
      SSE(fire, "Herbage and litter burnt", "80", [=](const TKWsim& s) { return fp(s).eps_fire; }, 0.8),
      SSE(fire, "Burnt C emitted as CO and CO2", "90", [=](const TKWsim& s) { return fp(s).be_COx; }, 0.9),
      SSE(fire, "Burnt C emitted as CH4", "0.2", [=](const TKWsim& s) { return fp(s).be_CH4; }, 0.002),
      SSE(fire, "Burnt N emitted as N2O", "0.5", [=](const TKWsim& s) { return fp(s).be_N2O; }, 0.005),
      SSE(fire, "N in the ash, per C", "4", [=](const TKWsim& s) { return fp(s).fN_ash; }, 0.04),
      SSE(fire, "Ash returned to the soil", "40", [=](const TKWsim& s) { return fp(s).gam_ash; }, 0.4),
  };
}

// Each test starts without stored settings and works in a folder of its own.
class ManagementPageTest : public testing::Test {
 protected:
  void SetUp() override {
    // Removes the application's settings folder under XDG_CONFIG_HOME so options saved by an
    // earlier test don't carry over.
    fs::remove_all(fs::path(std::getenv("XDG_CONFIG_HOME")) / "Corvane");
    // The process id keeps test processes run side by side out of each other's folders.
    Folder = fs::temp_directory_path() / ("verda_mgmt_" + std::to_string(::getpid()));
    fs::remove_all(Folder);
    fs::create_directories(Folder);
  }
  // The folder and everything in it go when the test ends.
  void TearDown() override { fs::remove_all(Folder); }

  QString Example(const std::string& name) {
    // Overwrites any earlier copy, so each call starts from the unedited example; the climate file
    // is copied beside it only once.
    fs::copy_file(Examples() / "default.rvsx", Folder / name, fs::copy_options::overwrite_existing);
    if (!fs::exists(Folder / "AU_Dalby_fao56.txt")) fs::copy_file(Examples() / "AU_Dalby_fao56.txt", Folder / "AU_Dalby_fao56.txt");
    return QString::fromStdString((Folder / name).string());
  }
  static void Show(TFrmVerda& w) {
    // A fixed window size, so panels and tree rows lay out the same way in every run.
    w.resize(1366, 768);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }

  // Serves the scripted answers to the file, name and question prompts, and collects every message
  // shown.
  ScriptedPrompter Prompter;
  fs::path Folder;
};

TEST_F(ManagementPageTest, EverySettingMadeOnThePageIsSavedAndFoundAgainInAFreshWindow) {
  const std::vector<TSetting> settings = EverySetting();
  const QString file = QString::fromStdString((Folder / "managed.rvsx").string());
  {
    TFrmVerda w(1);
    Show(w);
    // The single-paddock and schedule settings below are all made and kept while the multiple
    // paddocks option is chosen.
    QTest::mouseClick(w.PageButtons()->button(pgManagement), Qt::LeftButton);
    QTest::mouseClick(Find<QRadioButton>(&w.ManagementPage(), "Multiple paddocks"), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(w.KWsim().ManOption(), moMP_Graze);
    EXPECT_TRUE(w.Dirty());
    for (const TSetting& s : settings) {
      ShowNode(w, s.Node);
      s.Set(w);
      // Each setting reaches the simulation as soon as it is made, before any save or page change.
      ExpectClose(s.Field(w.KWsim()), s.FieldExpected, s.What);
    }
    EXPECT_TRUE(Prompter.Messages().empty());
    // Save asks for a name: the simulation is untitled.
    Prompter.ChooseFileNext(file);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Prompter.FileRequests.size(), 1u);
    EXPECT_FALSE(w.Dirty());
  }
  // The first window was destroyed at the end of the block above, so only what was saved to the
  // file can be found here.
  TFrmVerda fresh(1);
  Show(fresh);
  Prompter.ChooseFileNext(file);
  // Ctrl+O takes the next scripted file.
  QTest::keyClick(&fresh, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(fresh.FileName(), file);
  EXPECT_FALSE(fresh.Dirty());
  EXPECT_EQ(fresh.KWsim().ManOption(), moMP_Graze);
  EXPECT_TRUE(Find<QRadioButton>(&fresh.ManagementPage(), "Multiple paddocks")->isChecked());
  for (const TSetting& s : settings) {
    // Passing choices are skipped because a later option replaced them before the save.
    if (!s.Kept) continue;
    // A schedule selector holds no saved value. Choosing it again makes the following settings
    // read that schedule, and the clean window at the end shows that such a choice isn't counted
    // as an edit.
    if (s.Reselect) {
      ShowNode(fresh, s.Node);
      s.Set(fresh);
    }
    ExpectClose(s.Field(fresh.KWsim()), s.FieldExpected, s.What + " in the simulation");
    // The control, filled from the loaded file, must show the same value.
    ExpectClose(s.Shown(fresh), s.ShownExpected, s.What + " on the page");
  }
  EXPECT_FALSE(fresh.Dirty());
  // Any message shown in either window fails the test.
  for (const auto& m : Prompter.Messages()) ADD_FAILURE() << m.Text.toStdString();
}

TEST_F(ManagementPageTest, FillingThePageRaisesNoChangeAndEveryControlIsNamed) {
  TKWsim sim(1);
  TVDFrmOptions options(1);
  // Fire on, the cut option and one irrigation date give the page values to show in a check box, a
  // radio button and a date table.
  TFireParams f = sim.FireParams();
  f.ImplementFire = true;
  sim.SetFireParams(f);
  sim.SetManOption(moSP_Cut);
  TIrrigParams& irr = sim.Irrigation(1).ParamsRef();
  irr.IrrigParams_date.IrrigDateCount = 1;
  irr.IrrigParams_date.IrrigDate[1] = EncodeDate(2000, 5, 5);
  TManagementPage page;
  QSignalSpy changed(&page, &TManagementPage::Changed);
  page.Attach(sim, options);
  // Filled twice, so a repeated fill is shown to raise no change either.
  page.ToControls();
  page.ToControls();
  // Every node's panel is shown once; showing panels must raise nothing either.
  for (int n = 0; n < mnCount; ++n) page.ShowNode(static_cast<TManagementNode>(n));
  // Filling from the simulation isn't a user edit, so Changed stays silent.
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(Find<QRadioButton>(&page, "Cut")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(page.Panel(mnFire), "Implement fire")->isChecked());
  // The one irrigation date appears as one table row.
  EXPECT_EQ(Find<QWidget>(page.Panel(mnIrrigation), "Irrigation dates")->property("rowCount").toInt(), 1);
  EXPECT_TRUE(test::UnnamedControls(page).isEmpty()) << test::UnnamedControls(page).join(", ").toStdString();
}

// Lists the tables were not edited in stay as they were: a file may hold more cut dates than a
// table takes, and amounts finer than the table shows.
// The crop's pair of selectors: a user crop set from the library, then a built-in one, each
// clearing the other selector and rebuilding the single paddock's crop slot.
TEST_F(ManagementPageTest, ChoosingACropInOneSelectorClearsTheOther) {
  TKWsim sim(1);
  TVDFrmOptions options(1);
  // The crop file is saved while the library is set to crops, so its name is found among the crop
  // sets.
  options.SetPlantKind(pkCrop);
  TKWPlant mine(3, pkCrop);
  MakeUserSet(mine, "My barley");
  ASSERT_TRUE(SavePlantFile(options.GetFullPlantFileName("My barley"), NewFileProps(options), mine));
  // User set names are listed while the kind is still crop; then the kind goes back to pasture.
  options.SetUserPlantFileNames();
  options.SetPlantKind(pkPasture);
  test::TTestWindow window;
  TManagementPage* page = window.Add(new TManagementPage);
  page->Attach(sim, options);
  page->ToControls();
  page->ShowNode(mnSingleCrop);
  ASSERT_TRUE(window.ShowActive());
  QSignalSpy changed(page, &TManagementPage::Changed);
  QComboBox* system = Find<QComboBox>(page, "System crop set");
  QComboBox* user = Find<QComboBox>(page, "User crop set");
  // Choosing the user set puts the system selector on its placeholder and loads the set into crop
  // slot 6 with plant type 0.
  Choose(user, "My barley");
  EXPECT_EQ(system->currentText(), SystemPlaceholder);
  const TKWPlant& crop = sim.Paddock(sim.Single_pdk()).Plant(6);
  EXPECT_EQ(crop.PlantType(), 0);
  EXPECT_EQ(crop.Names().at(0), "My barley");
  // The library's folder stays the pastures' for the Paddocks page.
  EXPECT_EQ(options.PlantKind(), pkPasture);
  // The built-in Maize then clears the user selector and sets the slot's type to 4.
  Choose(system, "*Maize");
  EXPECT_EQ(user->currentText(), UserPlaceholder);
  EXPECT_EQ(sim.Paddock(sim.Single_pdk()).Plant(6).PlantType(), 4);
  // Each entry the keys pass is a choice of its own.
  EXPECT_GE(changed.count(), 2);
  EXPECT_TRUE(Prompter.Messages().empty());
}

TEST_F(ManagementPageTest, UntouchedDateListsKeepEveryEntryAndAmount) {
  TKWsim sim(1);
  TVDFrmOptions options(1);
  // Copied into a heap object, edited there and set back whole: 5000 cut dates, each one day after
  // the last.
  auto cut = std::make_unique<TSP_CutParams>(sim.SP_CutParams());
  cut->SP_CutParams_date.CutDateCount = 5000;
  for (Integer i = 1; i <= 5000; ++i) cut->SP_CutParams_date.CutDate[i] = EncodeDate(1950, 1, 1) + i;
  sim.SetSP_CutParams(*cut);
  TFertParams_date& fert = sim.Fertilizer(1).ParamsRef().FertParams_date;
  fert.FertDateCount = 1;
  fert.FertDate[1] = EncodeDate(1960, 3, 1);
  // An amount finer than the table displays, compared exactly after the round trip.
  fert.FertDateAmount[1][csNO3] = 0.00123456f;
  TManagementPage page;
  page.Attach(sim, options);
  page.ToControls();
  // Filling the controls and reading them back without an edit leaves all 5000 dates and the exact
  // amount in the simulation.
  page.FromControls();
  EXPECT_EQ(sim.SP_CutParams().SP_CutParams_date.CutDateCount, 5000);
  EXPECT_EQ(sim.SP_CutParams().SP_CutParams_date.CutDate[5000], EncodeDate(1950, 1, 1) + 5000);
  EXPECT_EQ(fert.FertDateAmount[1][csNO3], 0.00123456f);

  ScriptedPrompter prompter;
  auto* table = qobject_cast<TDateTable*>(Find<QWidget>(page.Panel(mnSingleCut), "Cut dates")->parentWidget());
  ASSERT_NE(table, nullptr);
  // A paste replaces the whole list at once, here with a single date.
  table->PasteText("1999-12-31\n");
  EXPECT_EQ(sim.SP_CutParams().SP_CutParams_date.CutDateCount, 1);
  EXPECT_EQ(sim.SP_CutParams().SP_CutParams_date.CutDate[1], EncodeDate(1999, 12, 31));
}

TEST_F(ManagementPageTest, PastedFertilizerDatesKeepTheDatedRowsAndAtMost4000) {
  TFrmVerda w(1);
  Show(w);
  ShowNode(w, mnFertilizer);
  const TFertParams_date& dates = w.KWsim().Fertilizer(1).Params().FertParams_date;
  // The heading and blank line are skipped, and 29/02/2001 is dropped because 2001 has no 29
  // February, so two rows stay: 1 March and 1 April.
  PasteInto(w, mnFertilizer, "Fertilizer dates",
            "Date\tNitrate\tAmmonium\n\n2001-03-01\t10\t20\n29/02/2001\t1\t1\n1/04/2001\t2\t3\n");
  EXPECT_TRUE(w.Dirty());
  ASSERT_EQ(dates.FertDateCount, 2);
  EXPECT_EQ(dates.FertDate[2], EncodeDate(2001, 4, 1));
  // Ammonium typed as 3 is kept as 0.0003.
  EXPECT_NEAR(dates.FertDateAmount[2][csNH4], 0.0003, 1e-9);
  EXPECT_TRUE(Prompter.Messages().empty());

  QString many;
  // 4001 consecutive days, one more than the list keeps.
  for (int i = 0; i < 4001; ++i) many += QDate(1960, 1, 1).addDays(i).toString("yyyy-MM-dd") + "\t1\t2\n";
  PasteInto(w, mnFertilizer, "Fertilizer dates", many);
  ASSERT_EQ(Prompter.Messages().size(), 1u);
  EXPECT_EQ(Prompter.Messages()[0].Text, QString(DatedEntriesLimitMessage));
  // The first 4000 are kept and the 4001st is dropped, so the last date is 1960-01-01 plus 3999
  // days.
  EXPECT_EQ(dates.FertDateCount, 4000);
  EXPECT_EQ(dates.FertDate[4000], EncodeDate(1960, 1, 1) + 3999);
  // Moving the page into the simulation again tells nothing more.
  QTest::mouseClick(w.PageButtons()->button(pgSimulation), Qt::LeftButton);
  EXPECT_EQ(Prompter.Messages().size(), 1u);
  EXPECT_EQ(dates.FertDateCount, 4000);

  // Clear empties the list in the simulation at once.
  QTest::mouseClick(Find<QPushButton>(w.ManagementPage().Panel(mnFertilizer), "Clear"), Qt::LeftButton);
  EXPECT_EQ(dates.FertDateCount, 0);
}

// A value typed but not yet left (the toolbar's buttons take no focus) reaches the simulation
// when the user goes to another page.
TEST_F(ManagementPageTest, LeavingThePageTakesItsValuesIntoTheSimulation) {
  TFrmVerda w(1);
  Show(w);
  ShowNode(w, mnNutrientRemoval);
  auto* removed = Control<TSSpinEdit>(w, mnNutrientRemoval, "Nutrients in dung and urine removed");
  removed->setFocus();
  // Ctrl+A selects the present value so that 42 replaces it; focus stays in the box.
  QTest::keyClick(removed, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(removed, "42");
  // Still 0: typed text isn't taken until the box is left.
  EXPECT_FLOAT_EQ(w.KWsim().NuRemoved(), 0);
  QTest::mouseClick(w.PageButtons()->button(pgSimulation), Qt::LeftButton);
  // 42 % is kept as the fraction 0.42.
  EXPECT_NEAR(w.KWsim().NuRemoved(), 0.42, 1e-6);
}

TEST_F(ManagementPageTest, InhibitionGraphIsTheSchedulesDailyFactor) {
  TFrmVerda w(1);
  Show(w);
  ShowNode(w, mnNitrifInhibition);
  // An initial rate of 40 % is kept as 0.4; the two settings below give 50 days and exponent 3.
  TypeAndLeave(Control<TSSpinEdit>(w, mnNitrifInhibition, "Nitrification rate right after application"), "40");
  TypeAndLeave(Control<TISpinEdit>(w, mnNitrifInhibition, "Duration"), "50");
  TypeAndLeave(Control<TSSpinEdit>(w, mnNitrifInhibition, "Recovery shape exponent"), "3");
  const TKWGraph2& g = Control<TGraphWidget>(w, mnNitrifInhibition, "Nitrification inhibition")->Graph();
  // Day d after application (the day itself is 1): 0.4 + (d / 50)^3 * 0.6 until the period ends.
  for (const int d : {1, 10, 25, 49}) {
    EXPECT_EQ(g.x[1][d - 1], d);
    // Day 25 gives 0.4 + 0.5^3 * 0.6 = 0.475. The x value is the day number, stored at index d -
    // 1.
    EXPECT_NEAR(g.y[1][d - 1], 0.4 + std::pow(d / 50.0, 3) * 0.6, 1e-6) << d;
  }
  // From day 50 on, the factor is back to 1.
  for (const int d : {50, 51, 60}) EXPECT_FLOAT_EQ(g.y[1][d - 1], 1) << d;
}

#ifdef VERDA_CLI
// Compiled only when VERDA_CLI gives the command line program's path. Clicks 8 pixels in from the
// left, at the button's vertical middle.
void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// One way of managing the example farm, set on the page, and what its run must show.
struct TRunCase {
  // Name shown with each failure of the case.
  const char* What;
  // Edits the opened example on the Management page.
  std::function<void(TFrmVerda&)> Edit;
  // Checks the first paddock's annual values from the window's run.
  std::function<void(const nlohmann::json& annual)> Check;
};

// Each management set on the page: the window's run of the saved simulation and the command line's
// run of the same file give the same annual values, and the edits are what ran.
TEST_F(ManagementPageTest, RunAfterEditingEqualsTheCommandLinesRunOfTheSavedFile) {
  // Each case's dates fall in 1940 and 1941, the run period set below.
  const TRunCase cases[] = {
      {"cut by date with dated fertilizer",
       [](TFrmVerda& w) {
         Click(Find<QRadioButton>(&w.ManagementPage(), "Cut"));
         ShowNode(w, mnSingleCut);
         Click(Control<QRadioButton>(w, mnSingleCut, "Cut by date"));
         TypeAndLeave(Control<TSSpinEdit>(w, mnSingleCut, "Cut by date residual"), "0.7");
         PasteInto(w, mnSingleCut, "Cut dates", "Date\n1940-10-15\n1941-03-01\n1941-11-20\n");
         ShowNode(w, mnFertilizer);
         ClickBox(Control<QCheckBox>(w, mnFertilizer, "Implement fertilizer schedule"));
         Click(Control<QRadioButton>(w, mnFertilizer, "Specified dates"));
         PasteInto(w, mnFertilizer, "Fertilizer dates", "1940-09-01\t40\t10\n1941-09-01\t20\t30\n");
       },
       [](const nlohmann::json& a) {
         // 40 nitrate plus 10 ammonium in 1940, and 20 plus 30 in 1941, give 50 each year.
         EXPECT_NEAR(a["fertilizer_n_kg_n_ha_d"][0].get<double>(), 50, 0.01);
         EXPECT_NEAR(a["fertilizer_n_kg_n_ha_d"][1].get<double>(), 50, 0.01);
         EXPECT_GT(a["cut_yield_t_ha"][0].get<double>(), 0);
       }},
      {"grazing by date with dated irrigation",
       [](TFrmVerda& w) {
         Click(Find<QRadioButton>(&w.ManagementPage(), "Graze"));
         ShowNode(w, mnSingleGraze);
         Click(Control<QRadioButton>(w, mnSingleGraze, "Rotational grazing by date"));
         PasteInto(w, mnSingleGraze, "Graze dates", "1940-06-01\t20\n1940-06-02\t20\n1941-05-10\t30\n");
         ShowNode(w, mnIrrigation);
         ClickBox(Control<QCheckBox>(w, mnIrrigation, "Implement irrigation schedule"));
         Click(Control<QRadioButton>(w, mnIrrigation, "Specified dates"));
         PasteInto(w, mnIrrigation, "Irrigation dates", "1940-12-01\t25\n1941-01-05\t30.7\n1941-02-05\t15\n");
       },
       [](const nlohmann::json& a) {
         // Only the 1 December amount of 25 falls in 1940.
         EXPECT_NEAR(a["irrigation_mm_d"][0].get<double>(), 25, 0.01);
         EXPECT_NEAR(a["irrigation_mm_d"][1].get<double>(), 45, 0.01);
         EXPECT_GT(a["stocking_density_head_ha"][0].get<double>(), 0);
       }},
      {"a crop with the inhibitor and a fire every year",
       [](TFrmVerda& w) {
         Click(Find<QRadioButton>(&w.ManagementPage(), "Crop"));
         ShowNode(w, mnSingleCrop);
         Choose(Control<QComboBox>(w, mnSingleCrop, "System crop set"), "*Barley");
         TypeAndLeave(Control<TISpinEdit>(w, mnSingleCrop, "Sowing date day"), "1");
         Choose(Control<QComboBox>(w, mnSingleCrop, "Sowing date month"), "June");
         ShowNode(w, mnNitrifInhibition);
         ClickBox(Control<QCheckBox>(w, mnNitrifInhibition, "Implement inhibitor schedule"));
         ShowNode(w, mnFire);
         ClickBox(Control<QCheckBox>(w, mnFire, "Implement fire"));
         TypeAndLeave(Control<TISpinEdit>(w, mnFire, "Years between fires"), "1");
         TypeAndLeave(Control<TISpinEdit>(w, mnFire, "Date of fire day"), "15");
         Choose(Control<QComboBox>(w, mnFire, "Date of fire month"), "May");
       },
       [](const nlohmann::json& a) {
         EXPECT_GT(a["grain_yield_t_ha"][0].get<double>() + a["grain_yield_t_ha"][1].get<double>(), 0);
         EXPECT_GT(a["fire_methane_c_kg_c_ha_d"][1].get<double>(), 0);
       }},
  };
  for (const TRunCase& c : cases) {
    // A fresh copy of the example for each case, so no edit carries into the next.
    const QString file = Example("edited.rvsx");
    // The window opens the copy at start, so Ctrl+S below saves to it without asking for a name.
    TFrmVerda w(1, {file});
    Show(w);
    QTest::mouseClick(w.PageButtons()->button(pgManagement), Qt::LeftButton);
    c.Edit(w);
    QTest::mouseClick(w.PageButtons()->button(pgSimulation), Qt::LeftButton);
    // The dates are set after the edits, on the Simulation page, so the saved run covers 1940 and
    // 1941.
    w.PageSimulation().StartDate()->setDate(QDate(1940, 1, 1));
    w.PageSimulation().EndDate()->setDate(QDate(1941, 12, 31));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.Dirty()) << c.What;
    // The spy is made before Run is clicked, so the end of the run can't be missed.
    QSignalSpy ended(&w, &TFrmVerda::RunEnded);
    QTest::mouseClick(w.PageSimulation().Run(), Qt::LeftButton);
    ASSERT_TRUE(ended.wait(120000)) << c.What;
    ASSERT_TRUE(w.SimRun()) << c.What;
    // Messages are gathered over all cases, so one shown during an earlier case is reported again
    // in each later one.
    for (const auto& m : Prompter.Messages()) ADD_FAILURE() << c.What << ": " << m.Text.toStdString();

    QProcess cli;
    // The command line runs the saved file quietly and prints its annual values as JSON.
    cli.start(VERDA_CLI, {"run", file, "--quiet", "--json"});
    ASSERT_TRUE(cli.waitForFinished(120000)) << c.What;
    ASSERT_EQ(cli.exitCode(), 0) << c.What << ": " << cli.readAllStandardError().toStdString();
    const std::string fromWindow = StorageAnnualJson(w.Storage());
    // Both runs must print the very same text, so the window's storage is serialised exactly as
    // the command line's.
    EXPECT_EQ(fromWindow, cli.readAllStandardOutput().toStdString()) << c.What;
    // Only the first paddock's annual values are checked against the case's edits.
    c.Check(nlohmann::json::parse(fromWindow)["paddocks"][0]["annual"]);
  }
}
#endif

}  // namespace
}  // namespace verda::ui
