// Multiple-paddock crops: the paddock that carries forage crops and, for the first and second crop,
// its parameter set, sowing date, grazing before stem elongation and how the crop is completed.
#pragma once

#include <array>

#include "ui/pages/management/BoundControls.h"
#include "ui/pages/management/ManagementPanel.h"

class QComboBox;

namespace verda::ui {

class TMultiCropPanel : public TManagementPanel {
  Q_OBJECT

 public:
  static constexpr int Crops = 2;

  explicit TMultiCropPanel(QWidget* parent = nullptr);

  void ToControls() override;
  void FromControls() override;

 private:
  struct TCropSets {
    QComboBox* System = nullptr;
    QComboBox* User = nullptr;
  };

  QWidget* BuildCrop(int c);
  void FillSetLists();
  void ShowSets();
  // A choice in one selector of crop c's pair: its slot on the crop paddock takes the chosen set
  // and the other selector shows its placeholder.
  void SetChosen(int c, bool system);
  void UserChange();

  TBoundControls FBound;
  std::array<TCropGrazeParams, Crops + 1> FRec{};  // entry 0 unused
  Integer FPdk = 2;
  std::array<TCropSets, Crops + 1> FSets{};
};

}  // namespace verda::ui
