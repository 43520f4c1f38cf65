/*
 * A three-column page edits the paddock part of a TKWsim: the run paddocks on the left, one edited
 * paddock in the middle and the copy panel on the right. Attach must come before ToControls.
 * ToControls fills the set lists and controls with FFormSet false, so the change signals raised
 * while filling are ignored. Afterwards each user edit goes through UserChange, which writes the
 * controls back with FromControls and emits Changed. Choosing a parameter set builds a new plant,
 * water or nutrient component from a system number or a user file and assigns it into the edited
 * paddock. Switching the edited paddock first saves the controls into the paddock being left.
 */
#include "ui/pages/PaddocksPage.h"

#include <filesystem>
#include <memory>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "io/ParamSetKinds.h"
#include "ui/Prompter.h"
#include "ui/dialogs/FrmCopyMsg.h"
#include "ui/pages/PageParts.h"

namespace verda::ui {

namespace {

// Item p - 1 stands for paddock p; every loop over the lists on this page relies on that.
QListWidget* NewCheckList(const QString& caption) {
  auto* l = Named(new QListWidget, caption);
  for (int p = 1; p <= MaxPaddocks; ++p) {
    auto* item = new QListWidgetItem(QString("Paddock %1").arg(p), l);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  return l;
}

void Fill(QComboBox* box, const QString& placeholder, const std::vector<std::string>& names) {
  // The blocker keeps clearing and refilling from emitting index signals. With the placeholder at
  // index 0, system set number i sits at index i.
  const QSignalBlocker b(box);
  box->clear();
  box->addItem(placeholder);
  for (const std::string& n : names) box->addItem(QString::fromStdString(n));
}

// The set names of a library list of file names (their extensions dropped).
std::vector<std::string> SetNames(const std::vector<std::string>& files) {
  std::vector<std::string> names;
  // stem drops the directory and the extension, so "sets/Mine.prm" becomes "Mine".
  for (const std::string& f : files) names.push_back(std::filesystem::path(f).stem().string());
  return names;
}

// Shows name in the selector, or its placeholder when the selector does not list it.
void Show(QComboBox* box, const std::string& name) {
  // findText gives -1 for a missing name; any index of 0 or below shows the placeholder.
  const int i = box->findText(QString::fromStdString(name));
  box->setCurrentIndex(i > 0 ? i : 0);
}

// Traits for the component type supply the full file name and the loader. On failure an error
// naming the set is shown and false is returned. On success the component is passed to MakeUserSet
// with the set name.
template <typename C>
bool LoadUserSet(TVDFrmOptions& options, const std::string& name, C& component) {
  using Traits = TSetKindTraits<C>;
  TFileProps props;
  std::string error;
  if (!Traits::Load(Traits::FullName(options, name), props, component, &error)) {
    Prompter::Current().Message(TMessageKind::Error, QString(Traits::OpenError) + ":\n\r\n\r" +
                                                         QString::fromStdString(name));
    return false;
  }
  MakeUserSet(component, name);
  return true;
}

}  // namespace

TPaddocksPage::TPaddocksPage(QWidget* parent) : QWidget(parent) {
  auto* h = new QHBoxLayout(this);
  h->addWidget(BuildRunPaddocks());
  // The middle column takes the spare width.
  h->addWidget(BuildEdited(), 1);
  h->addWidget(BuildCopy());
}

QWidget* TPaddocksPage::BuildRunPaddocks() {
  auto* box = new QGroupBox("Paddocks simulated");
  auto* v = new QVBoxLayout(box);
  QFormLayout* form = nullptr;
  auto* single = NewFormGroup("Single paddock runs", form);
  ISE_Single_pdk = NewISE("Paddock:", 1, MaxPaddocks);
  form->addRow("Paddock:", ISE_Single_pdk);
  v->addWidget(single);
  auto* multi = new QGroupBox("Multiple paddock runs");
  auto* mv = new QVBoxLayout(multi);
  ChB_AllPaddocks = Named(new QCheckBox("All paddocks"), "All paddocks");
  CLB_ImplementPaddock = NewCheckList("Paddocks simulated");
  CLB_ImplementPaddock->setMinimumWidth(150);
  Lbl_PdkCount = new QLabel;
  mv->addWidget(ChB_AllPaddocks);
  mv->addWidget(CLB_ImplementPaddock, 1);
  mv->addWidget(Lbl_PdkCount);
  v->addWidget(multi, 1);

  // An exit or a step of the single-paddock spin edit counts as a user edit.
  for (auto sig : {&TISpinEdit::OnExit, &TISpinEdit::OnUpClick, &TISpinEdit::OnDownClick})
    connect(ISE_Single_pdk, sig, this, [this] { UserChange(); });
  connect(CLB_ImplementPaddock, &QListWidget::itemChanged, this, [this] {
    ShowCountAndArea();
    UserChange();
  });
  connect(ChB_AllPaddocks, &QCheckBox::clicked, this, [this](bool all) {
    {
      // Without the blocker, each of the MaxPaddocks items would fire itemChanged; the count and
      // the change are handled once after the loop instead.
      const QSignalBlocker b(CLB_ImplementPaddock);
      for (int i = 0; i < CLB_ImplementPaddock->count(); ++i)
        CLB_ImplementPaddock->item(i)->setCheckState(all ? Qt::Checked : Qt::Unchecked);
    }
    ShowCountAndArea();
    UserChange();
  });
  return box;
}

QWidget* TPaddocksPage::BuildEdited() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(0, 0, 0, 0);
  QFormLayout* form = nullptr;
  auto* pdk = NewFormGroup("Paddock being edited", form);
  ISE_pdk_edit = NewISE("Paddock to edit:", 1, MaxPaddocks);
  SSE_area = NewSSE("Area", 0.01f, 100000, 0.1f);
  form->addRow("Paddock to edit:", ISE_pdk_edit);
  AddRow(form, "Area", SSE_area, "ha");
  v->addWidget(pdk);

  auto* plants = new QGroupBox("Pasture species");
  auto* g = new QGridLayout(plants);
  g->addWidget(new QLabel("System parameter set"), 0, 2);
  g->addWidget(new QLabel("User parameter set"), 0, 3);
  // Grid row k + 1 holds slot k; its columns are label, Implement, system set and user set.
  // PlantChosen is given the 1-based slot.
  for (int k = 0; k < PastureSlots; ++k) {
    TSlotRow& r = FSlots[static_cast<std::size_t>(k)];
    const QString n = QString::number(k + 1);
    g->addWidget(new QLabel("Species " + n), k + 1, 0);
    r.Implement = Named(new QCheckBox("Implement"), "Implement species " + n);
    r.System = Named(new QComboBox, "System set, species " + n);
    r.User = Named(new QComboBox, "User set, species " + n);
    r.System->setMinimumWidth(160);
    r.User->setMinimumWidth(160);
    g->addWidget(r.Implement, k + 1, 1);
    g->addWidget(r.System, k + 1, 2);
    g->addWidget(r.User, k + 1, 3);
    connect(r.Implement, &QCheckBox::toggled, this, [this] { UserChange(); });
    // activated fires only on user choices, so setCurrentIndex calls made while filling never
    // reach PlantChosen.
    connect(r.System, &QComboBox::activated, this, [this, k] { PlantChosen(k + 1, true); });
    connect(r.User, &QComboBox::activated, this, [this, k] { PlantChosen(k + 1, false); });
  }
  g->setColumnStretch(4, 1);
  v->addWidget(plants);

  auto* trees = new QGroupBox("Trees");
  auto* th = new QHBoxLayout(trees);
  ChB_ImplementTree = Named(new QCheckBox("Implement tree ground cover, %:"), "Implement tree ground cover, %:");
  SSE_TreeCover = NewSSE("Tree ground cover, %", 0, 100, 1);
  th->addWidget(ChB_ImplementTree);
  th->addWidget(SSE_TreeCover);
  th->addStretch();
  v->addWidget(trees);

  auto* water = NewFormGroup("Soil hydraulic properties", form);
  CoB_SysWater = Named(new QComboBox, "System soil hydraulic set");
  CoB_UserWater = Named(new QComboBox, "User soil hydraulic set");
  auto* wrow = new QHBoxLayout;
  wrow->addWidget(CoB_SysWater);
  wrow->addWidget(CoB_UserWater);
  wrow->addStretch();
  form->addRow("Parameter set", wrow);
  SSE_LatFlowLength = NewSSE("Profile length, m", 1, 10000, 1);
  SSE_inclination = NewSSE("Profile inclination, %", 0, 100, 0.1f);
  form->addRow("Profile length, m", SSE_LatFlowLength);
  form->addRow("Profile inclination, %", SSE_inclination);
  v->addWidget(water);

  auto* nutrient = NewFormGroup("Soil organic matter and nutrients", form);
  CoB_SysNutrient = Named(new QComboBox, "System soil nutrient set");
  CoB_UserNutrient = Named(new QComboBox, "User soil nutrient set");
  auto* nrow = new QHBoxLayout;
  nrow->addWidget(CoB_SysNutrient);
  nrow->addWidget(CoB_UserNutrient);
  nrow->addStretch();
  form->addRow("Parameter set", nrow);
  v->addWidget(nutrient);
  v->addStretch();

  for (auto sig : {&TISpinEdit::OnExit, &TISpinEdit::OnUpClick, &TISpinEdit::OnDownClick})
    connect(ISE_pdk_edit, sig, this, [this] {
      // A switch happens only after filling and only when the number actually changes. SetPdkEdit
      // then saves the old paddock before showing the new one.
      if (FFormSet && ISE_pdk_edit->Value() != FPdkEdit) SetPdkEdit(ISE_pdk_edit->Value());
    });
  // These edits also refresh the count line, because the edited paddock's area adds to the total.
  for (TSSpinEdit* e : {SSE_area, SSE_TreeCover, SSE_LatFlowLength, SSE_inclination})
    for (auto sig : {&TSSpinEdit::OnExit, &TSSpinEdit::OnUpClick, &TSSpinEdit::OnDownClick})
      connect(e, sig, this, [this] {
        UserChange();
        ShowCountAndArea();
      });
  connect(ChB_ImplementTree, &QCheckBox::toggled, this, [this] { UserChange(); });
  connect(CoB_SysWater, &QComboBox::activated, this, [this] { WaterChosen(true); });
  connect(CoB_UserWater, &QComboBox::activated, this, [this] { WaterChosen(false); });
  connect(CoB_SysNutrient, &QComboBox::activated, this, [this] { NutrientChosen(true); });
  connect(CoB_UserNutrient, &QComboBox::activated, this, [this] { NutrientChosen(false); });
  return page;
}

QWidget* TPaddocksPage::BuildCopy() {
  auto* box = new QGroupBox("Copy to:");
  auto* v = new QVBoxLayout(box);
  ChB_CopyPlants = Named(new QCheckBox("Plants"), "Plants");
  ChB_CopyWater = Named(new QCheckBox("Soil hydraulic properties"), "Soil hydraulic properties");
  ChB_CopyNutrient = Named(new QCheckBox("Soil OM and nutrients"), "Soil OM and nutrients");
  ChB_CopyArea = Named(new QCheckBox("Area"), "Area");
  for (QCheckBox* c : {ChB_CopyPlants, ChB_CopyWater, ChB_CopyNutrient, ChB_CopyArea}) v->addWidget(c);
  CLB_CopyTo = NewCheckList("Copy to paddocks");
  CLB_CopyTo->setMinimumWidth(150);
  v->addWidget(CLB_CopyTo, 1);
  Btn_CopyPdk = Named(new QPushButton("Copy"), "Copy");
  v->addWidget(Btn_CopyPdk);
  connect(Btn_CopyPdk, &QPushButton::clicked, this, [this] { CopyPaddock(); });
  return box;
}

void TPaddocksPage::Attach(TKWsim& sim, TVDFrmOptions& options) {
  // Pointers are kept but not owned; the objects must outlive the page.
  FSim = &sim;
  FOptions = &options;
}

void TPaddocksPage::FillSetLists() {
  FOptions->SetPlantKind(pkPasture);
  const TKWPlant pasture(0, pkPasture);
  // Entry 0 of the names is skipped so that system plant type i lands at selector index i.
  const std::vector<std::string> systemPlants(pasture.Names().begin() + 1, pasture.Names().end());
  for (TSlotRow& r : FSlots) {
    Fill(r.System, SystemPlaceholder, systemPlants);
    // Every slot gets the same user file list.
    Fill(r.User, UserPlaceholder, SetNames(FOptions->UserPlantFileNames()));
  }
  std::vector<std::string> waters;
  // Water type names are read from 1 until an empty name ends the list.
  for (Integer i = 1; !TKWwater::WaterTypeName(i).empty(); ++i) waters.emplace_back(TKWwater::WaterTypeName(i));
  Fill(CoB_SysWater, SystemPlaceholder, waters);
  Fill(CoB_UserWater, UserPlaceholder, SetNames(FOptions->UserWaterFileNames()));
  // Three built-in nutrient sets, Names[1] to Names[3], become indices 1 to 3.
  Fill(CoB_SysNutrient, SystemPlaceholder, {TKWnutrient::Names + 1, TKWnutrient::Names + 4});
  Fill(CoB_UserNutrient, UserPlaceholder, SetNames(FOptions->UserNutrientFileNames()));
}

void TPaddocksPage::ToControls() {
  FFormSet = false;
  // The lists must be filled before PaddockToControls sets indices into them.
  FillSetLists();
  ISE_Single_pdk->SetValue(FSim->Single_pdk());
  {
    const QSignalBlocker b(CLB_ImplementPaddock);
    for (int p = 1; p <= MaxPaddocks; ++p)
      CLB_ImplementPaddock->item(p - 1)->setCheckState(FSim->ImplementPaddock(p) ? Qt::Checked : Qt::Unchecked);
  }
  PaddockToControls();
  FFormSet = true;
}

void TPaddocksPage::PaddockToControls() {
  // FFormSet is saved and restored, so this works both inside ToControls (false) and after filling
  // (true), without acting on the signals it raises.
  const bool was = FFormSet;
  FFormSet = false;
  const TKWPaddock& pdk = FSim->Paddock(FPdkEdit);
  ISE_pdk_edit->SetValue(FPdkEdit);
  SSE_area->SetValue(pdk.Params().area);
  for (int k = 1; k <= PastureSlots; ++k) {
    TSlotRow& r = FSlots[static_cast<std::size_t>(k - 1)];
    const TKWPlant& plant = pdk.Plant(k);
    r.Implement->setChecked(pdk.Implement_ps(k));
    // A plant type of 0 or below marks a user set. Its name, Names().at(0), is shown in the user
    // selector, and the system selector shows the placeholder.
    const bool user = plant.PlantType() <= 0;
    r.System->setCurrentIndex(user ? 0 : plant.PlantType());
    Show(r.User, user ? plant.Names().at(0) : std::string());
  }
  ChB_ImplementTree->setChecked(pdk.Params().ImplementTree);
  // Tree cover and inclination are stored as fractions and shown as percentages, so 0.25 is shown
  // as 25.
  SSE_TreeCover->SetValue(pdk.Params().TreeCover * 100);
  const TKWwater& w = pdk.Water();
  CoB_SysWater->setCurrentIndex(w.WaterType() > 0 ? w.WaterType() : 0);
  Show(CoB_UserWater, w.WaterType() <= 0 ? w.UserSetName() : std::string());
  SSE_LatFlowLength->SetValue(pdk.Params().LatFlowLength);
  SSE_inclination->SetValue(pdk.Params().inclination * 100);
  const TKWnutrient& n = pdk.Nutrient();
  CoB_SysNutrient->setCurrentIndex(n.NutrientType() > 0 ? n.NutrientType() : 0);
  Show(CoB_UserNutrient, n.NutrientType() <= 0 ? n.UserSetName() : std::string());
  ShowCountAndArea();
  FFormSet = was;
}

void TPaddocksPage::SetPdkEdit(Integer pdk) {
  // Numbers outside 1..MaxPaddocks are ignored.
  if (pdk < 1 || pdk > MaxPaddocks) return;
  // The controls still hold the old paddock, so they are saved into it before FPdkEdit moves.
  if (FFormSet) FromControls();
  FPdkEdit = pdk;
  PaddockToControls();
}

void TPaddocksPage::FromControls() {
  FSim->SetSingle_pdk(ISE_Single_pdk->Value());
  for (int p = 1; p <= MaxPaddocks; ++p)
    FSim->SetImplementPaddock(p, CLB_ImplementPaddock->item(p - 1)->checkState() == Qt::Checked);
  TKWPaddock& pdk = FSim->Paddock(FPdkEdit);
  TPaddockParams par = pdk.Params();
  par.area = SSE_area->Value();
  par.ImplementTree = ChB_ImplementTree->isChecked();
  // Dividing by 100 turns the shown percentage back into the stored fraction.
  par.TreeCover = SSE_TreeCover->Value() / 100;
  par.LatFlowLength = SSE_LatFlowLength->Value();
  par.inclination = SSE_inclination->Value() / 100;
  pdk.SetParams(par);
  // SetImplement_ps is called only for slots whose flag actually changed.
  for (int k = 1; k <= PastureSlots; ++k)
    if (pdk.Implement_ps(k) != FSlots[static_cast<std::size_t>(k - 1)].Implement->isChecked())
      pdk.SetImplement_ps(FSlots[static_cast<std::size_t>(k - 1)].Implement->isChecked(), k);
}

void TPaddocksPage::ShowCountAndArea() {
  int n = 0;
  double area = 0;
  for (int p = 1; p <= MaxPaddocks; ++p)
    if (CLB_ImplementPaddock->item(p - 1)->checkState() == Qt::Checked) {
      ++n;
      // The edited paddock's area comes from its spin edit, which may be ahead of the simulation.
      // With paddocks 1 and 3 checked, paddock 1 edited at 12.5 and paddock 3 at 4, this shows
      // "Paddocks: 2" and "Total area: 16.5 ha".
      area += p == FPdkEdit ? SSE_area->Value() : FSim->Paddock(p).Params().area;
    }
  Lbl_PdkCount->setText(QString("Paddocks: %1\nTotal area: %2 ha").arg(n).arg(area, 0, 'f', 1));
  const QSignalBlocker b(ChB_AllPaddocks);
  // All paddocks stays checked exactly when every paddock is.
  ChB_AllPaddocks->setChecked(n == MaxPaddocks);
}

void TPaddocksPage::UserChange() {
  if (!FFormSet) return;
  FromControls();
  emit Changed();
}

void TPaddocksPage::PlantChosen(int slot, bool system) {
  if (!FFormSet) return;
  TSlotRow& r = FSlots[static_cast<std::size_t>(slot - 1)];
  QComboBox* chosen = system ? r.System : r.User;
  // Index 0 is the placeholder and selects nothing.
  if (chosen->currentIndex() <= 0) return;
  // Pending edits are saved before the plant is replaced, so they are not lost.
  FromControls();
  std::unique_ptr<TKWPlant> plant;
  if (system) {
    plant = std::make_unique<TKWPlant>(chosen->currentIndex(), pkPasture);
  } else {
    plant = std::make_unique<TKWPlant>(0, pkPasture);
    if (!LoadUserSet(*FOptions, chosen->currentText().toStdString(), *plant)) {
      // On a failed load the controls are refilled from the unchanged paddock, which also resets
      // this selector.
      PaddockToControls();
      return;
    }
  }
  FSim->Paddock(FPdkEdit).Plant(slot).Assign(plant.get());
  (system ? r.User : r.System)->setCurrentIndex(0);
  emit Changed();
}

void TPaddocksPage::WaterChosen(bool system) {
  if (!FFormSet) return;
  QComboBox* chosen = system ? CoB_SysWater : CoB_UserWater;
  if (chosen->currentIndex() <= 0) return;
  FromControls();
  // A user set starts from built-in set 0 and is then overwritten from its file.
  TKWwater water = TSetKindTraits<TKWwater>::BuiltIn(system ? chosen->currentIndex() : 0);
  if (!system && !LoadUserSet(*FOptions, chosen->currentText().toStdString(), water)) {
    PaddockToControls();
    return;
  }
  FSim->Paddock(FPdkEdit).Water().Assign(&water);
  (system ? CoB_UserWater : CoB_SysWater)->setCurrentIndex(0);
  emit Changed();
}

void TPaddocksPage::NutrientChosen(bool system) {
  if (!FFormSet) return;
  QComboBox* chosen = system ? CoB_SysNutrient : CoB_UserNutrient;
  if (chosen->currentIndex() <= 0) return;
  FromControls();
  TKWnutrient nutrient(system ? chosen->currentIndex() : 0);
  // Defaults are set before any user file is loaded into the component.
  nutrient.SetDefs();
  if (!system && !LoadUserSet(*FOptions, chosen->currentText().toStdString(), nutrient)) {
    PaddockToControls();
    return;
  }
  FSim->Paddock(FPdkEdit).Nutrient().Assign(&nutrient);
  (system ? CoB_UserNutrient : CoB_SysNutrient)->setCurrentIndex(0);
  emit Changed();
}

void TPaddocksPage::CopyPaddock() {
  // Saving first means the source paddock carries the latest edits.
  FromControls();
  const TKWPaddock& source = FSim->Paddock(FPdkEdit);
  bool copied = false;
  for (int p = 1; p <= MaxPaddocks; ++p) {
    // The source is never copied onto itself, even when it is checked in the copy list.
    if (p == FPdkEdit || CLB_CopyTo->item(p - 1)->checkState() != Qt::Checked) continue;
    TKWPaddock& target = FSim->Paddock(p);
    if (ChB_CopyArea->isChecked()) target.Assign_area(source);
    if (ChB_CopyPlants->isChecked()) target.Assign_plants(source);
    if (ChB_CopyWater->isChecked()) target.Assign_water(source);
    if (ChB_CopyNutrient->isChecked()) target.Assign_nutrient(source);
    // copied is set for every checked target, even when no part box is checked.
    copied = true;
  }
  if (copied) emit Changed();
  // Copying the area can change the total for the run paddocks.
  ShowCountAndArea();
  if (FOptions->ShowPdkCopyDlg()) {
    TFrmCopyMsg notice(this);
    // The notice appears only while the option is on, and the option is then set from what
    // executeCentred returns.
    FOptions->SetShowPdkCopyDlg(notice.executeCentred(*window(), 1));
  }
}

}  // namespace verda::ui
