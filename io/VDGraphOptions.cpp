/*
 * Sets the default graph settings for both devices (line width 2, font sizes 10, 9, 8 and 8, scale
 * factors 1) and the ten curve colours, of which the last two are the same.
 */
#include "io/VDGraphOptions.h"

namespace verda {

TVDGraphOptions::TVDGraphOptions() {
  FGrLineWd.Fill(2);
  FGrTitleFontSize.Fill(10);
  FGrLegendFontSize.Fill(9);
  FGrNumberFontSize.Fill(8);
  FGrKeyFontSize.Fill(8);
  FGrWidthSf.Fill(1.0f);
  FGrHeightSf.Fill(1.0f);
  FLC = {{RGBColor(51, 128, 51), RGBColor(51, 102, 153), RGBColor(153, 51, 51), RGBColor(102, 51, 153),
          RGBColor(0, 204, 255), RGBColor(255, 153, 51), RGBColor(102, 204, 102), RGBColor(215, 15, 15),
          RGBColor(0, 0, 255), RGBColor(0, 0, 255)}};
}

}  // namespace verda
