// The main window's Management page: the farm's management option ("Single paddock:" Graze, Cut
// or Crop, or "Multiple paddocks") and a tree of sub-pages, each a management panel. The frame
// attaches it, fills it and listens to Changed.
#pragma once

#include <array>

#include <QWidget>

#include "farm/KWSim.h"
#include "io/VDFrmOptions.h"
#include "ui/pages/management/ManagementPanel.h"

class QButtonGroup;
class QStackedWidget;
class QTreeWidget;

namespace verda::ui {

class TManagementPage : public QWidget {
  Q_OBJECT

 public:
  explicit TManagementPage(QWidget* parent = nullptr);

  // Places a panel built elsewhere at a node (the page owns it), replacing the one there; an
  // attached page attaches and fills it.
  void SetPanel(TManagementNode node, TManagementPanel* panel);
  TManagementPanel* Panel(TManagementNode node) const { return FPanels[node]; }
  // Selects the node in the tree and shows its panel.
  void ShowNode(TManagementNode node);
  TManagementNode CurrentNode() const;

  // The simulation and options the page edits (not owned); call before filling.
  void Attach(TKWsim& sim, TVDFrmOptions& options);
  // Fills the option and every panel from the simulation without raising Changed.
  void ToControls();
  // Moves the option and every panel's values into the simulation.
  void FromControls();

 signals:
  // A user change moved its section into the simulation; the simulation is modified.
  void Changed();

 private:
  QWidget* BuildOption();

  TKWsim* FSim = nullptr;
  TVDFrmOptions* FOptions = nullptr;
  bool FFormSet = false;  // change events are acted on only while set

  QButtonGroup* RB_ManOption = nullptr;  // button ids are the option values
  QTreeWidget* FTree = nullptr;
  QStackedWidget* FStack = nullptr;
  std::array<TManagementPanel*, mnCount> FPanels{};
};

}  // namespace verda::ui
