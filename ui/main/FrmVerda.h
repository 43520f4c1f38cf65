// The program's one main window: it owns the options, the simulation being edited, the result
// store and the graph catalogue; its menus, toolbar and pages edit, open, save and run the simulation.
#pragma once

#include <memory>

#include <QMainWindow>
#include <QStringList>

#include "io/KWSimFileHandling.h"
#include "io/VDFrmOptions.h"
#include "io/VerdaExcelExport.h"
#include "results/KWSimStorage.h"
#include "results/VDGrStuff.h"
#include "ui/main/RunWorker.h"
#include "ui/pages/management/ManagementPanel.h"

class QAction;
class QButtonGroup;
class QMenu;
class QStackedWidget;

namespace verda::ui {

class TBiophysicsPage;
class TClimatePage;
class TManagementPage;
class TOverviewPage;
class TPageSimulation;
class TPaddocksPage;
class TResultsGrid;

enum TMainPage { pgOverview, pgSimulation, pgClimate, pgPaddocks, pgManagement, pgBiophysics, pgCount };

class TFrmVerda : public QMainWindow {
  Q_OBJECT

 public:
  // files: the command line's arguments, opened when the window is first shown.
  explicit TFrmVerda(Integer model, const QStringList& files = {}, QWidget* parent = nullptr);
  ~TFrmVerda() override;

  TVDFrmOptions& FrmOptions() { return *FFrmOptions; }
  TKWsim& KWsim() { return *FKWsim; }
  const TStorage& Storage() const { return *FStorage; }
  const QString& FileName() const { return FFileName; }
  bool Dirty() const { return FDirty; }
  bool SimRun() const { return FSimRun; }
  bool SimRunning() const { return FRunWorker->Running(); }
  TMainPage ShownPage() const;
  TPageSimulation& PageSimulation() { return *FPageSimulation; }
  TResultsGrid& ResultsGrid() { return *FResultsGrid; }
  TManagementPage& ManagementPage() { return *FManagementPage; }
  // Shows the Management page with the node's panel (the Overview's blocks lead there).
  void ShowManagementNode(TManagementNode node);
  TOverviewPage& OverviewPage() { return *FOverviewPage; }
  TPaddocksPage& PaddocksPage() { return *FPaddocksPage; }
  TGrStuff& GrStuff() { return FGrStuff; }
  QWidget* Page(TMainPage page) const;
  QButtonGroup* PageButtons() const { return FPageButtons; }
  QMenu* ReopenMenu() const { return FReopenMenu; }

  // Reads a simulation file into the window; false with the problem shown when it cannot be read.
  bool OpenSimulation(const QString& fileName);
  // Writes the simulation to its file, asking for a name when it has none or saveAs is set.
  bool SaveSimulation(bool saveAs);

 signals:
  // A run ended (completed, stopped or refused) and the window is idle again.
  void RunEnded();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void BuildPages();
  void RestorePosition();
  void ShowPage(TMainPage page);
  void OverviewBlockClicked(int tag);

  // File commands.
  bool AskSaveChanges();
  void NewSimulation();
  void OpenCommand();
  void ReopenCommand(int index);
  void FillReopenMenu();
  void ExportCommand();
  void ShowFileMessages(const TSimFileResult& result, const QString& fileName);

  // Pages and the simulation.
  void RefillPages();
  void MovePagesToSim();
  void PlantEditorCommand(Integer kind);
  void WaterEditorCommand();
  void NutrientEditorCommand();
  // After an editor saved, imported or deleted a set: the paddocks' user sets are read again from
  // the library, the selectors refilled and the simulation marked changed.
  void LibraryChanged();
  void PageEdited();
  void SetDirty(bool value);
  void RefreshCaption();

  // The options' windows: milk units and greenhouse-gas factors change the graphs' units.
  void MilkUnitsCommand();
  void GHGCommand();
  // The graph settings of the screen and the clipboard; the nine graphs are redrawn with them.
  void GraphOptionsCommand();

  // Runs.
  void StartRun();
  void RunFinished(const TRunOutcome& outcome);
  void SetRunning(bool running);
  // The catalogue rebuilt for the run's settings, each curve kept on or off as the user set it.
  void RebuildCatalogue();

  std::unique_ptr<TVDFrmOptions> FFrmOptions;
  std::unique_ptr<TKWsim> FKWsim;
  std::unique_ptr<TStorage> FStorage;
  TGrStuff FGrStuff;
  TVerdaExcelExport FxlExport;
  TVDFrmLayout FLayout;
  TClimateSource FClimate;
  QString FFileName;
  QStringList FCommandLineFiles;
  QString FVersion, FVersionShort;
  bool FDirty = false;
  bool FFormSet = false;
  bool FGoodSave = false;
  bool FSimRun = false;
  bool FFirstShown = false;
  Integer FFullSimYrs = 0;
  Integer pdk_display = 1;
  Integer an_display = 1;
  Integer pdk_edit = 1;

  TRunWorker* FRunWorker;
  QStackedWidget* FPages = nullptr;
  QButtonGroup* FPageButtons = nullptr;
  TPageSimulation* FPageSimulation = nullptr;
  TClimatePage* FClimatePage = nullptr;
  TPaddocksPage* FPaddocksPage = nullptr;
  TManagementPage* FManagementPage = nullptr;
  TOverviewPage* FOverviewPage = nullptr;
  TBiophysicsPage* FBiophysicsPage = nullptr;
  TResultsGrid* FResultsGrid = nullptr;
  QMenu* FReopenMenu = nullptr;
  QList<QAction*> FEditActions;
};

}  // namespace verda::ui
