// The Overview's blocks clicked at their centres in the main window: each leads to the page (and
// the paddock or management sub-page) that edits it, or nowhere.
#include "ui/pages/OverviewPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTest>
#include <gtest/gtest.h>

#include "AccessibleNames.h"
#include "WidgetTestHelp.h"
#include "ui/main/FrmVerda.h"
#include "ui/pages/ManagementPage.h"
#include "ui/pages/PaddocksPage.h"
#include "ui/widgets/ISpinEdit.h"

namespace verda::ui {
namespace {

TEST(OverviewPageTest, ClickingABlockLeadsToThePageThatEditsIt) {
  struct TCase {
    const char* Block;
    TMainPage Page;
    int Node;  // the management sub-page shown, -1 when not the Management page
    Integer PdkEdit;  // the paddock opened for editing, 0 when not checked
  };
  const TCase cases[] = {
      {"Results", pgSimulation, -1, 0},         {"Climate", pgClimate, -1, 0},
      {"Paddocks", pgPaddocks, -1, 0},          {"Plants", pgPaddocks, -1, 3},
      {"Soil water", pgPaddocks, -1, 3},        {"Soil nutrients", pgPaddocks, -1, 3},
      {"Animals", pgManagement, mnStockSet, 0}, {"Stock numbers", pgManagement, mnStockNumbers, 0},
      {"Feeding", pgManagement, mnFeedManagement, 0}, {"Management", pgOverview, -1, 0},
  };
  TFrmVerda w(1);
  w.resize(1366, 768);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // A single-paddock run of paddock 3 while paddock 1 is the one being edited.
  QTest::mouseClick(w.PageButtons()->button(pgPaddocks), Qt::LeftButton);
  TISpinEdit* single = nullptr;
  for (TISpinEdit* e : w.PaddocksPage().findChildren<TISpinEdit*>())
    if (e->accessibleName() == "Paddock:") single = e;
  ASSERT_NE(single, nullptr);
  test::TypeAndLeave(single, "3");
  ASSERT_EQ(w.KWsim().Single_pdk(), 3);
  ASSERT_TRUE(w.KWsim().Single_pdk_sim());
  TOverviewPage& overview = w.OverviewPage();
  EXPECT_TRUE(test::UnnamedControls(overview).isEmpty());
  for (const TCase& c : cases) {
    QTest::mouseClick(w.PageButtons()->button(pgOverview), Qt::LeftButton);
    w.PaddocksPage().SetPdkEdit(1);
    ASSERT_EQ(w.ShownPage(), pgOverview);
    w.ManagementPage().ShowNode(mnFire);
    TOverviewBlock* block = overview.findChild<TOverviewBlock*>(c.Block);
    ASSERT_NE(block, nullptr) << c.Block;
    // The click lands on whatever the page shows at the block's centre.
    const QPoint centre = block->geometry().center();
    QWidget* hit = overview.childAt(centre);
    ASSERT_EQ(hit, block) << c.Block;
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&overview, centre));
    EXPECT_EQ(w.ShownPage(), c.Page) << c.Block;
    EXPECT_TRUE(w.PageButtons()->button(c.Page)->isChecked()) << c.Block;
    if (c.Node >= 0) {
      EXPECT_EQ(w.ManagementPage().CurrentNode(), c.Node) << c.Block;
    }
    if (c.PdkEdit > 0) {
      EXPECT_EQ(w.PaddocksPage().PdkEdit(), c.PdkEdit) << c.Block;
    }
  }
  // The keyboard reaches a block too: Enter on the one with the focus.
  QTest::mouseClick(w.PageButtons()->button(pgOverview), Qt::LeftButton);
  TOverviewBlock* climate = overview.findChild<TOverviewBlock*>("Climate");
  climate->setFocus();
  QTest::keyClick(climate, Qt::Key_Return);
  EXPECT_EQ(w.ShownPage(), pgClimate);
}

}  // namespace
}  // namespace verda::ui
