// "Milk units": milk shown as energy-corrected litres or as milk solids, two boxes of which at most
// one is checked.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace verda::ui {

class TFrmMilkUnits : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmMilkUnits(QWidget* parent = nullptr);

  // Checks the box of MilkUnits_L (true: litres) and shows the window; on OK MilkUnits_L becomes
  // whether litres are checked and true is returned; Cancel returns false and changes nothing.
  bool execute(bool& MilkUnits_L);

  QCheckBox* LitresBox() const { return FLitres; }
  QCheckBox* SolidsBox() const { return FSolids; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }

 private:
  QCheckBox* FLitres;
  QCheckBox* FSolids;
  QPushButton* FOk;
  QPushButton* FCancel;
};

}  // namespace verda::ui
