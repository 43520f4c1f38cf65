// Value types of the graph control: curve and axis enumerations, colours as stored in the settings
// (blue, green, red bytes of one integer), fonts, pixel rectangles and the fixed data arrays.
#pragma once

#include <cstdint>
#include <string>

#include "model/KWStuff.h"

namespace verda {

constexpr int MaxGraphCurves = 40;
constexpr int MaxGraphPoint = 400;  // points are indexed 0..400

enum class TGraphType { Line, Bar };
enum class TFontDrn { horizontal, vertical };
enum class TLineType { Solid, Dashed };
enum class TxAxisPosn { XAxisTop, XAxisMiddle, XAxisBottom };
enum class TyAxisPosn { YAxisLeft, YAxisMiddle, YAxisRight };

// A colour as one integer: red in the lowest byte, then green, then blue.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor RGBColor(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

// A font by family name and size in points (a point is 96/72 pixels on the drawing).
struct TGraphFont {
  std::string Name = "Arial";
  int Size = 8;
  bool Bold = false;
  friend bool operator==(const TGraphFont&, const TGraphFont&) = default;
};

// A pixel rectangle; Right and Bottom are the last columns and rows inside it.
struct TGrRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const TGrRect&, const TGrRect&) = default;
};

using TCurveArray = TBoundArray<Single, 0, MaxGraphPoint>;
using TDataArray = TBoundArray<TCurveArray, 1, MaxGraphCurves>;
using TCurveArrayS = TBoundArray<Single, 1, MaxGraphCurves>;
using TCurveColors = TBoundArray<TColor, 1, MaxGraphCurves>;
using TCurveLineTypes = TBoundArray<TLineType, 1, MaxGraphCurves>;
using TCurveFlags = TBoundArray<bool, 1, MaxGraphCurves>;

}  // namespace verda
