// The screenshot run's pictures of the Overview page and of the Management page showing the stock,
// supplement, feed management and multiple-paddock sub-pages, with the example simulation opened.
#include <QAbstractButton>
#include <QButtonGroup>

#include "ui/Screenshots.h"
#include "ui/main/FrmVerda.h"
#include "ui/pages/ManagementPage.h"

namespace verda::ui {

namespace {

std::unique_ptr<TFrmVerda> Example() {
  auto w = std::make_unique<TFrmVerda>(1, QStringList{QString(VERDA_EXAMPLES_DIR) + "/default.rvsx"});
  w->resize(1366, 768);
  w->show();
  return w;
}

std::unique_ptr<QWidget> OnNode(TManagementNode node) {
  auto w = Example();
  w->ShowManagementNode(node);
  return w;
}

const TShotRegistration overview("PageOverview", [](TFrmVerda&) -> std::unique_ptr<QWidget> {
  auto w = Example();
  w->PageButtons()->button(pgOverview)->click();
  return w;
});
const TShotRegistration stockSet("ManagementStockSet", [](TFrmVerda&) { return OnNode(mnStockSet); });
const TShotRegistration supplement("ManagementSupplement", [](TFrmVerda&) { return OnNode(mnSupplement); });
const TShotRegistration feed("ManagementFeed", [](TFrmVerda&) { return OnNode(mnFeedManagement); });
const TShotRegistration multiGraze("ManagementMultiGraze", [](TFrmVerda&) { return OnNode(mnMultiGraze); });
const TShotRegistration multiCut("ManagementMultiCut", [](TFrmVerda&) { return OnNode(mnMultiCut); });
const TShotRegistration multiCrop("ManagementMultiCrop", [](TFrmVerda&) { return OnNode(mnMultiCrop); });
const TShotRegistration stockNumbers("ManagementStockNumbers", [](TFrmVerda&) { return OnNode(mnStockNumbers); });

// The stock numbers of another stock option: the widest ones, weaners and dams with young.
std::unique_ptr<QWidget> StockOption(Integer option) {
  auto w = Example();
  w->KWsim().SetManOption_stock(w->KWsim().AnimalCat(), option);
  w->ManagementPage().ToControls();
  w->ShowManagementNode(mnStockNumbers);
  return w;
}

const TShotRegistration weaners("ManagementStockWeaners", [](TFrmVerda&) { return StockOption(1); });
const TShotRegistration dams("ManagementStockDams", [](TFrmVerda&) { return StockOption(2); });
const TShotRegistration replacement("ManagementStockReplacement", [](TFrmVerda&) { return StockOption(4); });

}  // namespace

}  // namespace verda::ui
