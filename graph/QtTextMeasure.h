// Text sizes measured with the same Qt fonts the graph painter draws with.
#pragma once

#include "results/GraphDrawing.h"

namespace verda::graph {

class TQtTextMeasure : public TTextMeasure {
 public:
  int TextWidth(const std::string& text, const TGraphFont& font) const override;
  int TextHeight(const std::string& text, const TGraphFont& font) const override;
};

}  // namespace verda::graph
