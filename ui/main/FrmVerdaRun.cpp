// Runs from the window: the run's controls, the worker that runs it and what the window shows after.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QMenu>

#include "ui/Prompter.h"
#include "ui/dialogs/FrmGHGfactors.h"
#include "ui/dialogs/FrmGraphOptions.h"
#include "ui/dialogs/FrmMilkUnits.h"
#include "ui/main/FrmVerda.h"
#include "ui/main/PageSimulation.h"
#include "ui/main/ResultsGrid.h"

namespace verda::ui {

// Editing actions, page buttons and both pages' controls are turned off during a run. When the run
// ends, the reopen menu is enabled only if it has entries.
void TFrmVerda::SetRunning(bool running) {
  for (QAction* a : FEditActions) a->setEnabled(!running);
  for (QAbstractButton* b : FPageButtons->buttons()) b->setEnabled(!running);
  FPageSimulation->SetRunning(running);
  FResultsGrid->SetRunning(running);
  if (!running) FReopenMenu->setEnabled(!FReopenMenu->isEmpty());
}

// The on and off settings of the curves are copied by position before Init rebuilds the catalogue,
// then written back where both lists have an entry; graphs beyond the old count keep Init's
// settings.
void TFrmVerda::RebuildCatalogue() {
  std::vector<TCurveFlags> shown;
  for (const TGrData& d : FGrStuff.GrData) shown.push_back(d.ImplementCurve);
  FGrStuff.Init();
  for (std::size_t i = 0; i < shown.size() && i < FGrStuff.GrData.size(); ++i)
    FGrStuff.GrData[i].ImplementCurve = shown[i];
  FGrStuff.UpdateSpeciesGraphs(pdk_display);
}

void TFrmVerda::MilkUnitsCommand() {
  bool litres = FFrmOptions->MilkUnits_L();
  TFrmMilkUnits dialog(this);
  if (!dialog.execute(litres)) return;
  FFrmOptions->SetMilkUnits_L(litres);
  FGrStuff.SetMilkUnits_L(litres);
  RebuildCatalogue();
  FResultsGrid->Redraw();
}

// The factors belong to the simulation; the stored CO2e results of a completed run are recomputed
// with them and the greenhouse-gas graphs rescaled.
void TFrmVerda::GHGCommand() {
  TGHGfactors factors = FKWsim->GHGfactors();
  TFrmGHGfactors dialog(this);
  if (!dialog.execute(factors)) return;
  // Unchanged factors leave the simulation clean and skip the redraw.
  if (factors == FKWsim->GHGfactors()) return;
  FKWsim->SetGHGfactors(factors);
  SetDirty(true);
  // The stored results are recomputed only when a completed run's results exist.
  if (FSimRun) FStorage->ReSetCO2e();
  RebuildCatalogue();
  FResultsGrid->Redraw();
}

void TFrmVerda::GraphOptionsCommand() {
  TFrmGraphOptions dialog(this);
  if (!dialog.execute(*FFrmOptions)) return;
  FResultsGrid->Redraw();
}

void TFrmVerda::StartRun() {
  if (SimRunning()) return;
  // With unsaved changes, the earlier results no longer count as a run of this simulation.
  if (FDirty) FSimRun = false;
  MovePagesToSim();
  SetRunning(true);
  TRunRequest request;
  request.Climate = FClimate;
  request.Dates = FPageSimulation->Dates();
  // The paddock is taken from the grid when the run starts; the outcome brings back the values the
  // run used.
  pdk_display = FResultsGrid->PaddockSelected();
  request.pdk_display = pdk_display;
  request.an_display = an_display;
  FRunWorker->Start(*FKWsim, *FStorage, request);
}

void TFrmVerda::RunFinished(const TRunOutcome& outcome) {
  const TRunResult& r = outcome.Result;
  pdk_display = outcome.pdk_display;
  an_display = outcome.an_display;
  if (r.Completed) {
    FSimRun = true;
    FFullSimYrs = outcome.FullSimYrs;
    RebuildCatalogue();
    FResultsGrid->SetRunDisplay(*FStorage, pdk_display, an_display);
    FResultsGrid->ShowResults(FStorage.get());
  } else if (r.Message == MsgStopped || r.Message == MsgMemory) {
    FSimRun = false;
  }
  SetRunning(false);
  // The message comes after the controls are enabled again, and RunEnded is emitted last, when the
  // window is idle.
  if (!r.Completed && !r.Message.empty())
    Prompter::Current().Message(r.Kind == TRunMessageKind::Error ? TMessageKind::Error : TMessageKind::Information,
                                QString::fromStdString(r.Message));
  emit RunEnded();
}

}  // namespace verda::ui
