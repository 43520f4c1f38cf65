// "GHG coefficients": the mass-based 100-year global-warming potentials that turn the methane and
// nitrous oxide emitted into CO2 equivalents, typed or taken from a named assessment report.
#pragma once

#include <QDialog>

#include "farm/KWSimTypes.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace verda::ui {

class TFrmGHGfactors : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmGHGfactors(QWidget* parent = nullptr);

  // Shows the two factors; on OK writes them back and returns true (the caller then stores them in
  // the simulation and recomputes the CO2e results); Cancel returns false and changes nothing.
  bool execute(TGHGfactors& GHGfactors);

  // "Preset:": the assessment reports' factors, then "Custom" for any other values.
  QComboBox* PresetBox() const { return FPreset; }
  QDoubleSpinBox* CH4Edit() const { return FCH4; }
  QDoubleSpinBox* N2OEdit() const { return FN2O; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }

 private:
  void ShowPresetOfFields();

  QComboBox* FPreset;
  QLabel* FSource;
  QDoubleSpinBox* FCH4;
  QDoubleSpinBox* FN2O;
  QPushButton* FOk;
  QPushButton* FCancel;
};

}  // namespace verda::ui
