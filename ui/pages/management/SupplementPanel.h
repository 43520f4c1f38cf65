// Supplement composition: fibre (NDF), protein and fibre digestibility of the forage, concentrate
// and mixed-ration supplements offered to every mob.
#pragma once

#include <array>

#include "ui/pages/management/ManagementPanel.h"

namespace verda::ui {

class TSSpinEdit;

class TSupplementPanel : public TManagementPanel {
  Q_OBJECT

 public:
  explicit TSupplementPanel(QWidget* parent = nullptr);

  void ToControls() override;
  void FromControls() override;

 private:
  enum TSupp { suForage, suConc, suMR, suCount };
  struct TRow {
    TSSpinEdit* fF = nullptr;
    TSSpinEdit* fP = nullptr;
    TSSpinEdit* digF = nullptr;
  };

  void UserChange();

  std::array<TRow, suCount> FRows{};
};

}  // namespace verda::ui
