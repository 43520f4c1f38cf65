// verda-cli plot: draws the columns of a CSV file as a graph (first column x, the others curves,
// header names as key texts) into a PNG, SVG or PDF picture, with no display needed.
#include <charconv>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include <fmt/format.h>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "graph/GraphPainter.h"
#include "graph/GuiApplication.h"
#include "graph/QtTextMeasure.h"
#include "io/InputLimits.h"
#include "model/KWUtils.h"
#include "results/KWGraph2.h"

namespace verda::cli {
namespace {

// Values of the plot command's options. RunPlot accepts at most one of Date, Month, Year and
// Depth, and needs Width and Height each in 50 to 10000.
struct PlotOptions {
  std::string Csv;
  std::string Out;
  std::string Title;
  std::string XLegend;
  std::string YLegend;
  bool Date = false;
  bool Bar = false;
  bool Depth = false;
  bool Month = false;
  bool Year = false;
  bool Data = false;
  int Width = 350;
  int Height = 300;
};

// Names comes from the first non-blank line. ReadCsv keeps a row only when it has exactly
// Names.size() cells, so every row can be indexed by column.
struct CsvTable {
  std::vector<std::string> Names;
  std::vector<std::vector<std::string>> Rows;
};

// Quote characters are never kept: each one flips whether a comma splits. So `a,"b,c", d` gives a,
// "b,c" and d. Carriage returns are dropped so CRLF lines split like LF lines, and a trailing
// comma gives an empty last cell.
std::vector<std::string> SplitCsvLine(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) {
      cells.push_back(cell);
      cell.clear();
    } else if (c != '\r') {
      cell.push_back(c);
    }
  }
  // The last cell is always pushed, so a line always yields at least one cell.
  cells.push_back(cell);
  for (auto& s : cells) {
    // Only spaces and tabs are trimmed. A cell of blanks alone becomes empty, which ParseNumber
    // then refuses.
    const auto a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    s = a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
  }
  return cells;
}

// from_chars must consume the whole string, so "1.5x" and "" fail. It is locale-independent and
// accepts no leading blanks or '+'.
bool ParseNumber(const std::string& s, double& v) {
  const char* end = s.data() + s.size();
  const auto res = std::from_chars(s.data(), end, v);
  return res.ec == std::errc() && res.ptr == end && !s.empty();
}

// A date as yyyy-mm-dd, d/mm/yyyy or a day number.
bool ParseDate(const std::string& s, double& v) {
  // Reads number, separator, number, separator, number, and needs the two separators to be equal
  // and nothing to be left over. "2021-03-05" passes 2021, 3, 5. "5/03/2021" is reversed to the
  // same 2021, 3, 5. Anything else, such as "44500", is tried as a plain number.
  int a = 0, b = 0, c = 0;
  char s1 = 0, s2 = 0;
  std::istringstream in(s);
  // The classic locale keeps digit grouping of the user's locale out of the integer reads.
  in.imbue(std::locale::classic());
  if (in >> a >> s1 >> b >> s2 >> c && in.eof() && s1 == s2) {
    if (s1 == '-') return TryEncodeDate(a, b, c, v);
    if (s1 == '/') return TryEncodeDate(c, b, a, v);
  }
  return ParseNumber(s, v);
}

bool ReadCsv(const std::string& path, CsvTable& table, std::string& error) {
  // Binary mode keeps any '\r' in the line; SplitCsvLine drops it.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "Cannot open " + path + ".";
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    // Blank and whitespace-only lines are skipped anywhere, even before the header.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    auto cells = SplitCsvLine(line);
    if (table.Names.empty()) {
      table.Names = std::move(cells);
      continue;
    }
    // The row number in the message counts data rows from 1, so the header is not counted.
    if (cells.size() != table.Names.size()) {
      error = fmt::format("Row {} of {} has {} values for {} columns.", table.Rows.size() + 1, path, cells.size(),
                          table.Names.size());
      return false;
    }
    table.Rows.push_back(std::move(cells));
  }
  // Two columns are needed: the x column and at least one curve.
  if (table.Names.size() < 2 || table.Rows.empty()) {
    error = path + " needs a header line and at least one row of an x column and a curve column.";
    return false;
  }
  return true;
}

// Everything that can be refused without reading data (format, size, flag mix, overwriting the
// input, input size) is checked before the CSV is read.
int RunPlot(const PlotOptions& o) {
  graph::TGraphFileFormat format;
  if (!graph::FormatOfPath(o.Out, format)) return Fail("The picture file must end in .png, .svg or .pdf.");
  if (o.Width < 50 || o.Height < 50 || o.Width > 10000 || o.Height > 10000)
    return Fail("The picture must be 50 to 10000 pixels wide and high.");
  // The flags add as 0 or 1, so a sum above 1 means two or more were given.
  if (o.Date + o.Month + o.Year + o.Depth > 1) return Fail("Choose at most one of --date, --month, --year and --depth.");
  if (const std::string refused = OutputOverInput(o.Out, {o.Csv}); !refused.empty()) return Fail(refused);
  if (const std::string tooLarge = InputTooLarge(o.Csv, TInputKind::CsvTable); !tooLarge.empty()) return Fail(tooLarge);
  CsvTable table;
  std::string error;
  if (!ReadCsv(o.Csv, table, error)) return Fail(error);
  const int curves = static_cast<int>(table.Names.size()) - 1;
  int points = static_cast<int>(table.Rows.size());
  if (curves > MaxGraphCurves) return Fail(fmt::format("A graph holds at most {} curves.", MaxGraphCurves));
  // Keeps MaxGraphPoint + 1 rows at index i*(points-1)/MaxGraphPoint, so the first and last rows
  // are always kept. With 11 rows, a MaxGraphPoint of 4 would keep rows 0, 2, 5, 7 and 10. Because
  // points-1 exceeds MaxGraphPoint, the indices strictly increase and no row is moved twice. The
  // long long product keeps i*(points-1) from overflowing int.
  if (points > MaxGraphPoint + 1) {
    // A longer table is drawn through the graph's points, taken evenly from first row to last.
    std::vector<std::vector<std::string>> kept;
    for (int i = 0; i <= MaxGraphPoint; ++i)
      kept.push_back(std::move(table.Rows[static_cast<std::size_t>(
          static_cast<long long>(i) * (points - 1) / MaxGraphPoint)]));
    table.Rows = std::move(kept);
    std::cerr << fmt::format("The {} rows are drawn as {} points taken evenly from them.\n", points, MaxGraphPoint + 1);
    points = MaxGraphPoint + 1;
  }

  auto g = std::make_unique<TKWGraph2>();
  g->SetWidth(o.Width);
  g->SetHeight(o.Height);
  g->SetDateGraph(o.Date);
  g->SetMonthGraph(o.Month);
  g->SetYearGraph(o.Year);
  g->SetDepthGraph(o.Depth);
  g->SetGraphType(o.Bar ? TGraphType::Bar : TGraphType::Line);
  g->SetNoCurves(curves);
  // SetNoPts is given the last point index, points-1, to match the loop that fills indices 0 to
  // points-1.
  g->SetNoPts(points - 1);
  g->SetTitle(o.Title);
  g->SetShowTitle(!o.Title.empty());
  // In a depth graph the first column runs down the y axis, so its name becomes the default y
  // legend and the x legend comes only from --xlegend.
  g->SetXLegend(o.Depth ? o.XLegend : (o.XLegend.empty() ? table.Names[0] : o.XLegend));
  g->SetYLegend(o.Depth ? (o.YLegend.empty() ? table.Names[0] : o.YLegend) : o.YLegend);
  std::vector<std::string> keys(table.Names.begin() + 1, table.Names.end());
  // The key list is padded with "Line k" up to MaxGraphCurves, so it has a text for every curve
  // slot, not only the used ones.
  for (int k = curves + 1; k <= MaxGraphCurves; ++k) keys.push_back("Line " + std::to_string(k));
  g->SetKeyText(keys);
  for (int j = 0; j < points; ++j) {
    const auto& row = table.Rows[static_cast<std::size_t>(j)];
    double first = 0;
    // Only --date parses the first column as a date. With --month or --year it must be a plain
    // number.
    if (!(o.Date ? ParseDate(row[0], first) : ParseNumber(row[0], first)))
      return Fail(fmt::format("Row {}: \"{}\" is not {}.", j + 1, Printable(row[0]), o.Date ? "a date" : "a number"));
    for (int k = 1; k <= curves; ++k) {
      double v = 0;
      if (!ParseNumber(row[static_cast<std::size_t>(k)], v))
        return Fail(fmt::format("Row {}, column {}: \"{}\" is not a number.", j + 1, k + 1, Printable(row[static_cast<std::size_t>(k)])));
      // A depth graph has the depth down the y axis and each curve's values along x.
      g->x[k][j] = static_cast<Single>(o.Depth ? v : first);
      // A depth of 30 (or -30) is placed at y = -30, so depths always plot below zero whichever
      // sign the file uses.
      g->y[k][j] = static_cast<Single>(o.Depth ? -std::fabs(first) : v);
    }
  }
  // The GUI application must exist before the Qt text measure is made and used.
  graph::EnsureGuiApplication();
  const graph::TQtTextMeasure measure;
  const TGrDrawing& drawing = g->DrawGraph(measure);
  for (const auto& m : drawing.Messages) std::cerr << m << '\n';
  // Any drawing message stops the command before the picture is saved.
  if (!drawing.Messages.empty()) return Fail("The graph could not be drawn; no picture was written.");
  const std::string saveError = graph::SaveDrawing(drawing, o.Out, format);
  if (!saveError.empty()) return Fail(saveError);
  // The data text is printed only after the picture has been saved.
  if (o.Data) std::cout << g->DataText() << '\n';
  return 0;
}

// The options live in a shared_ptr captured by the returned callback, so the values CLI11 writes
// at parse time are the ones RunPlot later reads.
const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto o = std::make_shared<PlotOptions>();
  CLI::App* sub = app.add_subcommand("plot", "Draw the columns of a CSV file as a graph picture");
  sub->add_option("csv", o->Csv, "CSV file: a header line, then the x value and each curve's value per row")
      ->required();
  sub->add_option("--out", o->Out, "Picture file: .png, .svg or .pdf")->required();
  sub->add_option("--title", o->Title, "Title above the graph");
  sub->add_option("--xlegend", o->XLegend, "Legend of the x axis (default: the first column's name)");
  sub->add_option("--ylegend", o->YLegend, "Legend of the y axis");
  sub->add_flag("--date", o->Date, "The first column holds dates (yyyy-mm-dd, d/mm/yyyy or day numbers)");
  sub->add_flag("--month", o->Month, "The rows are months 1..12");
  sub->add_flag("--year", o->Year, "The first column holds years");
  sub->add_flag("--bar", o->Bar, "Draw bars instead of lines");
  sub->add_flag("--depth", o->Depth, "Soil profile: the first column is the depth, drawn downwards");
  sub->add_flag("--data", o->Data, "Also print the graph's data as tab-separated text");
  sub->add_option("--width", o->Width, "Width in pixels")->capture_default_str();
  sub->add_option("--height", o->Height, "Height in pixels")->capture_default_str();
  return [o] { return RunPlot(*o); };
});

}  // namespace
}  // namespace verda::cli
