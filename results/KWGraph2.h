// The graph control: up to 40 curves of points 0..400 drawn as lines or bars with scaled numeric,
// date, month or year axes, soil-profile (depth) graphs, a key and observations with residual sums of
// squares. DrawGraph lays everything out and describes the picture; a painter draws the description.
#pragma once

#include <string>
#include <vector>

#include "results/GraphDrawing.h"
#include "results/GraphScale.h"
#include "results/KWGraph2Settings.h"

namespace verda {

class TKWGraph2 : public TKWGraph2Settings {
 public:
  TKWGraph2();

  // Every setting, data array, observation and computed field of source.
  void Copy(const TKWGraph2& source) { *this = source; }
  // A demonstration curve set for the kind of graph (numeric, month, date; depth downwards).
  void SetDefaultData();
  // Zeroes the curves and describes an empty frame.
  void Clear();
  // Computes ranges, scales and layout afresh and describes the whole picture.
  const TGrDrawing& DrawGraph(const TTextMeasure& measure);
  const TGrDrawing& Drawing() const { return FDrawing; }

  // Linear interpolation on curve cn at xi (or yi); 0 when no segment encloses it.
  Single y_of_x(int cn, Single xi) const;
  Single x_of_y(int cn, Single yi) const;
  // The data as tab-separated text: a header of x1, y1, x2, y2, ... and a line per point.
  std::string DataText() const;

  // Curves: point j of curve k is (x[k][j], y[k][j]); dates are day numbers.
  TDataArray x{}, y{};
  // Observations, drawn with the data symbols when ShowUserData; points 0..NoUserDataPts.
  TDataArray xUser{}, yUser{};
  Integer NoUserDataSets = 1;
  Integer NoUserDataPts = 0;
  bool ShowUserData = false;
  TCurveArrayS RSSx{}, RSSy{};
  // Restricts the points used for the axis ranges (not x of a date graph).
  bool LimitPoints = false;
  Integer MinPoint = 0;
  Integer MaxPoint = 0;

  // Layout and scales of the last drawing.
  TGrRect GraphRect, KeyRect;
  TxAxisPosn XAxisPosn = TxAxisPosn::XAxisBottom;
  TyAxisPosn YAxisPosn = TyAxisPosn::YAxisLeft;
  int xTickLen = 0, yTickLen = 0, yLegendWd = 0, YNumbersWidth = 0;
  bool DateMonthInc = false;
  Single BarTh = 0;
  Integer GapTh = 3;
  bool ShowAllNumbers_x = true, ShowAllNumbers_y = true;
  Single xMn = 0, xMx = 0, xOrigin = 0, xIncr = 0, xMn_old = 0, xMx_old = 0;
  Integer xPrec = 0;
  Single yMn = 0, yMx = 0, yOrigin = 0, yIncr = 0;
  Integer yPrec = 0;
  Integer NoCurvesInKey = 0;

 private:
  struct TTick {
    double Value = 0;
    std::string Label;
    bool Labelled = true;
  };

  void DrawFrame();
  void CalcRanges();
  void ScaleAxes();
  void PlaceAxes();
  void MakeTicks();
  void Layout(const TTextMeasure& m);
  int KeyTextWidth(const TTextMeasure& m);
  int FitKey(const TTextMeasure& m, int columns, int textWidth);
  void ThinLabels(std::vector<TTick>& ticks, bool showAll, int needed, bool vertical) const;
  void DrawXAxis();
  void DrawYAxis();
  void DrawLegends();
  void DrawCurves();
  void DrawBars();
  void DrawUserData();
  void DrawKey();
  void DrawTitle();
  int Col(double v) const;
  int Row(double v) const;
  int AxisLeft() const { return GraphRect.Left - FBarInset; }
  int AxisRight() const { return GraphRect.Right + FBarInset; }
  int XAxisRow() const;
  int YAxisCol() const;

  TGrDrawing FDrawing;
  std::vector<TTick> FXTicks, FYTicks;
  std::vector<std::string> FKeyLines;  // key texts as drawn (shortened to fit)
  TGraphFont FTitleDrawFont;
  std::string FTitleText, FYLegendText;  // as drawn, shortened to fit
  int FNumberHeight = 0, FLabelGap = 0, FBarInset = 0, FKeyRows = 1, FKeyColumns = 1, FKeyEntryHeight = 0;
  int FKeyColWidth = 0, FKeySample = 0, FTopLegendRow = 0, FXLegendRow = 0;
  bool FKeyBelow = false;  // the key stands below the plot, else at its right
  TAxisScale FXS, FYS;  // the scales in double precision, as published in xMn.. and yMn..
  double FXOrigin = 0, FYOrigin = 0;
  bool FDateOk = true;
  std::vector<TDateTime> FDateTicks;
};

}  // namespace verda
