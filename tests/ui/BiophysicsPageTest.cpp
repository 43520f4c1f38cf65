/*
 * Checks that the biophysics page names every control and that clicking each of its five buttons
 * raises only that button's own signal. Buttons are found by accessible name. Each press gets a
 * fresh set of spies on all five signals, so a count of one must land on the pressed case and zero
 * on every other.
 */
#include <memory>
#include <vector>

#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "AccessibleNames.h"
#include "WidgetTestHelp.h"
#include "ui/pages/BiophysicsPage.h"

namespace verda::ui {
namespace {

TEST(BiophysicsPageTest, EachButtonAsksForItsEditorOnly) {
  struct TCase {
    const char* Button;
    void (TBiophysicsPage::*Signal)();
  };
  const TCase cases[] = {{"Pasture", &TBiophysicsPage::PastureClicked},
                         {"Crop", &TBiophysicsPage::CropClicked},
                         {"Water", &TBiophysicsPage::WaterClicked},
                         {"Soil", &TBiophysicsPage::SoilClicked},
                         {"Stock", &TBiophysicsPage::StockClicked}};
  test::TTestWindow w;
  auto* page = w.Add(new TBiophysicsPage);
  ASSERT_TRUE(w.ShowActive());
  EXPECT_TRUE(test::UnnamedControls(*page).isEmpty());
  for (const TCase& pressed : cases) {
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const TCase& c : cases) spies.push_back(std::make_unique<QSignalSpy>(page, c.Signal));
    QPushButton* button = nullptr;
    for (QPushButton* b : page->findChildren<QPushButton*>())
      if (b->accessibleName() == pressed.Button) button = b;
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    // Cases are matched by address, not by name, so the expected count is 1 only for the entry
    // being pressed.
    for (std::size_t i = 0; i < std::size(cases); ++i)
      EXPECT_EQ(spies[i]->count(), &cases[i] == &pressed ? 1 : 0) << pressed.Button << " " << cases[i].Button;
  }
}

}  // namespace
}  // namespace verda::ui
