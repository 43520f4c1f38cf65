// The window every parameter set editor shares: the two-section set list, the properties box, Save,
// Save as..., Delete, Import, Export and Close with their questions, the page tree and the
// comparison table. An editor adds its pages and says how its component is loaded and saved.
#pragma once

#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "io/ParamSetFilesLibrary.h"
#include "ui/editors/CompareTable.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace verda::ui {

// What differs between the editors' shared behaviour.
struct TSetEditorKind {
  TSetKind Kind = skPlant;
  QString FileWord;         // "Plant": "Plant file (*.plx)"
  QString Extension;        // "plx"
  QString LoadError;        // shown when a library set cannot be read on switching
  bool OverwriteWithDateAndModel = false;  // the overwrite question adds "Last saved:" and "Model:"
  bool DeleteReloads = false;      // after either answer to Delete the selected set is loaded again
  bool ExportMovesControls = false;  // Export first moves the controls into the component
  bool SaveRefillsControls = false;  // after a save the saved set is moved to the controls again
  QString ComparePage = "Compare parameter sets";  // the comparison page's tree caption
  bool CompareLabelsAtOpening = false;  // the comparison's label column is there before any set is shown
};

class TParamSetEditor : public QDialog {
  Q_OBJECT

 public:
  TParamSetEditor(TVDFrmOptions& options, TSetEditorKind kind, QWidget* parent = nullptr);
  ~TParamSetEditor() override;

  // Fills the set list, loads the first system set, shows the window modally and returns whether a
  // set was saved, imported or deleted (the main window then refills its selectors).
  bool execute();
  // The same without showing the window modally: for the screenshot run and tests.
  void Prepare();

  bool Dirty() const { return dirty; }
  bool ParamSetsChanged() const { return FParamSetsChanged; }
  QTreeWidget* SetList() const { return SLB_Sets; }
  QTreeWidget* PageTree() const { return TV_Pages; }
  // The entry of the set list: section 0 system sets, 1 user sets.
  QTreeWidgetItem* SetItem(int section, int entry) const;
  // Shows the page whose tree caption is given; false when there is none.
  bool ShowPage(const QString& caption);
  // The comparison page (null until Prepare made it).
  TCompareTable* Comparison() const { return Compare; }

 protected:
  TVDFrmOptions& Options() { return FrmOptions; }
  const TVDFrmOptions& Options() const { return FrmOptions; }
  // Adds a page under the tree item parent (top level when null); returns its tree item.
  QTreeWidgetItem* AddPage(const QString& caption, QWidget* page, QTreeWidgetItem* parent = nullptr);
  // Adds a widget below the page tree.
  void AddToSidePanel(QWidget* w);
  // Marks the set changed after an edit (a control's value moved into the component).
  void Changed();
  bool Filling() const { return !FormSet; }

  // The component's part.
  virtual QStringList SystemSetNames() const = 0;
  virtual void LoadSystemSet(int entry) = 0;
  // Reads a library file into the component; false (component unchanged) when it cannot.
  virtual bool LoadUserSet(const std::string& file, TFileProps& props) = 0;
  // The name stored in a library file, and its properties; false when unreadable.
  virtual bool ReadUserSet(const std::string& file, std::string& name, TFileProps& props) = 0;
  virtual std::string SaveSet(const std::string& name, const TFileProps& props) = 0;
  virtual std::string ImportSet(const std::string& file, const TAskImportName& askName, bool* cancelled) = 0;
  virtual std::string ComponentName() const = 0;
  virtual void ToControls() = 0;
  virtual void FromControls() = 0;
  virtual std::vector<TCompareRow> CompareRows() = 0;
  // The system set shown at opening.
  virtual int FirstSystemEntry() const { return 0; }
  // Called when the window has been prepared for showing, with the first page selected.
  virtual void Showing() {}
  // Called after a set was loaded and moved to the controls.
  virtual void SetLoaded() {}
  // Called after the page tree selected another page.
  virtual void PageSelected() {}

 private:
  void BuildWindow();
  void FillSetList();
  void OnSetChanged(QTreeWidgetItem* item);
  void SelectQuietly(int section, int entry);
  bool LoadEntry(int section, int entry);
  void ShowProperties(int section, const TFileProps& props);
  void Save(bool saveAs);
  void Delete();
  void Import();
  void Export();
  void SelectUserFile(const std::string& file);
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool AskToSaveOnClose();
  const std::vector<std::string>& UserFiles() const;

  TVDFrmOptions& FrmOptions;
  TSetEditorKind FKind;
  bool FormSet = false;
  bool dirty = false;
  bool FParamSetsChanged = false;
  int CurrentSectionIdx = 0, CurrentSubitemIdx = 0;
  int NewSectionIdx = 0, NewSubitemIdx = 0;
  bool DoSaveSpCh = false;  // a save asked for before the pending switch is running
  bool DoExitSpCh = false;  // the list is being set back: its selection change is not a user's
  TFileProps FCurrentProps;

  QTreeWidget* SLB_Sets = nullptr;
  QTreeWidget* TV_Pages = nullptr;
  QVBoxLayout* FSide = nullptr;
  QStackedWidget* Pages = nullptr;
  QLabel* Lbl_Author = nullptr;
  QLabel* Lbl_Model = nullptr;
  QLabel* Lbl_Date = nullptr;
  QLabel* Lbl_DateCaption = nullptr;
  QPushButton* Btn_Delete = nullptr;
  QPushButton* Btn_Export = nullptr;
  TCompareTable* Compare = nullptr;
};

// The bold, larger title at the top of an editor's page, named after its text.
QLabel* NewPageHeading(const QString& text, QWidget* parent);

}  // namespace verda::ui
