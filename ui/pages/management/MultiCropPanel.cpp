/*
 * Edits the crop paddock and, for each of the two crops, its crop-grazing record and the plant
 * parameter set in that crop's species slot on the paddock. ToControls copies the records and
 * paddock number into FRec and FPdk, and the bound controls read and write those copies through
 * FBound; FromControls stores them back. The parameter sets bypass FBound: activating a selector
 * loads the set straight into the paddock's slot. Edits are acted on only while FFormSet is set,
 * which ToControls clears while it fills the controls.
 */
#include "ui/pages/management/MultiCropPanel.h"

#include <filesystem>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "io/ParamSetKinds.h"
#include "ui/Prompter.h"
#include "ui/pages/PageParts.h"
#include "ui/pages/PaddocksPage.h"
#include "ui/pages/management/PanelWiring.h"

namespace verda::ui {

namespace {

// Crop c grows in species slot 6 + c of the crop paddock.
constexpr int CropSlot(int c) { return 6 + c; }

// Listed in the order of the harvest-option buttons built from them, one button per caption.
const QStringList CompletionCaptions = {"Graze at stem elongation", "Harvest at booting", "Harvest at soft dough",
                                        "Harvest at maturity"};

}  // namespace

// Every edit of a control bound through FBound calls UserChange.
TMultiCropPanel::TMultiCropPanel(QWidget* parent) : TManagementPanel(parent), FBound(this, [this] { UserChange(); }) {
  auto* v = new QVBoxLayout(this);
  QFormLayout* form = nullptr;
  auto* pdk = NewFormGroup("Crop paddock", form);
  // The range starts at 2, so paddock 1 cannot be chosen.
  form->addRow("Crop paddock:", FBound.Int("Crop paddock:", 2, MaxPaddocks, [this]() -> Integer& { return FPdk; }));
  form->addRow(new QLabel("The crop paddock cannot be paddock 1, the holding paddock."));
  v->addWidget(pdk);
  auto* h = new QHBoxLayout;
  for (int c = 1; c <= Crops; ++c) h->addWidget(BuildCrop(c));
  h->addStretch();
  v->addLayout(h);
  auto* note = new QLabel(
      "When both crops are implemented the second is sown on the day the first is completed. A cereal grazed "
      "before stem elongation is completed when that grazing ends.");
  note->setWordWrap(true);
  v->addWidget(note);
  v->addStretch();
}

QWidget* TMultiCropPanel::BuildCrop(int c) {
  const QString crop = QString("crop %1").arg(c);
  QFormLayout* form = nullptr;
  auto* box = NewFormGroup(QString("Crop %1").arg(c), form);
  // The lambda looks up FRec[c] on each call, so the bound controls always reach the record that
  // ToControls last copied in.
  auto rec = [this, c]() -> TCropGrazeParams& { return FRec[static_cast<std::size_t>(c)]; };
  form->addRow(FBound.Check(QString("Implement crop %1").arg(c), [rec]() -> bool& { return rec().ImplementGrazeCrop; }));
  TCropSets& sets = FSets[static_cast<std::size_t>(c)];
  sets.System = Named(new QComboBox, "System set, " + crop);
  sets.User = Named(new QComboBox, "User set, " + crop);
  sets.System->setMinimumWidth(150);
  sets.User->setMinimumWidth(150);
  form->addRow("System parameter set", sets.System);
  form->addRow("User parameter set", sets.User);
  // activated is emitted only for user choices, so the index changes made by FillSetLists and
  // ShowSets do not reach SetChosen.
  connect(sets.System, &QComboBox::activated, this, [this, c] { SetChosen(c, true); });
  connect(sets.User, &QComboBox::activated, this, [this, c] { SetChosen(c, false); });
  auto* sow = new QHBoxLayout;
  sow->addWidget(FBound.Int("Sowing day, " + crop, 1, 31, [rec]() -> Integer& { return rec().dy_sow; }));
  sow->addWidget(FBound.Month("Sowing month, " + crop, [rec]() -> Integer& { return rec().mn_sow; }));
  form->addRow("Sown on", sow);

  auto* cereal = new QLabel("Cereals");
  QFont bold = cereal->font();
  bold.setBold(true);
  cereal->setFont(bold);
  form->addRow(cereal);
  QCheckBox* early = FBound.Check("Implement crop grazing prior to stem elongation",
                                  [rec]() -> bool& { return rec().Include_graze; });
  // The crop is appended so that the two crops' check boxes, which share a caption, get different
  // accessible names.
  early->setAccessibleName(early->text() + ", " + crop);
  form->addRow(early);
  // Binds a Single field of crop c's record through a member pointer, so each mass row uses the
  // same range, step and unit.
  const auto mass = [&](const QString& caption, Single TCropGrazeParams::*field) {
    AddRow(form, caption,
           FBound.Float(caption + ", " + crop, 0, 50, 0.1f, tDMha, [rec, field]() -> Single& { return rec().*field; }),
           "t DM/ha");
  };
  mass("Graze from", &TCropGrazeParams::Wcrop_graze);
  mass("Grazing residual", &TCropGrazeParams::Wcrop_res);
  mass("After stem elongation graze to", &TCropGrazeParams::Wcrop_moveon);
  auto* completion = new QGroupBox("Crop completion");
  auto* cv = new QVBoxLayout(completion);
  QStringList captions;
  for (const QString& s : CompletionCaptions) captions << s;
  // The crop number in the group's name keeps the two crops' button groups apart.
  QButtonGroup* g = FBound.Radio(QString("RB_Harvest_option_crop%1").arg(c), captions,
                                 [rec]() -> Integer& { return rec().Harvest_option; }, this);
  for (QAbstractButton* b : g->buttons()) {
    b->setAccessibleName(b->text() + ", " + crop);
    cv->addWidget(b);
  }
  form->addRow(completion);

  auto* other = new QLabel("Other crops");
  other->setFont(bold);
  form->addRow(other);
  AddRow(form, "Graze after sowing",
         FBound.Int("Graze after sowing, " + crop, 0, 365, [rec]() -> Integer& { return rec().days2graze; }), "days");
  mass("Graze down to", &TCropGrazeParams::Wcrop_res_brassica);
  return box;
}

// The user list is read with the options' plant kind set to pkCrop, and the previous kind is
// restored afterwards. Item 0 of each list is a placeholder, so a system item's index equals the
// plant type it came from. User items are file names without folder or extension.
void TMultiCropPanel::FillSetLists() {
  const TKWPlant crops(0, pkCrop);
  const Integer kind = FOptions->PlantKind();
  FOptions->SetPlantKind(pkCrop);
  FOptions->SetUserPlantFileNames();
  const std::vector<std::string> users = FOptions->UserPlantFileNames();
  FOptions->SetPlantKind(kind);
  for (int c = 1; c <= Crops; ++c) {
    TCropSets& s = FSets[static_cast<std::size_t>(c)];
    // The blockers keep the clearing and refilling from emitting signals.
    const QSignalBlocker bs(s.System), bu(s.User);
    s.System->clear();
    s.System->addItem(SystemPlaceholder);
    for (std::size_t i = 1; i < crops.Names().size(); ++i) s.System->addItem(QString::fromStdString(crops.Names()[i]));
    s.User->clear();
    s.User->addItem(UserPlaceholder);
    for (const std::string& f : users) s.User->addItem(QString::fromStdString(std::filesystem::path(f).stem().string()));
  }
}

// A plant type of 0 or less counts as a user set: the system list then shows its placeholder and
// the user list looks for the set's first name. For example, plant type 3 in a list of five items
// selects item 3, and the user list shows its placeholder. A type beyond the list also falls back
// to the placeholder.
void TMultiCropPanel::ShowSets() {
  for (int c = 1; c <= Crops; ++c) {
    const TKWPlant& plant = FSim->Paddock(FPdk).Plant(CropSlot(c));
    TCropSets& s = FSets[static_cast<std::size_t>(c)];
    const bool user = plant.PlantType() <= 0;
    s.System->setCurrentIndex(user || plant.PlantType() >= s.System->count() ? 0 : plant.PlantType());
    const int u = user ? s.User->findText(QString::fromStdString(plant.Names().at(0))) : -1;
    // A name that is not found (-1) leaves the placeholder selected; so does a match on item 0.
    s.User->setCurrentIndex(u > 0 ? u : 0);
  }
}

// FFormSet stays cleared until the end, so the control updates made by Transfer do not run
// UserChange. The lists are filled before ShowSets, which indexes into them, and after FPdk is
// read, which ShowSets uses.
void TMultiCropPanel::ToControls() {
  FFormSet = false;
  for (int c = 1; c <= Crops; ++c) FRec[static_cast<std::size_t>(c)] = FSim->CropGrazeParams(c);
  FPdk = FSim->CropGrazePdk();
  FBound.Transfer(true);
  FillSetLists();
  ShowSets();
  FFormSet = true;
}

void TMultiCropPanel::FromControls() {
  FBound.Transfer(false);
  for (int c = 1; c <= Crops; ++c) FSim->SetCropGrazeParams(c, FRec[static_cast<std::size_t>(c)]);
  FSim->SetCropGrazePdk(FPdk);
}

// Picking a placeholder does nothing. FromControls runs first, so pending edits are stored before
// the set is assigned to the slot on paddock FPdk.
void TMultiCropPanel::SetChosen(int c, bool system) {
  if (!FFormSet) return;
  TCropSets& s = FSets[static_cast<std::size_t>(c)];
  QComboBox* chosen = system ? s.System : s.User;
  if (chosen->currentIndex() <= 0) return;
  FromControls();
  // A system set is built from its list index. A user set starts from index 0 and is then loaded
  // from its file.
  TKWPlant plant(system ? chosen->currentIndex() : 0, pkCrop);
  if (!system) {
    using Traits = TSetKindTraits<TKWPlant>;
    const std::string name = chosen->currentText().toStdString();
    const Integer kind = FOptions->PlantKind();
    FOptions->SetPlantKind(pkCrop);
    TFileProps props;
    std::string error;
    // The plant kind is pkCrop only for this load and is restored whether or not the load
    // succeeds.
    const bool ok = Traits::Load(Traits::FullName(*FOptions, name), props, plant, &error);
    FOptions->SetPlantKind(kind);
    if (!ok) {
      Prompter::Current().Message(TMessageKind::Error,
                                  QString(Traits::OpenError) + ":\n\r\n\r" + QString::fromStdString(name));
      // After a failed load, both selectors go back to the set the slot still holds.
      ShowSets();
      return;
    }
    MakeUserSet(plant, name);
  }
  FSim->Paddock(FPdk).Plant(CropSlot(c)).Assign(&plant);
  (system ? s.User : s.System)->setCurrentIndex(0);
  emit Changed();
}

// When the edit changed the crop paddock, the selectors are refilled from the new paddock's slots,
// with FFormSet cleared so that this causes no further changes.
void TMultiCropPanel::UserChange() {
  if (!FFormSet) return;
  const Integer pdk = FPdk;
  FromControls();
  if (FPdk != pdk) {
    FFormSet = false;
    ShowSets();
    FFormSet = true;
  }
  emit Changed();
}

}  // namespace verda::ui
