// The export window's commands: the saved selections and the Export command, which writes the
// workbook on a worker thread while the window keeps repainting its progress.
#include <exception>
#include <thread>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QUrl>

#include "ui/Prompter.h"
#include "ui/dialogs/FrmxlExport.h"

namespace verda::ui {

namespace {

// The opener is a function-local static, so it is built on first use whatever the order of static
// initialisation. SetWorkbookOpener replaces it for every later Export. Export reads a false
// return as "saved but not opened" and then shows the path instead.
std::function<bool(const QString&)>& Opener() {
  static std::function<bool(const QString&)> opener = [](const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  };
  return opener;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void TFrmxlExport::SetWorkbookOpener(std::function<bool(const QString&)> opener) { Opener() = std::move(opener); }

// The window is refilled from the newly chosen selection: the soil check boxes, then the list of
// the family on show. Unstored ticks in the list are dropped, not stored first.
void TFrmxlExport::ChooseSelection(int k) {
  FExport->ChooseSelection(k);
  FillSoilPanel();
  ShowFamily(exInclude_Display);
}

void TFrmxlExport::SaveProfile() {
  // The ticks of the family on show are stored before saving, so the saved selection includes
  // edits made since the last switch.
  StoreFamily(exInclude_Display);
  TNameRequest request;
  request.Kind = TNameKind::ExportProfile;
  // Only selections above 0 offer their own name as the default; ex_names is read with at(), which
  // throws if ex_current is past its end.
  if (FExport->ex_current > 0) request.Name = Q(FExport->ex_names.at(static_cast<std::size_t>(FExport->ex_current)));
  const std::optional<QString> typed = Prompter::Current().AskName(request);
  if (!typed) return;
  std::string message;
  Integer existing = 0;
  // Refused shows the engine's message and stops. Exists asks first, then overwrites the selection
  // at index existing and saves the list. Saved needs nothing more. The selector is refilled only
  // after a save or an accepted overwrite.
  switch (FExport->SaveSelectionAs(typed->toStdString(), message, existing)) {
    case TxlExport::TSaveOutcome::Refused:
      Prompter::Current().Message(TMessageKind::Warning, Q(message));
      return;
    case TxlExport::TSaveOutcome::Exists:
      if (Prompter::Current().Question(TQuestionKind::YesNo, Q(message)) != TAnswer::Yes) return;
      FExport->OverwriteSelection(existing);
      FExport->SaveSelectionList();
      break;
    case TxlExport::TSaveOutcome::Saved:
      break;
  }
  FillSelector();
}

void TFrmxlExport::DeleteProfile() {
  const Integer k = FExport->ex_current;
  // Selection 0 can never be deleted; the user gets an information message instead.
  if (k <= 0) {
    Prompter::Current().Message(TMessageKind::Information, MsgCantDeleteAll);
    return;
  }
  if (Prompter::Current().Question(TQuestionKind::YesNo, Q(FExport->DeleteQuestion(k))) != TAnswer::Yes) return;
  std::string message;
  FExport->DeleteSelection(k, message);
  // After the deletion the selector, the soil panel and the family list are all refilled from the
  // engine's new state.
  FillSelector();
  FillSoilPanel();
  ShowFamily(exInclude_Display);
}

// The simulation's name in its own folder (or the last simulation folder, or the documents).
QString TFrmxlExport::ProposedWorkbook() const {
  // Example: "/data/farm.v1.sim" gives stem "farm.v1", since completeBaseName drops only the last
  // suffix, and folder "/data", so the result is "/data/farm.v1.xlsx". A relative name takes
  // CurrentDir, then the documents folder.
  const QFileInfo sim(FSimFileName);
  QString stem = sim.completeBaseName();
  if (stem.isEmpty()) stem = Q(FOptions->UntitledFileName());
  QString folder = sim.isAbsolute() ? sim.absolutePath() : QString();
  if (folder.isEmpty()) folder = Q(FOptions->CurrentDir());
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(folder).filePath(stem + QStringLiteral(".xlsx"));
}

void TFrmxlExport::Export() {
  const QString proposed = ProposedWorkbook();
  TFileRequest request;
  request.Caption = QStringLiteral("Export simulation results");
  request.Folder = QFileInfo(proposed).absolutePath();
  request.FileName = QFileInfo(proposed).fileName();
  request.Filter = QStringLiteral("Excel workbook (*.xlsx)");
  request.DefaultSuffix = QStringLiteral("xlsx");
  QString path = Prompter::Current().SaveFile(request);
  // An empty path means the user cancelled the file dialog, so nothing is exported.
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".xlsx");

  TVerdaExcelExport& e = FExport->xlExport;
  TKWsim& sim = *e.KWsim();
  // Everything the worker needs is copied from the widgets into the engine first, because the
  // worker thread must not read widgets.
  StoreFamily(exInclude_Display);
  StoreSoilPanel();
  // Paddocks are 1-based while list rows are 0-based, so list row p - 1 is paddock p. A
  // single-paddock simulation exports only sim.Single_pdk(), whatever the list shows.
  for (Integer p = 1; p <= MaxPaddocks; ++p)
    e.exPdk[p] = sim.Single_pdk_sim() ? p == sim.Single_pdk() : FPaddocks->item(p - 1)->checkState() == Qt::Checked;
  // Under moSP_Cut the animal flags are not written and keep their earlier values.
  if (sim.ManOption() != moSP_Cut)
    for (Integer n = 1; n <= MaxAnimalSystems; ++n)
      e.exAn[n] = FExport->SingleAn ? n == FExport->SingleAnNo : FAnimals->item(n - 1)->checkState() == Qt::Checked;
  e.SetOutputFile(path.toStdString());

  SetBusy(true);
  const Integer result = RunExportInBackground();
  SetBusy(false);
  FProgress->hide();
  FPleaseWait->setText(MsgExportCompleted);
  // A result of 1 means the workbook file could not be written. Any other nonzero result gets
  // ExportResultMessage's text. Only 0 opens the workbook.
  if (result == 1) {
    Prompter::Current().Message(TMessageKind::Error, MsgCantWriteWorkbook + QStringLiteral("\n\r\n\r") + path);
  } else if (result != 0) {
    Prompter::Current().Message(TMessageKind::Error, Q(ExportResultMessage(result)));
  } else if (!Opener()(path)) {
    Prompter::Current().Message(TMessageKind::Information, MsgWorkbookSaved + QStringLiteral("\n\r\n\r") + path);
  }
}

// The workbook is written on a worker thread; the window only repaints meanwhile (its controls are
// disabled and it cannot be closed), and the simulation and results are left alone until it ends.
Integer TFrmxlExport::RunExportInBackground() {
  // The local event loop keeps the window repainting while the worker runs. Progress is called on
  // the worker thread, so it posts a queued label update to the GUI thread, holding the text by
  // value. Pause sleeps the worker thread, not the GUI.
  QEventLoop loop;
  FExport->Progress = [this](const std::string& text) {
    QMetaObject::invokeMethod(FProgress, [label = FProgress, t = Q(text)] { label->setText(t); }, Qt::QueuedConnection);
  };
  FExport->Pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  // The result starts at 3, and any std::exception also gives 3, after AbandonExport.
  Integer result = 3;
  std::thread worker([this, &loop, &result] {
    try {
      result = FExport->RunExport();
    } catch (const std::exception&) {
      FExport->xlExport.AbandonExport();
      result = 3;
    }
    // The quit is queued to the loop's thread, so it is handled even if the worker ends before
    // loop.exec() starts.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  // join comes after the loop, so result is read only once the worker has finished. The callbacks
  // are then cleared so that nothing later posts to this window.
  worker.join();
  FExport->Progress = nullptr;
  FExport->Pause = nullptr;
  return result;
}

void TFrmxlExport::SetBusy(bool busy) {
  FBusy = busy;
  if (busy) {
    FPleaseWait->setText(MsgExporting);
    FPleaseWait->show();
    FProgress->setText(QString());
    FProgress->show();
    // Each busy call sets an override cursor, and each matching non-busy call restores it, so the
    // calls must come in pairs.
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
  const std::initializer_list<QWidget*> controls{FSelector, FSave,  FDelete,    FPages,     FPaddockPanel, FAnimalPanel,
                                                 FExportButton, FClose, FFamily[0], FFamily[2], FFamily[3]};
  for (QWidget* w : controls) w->setEnabled(!busy);
  // The stock family's button is enabled only when the engine has animal groups (anCount > 0).
  FFamily[1]->setEnabled(!busy && FExport->anCount > 0);
}

}  // namespace verda::ui
