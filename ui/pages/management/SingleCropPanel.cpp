/*
 * Edits the crop of the single paddock. Two selectors offer the built-in crop sets and the user's
 * crop files, and a choice rebuilds the paddock's crop slot from that set. The sowing date and
 * harvest residual go through the simulation's single-paddock crop parameters. FFormSet guards the
 * handlers while controls are filled, and showEvent refreshes the selectors because the single
 * paddock can change on another page.
 */
#include "ui/pages/management/SingleCropPanel.h"

#include <filesystem>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "io/ParamSetFilesLibrary.h"
#include "io/ParamSetKinds.h"
#include "ui/Prompter.h"
#include "ui/pages/PageParts.h"
#include "ui/pages/PaddocksPage.h"
#include "ui/pages/management/PanelControls.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

namespace {

// The single paddock's crop grows in its first crop slot.
constexpr Integer CropSlot = 6;

}  // namespace

TSingleCropPanel::TSingleCropPanel(QWidget* parent) : TManagementPanel(parent) {
  auto* v = new QVBoxLayout(this);
  QFormLayout* form = nullptr;
  auto* crop = NewFormGroup("Crop of the single paddock", form);
  CoB_SysCrop = Named(new QComboBox, "System crop set");
  CoB_UserCrop = Named(new QComboBox, "User crop set");
  CoB_SysCrop->setMinimumWidth(170);
  CoB_UserCrop->setMinimumWidth(170);
  auto* pair = new QHBoxLayout;
  pair->addWidget(CoB_SysCrop);
  pair->addWidget(CoB_UserCrop);
  pair->addStretch();
  form->addRow("Crop parameter set", pair);
  form->addRow("Sowing date", NewDayMonth("Sowing date", ISE_dy_sow, CoB_mn_sow));
  SSE_Residual = NewSSE("Harvest residual", 0, 10, 0.1f);
  SSE_Residual->setObjectName("SSE_Residual");
  AddRow(form, "Harvest residual", SSE_Residual, "t DM/ha");
  auto* note = new QLabel(
      "The crop is sown every year on the sowing date and harvested when it reaches maturity, down to the "
      "harvest residual.");
  note->setWordWrap(true);
  form->addRow(note);
  v->addWidget(crop);
  v->addStretch();

  connect(CoB_SysCrop, &QComboBox::activated, this, [this] { CropChosen(true); });
  connect(CoB_UserCrop, &QComboBox::activated, this, [this] { CropChosen(false); });
  connect(CoB_mn_sow, &QComboBox::activated, this, [this] { UserChange(); });
  OnSpinEdit(ISE_dy_sow, this, [this] { UserChange(); });
  OnSpinEdit(SSE_Residual, this, [this] { UserChange(); });
}

void TSingleCropPanel::CropToControls() {
  const TKWPlant crops(0, pkCrop);
  {
    const QSignalBlocker b(CoB_SysCrop);
    CoB_SysCrop->clear();
    CoB_SysCrop->addItem(SystemPlaceholder);
    // Names index 0 is skipped and the placeholder takes combo index 0, so combo index i is system
    // crop i; for example, plant type 3 shows at index 3.
    for (std::size_t i = 1; i < crops.Names().size(); ++i) CoB_SysCrop->addItem(QString::fromStdString(crops.Names()[i]));
  }
  {
    const QSignalBlocker b(CoB_UserCrop);
    CoB_UserCrop->clear();
    CoB_UserCrop->addItem(UserPlaceholder);
    // User sets are listed by file stem, with folder and extension removed; that stem is also the
    // name looked up when one is chosen.
    for (const std::string& f : FOptions->UserCropFileNames())
      CoB_UserCrop->addItem(QString::fromStdString(std::filesystem::path(f).stem().string()));
  }
  const TKWPlant& plant = FSim->Paddock(FSim->Single_pdk()).Plant(CropSlot);
  // A plant type of zero or less marks a crop taken from a user set, and the system selector then
  // shows its placeholder.
  const bool user = plant.PlantType() <= 0;
  CoB_SysCrop->setCurrentIndex(user ? 0 : plant.PlantType());
  const int u = user ? CoB_UserCrop->findText(QString::fromStdString(plant.Names().at(0))) : 0;
  // findText gives -1 when the crop's name is not among the user files; that case and a system
  // crop both show the user placeholder.
  CoB_UserCrop->setCurrentIndex(u > 0 ? u : 0);
}

void TSingleCropPanel::ToControls() {
  FFormSet = false;
  CropToControls();
  TSP_CropParams c = FSim->SP_CropParams();
  TranInt(c.dy_sow, ISE_dy_sow, true);
  TranMonth(c.mn_sow, CoB_mn_sow, true);
  TranFloat(c.Residual, SSE_Residual, true, tDMha);
  FFormSet = true;
}

void TSingleCropPanel::FromControls() {
  TSP_CropParams c = FSim->SP_CropParams();
  TranInt(c.dy_sow, ISE_dy_sow, false);
  TranMonth(c.mn_sow, CoB_mn_sow, false);
  TranFloat(c.Residual, SSE_Residual, false, tDMha);
  FSim->SetSP_CropParams(c);
}

void TSingleCropPanel::showEvent(QShowEvent* event) {
  TManagementPanel::showEvent(event);
  if (FSim == nullptr) return;
  // The loading flag is saved and restored, so this refresh neither fires the handlers nor enables
  // them early.
  const bool was = FFormSet;
  FFormSet = false;
  CropToControls();
  FFormSet = was;
}

void TSingleCropPanel::CropChosen(bool system) {
  if (!FFormSet) return;
  QComboBox* chosen = system ? CoB_SysCrop : CoB_UserCrop;
  // Choosing a placeholder changes nothing.
  if (chosen->currentIndex() <= 0) return;
  // Pending sowing date and residual edits are stored before the crop changes.
  FromControls();
  TKWPlant crop(system ? chosen->currentIndex() : 0, pkCrop);
  if (!system) {
    // The library's plant kind chooses its folder; the pasture pages expect it back as it was.
    const Integer kind = FOptions->PlantKind();
    FOptions->SetPlantKind(pkCrop);
    const std::string name = chosen->currentText().toStdString();
    TFileProps props;
    std::string error;
    using Traits = TSetKindTraits<TKWPlant>;
    const bool loaded = Traits::Load(Traits::FullName(*FOptions, name), props, crop, &error);
    // The plant kind is restored before the result is checked, so both the failure and the success
    // path leave it as it was.
    FOptions->SetPlantKind(kind);
    if (!loaded) {
      Prompter::Current().Message(TMessageKind::Error,
                                  QString(Traits::OpenError) + ":\n\r\n\r" + QString::fromStdString(name));
      // After a failed load the selectors are reset to show the crop the slot still holds.
      CropToControls();
      return;
    }
    MakeUserSet(crop, name);
  }
  // The rebuilt crop replaces the one in the single paddock's crop slot, and the other selector
  // shows its placeholder so only one selector names the crop.
  FSim->Paddock(FSim->Single_pdk()).Plant(CropSlot).Assign(&crop);
  (system ? CoB_UserCrop : CoB_SysCrop)->setCurrentIndex(0);
  emit Changed();
}

void TSingleCropPanel::UserChange() {
  if (!FFormSet) return;
  FromControls();
  emit Changed();
}

}  // namespace verda::ui
