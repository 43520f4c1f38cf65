// The screenshot run's pictures of the Management page with the example simulation opened, one
// for each sub-page of single-paddock management, nutrient removal, the schedules and fire.
#include <memory>

#include <QAbstractButton>
#include <QButtonGroup>

#include "model/KWUtils.h"
#include "ui/Screenshots.h"
#include "ui/main/FrmVerda.h"
#include "ui/pages/ManagementPage.h"

namespace verda::ui {

namespace {

std::unique_ptr<TFrmVerda> ExampleOnNode(TManagementNode node) {
  auto w = std::make_unique<TFrmVerda>(1, QStringList{QString(VERDA_EXAMPLES_DIR) + "/default.rvsx"});
  w->resize(1366, 768);
  w->show();
  w->PageButtons()->button(pgManagement)->click();
  w->ShowManagementNode(node);
  return w;
}

const TShotRegistration cut("PageManagementSingleCut", [](TFrmVerda&) { return ExampleOnNode(mnSingleCut); });
const TShotRegistration graze("PageManagementSingleGraze", [](TFrmVerda&) { return ExampleOnNode(mnSingleGraze); });
// The grazing sub-page showing an option's own settings: the option is set in the simulation and
// the page filled from it, so the window has nothing to save when the run closes it.
std::unique_ptr<TFrmVerda> GrazeOption(Integer option, Integer dates) {
  auto w = ExampleOnNode(mnSingleGraze);
  auto g = std::make_unique<TSP_GrazeParams>(w->KWsim().SP_GrazeParams());
  g->SP_GrazeOption = option;
  TSP_GrazeParams_RG_wt_date& d = g->SP_GrazeParams_RG_wt_date;
  d.GrazeDateCount = dates;
  for (Integer i = 1; i <= dates; ++i) {
    d.GrazeDate[i] = EncodeDate(2001, 6, 1) + 14 * (i - 1);
    d.GrazeDateAnNo[i] = 20 + 5 * i;
  }
  w->KWsim().SetSP_GrazeParams(*g);
  w->ManagementPage().ToControls();
  return w;
}

const TShotRegistration grazeDays("PageManagementSingleGrazeFeedOnOffer", [](TFrmVerda&) { return GrazeOption(4, 0); });
const TShotRegistration grazeDates("PageManagementSingleGrazeByDate", [](TFrmVerda&) { return GrazeOption(5, 3); });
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
