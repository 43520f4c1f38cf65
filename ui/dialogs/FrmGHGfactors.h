// "GHG coefficients": the mass-based 100-year global-warming potentials that turn the methane and
// nitrous oxide emitted into CO2 equivalents.
#pragma once

#include <QDialog>

#include "farm/KWSimTypes.h"

class QDoubleSpinBox;
class QPushButton;

namespace verda::ui {

inline constexpr const char* CaptionCH4toCO2e = "CO2 equivalent for methane, kg CO2e / kg CH4 (100-year GWP)";
inline constexpr const char* CaptionN2OtoCO2e = "CO2 equivalent for nitrous oxide, kg CO2e / kg N2O (100-year GWP)";
inline constexpr const char* ExplainCH4 =
    "The CO2 equivalent coefficient converts atmospheric CH4 emissions to CO2e on a mass basis.";
inline constexpr const char* ExplainN2O =
    "The CO2 equivalent coefficient converts atmospheric N2O emissions to CO2e on a mass basis.";

class TFrmGHGfactors : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmGHGfactors(QWidget* parent = nullptr);

  // Shows the two factors; on OK writes them back and returns true (the caller then stores them in
  // the simulation and recomputes the CO2e results); Cancel returns false and changes nothing.
  bool execute(TGHGfactors& GHGfactors);

  QDoubleSpinBox* CH4Edit() const { return FCH4; }
  QDoubleSpinBox* N2OEdit() const { return FN2O; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }

 private:
  QDoubleSpinBox* FCH4;
  QDoubleSpinBox* FN2O;
  QPushButton* FOk;
  QPushButton* FCancel;
};

}  // namespace verda::ui
