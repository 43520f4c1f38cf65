/*
 * Checks the integer and single-precision spin edits as a user meets them. Typed text is
 * converted, held to MinValue and MaxValue and reformatted when focus leaves. Text that does not
 * convert reads as MinValue. Both limits at zero means no limit. Arrows and arrow keys step by the
 * increment and raise their events. Only leaving for another control in the same window raises
 * OnExit. Each case builds a fresh TTestWindow and must show it active before typing, since key
 * and focus events need an active window.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "WidgetTestHelp.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {
namespace {

using test::ClickArrow;
using test::TTestWindow;
using test::TypeAndLeave;

// Typed is what the user enters; Value and Shown are what the box holds and displays after
// leaving.
struct TIntCase {
  Integer Min, Max;
  const char* Typed;
  Integer Value;
  const char* Shown;
};

TEST(SpinEditTest, IntegerTextIsConvertedLimitedAndReformattedOnLeaving) {
  // With limits 0 and 0 nothing is clipped, so -7000 and 123456 pass through. An empty box or a
  // lone "-" reads as MinValue 5. "+-3" does not convert, so it reads as MinValue -20 rather than
  // -3. A leading space is accepted. Equal limits of 5 force any entry to 5.
  const TIntCase cases[] = {
      {0, 100, "42", 42, "42"},      {0, 100, "250", 100, "100"},  {10, 100, "3", 10, "10"},
      {0, 0, "-7000", -7000, "-7000"}, {0, 0, "123456", 123456, "123456"},
      {5, 100, "", 5, "5"},           {5, 100, "-", 5, "5"},        {-20, -5, "+-3", -20, "-20"},
      {0, 100, " 17", 17, "17"},      {5, 5, "9", 5, "5"},
  };
  for (const auto& c : cases) {
    TTestWindow w;
    auto* box = w.Add(new TISpinEdit);
    box->setAccessibleName("Days:");
    // This is the control that focus moves to on leaving; the focus check below confirms the leave
    // really happened.
    auto* next = w.Add(new QLineEdit);
    ASSERT_TRUE(w.ShowActive());
    box->SetMinValue(c.Min);
    box->SetMaxValue(c.Max);
    QSignalSpy exits(box, &TISpinEdit::OnExit);
    TypeAndLeave(box, c.Typed);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(box->Value(), c.Value) << c.Typed;
    EXPECT_EQ(box->text(), QString(c.Shown)) << c.Typed;
    // Each leave raises OnExit exactly once, even when the text was clipped or did not convert.
    EXPECT_EQ(exits.count(), 1) << c.Typed;
  }
}

TEST(SpinEditTest, TextThatDoesNotConvertReadsAsMinValueBeforeLeaving) {
  TTestWindow w;
  auto* i = w.Add(new TISpinEdit);
  auto* s = w.Add(new TSSpinEdit);
  ASSERT_TRUE(w.ShowActive());
  i->SetMinValue(3);
  i->SetMaxValue(9);
  s->SetMinValue(0.5f);
  s->SetMaxValue(2);
  // Setting the inner line edit's text directly skips the key filtering, so text that does not
  // convert can get in. Value() already reads it as MinValue, 3 and 0.5, before any reformatting.
  i->findChild<QLineEdit*>()->setText("-");
  s->findChild<QLineEdit*>()->setText("1.2.3");
  EXPECT_EQ(i->Value(), 3);
  EXPECT_FLOAT_EQ(s->Value(), 0.5f);
  // Keys that cannot be part of a number are ignored.
  i->setFocus();
  i->findChild<QLineEdit*>()->clear();
  QTest::keyClicks(i, "7x");
  EXPECT_EQ(i->text(), QString("7"));
}

struct TSingleCase {
  Single Increment;
  int Decimals;
  Single Min, Max;
  const char* Typed;
  const char* Shown;
};

// The decimals come from the increment in these cases: 1, 0.1, 0.05 and 0 give 2, 0.01 gives 3,
// 0.001 gives 4, and 0.0001 gives 5. A comma is taken as the decimal point: "0,05" is below
// MinValue 0.2, so it shows "0.200". "abc" falls back to MinValue 0.
TEST(SpinEditTest, SingleShowsTheDecimalsOfItsIncrementAndLimits) {
  const TSingleCase cases[] = {
      {1, 2, 0, 0, "3.14159", "3.14"},       {0.1f, 2, 0, 0, "2.5", "2.50"},
      {0.5f, 2, 0, 10, "12", "10.00"},        {0.01f, 3, 0, 1, "0.12345", "0.123"},
      {0.001f, 4, -1, 1, "-0.5", "-0.5000"},  {10, 2, 0, 0, "1500", "1500.00"},
      {0.01f, 3, 0.2f, 1, "0,05", "0.200"},   {0.05f, 2, 0, 100, "2,75", "2.75"},
      {0.0001f, 5, 0, 0, "abc", "0.00000"},   {0, 2, 0, 0, "1", "1.00"},
  };
  for (const auto& c : cases) {
    TTestWindow w;
    auto* box = w.Add(new TSSpinEdit);
    w.Add(new QLineEdit);
    ASSERT_TRUE(w.ShowActive());
    box->SetMinValue(c.Min);
    box->SetMaxValue(c.Max);
    box->SetIncrement(c.Increment);
    EXPECT_EQ(box->Decimals(), c.Decimals) << c.Increment;
    TypeAndLeave(box, c.Typed);
    EXPECT_EQ(box->text(), QString(c.Shown)) << c.Typed;
  }
}

// Integer box: 5 + 4 = 9, and the next step to 13 is clipped to 10, yet both clicks count. Down
// from 10 gives 6. Single box: 0.5 minus 0.25 twice gives 0.00. Four Ups reach 1.00, and the last
// two are clipped, but all six raise OnUpClick.
TEST(SpinEditTest, ArrowsStepByIncrementWithinLimitsAndRaiseTheirEvents) {
  TTestWindow w;
  auto* i = w.Add(new TISpinEdit);
  auto* s = w.Add(new TSSpinEdit);
  ASSERT_TRUE(w.ShowActive());
  i->SetMinValue(0);
  i->SetMaxValue(10);
  i->SetIncrement(4);
  i->SetValue(5);
  s->SetMinValue(-1);
  s->SetMaxValue(1);
  s->SetIncrement(0.25f);
  s->SetValue(0.5f);
  QSignalSpy up(i, &TISpinEdit::OnUpClick), down(i, &TISpinEdit::OnDownClick);
  QSignalSpy sUp(s, &TSSpinEdit::OnUpClick), sDown(s, &TSSpinEdit::OnDownClick);

  ClickArrow(i, true);
  EXPECT_EQ(i->Value(), 9);
  ClickArrow(i, true);
  EXPECT_EQ(i->Value(), 10);  // limited, and the event is still raised
  EXPECT_EQ(up.count(), 2);
  i->setFocus();
  QTest::keyClick(i, Qt::Key_Down);
  EXPECT_EQ(i->Value(), 6);
  EXPECT_EQ(down.count(), 1);

  ClickArrow(s, false);
  ClickArrow(s, false);
  EXPECT_EQ(s->text(), QString("0.00"));
  s->setFocus();
  for (int k = 0; k < 6; ++k) QTest::keyClick(s, Qt::Key_Up);
  EXPECT_EQ(s->text(), QString("1.00"));
  EXPECT_EQ(sDown.count(), 2);
  EXPECT_EQ(sUp.count(), 6);
}

// The limits are never set here, so both stay zero: -3 steps down to -4 with nothing stopping it.
TEST(SpinEditTest, WithBothLimitsZeroArrowsAreUnlimited) {
  TTestWindow w;
  auto* i = w.Add(new TISpinEdit);
  ASSERT_TRUE(w.ShowActive());
  i->SetValue(-3);
  ClickArrow(i, false);
  EXPECT_EQ(i->Value(), -4);
}

// Focus moving to another window must not count as leaving. When the inner block ends, `other` is
// destroyed. The Tab after reactivating `w` is the only leave that raises OnExit.
TEST(SpinEditTest, AnotherWindowTakingTheFocusIsNotLeaving) {
  TTestWindow w;
  auto* box = w.Add(new TISpinEdit);
  w.Add(new QLineEdit);
  ASSERT_TRUE(w.ShowActive());
  QSignalSpy exits(box, &TISpinEdit::OnExit);
  box->setFocus();
  QTest::keyClicks(box, "5");
  {
    TTestWindow other;
    other.Add(new QLineEdit);
    ASSERT_TRUE(other.ShowActive());
    EXPECT_EQ(exits.count(), 0);
  }
  ASSERT_TRUE(w.ShowActive());
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(exits.count(), 1);
}

// SetValue clips like typing does, with no window shown: 40 becomes 12. -2 becomes 0, shown with
// the two decimals that increment 0.1 gives.
TEST(SpinEditTest, SettingAValueLimitsIt) {
  TISpinEdit i;
  i.SetMinValue(1);
  i.SetMaxValue(12);
  i.SetValue(40);
  EXPECT_EQ(i.text(), QString("12"));
  TSSpinEdit s;
  s.SetMinValue(0);
  s.SetMaxValue(100);
  s.SetIncrement(0.1f);
  s.SetValue(-2);
  EXPECT_EQ(s.text(), QString("0.00"));
}

}  // namespace
}  // namespace verda::ui
