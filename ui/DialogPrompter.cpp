/*
 * Turns the Prompter calls into real modal Qt dialogs: message boxes and questions through
 * QMessageBox, file choices through QFileDialog, and names through the program's own save and
 * import windows. Each dialog is parented to whatever window is active at the moment of the call
 * and runs modally before the method returns. Message and question texts pass through ScreenText
 * first. A cancelled prompt gives the interface's empty answer: Cancel, an empty path or no name.
 */
#include "ui/DialogPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/dialogs/FrmImportModule.h"
#include "ui/dialogs/FrmLayoutSave.h"
#include "ui/dialogs/FrmParamsSave.h"

namespace verda::ui {

// Order matters: "\n\r" and "\r\n" are folded before lone "\r", so "a\r\nb" becomes "a\nb" rather
// than "a\n\nb".
QString ScreenText(const QString& text) {
  QString s = text;
  s.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

void DialogPrompter::Message(TMessageKind kind, const QString& text) {
  QWidget* parent = QApplication::activeWindow();
  const QString title = QApplication::applicationDisplayName();
  // The message boxes carry the application display name as their title.
  switch (kind) {
    case TMessageKind::Information: QMessageBox::information(parent, title, ScreenText(text)); break;
    case TMessageKind::Warning: QMessageBox::warning(parent, title, ScreenText(text)); break;
    case TMessageKind::Error: QMessageBox::critical(parent, title, ScreenText(text)); break;
  }
}

TAnswer DialogPrompter::Question(TQuestionKind kind, const QString& text) {
  QMessageBox::StandardButtons buttons;
  switch (kind) {
    case TQuestionKind::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case TQuestionKind::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case TQuestionKind::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
  }
  // Only the buttons chosen for the question kind are offered.
  const auto answer = QMessageBox::question(QApplication::activeWindow(),
                                            QApplication::applicationDisplayName(), ScreenText(text), buttons);
  switch (answer) {
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    case QMessageBox::Ok: return TAnswer::Ok;
    // Cancel and any other result that is not Yes, No or Ok come back as Cancel.
    default: return TAnswer::Cancel;
  }
}

namespace {

// Joins folder and file with "/" when both are set, e.g. "runs" and "x.rvsx" give "runs/x.rvsx";
// with one empty the other is used alone.
QString StartPath(const TFileRequest& r) {
  if (r.FileName.isEmpty()) return r.Folder;
  if (r.Folder.isEmpty()) return r.FileName;
  return r.Folder + QChar('/') + r.FileName;
}

}  // namespace

QString DialogPrompter::OpenFile(const TFileRequest& request) {
  return QFileDialog::getOpenFileName(QApplication::activeWindow(), request.Caption, StartPath(request),
                                      request.Filter);
}

QString DialogPrompter::SaveFile(const TFileRequest& request) {
  // A dialog object rather than the static helper, so the default suffix can be set; it starts in
  // the request's folder.
  QFileDialog dialog(QApplication::activeWindow(), request.Caption, request.Folder, request.Filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(request.DefaultSuffix);
  // Only a non-empty file name is preselected; otherwise the dialog simply opens in the folder.
  if (!request.FileName.isEmpty()) dialog.selectFile(StartPath(request));
  // A rejected dialog or one with no selection gives the empty string that means cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

std::optional<QString> DialogPrompter::AskName(const TNameRequest& request) {
  QWidget* parent = QApplication::activeWindow();
  QString name = request.Name;
  bool ok = false;
  switch (request.Kind) {
    case TNameKind::ParamSet: {
      TFrmParamsSave dialog(parent);
      // With options the dialog also reports an Esc cancel to them; without, it only asks for the
      // name.
      TVDFrmOptions* options = request.Options;
      if (options != nullptr) {
        ok = dialog.execute(*options, name);
      } else {
        ok = dialog.AskName(name);
      }
      break;
    }
    case TNameKind::Layout:
    case TNameKind::ExportProfile: {
      // One window serves both kinds, told apart only by its caption.
      TFrmLayoutSave dialog(request.Kind == TNameKind::Layout ? CaptionSaveLayout : CaptionSaveExportProfile, parent);
      ok = dialog.execute(name);
      break;
    }
    case TNameKind::ImportModule: {
      TFrmImportModule dialog(parent);
      // Without file properties the import window is never shown and the request counts as
      // cancelled.
      ok = request.Props != nullptr && dialog.execute(request.FileName, name, *request.Props, request.Options);
      break;
    }
  }
  // The name is returned as the dialog left it, and only when the dialog reported OK.
  if (!ok) return std::nullopt;
  return name;
}

}  // namespace verda::ui
