// Runs from the window: the run's controls, the worker that runs it and what the window shows after.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QMenu>

#include "ui/Prompter.h"
#include "ui/main/FrmVerda.h"
#include "ui/main/PageSimulation.h"

namespace verda::ui {

void TFrmVerda::SetRunning(bool running) {
  for (QAction* a : FEditActions) a->setEnabled(!running);
  for (QAbstractButton* b : FPageButtons->buttons()) b->setEnabled(!running);
  FPageSimulation->SetRunning(running);
  if (!running) FReopenMenu->setEnabled(!FReopenMenu->isEmpty());
}

void TFrmVerda::StartRun() {
  if (SimRunning()) return;
  if (FDirty) FSimRun = false;
  MovePagesToSim();
  SetRunning(true);
  TRunRequest request;
  request.Climate = FClimate;
  request.Dates = FPageSimulation->Dates();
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
    FGrStuff.Init();
  } else if (r.Message == MsgStopped || r.Message == MsgMemory) {
    FSimRun = false;
  }
  SetRunning(false);
  if (!r.Completed && !r.Message.empty())
    Prompter::Current().Message(r.Kind == TRunMessageKind::Error ? TMessageKind::Error : TMessageKind::Information,
                                QString::fromStdString(r.Message));
  emit RunEnded();
}

}  // namespace verda::ui
