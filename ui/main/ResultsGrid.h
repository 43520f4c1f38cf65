// The results grid of the Simulation page: the display selectors, the layout selector with Save...
// and Delete..., and the 3 x 3 graphs of the current layout with their chooser and curve pop-ups.
#pragma once

#include <QWidget>

#include "io/VDFrmOptions.h"
#include "results/GraphFill.h"
#include "results/KWSimStorage.h"
#include "results/VDGrStuff.h"

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace verda::ui {

class TGraphWidget;
class TISpinEdit;

class TResultsGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int GridSize = 3;

  // The options hold the saved layouts and graph settings; working is the window's working layout.
  TResultsGrid(TVDFrmOptions& options, TGrStuff& catalogue, TVDFrmLayout& working, QWidget* parent = nullptr);

  // The results shown: a completed run's store, or none (the graphs are emptied).
  void ShowResults(const TStorage* storage);
  // After a run: the year selector takes the run's years, the paddock and animal those of the run.
  void SetRunDisplay(const TStorage& storage, Integer pdk_display, Integer an_display);
  // Every graph drawn again from the results, for the display chosen.
  void Redraw();
  // The controls off while a run goes on.
  void SetRunning(bool running);
  // The layout selector filled from the options, the current layout loaded into the grid.
  void FillLayouts();

  TGraphDisplay Display() const;
  Integer PaddockSelected() const;
  TGraphWidget* Cell(int i, int j) const { return FCells[(i - 1) * GridSize + (j - 1)]; }
  // The pop-up last opened on a graph (chooser or curves); null before any.
  QMenu* Popup() const { return FPopup; }
  QComboBox* LayoutSelector() const { return FLayoutSelector; }
  QPushButton* LayoutSave() const { return FLayoutSave; }
  QPushButton* LayoutDelete() const { return FLayoutDelete; }
  TISpinEdit* YearSelector() const { return ISE_CurrentYr; }
  QCheckBox* WholeFarm() const { return ChB_WholeFarm; }

 signals:
  // The paddock shown changed (its species graphs follow it).
  void PaddockShown(Integer pdk);

 private:
  void BuildSelectors();
  void DrawCell(int i, int j);
  void OpenChooser(int i, int j, QPoint globalPos);
  void OpenCurveMenu(int i, int j, QPoint globalPos);
  void ChooseLayout(int index);
  void SaveLayout();
  void DeleteLayout();

  TVDFrmOptions& FOptions;
  TGrStuff& FCatalogue;
  TVDFrmLayout& FLayout;
  const TStorage* FStorage = nullptr;
  TGraphWidget* FCells[GridSize * GridSize];
  QMenu* FPopup = nullptr;
  QVBoxLayout* FPage = nullptr;
  TISpinEdit* ISE_CurrentYr;
  TISpinEdit* ISE_doy;
  TISpinEdit* ISE_pdk_display;
  TISpinEdit* ISE_an_display;
  QCheckBox* ChB_WholeFarm;
  QCheckBox* ChB_AllAnimals;
  QComboBox* FLayoutSelector;
  QPushButton* FLayoutSave;
  QPushButton* FLayoutDelete;
};

// The chooser's groups of graph identifiers and the sub-menu of a view kind.
const char* GraphGroup(Integer id);
const char* GraphViewMenu(Integer kind);

}  // namespace verda::ui
