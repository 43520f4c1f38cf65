// The screenshot run's pictures of the Management page with the example simulation opened, one
// for each sub-page of single-paddock management, nutrient removal, the schedules and fire.
#include <QAbstractButton>
#include <QButtonGroup>

#include "ui/Screenshots.h"
#include "ui/main/FrmVerda.h"
#include "ui/pages/ManagementPage.h"

namespace verda::ui {

namespace {

std::unique_ptr<QWidget> ExampleOnNode(TManagementNode node) {
  auto w = std::make_unique<TFrmVerda>(1, QStringList{QString(VERDA_EXAMPLES_DIR) + "/default.rvsx"});
  w->resize(1366, 768);
  w->show();
  w->PageButtons()->button(pgManagement)->click();
  w->ShowManagementNode(node);
  return w;
}

const TShotRegistration cut("PageManagementSingleCut", [](TFrmVerda&) { return ExampleOnNode(mnSingleCut); });
const TShotRegistration graze("PageManagementSingleGraze", [](TFrmVerda&) { return ExampleOnNode(mnSingleGraze); });
const TShotRegistration crop("PageManagementSingleCrop", [](TFrmVerda&) { return ExampleOnNode(mnSingleCrop); });
const TShotRegistration removal("PageManagementNutrientRemoval",
                                [](TFrmVerda&) { return ExampleOnNode(mnNutrientRemoval); });
const TShotRegistration fert("PageManagementFertilizer", [](TFrmVerda&) { return ExampleOnNode(mnFertilizer); });
const TShotRegistration irrig("PageManagementIrrigation", [](TFrmVerda&) { return ExampleOnNode(mnIrrigation); });
const TShotRegistration ni("PageManagementNitrifInhibition",
                           [](TFrmVerda&) { return ExampleOnNode(mnNitrifInhibition); });
const TShotRegistration fire("PageManagementFire", [](TFrmVerda&) { return ExampleOnNode(mnFire); });

}  // namespace

}  // namespace verda::ui
