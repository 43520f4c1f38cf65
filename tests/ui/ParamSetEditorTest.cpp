// The shared parameter set editor, driven through the plant editor with clicks and keys: switching
// sets and the save question, Save and Save as with the overwrite question, Delete, Import, Export,
// Close, the properties box, what execute returns, and the comparison table.
#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <fstream>

#include "AccessibleNames.h"
#include "EditorTestHelp.h"
#include "io/ParamSetFilesLibrary.h"
#include "ui/editors/FrmPlant.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui::test {

namespace {

// Drives a TFrmPlant editor with simulated clicks and typing, while the fixture's prompter answers
// questions, names and file choices queued in advance and records every question and message it
// shows. Each test sets up library files through the fixture's options, opens the editor with
// Open, and then checks the selected set, Dirty, the user plant file names kept in options, and
// ParamSetsChanged. Sets saved with SaveAsOther before Open are listed under "User defined".
// SaveQuestion is the text expected when leaving a set that has unsaved edits.
constexpr const char* SaveQuestion = "Would you like to save the current parameter set?";

class ParamSetEditorTest : public EditorTest {
 protected:
  // Waits until the window is active so that key clicks reach it. An ASSERT inside this void
  // helper returns only from the helper, so the calling test carries on after a failure.
  void Open(Integer kind = pkPasture) {
    editor = std::make_unique<TFrmPlant>(*options, kind);
    editor->Prepare();
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
  }
  // Section 0 is "System defaults" and section 1 is "User defined", as the first test shows. The
  // entry is the index within that section.
  void Choose(int section, int entry) { ClickItem(editor->SetList(), editor->SetItem(section, entry)); }
  // Edits the shoot fraction of new growth (on the canopy page) as a user would.
  void EditShootFraction(const QString& percent) {
    ClickItem(editor->PageTree(),
              editor->PageTree()->findItems("Canopy structure and carbon partitioning", Qt::MatchExactly).first());
    TypeInto(SpinOf("Shoot fraction of new growth, %"), percent);
  }
  // Matches on the accessible name, not on a label. When nothing matches it records a non-fatal
  // failure and returns null, so the test goes on and fails at the caller.
  TSSpinEdit* SpinOf(const QString& caption) const {
    for (auto* e : editor->findChildren<TSSpinEdit*>())
      if (e->accessibleName() == caption) return e;
    ADD_FAILURE() << "no control " << caption.toStdString();
    return nullptr;
  }
  // Gives an empty string when no list item is current.
  QString Selected() const {
    QTreeWidgetItem* item = editor->SetList()->currentItem();
    return item != nullptr ? item->text(0) : QString();
  }
  // A library set written as another user would have saved it.
  void SaveAsOther(const std::string& name, const std::string& author, Integer type = 7) {
    TKWPlant plant(type, pkPasture);
    ASSERT_EQ(SaveSetToLibrary(*options, plant, name, TFileProps{"RVS", "5.7.0.1", author, "1/2/2025; 9.5.0"}), "");
  }
  // Reads the field column of the given row in the first group box's form layout. Row 0 shows
  // "System" for a system set and the author after a save. The static_cast assumes that box is
  // laid out with a QFormLayout.
  QLabel* PropertyLabel(int row) const {
    auto* box = editor->findChild<QGroupBox*>();
    return qobject_cast<QLabel*>(static_cast<QFormLayout*>(box->layout())->itemAt(row, QFormLayout::FieldRole)->widget());
  }
  // The author NewFileProps gives for these options, which the tests expect on every set the
  // editor itself saves.
  std::string OwnName() const { return NewFileProps(*options).Author; }

  std::unique_ptr<TFrmPlant> editor;
};

// A pasture list holds 16 system sets and a crop list holds 7. System names carry a leading "*".
// Delete and Export stay disabled while a system set is selected.
TEST_F(ParamSetEditorTest, OpensOnTheFirstSystemSetWithItsSectionsAndEveryControlNamed) {
  Open();
  EXPECT_EQ(editor->SetList()->topLevelItem(0)->text(0), "System defaults");
  EXPECT_EQ(editor->SetList()->topLevelItem(1)->text(0), "User defined");
  EXPECT_EQ(editor->SetList()->topLevelItem(0)->childCount(), 16);
  EXPECT_EQ(Selected(), "*C3");
  EXPECT_EQ(PropertyLabel(0)->text(), "System");
  EXPECT_FALSE(ButtonOf(*editor, "Delete")->isEnabled());
  EXPECT_FALSE(ButtonOf(*editor, "Export")->isEnabled());
  EXPECT_TRUE(UnnamedControls(*editor).isEmpty()) << UnnamedControls(*editor).join(", ").toStdString();
  TFrmPlant crops(*options, pkCrop);
  crops.Prepare();
  EXPECT_EQ(crops.SetList()->topLevelItem(0)->childCount(), 7);
  EXPECT_EQ(crops.SetItem(0, 0)->text(0), "*Winter wheat");
}

TEST_F(ParamSetEditorTest, SwitchingAnUnchangedSetAsksNothing) {
  Open();
  Choose(0, 6);
  EXPECT_TRUE(prompter.Questions().empty());
  EXPECT_EQ(editor->Plant().PlantType(), 7);
  EXPECT_EQ(Selected(), "*P ryegrass");
  EXPECT_FALSE(editor->ParamSetsChanged());
}

// One Cancel, one Yes and one No are queued for three successive switches. Each answer must be
// queued before the Choose that asks the question.
TEST_F(ParamSetEditorTest, SwitchingAChangedSetAsksAndFollowsTheAnswer) {
  Open();
  EditShootFraction("60");
  ASSERT_TRUE(editor->Dirty());
  EXPECT_FLOAT_EQ(editor->Plant().Params().rho_shoot_ref, 0.6f);

  prompter.AnswerNext(TAnswer::Cancel);  // stays on the edited set
  // Cancel keeps the selection, the edit and the dirty flag together.
  Choose(0, 6);
  EXPECT_EQ(prompter.Questions().back(), SaveQuestion);
  EXPECT_EQ(Selected(), "*C3");
  EXPECT_TRUE(editor->Dirty());
  EXPECT_FLOAT_EQ(editor->Plant().Params().rho_shoot_ref, 0.6f);

  prompter.AnswerNext(TAnswer::Yes);  // saved as the user set "C3", then switched
  // Yes stores the edited system set in the user library under its name without "*". That counts
  // as a library change even though the list then moves on to ryegrass.
  Choose(0, 6);
  EXPECT_EQ(Selected(), "*P ryegrass");
  EXPECT_FALSE(editor->Dirty());
  ASSERT_EQ(options->UserPlantFileNames().size(), 1u);
  EXPECT_EQ(editor->SetItem(1, 0)->text(0), "C3");
  EXPECT_TRUE(editor->ParamSetsChanged());

  EditShootFraction("50");
  // No discards the 50% edit, so reopening user set "C3" brings back the 60% it was saved with.
  prompter.AnswerNext(TAnswer::No);  // edits dropped
  Choose(1, 0);
  EXPECT_EQ(Selected(), "C3");
  EXPECT_FLOAT_EQ(editor->Plant().Params().rho_shoot_ref, 0.6f);
  EXPECT_EQ(prompter.Questions().size(), 3u);
}

// The plant file behind "Broken" is truncated after the editor has listed it, so selecting it
// fails to load. The editor must report this and keep the previous plant and selection.
TEST_F(ParamSetEditorTest, AnUnreadableSetLeavesTheEditedSetAsItWas) {
  SaveAsOther("Broken", "someone");
  Open();
  Choose(0, 6);
  {
    // The temporary stream is flushed and closed at the end of this statement, before Choose reads
    // the file.
    std::ofstream(options->GetFullPlantFileName("Broken"), std::ios::trunc) << "<Verda><kwPlant>";
  }
  Choose(1, 0);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].Text, "Error opening plant file");
  EXPECT_EQ(editor->Plant().PlantType(), 7);
  EXPECT_EQ(Selected(), "*P ryegrass");
}

TEST_F(ParamSetEditorTest, SaveOfOnesOwnSetIsSilentAndSaveAsOverAnExistingNameAsks) {
  Open();
  Click(*editor, "Save");  // a system set saved under its name without "*"
  ASSERT_EQ(Selected(), "C3");
  EXPECT_TRUE(prompter.Questions().empty());
  // After the first save the set is one's own, so the next Save asks nothing.
  EXPECT_EQ(PropertyLabel(0)->text().toStdString(), OwnName());

  EditShootFraction("55");
  Click(*editor, "Save");  // one's own set: no question
  EXPECT_TRUE(prompter.Questions().empty());
  EXPECT_FALSE(editor->Dirty());

  // The name and the No are queued before Save as, which proposes "C3" while that user set already
  // exists and so asks to overwrite.
  prompter.NameNext("C3");
  prompter.AnswerNext(TAnswer::No);
  EditShootFraction("45");
  Click(*editor, "Save as...");
  ASSERT_EQ(prompter.Questions().size(), 1u);
  // The question's lines are separated by "\n\r" pairs, with the name and author lines indented by
  // four spaces.
  EXPECT_EQ(prompter.Questions()[0].toStdString(), "Overwrite the existing parameter set?\n\r\n\r    Name: C3\n\r"
                                                   "    Author: " + OwnName());
  EXPECT_TRUE(editor->Dirty());  // No abandons the save

  prompter.AnswerNext(TAnswer::No);  // dirty: the edits are dropped on switching
  Choose(0, 1);
  EXPECT_EQ(prompter.Questions().size(), 2u);
  EXPECT_EQ(Selected(), "*C3 legume");
}

TEST_F(ParamSetEditorTest, SaveOverAnotherAuthorsSetAsksNamingTheStoredAuthor) {
  SaveAsOther("Shared", "colleague");
  Open();
  Choose(1, 0);
  // Yes answers the overwrite question, which names the stored author "colleague". After the save
  // the author shown becomes one's own.
  prompter.AnswerNext(TAnswer::Yes);
  Click(*editor, "Save");
  ASSERT_EQ(prompter.Questions().size(), 1u);
  EXPECT_TRUE(prompter.Questions()[0].endsWith("    Author: colleague"));
  EXPECT_EQ(PropertyLabel(0)->text().toStdString(), OwnName());
  EXPECT_TRUE(editor->ParamSetsChanged());
}

TEST_F(ParamSetEditorTest, CancelledSaveAsSavesNothing) {
  Open();
  // Cancelling the name window leaves the library empty and sets the options' Esc flag. The name
  // proposed is the system name without "*".
  prompter.CancelNameNext(true);
  Click(*editor, "Save as...");
  EXPECT_TRUE(options->UserPlantFileNames().empty());
  EXPECT_TRUE(options->EscPressed());
  EXPECT_EQ(prompter.NameRequests.at(0).Name, "C3");
  QTest::keyClick(editor.get(), Qt::Key_Escape);  // the Esc of the name window: the editor stays
  EXPECT_TRUE(editor->isVisible());
  EXPECT_FALSE(options->EscPressed());
  options->SetEscPressed(true);
  // Close ignores the Esc flag, unlike the Esc key.
  Click(*editor, "Close");  // the button closes whatever the flag
  EXPECT_FALSE(editor->isVisible());
}

TEST_F(ParamSetEditorTest, DeletingTheLastUserSetSelectsTheFirstSystemSet) {
  SaveAsOther("Alpha", "a");
  SaveAsOther("Beta", "b");
  Open();
  Choose(1, 1);
  EXPECT_TRUE(ButtonOf(*editor, "Delete")->isEnabled());
  // No on the delete question leaves both files and ParamSetsChanged untouched.
  prompter.AnswerNext(TAnswer::No);
  Click(*editor, "Delete");
  EXPECT_EQ(prompter.Questions().back(), "Delete 'Beta' plant parameter set?");
  EXPECT_EQ(options->UserPlantFileNames().size(), 2u);
  EXPECT_FALSE(editor->ParamSetsChanged());

  prompter.AnswerNext(TAnswer::Yes);
  Click(*editor, "Delete");
  // After a deletion the first remaining user set is selected. Once none remain, the first system
  // set "*C3" is selected, Delete is disabled again, and the plant type is that set's, 1.
  EXPECT_EQ(Selected(), "Alpha");  // the first user set
  prompter.AnswerNext(TAnswer::Yes);
  Click(*editor, "Delete");
  EXPECT_TRUE(options->UserPlantFileNames().empty());
  EXPECT_EQ(Selected(), "*C3");
  EXPECT_EQ(editor->Plant().PlantType(), 1);
  EXPECT_FALSE(ButtonOf(*editor, "Delete")->isEnabled());
  EXPECT_TRUE(editor->ParamSetsChanged());
}

TEST_F(ParamSetEditorTest, ImportClashCancelledLeavesTheListAndTheSetUnchanged) {
  SaveAsOther("Mine", "me");
  // The outside file carries the same set name as the library's "Mine", so importing it asks for
  // another name.
  const fs::path outside = dir / "Mine.plx";
  TKWPlant other(11, pkPasture);
  MakeUserSet(other, "Mine");
  ASSERT_TRUE(SavePlantFile(outside.string(), TFileProps{"RVS", "5.7.0.1", "friend", "3/3/2025; 1.2.3"}, other));
  Open();
  const auto before = options->UserPlantFileNames();
  prompter.ChooseFileNext(QString::fromStdString(outside.string()));
  // The name window is cancelled, so nothing is imported and the plant stays on "*C3", type 1.
  prompter.CancelNameNext();
  Click(*editor, "Import");
  EXPECT_EQ(options->UserPlantFileNames(), before);
  EXPECT_EQ(editor->SetList()->topLevelItem(1)->childCount(), 1);
  EXPECT_EQ(editor->Plant().PlantType(), 1);
  EXPECT_FALSE(editor->ParamSetsChanged());
  ASSERT_EQ(prompter.NameRequests.size(), 1u);
  EXPECT_EQ(prompter.NameRequests[0].Kind, TNameKind::ImportModule);
  EXPECT_EQ(prompter.NameRequests[0].FileName, "Mine.plx");
  EXPECT_EQ(prompter.FileRequests[0].Filter, "Plant file (*.plx);;All files (*)");

  // A name also taken is asked again; a free one is taken, the set selected and edited.
  SaveAsOther("Taken", "me");
  prompter.ChooseFileNext(QString::fromStdString(outside.string()));
  // "Taken" clashes, so the name is asked again and "Clover" is accepted. That adds two name
  // requests to the earlier one, for 3, and makes three library files: Mine, Taken and Clover.
  prompter.NameNext("Taken");
  prompter.NameNext("Clover");
  Click(*editor, "Import");
  EXPECT_EQ(prompter.NameRequests.size(), 3u);
  EXPECT_EQ(Selected(), "Clover");
  EXPECT_EQ(options->UserPlantFileNames().size(), 3u);
  // The imported parameters, not the clashing library set's, become the edited plant.
  EXPECT_FLOAT_EQ(editor->Plant().Params().ht_mx, other.Params().ht_mx);
  EXPECT_TRUE(editor->ParamSetsChanged());
}

TEST_F(ParamSetEditorTest, ImportOfAMissingFileSaysSo) {
  Open();
  prompter.ChooseFileNext("/nowhere/Gone.plx");
  Click(*editor, "Import");
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].Text, "Can't find file: /nowhere/Gone.plx");
}

TEST_F(ParamSetEditorTest, ExportProposesTheNameAndCopiesTheSavedFile) {
  SaveAsOther("Trade", "me");
  Open();
  Choose(1, 0);
  // Export proposes the set's name with ".plx" and writes a byte-for-byte copy of the library
  // file.
  const fs::path target = dir / "out.plx";
  prompter.ChooseFileNext(QString::fromStdString(target.string()));
  Click(*editor, "Export");
  EXPECT_EQ(prompter.FileRequests.at(0).FileName, "Trade.plx");
  std::ifstream a(options->GetFullPlantFileName("Trade"), std::ios::binary), b(target, std::ios::binary);
  const std::string sa((std::istreambuf_iterator<char>(a)), {}), sb((std::istreambuf_iterator<char>(b)), {});
  // This check rules out both files being empty, which would also make them equal.
  EXPECT_FALSE(sa.empty());
  EXPECT_EQ(sa, sb);
}

TEST_F(ParamSetEditorTest, CloseOfAChangedSetAsksAndYesSavesAndStaysOpen) {
  Open();
  EditShootFraction("65");
  // Yes saves under "C3" but does not close. The page tree returns to its first page.
  prompter.AnswerNext(TAnswer::Yes);
  Click(*editor, "Close");
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->PageTree()->currentItem(), editor->PageTree()->topLevelItem(0));
  EXPECT_EQ(Selected(), "C3");
  EXPECT_FALSE(editor->Dirty());
  // Nothing is dirty now, so this Close closes without a question, leaving the total at one.
  Click(*editor, "Close");
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(prompter.Questions().size(), 1u);
}

// execute runs modally, so each action is posted with a zero-delay timer that runs once the
// dialog's event loop is going, and ends with Close. Every case shares the fixture's options, so
// "deleting" relies on "saving" having put user set "C3" at (1, 0). The cases must stay in this
// order.
TEST_F(ParamSetEditorTest, ExecuteSaysWhetherTheLibraryChanged) {
  struct TCase {
    const char* name;
    std::function<void(TFrmPlant&)> act;
    bool changed;
  };
  const std::vector<TCase> cases = {
      {"browsing", [&](TFrmPlant& e) { ClickItem(e.SetList(), e.SetItem(0, 3)); }, false},
      {"saving", [&](TFrmPlant& e) { Click(e, "Save"); }, true},
      {"deleting",
       [&](TFrmPlant& e) {
         ClickItem(e.SetList(), e.SetItem(1, 0));
         prompter.AnswerNext(TAnswer::Yes);
         Click(e, "Delete");
       },
       true},
  };
  for (const TCase& c : cases) {
    TFrmPlant e(*options, pkPasture);
    QTimer::singleShot(0, &e, [&] {
      c.act(e);
      Click(e, "Close");
    });
    EXPECT_EQ(e.execute(), c.changed) << c.name;
  }
}

// Each Display adds the current set as a column after the caption column, giving 4 columns for
// three sets. Row 0 numbers the sets and row 1 names them. A value that differs from the primary
// set in column 1 is drawn in blue.
TEST_F(ParamSetEditorTest, ComparisonTableShowsDifferencesInBlueAndReordersColumns) {
  Open();
  ClickItem(editor->PageTree(), editor->PageTree()->findItems("Compare parameter sets", Qt::MatchExactly).first());
  Click(*editor, "Display");  // *C3
  Choose(0, 2);               // *C4
  Click(*editor, "Display");
  Choose(0, 6);  // *P ryegrass
  Click(*editor, "Display");
  auto* grid = editor->findChild<QTableWidget*>();
  ASSERT_EQ(grid->columnCount(), 4);
  EXPECT_EQ(grid->item(1, 1)->text(), "*C3");
  EXPECT_EQ(grid->item(1, 3)->text(), "*P ryegrass");
  // The search starts at row 2, below the number and name rows, so a found row is always greater
  // than 0.
  int digRow = -1;
  for (int r = 2; r < grid->rowCount(); ++r)
    if (grid->item(r, 0)->text().endsWith("Digestibility of live fibre (no water stress), %")) digRow = r;
  ASSERT_GT(digRow, 0);
  EXPECT_EQ(grid->item(digRow, 1)->text(), "65.00");
  EXPECT_EQ(grid->item(digRow, 2)->text(), "60.00");
  EXPECT_EQ(grid->item(digRow, 2)->foreground().color(), QColor(Qt::blue));
  EXPECT_EQ(grid->item(digRow, 3)->foreground().color(), QColor(Qt::blue));

  auto numbers = editor->findChildren<TISpinEdit*>();
  TISpinEdit *remove = nullptr, *primary = nullptr;
  for (auto* n : numbers) {
    if (n->accessibleName() == "Remove set number") remove = n;
    if (n->accessibleName() == "Primary set number") primary = n;
  }
  ASSERT_TRUE(remove && primary);
  // Both set-number spins are limited to the number of set columns, 3 here and 2 after a removal.
  EXPECT_EQ(remove->MaxValue(), 3);
  EXPECT_EQ(primary->MaxValue(), 3);
  TypeInto(primary, "3");
  // Making set 3 primary moves ryegrass to column 1 and renumbers it 1. Its own value, 75.00, is
  // then the reference and is not blue.
  Click(*editor, "Primary");  // ryegrass first, C3 and C4 after it
  EXPECT_EQ(grid->item(1, 1)->text(), "*P ryegrass");
  EXPECT_EQ(grid->item(1, 2)->text(), "*C3");
  EXPECT_EQ(grid->item(0, 1)->text(), "1");
  EXPECT_EQ(grid->item(digRow, 1)->text(), "75.00");
  EXPECT_NE(grid->item(digRow, 1)->foreground().color(), QColor(Qt::blue));

  TypeInto(remove, "2");
  // Removing set 2 after the reordering drops *C3, leaving ryegrass and *C4.
  Click(*editor, "Remove");
  EXPECT_EQ(grid->columnCount(), 3);
  EXPECT_EQ(grid->item(1, 2)->text(), "*C4");
  EXPECT_EQ(remove->MaxValue(), 2);
  Click(*editor, "Copy");
  // Copy puts tab-separated rows on the clipboard.
  EXPECT_TRUE(QApplication::clipboard()->text().contains("*P ryegrass\t*C4"));
  Click(*editor, "Clear");
  // Clear leaves only the caption column and disables Remove.
  EXPECT_EQ(grid->columnCount(), 1);
  EXPECT_FALSE(ButtonOf(*editor, "Remove")->isEnabled());
}

}  // namespace
}  // namespace verda::ui::test
