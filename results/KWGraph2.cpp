/*
 * Builds the graph control's demonstration curves and describes its picture. The constructor fills
 * the curves with default data. Clear zeroes them and describes only the frame. DrawGraph starts
 * an empty description, resets the residual sums and counts key entries. It then runs a fixed
 * sequence in which each step reads fields set by the steps before it.
 */
#include "results/KWGraph2.h"

#include "model/KWUtils.h"

namespace verda {

TKWGraph2::TKWGraph2() { SetDefaultData(); }

void TKWGraph2::SetDefaultData() {
  double first = 0, last = 50;
  if (MonthGraph()) {
    SetNoPts(11);
    first = 1;
    last = 12;
  } else if (DateGraph()) {
    first = EncodeDate(1996, 1, 1);
    last = EncodeDate(1997, 1, 1);
  }
  const int n = NoPts();
  for (int k = 1; k <= MaxGraphCurves; ++k) {
    for (int j = 0; j <= n; ++j) {
      // Spreads n+1 points evenly from first to last; for a month graph n is 11, so x steps 1, 2,
      // ..., 12, and n of 0 puts the single point at first.
      const double xv = n > 0 ? first + (last - first) * j / n : first;
      const double e = k * (xv - first);
      // Each curve rises from 0 toward 50, curve k k times as fast: for k=2 and xv-first=25, e is
      // 50 and yv is 25.
      const double yv = e * 50 / (e + 50);
      x[k][j] = static_cast<Single>(xv);
      y[k][j] = static_cast<Single>(DepthGraph() ? -yv : yv);
    }
  }
}

void TKWGraph2::Clear() {
  x.Fill(0.0f);
  y.Fill(0.0f);
  FDrawing = TGrDrawing{};
  DrawFrame();
}

void TKWGraph2::DrawFrame() {
  FDrawing.Width = Width();
  FDrawing.Height = Height();
  FDrawing.BackColor = BackColor();
  const int r = Width() - 1, b = Height() - 1;
  FDrawing.AddRect({0, 0, r, b}, BackColor(), 0, true, BackColor());
  if (Border3D()) {
    FDrawing.AddLine(0, 0, r, 0, clWhite, 1);
    FDrawing.AddLine(0, 0, 0, b, clWhite, 1);
    FDrawing.AddLine(0, b, r, b, clGray, 1);
    FDrawing.AddLine(r, 0, r, b, clGray, 1);
  } else {
    FDrawing.AddRect({0, 0, r, b}, BorderColor(), 1, false, BackColor());
  }
}

const TGrDrawing& TKWGraph2::DrawGraph(const TTextMeasure& measure) {
  FDrawing = TGrDrawing{};
  NoCurvesInKey = 0;
  RSSx.Fill(0.0f);
  RSSy.Fill(0.0f);
  for (int k = 1; k <= NoCurves(); ++k)
    if (GetInKey(k)) ++NoCurvesInKey;
  DrawFrame();
  CalcRanges();
  ScaleAxes();
  PlaceAxes();
  MakeTicks();
  // Layout needs the tick labels from MakeTicks to size the number margins; every later Draw step
  // needs the GraphRect that Layout sets.
  Layout(measure);
  DrawXAxis();
  DrawYAxis();
  DrawLegends();
  if (GraphType() == TGraphType::Bar)
    DrawBars();
  else
    DrawCurves();
  if (ShowUserData) DrawUserData();
  if (ShowKey()) DrawKey();
  if (ShowTitle()) DrawTitle();
  return FDrawing;
}

}  // namespace verda
