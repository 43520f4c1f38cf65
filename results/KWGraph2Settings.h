// The published settings of the graph control with their defaults: size, kind of graph and axes,
// colours, pens, fonts, titles, legends and key, and each curve's colour, line type and key entry.
#pragma once

#include <string>
#include <vector>

#include "results/GraphTypes.h"

namespace verda {

// Settings base of the graph control. The drawing code reads them through these accessors, and
// only width, height, point count and curve count are clamped on setting.
class TKWGraph2Settings {
 public:
  TKWGraph2Settings();

  int Width() const { return FWidth; }
  // A width below 1 is stored as 1; SetHeight does the same.
  void SetWidth(int v) { FWidth = v < 1 ? 1 : v; }
  int Height() const { return FHeight; }
  void SetHeight(int v) { FHeight = v < 1 ? 1 : v; }
  bool Border3D() const { return FBorder3D; }
  void SetBorder3D(bool v) { FBorder3D = v; }
  TGraphType GraphType() const { return FGraphType; }
  void SetGraphType(TGraphType v) { FGraphType = v; }
  bool DateGraph() const { return FDateGraph; }
  void SetDateGraph(bool v) { FDateGraph = v; }
  bool YearGraph() const { return FYearGraph; }
  void SetYearGraph(bool v) { FYearGraph = v; }
  bool MonthGraph() const { return FMonthGraph; }
  void SetMonthGraph(bool v) { FMonthGraph = v; }
  bool ShowYear() const { return FShowYear; }
  void SetShowYear(bool v) { FShowYear = v; }
  bool ShowCentury() const { return FShowCentury; }
  void SetShowCentury(bool v) { FShowCentury = v; }
  bool ShowDay() const { return FShowDay; }
  void SetShowDay(bool v) { FShowDay = v; }
  bool ShowXLegend() const { return FShowXLegend; }
  void SetShowXLegend(bool v) { FShowXLegend = v; }
  // Index of the last point, 0..400.
  Integer NoPts() const { return FNoPts; }
  // SetNoPts(-3) stores 0, and SetNoPts(500) stores MaxGraphPoint.
  void SetNoPts(Integer v) { FNoPts = v < 0 ? 0 : (v > MaxGraphPoint ? MaxGraphPoint : v); }
  const std::vector<std::string>& DataSymbol() const { return FDataSymbol; }
  // Any length is accepted. DrawUserData uses entry s-1 for observation set s, keeping its first
  // UTF-8 character. A missing or empty entry draws "*", and "-" takes the last curve's colour.
  void SetDataSymbol(const std::vector<std::string>& v) { FDataSymbol = v; }
  Integer NoCurves() const { return FNoCurves; }
  // Curves 1..NoCurves are drawn, keyed and exported; the count is clamped to 0..MaxGraphCurves.
  void SetNoCurves(Integer v) { FNoCurves = v < 0 ? 0 : (v > MaxGraphCurves ? MaxGraphCurves : v); }
  bool DepthGraph() const { return FDepthGraph; }
  // A depth graph plots y downwards with the x axis on top, and its y numbers are printed with the
  // sign reversed.
  void SetDepthGraph(bool v) { FDepthGraph = v; }
  bool XZeroOrigin() const { return FXZeroOrigin; }
  void SetXZeroOrigin(bool v) { FXZeroOrigin = v; }
  bool YZeroOrigin() const { return FYZeroOrigin; }
  void SetYZeroOrigin(bool v) { FYZeroOrigin = v; }
  Single XRangeMn() const { return FXRangeMn; }
  void SetXRangeMn(Single v) { FXRangeMn = v; }
  Single YRangeMn() const { return FYRangeMn; }
  void SetYRangeMn(Single v) { FYRangeMn = v; }
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor v) { FBorderColor = v; }
  TColor BackColor() const { return FBackColor; }
  void SetBackColor(TColor v) { FBackColor = v; }
  int LineWidth() const { return FLineWidth; }
  // LineWidth draws the curves and key samples and widens the clip rectangle; PenWidth draws axes,
  // ticks and the key box.
  void SetLineWidth(int v) { FLineWidth = v; }
  int PenWidth() const { return FPenWidth; }
  void SetPenWidth(int v) { FPenWidth = v; }
  TColor PenColor() const { return FPenColor; }
  void SetPenColor(TColor v) { FPenColor = v; }
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& v) { FTitle = v; }
  bool ShowTitle() const { return FShowTitle; }
  void SetShowTitle(bool v) { FShowTitle = v; }
  const TGraphFont& TitleFont() const { return FTitleFont; }
  void SetTitleFont(const TGraphFont& v) { FTitleFont = v; }
  const std::string& XLegend() const { return FXLegend; }
  void SetXLegend(const std::string& v) { FXLegend = v; }
  const TGraphFont& XLegendFont() const { return FXLegendFont; }
  void SetXLegendFont(const TGraphFont& v) { FXLegendFont = v; }
  const std::string& YLegend() const { return FYLegend; }
  // The y legend is drawn vertically at the left of the plot, or horizontally in a band above it,
  // as YLegendDrn chooses.
  void SetYLegend(const std::string& v) { FYLegend = v; }
  const TGraphFont& YLegendFont() const { return FYLegendFont; }
  void SetYLegendFont(const TGraphFont& v) { FYLegendFont = v; }
  TFontDrn YLegendDrn() const { return FYLegendDrn; }
  void SetYLegendDrn(TFontDrn v) { FYLegendDrn = v; }
  const TGraphFont& NumberFont() const { return FNumberFont; }
  void SetNumberFont(const TGraphFont& v) { FNumberFont = v; }
  const std::vector<std::string>& KeyText() const { return FKeyText; }
  // Entry k-1 is curve k's key text; curves past the end of the list show an empty text.
  void SetKeyText(const std::vector<std::string>& v) { FKeyText = v; }
  const TGraphFont& KeyFont() const { return FKeyFont; }
  void SetKeyFont(const TGraphFont& v) { FKeyFont = v; }
  bool ShowKey() const { return FShowKey; }
  void SetShowKey(bool v) { FShowKey = v; }
  bool KeyWidthFixed() const { return FKeyWidthFixed; }
  // When set, KeyWidth replaces measuring of the key texts, and longer texts are shortened with
  // "...".
  void SetKeyWidthFixed(bool v) { FKeyWidthFixed = v; }
  // Width of the key's texts in characters (widths of "5") when KeyWidthFixed.
  int KeyWidth() const { return FKeyWidth; }
  void SetKeyWidth(int v) { FKeyWidth = v; }
  int Margin() const { return FMargin; }
  // The margin is the gap between the picture's edges and the title, legends, key and plot.
  void SetMargin(int v) { FMargin = v; }
  bool CalcRss() const { return FCalcRss; }
  // When set, drawing the observations adds their squared residuals to RSSx and RSSy.
  void SetCalcRss(bool v) { FCalcRss = v; }

  // Curve settings, curves 1..40; other numbers read as the defaults and are not stored.
  void SetLineColor(int cn, TColor c);
  TColor GetLineColor(int cn) const;
  void SetLineType(int cn, TLineType t);
  TLineType GetLineType(int cn) const;
  void SetInKey(int cn, bool v);
  bool GetInKey(int cn) const;

  // Every setting above except the curve colours back to its default.
  void SetDefaults();
  // Curves 1..10 in the ten standard colours, 11..20 repeating them, 21..40 black.
  void SetDefaultColors();

 private:
  int FWidth, FHeight;
  bool FBorder3D;
  TGraphType FGraphType;
  bool FDateGraph, FYearGraph, FMonthGraph, FShowYear, FShowCentury, FShowDay, FShowXLegend;
  Integer FNoPts, FNoCurves;
  std::vector<std::string> FDataSymbol;
  bool FDepthGraph, FXZeroOrigin, FYZeroOrigin;
  Single FXRangeMn, FYRangeMn;
  TColor FBorderColor, FBackColor, FPenColor;
  int FLineWidth, FPenWidth;
  std::string FTitle, FXLegend, FYLegend;
  bool FShowTitle;
  TGraphFont FTitleFont, FXLegendFont, FYLegendFont, FNumberFont, FKeyFont;
  TFontDrn FYLegendDrn;
  std::vector<std::string> FKeyText;
  bool FShowKey, FKeyWidthFixed;
  int FKeyWidth, FMargin;
  bool FCalcRss;
  // Indexed by curve number 1..MaxGraphCurves.
  TCurveColors FLineColor;
  TCurveLineTypes FLineType;
  TCurveFlags FInKey;
};

}  // namespace verda
