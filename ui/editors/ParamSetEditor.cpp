// The shared editor window: its layout, the set list and switching between sets, and the commands
// on the library, each question and message asked through the prompt seam.
#include "ui/editors/ParamSetEditor.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "io/ParamSetKinds.h"
#include "io/ProgramVersion.h"
#include "io/UserFolders.h"
#include "ui/Prompter.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

namespace {

// Asked both when switching sets and when closing with unsaved edits.
constexpr const char* SaveQuestion = "Would you like to save the current parameter set?";
// Each page-tree item stores its page's index in the Pages stack under this role.
constexpr int PageRole = Qt::UserRole;
// Indexes of the two top-level headings, in the order BuildWindow creates them.
constexpr int SectionSystem = 0;
constexpr int SectionUser = 1;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Button(const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  // The accessible name drops the '&' mnemonic markers.
  b->setAccessibleName(QString(caption).remove('&'));
  return b;
}

std::string Lower(std::string s) {
  // Each byte is cast to unsigned char before tolower, which is required for negative char values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trimmed(const std::string& s) { return QString::fromStdString(s).trimmed().toStdString(); }

// Library calls return an empty string on success, so nothing is shown then.
void Tell(const std::string& message, TMessageKind kind = TMessageKind::Error) {
  if (!message.empty()) Prompter::Current().Message(kind, Q(message));
}

}  // namespace

TParamSetEditor::TParamSetEditor(TVDFrmOptions& options, TSetEditorKind kind, QWidget* parent)
    : QDialog(parent), FrmOptions(options), FKind(std::move(kind)) {
  BuildWindow();
}

TParamSetEditor::~TParamSetEditor() = default;

void TParamSetEditor::BuildWindow() {
  auto* outer = new QHBoxLayout(this);
  auto* side = new QVBoxLayout;
  FSide = side;
  outer->addLayout(side);

  SLB_Sets = new QTreeWidget(this);
  SLB_Sets->setAccessibleName("Parameter sets");
  SLB_Sets->setHeaderHidden(true);
  SLB_Sets->header()->setAccessibleName("Parameter sets heading");
  SLB_Sets->setMinimumWidth(300);
  for (const char* caption : {"System defaults", "User defined"}) {
    auto* section = new QTreeWidgetItem(SLB_Sets, QStringList(caption));
    // Headings are only enabled, not selectable; OnSetChanged also sends the selection back if one
    // becomes current.
    section->setFlags(Qt::ItemIsEnabled);
    QFont bold = section->font(0);
    bold.setBold(true);
    section->setFont(0, bold);
  }
  side->addWidget(SLB_Sets, 1);

  auto* props = new QGroupBox("Parameter set properties", this);
  auto* form = new QFormLayout(props);
  Lbl_Author = new QLabel(props);
  Lbl_Model = new QLabel(props);
  Lbl_Date = new QLabel(props);
  Lbl_DateCaption = new QLabel("Last saved:", props);
  form->addRow("Author:", Lbl_Author);
  form->addRow("Model:", Lbl_Model);
  form->addRow(Lbl_DateCaption, Lbl_Date);
  side->addWidget(props);

  auto* buttons = new QGridLayout;
  auto* save = Button("Save", this);
  auto* saveAs = Button("Save as...", this);
  Btn_Delete = Button("Delete", this);
  auto* import = Button("Import", this);
  Btn_Export = Button("Export", this);
  auto* close = Button("Close", this);
  buttons->addWidget(save, 0, 0);
  buttons->addWidget(saveAs, 0, 1);
  buttons->addWidget(import, 1, 0);
  buttons->addWidget(Btn_Export, 1, 1);
  buttons->addWidget(Btn_Delete, 2, 0);
  buttons->addWidget(close, 2, 1);
  side->addLayout(buttons);

  TV_Pages = new QTreeWidget(this);
  TV_Pages->setAccessibleName("Pages");
  TV_Pages->setHeaderHidden(true);
  TV_Pages->header()->setAccessibleName("Pages heading");
  TV_Pages->setMinimumWidth(300);
  side->addWidget(TV_Pages, 2);

  Pages = new QStackedWidget(this);
  outer->addWidget(Pages, 1);

  connect(SLB_Sets, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item, QTreeWidgetItem*) { OnSetChanged(item); });
  // Switching the page tree shows the stacked page whose index the item stored in AddPage.
  connect(TV_Pages, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
    if (item == nullptr) return;
    Pages->setCurrentIndex(item->data(0, PageRole).toInt());
    PageSelected();
  });
  ConnectBoldSelection(TV_Pages);
  connect(save, &QPushButton::clicked, this, [this] { Save(false); });
  connect(saveAs, &QPushButton::clicked, this, [this] { Save(true); });
  connect(Btn_Delete, &QPushButton::clicked, this, &TParamSetEditor::Delete);
  connect(import, &QPushButton::clicked, this, &TParamSetEditor::Import);
  connect(Btn_Export, &QPushButton::clicked, this, &TParamSetEditor::Export);
  connect(close, &QPushButton::clicked, this, [this] {
    // The window closes only when AskToSaveOnClose allows it.
    if (AskToSaveOnClose()) QDialog::reject();
  });
  // Close is the default button, so Enter closes the window.
  close->setDefault(true);
}

QTreeWidgetItem* TParamSetEditor::AddPage(const QString& caption, QWidget* page, QTreeWidgetItem* parent) {
  auto* item = parent != nullptr ? new QTreeWidgetItem(parent, QStringList(caption))
                                 : new QTreeWidgetItem(TV_Pages, QStringList(caption));
  // addWidget returns the page's stack index, which is kept on the item for the page-tree handler.
  item->setData(0, PageRole, Pages->addWidget(page));
  return item;
}

void TParamSetEditor::AddToSidePanel(QWidget* w) { FSide->addWidget(w); }

bool TParamSetEditor::ShowPage(const QString& caption) {
  // The recursive match also finds sub-pages; the first match is shown.
  const auto found = TV_Pages->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
  if (found.isEmpty()) return false;
  TV_Pages->setCurrentItem(found.first());
  return true;
}

QTreeWidgetItem* TParamSetEditor::SetItem(int section, int entry) const {
  QTreeWidgetItem* s = SLB_Sets->topLevelItem(section);
  // Null when the section is missing or the entry is out of range.
  return s != nullptr ? s->child(entry) : nullptr;
}

const std::vector<std::string>& TParamSetEditor::UserFiles() const {
  switch (FKind.Kind) {
    // Any kind not listed, skAnimal included, falls through to the animal files.
    case skPlant: return FrmOptions.UserPlantFileNames();
    case skWater: return FrmOptions.UserWaterFileNames();
    case skNutrient: return FrmOptions.UserNutrientFileNames();
    case skAnimal: break;
  }
  return FrmOptions.UserAnimalFileNames();
}

void TParamSetEditor::Prepare() {
  // The comparison page is created once, so repeated Prepare or execute calls do not add it again.
  // Its callback first moves the controls into the component, so the comparison includes unsaved
  // edits.
  if (Compare == nullptr) {
    Compare = new TCompareTable([this] {
      FromControls();
      return std::make_pair(Q(ComponentName()), CompareRows());
    });
    AddPage(FKind.ComparePage, Compare);
    if (FKind.CompareLabelsAtOpening) Compare->ShowLabels(CompareRows());
  }
  FParamSetsChanged = false;
  FillSetList();
  const int first = FirstSystemEntry();
  SelectQuietly(SectionSystem, first);
  LoadEntry(SectionSystem, first);
  TV_Pages->expandAll();
  TV_Pages->setCurrentItem(TV_Pages->topLevelItem(0));
  // Both guards start cleared, in case an earlier showing left them set.
  DoSaveSpCh = DoExitSpCh = false;
  Showing();
}

bool TParamSetEditor::execute() {
  Prepare();
  exec();
  return FParamSetsChanged;
}

void TParamSetEditor::FillSetList() {
  const bool was = DoExitSpCh;
  // Deleting the current items changes the selection; the guard keeps OnSetChanged from treating
  // that as a switch.
  DoExitSpCh = true;
  for (int s : {SectionSystem, SectionUser}) qDeleteAll(SLB_Sets->topLevelItem(s)->takeChildren());
  for (const QString& name : SystemSetNames()) new QTreeWidgetItem(SLB_Sets->topLevelItem(SectionSystem), {name});
  for (const std::string& file : UserFiles()) {
    std::string name;
    TFileProps props;
    // An unreadable file is listed under its file name without extension. User entries keep the
    // order of UserFiles, so an entry index is also a file index, which LoadEntry relies on.
    if (!ReadUserSet(file, name, props)) name = FileNameWithoutExt(file);
    new QTreeWidgetItem(SLB_Sets->topLevelItem(SectionUser), {Q(name)});
  }
  SLB_Sets->expandAll();
  DoExitSpCh = was;
}

void TParamSetEditor::SelectQuietly(int section, int entry) {
  const bool was = DoExitSpCh;
  DoExitSpCh = true;
  SLB_Sets->setCurrentItem(SetItem(section, entry));
  DoExitSpCh = was;
}

void TParamSetEditor::OnSetChanged(QTreeWidgetItem* item) {
  if (DoExitSpCh || item == nullptr) return;
  // A heading, or the guard, never loads anything; choosing the set already shown does nothing
  // either.
  if (item->parent() == nullptr) {  // a section heading: the selection stays on the set shown
    SelectQuietly(CurrentSectionIdx, CurrentSubitemIdx);
    return;
  }
  NewSectionIdx = SLB_Sets->indexOfTopLevelItem(item->parent());
  NewSubitemIdx = item->parent()->indexOfChild(item);
  if (NewSectionIdx == CurrentSectionIdx && NewSubitemIdx == CurrentSubitemIdx) return;
  const QString newName = item->text(0);
  if (dirty) {
    const TAnswer a = Prompter::Current().Question(TQuestionKind::YesNoCancel, SaveQuestion);
    // The list goes back to the shown set while the answer is handled, so a Save works on the set
    // the edits belong to. Cancel leaves it there.
    SelectQuietly(CurrentSectionIdx, CurrentSubitemIdx);
    if (a == TAnswer::Cancel) return;
    if (a == TAnswer::Yes) {
      DoSaveSpCh = true;
      Save(false);
      DoSaveSpCh = false;
      // Still dirty means the save was refused or failed, so the switch is dropped.
      if (dirty) return;
      // The save may have added a set before the one asked for: find it again by its name.
      QTreeWidgetItem* section = SLB_Sets->topLevelItem(NewSectionIdx);
      for (int i = 0; i < section->childCount(); ++i)
        if (section->child(i)->text(0) == newName) NewSubitemIdx = i;
    }
    SelectQuietly(NewSectionIdx, NewSubitemIdx);
  }
  // Answering No drops the edits. If the new set cannot load, the list returns to the set still
  // shown.
  if (!LoadEntry(NewSectionIdx, NewSubitemIdx)) SelectQuietly(CurrentSectionIdx, CurrentSubitemIdx);
}

bool TParamSetEditor::LoadEntry(int section, int entry) {
  // A system set leaves these properties empty.
  TFileProps props;
  if (section == SectionSystem) {
    LoadSystemSet(entry);
  } else {
    const auto& files = UserFiles();
    if (entry < 0 || entry >= static_cast<int>(files.size()) ||
        !LoadUserSet(files[static_cast<std::size_t>(entry)], props)) {
      Tell(FKind.LoadError.toStdString());
      return false;
    }
  }
  // The current indexes change only after a successful read.
  CurrentSectionIdx = section;
  CurrentSubitemIdx = entry;
  ShowProperties(section, props);
  // Changed ignores the control signals fired while ToControls fills the controls; dirty is
  // cleared after.
  FormSet = false;
  ToControls();
  FormSet = true;
  dirty = false;
  SetLoaded();
  return true;
}

void TParamSetEditor::ShowProperties(int section, const TFileProps& props) {
  FCurrentProps = props;
  // System sets show the program's name and version, hide the date, and cannot be deleted or
  // exported.
  const bool system = section == SectionSystem;
  Lbl_Author->setText(system ? "System" : Q(props.Author));
  Lbl_Model->setText(system ? Q(FrmOptions.ProgName()) + " (" + Q(ProgramVersion().Text) + ")"
                            : Q(props.ModelName) + " (" + Q(props.vst) + ")");
  Lbl_Date->setText(Q(props.dtStr));
  Lbl_Date->setVisible(!system);
  Lbl_DateCaption->setVisible(!system);
  Btn_Delete->setEnabled(!system);
  Btn_Export->setEnabled(!system);
}

void TParamSetEditor::Changed() {
  // Edits made while the controls are being filled are not the user's.
  if (!FormSet) return;
  FromControls();
  dirty = true;
}

void TParamSetEditor::Save(bool saveAs) {
  FromControls();
  QTreeWidgetItem* item = SetItem(CurrentSectionIdx, CurrentSubitemIdx);
  std::string name = item != nullptr ? item->text(0).toStdString() : ComponentName();
  // The leading '*' of a built-in set's name is dropped, so the saved copy gets a plain name.
  if (!name.empty() && name[0] == '*') name.erase(0, 1);
  if (saveAs) {
    TNameRequest request;
    request.Kind = TNameKind::ParamSet;
    request.Name = Q(name);
    request.Options = &FrmOptions;
    const std::optional<QString> typed = Prompter::Current().AskName(request);
    // Cancelling the name request saves nothing.
    if (!typed) return;
    name = typed->toStdString();
  }
  if (std::string refused = CheckSetName(name); !refused.empty()) {
    Tell(refused);
    return;
  }
  const std::string file = [&] {
    switch (FKind.Kind) {
      case skPlant: return FrmOptions.GetFullPlantFileName(name);
      case skWater: return FrmOptions.GetFullWaterFileName(name);
      case skNutrient: return FrmOptions.GetFullNutrientFileName(name);
      case skAnimal: break;
    }
    return FrmOptions.GetFullAnimalFileName(name);
  }();
  if (FileExists(file)) {
    std::string storedName;
    TFileProps stored;
    const bool listed = ListIndexOf(UserFiles(), file) >= 0;
    // If the file is not in the library list or cannot be read, the question shows empty stored
    // properties.
    if (!listed || !ReadUserSet(file, storedName, stored)) stored = TFileProps{};
    // Plain Save over a user set whose stored author matches the current one (trimmed, case
    // ignored) overwrites without asking. Save as, system sets and other authors' files always ask
    // first.
    const bool ownSet = !saveAs && CurrentSectionIdx == SectionUser &&
                        Lower(Trimmed(stored.Author)) == Lower(NewFileProps(FrmOptions).Author);
    if (!ownSet) {
      const std::string question = OverwriteQuestion(name, stored, FKind.OverwriteWithDateAndModel);
      if (Prompter::Current().Question(TQuestionKind::YesNo, Q(question)) != TAnswer::Yes) return;
    }
  }
  const TFileProps props = NewFileProps(FrmOptions);
  if (std::string error = SaveSet(name, props); !error.empty()) {
    Tell(error);
    return;
  }
  FillSetList();
  // The list is rebuilt before selecting, since the saved set may be new or may sort elsewhere.
  SelectUserFile(file);
  if (FKind.SaveRefillsControls) {
    FormSet = false;
    ToControls();
    FormSet = true;
  }
  ShowProperties(SectionUser, props);
  FParamSetsChanged = true;
  dirty = false;
}

void TParamSetEditor::SelectUserFile(const std::string& file) {
  const Integer i = ListIndexOf(UserFiles(), file);
  // A file not in the library, such as an empty name, falls back to the first system set.
  CurrentSectionIdx = i >= 0 ? SectionUser : SectionSystem;
  CurrentSubitemIdx = i >= 0 ? i : 0;
  SelectQuietly(CurrentSectionIdx, CurrentSubitemIdx);
}

void TParamSetEditor::Delete() {
  QTreeWidgetItem* item = SetItem(CurrentSectionIdx, CurrentSubitemIdx);
  if (item == nullptr) return;
  const std::string name = item->text(0).toStdString();
  const bool system = CurrentSectionIdx == SectionSystem;
  bool deleted = false;
  if (system) {
    // System sets are not asked about; DeleteUserSet's message is shown as information.
    Tell(DeleteUserSet(FrmOptions, FKind.Kind, name), TMessageKind::Information);  // built-in names begin with "*"
  } else if (Prompter::Current().Question(TQuestionKind::YesNo, Q(DeleteQuestion(FKind.Kind, name))) ==
             TAnswer::Yes) {
    Tell(DeleteUserSet(FrmOptions, FKind.Kind, name));
    FillSetList();
    const bool anyLeft = !UserFiles().empty();
    // After a deletion the first user set is selected, or the first system set when none is left.
    CurrentSectionIdx = anyLeft ? SectionUser : SectionSystem;
    CurrentSubitemIdx = 0;
    SelectQuietly(CurrentSectionIdx, 0);
    deleted = true;
  }
  if (deleted || FKind.DeleteReloads) {
    // Reloading the selection replaces any unsaved edits in the controls.
    LoadEntry(CurrentSectionIdx, CurrentSubitemIdx);
    FParamSetsChanged = true;
  }
}

void TParamSetEditor::Import() {
  TFileRequest request;
  request.Caption = "Import";
  request.Filter = FKind.FileWord + " file (*." + FKind.Extension + ");;All files (*)";
  request.DefaultSuffix = FKind.Extension;
  const QString file = Prompter::Current().OpenFile(request);
  if (file.isEmpty()) return;
  const TAskImportName ask = [this](const std::string& shown, const std::string& name, const TFileProps& props) {
    TNameRequest r;
    r.Kind = TNameKind::ImportModule;
    r.Name = Q(name);
    r.Options = &FrmOptions;
    r.FileName = Q(shown);
    r.Props = &props;
    const std::optional<QString> typed = Prompter::Current().AskName(r);
    return typed ? std::optional<std::string>(typed->toStdString()) : std::nullopt;
  };
  bool cancelled = false;
  const std::string error = ImportSet(file.toStdString(), ask, &cancelled);
  // A cancelled import shows no message.
  if (cancelled) return;
  if (!error.empty()) {
    // rfind at position 0 is a prefix test: a missing file is reported as information, other
    // errors as errors.
    Tell(error, error.rfind("Can't find file", 0) == 0 ? TMessageKind::Information : TMessageKind::Error);
    return;
  }
  FillSetList();
  const std::string name = ComponentName();
  const std::string libraryFile = [&] {
    for (const std::string& f : UserFiles())
      if (Lower(FileNameWithoutExt(f)) == Lower(name)) return f;
    return std::string();
  }();
  SelectUserFile(libraryFile);
  LoadEntry(CurrentSectionIdx, CurrentSubitemIdx);
  FParamSetsChanged = true;
}

void TParamSetEditor::Export() {
  // Only user sets are exported; the button is also disabled for system sets.
  if (CurrentSectionIdx != SectionUser) return;
  if (FKind.ExportMovesControls) FromControls();
  const std::string name = SetItem(CurrentSectionIdx, CurrentSubitemIdx)->text(0).toStdString();
  TFileRequest request;
  request.Caption = "Export";
  request.FileName = Q(name) + "." + FKind.Extension;
  request.Filter = FKind.FileWord + " file (*." + FKind.Extension + ")";
  request.DefaultSuffix = FKind.Extension;
  const QString target = Prompter::Current().SaveFile(request);
  if (target.isEmpty()) return;
  Tell(ExportUserSet(FrmOptions, FKind.Kind, name, target.toStdString()));
}

bool TParamSetEditor::AskToSaveOnClose() {
  // Returns whether the window may close: true when there are no edits or the answer is No. On Yes
  // it shows the first page and saves, then returns false, so the window stays open.
  if (!dirty) return true;
  if (Prompter::Current().Question(TQuestionKind::YesNo, SaveQuestion) != TAnswer::Yes) return true;
  TV_Pages->setCurrentItem(TV_Pages->topLevelItem(0));
  Save(false);
  return false;
}

// Esc closes as "Close" does, unless it was the Esc that cancelled a name window just now.
void TParamSetEditor::reject() {
  // The flag is consumed here, so only the next Esc closes.
  if (FrmOptions.EscPressed()) {
    FrmOptions.SetEscPressed(false);
    return;
  }
  if (AskToSaveOnClose()) QDialog::reject();
}

void TParamSetEditor::closeEvent(QCloseEvent* event) {
  // The title bar's close asks the same question as Close and Esc.
  if (AskToSaveOnClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

QLabel* NewPageHeading(const QString& text, QWidget* parent) {
  auto* heading = new QLabel(text, parent);
  QFont bold = heading->font();
  bold.setBold(true);
  // The heading is 1.2 times the default point size.
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  heading->setFont(bold);
  heading->setAccessibleName(text);
  return heading;
}

}  // namespace verda::ui
