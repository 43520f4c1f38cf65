/*
 * Tests that a TKWGraph2 drawing is saved as PNG, SVG or PDF through SaveDrawing, and that
 * FormatOfPath picks the format from the file extension. They also test that the Qt text measure
 * grows with text length and font size. Each graph is drawn with a TQtTextMeasure, and the drawing
 * it returns is what SaveDrawing writes. The fixture makes sure a GUI application exists before
 * any Qt painting, and it creates a scratch folder that TearDown removes.
 */
#include "graph/GraphPainter.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include <QImage>
#include <gtest/gtest.h>

#include "graph/GuiApplication.h"
#include "graph/QtTextMeasure.h"
#include "results/KWGraph2.h"

namespace verda::graph {
namespace {

namespace fs = std::filesystem;

class GraphPainterTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    // Putting the process id in the folder name keeps parallel test processes from sharing a
    // folder.
    dir_ = fs::temp_directory_path() / ("verda_graph_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // This reads the first n bytes of the file; if the file is shorter, the rest of the string stays
  // '\0'.
  std::string Head(const fs::path& p, std::size_t n) {
    std::ifstream in(p, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    return s;
  }

  fs::path dir_;
};

// Every pixel is scanned, comparing only the RGB bits and ignoring alpha, and the scan returns at
// the first match.
bool HasColor(const QImage& image, TColor c) {
  const QRgb want = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) return true;
  return false;
}

TEST_F(GraphPainterTest, PngOfTheDefaultGraphHasItsSizeAndCurves) {
  auto g = std::make_unique<TKWGraph2>();
  g->SetWidth(420);
  g->SetHeight(310);
  const TQtTextMeasure measure;
  const TGrDrawing& d = g->DrawGraph(measure);
  const fs::path png = dir_ / "graph.png";
  // SaveDrawing returns an empty string when it succeeds and error text when it fails.
  ASSERT_EQ(SaveDrawing(d, png.string(), TGraphFileFormat::Png), "");
  ASSERT_GT(fs::file_size(png), 1000u);
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(png.string())));
  EXPECT_EQ(image.width(), 420);
  EXPECT_EQ(image.height(), 310);
  // Each of the four default curves' line colours must appear somewhere in the image.
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(HasColor(image, g->GetLineColor(k))) << "curve " << k;
  EXPECT_EQ(image.pixel(200, 2) & 0xFFFFFF, 0xFFFFFFu);  // white background inside the black border
  // The left edge is part of the black border.
  EXPECT_EQ(image.pixel(0, 150) & 0xFFFFFF, 0u);
}

TEST_F(GraphPainterTest, SvgAndPdfFilesAreWritten) {
  auto g = std::make_unique<TKWGraph2>();
  g->SetDateGraph(true);
  g->SetDefaultData();
  const TQtTextMeasure measure;
  const TGrDrawing& d = g->DrawGraph(measure);
  const fs::path svg = dir_ / "graph.svg", pdf = dir_ / "graph.pdf";
  ASSERT_EQ(SaveDrawing(d, svg.string(), TGraphFileFormat::Svg), "");
  ASSERT_EQ(SaveDrawing(d, pdf.string(), TGraphFileFormat::Pdf), "");
  std::ifstream in(svg);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  // The date graph's axis labels are written as text in the SVG, so a date label can be found
  // there.
  EXPECT_NE(text.find("1/01/1996"), std::string::npos);
  EXPECT_EQ(Head(pdf, 5), "%PDF-");
}

TEST_F(GraphPainterTest, FormatsByExtensionAndUnwritableFiles) {
  TGraphFileFormat f;
  // The extension is matched regardless of case. A bare "png" with no dot is not taken as a
  // format.
  EXPECT_TRUE(FormatOfPath("a/b.PNG", f));
  EXPECT_EQ(f, TGraphFileFormat::Png);
  EXPECT_TRUE(FormatOfPath("x.svg", f));
  EXPECT_EQ(f, TGraphFileFormat::Svg);
  EXPECT_TRUE(FormatOfPath("x.pdf", f));
  EXPECT_EQ(f, TGraphFileFormat::Pdf);
  EXPECT_FALSE(FormatOfPath("x.jpg", f));
  EXPECT_FALSE(FormatOfPath("png", f));
  auto g = std::make_unique<TKWGraph2>();
  const TQtTextMeasure measure;
  const std::string error =
      SaveDrawing(g->DrawGraph(measure), (dir_ / "missing" / "g.png").string(), TGraphFileFormat::Png);
  EXPECT_NE(error, "");
}

TEST_F(GraphPainterTest, QtMeasureGrowsWithTextAndFont) {
  const TQtTextMeasure m;
  const TGraphFont small{"Arial", 8, false}, big{"Arial", 16, false};
  EXPECT_GT(m.TextWidth("1/01/2021", small), m.TextWidth("1/01", small));
  EXPECT_GT(m.TextWidth("Month", big), m.TextWidth("Month", small));
  EXPECT_GT(m.TextHeight("M", big), m.TextHeight("M", small));
  // Text at 8 points must still be more than 5 pixels high.
  EXPECT_GT(m.TextHeight("M", small), 5);
}

}  // namespace
}  // namespace verda::graph
