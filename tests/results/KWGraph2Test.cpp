/*
 * Tests the numeric and date axis scaling, the axis label formatting and TKWGraph2, which lays a
 * graph out as a list of drawing primitives. Graph tests fill x[curve][point] and y[curve][point]
 * (curves from 1, points 0..NoPts), call DrawGraph with a fixed-width text measure and read back
 * the chosen axis ranges, the drawing's texts, polylines and messages, and public layout fields.
 * The helpers rebuild each text's pixel box from its anchor, alignment and rotation, so layouts
 * can be checked for texts that leave the picture or overlap.
 */
#include "results/KWGraph2.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "model/KWUtils.h"
#include "results/GraphScale.h"

namespace verda {
namespace {

// Exact match of whole texts, so "5" does not match "35".
bool Has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// NoPts is the last point index, so OneCurve(37) gives 38 points, 0..37.
std::unique_ptr<TKWGraph2> OneCurve(int last) {
  auto g = std::make_unique<TKWGraph2>();
  g->SetNoCurves(1);
  g->SetNoPts(last);
  return g;
}

// Rebuilds the inclusive pixel box of a text anchored at Points[0]. For a 20 x 10 text, left and
// top aligned at (100, 50), the horizontal box is {100, 50, 119, 59}; the vertical text runs
// upward, giving {100, 31, 109, 50}.
TGrRect TextBox(const TGrPrimitive& p, const TTextMeasure& m) {
  int w = m.TextWidth(p.Text, p.Font), h = m.TextHeight(p.Text, p.Font);
  // Integer halving: a centred text 21 pixels wide starts 10 pixels left of the anchor.
  int dx = p.HAlign == TGrHAlign::Left ? 0 : (p.HAlign == TGrHAlign::Center ? -w / 2 : -w);
  int dy = p.VAlign == TGrVAlign::Top ? 0 : (p.VAlign == TGrVAlign::Center ? -h / 2 : -h);
  const TGrPoint a = p.Points[0];
  if (!p.Vertical) return {a.X + dx, a.Y + dy, a.X + dx + w - 1, a.Y + dy + h - 1};
  return {a.X + dy, a.Y - dx - w + 1, a.X + dy + h - 1, a.Y - dx};
}

// Edges are inclusive, so boxes that share a pixel row or column count as overlapping.
bool Overlap(const TGrRect& a, const TGrRect& b) {
  return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

// Every text lies inside the picture and no two texts overlap (observation symbols excepted).
void ExpectTextsApart(const TGrDrawing& d) {
  // A fixed measure makes the layout the same on every machine.
  const TFixedTextMeasure m;
  std::vector<std::pair<std::string, TGrRect>> boxes;
  for (const auto& p : d.Items)
    if (p.Kind == TGrPrimitiveKind::Text && p.Font.Name != "Symbol") boxes.emplace_back(p.Text, TextBox(p, m));
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const TGrRect& r = boxes[i].second;
    // Right and Bottom are inclusive, so they must stay below Width and Height.
    EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right < d.Width && r.Bottom < d.Height)
        << "\"" << boxes[i].first << "\" leaves the picture";
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(Overlap(r, boxes[j].second)) << "\"" << boxes[i].first << "\" overlaps \"" << boxes[j].first << "\"";
  }
}

TEST(GraphScale, NumericAxisCases) {
  struct Case {
    double mn, mx, r0;
    bool zero;
    double smn, smx, incr;
    bool showAll;
    int prec;
  };
  const Case cases[] = {
      {0, 37, 0.1, false, 0, 40, 5, false, 0},        // a number at every other tick
      {3, 3, 0.1, false, 3, 3.1, 0.02, true, 3},      // flat data widened to the minimum range
      {0, 0, 0.1, false, 0, 0.1, 0.02, true, 3},      // no data at all
      {2, 9, 0.1, true, 0, 10, 2, true, 1},           // zero origin
      {-37, -2, 0.1, false, -40, 0, 5, false, 0},     // all negative: the maximum is 0
      {-0.05, -0.02, 0.1, false, -0.1, 0, 0.02, true, 3},
      {1234, 56789, 0.1, false, 0, 60000, 5000, false, 0},
      {0.5, 0.5, 0, false, 0.4, 0.6, 0.2, true, 1},   // no minimum range: the logarithm fault uses b = 1
  };
  for (const Case& c : cases) {
    // ScaleAxis takes the data minimum and maximum, the minimum range, and whether the axis must
    // start at zero.
    const TAxisScale s = ScaleAxis(c.mn, c.mx, c.r0, c.zero);
    SCOPED_TRACE(testing::Message() << c.mn << " to " << c.mx);
    EXPECT_NEAR(s.Mn, c.smn, 1e-9);
    EXPECT_NEAR(s.Mx, c.smx, 1e-9);
    EXPECT_NEAR(s.Incr, c.incr, 1e-12);
    EXPECT_EQ(s.ShowAll, c.showAll);
    EXPECT_EQ(s.Prec, c.prec);
  }
}

TEST(GraphScale, AxisNumbersNeverShowMinusZero) {
  // Values that round to zero print without a sign, as -0.3 does at no decimals.
  EXPECT_EQ(FormatAxisNumber(-0.00001, 0), "0");
  EXPECT_EQ(FormatAxisNumber(-1e-17, 3), "0.000");
  EXPECT_EQ(FormatAxisNumber(-0.3, 0), "0");
  EXPECT_EQ(FormatAxisNumber(-0.5, 1), "-0.5");
  EXPECT_EQ(FormatAxisNumber(3.02, 3), "3.020");
}

TEST(GraphScale, DateAxisIncrementGrowsWithTheSpan) {
  struct Case {
    TDateTime mn, mx;
    bool months;
    int incr;
    TDateTime axisMn, axisMx;
  };
  // The axis starts on a step boundary at or before the first date and ends on the first boundary
  // after the last date. A last date on a boundary, such as 1 January 2022 at 3-month steps,
  // therefore pushes the end on to 1 April. Spans of up to about a year use 1, 2 or 3 months;
  // longer spans use 6 months and then steps of 1 or 5 years.
  const Case cases[] = {
      {EncodeDate(2021, 1, 15), EncodeDate(2021, 3, 31), true, 1, EncodeDate(2021, 1, 1), EncodeDate(2021, 4, 1)},
      {EncodeDate(2021, 1, 1), EncodeDate(2021, 6, 30), true, 2, EncodeDate(2021, 1, 1), EncodeDate(2021, 7, 1)},
      {EncodeDate(2021, 1, 1), EncodeDate(2021, 12, 31), true, 3, EncodeDate(2021, 1, 1), EncodeDate(2022, 1, 1)},
      {EncodeDate(2021, 1, 1), EncodeDate(2022, 1, 1), true, 3, EncodeDate(2021, 1, 1), EncodeDate(2022, 4, 1)},
      {EncodeDate(2021, 1, 1), EncodeDate(2022, 7, 31), true, 6, EncodeDate(2021, 1, 1), EncodeDate(2023, 1, 1)},
      {EncodeDate(2021, 1, 1), EncodeDate(2023, 9, 30), true, 6, EncodeDate(2021, 1, 1), EncodeDate(2024, 1, 1)},
      {EncodeDate(2021, 3, 1), EncodeDate(2024, 6, 30), false, 1, EncodeDate(2021, 1, 1), EncodeDate(2025, 1, 1)},
      {EncodeDate(1990, 1, 1), EncodeDate(2009, 12, 31), false, 5, EncodeDate(1990, 1, 1), EncodeDate(2010, 1, 1)},
  };
  for (const Case& c : cases) {
    const TDateAxis a = ScaleDateAxis(c.mn, c.mx);
    SCOPED_TRACE(testing::Message() << c.mn << " to " << c.mx);
    ASSERT_TRUE(a.Ok);
    EXPECT_EQ(a.MonthInc, c.months);
    EXPECT_EQ(a.Incr, c.incr);
    EXPECT_EQ(a.Mn, c.axisMn);
    EXPECT_EQ(a.Mx, c.axisMx);
    EXPECT_EQ(a.Ticks.front(), a.Mn);
    EXPECT_EQ(a.Ticks.back(), a.Mx);
  }
  // Dates this large cannot be scaled, and the axis reports failure instead.
  EXPECT_FALSE(ScaleDateAxis(1e9, 2e9).Ok);
}

TEST(GraphScale, DateLabelsFollowTheShowSettings) {
  const TDateTime d = EncodeDate(2005, 4, 1);
  // Read from the cases, the flags are: day shown, year shown, four-digit year. The month is
  // always written zero-padded; the day is not padded.
  EXPECT_EQ(FormatDateLabel(d, true, true, true), "1/04/2005");
  EXPECT_EQ(FormatDateLabel(d, true, true, false), "1/04/05");
  EXPECT_EQ(FormatDateLabel(d, false, true, true), "04/2005");
  EXPECT_EQ(FormatDateLabel(d, true, false, true), "1/04");
}

TEST(KWGraph2, DefaultsOfSettingsColoursAndKey) {
  auto g = std::make_unique<TKWGraph2>();
  EXPECT_EQ(g->Width(), 350);
  EXPECT_EQ(g->Height(), 300);
  EXPECT_EQ(g->NoPts(), 50);
  EXPECT_EQ(g->NoCurves(), 4);
  EXPECT_EQ(g->Title(), "KWGraph");
  EXPECT_EQ(g->TitleFont().Size, 12);
  EXPECT_EQ(g->YLegendDrn(), TFontDrn::vertical);
  EXPECT_FLOAT_EQ(g->YRangeMn(), 0.1f);
  EXPECT_EQ(g->GetLineColor(1), 10053171u);
  EXPECT_EQ(g->GetLineColor(6), 3381759u);
  EXPECT_EQ(g->GetLineColor(10), 12632256u);
  // Colour 15 repeats colour 5, while colour 21 gives 0.
  EXPECT_EQ(g->GetLineColor(15), g->GetLineColor(5));
  EXPECT_EQ(g->GetLineColor(21), 0u);
  EXPECT_EQ(g->KeyText()[39], "Line 40");
  EXPECT_EQ(g->DataSymbol()[0], "*");
  g->SetNoPts(1000);
  // Points are capped at 400 and curves at 40.
  EXPECT_EQ(g->NoPts(), 400);
  g->SetNoCurves(41);
  EXPECT_EQ(g->NoCurves(), 40);
}

TEST(KWGraph2, ZeroTo37GetsNumbersAtEveryOtherTick) {
  auto g = OneCurve(37);
  for (int j = 0; j <= 37; ++j) {
    g->x[1][j] = static_cast<Single>(j);
    g->y[1][j] = static_cast<Single>(j);
  }
  const TFixedTextMeasure m;
  // The y axis is scaled as in the ScaleAxis case for 0..37: 0 to 40 in steps of 5, with numbers
  // only at the multiples of 10.
  const auto texts = g->DrawGraph(m).Texts();
  EXPECT_FLOAT_EQ(g->yMn, 0);
  EXPECT_FLOAT_EQ(g->yMx, 40);
  EXPECT_FLOAT_EQ(g->yIncr, 5);
  EXPECT_FALSE(g->ShowAllNumbers_y);
  EXPECT_EQ(g->XAxisPosn, TxAxisPosn::XAxisBottom);
  EXPECT_EQ(g->YAxisPosn, TyAxisPosn::YAxisLeft);
  for (const char* t : {"0", "10", "20", "30", "40"}) EXPECT_TRUE(Has(texts, t)) << t;
  EXPECT_FALSE(Has(texts, "5"));
  EXPECT_FALSE(Has(texts, "35"));
  ExpectTextsApart(g->Drawing());
}

TEST(KWGraph2, FlatCurveGetsThreeDecimals) {
  auto g = OneCurve(10);
  for (int j = 0; j <= 10; ++j) {
    g->x[1][j] = static_cast<Single>(j);
    g->y[1][j] = 3;
  }
  const TFixedTextMeasure m;
  // The default minimum range of 0.1 widens the flat data to 3..3.1, as in the ScaleAxis case.
  const auto texts = g->DrawGraph(m).Texts();
  EXPECT_FLOAT_EQ(g->yMn, 3);
  EXPECT_FLOAT_EQ(g->yMx, 3.1f);
  EXPECT_FLOAT_EQ(g->yIncr, 0.02f);
  EXPECT_EQ(g->yPrec, 3);
  for (const char* t : {"3.000", "3.020", "3.040", "3.060", "3.080", "3.100"}) EXPECT_TRUE(Has(texts, t)) << t;
  // The flat line is drawn along the bottom of the plot.
  for (const auto& p : g->Drawing().Items) {
    if (p.Kind != TGrPrimitiveKind::Polyline) continue;
    // Every point equals yMn, so it maps onto the plot's bottom edge.
    for (const auto& pt : p.Points) EXPECT_EQ(pt.Y, g->GraphRect.Bottom);
  }
}

TEST(KWGraph2, DepthGraphHasItsXAxisOnTop) {
  auto g = std::make_unique<TKWGraph2>();
  g->SetDepthGraph(true);
  // SetDefaultData fills sample curves; in a depth graph y runs from a negative depth up to 0 at
  // the top.
  g->SetDefaultData();
  const TFixedTextMeasure m;
  g->DrawGraph(m);
  EXPECT_FLOAT_EQ(g->yMx, 0);
  EXPECT_LT(g->yMn, 0);
  EXPECT_EQ(g->XAxisPosn, TxAxisPosn::XAxisTop);
  // The x numbers stand above the plot, the x legend above them.
  int numbersSeen = 0;
  for (const auto& p : g->Drawing().Items) {
    if (p.Kind != TGrPrimitiveKind::Text) continue;
    // The x numbers are centred on their ticks, which sets them apart from the y numbers; exactly
    // one centred "0" is expected.
    if (p.Text == "0" && p.HAlign == TGrHAlign::Center) {
      EXPECT_LT(p.Points[0].Y, g->GraphRect.Top);
      ++numbersSeen;
    }
    if (p.Text == "X axis") {
      EXPECT_LT(p.Points[0].Y, g->GraphRect.Top);
    }
  }
  EXPECT_EQ(numbersSeen, 1);
  ExpectTextsApart(g->Drawing());
}

TEST(KWGraph2, DailyGraphOfAYearHasTicksEveryThreeMonths) {
  auto g = OneCurve(364);
  g->SetDateGraph(true);
  for (int j = 0; j <= 364; ++j) {
    g->x[1][j] = static_cast<Single>(EncodeDate(2021, 1, 1) + j);
    // The modulus keeps y small while x spans the whole year.
    g->y[1][j] = static_cast<Single>(j % 50);
  }
  const TFixedTextMeasure m;
  const auto texts = g->DrawGraph(m).Texts();
  EXPECT_TRUE(g->DateMonthInc);
  EXPECT_FLOAT_EQ(g->xIncr, 3);
  EXPECT_EQ(g->xMn, static_cast<Single>(EncodeDate(2021, 1, 1)));
  EXPECT_EQ(g->xMx, static_cast<Single>(EncodeDate(2022, 1, 1)));
  EXPECT_TRUE(Has(texts, "1/01/2021"));
  EXPECT_TRUE(Has(texts, "1/01/2022"));
  // An empty message list means the date axis could be placed.
  EXPECT_TRUE(g->Drawing().Messages.empty());
  ExpectTextsApart(g->Drawing());
}

TEST(KWGraph2, MonthGraphNumbersEveryMonth) {
  auto g = std::make_unique<TKWGraph2>();
  g->SetMonthGraph(true);
  // Extra width gives room for all twelve month numbers.
  g->SetWidth(500);
  g->SetDefaultData();
  const TFixedTextMeasure m;
  const auto texts = g->DrawGraph(m).Texts();
  // SetMonthGraph with the default data sets points 0..11, one for each month.
  EXPECT_EQ(g->NoPts(), 11);
  EXPECT_FLOAT_EQ(g->xMn, 1);
  EXPECT_FLOAT_EQ(g->xMx, 12);
  EXPECT_FLOAT_EQ(g->xIncr, 1);
  EXPECT_TRUE(g->ShowAllNumbers_x);
  for (int month = 1; month <= 12; ++month) EXPECT_TRUE(Has(texts, std::to_string(month))) << month;
  ExpectTextsApart(g->Drawing());
}

TEST(KWGraph2, CrowdedNumbersAreThinnedNotOverlapped) {
  auto g = OneCurve(400);
  g->SetDateGraph(true);
  g->SetWidth(200);
  for (int j = 0; j <= 400; ++j) {
    // About a thousand days on a 200-pixel graph: the date labels must be dropped to fit, not
    // drawn over each other.
    g->x[1][j] = static_cast<Single>(EncodeDate(2000, 1, 1) + j * 2.5);
    g->y[1][j] = static_cast<Single>(j);
  }
  const TFixedTextMeasure m;
  g->DrawGraph(m);
  ExpectTextsApart(g->Drawing());
}

TEST(KWGraph2, LongKeyTextsAreShortenedInsideThePicture) {
  auto g = std::make_unique<TKWGraph2>();
  g->SetNoCurves(8);
  // Forty keys are supplied, but only the eight curves in use show theirs, each cut to end in
  // "...".
  std::vector<std::string> keys(40, "A very long key text that cannot fit beside a small graph at all");
  g->SetKeyText(keys);
  const TFixedTextMeasure m;
  g->DrawGraph(m);
  EXPECT_GE(g->KeyRect.Left, 0);
  EXPECT_LT(g->KeyRect.Right, g->Width());
  EXPECT_LT(g->KeyRect.Bottom, g->Height());
  int shortened = 0;
  for (const auto& t : g->Drawing().Texts()) {
    if (t.size() > 3 && t.compare(t.size() - 3, 3, "...") == 0) ++shortened;
  }
  EXPECT_EQ(shortened, 8);
  ExpectTextsApart(g->Drawing());
}

TEST(KWGraph2, BarWidths) {
  auto g = OneCurve(20);
  g->SetGraphType(TGraphType::Bar);
  for (int j = 0; j <= 20; ++j) {
    g->x[1][j] = static_cast<Single>(j);
    g->y[1][j] = static_cast<Single>(j + 1);
  }
  const TFixedTextMeasure m;
  g->DrawGraph(m);
  // With points 0..20 each bar is about the plot width / 20 less 3 pixels.
  EXPECT_NEAR(g->BarTh, static_cast<double>(g->GraphRect.Width()) / 20 - 3, 1.0);
  g->SetNoPts(2);
  g->DrawGraph(m);
  // With three points the bar width is 5.
  EXPECT_FLOAT_EQ(g->BarTh, 5);
  // Hundreds of bars on a small graph keep a width of a pixel.
  g->SetNoPts(400);
  g->SetDateGraph(true);
  for (int j = 0; j <= 400; ++j) g->x[1][j] = static_cast<Single>(EncodeDate(2020, 1, 1) + j);
  // 401 daily bars on the default 350-pixel width still get at least one pixel each.
  g->DrawGraph(m);
  EXPECT_GE(g->BarTh, 1);
}

TEST(KWGraph2, LimitPointsRestrictTheRangeOfTheAxes) {
  auto g = OneCurve(10);
  for (int j = 0; j <= 10; ++j) {
    g->x[1][j] = static_cast<Single>(j);
    // The last point is an outlier at 1000 that lies outside the limited range.
    g->y[1][j] = j == 10 ? 1000.0f : static_cast<Single>(j);
  }
  g->LimitPoints = true;
  g->MinPoint = 2;
  g->MaxPoint = 9;
  const TFixedTextMeasure m;
  g->DrawGraph(m);
  EXPECT_FLOAT_EQ(g->xMn_old, 2);
  EXPECT_FLOAT_EQ(g->xMx_old, 9);
  // Only points MinPoint..MaxPoint are scaled, so the outlier at point 10 does not stretch the y
  // axis.
  EXPECT_LE(g->yMx, 10);
}

TEST(KWGraph2, DatesThatCannotBePlacedReportGraphError) {
  auto g = OneCurve(3);
  g->SetDateGraph(true);
  for (int j = 0; j <= 3; ++j) {
    // The x values of 1e9 and more cannot be placed on a date axis.
    g->x[1][j] = 1e9f * static_cast<Single>(j + 1);
    g->y[1][j] = static_cast<Single>(j);
  }
  const TFixedTextMeasure m;
  const TGrDrawing& d = g->DrawGraph(m);
  ASSERT_EQ(d.Messages.size(), 1u);
  EXPECT_EQ(d.Messages[0], "Graph error");
  // The curve is still drawn as a polyline despite the error.
  EXPECT_TRUE(std::any_of(d.Items.begin(), d.Items.end(),
                          [](const TGrPrimitive& p) { return p.Kind == TGrPrimitiveKind::Polyline; }));
}

TEST(KWGraph2, Interpolation) {
  auto g = OneCurve(3);
  // The segments are (0,0)-(10,20), (10,20)-(10,40) and (10,40)-(5,50).
  const Single xs[] = {0, 10, 10, 5}, ys[] = {0, 20, 40, 50};
  for (int j = 0; j <= 3; ++j) {
    g->x[1][j] = xs[j];
    g->y[1][j] = ys[j];
  }
  // x = 5 lies halfway along the first segment: 0 + 0.5 x 20 = 10.
  EXPECT_FLOAT_EQ(g->y_of_x(1, 5), 10);     // first enclosing segment
  EXPECT_FLOAT_EQ(g->y_of_x(1, 11), 0);     // outside the data
  EXPECT_FLOAT_EQ(g->y_of_x(1, -1), 0);
  EXPECT_FLOAT_EQ(g->x_of_y(1, 30), 10);    // a segment without width in y's direction: x stays 10
  // y = 45 is halfway between 40 and 50, so x is 10 - 0.5 x 5 = 7.5.
  EXPECT_FLOAT_EQ(g->x_of_y(1, 45), 7.5f);  // a decreasing segment is interpolated too
  EXPECT_FLOAT_EQ(g->x_of_y(1, 60), 0);
  EXPECT_FLOAT_EQ(g->y_of_x(0, 5), 0);      // no such curve
  // A segment of no width in x returns the mean of its two y values.
  auto v = OneCurve(1);
  v->x[1][0] = v->x[1][1] = 2;
  v->y[1][0] = 1;
  v->y[1][1] = 4;
  // (1 + 4) / 2 = 2.5.
  EXPECT_FLOAT_EQ(v->y_of_x(1, 2), 2.5f);
}

TEST(KWGraph2, ObservationsGiveResidualSumsOfSquares) {
  auto g = OneCurve(10);
  for (int j = 0; j <= 10; ++j) g->x[1][j] = g->y[1][j] = static_cast<Single>(j);
  g->ShowUserData = true;
  g->SetCalcRss(true);
  // NoUserDataPts is the last observation index, as NoPts is, so observations 0..2 are read.
  g->NoUserDataPts = 2;
  g->xUser[1][0] = 2;
  g->yUser[1][0] = 3;
  g->xUser[1][1] = 5;
  g->yUser[1][1] = 5;
  g->xUser[1][2] = 4;
  g->yUser[1][2] = 0;  // a zero observation is neither drawn nor counted
  g->yUser[1][3] = 99; // beyond NoUserDataPts
  const TFixedTextMeasure m;
  const auto texts = g->DrawGraph(m).Texts();
  // Against the curve y = x, observation (2, 3) is off by 1 in y and by 1 in x; (5, 5) lies on the
  // curve.
  EXPECT_FLOAT_EQ(g->RSSy[1], 1);
  EXPECT_FLOAT_EQ(g->RSSx[1], 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "*"), 2);
  g->SetCalcRss(false);
  g->DrawGraph(m);
  // With the calculation off, the sums are reset to 0 rather than kept from the earlier draw.
  EXPECT_FLOAT_EQ(g->RSSy[1], 0);
}

TEST(KWGraph2, DataTextOfTwoCurvesOfThreePoints) {
  auto g = std::make_unique<TKWGraph2>();
  g->SetNoCurves(2);
  g->SetNoPts(2);
  for (int j = 0; j <= 2; ++j) {
    g->x[1][j] = static_cast<Single>(j);
    g->y[1][j] = static_cast<Single>(j) * 1.5f;
    g->x[2][j] = static_cast<Single>(j) + 0.1f;
    g->y[2][j] = -static_cast<Single>(j) * 1000000;
  }
  // Tab-separated columns x1, y1, x2, y2 with CRLF line breaks and numbers in their shortest form,
  // so -1000000 is written out in full.
  EXPECT_EQ(g->DataText(),
            "x1\ty1\tx2\ty2"
            "\r\n0\t0\t0.1\t0"
            "\r\n1\t1.5\t1.1\t-1000000"
            "\r\n2\t3\t2.1\t-2000000");
}

TEST(KWGraph2, CopyAndClear) {
  auto a = std::make_unique<TKWGraph2>();
  a->SetTitle("Copied");
  a->y[3][7] = 42;
  auto b = std::make_unique<TKWGraph2>();
  // Copy copies the data too: clearing b leaves a's value in place.
  b->Copy(*a);
  EXPECT_EQ(b->Title(), "Copied");
  EXPECT_FLOAT_EQ(b->y[3][7], 42);
  b->Clear();
  EXPECT_FLOAT_EQ(b->y[3][7], 0);
  EXPECT_FLOAT_EQ(a->y[3][7], 42);
  EXPECT_TRUE(b->Drawing().Texts().empty());
  // Clear empties the drawing but keeps the picture's width.
  EXPECT_EQ(b->Drawing().Width, 350);
}

}  // namespace
}  // namespace verda
