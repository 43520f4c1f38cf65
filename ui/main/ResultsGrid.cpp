/*
 * Shows a square of graph cells under two rows of selectors: the year, the day, the paddock or
 * whole farm, the animal group or all animals, and the layout. Each cell draws the graph that the
 * working layout FLayout names for it. It takes that graph's settings from the shared catalogue,
 * its results from the store given to ShowResults, and the display that Display builds from the
 * selectors. A change to a selector redraws every cell, and a change of paddock also emits
 * PaddockShown. Layouts are kept in the options: FillLayouts and ChooseLayout copy the current one
 * into FLayout, and SaveLayout writes FLayout back under a name.
 */
#include "ui/main/ResultsGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <optional>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "io/ResultGraphs.h"
#include "ui/Prompter.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"

namespace verda::ui {

namespace {

// The selector starts at its lower bound; for example, the year starts at 1900 until SetRunDisplay
// narrows it.
TISpinEdit* Selector(const QString& name, Integer lo, Integer hi, QWidget* parent) {
  auto* e = new TISpinEdit(parent);
  e->setObjectName(name);
  e->setAccessibleName(name);
  e->SetMinValue(lo);
  e->SetMaxValue(hi);
  e->SetValue(lo);
  return e;
}

// The label becomes the buddy of its control, and its caption becomes the control's accessible
// name.
QLabel* Label(const QString& caption, QWidget* buddy, QWidget* parent) {
  auto* l = new QLabel(caption, parent);
  l->setBuddy(buddy);
  buddy->setAccessibleName(caption);
  return l;
}

}  // namespace

// The options, the catalogue and the working layout are held by reference, so they belong to the
// caller and must outlive the grid.
TResultsGrid::TResultsGrid(TVDFrmOptions& options, TGrStuff& catalogue, TVDFrmLayout& working, QWidget* parent)
    : QWidget(parent), FOptions(options), FCatalogue(catalogue), FLayout(working) {
  setAccessibleName("Results");
  // This must run first because it creates FPage, the layout that the cell grid is added to below.
  BuildSelectors();
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  for (int i = 1; i <= GridSize; ++i)
    for (int j = 1; j <= GridSize; ++j) {
      auto* cell = new TGraphWidget(this);
      cell->setObjectName(QString("Graph %1,%2").arg(i).arg(j));
      cell->setAccessibleName(cell->objectName());
      cell->setMinimumSize(120, 90);
      cell->SetGraphOptions(&FOptions);
      // The cell's own pop-up is off, so clicks reach OnMouseDown and open the grid's own menus.
      cell->SetPopupEnabled(false);
      // Cells are stored by row and then column, 0-based, while i and j are 1-based; cell (2,1) is
      // at index GridSize.
      FCells[(i - 1) * GridSize + (j - 1)] = cell;
      grid->addWidget(cell, i - 1, j - 1);
      connect(cell, &TGraphWidget::OnMouseDown, this,
              [this, i, j, cell](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
                // A left click opens the graph chooser and a right click opens the curve menu,
                // each at the click's screen position.
                if (button == Qt::LeftButton) OpenChooser(i, j, cell->mapToGlobal(pos));
                if (button == Qt::RightButton) OpenCurveMenu(i, j, cell->mapToGlobal(pos));
              });
    }
  FPage->addLayout(grid, 1);
  // Loads the current layout into FLayout and draws the cells.
  FillLayouts();
}

void TResultsGrid::BuildSelectors() {
  ISE_CurrentYr = Selector("ISE_CurrentYr", 1900, 2100, this);
  ISE_doy = Selector("ISE_doy", 1, 366, this);
  ISE_pdk_display = Selector("ISE_pdk_display", 1, MaxPaddocks, this);
  ISE_an_display = Selector("ISE_an_display", 1, MaxAnimalSystems, this);
  ChB_WholeFarm = new QCheckBox("Whole farm", this);
  ChB_WholeFarm->setAccessibleName("Whole farm");
  ChB_AllAnimals = new QCheckBox("All animals", this);
  ChB_AllAnimals->setAccessibleName("All animals");
  FLayoutSelector = new QComboBox(this);
  FLayoutSelector->setObjectName("Layout");
  FLayoutSave = new QPushButton("Save...", this);
  FLayoutSave->setAccessibleName("Save...");
  FLayoutDelete = new QPushButton("Delete...", this);
  FLayoutDelete->setAccessibleName("Delete...");

  // The year, day and layout on one line; the paddock and animal group shown on the next.
  auto* row = new QHBoxLayout;
  row->addWidget(Label("Display year:", ISE_CurrentYr, this));
  row->addWidget(ISE_CurrentYr);
  row->addWidget(Label("Day of year:", ISE_doy, this));
  row->addWidget(ISE_doy);
  row->addStretch(1);
  row->addWidget(Label("Layout", FLayoutSelector, this));
  row->addWidget(FLayoutSelector);
  row->addWidget(FLayoutSave);
  row->addWidget(FLayoutDelete);
  auto* units = new QHBoxLayout;
  units->addWidget(Label("Paddock:", ISE_pdk_display, this));
  units->addWidget(ISE_pdk_display);
  units->addWidget(ChB_WholeFarm);
  units->addWidget(Label("Animal ID:", ISE_an_display, this));
  units->addWidget(ISE_an_display);
  units->addWidget(ChB_AllAnimals);
  units->addStretch(1);
  FPage = new QVBoxLayout(this);
  FPage->setContentsMargins(0, 0, 0, 0);
  FPage->addLayout(row);
  FPage->addLayout(units);

  // The year, day and animal selectors only redraw; the paddock selector also emits PaddockShown
  // below.
  for (TISpinEdit* e : {ISE_CurrentYr, ISE_doy, ISE_an_display}) {
    connect(e, &TISpinEdit::OnExit, this, &TResultsGrid::Redraw);
    connect(e, &TISpinEdit::OnUpClick, this, &TResultsGrid::Redraw);
    connect(e, &TISpinEdit::OnDownClick, this, &TResultsGrid::Redraw);
  }
  // The window is told which paddock is shown before the cells are redrawn for it.
  const auto paddockChanged = [this] {
    emit PaddockShown(PaddockSelected());
    Redraw();
  };
  connect(ISE_pdk_display, &TISpinEdit::OnExit, this, paddockChanged);
  connect(ISE_pdk_display, &TISpinEdit::OnUpClick, this, paddockChanged);
  connect(ISE_pdk_display, &TISpinEdit::OnDownClick, this, paddockChanged);
  connect(ChB_WholeFarm, &QCheckBox::toggled, this, &TResultsGrid::Redraw);
  connect(ChB_AllAnimals, &QCheckBox::toggled, this, &TResultsGrid::Redraw);
  // activated fires only on the user's choice, not on the setCurrentIndex in FillLayouts, so
  // refilling the list does not call ChooseLayout.
  connect(FLayoutSelector, &QComboBox::activated, this, &TResultsGrid::ChooseLayout);
  connect(FLayoutSave, &QPushButton::clicked, this, &TResultsGrid::SaveLayout);
  connect(FLayoutDelete, &QPushButton::clicked, this, &TResultsGrid::DeleteLayout);
}

Integer TResultsGrid::PaddockSelected() const { return ISE_pdk_display->Value(); }

TGraphDisplay TResultsGrid::Display() const {
  TGraphDisplay d;
  d.Year = ISE_CurrentYr->Value();
  d.DayOfYear = ISE_doy->Value();
  // Zero stands for the whole farm, and for all animals in the next line.
  d.Paddock = ChB_WholeFarm->isChecked() ? 0 : ISE_pdk_display->Value();
  d.Animal = ChB_AllAnimals->isChecked() ? 0 : ISE_an_display->Value();
  return d;
}

// The store is not owned; nullptr makes every cell an empty frame.
void TResultsGrid::ShowResults(const TStorage* storage) {
  FStorage = storage;
  Redraw();
}

void TResultsGrid::SetRunDisplay(const TStorage& storage, Integer pdk_display, Integer an_display) {
  const TStorage_dates& dt = storage.Dates();
  // The shown year is read first and set again after the range changes to the run's first and last
  // year.
  const Integer year = ISE_CurrentYr->Value();
  ISE_CurrentYr->SetMinValue(dt.yr_start);
  ISE_CurrentYr->SetMaxValue(dt.yr_end);
  ISE_CurrentYr->SetValue(year);
  ISE_pdk_display->SetValue(pdk_display);
  ISE_an_display->SetValue(an_display);
  // All animals is ticked when fnItemNo_an gives 0 for the chosen group.
  ChB_AllAnimals->setChecked(storage.fnItemNo_an(an_display) == 0);
}

// Cells are drawn in reading order with 1-based indices.
void TResultsGrid::Redraw() {
  for (int i = 1; i <= GridSize; ++i)
    for (int j = 1; j <= GridSize; ++j) DrawCell(i, j);
}

// A cell without results, with the empty graph, or with a display the run did not store shows an
// empty frame; a graph the run cannot fill shows why in its title.
void TResultsGrid::DrawCell(int i, int j) {
  TGraphWidget* cell = Cell(i, j);
  TKWGraph2& g = cell->Graph();
  const Integer id = FLayout.Getgr_id(i, j);
  const TGraphDisplay display = Display();
  // Curves hidden in the cell are shown again before each draw.
  cell->ShowAllCurves();
  // The empty frame is one gray curve with no title, key or axis legends.
  if (FStorage == nullptr || id == 0 || !DisplayProblem(*FStorage, display).empty()) {
    g.SetDefaults();
    g.Clear();
    g.SetNoCurves(1);
    g.SetShowTitle(false);
    g.SetShowKey(false);
    g.SetShowXLegend(false);
    g.SetYLegend("");
    g.SetPenColor(clGray);
    cell->DrawGraph();
    return;
  }
  // The layout's id is looked up in the catalogue, and that index is used without checking.
  const TGrData& d = FCatalogue.GrData[static_cast<std::size_t>(FCatalogue.fn_gr_index(id))];
  BuildResultGraph(d, *FStorage, display, FOptions, GrDeviceScreen, cell->width(), cell->height(), g);
  // The note replaces the curves, so the cell shows only the reason.
  const std::string note = UnavailableNote(d, *FStorage);
  if (!note.empty()) {
    g.Clear();
    g.SetTitle(note);
  }
  cell->DrawGraph();
}

void TResultsGrid::SetRunning(bool running) {
  for (QWidget* w : {static_cast<QWidget*>(ISE_CurrentYr), static_cast<QWidget*>(ISE_doy),
                     static_cast<QWidget*>(ISE_pdk_display), static_cast<QWidget*>(ISE_an_display),
                     static_cast<QWidget*>(ChB_WholeFarm), static_cast<QWidget*>(ChB_AllAnimals),
                     static_cast<QWidget*>(FLayoutSelector), static_cast<QWidget*>(FLayoutSave)})
    w->setEnabled(!running);
  // Delete stays off during a run and whenever only one layout is left, so the last layout cannot
  // be deleted here.
  FLayoutDelete->setEnabled(!running && FOptions.GetLayout_count() > 1);
  // Disabled cells get no clicks, so no menu can change the layout during a run.
  for (TGraphWidget* cell : FCells) cell->setEnabled(!running);
}

void TResultsGrid::FillLayouts() {
  FLayoutSelector->clear();
  for (Integer k = 0; k < FOptions.GetLayout_count(); ++k)
    FLayoutSelector->addItem(QString::fromStdString(FOptions.GetLayout(k).Name()));
  FLayoutSelector->setCurrentIndex(FOptions.GetLayout_current());
  FLayoutDelete->setEnabled(FOptions.GetLayout_count() > 1);
  // Any cell choices not yet saved are dropped when the stored current layout is copied in.
  FLayout.Assign(FOptions.GetCurrentLayout());
  Redraw();
}

void TResultsGrid::ChooseLayout(int index) {
  // This ignores -1, which the combo box gives when it is empty.
  if (index < 0 || index >= FOptions.GetLayout_count()) return;
  FOptions.SetLayout_current(index);
  FLayout.Assign(FOptions.GetCurrentLayout());
  Redraw();
}

// The grid's graphs under a name: the current layout's own name (any letter case) replaces it, a new
// name is added, and the name of another layout replaces that one after the question.
void TResultsGrid::SaveLayout() {
  TVDFrmLayout& current = FOptions.GetCurrentLayout();
  TNameRequest request;
  request.Kind = TNameKind::Layout;
  request.Name = QString::fromStdString(current.Name());
  const std::optional<QString> answer = Prompter::Current().AskName(request);
  if (!answer) return;
  const QString name = *answer;
  // FLayout is renamed before the comparisons, and the name is put back below if the user declines
  // to overwrite.
  FLayout.SetName(name.toStdString());
  if (name.compare(QString::fromStdString(current.Name()), Qt::CaseInsensitive) == 0) {
    FOptions.SetCurrentLayout(FLayout);
  } else {
    Integer found = -1;
    // The search is not case-sensitive and stops at the first matching name.
    for (Integer k = 0; k < FOptions.GetLayout_count() && found < 0; ++k)
      if (name.compare(QString::fromStdString(FOptions.GetLayout(k).Name()), Qt::CaseInsensitive) == 0) found = k;
    if (found < 0) {
      FOptions.AddLayout(FLayout);
    } else if (Prompter::Current().Question(TQuestionKind::YesNo, "Overwrite existing layout: " + name + "?") ==
               TAnswer::Yes) {
      FOptions.SetLayout_current(found);
      FOptions.SetCurrentLayout(FLayout);
    } else {
      FLayout.SetName(current.Name());
      return;
    }
  }
  // The list is refilled and FLayout is reloaded from the layout that is now current.
  FillLayouts();
}

void TResultsGrid::DeleteLayout() {
  const QString name = QString::fromStdString(FOptions.GetCurrentLayout().Name());
  if (Prompter::Current().Question(TQuestionKind::YesNo,
                                   "Are you sure you want to delete the layout: " + name + "?") == TAnswer::Yes)
    FOptions.DeleteCurrentLayout();
  // This runs even after No, so the working layout is reloaded from the stored one either way.
  FillLayouts();
}

}  // namespace verda::ui
