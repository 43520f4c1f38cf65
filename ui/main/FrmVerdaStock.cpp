// The main window's Stock command: the animal editor, and the seventeen mobs built again from the
// chosen stock set when the user's library changed.
#include "io/ParamSetFiles.h"
#include "io/ParamSetKinds.h"
#include "ui/Prompter.h"
#include "ui/editors/FrmAnimal.h"
#include "ui/main/FrmVerda.h"

namespace verda::ui {

namespace {

std::string WithoutFolder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// A user-defined set is read again from its library file (it may have been saved over or deleted);
// one that cannot be read gives way to the built-in set of its category. The supplements offered
// stay the simulation's.
void TFrmVerda::StockEditorCommand() {
  MovePagesToSim();
  TFrmAnimal editor(*FFrmOptions, this);
  if (!editor.execute()) return;
  FFrmOptions->SetUserAnimalFileNames();
  TKWanimal chosen(FKWsim->Animal(1).CoreAnimalType());
  chosen.Assign(&FKWsim->Animal(1));
  if (chosen.AnimalType() <= 0) {
    const std::string file = FFrmOptions->GetFullAnimalFileName(chosen.Names().at(0));
    const auto& list = FFrmOptions->UserAnimalFileNames();
    const Integer i = ListIndexOf(list, file);
    TFileProps props;
    if (i < 0 || !LoadAnimalFile(list[static_cast<std::size_t>(i)], kwAnimalElement, props, chosen)) {
      chosen.Assign(std::make_unique<TKWanimal>(FKWsim->Animal(1).CoreAnimalType()).get());
      Prompter::Current().Message(
          TMessageKind::Warning,
          QString::fromStdString(std::string("There is a problem with the file: ") + MsgBreak + MsgBreak +
                                 WithoutFolder(file) + MsgBreak + MsgBreak + "Defaults will be used"));
    }
  } else {
    chosen.Assign(std::make_unique<TKWanimal>(chosen.AnimalType()).get());
  }
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) FKWsim->Animal(n).Assign(&chosen);
  FKWsim->SetConc(FKWsim->Conc());
  FKWsim->SetMR(FKWsim->MR());
  FKWsim->SetForage(FKWsim->Forage());
  RefillPages();
  SetDirty(true);
}

}  // namespace verda::ui
