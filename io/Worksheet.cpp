// The cells of a worksheet, kept row by row as far as the last cell written.
#include <algorithm>

#include "io/Workbook.h"

namespace verda {

namespace {

const TCell EmptyCell{};

}  // namespace

const TCell& TWorksheet::Cell(int32_t row, int32_t column) const {
  // Rows and columns count from 1. Any position that was never written, including a column past
  // the end of a shorter row, reads as the one shared empty cell, so reading never grows the
  // storage.
  if (row < 1 || column < 1 || row > LastRow()) return EmptyCell;
  const std::vector<TCell>& cells = FRows[static_cast<std::size_t>(row - 1)];
  if (static_cast<std::size_t>(column) > cells.size()) return EmptyCell;
  return cells[static_cast<std::size_t>(column - 1)];
}

void TWorksheet::SetCell(int32_t row, int32_t column, TCell cell) {
  if (row < 1 || row > MaxSheetRows || column < 1 || column > MaxSheetColumns) return;
  // An empty cell is never stored. Writing one does not lengthen a row, and FLastColumn stays as
  // it was.
  if (cell.Kind == TCellKind::Empty) return;
  if (static_cast<std::size_t>(row) > FRows.size()) FRows.resize(static_cast<std::size_t>(row));
  std::vector<TCell>& cells = FRows[static_cast<std::size_t>(row - 1)];
  if (static_cast<std::size_t>(column) > cells.size()) cells.resize(static_cast<std::size_t>(column));
  cells[static_cast<std::size_t>(column - 1)] = std::move(cell);
  // FLastColumn only ever grows, because each row keeps only as many cells as its last written
  // column.
  FLastColumn = std::max(FLastColumn, column);
}

}  // namespace verda
