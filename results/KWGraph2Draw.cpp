// Describes the parts of the graph picture: axes with ticks and numbers, legends, curves or bars,
// observations, key and title.
#include <algorithm>
#include <cmath>

#include "results/KWGraph2.h"

namespace verda {

namespace {

constexpr int KeyPad = 4;
// Observations whose |y| is at most Near are skipped, both here and in the range calculation.
constexpr double Near = 0.0001;
const TGraphFont SymbolFont{"Symbol", 12, false};

// The first character (UTF-8) of a data symbol; "*" when it is empty.
std::string FirstChar(const std::string& s) {
  if (s.empty()) return "*";
  std::size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return s.substr(0, n);
}

bool Inside(const TGrRect& r, int x, int y) {
  return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

}  // namespace

void TKWGraph2::DrawXAxis() {
  const int row = XAxisRow();
  FDrawing.AddLine(AxisLeft(), row, AxisRight(), row, PenColor(), PenWidth());
  const bool up = XAxisPosn == TxAxisPosn::XAxisTop;
  const int dir = up ? -1 : 1;
  for (const auto& t : FXTicks) {
    const int c = Col(t.Value);
    // A tick may stand one pixel beyond the axis ends to allow for rounding in Col; ticks further
    // out are not drawn.
    if (c < AxisLeft() - 1 || c > AxisRight() + 1) continue;
    FDrawing.AddLine(c, row, c, row + dir * xTickLen, PenColor(), PenWidth());
    if (t.Labelled)
      FDrawing.AddText(c, row + dir * (xTickLen + FLabelGap), t.Label, NumberFont(), PenColor(),
                       TGrHAlign::Center, up ? TGrVAlign::Bottom : TGrVAlign::Top);
  }
}

void TKWGraph2::DrawYAxis() {
  const int col = YAxisCol();
  FDrawing.AddLine(col, GraphRect.Top, col, GraphRect.Bottom, PenColor(), PenWidth());
  const bool right = YAxisPosn == TyAxisPosn::YAxisRight;
  const int dir = right ? 1 : -1;
  const int gap = std::max(2, yTickLen / 2);
  for (const auto& t : FYTicks) {
    const int r = Row(t.Value);
    if (r < GraphRect.Top - 1 || r > GraphRect.Bottom + 1) continue;
    FDrawing.AddLine(col, r, col + dir * yTickLen, r, PenColor(), PenWidth());
    if (t.Labelled)
      FDrawing.AddText(col + dir * (yTickLen + gap), r, t.Label, NumberFont(), PenColor(),
                       right ? TGrHAlign::Left : TGrHAlign::Right, TGrVAlign::Center);
  }
}

void TKWGraph2::DrawLegends() {
  if (ShowXLegend() && !XLegend().empty()) {
    const int c = (AxisLeft() + AxisRight()) / 2;
    if (XAxisPosn == TxAxisPosn::XAxisTop)
      FDrawing.AddText(c, FXLegendRow, XLegend(), XLegendFont(), PenColor(), TGrHAlign::Center, TGrVAlign::Top);
    else
      FDrawing.AddText(c, FXLegendRow, XLegend(), XLegendFont(), PenColor(), TGrHAlign::Center,
                       TGrVAlign::Bottom);
  }
  if (FYLegendText.empty()) return;
  if (YLegendDrn() == TFontDrn::vertical)
    FDrawing.AddText(Margin(), (GraphRect.Top + GraphRect.Bottom) / 2, FYLegendText, YLegendFont(), PenColor(),
                     TGrHAlign::Center, TGrVAlign::Top, true);
  else
    FDrawing.AddText(Margin(), FTopLegendRow, FYLegendText, YLegendFont(), PenColor(), TGrHAlign::Left,
                     TGrVAlign::Top);
}

void TKWGraph2::DrawCurves() {
  for (int k = 1; k <= NoCurves(); ++k) {
    std::vector<TGrPoint> points;
    points.reserve(static_cast<std::size_t>(NoPts()) + 1);
    for (int j = 0; j <= NoPts(); ++j) points.push_back({Col(x[k][j]), Row(y[k][j])});
    FDrawing.AddPolyline(std::move(points), GetLineColor(k), LineWidth(), GetLineType(k), true);
  }
}

void TKWGraph2::DrawBars() {
  // The bars grow from the y origin's row, kept inside the plot so that an origin off the scale
  // still gives a finite bar.
  const int base = std::clamp(Row(FYOrigin), GraphRect.Top, GraphRect.Bottom);
  const int curves = std::max(1, NoCurves());
  // Date bars stand side by side, one of BarTh per curve; numeric bars share a group BarTh wide.
  const double each = DateGraph() ? BarTh : std::max(1.0, static_cast<double>(BarTh) / curves);
  const double group = each * curves;
  for (int k = 1; k <= NoCurves(); ++k) {
    for (int j = 0; j <= NoPts(); ++j) {
      // Centres the group on the point's column, with curve k at slot k-1: numeric BarTh 10 with 2
      // curves gives each 5 and group 10, so curve 1 starts at col-5 and curve 2 at col.
      const int left = static_cast<int>(std::lround(Col(x[k][j]) - group / 2 + (k - 1) * each));
      int width = std::max(1, static_cast<int>(std::lround(each)));
      // Dense date bars with no room for a gap fill their step, so a steady series shows no stripes.
      if (DateGraph() && j < NoPts()) {
        const int pitch = Col(x[k][j + 1]) - Col(x[k][j]);
        // Width 3, 2 curves and GapTh 3 allow a pitch of up to 9; a pitch of 8 widens each bar to
        // 4.
        if (pitch > 0 && pitch <= width * curves + GapTh) width = std::max(width, pitch / curves);
      }
      const int r = Row(y[k][j]);
      // A zero-height bar, with y on the base row, is skipped rather than drawn as a line.
      if (r == base) continue;
      FDrawing.AddRect({left, std::min(r, base), left + width - 1, std::max(r, base)}, GetLineColor(k), 0, true,
                       GetLineColor(k), true);
    }
  }
}

void TKWGraph2::DrawUserData() {
  const int sets = std::clamp<int>(NoUserDataSets, 0, MaxGraphCurves);
  const int pts = std::clamp<int>(NoUserDataPts, 0, MaxGraphPoint);
  // Sets are described from last to first, so set 1 is added last and paints over the others.
  for (int s = sets; s >= 1; --s) {
    const std::string symbol =
        FirstChar(s <= static_cast<int>(DataSymbol().size()) ? DataSymbol()[s - 1] : std::string());
    // A "-" symbol takes the colour of the last curve instead of its own set's colour.
    const TColor color = symbol == "-" ? GetLineColor(NoCurves()) : GetLineColor(s);
    for (int j = 0; j <= pts; ++j) {
      const double xv = xUser[s][j], yv = yUser[s][j];
      if (std::fabs(yv) <= Near) continue;
      const int c = Col(xv), r = Row(yv);
      // Symbols outside the clip rectangle are not drawn, but their residuals are still summed
      // below.
      if (Inside(FDrawing.ClipRect, c, r)) {
        FDrawing.AddText(c, r, symbol, SymbolFont, color, TGrHAlign::Center, TGrVAlign::Center);
        // Marks the text item just added, which is the symbol.
        FDrawing.Items.back().InkCentred = true;
      }
      // Sums the horizontal and vertical squared distances from each observation to curve s. A
      // point outside the curve's span interpolates to 0, so its residual is the observation's
      // full value.
      if (CalcRss()) {
        const double dx = x_of_y(s, static_cast<Single>(yv)) - xv;
        const double dy = y_of_x(s, static_cast<Single>(xv)) - yv;
        RSSx[s] = static_cast<Single>(RSSx[s] + dx * dx);
        RSSy[s] = static_cast<Single>(RSSy[s] + dy * dy);
      }
    }
  }
}

void TKWGraph2::DrawKey() {
  if (FKeyLines.empty()) return;
  FDrawing.AddRect(KeyRect, PenColor(), PenWidth(), true, BackColor());
  int i = 0;
  for (int k = 1; k <= NoCurves(); ++k) {
    if (!GetInKey(k)) continue;
    // Below the plot the entries read along the rows, at the right down the columns.
    const int col = FKeyBelow ? i % FKeyColumns : i / FKeyRows;
    const int row = FKeyBelow ? i / FKeyColumns : i % FKeyRows;
    const int x0 = KeyRect.Left + KeyPad + col * FKeyColWidth;
    const int yc = KeyRect.Top + KeyPad + row * FKeyEntryHeight + FKeyEntryHeight / 2;
    if (GraphType() == TGraphType::Bar) {
      // A bar graph's key sample is a filled block one third of an entry high on each side of the
      // centre, and at least 2 pixels.
      const int h = std::max(2, FKeyEntryHeight / 3);
      FDrawing.AddRect({x0, yc - h, x0 + FKeySample, yc + h}, GetLineColor(k), 0, true, GetLineColor(k));
    } else {
      FDrawing.AddLine(x0, yc, x0 + FKeySample, yc, GetLineColor(k), LineWidth(), GetLineType(k));
    }
    FDrawing.AddText(x0 + FKeySample + KeyPad, yc, FKeyLines[static_cast<std::size_t>(i)], KeyFont(), PenColor(),
                     TGrHAlign::Left, TGrVAlign::Center);
    ++i;
  }
}

void TKWGraph2::DrawTitle() {
  if (FTitleText.empty()) return;
  FDrawing.AddText(Width() / 2, Margin(), FTitleText, FTitleDrawFont, clBlack, TGrHAlign::Center, TGrVAlign::Top);
}

}  // namespace verda
