// The pop-ups of a results graph: the chooser of the graph a cell shows, grouped by subject and
// view, and the cell graph's curves to switch on and off with its copies.
#include <QMenu>

#include "ui/main/ResultsGrid.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

constexpr const char* Groups[] = {"Plant", "Water", "Soil", "Stock", "GHG dynamics", "Climate", "Balance"};
constexpr const char* Views[] = {"Summary", "Monthly", "Daily values"};

}  // namespace

const char* GraphGroup(Integer id) {
  if (id < 100) return "Plant";
  if (id < 200) return "Water";
  if (id < 300) return "Soil";
  if (id < 400) return "Balance";
  if (id < gr_pdk_mx) return "GHG dynamics";
  if (id < gr_an_mx) return "Stock";
  return "Climate";
}

// Annual values and the day-of-year statistics summarise the whole run; monthly statistics and
// month-end values are monthly; daily values of a year and soil profiles of a day are daily.
const char* GraphViewMenu(Integer kind) {
  switch (kind) {
    case gkAnnual:
    case gkDayStats: return "Summary";
    case gkMonthStats:
    case gkMonthEnd: return "Monthly";
    default: return "Daily values";
  }
}

void TResultsGrid::OpenChooser(int i, int j, QPoint globalPos) {
  delete FPopup;
  FPopup = new QMenu(this);
  FPopup->setObjectName("Graph chooser");
  for (const char* group : Groups) {
    if (QString(group) == "Balance" && !FOptions.ShowBal()) continue;
    QMenu* groupMenu = FPopup->addMenu(group);
    for (const char* view : Views) {
      QMenu* viewMenu = groupMenu->addMenu(view);
      for (const TGrData& d : FCatalogue.GrData) {
        if (!d.Defined() || QString(GraphGroup(d.GrID)) != group || QString(GraphViewMenu(d.GrKind)) != view) continue;
        const Integer id = d.GrID;
        QAction* a = viewMenu->addAction(QString::fromStdString(TGrData::Entry(d.CurveText_mnu, 0)));
        a->setCheckable(true);
        a->setChecked(FLayout.Getgr_id(i, j) == id);
        connect(a, &QAction::triggered, this, [this, i, j, id] {
          FLayout.Setgr_id(id, i, j);
          DrawCell(i, j);
        });
      }
      if (viewMenu->isEmpty()) groupMenu->removeAction(viewMenu->menuAction());
    }
  }
  FPopup->popup(globalPos);
}

void TResultsGrid::OpenCurveMenu(int i, int j, QPoint globalPos) {
  delete FPopup;
  FPopup = new QMenu(this);
  FPopup->setObjectName("Curves");
  const Integer id = FLayout.Getgr_id(i, j);
  if (id != 0) {
    const Integer index = FCatalogue.fn_gr_index(id);
    const TGrData& d = FCatalogue.GrData[static_cast<std::size_t>(index)];
    for (Integer k = 1; k <= d.NoCrvs && k <= MaxGraphCurves; ++k) {
      QAction* a = FPopup->addAction(QString::fromStdString(TGrData::Entry(d.CurveText_mnu, k)));
      a->setCheckable(true);
      a->setChecked(d.ImplementCurve[k]);
      connect(a, &QAction::toggled, this, [this, index, k](bool on) {
        TGrData& shown = FCatalogue.GrData[static_cast<std::size_t>(index)];
        shown.ImplementCurve[k] = on;
        shown.ShowCurve[k] = on;
        Redraw();
      });
    }
    FPopup->addSeparator();
  }
  TGraphWidget* cell = Cell(i, j);
  connect(FPopup->addAction("Copy graph"), &QAction::triggered, cell, &TGraphWidget::CopyGraph);
  connect(FPopup->addAction("Copy data"), &QAction::triggered, cell, &TGraphWidget::CopyData);
  FPopup->popup(globalPos);
}

}  // namespace verda::ui
