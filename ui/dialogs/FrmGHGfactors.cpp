#include "ui/dialogs/FrmGHGfactors.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"

namespace verda::ui {

namespace {

QDoubleSpinBox* FactorEdit(QWidget* parent, const QString& caption) {
  auto* edit = Named(new QDoubleSpinBox(parent), caption);
  edit->setRange(0, 100000);
  edit->setDecimals(2);
  edit->setSingleStep(1);
  edit->setMaximumWidth(120);
  return edit;
}

void AddFactor(QVBoxLayout* layout, QWidget* parent, const QString& caption, QDoubleSpinBox* edit,
               const QString& explanation) {
  auto* label = Named(new QLabel(caption, parent), caption);
  label->setBuddy(edit);
  auto* note = Named(new QLabel(explanation, parent), explanation);
  note->setWordWrap(true);
  QFont small = note->font();
  small.setItalic(true);
  note->setFont(small);
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addWidget(note);
  layout->addSpacing(10);
}

}  // namespace

TFrmGHGfactors::TFrmGHGfactors(QWidget* parent)
    : QDialog(parent),
      FCH4(FactorEdit(this, CaptionCH4toCO2e)),
      FN2O(FactorEdit(this, CaptionN2OtoCO2e)),
      FOk(Named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OK"))),
      FCancel(Named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("Cancel"))) {
  setWindowTitle(QStringLiteral("GHG coefficients"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  AddFactor(layout, this, CaptionCH4toCO2e, FCH4, ExplainCH4);
  AddFactor(layout, this, CaptionN2OtoCO2e, FN2O, ExplainN2O);
  FOk->setDefault(true);
  connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(FOk);
  buttons->addWidget(FCancel);
  layout->addLayout(buttons);
  setMinimumWidth(480);
}

bool TFrmGHGfactors::execute(TGHGfactors& GHGfactors) {
  FCH4->setValue(GHGfactors.CH4toCO2e);
  FN2O->setValue(GHGfactors.N2OtoCO2e);
  if (exec() != QDialog::Accepted) return false;
  GHGfactors.CH4toCO2e = static_cast<Single>(FCH4->value());
  GHGfactors.N2OtoCO2e = static_cast<Single>(FN2O->value());
  return true;
}

}  // namespace verda::ui
