/*
 * Builds and runs a modal window that asks for one name. AskName puts the offered name into the
 * field, selected and focused, then runs exec. The OK button closes the window only when the
 * virtual NameAccepted approves the text, so a subclass can refuse a name and keep the window
 * open.
 */
#include "ui/dialogs/NameDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"

namespace verda::ui {

TNameDialog::TNameDialog(const QString& caption, const QString& label, QWidget* parent)
    : QDialog(parent),
      FNameEdit(Named(new QLineEdit(this), label)),
      FOk(Named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OK"))),
      FCancel(Named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("Cancel"))),
      FInfoRows(new QVBoxLayout) {
  setWindowTitle(caption);
  setAccessibleName(caption);
  FNameEdit->setValidator(NewNameValidator(FNameEdit));
  FNameEdit->setMinimumWidth(260);
  auto* fieldLabel = Named(new QLabel(label, this), label);
  fieldLabel->setBuddy(FNameEdit);
  // OK is the default button, so Enter presses it. Cancel is not auto-default, so giving Cancel
  // the focus does not turn Enter into Cancel.
  FOk->setDefault(true);
  FOk->setAutoDefault(true);
  FCancel->setAutoDefault(false);
  connect(FOk, &QPushButton::clicked, this, [this] {
    if (NameAccepted(FNameEdit->text())) accept();
  });
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(FOk);
  buttons->addWidget(FCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(FInfoRows);
  layout->addWidget(fieldLabel);
  layout->addWidget(FNameEdit);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // The window's size follows the layout, so rows that subclasses add to InfoRows grow it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The base version accepts every name.
bool TNameDialog::NameAccepted(const QString&) { return true; }

bool TNameDialog::AskName(QString& name) {
  FNameEdit->setText(name);
  FNameEdit->selectAll();
  FNameEdit->setFocus();
  if (exec() != QDialog::Accepted) return false;
  // The name is written back only on OK; on Cancel the caller's name is left unchanged.
  name = FNameEdit->text();
  return true;
}

}  // namespace verda::ui
