/*
 * Offers two check boxes that exclude each other: checking one unchecks the other through the
 * toggle handlers. execute sets them from the flag it is given. On OK it reads only the litres
 * box, so leaving both unchecked gives false, the same result as milk solids.
 */
#include "ui/dialogs/FrmMilkUnits.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"

namespace verda::ui {

TFrmMilkUnits::TFrmMilkUnits(QWidget* parent)
    : QDialog(parent),
      FLitres(Named(new QCheckBox(QStringLiteral("Energy corrected litres, L"), this),
                    QStringLiteral("Energy corrected litres, L"))),
      FSolids(Named(new QCheckBox(QStringLiteral("Milk solids"), this), QStringLiteral("Milk solids"))),
      FOk(Named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OK"))),
      FCancel(Named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("Cancel"))) {
  setWindowTitle(QStringLiteral("Milk units"));
  setAccessibleName(windowTitle());
  // Checking one box unchecks the other; both may be left unchecked.
  connect(FLitres, &QCheckBox::toggled, this, [this](bool on) {
    if (on) FSolids->setChecked(false);
  });
  connect(FSolids, &QCheckBox::toggled, this, [this](bool on) {
    if (on) FLitres->setChecked(false);
  });
  auto* buttons = NewOkCancelRow(*this, FOk, FCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FLitres);
  layout->addWidget(FSolids);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TFrmMilkUnits::execute(bool& MilkUnits_L) {
  FLitres->setChecked(MilkUnits_L);
  // Setting both boxes leaves exactly one checked, whichever value is passed in.
  FSolids->setChecked(!MilkUnits_L);
  if (exec() != QDialog::Accepted) return false;
  // Both boxes unchecked gives false here.
  MilkUnits_L = FLitres->isChecked();
  return true;
}

}  // namespace verda::ui
