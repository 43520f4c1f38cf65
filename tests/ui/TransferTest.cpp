/*
 * Checks the Tran* helpers, which copy a field into a control when the flag is true and back into
 * the field when it is false. Showing multiplies by the factor f, and reading back divides by it,
 * after the control has applied its limits and rounding. The same file covers caption and
 * grid-cell formatting, the month list, radio groups and the bold current node of a page tree.
 * Values must round-trip through real key presses, so each case types with Type, which leaves the
 * control and makes it reformat.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "WidgetTestHelp.h"
#include "model/KWUtils.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {
namespace {

using test::TTestWindow;

// Types into a control as a user would and leaves it.
void Type(QWidget* control, const QString& text) {
  // Ctrl+A and Delete clear the old text so the typed keys are the whole entry. Tab then leaves,
  // which makes a spin edit convert and clip.
  control->setFocus();
  QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(control, Qt::Key_Delete);
  QTest::keyClicks(control, text);
  QTest::keyClick(control, Qt::Key_Tab);
}

struct TIntCase {
  double f;
  Integer Min, Max;
  Integer Field;
  const char* Shown;
  const char* Typed;
  Integer Back;
};

TEST(TransferTest, TranIntBothWaysWithFactorAndLimits) {
  // Traces: f 10 shows 3 as 30, while 95 is clipped to 80 and reads back as 80 / 10 = 8. With f
  // 100 and no limits, -351 / 100 = -3.51 rounds to -4. With f 0.5, 0 is clipped to MinValue 1 and
  // reads back as 1 / 0.5 = 2. Equal limits 5 show 5 even for field 9, so limits also apply when
  // showing. "x" is ignored, leaving an empty box that reads as MinValue 0.
  const TIntCase cases[] = {
      {1, 0, 100, 42, "42", "77", 77},        {10, 0, 80, 3, "30", "95", 8},
      {100, 0, 0, -2, "-200", "-351", -4},
      {0.5, 1, 12, 9, "4", "0", 2},  // 4.5 rounds to the even neighbour
      {1, 5, 5, 9, "5", "1", 5},              {1, 0, 0, 7, "7", "x", 0},
  };
  for (const auto& c : cases) {
    TTestWindow w;
    auto* se = w.Add(new TISpinEdit);
    w.Add(new QLineEdit);
    ASSERT_TRUE(w.ShowActive());
    se->SetMinValue(c.Min);
    se->SetMaxValue(c.Max);
    Integer field = c.Field;
    TranInt(field, se, true, c.f);
    EXPECT_EQ(se->text(), QString(c.Shown)) << c.f << " " << c.Field;
    Type(se, c.Typed);
    TranInt(field, se, false, c.f);
    EXPECT_EQ(field, c.Back) << c.Typed;
  }
}

struct TSingleCase {
  double f;
  Single Min, Max, Increment;
  Single Field;
  const char* Shown;
  const char* Typed;
  Single Back;
};

TEST(TransferTest, TranSingleAndTranFloatBothWaysWithFactorAndLimits) {
  // An integer spin edit holding a Single.
  const TSingleCase ints[] = {
      {100, 0, 100, 1, 0.354f, "35", "250", 1.0f},
      {10000, 0, 0, 1, 0.0123f, "123", "456", 0.0456f},
      {1, -10, 10, 1, 2.5f, "2", "-3", -3.0f},
  };
  for (const auto& c : ints) {
    TTestWindow w;
    auto* se = w.Add(new TISpinEdit);
    w.Add(new QLineEdit);
    ASSERT_TRUE(w.ShowActive());
    se->SetMinValue(static_cast<Integer>(c.Min));
    se->SetMaxValue(static_cast<Integer>(c.Max));
    Single field = c.Field;
    TranSingle(field, se, true, c.f);
    EXPECT_EQ(se->text(), QString(c.Shown)) << c.Field;
    Type(se, c.Typed);
    TranSingle(field, se, false, c.f);
    EXPECT_FLOAT_EQ(field, c.Back) << c.Typed;
  }
  // A single-precision spin edit.
  const TSingleCase floats[] = {
      {22.222221, 0, 10, 0.1f, 0.09f, "2.00", "3.5", 3.5f / 22.222221f},
      {100, 0, 50, 0.5f, 0.2f, "20.00", "75", 0.5f},
      {0.001, 0, 0, 0.01f, 1350, "1.350", "-0,25", -250},
      {1, 2, 2, 0.1f, 7, "2.00", "9", 2},
  };
  for (const auto& c : floats) {
    TTestWindow w;
    auto* se = w.Add(new TSSpinEdit);
    w.Add(new QLineEdit);
    ASSERT_TRUE(w.ShowActive());
    se->SetMinValue(c.Min);
    se->SetMaxValue(c.Max);
    se->SetIncrement(c.Increment);
    Single field = c.Field;
    TranFloat(field, se, true, c.f);
    EXPECT_EQ(se->text(), QString(c.Shown)) << c.Field;
    Type(se, c.Typed);
    TranFloat(field, se, false, c.f);
    // The tolerance scales with the expected value, since dividing by the factor in single
    // precision loses digits on large results such as -250.
    EXPECT_NEAR(field, c.Back, 1e-6 * std::max(1.0f, std::fabs(c.Back))) << c.Typed;
  }
}

TEST(TransferTest, DateTextCheckBoxAndListsBothWays) {
  TTestWindow w;
  auto* date = w.Add(new QDateEdit);
  auto* text = w.Add(new QLineEdit);
  auto* check = w.Add(new QCheckBox("Include soil C and N"));
  auto* combo = w.Add(new QComboBox);
  auto* list = w.Add(new QListWidget);
  combo->addItems({"a", "b", "c"});
  list->addItems({"x", "y", "z"});
  ASSERT_TRUE(w.ShowActive());

  // The round trip also covers a leap day, 29 February 1996.
  TDateTime day = EncodeDate(2001, 7, 15);
  TranDate(day, date, true);
  EXPECT_EQ(date->date(), QDate(2001, 7, 15));
  date->setDate(QDate(1996, 2, 29));
  TranDate(day, date, false);
  EXPECT_EQ(day, EncodeDate(1996, 2, 29));

  std::string name = "Home farm";
  TranText(name, text, true);
  EXPECT_EQ(text->text(), QString("Home farm"));
  Type(text, "Hill block");
  TranText(name, text, false);
  EXPECT_EQ(name, "Hill block");

  bool on = true;
  TranChecked(on, check, true);
  EXPECT_TRUE(check->isChecked());
  QTest::mouseClick(check, Qt::LeftButton);
  TranChecked(on, check, false);
  EXPECT_FALSE(on);

  Integer i = 2;
  // Index 2 selects "c" and Up moves to index 1. The list takes the index 1 ("y") from the combo,
  // and clicking its first row reads back 0.
  TranIndex(i, combo, true);
  EXPECT_EQ(combo->currentText(), QString("c"));
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Up);
  TranIndex(i, combo, false);
  EXPECT_EQ(i, 1);
  TranIndex(i, list, true);
  EXPECT_EQ(list->currentItem()->text(), QString("y"));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(list->item(0)).center());
  TranIndex(i, list, false);
  EXPECT_EQ(i, 0);
}

TEST(TransferTest, DatePickersShowTheShortDateFormatWithAFourDigitYear) {
  for (const char* name : {"de_DE", "en_AU", "en_US", "C"}) {
    // For each locale, the short date must show all four digits of 1905 and the day 7, whatever
    // order the locale uses. The default locale is restored afterwards so later tests see the
    // system one.
    QLocale::setDefault(QLocale(name));
    QDateEdit date;
    UseShortDateFormat(&date);
    TDateTime day = EncodeDate(1905, 3, 7);
    TranDate(day, &date, true);
    EXPECT_TRUE(date.text().contains("1905")) << name << " " << date.text().toStdString();
    EXPECT_TRUE(date.text().contains("7")) << name;
  }
  QLocale::setDefault(QLocale::system());
}

TEST(TransferTest, RadioGroupAndMonthComboBothWays) {
  TTestWindow w;
  QButtonGroup group;
  // Each radio button's group id is its index, and TranRadio matches the field against these ids.
  for (int k = 0; k < 3; ++k) group.addButton(w.Add(new QRadioButton(QString("Option %1").arg(k))), k);
  auto* months = w.Add(new QComboBox);
  FillMonths(months);
  ASSERT_TRUE(w.ShowActive());

  QStringList names;
  for (int k = 0; k < months->count(); ++k) names << months->itemText(k);
  EXPECT_EQ(names, QStringList({"Jan", "Feb", "March", "April", "May", "June", "July", "Aug", "Sept", "Oct",
                                "Nov", "Dec"}));
  EXPECT_EQ(months->currentIndex(), 0);

  Integer option = 2;
  TranRadio(option, &group, true);
  EXPECT_TRUE(group.button(2)->isChecked());
  QTest::mouseClick(group.button(0), Qt::LeftButton);
  TranRadio(option, &group, false);
  EXPECT_EQ(option, 0);
  option = 7;
  TranRadio(option, &group, true);
  // No button has id 7, so showing 7 leaves every button unchecked, including button 0 that was
  // checked before.
  EXPECT_EQ(group.checkedId(), -1);

  Integer month = 9;
  // Months count from 1: 9 shows "Sept", the ninth name. One Down moves to "Oct", which reads back
  // as 10.
  TranMonth(month, months, true);
  EXPECT_EQ(months->currentText(), QString("Sept"));
  months->setFocus();
  QTest::keyClick(months, Qt::Key_Down);
  TranMonth(month, months, false);
  EXPECT_EQ(month, 10);
}

TEST(TransferTest, CaptionsWholeNumbersAndGridCells) {
  QLabel label;
  const struct {
    double Value, f;
    const char* Text;
  } values[] = {{0.05, 1, "0.050"}, {250, 1, " 250"}, {0.0123, 10000, " 123"}, {3.14159, 1, "3.14"},
                {0, 1, "0.0"},      {0.0005, 1, "0.0005"}};
  for (const auto& v : values) {
    FormatValue(&label, v.Value, v.f);
    EXPECT_EQ(label.text(), QString(v.Text)) << v.Value;
  }
  // Unlike FormatValue's " 123", FormatWhole shows 0.0456 × 10000 = 456 with no leading space.
  FormatWhole(&label, 0.0456, 10000);
  EXPECT_EQ(label.text(), QString("456"));

  QTableWidget grid(1, 2);
  // 0.5 shows as "  0.50", padded on the left. 0.00123 with 10 shows as 0.0123 with four decimals.
  // Cells are right-aligned.
  SetCell(&grid, 0, 0, 0.5, 1, 2);
  SetCell(&grid, 0, 1, 0.00123, 10, 4);
  EXPECT_EQ(grid.item(0, 0)->text(), QString("  0.50"));
  EXPECT_EQ(grid.item(0, 1)->text(), QString("0.0123"));
  EXPECT_TRUE(grid.item(0, 0)->textAlignment() & Qt::AlignRight);
}

TEST(TransferTest, SelectedPageNodeIsBoldAndTheOthersPlain) {
  TTestWindow w;
  auto* tree = w.Add(new QTreeWidget);
  auto* top = new QTreeWidgetItem(tree, {"Management"});
  auto* child = new QTreeWidgetItem(top, {"Fertilizer"});
  auto* other = new QTreeWidgetItem(tree, {"Fire"});
  tree->expandAll();
  tree->setCurrentItem(top);
  // The current item is set before the connection, and it is already bold once the window shows.
  // Clicking another node moves the bold to it and makes every other node plain, including the
  // parent and the sibling at the top level.
  ConnectBoldSelection(tree);
  ASSERT_TRUE(w.ShowActive());
  EXPECT_TRUE(top->font(0).bold());
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(child).center());
  EXPECT_TRUE(child->font(0).bold());
  EXPECT_FALSE(top->font(0).bold());
  EXPECT_FALSE(other->font(0).bold());
}

}  // namespace
}  // namespace verda::ui
