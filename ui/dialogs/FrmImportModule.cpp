/*
 * Puts the import dialog on top of TNameDialog: the file's name and properties, then the three
 * explanatory messages, go into the base's info rows. execute fills the labels from the file's
 * properties and hands over to AskName. NameAccepted turns away blank names with an error message.
 * keyPressEvent flags the options object on Esc before the base class handles the key.
 */
#include "ui/dialogs/FrmImportModule.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/FrmParamsSave.h"
#include "ui/Prompter.h"

namespace verda::ui {

namespace {

QLabel* Text(QWidget* parent, const QString& text) {
  auto* label = Named(new QLabel(text, parent), text);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TFrmImportModule::TFrmImportModule(QWidget* parent)
    : TNameDialog(QStringLiteral("Import module"), QStringLiteral("Parameter set name:"), parent),
      FFile(Named(new QLabel(this), QStringLiteral("File"))),
      FAuthor(Named(new QLabel(this), QStringLiteral("Author:"))),
      FModel(Named(new QLabel(this), QStringLiteral("Model:"))),
      FSaved(Named(new QLabel(this), QStringLiteral("Last saved:"))) {
  QFont bold = FFile->font();
  bold.setBold(true);
  FFile->setFont(bold);
  auto* props = new QFormLayout;
  props->addRow(Text(this, QStringLiteral("Author:")), FAuthor);
  props->addRow(Text(this, QStringLiteral("Model:")), FModel);
  props->addRow(Text(this, QStringLiteral("Last saved:")), FSaved);
  InfoRows()->addWidget(FFile);
  InfoRows()->addLayout(props);
  InfoRows()->addSpacing(8);
  InfoRows()->addWidget(Text(this, MsgNameExists));
  InfoRows()->addWidget(Text(this, MsgOverwriteIfKept));
  InfoRows()->addWidget(Text(this, MsgChooseName));
  InfoRows()->addSpacing(8);
  // The values are selectable with the mouse so they can be copied out.
  for (QLabel* l : {FFile, FAuthor, FModel, FSaved}) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FFile->setMinimumWidth(360);
}

bool TFrmImportModule::execute(const QString& fileName, QString& name, const TFileProps& props,
                               TVDFrmOptions* options) {
  // Stored for keyPressEvent; it may be null, and then Esc sets nothing.
  FOptions = options;
  FFile->setText(QFileInfo(fileName).fileName());
  FAuthor->setText(QString::fromStdString(props.Author));
  // For example, model "X" with vst "Y" shows as "X (Y)".
  FModel->setText(QString::fromStdString(props.ModelName + " (" + props.vst + ")"));
  FSaved->setText(QString::fromStdString(props.dtStr));
  return AskName(name);
}

// The name becomes a file name in the user's library: it must hold something besides spaces.
bool TFrmImportModule::NameAccepted(const QString& name) {
  // A name of only spaces trims to empty and is refused, like an empty one.
  if (NameGiven(name)) return true;
  Prompter::Current().Message(TMessageKind::Error, MsgInvalidName);
  return false;
}

void TFrmImportModule::keyPressEvent(QKeyEvent* event) {
  // The flag is set before the base class handles Esc, and only when an options object was given.
  if (event->key() == Qt::Key_Escape && FOptions != nullptr) FOptions->SetEscPressed(true);
  TNameDialog::keyPressEvent(event);
}

}  // namespace verda::ui
