/*
 * Builds the Management page: a radio-button row for the farm's management option, and a tree
 * whose top-level items match a stacked widget's pages one-to-one by index. Every node first gets
 * an empty placeholder panel. The constructor then swaps in real panels through SetPanel, which
 * keeps the tree index, the stack index and the FPanels slot equal. Attach must come before
 * ToControls or FromControls, which dereference FSim and pass the call on to each panel.
 */
#include "ui/pages/ManagementPage.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"
#include "ui/pages/management/FertilizerPanel.h"
#include "ui/pages/management/FirePanel.h"
#include "ui/pages/management/IrrigationPanel.h"
#include "ui/pages/management/NitrifInhibPanel.h"
#include "ui/pages/management/NutrientRemovalPanel.h"
#include "ui/pages/management/PanelControls.h"
#include "ui/pages/management/SingleCropPanel.h"
#include "ui/pages/management/SingleCutPanel.h"
#include "ui/pages/management/SingleGrazePanel.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

namespace {

// Indexed by TManagementNode. The tree's item index is used as the stack index, so this order must
// follow the node values.
const char* const NodeCaptions[mnCount] = {
    "Stock parameter set",     "Supplement composition",  "Feed management",        "Single paddock cutting",
    "Single paddock grazing",  "Single paddock crop",     "Multiple paddock grazing", "Multiple paddock cutting",
    "Multiple paddock crops",  "Nutrient removal",        "Fertilizer",             "Irrigation",
    "Nitrification inhibition", "Fire",                   "Stock numbers and dates"};

// A sub-page whose panel is placed later: it shows and edits nothing.
class TEmptyPanel : public TManagementPanel {
 public:
  using TManagementPanel::TManagementPanel;
  void ToControls() override {}
  void FromControls() override {}
};

}  // namespace

// Panels built in the constructor are not attached yet, because FSim is still null; Attach later
// reaches them through FPanels.
TManagementPage::TManagementPage(QWidget* parent) : QWidget(parent) {
  auto* v = new QVBoxLayout(this);
  v->addWidget(BuildOption());
  auto* h = new QHBoxLayout;
  FTree = Named(new QTreeWidget, "Management");
  FTree->setHeaderHidden(true);
  FTree->header()->setAccessibleName("Management");
  FTree->setFixedWidth(210);
  FStack = new QStackedWidget;
  for (int n = 0; n < mnCount; ++n) {
    FTree->addTopLevelItem(new QTreeWidgetItem(QStringList{NodeCaptions[n]}));
    FPanels[n] = new TEmptyPanel;
    FStack->addWidget(FPanels[n]);
  }
  h->addWidget(FTree);
  h->addWidget(FStack, 1);
  v->addLayout(h, 1);
  // The item's tree index selects the stack page; a null item, as when the tree loses its current
  // item, leaves the page shown.
  connect(FTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item != nullptr) FStack->setCurrentIndex(FTree->indexOfTopLevelItem(item));
  });
  ConnectBoldSelection(FTree);
  SizeToShownPage(FStack);
  SetPanel(mnSingleCut, new TSingleCutPanel);
  SetPanel(mnSingleGraze, new TSingleGrazePanel);
  SetPanel(mnSingleCrop, new TSingleCropPanel);
  SetPanel(mnNutrientRemoval, new TNutrientRemovalPanel);
  SetPanel(mnFertilizer, new TFertilizerPanel);
  SetPanel(mnIrrigation, new TIrrigationPanel);
  SetPanel(mnNitrifInhibition, new TNitrifInhibPanel);
  SetPanel(mnFire, new TFirePanel);
  ShowNode(mnStockSet);
}

QWidget* TManagementPage::BuildOption() {
  auto* box = new QWidget;
  auto* h = new QHBoxLayout(box);
  h->setContentsMargins(0, 0, 0, 0);
  RB_ManOption = new QButtonGroup(this);
  h->addWidget(new QLabel("Single paddock:"));
  const std::pair<int, const char*> options[] = {
      {moSP_Graze, "Graze"}, {moSP_Cut, "Cut"}, {moSP_Crop, "Crop"}, {moMP_Graze, "Multiple paddocks"}};
  for (const auto& [id, caption] : options) {
    if (id == moMP_Graze) h->addSpacing(24);
    auto* b = Named(new QRadioButton(caption), caption);
    b->setObjectName(QString("RB_ManOption_%1").arg(id));
    RB_ManOption->addButton(b, id);
    h->addWidget(b);
  }
  h->addStretch();
  connect(RB_ManOption, &QButtonGroup::idClicked, this, [this](int id) {
    // Clicks while ToControls fills the buttons, and clicks on the option already in force,
    // neither write the simulation nor raise Changed.
    if (!FFormSet || id == FSim->ManOption()) return;
    FSim->SetManOption(id);
    emit Changed();
  });
  return box;
}

void TManagementPage::SetPanel(TManagementNode node, TManagementPanel* panel) {
  TManagementPanel* old = FPanels[node];
  // Read before removing the old panel, since removeWidget can move the stack's current index.
  const bool shown = FStack->currentIndex() == node;
  FStack->removeWidget(old);
  delete old;
  FPanels[node] = panel;
  FStack->insertWidget(node, panel);
  // A hidden panel gets the Ignored size policy, so the stacked layout leaves it out of its size
  // hint and only the shown panel sizes the page.
  if (shown) FStack->setCurrentIndex(node);
  else panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  connect(panel, &TManagementPanel::Changed, this, &TManagementPage::Changed);
  // Panels placed after Attach are attached and filled at once; earlier ones wait for Attach and
  // ToControls.
  if (FSim != nullptr) {
    panel->Attach(*FSim, *FOptions);
    panel->ToControls();
  }
}

void TManagementPage::ShowNode(TManagementNode node) {
  FTree->setCurrentItem(FTree->topLevelItem(node));
  FStack->setCurrentIndex(node);
}

TManagementNode TManagementPage::CurrentNode() const {
  return static_cast<TManagementNode>(FStack->currentIndex());
}

void TManagementPage::Attach(TKWsim& sim, TVDFrmOptions& options) {
  FSim = &sim;
  FOptions = &options;
  for (TManagementPanel* p : FPanels) p->Attach(sim, options);
}

void TManagementPage::ToControls() {
  // Cleared while filling, so signals raised by setting controls are not taken as user changes.
  FFormSet = false;
  Integer option = FSim->ManOption();
  TranRadio(option, RB_ManOption, true);
  for (TManagementPanel* p : FPanels) p->ToControls();
  FFormSet = true;
}

void TManagementPage::FromControls() {
  const int option = RB_ManOption->checkedId();
  // checkedId is -1 when no button is checked; the simulation's option is then kept.
  if (option >= 0 && option != FSim->ManOption()) FSim->SetManOption(option);
  for (TManagementPanel* p : FPanels) p->FromControls();
}

}  // namespace verda::ui
