/*
 * Copies one device's settings onto a graph control: the device number is clamped to the screen or
 * the copy, so 0 acts as the screen and 5 as the copy. A width or font size of 0 or less keeps the
 * control's own, and only a copy is rescaled and given a black or background-coloured border.
 */
#include "io/GraphOptionsApply.h"

#include <algorithm>
#include <cmath>

namespace verda {

namespace {

TGraphFont Sized(TGraphFont font, Integer size) {
  if (size > 0) font.Size = size;
  return font;
}

int Scaled(int pixels, Single sf) {
  // A scale factor of 0 or less keeps the size; otherwise the size is rounded and never drops
  // below one pixel: 400 at 0.5 gives 200, 1 at 0.2 gives 1.
  return sf > 0 ? std::max(1, static_cast<int>(std::lround(pixels * static_cast<double>(sf)))) : pixels;
}

}  // namespace

TCurvePalette CurvePalette(const TVDGraphOptions& options) {
  TCurvePalette palette{};
  for (int cn = 1; cn <= 10; ++cn) palette[cn] = options.GetLC(cn);
  return palette;
}

void ApplyGraphOptions(const TVDGraphOptions& options, int device, TKWGraph2& g) {
  const int i = std::clamp(device, GrDeviceScreen, GrDeviceCopy);
  if (options.GetGrLineWd(i) > 0) g.SetLineWidth(options.GetGrLineWd(i));
  g.SetTitleFont(Sized(g.TitleFont(), options.GetGrTitleFontSize(i)));
  g.SetXLegendFont(Sized(g.XLegendFont(), options.GetGrLegendFontSize(i)));
  g.SetYLegendFont(Sized(g.YLegendFont(), options.GetGrLegendFontSize(i)));
  g.SetNumberFont(Sized(g.NumberFont(), options.GetGrNumberFontSize(i)));
  g.SetKeyFont(Sized(g.KeyFont(), options.GetGrKeyFontSize(i)));
  if (i == GrDeviceCopy) {
    g.SetWidth(Scaled(g.Width(), options.GetGrWidthSf(i)));
    g.SetHeight(Scaled(g.Height(), options.GetGrHeightSf(i)));
    g.SetBorderColor(options.GrCopyIncludeBorder() ? clBlack : g.BackColor());
  }
}

}  // namespace verda
