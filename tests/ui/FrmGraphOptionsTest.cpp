// "Graph options" driven with clicks and keys: each device's values, the scale factors typed in
// percent and kept as fractions, the clipboard-only controls, the preview, OK and Cancel.
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "AccessibleNames.h"
#include "ui/dialogs/FrmGraphOptions.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {
namespace {

// execute() blocks in the dialog's own event loop, so the actions are queued with a zero timer and
// run once that loop is going. By then the dialog is the active modal widget. The ASSERT only
// leaves the lambda.
void WhenShown(std::function<void(TFrmGraphOptions&)> act) {
  QTimer::singleShot(0, [act] {
    auto* d = qobject_cast<TFrmGraphOptions*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    act(*d);
  });
}

void TypeInto(QAbstractSpinBox* box, const QString& text) {
  // Select-all before the keys makes the typed text replace the value instead of being added to
  // it.
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
}

// The click lands 8 pixels from the left, on the radio indicator.
void ClickRadio(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

TVDGraphOptions Start() {
  TVDGraphOptions o;
  // Only device 2's factors and line width are set, so each device's values can be told apart.
  o.SetGrWidthSf(2, 0.85f);
  o.SetGrHeightSf(2, 0.855f);  // shown rounded, kept as it was unless typed over
  o.SetGrLineWd(2, 3);
  return o;
}

TEST(FrmGraphOptionsTest, ScaleFactorsAreShownInPercentAndStoredAsFractions) {
  TVDGraphOptions options = Start();
  TFrmGraphOptions d;
  WhenShown([](TFrmGraphOptions& w) {
    // Device 1 is the screen, and the clipboard-only controls stay hidden there.
    EXPECT_EQ(w.Device(), 1);
    EXPECT_FALSE(w.WidthPercentEdit()->isVisible());
    EXPECT_FALSE(w.BorderBox()->isVisible());
    EXPECT_FALSE(w.CopyButton()->isVisible());
    ClickRadio(w.ClipboardButton());
    EXPECT_EQ(w.Device(), 2);
    EXPECT_TRUE(w.WidthPercentEdit()->isVisible());
    // The stored fraction 0.85 is shown as 85 percent.
    EXPECT_DOUBLE_EQ(w.WidthPercentEdit()->value(), 85);
    EXPECT_EQ(w.LineWidthEdit()->value(), 3);
    const QSize small = w.Preview()->size();
    // "120" typed is kept as the fraction 1.2.
    TypeInto(w.WidthPercentEdit(), "120");
    EXPECT_GT(w.Preview()->width(), small.width());  // the preview follows the factor
    QTest::mouseClick(w.BorderBox(), Qt::LeftButton, {}, QPoint(8, w.BorderBox()->height() / 2));
    ClickRadio(w.ScreenButton());
    // Back on the screen, the line width control shows device 1's own value, and the typed 4 goes
    // to device 1 only.
    EXPECT_EQ(w.LineWidthEdit()->value(), 2);
    TypeInto(w.LineWidthEdit(), "4");
    QTest::mouseClick(w.OkButton(), Qt::LeftButton);
  });
  EXPECT_TRUE(d.execute(options));
  EXPECT_FLOAT_EQ(options.GetGrWidthSf(2), 1.2f);
  // The height was never typed over, so 0.855 comes back unrounded.
  EXPECT_FLOAT_EQ(options.GetGrHeightSf(2), 0.855f);
  EXPECT_EQ(options.GetGrLineWd(1), 4);
  EXPECT_EQ(options.GetGrLineWd(2), 3);
  EXPECT_TRUE(options.GrCopyIncludeBorder());
  EXPECT_FLOAT_EQ(options.GetGrWidthSf(1), 1.0f);
}

TEST(FrmGraphOptionsTest, CancelChangesNothing) {
  TVDGraphOptions options = Start();
  TFrmGraphOptions d;
  WhenShown([](TFrmGraphOptions& w) {
    TypeInto(w.TitleFontEdit(), "20");
    ClickRadio(w.ClipboardButton());
    TypeInto(w.HeightPercentEdit(), "300");
    QTest::mouseClick(w.CancelButton(), Qt::LeftButton);
  });
  EXPECT_FALSE(d.execute(options));
  // Cancel returns false and leaves every value as Start() made it, including those typed for both
  // devices.
  EXPECT_EQ(options, Start());
}

// The test graph: eight curves of the formula in the options' line colours, bordered by device.
TEST(FrmGraphOptionsTest, PreviewDrawsEightSineCurvesInTheLineColours) {
  TVDGraphOptions options = Start();
  options.SetLC(3, RGBColor(1, 2, 3));
  TFrmGraphOptions d;
  WhenShown([](TFrmGraphOptions& w) {
    const TKWGraph2& g = w.Preview()->Graph();
    EXPECT_EQ(g.NoCurves(), 8);
    // Curve 1 starts at 251, and curve 4 starts at 251 × (sin(0.5 × 3.142) + 1). The last point of
    // curve 8 lies at x = 10.
    EXPECT_FLOAT_EQ(g.y[1][0], 251.0f);
    EXPECT_NEAR(g.y[4][0], 251 * (std::sin(0.5 * 3.142) + 1), 1e-3);
    EXPECT_FLOAT_EQ(g.x[8][g.NoPts()], 10.0f);
    // Line colour 3 from the options reaches the preview's third curve.
    EXPECT_EQ(g.GetLineColor(3), RGBColor(1, 2, 3));
    EXPECT_EQ(g.BorderColor(), RGBColor(0, 0, 0));
    ClickRadio(w.ClipboardButton());
    // The border is black for the screen and turns white once the clipboard is chosen.
    EXPECT_EQ(w.Preview()->Graph().BorderColor(), RGBColor(255, 255, 255));
    EXPECT_TRUE(test::UnnamedControls(w).isEmpty()) << test::UnnamedControls(w).join(", ").toStdString();
    QTest::mouseClick(w.CancelButton(), Qt::LeftButton);
  });
  d.execute(options);
}

}  // namespace
}  // namespace verda::ui
