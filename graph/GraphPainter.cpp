/*
 * Turns a drawing description into QPainter calls. PaintDrawing walks the primitives in order,
 * setting or clearing the clip for each one, and DrawPrimitive dispatches on the kind.
 * DrawingImage, DrawingSvg and the PDF branch of SaveDrawing size their target from the drawing's
 * width and height, each raised to at least 1, and paint through the same path. SaveDrawing writes
 * through a QSaveFile, so the target is replaced only when the commit succeeds.
 */
#include "graph/GraphPainter.h"

#include <algorithm>
#include <cctype>

#include <QBuffer>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>
#include <QSaveFile>
#include <QSvgGenerator>

namespace verda::graph {

namespace {

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QPen ToQPen(const TGrPrimitive& p) {
  // The width is raised to at least 1. Flat caps end lines exactly at their points, and round
  // joins smooth polyline corners.
  QPen pen(ToQColor(p.Color), std::max(1, p.Width), p.Style == TLineType::Dashed ? Qt::DashLine : Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// QRect built from two corners counts Right and Bottom as inside: Left 0 and Right 9 give a width
// of 10.
QRect Inclusive(const TGrRect& r) { return QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)); }

void DrawText(QPainter& painter, const TGrPrimitive& p) {
  const QFont font = ToQFont(p.Font);
  const QString text = QString::fromStdString(p.Text);
  const QFontMetricsF fm(font);
  // The alignment shifts the text box's top-left corner away from the anchor: centred text 40 wide
  // starts 20 to the left of it.
  const double w = fm.horizontalAdvance(text), h = fm.height();
  double dx = p.HAlign == TGrHAlign::Left ? 0 : (p.HAlign == TGrHAlign::Center ? -w / 2 : -w);
  double dy = p.VAlign == TGrVAlign::Top ? 0 : (p.VAlign == TGrVAlign::Center ? -h / 2 : -h);
  // Ink centring overrides both alignments and puts the centre of the glyphs' tight box on the
  // anchor. The ascent is subtracted because the box is placed by its top, while the tight box is
  // measured from the baseline.
  if (p.InkCentred) {
    const QRectF ink = fm.tightBoundingRect(text);  // relative to the baseline origin
    dx = -ink.center().x();
    dy = -ink.center().y() - fm.ascent();
  }
  // save and restore keep this item's translation and rotation from reaching the next primitive.
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.translate(p.Points[0].X, p.Points[0].Y);
  // A rotation of -90 degrees makes the text read upwards about the anchor.
  if (p.Vertical) painter.rotate(-90);
  painter.setFont(font);
  painter.setPen(ToQColor(p.Color));
  // The extra pixel of width and TextDontClip keep rounding from cutting off the last glyph.
  painter.drawText(QRectF(dx, dy, w + 1, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
  painter.restore();
}

void DrawPrimitive(QPainter& painter, const TGrPrimitive& p) {
  switch (p.Kind) {
    case TGrPrimitiveKind::Line:
      // Straight lines and rectangles are drawn without antialiasing so they stay on whole pixels;
      // polylines are smoothed.
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setPen(ToQPen(p));
      painter.drawLine(p.Points[0].X, p.Points[0].Y, p.Points[1].X, p.Points[1].Y);
      break;
    case TGrPrimitiveKind::Polyline: {
      QPolygon poly;
      poly.reserve(static_cast<qsizetype>(p.Points.size()));
      for (const auto& pt : p.Points) poly.append(QPoint(pt.X, pt.Y));
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(ToQPen(p));
      painter.drawPolyline(poly);
      break;
    }
    case TGrPrimitiveKind::Rect:
      painter.setRenderHint(QPainter::Antialiasing, false);
      // Fill and outline are independent: an unfilled rectangle whose width is 0 draws nothing.
      if (p.Filled) painter.fillRect(Inclusive(p.Rect), ToQColor(p.FillColor));
      if (p.Width > 0) {
        painter.setPen(ToQPen(p));
        // The brush is cleared so the outline does not refill the inside with a brush left by
        // earlier drawing.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(p.Rect.Left, p.Rect.Top, p.Rect.Width(), p.Rect.Height()));
      }
      break;
    case TGrPrimitiveKind::Text:
      DrawText(painter, p);
      break;
  }
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

QFont ToQFont(const TGraphFont& font) {
  QFont f(QString::fromStdString(font.Name));
  f.setStyleHint(QFont::SansSerif);
  // The size is set in pixels, so text keeps its size relative to the drawing on the image, the
  // SVG and the PDF. The style hint lets Qt pick a sans-serif face when the named family is
  // missing.
  f.setPixelSize(FontPixelSize(font));
  f.setBold(font.Bold);
  return f;
}

void PaintDrawing(QPainter& painter, const TGrDrawing& drawing) {
  const QRect clip = Inclusive(drawing.ClipRect);
  for (const auto& p : drawing.Items) {
    // The clip is set or cleared for every item, so an unclipped item that follows a clipped one
    // draws over the whole picture.
    if (p.Clipped)
      painter.setClipRect(clip);
    else
      painter.setClipping(false);
    DrawPrimitive(painter, p);
  }
  // Clipping is switched off at the end so the caller's painter carries no clip afterwards.
  painter.setClipping(false);
}

QImage DrawingImage(const TGrDrawing& drawing) {
  // RGB32 has no alpha channel, so the background fill is opaque.
  QImage image(std::max(1, drawing.Width), std::max(1, drawing.Height), QImage::Format_RGB32);
  image.fill(ToQColor(drawing.BackColor));
  QPainter painter(&image);
  PaintDrawing(painter, drawing);
  painter.end();
  return image;
}

QByteArray DrawingSvg(const TGrDrawing& drawing) {
  const int w = std::max(1, drawing.Width), h = std::max(1, drawing.Height);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(w, h));
  svg.setViewBox(QRect(0, 0, w, h));
  // 96 dots per inch matches the PDF page and the pixel font sizes.
  svg.setResolution(96);
  QPainter painter(&svg);
  PaintDrawing(painter, drawing);
  // A painter that fails to finish gives an empty array, which SaveDrawing treats as a failure.
  if (!painter.end()) return {};
  return buffer.data();
}

bool FormatOfPath(const std::string& path, TGraphFileFormat& format) {
  // The last dot decides, so "graph.v2.PNG" is a PNG; a name with no dot has no format.
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos) return false;
  const std::string ext = Lower(path.substr(dot + 1));
  if (ext == "png") format = TGraphFileFormat::Png;
  else if (ext == "svg") format = TGraphFileFormat::Svg;
  else if (ext == "pdf") format = TGraphFileFormat::Pdf;
  else return false;
  return true;
}

std::string SaveDrawing(const TGrDrawing& drawing, const std::string& path, TGraphFileFormat format) {
  QSaveFile file(QString::fromStdString(path));
  const std::string failed = "Cannot write the graph to " + path + ".";
  if (!file.open(QIODevice::WriteOnly)) return failed;
  const int w = std::max(1, drawing.Width), h = std::max(1, drawing.Height);
  bool ok = true;
  if (format == TGraphFileFormat::Png) {
    ok = DrawingImage(drawing).save(&file, "PNG");
  } else if (format == TGraphFileFormat::Svg) {
    const QByteArray svg = DrawingSvg(drawing);
    ok = !svg.isEmpty() && file.write(svg) == svg.size();
  } else {
    QPdfWriter pdf(&file);
    pdf.setResolution(96);
    // The page is the drawing's pixel size in points, 72 per 96 pixels. An 800 by 600 drawing
    // gives a 600 by 450 point page with no margins, so at 96 dpi one drawing pixel is one device
    // unit.
    pdf.setPageSize(QPageSize(QSizeF(w * 72.0 / 96, h * 72.0 / 96), QPageSize::Point, QString(),
                              QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    // The PDF page has no background of its own, so the back colour is filled before painting.
    painter.fillRect(QRect(0, 0, w, h), ToQColor(drawing.BackColor));
    PaintDrawing(painter, drawing);
    ok = painter.end();
  }
  // A QSaveFile that is never committed is discarded when it is destroyed, which leaves any
  // existing file as it was.
  if (!ok || !file.commit()) return failed;
  return {};
}

void CopyDrawingToClipboard(const TGrDrawing& drawing) {
  QGuiApplication::clipboard()->setImage(DrawingImage(drawing));
}

void CopyTextToClipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace verda::graph
