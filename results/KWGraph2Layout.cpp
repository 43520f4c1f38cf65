// Pixel layout of the graph control: title, legends, axis numbers, key and the plot rectangle,
// bar widths, and which axis numbers are printed so that none overlap.
#include <algorithm>
#include <cmath>

#include "results/KWGraph2.h"

namespace verda {

namespace {

// Padding inside the key box; DrawKey places entries with the same value.
constexpr int KeyPad = 4;
constexpr int SmallestTitleSize = 6;

// The text, shortened with "..." when it is wider than maxWidth.
std::string FitText(const std::string& text, const TGraphFont& font, int maxWidth, const TTextMeasure& m) {
  // Text that already fits is returned unchanged, without "...".
  if (m.TextWidth(text, font) <= maxWidth) return text;
  std::string s = text;
  while (!s.empty()) {
    // Removes a whole UTF-8 character: first its continuation bytes, then below its lead byte, so
    // no partial character is measured.
    do s.pop_back();
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80);
    if (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0xC0) s.pop_back();
    if (m.TextWidth(s + "...", font) <= maxWidth) break;
  }
  // When not even one character fits, the result is "..." alone.
  return s + "...";
}

}  // namespace

int TKWGraph2::KeyTextWidth(const TTextMeasure& m) {
  const int digit = m.TextWidth("5", KeyFont());
  // The line or bar sample beside each key text is three digits wide, but at least 12 pixels.
  FKeySample = std::max(12, 3 * digit);
  // A fixed key width is KeyWidth digits, whatever the texts.
  if (KeyWidthFixed()) return KeyWidth() * digit;
  int width = digit;
  for (int k = 1; k <= NoCurves(); ++k)
    if (GetInKey(k) && k <= static_cast<int>(KeyText().size()))
      width = std::max(width, m.TextWidth(KeyText()[k - 1], KeyFont()));
  return width;
}

int TKWGraph2::FitKey(const TTextMeasure& m, int columns, int textWidth) {
  FKeyLines.clear();
  for (int k = 1; k <= NoCurves(); ++k) {
    if (!GetInKey(k)) continue;
    const std::string text = k <= static_cast<int>(KeyText().size()) ? KeyText()[k - 1] : std::string();
    FKeyLines.push_back(FitText(text, KeyFont(), textWidth, m));
  }
  // A column holds the sample, two paddings and the text; the key's width adds one padding on the
  // right.
  FKeyColWidth = FKeySample + 2 * KeyPad + textWidth;
  return columns * FKeyColWidth + KeyPad;
}

void TKWGraph2::ThinLabels(std::vector<TTick>& ticks, bool showAll, int needed, bool vertical) const {
  const int n = static_cast<int>(ticks.size());
  if (n < 2) return;
  // A large start, so the smallest gap between neighbouring ticks is found.
  int spacing = 1 << 30;
  for (int i = 0; i + 1 < n; ++i) {
    const int d = vertical ? Row(ticks[i].Value) - Row(ticks[i + 1].Value)
                           : Col(ticks[i + 1].Value) - Col(ticks[i].Value);
    spacing = std::min(spacing, std::abs(d));
  }
  const int base = showAll ? 1 : 2;
  int step = base;
  while (step * spacing < needed && step < n) step += base;
  for (int i = 0; i < n; ++i) ticks[i].Labelled = i % step == 0;
}

void TKWGraph2::Layout(const TTextMeasure& m) {
  const int W = Width(), H = Height(), mg = Margin();
  FNumberHeight = m.TextHeight("5", NumberFont());
  const int hM = m.TextHeight("M", NumberFont());
  xTickLen = yTickLen = std::max(3, hM / 3);
  const int gap = std::max(2, hM / 4);
  // Puts the number's top half a digit-height past the tick end, and at least 2 pixels away.
  FLabelGap = std::max(2, FNumberHeight / 2 - xTickLen + 1);
  int top = mg, bottom = H - mg, left = mg;

  if (ShowTitle() && !Title().empty()) {
    FTitleDrawFont = TitleFont();
    // Shrinks the title font by one point at a time, down to size 6, until the title fits; FitText
    // then shortens it if it still does not.
    while (FTitleDrawFont.Size > SmallestTitleSize && m.TextWidth(Title(), FTitleDrawFont) > W - 2 * mg)
      --FTitleDrawFont.Size;
    FTitleText = FitText(Title(), FTitleDrawFont, W - 2 * mg, m);
    // The band's height is measured on the full title, not the shortened one.
    top += m.TextHeight(Title(), FTitleDrawFont) + gap;
  }
  yLegendWd = 0;
  if (!YLegend().empty()) {
    if (YLegendDrn() == TFontDrn::vertical) {
      yLegendWd = m.TextHeight(YLegend(), YLegendFont());
      left += yLegendWd + gap;
    } else {
      yLegendWd = m.TextWidth(YLegend(), YLegendFont());
      FTopLegendRow = top;
      top += m.TextHeight(YLegend(), YLegendFont()) + gap;
    }
  }
  // The key stands at the right of the plot when it takes at most a third of the width, else below
  // the x legend in as many columns as the width holds; texts that still do not fit are shortened.
  int right = W - mg;
  KeyRect = {};
  FKeyLines.clear();
  FKeyBelow = false;
  int keyText = 0;
  if (ShowKey() && NoCurvesInKey > 0) {
    FKeyEntryHeight = m.TextHeight("M", KeyFont()) + 2;
    keyText = KeyTextWidth(m);
    const int entry = FKeySample + 2 * KeyPad + keyText;
    // Leaves room for three number heights and the key padding in the plot height. With at least
    // one row, columnsBeside rounds up, so every entry has a place.
    const int rowsBeside = std::max(1, (bottom - top - 3 * FNumberHeight - 2 * KeyPad) / FKeyEntryHeight);
    const int columnsBeside = (NoCurvesInKey + rowsBeside - 1) / rowsBeside;
    const int room = W - 2 * mg;
    const int columns = std::clamp((room - KeyPad) / entry, 1, NoCurvesInKey);
    const int rowsBelow = (NoCurvesInKey + columns - 1) / columns;
    // Below only when the key does not fit beside the plot and leaves the plot most of the height.
    FKeyBelow = columnsBeside * entry + KeyPad > W / 3 &&
                rowsBelow * FKeyEntryHeight + 2 * KeyPad <= (bottom - top) * 2 / 5;
    if (FKeyBelow) {
      FKeyColumns = columns;
      FKeyRows = rowsBelow;
      // Each column's text is cut so that all columns fit the width between the margins; a result
      // below 1 is raised to 1.
      const int textWidth = std::min(keyText, (room - KeyPad) / columns - FKeySample - 2 * KeyPad);
      const int keyWidth = FitKey(m, columns, std::max(textWidth, 1));
      const int keyHeight = FKeyRows * FKeyEntryHeight + 2 * KeyPad;
      KeyRect = {(W - keyWidth) / 2, bottom - keyHeight, (W - keyWidth) / 2 + keyWidth, bottom};
      bottom -= keyHeight + gap;
    }
  }
  // For an axis not at the top, the x legend sits on the plot's bottom edge, after the key below
  // has been taken away.
  FXLegendRow = XAxisPosn == TxAxisPosn::XAxisTop ? top : bottom;

  const int xLegendRoom =
      ShowXLegend() && !XLegend().empty() ? m.TextHeight(XLegend(), XLegendFont()) + gap : 0;
  const int numbersRoom = xTickLen + FLabelGap + FNumberHeight;
  if (XAxisPosn == TxAxisPosn::XAxisTop) {
    top += xLegendRoom + numbersRoom;
    bottom -= FNumberHeight / 2;
  } else {
    // A middle x axis puts numbers inside the plot, so only half a number height is kept, for the
    // lowest y number.
    bottom -= xLegendRoom + (XAxisPosn == TxAxisPosn::XAxisBottom ? numbersRoom : FNumberHeight / 2);
    top += FNumberHeight / 2;
  }
  // Keeps the plot at least 10 pixels high, even when this runs past the picture.
  bottom = std::max(bottom, top + 10);
  FYLegendText = YLegendDrn() == TFontDrn::vertical ? FitText(YLegend(), YLegendFont(), bottom - top, m)
                                                     : FitText(YLegend(), YLegendFont(), W - 2 * mg, m);

  // The key at the right is fitted only now, when the plot's final height fixes how many rows each
  // column holds.
  if (keyText > 0 && !FKeyBelow) {
    const int rowsFit = std::max(1, (bottom - top - 2 * KeyPad) / FKeyEntryHeight);
    const int columns = (NoCurvesInKey + rowsFit - 1) / rowsFit;
    FKeyColumns = columns;
    FKeyRows = (NoCurvesInKey + columns - 1) / columns;
    // A key at the right may take up to half the picture's width.
    const int room = W / 2 - 2 * mg;
    const int textWidth = std::min(keyText, (room - KeyPad) / columns - FKeySample - 2 * KeyPad);
    const int keyWidth = FitKey(m, columns, std::max(textWidth, 1));
    KeyRect = {W - mg - keyWidth, top, W - mg, top + FKeyRows * FKeyEntryHeight + 2 * KeyPad};
    right = KeyRect.Left - mg;
  }

  YNumbersWidth = 0;
  for (const auto& t : FYTicks) YNumbersWidth = std::max(YNumbersWidth, m.TextWidth(t.Label, NumberFont()));
  const int yNumbersRoom = YNumbersWidth + yTickLen + gap;
  if (YAxisPosn == TyAxisPosn::YAxisLeft) left += yNumbersRoom;
  if (YAxisPosn == TyAxisPosn::YAxisRight) right -= yNumbersRoom;

  // The first and last x numbers are centred on the plot's edges and must stay inside the picture.
  int xLabelWidth = 0;
  for (const auto& t : FXTicks) xLabelWidth = std::max(xLabelWidth, m.TextWidth(t.Label, NumberFont()));
  if (!FXTicks.empty()) {
    // Keeps half the first x label inside the picture: with a margin of 10 and a 30-pixel label,
    // left is at least 20.
    left = std::max(left, mg / 2 + m.TextWidth(FXTicks.front().Label, NumberFont()) / 2);
    const int limit = KeyRect.Right > 0 && !FKeyBelow ? KeyRect.Left - gap : W - mg / 2;
    right = std::min(right, limit - m.TextWidth(FXTicks.back().Label, NumberFont()) / 2);
  }
  right = std::max(right, left + 10);

  FBarInset = 0;
  BarTh = 0;
  if (GraphType() == TGraphType::Bar) {
    const int plot = right - left;
    const int curves = std::max(1, NoCurves());
    if (DateGraph()) {
      // Date bars share the width left after a gap of GapTh per step and a margin: plot 300, NoPts
      // 9, GapTh 3, 1 curve gives (300-27-10)/10, that is a BarTh of 26.3.
      const double th = (plot - GapTh * NoPts() - mg) / static_cast<double>((NoPts() + 1) * curves);
      BarTh = static_cast<Single>(std::max(1.0, th));
      // The inset keeps half a bar group, plus one pixel, inside the axis at each end.
      FBarInset = static_cast<int>(std::lround(BarTh * curves / 2)) + 1;
    } else if (NoPts() < 4) {
      BarTh = 5;
      FBarInset = 3 + GapTh;
    } else {
      // Plot 300 with NoPts 9 gives a pitch of 30, BarTh 27 and an inset of 15.
      const double pitch = plot / static_cast<double>(NoPts() + 1);
      BarTh = static_cast<Single>(std::max(1.0, pitch - GapTh));
      FBarInset = static_cast<int>(std::lround(pitch / 2));
    }
  }
  GraphRect = {left + FBarInset, top, right - FBarInset, bottom};
  if (GraphRect.Right <= GraphRect.Left) GraphRect.Right = GraphRect.Left + 1;
  // Clips curves to the axis span plus a line width above and below, so thick lines at the
  // extremes are not cut.
  FDrawing.ClipRect = {AxisLeft() - 1, top - LineWidth(), AxisRight() + 1, bottom + LineWidth()};

  // Neighbouring x numbers keep at least the width of an "M" apart, so that dates stay readable.
  ThinLabels(FXTicks, ShowAllNumbers_x, xLabelWidth + 2 * gap + m.TextWidth("M", NumberFont()), false);
  // Y numbers need only their height plus one pixel between neighbours.
  ThinLabels(FYTicks, ShowAllNumbers_y, FNumberHeight + 1, true);
}

}  // namespace verda
