/*
 * Paints graph drawings into one PNG, SVG or PDF picture, tiled row by row in cells the size of
 * the first drawing. SaveDrawingGrid works out the grid, opens a QSaveFile and gives PaintCells a
 * painter for the chosen format. PaintCells moves and clips the painter to each cell before
 * drawing it. The target file is replaced only when both painting and the commit succeed.
 */
#include "app/cli/GraphGrid.h"

#include <algorithm>

#include <QImage>
#include <QPen>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace verda::cli {

namespace {

// Cell i sits at column i % columns and row i / columns, so with 3 columns cell 4 is drawn at (w,
// h). Each cell is filled with its own BackColor but takes the first drawing's size. The clip
// keeps a larger drawing inside its cell, and save/restore undoes the translation before the next
// cell.
void PaintCells(QPainter& painter, const std::vector<TGrDrawing>& cells, int columns, int w, int h) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    painter.save();
    painter.translate(static_cast<int>(i % static_cast<std::size_t>(columns)) * w,
                      static_cast<int>(i / static_cast<std::size_t>(columns)) * h);
    painter.setClipRect(0, 0, w, h);
    painter.fillRect(0, 0, w, h, QColor(RedOf(cells[i].BackColor), GreenOf(cells[i].BackColor), BlueOf(cells[i].BackColor)));
    graph::PaintDrawing(painter, cells[i]);
    // A light line between the cells, as the grid of the window separates its graphs.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w - 1, h - 1);
    painter.restore();
  }
}

}  // namespace

std::string SaveDrawingGrid(const std::vector<TGrDrawing>& cells, int columns, const std::string& path,
                            graph::TGraphFileFormat format) {
  const std::string failed = "Cannot write the graphs to " + path + ".";
  if (cells.empty() || columns < 1) return failed;
  // The size is kept at least 1 so a drawing with zero width or height still gives a picture.
  const int w = std::max(1, cells.front().Width), h = std::max(1, cells.front().Height);
  // The row count is rounded up: 5 cells in 2 columns give 3 rows, and the unused cell of the last
  // row stays white in a PNG.
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  const int W = w * columns, H = h * rows;
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return failed;
  bool ok = true;
  if (format == graph::TGraphFileFormat::Png) {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintCells(painter, cells, columns, w, h);
    painter.end();
    ok = image.save(&file, "PNG");
  } else if (format == graph::TGraphFileFormat::Svg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(QSize(W, H));
    svg.setViewBox(QRect(0, 0, W, H));
    svg.setResolution(96);
    QPainter painter(&svg);
    PaintCells(painter, cells, columns, w, h);
    ok = painter.end();
  } else {
    QPdfWriter pdf(&file);
    pdf.setResolution(96);
    // The page is measured in points while the painter works at 96 dots per inch, so a grid 960
    // pixels wide becomes a page 720 points wide and fits exactly with no margins.
    pdf.setPageSize(QPageSize(QSizeF(W * 72.0 / 96, H * 72.0 / 96), QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    PaintCells(painter, cells, columns, w, h);
    ok = painter.end();
  }
  // Without a commit the QSaveFile discards what was written, so a failed picture leaves any
  // earlier file untouched.
  if (!ok || !file.commit()) return failed;
  return {};
}

}  // namespace verda::cli
