// Several graph pictures side by side in one file, as the results grid of the main window holds
// them: rows of cells of equal size.
#pragma once

#include <string>
#include <vector>

#include "graph/GraphPainter.h"

namespace verda::cli {

// Writes the drawings (all of the first one's size) in rows of columns cells; an empty text on
// success, else the message for the user.
std::string SaveDrawingGrid(const std::vector<TGrDrawing>& cells, int columns, const std::string& path,
                            graph::TGraphFileFormat format);

}  // namespace verda::cli
