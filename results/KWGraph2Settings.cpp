/*
 * Holds the graph control's settings, their defaults and per-curve colours, line types and key
 * flags. The constructor applies SetDefaults and then SetDefaultColors. SetDefaults leaves the
 * colours alone, so a reset keeps any colours set since. Each per-curve accessor checks that the
 * curve number lies in 1..MaxGraphCurves. A setter ignores other numbers, and a getter returns
 * black, solid or false for them.
 */
#include "results/KWGraph2Settings.h"

namespace verda {

namespace {

constexpr TColor StandardColors[10] = {
    RGBColor(51, 102, 153), RGBColor(153, 51, 51),  RGBColor(51, 128, 51),  RGBColor(102, 51, 153),
    RGBColor(0, 204, 255),  RGBColor(255, 153, 51), RGBColor(102, 204, 102), RGBColor(128, 0, 128),
    RGBColor(0, 0, 255),    RGBColor(192, 192, 192)};

bool IsCurve(int cn) { return cn >= 1 && cn <= MaxGraphCurves; }

}  // namespace

TKWGraph2Settings::TKWGraph2Settings() {
  SetDefaults();
  SetDefaultColors();
}

void TKWGraph2Settings::SetDefaults() {
  FWidth = 350;
  FHeight = 300;
  FBorder3D = false;
  FGraphType = TGraphType::Line;
  FDateGraph = FYearGraph = FMonthGraph = false;
  FShowYear = FShowCentury = FShowDay = FShowXLegend = true;
  FNoPts = 50;
  FDataSymbol.assign(MaxGraphCurves, "*");
  FNoCurves = 4;
  FDepthGraph = FXZeroOrigin = FYZeroOrigin = false;
  FXRangeMn = FYRangeMn = 0.1f;
  FBorderColor = clBlack;
  FBackColor = clWhite;
  FLineWidth = 2;
  FPenWidth = 1;
  FPenColor = clBlack;
  FTitle = "KWGraph";
  FShowTitle = true;
  FTitleFont = {"Arial", 12, false};
  FXLegend = "X axis";
  FXLegendFont = {"Arial", 9, false};
  FYLegend = "Y axis";
  FYLegendFont = {"Arial", 9, false};
  FYLegendDrn = TFontDrn::vertical;
  FNumberFont = {"Arial", 8, false};
  FKeyText.clear();
  for (int k = 1; k <= MaxGraphCurves; ++k) FKeyText.push_back("Line " + std::to_string(k));
  FKeyFont = {"Arial", 8, false};
  FShowKey = true;
  FKeyWidthFixed = false;
  FKeyWidth = 10;
  FMargin = 10;
  FCalcRss = false;
  FLineType.Fill(TLineType::Solid);
  FInKey.Fill(true);
}

void TKWGraph2Settings::SetDefaultColors() {
  // Curve 13 takes StandardColors[2], the same as curve 3; curve 21 and above are black.
  for (int k = 1; k <= MaxGraphCurves; ++k) FLineColor[k] = k <= 20 ? StandardColors[(k - 1) % 10] : clBlack;
}

void TKWGraph2Settings::SetLineColor(int cn, TColor c) {
  if (IsCurve(cn)) FLineColor[cn] = c;
}

TColor TKWGraph2Settings::GetLineColor(int cn) const { return IsCurve(cn) ? FLineColor[cn] : clBlack; }

void TKWGraph2Settings::SetLineType(int cn, TLineType t) {
  if (IsCurve(cn)) FLineType[cn] = t;
}

TLineType TKWGraph2Settings::GetLineType(int cn) const {
  return IsCurve(cn) ? FLineType[cn] : TLineType::Solid;
}

void TKWGraph2Settings::SetInKey(int cn, bool v) {
  if (IsCurve(cn)) FInKey[cn] = v;
}

// An out-of-range curve is never in the key.
bool TKWGraph2Settings::GetInKey(int cn) const { return IsCurve(cn) && FInKey[cn]; }

}  // namespace verda
