// The export window over a real run: quantities chosen with the keyboard and the lists' buttons, a
// workbook written where the save dialog says and read back by an independent reader, the saved
// export profiles through the name window, and failures shown as the export's messages.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "AccessibleNames.h"
#include "ScriptedPrompter.h"
#include "TestData.h"
#include "io/SILOReader.h"
#include "io/WorkbookReader.h"
#include "results/RunController.h"
#include "ui/dialogs/FrmxlExport.h"

namespace verda::ui {
namespace {

namespace fs = std::filesystem;

// Two years of the default farm on the example climate, with an options object of its own store.
struct ExportFixture {
  // Runs the two-year simulation into storage first. It then points the export engine at the
  // fixture's own options, simulation file name, simulation and storage, so every window a test
  // opens reads the same finished results.
  ExportFixture() {
    // The registry sits in the temporary folder. Export profiles saved by one window are found
    // again by the next window of the same fixture, and they go when the folder does.
    options.SetRegistryFile(fs::path(dir.path().toStdString()) / "registry.json");
    TRunController run(*sim, storage);
    const fs::path climate = verda::test::FixtureDir() / ".." / ".." / "examples" / "AU_Dalby_fao56.txt";
    run.SetSILOClimate([climate](TClimate& c) { return ReadSILOFile(c, climate); });
    // 1 January 1901 to 31 December 1902 spans 365 + 365 = 730 days, the number of daily rows the
    // data sheet is expected to hold.
    run.SetRunDates({EncodeDate(1901, 1, 1), EncodeDate(1902, 12, 31)});
    // Kept so each test can assert that the run finished before it judges anything the export
    // writes.
    completed = run.RunSimulation().Completed;
    engine.SetFrmOptions(&options);
    // The save dialog's suggested name and folder follow this path: "Dalby farm.rvsx" in the
    // temporary folder leads to "Dalby farm.xlsx" in that same folder.
    engine.SetFileName(SimFile().toStdString(), false);
    engine.SetKWsim(sim.get());
    engine.SetStorage(&storage);
  }
  QString SimFile() const { return dir.filePath("Dalby farm.rvsx"); }
  // Opens the window, lets act work in it, then closes it.
  void Execute(const std::function<void(TFrmxlExport&)>& act) {
    // execute blocks in a modal loop, so the actions are queued with a zero-delay timer before it
    // starts. The timer fires inside that loop, finds the window as the active modal widget, runs
    // act and then rejects the window, which ends the loop.
    QTimer::singleShot(0, [act] {
      auto* w = qobject_cast<TFrmxlExport*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      act(*w);
      static_cast<QDialog*>(w)->reject();
    });
    TFrmxlExport window;
    // False because the queued action closes the window with reject, not by accepting it.
    EXPECT_FALSE(window.execute(engine, options, SimFile()));
  }

  // Declared first so it is destroyed last, after the options whose registry file and the engine
  // whose file name lie inside it.
  QTemporaryDir dir;
  TVDFrmOptions options{1};
  std::unique_ptr<TKWsim> sim = std::make_unique<TKWsim>(1);
  TStorage storage;
  // Holds the pointers to options, sim and storage given in the constructor; all three are
  // declared before it, so they outlive it.
  TVerdaExcelExport engine;
  bool completed = false;
};

// Several controls may share an accessible name with only one shown at a time, so the first
// visible match is taken. When none is visible, the test is marked failed and nullptr comes back.
template <class W>
W* Find(QWidget& root, const QString& name) {
  for (W* w : root.findChildren<W*>())
    if (w->accessibleName() == name && w->isVisible()) return w;
  ADD_FAILURE() << "no visible control " << name.toStdString();
  return nullptr;
}

void Click(QWidget& root, const QString& name) { QTest::mouseClick(Find<QAbstractButton>(root, name), Qt::LeftButton); }
void ClickRadio(QWidget& root, const QString& name) {
  // QTest clicks at a widget's centre by default; this clicks at (8, 8), near the button's
  // top-left corner, instead.
  QTest::mouseClick(Find<QAbstractButton>(root, name), Qt::LeftButton, {}, QPoint(8, 8));
}

// Checks the quantities of the list shown with these headings, using the keyboard.
void CheckWithSpace(QWidget& root, const QStringList& headings) {
  QListWidget* list = Find<QListWidget>(root, "Quantities");
  for (const QString& h : headings) {
    const auto found = list->findItems(h, Qt::MatchExactly);
    // Each heading must name exactly one item of the list now shown.
    ASSERT_EQ(found.size(), 1) << h.toStdString();
    list->setFocus();
    list->setCurrentItem(found.front());
    // Space toggles the current item, so the item must start unchecked for the check below to
    // hold; the tests clear the list with De-select all first.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(found.front()->checkState(), Qt::Checked) << h.toStdString();
  }
}

TEST(FrmxlExportTest, ChosenQuantitiesAreWrittenToTheWorkbookAndItIsOpened) {
  if (!verda::test::WorkbookReaderAvailable()) GTEST_SKIP() << "no /usr/bin/python3 with openpyxl";
  ExportFixture f;
  ASSERT_TRUE(f.completed);
  test::ScriptedPrompter prompter;
  // The output goes into a "results" subfolder made beforehand. The chosen path therefore differs
  // from the folder the dialog suggests, and the opened-path check shows that the chosen one is
  // used.
  const QString out = f.dir.filePath("results/Dalby export.xlsx");
  QDir().mkpath(f.dir.filePath("results"));
  prompter.ChooseFileNext(out);
  QStringList opened;
  // Stands in for opening the finished workbook: the path is recorded and success reported, so no
  // application is started.
  TFrmxlExport::SetWorkbookOpener([&opened](const QString& path) {
    opened << path;
    return true;
  });
  f.Execute([](TFrmxlExport& w) {
    EXPECT_TRUE(test::UnnamedControls(w).isEmpty()) << test::UnnamedControls(w).join(", ").toStdString();
    EXPECT_EQ(Find<QComboBox>(w, "Export selection:")->currentText(), QString("All variables"));
    Click(w, "De-select all");  // greenhouse gases, shown first
    for (const char* family : {"Stock data", "Soil profile data", "Paddock data"}) {
      ClickRadio(w, family);
      Click(w, "De-select all");
    }
    // With every family cleared, only these two quantities are marked, both found in the Paddock
    // data list, the last one shown.
    CheckWithSpace(w, {"Cut yield, ( t dwt / ha ) / yr", "ET, mm / day"});
    Click(w, "Export");
    // The progress label, found by its accessible name MsgExporting, shows the completion text
    // once Export returns.
    EXPECT_EQ(Find<QLabel>(w, MsgExporting)->text(), QString(MsgExportCompleted));
  });
  // Clears the opener, whose lambda refers to the local list, so no later test calls it.
  TFrmxlExport::SetWorkbookOpener({});
  // gtest builds the streamed text only when the expectation fails, so front() is read only when a
  // message exists.
  EXPECT_TRUE(prompter.Messages().empty()) << prompter.Messages().front().Text.toStdString();
  ASSERT_EQ(prompter.FileRequests.size(), 1u);
  EXPECT_EQ(prompter.FileRequests[0].FileName, QString("Dalby farm.xlsx"));
  EXPECT_EQ(QDir(prompter.FileRequests[0].Folder), QDir(f.dir.path()));
  EXPECT_EQ(opened, QStringList{out});

  verda::test::TWorkbookCells book;
  // Only the listed ranges are read back: the data sheet's heading row, the top of the summary and
  // one cell of Info.
  ASSERT_TRUE(verda::test::ReadWorkbook(out.toStdString(), {"Pdk 1, data!A3:H3", "Pdk 1, summary!A1:C3", "Info!A5"}, book));
  // With every other family cleared, the workbook holds only Info and the paddock's data and
  // summary sheets.
  EXPECT_EQ(book.sheets, (std::vector<std::string>{"Info", "Pdk 1, data", "Pdk 1, summary"}));
  EXPECT_EQ(book.Cell("Pdk 1, data", "A3"), "Date");
  EXPECT_EQ(book.Cell("Pdk 1, data", "E3"), "ET, mm / day");
  // 3 + 730: three rows down to the headings, then one row for each simulated day.
  EXPECT_EQ(book.dims["Pdk 1, data"][0], 3 + 730);
  EXPECT_EQ(book.Cell("Pdk 1, summary", "B3"), "Cut yield, ( t dwt / ha ) / yr");
  EXPECT_EQ(book.Cell("Info", "A5"), "Simulation file name:  Dalby farm");
}

TEST(FrmxlExportTest, CancelledSaveDialogWritesNothing) {
  ExportFixture f;
  ASSERT_TRUE(f.completed);
  test::ScriptedPrompter prompter;
  // An empty name is how the scripted dialog reports Cancel.
  prompter.ChooseFileNext(QString());
  f.Execute([](TFrmxlExport& w) { Click(w, "Export"); });
  EXPECT_TRUE(prompter.Messages().empty());
  // Hidden files count too, so no .xlsx of any kind may have been left in the folder.
  EXPECT_TRUE(QDir(f.dir.path()).entryList({"*.xlsx"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST(FrmxlExportTest, UnwritableFolderShowsWhyInsteadOfLookingForAnApplication) {
  ExportFixture f;
  ASSERT_TRUE(f.completed);
  test::ScriptedPrompter prompter;
  const QString blocked = f.dir.filePath("file");
  // Creates an empty plain file; the path given below then asks for a workbook inside it, which
  // can't be created.
  QFile(blocked).open(QIODevice::WriteOnly);
  prompter.ChooseFileNext(blocked + "/out.xlsx");  // a folder that is a file
  f.Execute([](TFrmxlExport& w) { Click(w, "Export"); });
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].Kind, TMessageKind::Error);
  EXPECT_TRUE(prompter.Messages()[0].Text.startsWith(MsgCantWriteWorkbook));
  EXPECT_TRUE(prompter.Messages()[0].Text.endsWith(blocked + "/out.xlsx"));
}

TEST(FrmxlExportTest, ProfilesAreSavedThroughTheNameWindowAndChosenAgain) {
  ExportFixture f;
  ASSERT_TRUE(f.completed);
  test::ScriptedPrompter prompter;
  // Names are served in order, one for each press of Save... below.
  prompter.NameNext("  ");            // refused: empty
  // Refused although its case differs from the built-in "All variables".
  prompter.NameNext("all VARIABLES");  // refused: reserved
  // Surrounding spaces are trimmed: the saved profile is listed as "Water only".
  prompter.NameNext(" Water only ");
  f.Execute([](TFrmxlExport& w) {
    ClickRadio(w, "Paddock data");
    Click(w, "De-select all");
    CheckWithSpace(w, {"ET, mm / day"});
    // Three presses use up the three scripted names. The first two are refused with a message, and
    // the third is saved and becomes current.
    for (int i = 0; i < 3; ++i) Click(w, "Save...");
    EXPECT_EQ(Find<QComboBox>(w, "Export selection:")->currentText(), QString("Water only"));
  });
  ASSERT_EQ(prompter.NameRequests.size(), 3u);
  EXPECT_EQ(prompter.NameRequests[0].Kind, TNameKind::ExportProfile);
  // The name window opens with an empty name.
  EXPECT_EQ(prompter.NameRequests[0].Name, QString());
  ASSERT_EQ(prompter.Messages().size(), 2u);
  EXPECT_EQ(prompter.Messages()[0].Text, QString(MsgEmptyProfileName));
  // The message names the built-in selection as it is spelt, not as it was typed.
  EXPECT_EQ(prompter.Messages()[1].Text, QString("All variables can't be overwritten"));

  // Opened again, the saved profile is current and its marks are shown; deleting it asks first.
  prompter.AnswerNext(TAnswer::No);
  // The first deletion below is declined and the second confirmed, so two entries stay and then
  // one remains.
  prompter.AnswerNext(TAnswer::Yes);
  f.Execute([](TFrmxlExport& w) {
    QComboBox* selector = Find<QComboBox>(w, "Export selection:");
    EXPECT_EQ(selector->currentText(), QString("Water only"));
    ClickRadio(w, "Paddock data");
    QListWidget* list = Find<QListWidget>(w, "Quantities");
    int checked = 0;
    // Exactly one marked item in the Paddock data list: the profile kept ET alone.
    for (int i = 0; i < list->count(); ++i) checked += list->item(i)->checkState() == Qt::Checked;
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(list->findItems("ET, mm / day", Qt::MatchExactly).front()->checkState(), Qt::Checked);
    Click(w, "Delete...");
    EXPECT_EQ(selector->count(), 2);
    Click(w, "Delete...");
    EXPECT_EQ(selector->count(), 1);
    // With the profile gone, the marks shown are those of the remaining selection, which has the
    // cut yield checked.
    EXPECT_EQ(list->findItems("Cut yield, t / ha", Qt::MatchExactly).front()->checkState(), Qt::Checked);
  });
  ASSERT_EQ(prompter.Questions().size(), 2u);
  EXPECT_EQ(prompter.Questions()[0], QString("Are you sure you want to delete the export selection: Water only"));
}

}  // namespace
}  // namespace verda::ui
