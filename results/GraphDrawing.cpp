/*
 * Builds a toolkit-free picture of a graph by appending primitives to the drawing's item list in
 * call order. Each primitive fills only the fields its kind uses and leaves the rest at their
 * defaults. A fixed text measure gives text sizes from the font's pixel size alone, for use before
 * any painter exists.
 */
#include "results/GraphDrawing.h"

#include <cmath>
#include <utility>

namespace verda {

void TGrDrawing::AddLine(int x1, int y1, int x2, int y2, TColor color, int width, TLineType style,
                         bool clipped) {
  TGrPrimitive p;
  p.Kind = TGrPrimitiveKind::Line;
  p.Points = {{x1, y1}, {x2, y2}};
  p.Color = color;
  p.Width = width;
  p.Style = style;
  p.Clipped = clipped;
  // Order of Items is drawing order, so later primitives paint over earlier ones.
  Items.push_back(std::move(p));
}

void TGrDrawing::AddPolyline(std::vector<TGrPoint> points, TColor color, int width, TLineType style,
                             bool clipped) {
  TGrPrimitive p;
  p.Kind = TGrPrimitiveKind::Polyline;
  p.Points = std::move(points);
  p.Color = color;
  p.Width = width;
  p.Style = style;
  p.Clipped = clipped;
  Items.push_back(std::move(p));
}

void TGrDrawing::AddRect(const TGrRect& r, TColor outline, int width, bool filled, TColor fill,
                         bool clipped) {
  TGrPrimitive p;
  p.Kind = TGrPrimitiveKind::Rect;
  p.Rect = r;
  p.Color = outline;
  p.Width = width;
  p.Filled = filled;
  p.FillColor = fill;
  p.Clipped = clipped;
  Items.push_back(std::move(p));
}

void TGrDrawing::AddText(int x, int y, const std::string& text, const TGraphFont& font, TColor color,
                         TGrHAlign h, TGrVAlign v, bool vertical, bool clipped) {
  TGrPrimitive p;
  p.Kind = TGrPrimitiveKind::Text;
  p.Points = {{x, y}};
  p.Text = text;
  p.Font = font;
  p.Color = color;
  p.HAlign = h;
  p.VAlign = v;
  p.Vertical = vertical;
  p.Clipped = clipped;
  Items.push_back(std::move(p));
}

std::vector<std::string> TGrDrawing::Texts() const {
  std::vector<std::string> texts;
  // Only text primitives are returned, in the order they were added.
  for (const auto& p : Items)
    if (p.Kind == TGrPrimitiveKind::Text) texts.push_back(p.Text);
  return texts;
}

int FontPixelSize(const TGraphFont& font) {
  // Points to pixels at 96 dpi: an 8-point font gives lround(10.67) = 11 pixels; a size that
  // rounds below 1 is raised to 1.
  const int px = static_cast<int>(std::lround(font.Size * 96.0 / 72.0));
  return px < 1 ? 1 : px;
}

int TFixedTextMeasure::TextWidth(const std::string& text, const TGraphFont& font) const {
  int chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;  // count UTF-8 characters, not bytes
  // Example: 5 characters of an 11-pixel font give lround(5 x 0.6 x 11) = 33 pixels.
  return static_cast<int>(std::lround(chars * 0.6 * FontPixelSize(font)));
}

int TFixedTextMeasure::TextHeight(const std::string&, const TGraphFont& font) const {
  // The text is ignored, so a string with line breaks still measures one line: 13 pixels for an
  // 11-pixel font.
  return static_cast<int>(std::lround(1.2 * FontPixelSize(font)));
}

}  // namespace verda
