/*
 * Measures text with ToQFont, the same conversion the painter uses, so layout and drawing agree.
 * Sizes are rounded up to whole pixels, and the height depends only on the font.
 */
#include "graph/QtTextMeasure.h"

#include <cmath>

#include <QFontMetricsF>
#include <QString>

#include "graph/GraphPainter.h"

namespace verda::graph {

int TQtTextMeasure::TextWidth(const std::string& text, const TGraphFont& font) const {
  const QFontMetricsF fm(ToQFont(font));
  return static_cast<int>(std::ceil(fm.horizontalAdvance(QString::fromStdString(text))));
}

int TQtTextMeasure::TextHeight(const std::string&, const TGraphFont& font) const {
  const QFontMetricsF fm(ToQFont(font));
  return static_cast<int>(std::ceil(fm.height()));
}

}  // namespace verda::graph
