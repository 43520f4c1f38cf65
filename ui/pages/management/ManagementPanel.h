// One sub-page of the Management page: it edits a part of the simulation's management records.
// The page attaches every panel, fills it without raising Changed, and moves its values back
// into the simulation before a save, a run or a page change.
#pragma once

#include <QWidget>

#include "farm/KWSim.h"
#include "io/VDFrmOptions.h"

namespace verda::ui {

// The nodes of the Management page's tree, in the order the tree shows them.
enum TManagementNode {
  mnStockSet,          // stock parameter set
  mnSupplement,        // supplement composition
  mnFeedManagement,    // feed management by animal state and month, with the feed order
  mnSingleCut,         // single paddock: cutting
  mnSingleGraze,       // single paddock: grazing
  mnSingleCrop,        // single paddock: crop
  mnMultiGraze,        // multiple paddocks: grazing phases
  mnMultiCut,          // multiple paddocks: cutting rules
  mnMultiCrop,         // multiple paddocks: crops
  mnNutrientRemoval,   // nutrient removal
  mnFertilizer,        // fertilizer
  mnIrrigation,        // irrigation
  mnNitrifInhibition,  // nitrification inhibition
  mnFire,              // fire
  mnStockNumbers,      // stock numbers and dates by category
  mnCount
};

class TManagementPanel : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // The simulation and options the panel edits (not owned); call before filling.
  virtual void Attach(TKWsim& sim, TVDFrmOptions& options) {
    FSim = &sim;
    FOptions = &options;
  }
  // Fills every control from the simulation without raising Changed.
  virtual void ToControls() = 0;
  // Moves the panel's values into the simulation.
  virtual void FromControls() = 0;

 signals:
  // A user change moved the panel's values into the simulation; the simulation is modified.
  void Changed();

 protected:
  TKWsim* FSim = nullptr;
  TVDFrmOptions* FOptions = nullptr;
  bool FFormSet = false;  // change events are acted on only while set
};

}  // namespace verda::ui
