// The picture of a graph as a list of drawing primitives in pixels (lines, polylines, rectangles,
// aligned texts), independent of any toolkit, and the text measure the layout asks for text sizes.
#pragma once

#include <string>
#include <vector>

#include "results/GraphTypes.h"

namespace verda {

enum class TGrPrimitiveKind { Line, Polyline, Rect, Text };
enum class TGrHAlign { Left, Center, Right };
enum class TGrVAlign { Top, Center, Bottom };

struct TGrPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TGrPoint&, const TGrPoint&) = default;
};

// One primitive. Lines and polylines use Points, Color, Width and Style; a rectangle uses Rect with
// an outline (Width 0: none) and an optional fill; a text is anchored at Points[0] with its
// alignment, and a vertical text reads upwards with the alignment taken along its own lines.
// A clipped primitive is drawn only inside the drawing's clip rectangle.
struct TGrPrimitive {
  TGrPrimitiveKind Kind = TGrPrimitiveKind::Line;
  std::vector<TGrPoint> Points;
  TGrRect Rect;
  TColor Color = clBlack;
  int Width = 1;
  TLineType Style = TLineType::Solid;
  bool Filled = false;
  TColor FillColor = clWhite;
  std::string Text;
  TGraphFont Font;
  TGrHAlign HAlign = TGrHAlign::Left;
  TGrVAlign VAlign = TGrVAlign::Top;
  bool Vertical = false;
  bool Clipped = false;
  // A symbol: the visible glyph, not the text line, is centred on the anchor.
  bool InkCentred = false;
};

struct TGrDrawing {
  int Width = 0;
  int Height = 0;
  TColor BackColor = clWhite;
  TGrRect ClipRect;
  std::vector<TGrPrimitive> Items;
  // Faults met while drawing ("Graph error"); drawing went on without the failed part.
  std::vector<std::string> Messages;

  void AddLine(int x1, int y1, int x2, int y2, TColor color, int width,
               TLineType style = TLineType::Solid, bool clipped = false);
  void AddPolyline(std::vector<TGrPoint> points, TColor color, int width, TLineType style, bool clipped);
  void AddRect(const TGrRect& r, TColor outline, int width, bool filled, TColor fill, bool clipped = false);
  void AddText(int x, int y, const std::string& text, const TGraphFont& font, TColor color,
               TGrHAlign h, TGrVAlign v, bool vertical = false, bool clipped = false);
  // Texts of the drawing in order, for checks and for the window's hints.
  std::vector<std::string> Texts() const;
};

// Sizes of texts as the painter will draw them, in pixels.
class TTextMeasure {
 public:
  virtual ~TTextMeasure() = default;
  virtual int TextWidth(const std::string& text, const TGraphFont& font) const = 0;
  virtual int TextHeight(const std::string& text, const TGraphFont& font) const = 0;
};

// A measure without a toolkit: every character is 0.6 of the font's pixel size wide and a line is
// 1.2 of it high. Serves tests and any layout made before a painter exists.
class TFixedTextMeasure : public TTextMeasure {
 public:
  int TextWidth(const std::string& text, const TGraphFont& font) const override;
  int TextHeight(const std::string& text, const TGraphFont& font) const override;
};

// Pixel size of a font of the given points on the 96 dots-per-inch drawing.
int FontPixelSize(const TGraphFont& font);

}  // namespace verda
