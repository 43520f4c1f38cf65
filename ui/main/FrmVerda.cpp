/*
 * Runs the program's main window over one simulation object, with menus, a toolbar of commands and
 * page buttons, and six stacked pages. Pages are filled from the simulation by RefillPages and
 * write back through FromControls, either on an edit, before an editor opens, or on leaving
 * Management. FFormSet is false during a refill so these write-backs are skipped meanwhile. A run
 * worker reports progress and years to the simulation page. The plant, water and nutrient editors
 * are modal, and when one reports a change the user library's sets are read again and every page
 * is refilled.
 */
#include "ui/main/FrmVerda.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "io/ProgramVersion.h"
#include "ui/Prompter.h"
#include "ui/dialogs/FrmAbout.h"
#include "io/ParamSetFilesLibrary.h"
#include "ui/editors/FrmNutrient.h"
#include "ui/editors/FrmPlant.h"
#include "ui/editors/FrmWater.h"
#include "ui/main/PageSimulation.h"
#include "ui/main/ResultsGrid.h"
#include "ui/pages/BiophysicsPage.h"
#include "ui/pages/ClimatePage.h"
#include "ui/pages/ManagementPage.h"
#include "ui/pages/OverviewPage.h"
#include "ui/pages/management/FeedManagementPanel.h"
#include "ui/pages/management/MultiCropPanel.h"
#include "ui/pages/management/MultiCutPanel.h"
#include "ui/pages/management/MultiGrazePanel.h"
#include "ui/pages/management/StockNumbersPanel.h"
#include "ui/pages/management/StockSetPanel.h"
#include "ui/pages/management/SupplementPanel.h"
#include "ui/pages/PaddocksPage.h"

namespace verda::ui {

namespace {

// Indexed by TMainPage. Toolbar button ids and stack indices both use this order, so it must match
// the page enum.
const char* const PageCaptions[pgCount] = {"Overview", "Simulation", "Climate", "Paddocks", "Management", "Biophysics"};

// A tooltip is set only when a hint is given.
QAction* Action(QObject* parent, const QString& text, const QString& hint = {}) {
  auto* a = new QAction(text, parent);
  if (!hint.isEmpty()) a->setToolTip(hint);
  return a;
}

// A page the farm description fills: its place in the page control, reachable from the toolbar.
// A page with many controls scrolls on a small screen instead of widening the window beyond it.
QWidget* Scrolled(QWidget* page) {
  auto* area = new QScrollArea;
  // The page stretches to the area's size and scrolls only when the area is smaller than the
  // page's minimum.
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(page);
  return area;
}


}  // namespace

TFrmVerda::TFrmVerda(Integer model, const QStringList& files, QWidget* parent)
    : QMainWindow(parent),
      FFrmOptions(std::make_unique<TVDFrmOptions>(model)),
      FStorage(std::make_unique<TStorage>()),
      FCommandLineFiles(files),
      FRunWorker(new TRunWorker(this)) {
  // Options are read before anything uses them, since the simulation's model number and milk units
  // come from them.
  FFrmOptions->ReadFromReg();
  FFrmOptions->SetShowBal(FFrmOptions->kw());
  FKWsim = std::make_unique<TKWsim>(FFrmOptions->ModelNo());
  FGrStuff.SetKWsim(FKWsim.get());
  FGrStuff.SetMilkUnits_L(FFrmOptions->MilkUnits_L());
  FGrStuff.Init();
  FLayout.Assign(FFrmOptions->GetCurrentLayout());
  FxlExport.SetFrmOptions(FFrmOptions.get());
  FxlExport.SetKWsim(FKWsim.get());
  FxlExport.SetStorage(FStorage.get());
  const TProgramVersion version = ProgramVersion();
  FVersion = QString::fromStdString(version.Text);
  FVersionShort = QString("%1.%2.%3").arg(version.Parts[0]).arg(version.Parts[1]).arg(version.Parts[2]);

  // BuildToolbar must come before BuildPages, because BuildPages ends by calling ShowPage, which
  // checks a page button.
  BuildMenus();
  BuildToolbar();
  BuildPages();
  // These connections need FPageSimulation, which BuildPages creates.
  connect(FRunWorker, &TRunWorker::Progress, FPageSimulation, &TPageSimulation::ShowProgress);
  connect(FRunWorker, &TRunWorker::Year, FPageSimulation, &TPageSimulation::ShowYear);
  connect(FRunWorker, &TRunWorker::Finished, this, &TFrmVerda::RunFinished);
  connect(FRunWorker, &TRunWorker::StoreReset, this, [this] {
    FSimRun = false;
    FResultsGrid->ShowResults(nullptr);
  });

  // The file name is set before RefreshCaption uses it.
  FFileName = QString::fromStdString(FFrmOptions->UntitledFileName());
  RefillPages();
  RefreshCaption();
  FillReopenMenu();
  RestorePosition();
}

TFrmVerda::~TFrmVerda() {
  // A run still going ends without its message: the window is going away.
  FRunWorker->disconnect(this);
  // Any run is waited for before the options are saved and the window's members are torn down.
  FRunWorker->StopAndWait();
  // The bounds saved here were stored by closeEvent.
  FFrmOptions->SaveToReg();
  FFrmOptions->SaveStartVariant();
}

void TFrmVerda::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  QAction* newSim = file->addAction("&New");
  QAction* open = file->addAction("&Open...");
  open->setShortcut(QKeySequence("Ctrl+O"));
  FReopenMenu = file->addMenu("&Reopen");
  QAction* save = file->addAction("&Save");
  save->setShortcut(QKeySequence("Ctrl+S"));
  QAction* saveAs = file->addAction("Save &as...");
  QAction* exportResults = file->addAction("Export simulation results...");
  file->addSeparator();
  QAction* exitProgram = file->addAction("&Exit");
  // Answering no to saving changes cancels New.
  connect(newSim, &QAction::triggered, this, [this] {
    if (AskSaveChanges()) NewSimulation();
  });
  connect(open, &QAction::triggered, this, &TFrmVerda::OpenCommand);
  connect(save, &QAction::triggered, this, [this] { SaveSimulation(false); });
  connect(saveAs, &QAction::triggered, this, [this] { SaveSimulation(true); });
  connect(exportResults, &QAction::triggered, this, &TFrmVerda::ExportCommand);
  connect(exitProgram, &QAction::triggered, this, &QWidget::close);
  // The Reopen submenu's own action joins the list so it is grouped with the other file commands.
  FEditActions << newSim << open << FReopenMenu->menuAction() << save << saveAs << exportResults;

  QMenu* options = menuBar()->addMenu("&Options");
  QAction* milk = options->addAction("Milk units...");
  QAction* ghg = options->addAction("CO2e coefficients...");
  QAction* graphs = options->addAction("&Graphs...");
  connect(milk, &QAction::triggered, this, &TFrmVerda::MilkUnitsCommand);
  connect(ghg, &QAction::triggered, this, &TFrmVerda::GHGCommand);
  connect(graphs, &QAction::triggered, this, &TFrmVerda::GraphOptionsCommand);
  FEditActions << milk << ghg << graphs;

  QMenu* help = menuBar()->addMenu("&Help");
  help->addAction("&Help");
  help->addAction("&Documentation");
  QAction* about = help->addAction("&About " + QString::fromStdString(FFrmOptions->ProgNameFull()) + "...");
  connect(about, &QAction::triggered, this, [this] {
    TFrmAbout dialog(this);
    dialog.execute(QString::fromStdString(FFrmOptions->ProgNameFull()));
  });
}

void TFrmVerda::BuildToolbar() {
  QToolBar* bar = addToolBar("Toolbar");
  // Object and accessible names let the toolbar and its buttons be found by name.
  bar->setObjectName("Toolbar");
  bar->setAccessibleName("Toolbar");
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  QStyle* s = style();
  QAction* newSim = Action(this, "New", "New");
  newSim->setIcon(s->standardIcon(QStyle::SP_FileIcon));
  QAction* open = Action(this, "Open", "Open (Ctrl+O)");
  open->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
  QAction* save = Action(this, "Save", "Save (Ctrl+S)");
  save->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
  QAction* exportData = Action(this, "Export", "Export data");
  exportData->setIcon(s->standardIcon(QStyle::SP_ArrowRight));
  for (QAction* a : {newSim, open, save, exportData}) {
    bar->addAction(a);
    bar->widgetForAction(a)->setAccessibleName(a->text());
    bar->widgetForAction(a)->setObjectName(a->text());
  }
  connect(newSim, &QAction::triggered, this, [this] {
    if (AskSaveChanges()) NewSimulation();
  });
  connect(open, &QAction::triggered, this, &TFrmVerda::OpenCommand);
  connect(save, &QAction::triggered, this, [this] { SaveSimulation(false); });
  connect(exportData, &QAction::triggered, this, &TFrmVerda::ExportCommand);
  FEditActions << newSim << open << save << exportData;

  bar->addSeparator();
  FPageButtons = new QButtonGroup(this);
  // Only one page button can be checked at a time.
  FPageButtons->setExclusive(true);
  for (int p = 0; p < pgCount; ++p) {
    auto* b = new QToolButton(bar);
    b->setText(PageCaptions[p]);
    b->setObjectName(PageCaptions[p]);
    b->setAccessibleName(PageCaptions[p]);
    b->setToolTip(PageCaptions[p]);
    b->setCheckable(true);
    // The button of the shown page is drawn in blue.
    b->setStyleSheet("QToolButton:checked { color: blue; font-weight: bold; }");
    FPageButtons->addButton(b, p);
    bar->addWidget(b);
  }
  // A button's id is its page's index.
  connect(FPageButtons, &QButtonGroup::idClicked, this, [this](int id) { ShowPage(static_cast<TMainPage>(id)); });
}

void TFrmVerda::BuildPages() {
  FPages = new QStackedWidget(this);
  FPageSimulation = new TPageSimulation;
  // The results grid belongs to the simulation page and sits in its results area.
  FResultsGrid = new TResultsGrid(*FFrmOptions, FGrStuff, FLayout, FPageSimulation);
  FPageSimulation->ResultsPlace()->addWidget(FResultsGrid);
  connect(FResultsGrid, &TResultsGrid::PaddockShown, this, [this](Integer pdk) {
    // Paddock numbers outside 1..MaxPaddocks are ignored.
    if (pdk >= 1 && pdk <= MaxPaddocks) FGrStuff.UpdateSpeciesGraphs(pdk);
  });
  FClimatePage = new TClimatePage;
  FPaddocksPage = new TPaddocksPage;
  FManagementPage = new TManagementPage;
  auto* stockSet = new TStockSetPanel;
  FManagementPage->SetPanel(mnStockSet, stockSet);
  FManagementPage->SetPanel(mnSupplement, new TSupplementPanel);
  FManagementPage->SetPanel(mnFeedManagement, new TFeedManagementPanel);
  FManagementPage->SetPanel(mnMultiGraze, new TMultiGrazePanel);
  FManagementPage->SetPanel(mnMultiCut, new TMultiCutPanel);
  FManagementPage->SetPanel(mnMultiCrop, new TMultiCropPanel);
  FManagementPage->SetPanel(mnStockNumbers, new TStockNumbersPanel);
  // Mobs of another category have other stock options, numbers and feed plans.
  connect(stockSet, &TStockSetPanel::MobsRebuilt, this, [this] { FManagementPage->ToControls(); });
  FOverviewPage = new TOverviewPage;
  connect(FOverviewPage, &TOverviewPage::BlockClicked, this, &TFrmVerda::OverviewBlockClicked);
  FBiophysicsPage = new TBiophysicsPage;
  // Adding pages in enum order makes each stack index equal its TMainPage, which Page, ShownPage
  // and ShowPage rely on. Simulation and Biophysics are added without a scroll area.
  for (int p = 0; p < pgCount; ++p) {
    switch (p) {
      case pgOverview: FPages->addWidget(Scrolled(FOverviewPage)); break;
      case pgSimulation: FPages->addWidget(FPageSimulation); break;
      case pgClimate: FPages->addWidget(Scrolled(FClimatePage)); break;
      case pgPaddocks: FPages->addWidget(Scrolled(FPaddocksPage)); break;
      case pgManagement: FPages->addWidget(Scrolled(FManagementPage)); break;
      case pgBiophysics: FPages->addWidget(FBiophysicsPage); break;
    }
  }
  setCentralWidget(FPages);
  connect(FPageSimulation, &TPageSimulation::Edited, this, &TFrmVerda::PageEdited);
  // The farm pages move their own section into the simulation before they say it changed.
  connect(FClimatePage, &TClimatePage::Changed, this, [this] { SetDirty(true); });
  // A climate reset marks the simulation as not run.
  connect(FClimatePage, &TClimatePage::ClimateReset, this, [this] { FSimRun = false; });
  connect(FPaddocksPage, &TPaddocksPage::Changed, this, [this] { SetDirty(true); });
  connect(FManagementPage, &TManagementPage::Changed, this, [this] { SetDirty(true); });
  connect(FBiophysicsPage, &TBiophysicsPage::PastureClicked, this, [this] { PlantEditorCommand(pkPasture); });
  connect(FBiophysicsPage, &TBiophysicsPage::CropClicked, this, [this] { PlantEditorCommand(pkCrop); });
  connect(FBiophysicsPage, &TBiophysicsPage::WaterClicked, this, &TFrmVerda::WaterEditorCommand);
  connect(FBiophysicsPage, &TBiophysicsPage::SoilClicked, this, &TFrmVerda::NutrientEditorCommand);
  connect(FPageSimulation->Run(), &QPushButton::clicked, this, &TFrmVerda::StartRun);
  connect(FPageSimulation->Stop(), &QPushButton::clicked, FRunWorker, &TRunWorker::Stop);
  // This also checks the Overview button.
  ShowPage(pgOverview);
}

// For a scrolled page this returns the QScrollArea, not the page widget itself.
QWidget* TFrmVerda::Page(TMainPage page) const { return FPages->widget(page); }

TMainPage TFrmVerda::ShownPage() const { return static_cast<TMainPage>(FPages->currentIndex()); }

void TFrmVerda::ShowPage(TMainPage page) {
  // The button is checked even when the page is shown from code, so the toolbar follows the stack.
  FPageButtons->button(page)->setChecked(true);
  // Leaving the Management page takes its settings (the stock ones among them) into the simulation.
  if (FFormSet && FPages->currentIndex() == pgManagement && page != pgManagement) FManagementPage->FromControls();
  // Switching happens only when the page actually changes.
  if (FPages->currentIndex() != page) FPages->setCurrentIndex(page);
}

// The stored position is taken when its left edge keeps the window within the monitors' width and
// its top lies on a monitor; otherwise the window is centred on the screen.
void TFrmVerda::RestorePosition() {
  const TVDFrmOptions& o = *FFrmOptions;
  // If no size was stored, the window opens at 1280 by 800.
  if (o.MainFormWidth() > 0 && o.MainFormHeight() > 0) resize(o.MainFormWidth(), o.MainFormHeight());
  else resize(1280, 800);
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty()) return;
  int minLeft = screens.front()->geometry().left();
  int maxLeft = minLeft;
  bool topVisible = false;
  for (const QScreen* s : screens) {
    const QRect g = s->geometry();
    minLeft = std::min(minLeft, g.left());
    // maxLeft is the furthest-right left edge at which the window still fits on some monitor. With
    // monitors at x 0 and x 1920, each 1920 wide, and a window 1280 wide, minLeft is 0 and maxLeft
    // is 1920 + 1920 - 1280 = 2560.
    maxLeft = std::max(maxLeft, g.left() + g.width() - width());
    topVisible = topVisible || (o.MainFormTop() >= g.top() && o.MainFormTop() < g.top() + g.height());
  }
  if (o.MainFormLeft() >= minLeft && o.MainFormLeft() <= maxLeft && topVisible) {
    move(o.MainFormLeft(), o.MainFormTop());
    return;
  }
  // The window is centred on the primary screen's available area.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  move(screen.center() - QPoint(width() / 2, height() / 2));
}

void TFrmVerda::RefreshCaption() {
  // Only the last path part is shown: "/data/farm" gives "farm".
  const QString name = FFileName.section('/', -1);
  // The program's name last, as the desktop's window titles end.
  setWindowTitle(name + (FDirty ? " *" : "") + " - " + QString::fromStdString(FFrmOptions->ProgNameFull()));
  setAccessibleName(windowTitle());
}

// The caption is refreshed each time so its "*" follows the flag.
void TFrmVerda::SetDirty(bool value) {
  FDirty = value;
  RefreshCaption();
}

void TFrmVerda::PageEdited() {
  // Edit signals raised while RefillPages fills the controls are ignored.
  if (!FFormSet) return;
  FPageSimulation->FromControls(*FKWsim);
  SetDirty(true);
}

void TFrmVerda::RefillPages() {
  // ToControls may emit edit signals, and this flag keeps PageEdited and ShowPage from writing the
  // half-filled controls back.
  FFormSet = false;
  FPageSimulation->ToControls(*FKWsim);
  FClimatePage->Attach(*FKWsim, *FFrmOptions, FClimate);
  // The one climate file name goes to either the SILO field or the Excel field, and the other
  // field gets an empty name.
  FClimatePage->SetSILOFileName(FClimate.UseSILO ? FClimate.FileName : std::string());
  FClimatePage->SetExcelFileName(FClimate.UseSILO ? std::string() : FClimate.FileName);
  FClimatePage->SetClimateDataRead(FClimate.FileLoaded);
  FClimatePage->ToControls();
  FPaddocksPage->Attach(*FKWsim, *FFrmOptions);
  FPaddocksPage->SetPdkEdit(pdk_edit);
  FPaddocksPage->ToControls();
  FManagementPage->Attach(*FKWsim, *FFrmOptions);
  FManagementPage->ToControls();
  FFormSet = true;
}

// The plant editor over the simulation's climate, and the soil water and soil nutrient editors; when
// the user's library changed, the paddocks' user sets are read again from it and the selectors
// refilled.
void TFrmVerda::PlantEditorCommand(Integer kind) {
  // Pending page edits reach the simulation first, so the editor sees current values, including
  // the climate given to the plant editor.
  MovePagesToSim();
  TFrmPlant editor(*FFrmOptions, kind, &FKWsim->Climate(), this);
  // A true result from execute means the library changed.
  if (editor.execute()) LibraryChanged();
}

void TFrmVerda::WaterEditorCommand() {
  MovePagesToSim();
  TFrmWater editor(*FFrmOptions, this);
  if (editor.execute()) LibraryChanged();
}

void TFrmVerda::NutrientEditorCommand() {
  MovePagesToSim();
  TFrmNutrient editor(*FFrmOptions, this);
  if (editor.execute()) LibraryChanged();
}

void TFrmVerda::LibraryChanged() {
  std::vector<TKWPaddock*> paddocks;
  // Paddocks are numbered from 1 to MaxPaddocks.
  for (Integer p = 1; p <= MaxPaddocks; ++p) paddocks.push_back(&FKWsim->Paddock(p));
  std::string message;
  // A failed refresh shows its message as a warning, but the pages are still refilled and marked
  // changed.
  if (!RefreshUserSets(*FFrmOptions, paddocks, message))
    Prompter::Current().Message(TMessageKind::Warning, QString::fromStdString(message));
  RefillPages();
  SetDirty(true);
}

void TFrmVerda::MovePagesToSim() {
  // All four pages are written back, whichever one is shown.
  FPageSimulation->FromControls(*FKWsim);
  FClimatePage->FromControls();
  FPaddocksPage->FromControls();
  FManagementPage->FromControls();
}

void TFrmVerda::ShowManagementNode(TManagementNode node) {
  // Showing the page first means a switch away from another page follows ShowPage's rules before
  // the node is selected.
  ShowPage(pgManagement);
  FManagementPage->ShowNode(node);
}

// A block of the Overview leads to the page that edits it; a paddock's plants and soil open the
// paddock simulated alone in single-paddock runs, otherwise the paddock being edited.
void TFrmVerda::OverviewBlockClicked(int tag) {
  switch (tag) {
    case otSimulation: ShowPage(pgSimulation); break;
    case otClimate: ShowPage(pgClimate); break;
    case otPaddocks: ShowPage(pgPaddocks); break;
    case otPlants:
    case otSoil:
      ShowPage(pgPaddocks);
      // For Plants and Soil, a single-paddock run opens the simulated paddock; otherwise the
      // paddock already being edited is set again.
      FPaddocksPage->SetPdkEdit(FKWsim->Single_pdk_sim() ? FKWsim->Single_pdk() : FPaddocksPage->PdkEdit());
      break;
    case otStock: ShowManagementNode(mnStockSet); break;
    case otStockNumbers: ShowManagementNode(mnStockNumbers); break;
    case otStockFeeding: ShowManagementNode(mnFeedManagement); break;
    // Tags not listed do nothing.
    default: break;
  }
}

void TFrmVerda::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Later show events, such as restoring from minimised, skip the start-up steps below.
  if (FFirstShown) return;
  FFirstShown = true;
  if (!FFrmOptions->StartMessage().empty())
    Prompter::Current().Message(TMessageKind::Error, QString::fromStdString(FFrmOptions->StartMessage()));
  ShowPage(pgOverview);
  // Command-line names that are not existing files are skipped, and the rest are opened in the
  // order given.
  for (const QString& f : FCommandLineFiles)
    if (QFileInfo(f).isFile()) OpenSimulation(QFileInfo(f).absoluteFilePath());
  // The window is brought to the front once start-up files are open.
  raise();
  activateWindow();
}

void TFrmVerda::closeEvent(QCloseEvent* event) {
  // The run is stopped before the user is asked, so it stays stopped even if the close is then
  // cancelled.
  FRunWorker->StopAndWait();
  if (!AskSaveChanges()) {
    event->ignore();
    return;
  }
  // normalGeometry gives the unmaximised bounds, so closing while maximised still stores a size
  // the window can be restored to.
  const QRect g = normalGeometry();
  FFrmOptions->SetMainFormBounds(g.left(), g.top(), g.width(), g.height());
  event->accept();
}

}  // namespace verda::ui
