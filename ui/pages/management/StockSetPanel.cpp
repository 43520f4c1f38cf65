/*
 * Chooses the one animal parameter set that every mob uses, from two lists: built-in sets keyed by
 * type model, and the user's set files. Index 0 of each list is a placeholder. ShowSet derives the
 * selection and category from mob 1. A real choice builds the set, loads a user file if needed,
 * assigns it to every mob and resets the other list. It then emits MobsRebuilt and Changed.
 * FromControls has nothing to do, because the choice is applied straight away.
 */
#include "ui/pages/management/StockSetPanel.h"

#include <filesystem>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "io/ParamSetKinds.h"
#include "ui/Prompter.h"
#include "ui/pages/PageParts.h"
#include "ui/pages/PaddocksPage.h"

namespace verda::ui {

namespace {

// Indexed by the core animal type 1 to 3; index 0 is unused.
const char* const CategoryNames[] = {"", "Sheep", "Beef cattle", "Dairy"};

}  // namespace

TStockSetPanel::TStockSetPanel(QWidget* parent) : TManagementPanel(parent) {
  auto* v = new QVBoxLayout(this);
  QFormLayout* form = nullptr;
  auto* box = NewFormGroup("Stock parameter set", form);
  CoB_SysAnimal = Named(new QComboBox, "System stock set");
  CoB_UserAnimal = Named(new QComboBox, "User stock set");
  CoB_SysAnimal->setMinimumWidth(160);
  CoB_UserAnimal->setMinimumWidth(160);
  form->addRow("System parameter set", CoB_SysAnimal);
  form->addRow("User parameter set", CoB_UserAnimal);
  Lbl_Category = new QLabel;
  form->addRow("Animal category:", Lbl_Category);
  v->addWidget(box);
  auto* note = new QLabel(
      "Every animal system of the farm takes the chosen parameter set. Choosing a set of another category "
      "changes the stock options, numbers and feed plans shown on the other stock pages.");
  note->setWordWrap(true);
  v->addWidget(note);
  v->addStretch();
  // activated fires only on user choice, not on the programmatic index changes in ShowSet and
  // SetChosen.
  connect(CoB_SysAnimal, &QComboBox::activated, this, [this] { SetChosen(true); });
  connect(CoB_UserAnimal, &QComboBox::activated, this, [this] { SetChosen(false); });
}

void TStockSetPanel::FillSetLists() {
  const QSignalBlocker bs(CoB_SysAnimal), bu(CoB_UserAnimal);
  // Built only to get the type names; Names().at(type) throws for a type outside that list.
  const TKWanimal names(1);
  CoB_SysAnimal->clear();
  // Placeholder with data 0, so findData on a real type never matches it.
  CoB_SysAnimal->addItem(SystemPlaceholder, 0);
  for (Integer i = 1; i <= FOptions->GetAnimalSysNo(); ++i) {
    const Integer type = FOptions->GetAnimalTypeModel(i);
    CoB_SysAnimal->addItem(QString::fromStdString(names.Names().at(static_cast<std::size_t>(type))), type);
  }
  CoB_UserAnimal->clear();
  CoB_UserAnimal->addItem(UserPlaceholder);
  for (const std::string& f : FOptions->UserAnimalFileNames())
    CoB_UserAnimal->addItem(QString::fromStdString(std::filesystem::path(f).stem().string()));
}

void TStockSetPanel::ToControls() {
  FFormSet = false;
  FillSetLists();
  ShowSet();
  FFormSet = true;
}

void TStockSetPanel::ShowSet() {
  const TKWanimal& mob = FSim->Animal(1);
  // A type of 0 or below marks a set loaded from a user file.
  const bool user = mob.AnimalType() <= 0;
  const int sys = CoB_SysAnimal->findData(mob.AnimalType());
  CoB_SysAnimal->setCurrentIndex(user || sys < 0 ? 0 : sys);
  const int u = user ? CoB_UserAnimal->findText(QString::fromStdString(mob.Names().at(0))) : -1;
  // Index 0 is the placeholder, so an unmatched or absent user name falls back to it.
  CoB_UserAnimal->setCurrentIndex(u > 0 ? u : 0);
  const Integer cat = mob.CoreAnimalType();
  Lbl_Category->setText(cat >= 1 && cat <= 3 ? CategoryNames[cat] : "");
}

void TStockSetPanel::SetChosen(bool system) {
  if (!FFormSet) return;
  QComboBox* chosen = system ? CoB_SysAnimal : CoB_UserAnimal;
  // Choosing the placeholder changes nothing.
  if (chosen->currentIndex() <= 0) return;
  TKWanimal set(system ? chosen->currentData().toInt() : 0);
  if (!system) {
    using Traits = TSetKindTraits<TKWanimal>;
    const std::string name = chosen->currentText().toStdString();
    TFileProps props;
    std::string error;
    if (!Traits::Load(Traits::FullName(*FOptions, name), props, set, &error)) {
      Prompter::Current().Message(TMessageKind::Error,
                                  QString(Traits::OpenError) + ":\n\r\n\r" + QString::fromStdString(name));
      // Restores both lists to the set the mobs still hold.
      ShowSet();
      return;
    }
    MakeUserSet(set, name);
  }
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) {
    FSim->Animal(n).Assign(&set);
    // Options are reapplied after each Assign, so every mob uses the simulation's current options.
    FSim->Animal(n).SetVDOptions(FSim->VDOptions());
  }
  (system ? CoB_UserAnimal : CoB_SysAnimal)->setCurrentIndex(0);
  ShowSet();
  emit MobsRebuilt();
  emit Changed();
}

}  // namespace verda::ui
