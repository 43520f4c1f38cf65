/*
 * Drives TGraphWidget the way a user meets it. ThreeCurves fills the widget's own TKWGraph2 with
 * three small curves and draws it, and each test shows it in a test window before acting. Right
 * clicks go to the top-level window's handle, so the context menu opens as the application's
 * active pop-up, whose items are then clicked by position. The tests check that hiding a curve
 * changes only the drawing and the copied data. They also check that Copy graph takes its size and
 * border from a TVDGraphOptions object read at copy time, and that resizing, unplaceable dates and
 * mouse input reach the drawing and the widget's signals.
 */
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "WidgetTestHelp.h"
#include "io/VDGraphOptions.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {
namespace {

using test::TTestWindow;

// A graph of three short curves: curve k holds (j, k * 10 + j) for j = 0..2.
TGraphWidget* ThreeCurves(TTestWindow& w) {
  // The fixed 400 by 300 size is the drawing's starting size, which the resize and copy tests
  // compute from.
  auto* gw = w.Add(new TGraphWidget);
  gw->setFixedSize(400, 300);
  TKWGraph2& g = gw->Graph();
  g.SetNoCurves(3);
  // Points are indexed from 0 up to this count and curves from 1, so each curve has three points:
  // curve 3's are (0, 30), (1, 31) and (2, 32).
  g.SetNoPts(2);
  g.SetTitle("Pasture dry weight");
  g.SetKeyText({"Green", "Dead", "Litter"});
  for (int k = 1; k <= 3; ++k)
    for (int j = 0; j <= 2; ++j) {
      g.x[k][j] = static_cast<Single>(j);
      g.y[k][j] = static_cast<Single>(k * 10 + j);
    }
  // Drawn after the data are filled, so the first show already has the curves and their key.
  gw->DrawGraph();
  return gw;
}

// Opens the pop-up with a right click given to the window, as the windowing system delivers it.
QMenu* OpenPopup(TGraphWidget* gw) {
  // The click goes to the QWindow rather than the widget, at the graph's point (100, 100) mapped
  // into window coordinates.
  QTest::mouseClick(gw->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                    gw->mapTo(gw->window(), QPoint(100, 100)));
  // nullptr when no pop-up opened; each test asserts on that before using the menu.
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void ChooseItem(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions())
    if (a->text() == text) {
      // Clicks the centre of the action's own rectangle in the menu.
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
      return;
    }
  ADD_FAILURE() << "no item " << text.toStdString();
}

QStringList ItemTexts(QMenu* menu) {
  QStringList t;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) t << a->text() + (a->isChecked() ? "*" : "");
  return t;
}

std::vector<std::string> KeyTexts(const TGrDrawing& d) {
  std::vector<std::string> keys;
  for (const auto& t : d.Texts())
    if (t == "Green" || t == "Dead" || t == "Litter") keys.push_back(t);
  return keys;
}

TEST(GraphWidgetTest, PopupSwitchesACurveOffAndOnAgain) {
  TTestWindow w;
  TGraphWidget* gw = ThreeCurves(w);
  ASSERT_TRUE(w.ShowActive());
  QSignalSpy switched(gw, &TGraphWidget::CurveSwitched);

  QMenu* menu = OpenPopup(gw);
  ASSERT_NE(menu, nullptr);
  // All three curves start ticked, followed by the two copy items.
  EXPECT_EQ(ItemTexts(menu), QStringList({"Green*", "Dead*", "Litter*", "Copy graph", "Copy data"}));
  ChooseItem(menu, "Dead");
  EXPECT_FALSE(gw->CurveShown(2));
  EXPECT_EQ(KeyTexts(gw->Drawing()), (std::vector<std::string>{"Green", "Litter"}));
  EXPECT_EQ(gw->Graph().NoCurves(), 3);  // the owner's graph keeps its curves

  // The copied data hold the curves on screen: Litter's points are now the second curve.
  menu = OpenPopup(gw);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ItemTexts(menu), QStringList({"Green*", "Dead", "Litter*", "Copy graph", "Copy data"}));
  ChooseItem(menu, "Copy data");
  // Columns come in x, y pairs, one pair per shown curve. Rows end with CRLF and the last has no
  // line end. With Dead hidden, curve 3's y values 30 to 32 fill the second pair.
  EXPECT_EQ(QApplication::clipboard()->text(), QString("x1\ty1\tx2\ty2\r\n0\t10\t0\t30\r\n1\t11\t1\t31\r\n2\t12\t2\t32"));

  menu = OpenPopup(gw);
  ASSERT_NE(menu, nullptr);
  ChooseItem(menu, "Dead");
  EXPECT_TRUE(gw->CurveShown(2));
  EXPECT_EQ(KeyTexts(gw->Drawing()), (std::vector<std::string>{"Green", "Dead", "Litter"}));
  ASSERT_EQ(switched.count(), 2);
  // The signal carries the curve number, then whether the curve is now shown: (2, false) on
  // hiding, then true on showing it again.
  EXPECT_EQ(switched[0][0].toInt(), 2);
  EXPECT_FALSE(switched[0][1].toBool());
  EXPECT_TRUE(switched[1][1].toBool());
}

TEST(GraphWidgetTest, CopyGraphPutsPictureAndSvgOnTheClipboardWithTheCopySettings) {
  TTestWindow w;
  TGraphWidget* gw = ThreeCurves(w);
  TVDGraphOptions options;
  // Scales of 1.5 and 0.5 on the 400 by 300 graph give the 600 by 150 image checked below.
  options.SetGrWidthSf(2, 1.5f);
  options.SetGrHeightSf(2, 0.5f);
  options.SetGrCopyIncludeBorder(false);
  options.SetGrLineWd(1, 3);
  gw->SetGraphOptions(&options);
  ASSERT_TRUE(w.ShowActive());

  QMenu* menu = OpenPopup(gw);
  ASSERT_NE(menu, nullptr);
  ChooseItem(menu, "Copy graph");
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  ASSERT_TRUE(mime->hasImage());
  const QImage image = qvariant_cast<QImage>(mime->imageData());
  EXPECT_EQ(image.size(), QSize(600, 150));
  EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::white));  // no border
  EXPECT_TRUE(mime->data("image/svg+xml").contains("<svg"));
  EXPECT_EQ(gw->Graph().LineWidth(), 3);  // the screen keeps the screen device's line width

  // Changed after SetGraphOptions, yet the next copy uses the new value, so the widget reads the
  // options when it copies.
  options.SetGrCopyIncludeBorder(true);
  gw->CopyGraph();
  const QImage bordered = qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData());
  EXPECT_EQ(QColor(bordered.pixel(0, 0)), QColor(Qt::black));
}

TEST(GraphWidgetTest, CurvesTakeTheLineColoursOfTheSettings) {
  TGraphWidget gw;
  TVDGraphOptions options;
  options.SetLC(2, RGBColor(1, 2, 3));
  gw.SetGraphOptions(&options);
  EXPECT_EQ(gw.Graph().GetLineColor(2), RGBColor(1, 2, 3));
  // Curve 12 is drawn in the colour set for curve 2.
  EXPECT_EQ(gw.Graph().GetLineColor(12), RGBColor(1, 2, 3));
  // A curve whose colour wasn't set keeps the options' own colour.
  EXPECT_EQ(gw.Graph().GetLineColor(1), options.GetLC(1));
}

TEST(GraphWidgetTest, ResizingLaysTheGraphOutAtTheNewSize) {
  TTestWindow w;
  TGraphWidget* gw = ThreeCurves(w);
  ASSERT_TRUE(w.ShowActive());
  EXPECT_EQ(gw->Drawing().Width, 400);
  gw->setFixedSize(520, 260);
  // The drawing follows the widget's new fixed size without another DrawGraph call.
  EXPECT_EQ(gw->Drawing().Width, 520);
  EXPECT_EQ(gw->Drawing().Height, 260);
  // The widget's accessible name is the graph's title.
  EXPECT_EQ(gw->accessibleName(), QString("Pasture dry weight"));
}

TEST(GraphWidgetTest, DatesThatCannotBePlacedShowGraphError) {
  TTestWindow w;
  TGraphWidget* gw = ThreeCurves(w);
  gw->Graph().SetDateGraph(true);
  // Date x values this large can't be placed on a date axis, so drawing fails.
  for (int j = 0; j <= 2; ++j) gw->Graph().x[1][j] = 1e9f * static_cast<Single>(j + 1);
  gw->DrawGraph();
  ASSERT_TRUE(w.ShowActive());
  EXPECT_EQ(gw->ErrorText(), QString("Graph error"));
  const QImage shot = gw->grab().toImage();
  bool red = false;
  // Looks for a red pixel in the top-left 120 by 30 area of the widget's picture.
  for (int yy = 0; yy < 30 && !red; ++yy)
    for (int xx = 0; xx < 120 && !red; ++xx) red = QColor(shot.pixel(xx, yy)) == QColor(Qt::red);
  EXPECT_TRUE(red);
}

TEST(GraphWidgetTest, MouseEventsReachTheOwner) {
  TTestWindow w;
  TGraphWidget* gw = ThreeCurves(w);
  ASSERT_TRUE(w.ShowActive());
  QSignalSpy clicks(gw, &TGraphWidget::OnClick), doubles(gw, &TGraphWidget::OnDblClick);
  QSignalSpy downs(gw, &TGraphWidget::OnMouseDown), ups(gw, &TGraphWidget::OnMouseUp);
  QTest::mouseClick(gw, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
  ASSERT_EQ(clicks.count(), 1);
  // The click signal carries the global screen position, not the widget-local (50, 60).
  EXPECT_EQ(clicks[0][0].toPoint(), gw->mapToGlobal(QPoint(50, 60)));
  EXPECT_EQ(downs.count(), 1);
  EXPECT_EQ(ups.count(), 1);
  QTest::mouseDClick(gw, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
  // A double click adds exactly one double-click signal.
  EXPECT_EQ(doubles.count(), 1);
}

TEST(GraphWidgetTest, EditorGraphsOfferOnlyTheCopies) {
  TTestWindow w;
  TGraphWidget* gw = ThreeCurves(w);
  gw->SetCurveSwitching(false);
  ASSERT_TRUE(w.ShowActive());
  QMenu* menu = OpenPopup(gw);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ItemTexts(menu), QStringList({"Copy graph", "Copy data"}));
  // Closes the pop-up so it doesn't stay open after the test.
  menu->close();
}

}  // namespace
}  // namespace verda::ui
