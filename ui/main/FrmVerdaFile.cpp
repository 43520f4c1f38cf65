// The window's file commands: New, Open, Reopen, Save, Save as, the save-changes question and the
// messages of opening and saving.
#include <QFileInfo>
#include <QMenu>

#include "io/ParamSetFilesLibrary.h"
#include "ui/Prompter.h"
#include "ui/dialogs/FrmxlExport.h"
#include "ui/main/FrmVerda.h"
#include "ui/main/PageSimulation.h"
#include "ui/main/ResultsGrid.h"
#include "ui/pages/ManagementPage.h"

namespace verda::ui {

namespace {

// These are the texts of the save question and of the heading of an error about a file.
constexpr const char* SaveQuestion = "Do you want to save the current simulation to file?";
constexpr const char* ProblemWithFile = "There is a problem with file:";

// "RVS simulation (*.rvsx)|*.rvsx" as the file dialogs write it.
QString DialogFilter(const std::string& pairs) {
  // The string is split into description and pattern pairs. "RVS simulation (*.rvsx)|*.rvsx" keeps
  // its description because that already has '(', while "Text|*.txt" becomes "Text (*.txt)". A
  // last part without a partner is dropped, and the filters are joined with ";;", the separator Qt
  // uses.
  const QStringList parts = QString::fromStdString(pairs).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    filters << (parts[i].contains('(') ? parts[i] : parts[i] + " (" + parts[i + 1] + ")");
  return filters.join(";;");
}

// The problem with a file: its name after two line breaks, then what the reader found.
QString ProblemText(const QString& fileName, const std::vector<std::string>& messages) {
  // The reader's messages can begin with this same heading and file name; that start is cut off so
  // the name is shown once, and a message made only of it adds nothing.
  const std::string prefix = std::string(ProblemWithFile) + MsgBreak + fileName.toStdString() + MsgBreak;
  QString text = QString(ProblemWithFile) + MsgBreak + MsgBreak + fileName;
  for (const std::string& m : messages) {
    // rfind at position 0 tests whether the message starts with the prefix.
    const std::string detail = m.rfind(prefix, 0) == 0 ? m.substr(prefix.size()) : m;
    if (!detail.empty()) text += QString(MsgBreak) + MsgBreak + QString::fromStdString(detail);
  }
  return text;
}

}  // namespace

// Returns true when the caller may drop the simulation: when nothing changed, on No, or when Yes
// led to a good save. Cancel or a failed or cancelled save gives false.
bool TFrmVerda::AskSaveChanges() {
  if (!FDirty) return true;
  switch (Prompter::Current().Question(TQuestionKind::YesNoCancel, SaveQuestion)) {
    case TAnswer::Yes: return SaveSimulation(false);
    case TAnswer::No: return true;
    default: return false;
  }
}

// The old simulation and store are destroyed here, so the catalogue and the exporter are given the
// new pointers before anything else uses them.
void TFrmVerda::NewSimulation() {
  FKWsim = std::make_unique<TKWsim>(FFrmOptions->ModelNo());
  FStorage = std::make_unique<TStorage>();
  FGrStuff.SetKWsim(FKWsim.get());
  FxlExport.SetKWsim(FKWsim.get());
  FxlExport.SetStorage(FStorage.get());
  pdk_edit = 1;
  pdk_display = 1;
  FClimate = {};
  FSimRun = false;
  FResultsGrid->ShowResults(nullptr);
  RefillPages();
  FFileName = QString::fromStdString(FFrmOptions->UntitledFileName());
  FManagementPage->ShowNode(mnStockSet);
  ShowPage(pgOverview);
  // The simulation is marked clean only after the pages are filled, because filling them also
  // emits their Edited signals.
  SetDirty(false);
}

void TFrmVerda::OpenCommand() {
  if (!AskSaveChanges()) return;
  const QString untitled = QString::fromStdString(FFrmOptions->UntitledFileName());
  // The untitled name is suggested only while the simulation still has it; otherwise no name is
  // suggested.
  const QString file = Prompter::Current().OpenFile({"Open", QString::fromStdString(FFrmOptions->CurrentDir()),
                                                     FFileName == untitled ? FFileName : QString(),
                                                     DialogFilter(FFrmOptions->DlgFilter()),
                                                     QString::fromStdString(FFrmOptions->DlgExt())});
  if (!file.isEmpty()) OpenSimulation(file);
}

void TFrmVerda::ReopenCommand(int index) {
  // at() throws on a bad index; the index comes from FillReopenMenu's walk of the names list,
  // which must stay in line with this list.
  const std::string file = FFrmOptions->mru_FileList().at(static_cast<std::size_t>(index));
  if (file.empty() || !AskSaveChanges()) return;
  OpenSimulation(QString::fromStdString(file));
}

void TFrmVerda::FillReopenMenu() {
  FReopenMenu->clear();
  const auto& names = FFrmOptions->mru_FileNameList();
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    // Empty names are skipped but i still counts them, so each action's index matches its place in
    // the list.
    if (names[static_cast<std::size_t>(i)].empty()) continue;
    QString text = QString::fromStdString(names[static_cast<std::size_t>(i)]);
    // '&' is doubled because a single '&' in an action's text marks a shortcut letter.
    QAction* a = FReopenMenu->addAction(text.replace('&', "&&"));
    connect(a, &QAction::triggered, this, [this, i] { ReopenCommand(i); });
  }
  FReopenMenu->setEnabled(!FReopenMenu->isEmpty());
}

// The file is read into the existing simulation, and the window's file name and results change
// only once the read succeeds.
bool TFrmVerda::OpenSimulation(const QString& fileName) {
  pdk_edit = 1;
  pdk_display = 1;
  const TSimFileResult result = verda::OpenSimulation(fileName.toStdString(), *FKWsim, *FFrmOptions, FClimate);
  if (!result.Ok) {
    Prompter::Current().Message(TMessageKind::Error, ProblemText(fileName, result.Messages));
    return false;
  }
  for (const std::string& m : result.Messages)
    Prompter::Current().Message(TMessageKind::Information, QString::fromStdString(m));
  FFileName = fileName;
  FSimRun = false;
  FResultsGrid->ShowResults(nullptr);
  RefillPages();
  FillReopenMenu();
  SetDirty(false);
  return true;
}

bool TFrmVerda::SaveSimulation(bool saveAs) {
  // The flag is cleared first, so every early return leaves it false.
  FGoodSave = false;
  // Edits made on the pages are moved into the simulation before it is written.
  MovePagesToSim();
  const QString untitled = QString::fromStdString(FFrmOptions->UntitledFileName());
  const QString name = QFileInfo(FFileName).fileName();
  QString file = FFileName;
  // The dialog is shown for Save as, for an untitled simulation, or when the file has the default
  // name; only Save as suggests the current name.
  if (saveAs || FFileName == untitled || name == QString::fromStdString(FFrmOptions->DefaultFileName())) {
    file = Prompter::Current().SaveFile({"Save as", QString::fromStdString(FFrmOptions->CurrentDir()),
                                         saveAs ? name : QString(), DialogFilter(FFrmOptions->DlgFilter()),
                                         QString::fromStdString(FFrmOptions->DlgExt())});
    if (file.isEmpty()) return false;
    // The chosen folder is remembered for the next file dialog.
    FFrmOptions->SetCurrentDir(QFileInfo(file).absolutePath().toStdString());
  }
  const TSimFileResult result = verda::SaveSimulation(file.toStdString(), *FKWsim, *FFrmOptions, FClimate);
  if (!result.Ok) {
    // On failure each message is shown on its own, and the file name and the unsaved state are
    // left as they were.
    for (const std::string& m : result.Messages)
      Prompter::Current().Message(TMessageKind::Error, QString::fromStdString(m));
    return false;
  }
  FFileName = file;
  FGoodSave = true;
  FillReopenMenu();
  SetDirty(false);
  return true;
}

void TFrmVerda::ExportCommand() {
  // Exporting needs the stored results of a completed run.
  if (!FSimRun) {
    Prompter::Current().Message(TMessageKind::Information, "You must run the simulation before exporting data");
    return;
  }
  TFrmxlExport dialog(this);
  dialog.execute(FxlExport, *FFrmOptions, FFileName);
}

}  // namespace verda::ui
