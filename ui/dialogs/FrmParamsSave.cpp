/*
 * Holds NameGiven and the save dialog. execute keeps the options object so that an Esc press can
 * set its FEscPressed, then hands over to AskName. NameAccepted turns away blank names with an
 * error message.
 */
#include "ui/dialogs/FrmParamsSave.h"

#include <QKeyEvent>

#include "ui/Prompter.h"

namespace verda::ui {

// trimmed drops all surrounding white space, so " \t " counts as no name.
bool NameGiven(const QString& name) { return !name.trimmed().isEmpty(); }

TFrmParamsSave::TFrmParamsSave(QWidget* parent)
    : TNameDialog(QStringLiteral("Save parameter set"), QStringLiteral("Parameter set name"), parent) {}

bool TFrmParamsSave::execute(TVDFrmOptions& options, QString& name) {
  FOptions = &options;
  return AskName(name);
}

bool TFrmParamsSave::NameAccepted(const QString& name) {
  if (NameGiven(name)) return true;
  Prompter::Current().Message(TMessageKind::Error, MsgInvalidName);
  return false;
}

void TFrmParamsSave::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && FOptions != nullptr) FOptions->SetEscPressed(true);
  TNameDialog::keyPressEvent(event);
}

}  // namespace verda::ui
