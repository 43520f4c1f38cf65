// Draws a graph's drawing description with QPainter: onto any paint device, into an image (the
// picture put on the clipboard), or into a PNG, SVG or PDF file.
#pragma once

#include <string>

#include <QByteArray>
#include <QFont>
#include <QImage>

#include "results/GraphDrawing.h"

class QPainter;

namespace verda::graph {

enum class TGraphFileFormat { Png, Svg, Pdf };

// The Qt font of a graph font: its family (a sans-serif stand-in when absent) at the pixel size of
// its points on the 96 dots-per-inch drawing.
QFont ToQFont(const TGraphFont& font);

void PaintDrawing(QPainter& painter, const TGrDrawing& drawing);
QImage DrawingImage(const TGrDrawing& drawing);
// The picture as an SVG document.
QByteArray DrawingSvg(const TGrDrawing& drawing);

// The format named by a file's extension (.png, .svg, .pdf, any case); false for any other.
bool FormatOfPath(const std::string& path, TGraphFileFormat& format);
// Writes the picture to a file, replacing it only once the whole picture is written; an empty
// text on success, else the message for the user.
std::string SaveDrawing(const TGrDrawing& drawing, const std::string& path, TGraphFileFormat format);

// The picture and the data text on the clipboard (needs a running QGuiApplication).
void CopyDrawingToClipboard(const TGrDrawing& drawing);
void CopyTextToClipboard(const std::string& text);

}  // namespace verda::graph
