/*
 * Collects each sheet's cells as rectangular blocks placed at a row and column. When the sheet is
 * finished, the blocks are merged row by row into a worksheet XML part streamed into a zip
 * package. TXlsxWorkbook owns the zip writer and the sheets. Adding a sheet first writes the
 * previous one through EmitLast and frees its blocks, so only the newest sheet keeps cells in
 * memory. Close writes the last sheet and then the other parts from XlsxParts, numbered to match.
 * The calls go in the order Create, then AddSheet with filling and Activate for each sheet, then
 * Close or Discard.
 */
#include "io/XlsxWorkbook.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "io/XlsxParts.h"
#include "io/XlsxXml.h"
#include "io/XlsxZip.h"

namespace verda {

namespace {

// The limits of a sheet, and of the text of one cell.
constexpr Integer MaxRows = 1048576, MaxCols = 16384;
// The limit counts bytes of text, not characters.
constexpr std::size_t MaxTextBytes = 32767;
// A column given exactly DefaultWidth is written without the customWidth mark.
constexpr double DefaultWidth = 8.43, MaxWidth = 255;

// A column width as the sheet stores it: whole pixels of a 7-pixel digit with 5 pixels of padding,
// in steps of 1/256 of a digit.
double StoredWidth(double width) {
  // For example, a width of 10 gives 75 pixels (70 plus 5), and 75 / 7 * 256 = 2742.86 truncates
  // to 2742, stored as 10.7109375. A width of 0.5 gives 6 pixels, stored as 219/256.
  constexpr double Digit = 7, Padding = 5;
  int pixels = 0;
  if (width > 0)
    pixels = width < 1 ? static_cast<int>(width * (Digit + Padding) + 0.5) : static_cast<int>(width * Digit + 0.5) + 5;
  return static_cast<double>(static_cast<int>(pixels / Digit * 256.0)) / 256.0;
}

// Folds each byte with std::tolower. Multi-byte characters therefore match only when their bytes
// are identical.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Up to 31 characters, none of [ ] : * ? / \, not starting or ending with an apostrophe, and not
// the name of another sheet in any letter case.
bool ValidSheetName(const std::string& name, const std::vector<std::unique_ptr<TXlsxSheet>>& sheets) {
  if (name.empty() || name.front() == '\'' || name.back() == '\'') return false;
  // Counts characters in UTF-8 by skipping continuation bytes of the form 10xxxxxx. "é", which
  // takes two bytes, counts as one character.
  const auto characters =
      std::count_if(name.begin(), name.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  if (characters > 31 || name.find_first_of("[]:*?/\\") != std::string::npos) return false;
  return std::none_of(sheets.begin(), sheets.end(), [&](const auto& s) { return SameName(s->Name(), name); });
}

bool SpaceAtEnd(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

// Drops all earlier contents. Index 0 of FTexts holds an empty string, so the TextIndex of 0 that
// non-text cells carry still names a valid string.
void TexBlock::Resize(Integer rows, Integer cols) {
  FRows = rows;
  FCols = cols;
  FCells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), TCell{});
  FTexts.assign(1, std::string());
}

// The new text goes at the end of FTexts, and the cell keeps its index there.
void TexBlock::SetText(Integer r, Integer c, std::string value) {
  FTexts.push_back(std::move(value));
  Put(r, c, TKind::Text, 0, static_cast<std::uint32_t>(FTexts.size() - 1));
}

void TexBlock::Put(Integer r, Integer c, TKind kind, double value, std::uint32_t text) {
  // Cells are stored row by row. With 3 columns, cell (1, 2) sits at 1 * 3 + 2 = 5.
  TCell& cell = FCells[static_cast<std::size_t>(r) * static_cast<std::size_t>(FCols) + static_cast<std::size_t>(c)];
  cell.Kind = kind;
  cell.Value = value;
  cell.TextIndex = text;
}

void TXlsxSheet::PutBlock(Integer row, Integer col, TexBlock block) {
  // A block with no rows or no columns is dropped. It therefore neither extends the sheet's range
  // nor covers anything.
  if (block.Rows() > 0 && block.Cols() > 0) FBlocks.push_back({row, col, std::move(block)});
}

void TXlsxSheet::PutText(Integer row, Integer col, std::string text) {
  TexBlock cell;
  cell.Resize(1, 1);
  // A single text becomes a 1×1 block, so it covers earlier blocks and is covered by later ones
  // like any other block.
  cell.SetText(0, 0, std::move(text));
  PutBlock(row, col, std::move(cell));
}

void TXlsxSheet::SetColumnWidth(Integer firstCol, Integer lastCol, double width) {
  if (lastCol < firstCol) std::swap(firstCol, lastCol);
  // The negated test also rejects a NaN width. The failure sticks: Emit then returns false, and
  // with it the whole workbook fails.
  if (firstCol < 1 || lastCol > MaxCols || !(width >= 0 && width <= MaxWidth)) {
    FFailed = true;
    return;
  }
  // Ranges are keyed by their first column. A later call with the same first column replaces the
  // earlier range, while ranges that start elsewhere are all kept.
  FColumns[firstCol] = TColumns{lastCol, width};
}

template <typename F>
void TXlsxSheet::ForEachCell(F f) const {
  // The first pass finds how far the blocks reach, which bounds both the row loop and the size of
  // owner.
  Integer lastRow = 0, lastCol = 0;
  for (const TPlaced& b : FBlocks) {
    lastRow = std::max(lastRow, b.Row + b.Block.Rows() - 1);
    lastCol = std::max(lastCol, b.Col + b.Block.Cols() - 1);
  }
  // For each column of the current row: the block (index + 1, 0 for none) whose cell shows there;
  // a later block replaces an earlier one.
  std::vector<std::size_t> owner(static_cast<std::size_t>(std::max<Integer>(lastCol, 0)) + 1, 0);
  for (Integer row = 1; row <= lastRow; ++row) {
    Integer lo = lastCol + 1, hi = 0;
    for (std::size_t i = 0; i < FBlocks.size(); ++i) {
      const TPlaced& b = FBlocks[i];
      if (row < b.Row || row >= b.Row + b.Block.Rows()) continue;
      // Blocks are visited in the order they were put, so the latest block covering a column wins.
      // It wins across its full width, including its empty cells.
      for (Integer c = 0; c < b.Block.Cols(); ++c) owner[static_cast<std::size_t>(b.Col + c)] = i + 1;
      // lo and hi limit the column scan to what this row's blocks touch. Blocks at columns 3–4 and
      // 10 scan columns 3 to 10.
      lo = std::min(lo, b.Col);
      hi = std::max(hi, b.Col + b.Block.Cols() - 1);
    }
    for (Integer col = lo; col <= hi; ++col) {
      const std::size_t who = owner[static_cast<std::size_t>(col)];
      if (who == 0) continue;
      // Clearing each entry as it is read leaves owner all zero for the next row without refilling
      // the whole vector. Every column set above lies within lo..hi.
      owner[static_cast<std::size_t>(col)] = 0;
      const TPlaced& b = FBlocks[who - 1];
      const Integer r = row - b.Row, c = col - b.Col;
      const TexBlock::TKind kind = b.Block.Kind(r, c);
      // An empty cell of a covering block hides the earlier block's cell instead of falling
      // through to it. Empty texts are skipped, which guarantees Emit a non-empty text.
      if (kind == TexBlock::TKind::Empty || (kind == TexBlock::TKind::Text && b.Block.Text(r, c).empty())) continue;
      f(row, col, b.Block, r, c);
    }
  }
}

bool TXlsxSheet::Emit(TXmlSink& out, bool selected) const {
  if (FFailed) return false;
  // The minimums start past the limits so that the first cell lowers them. A maxRow still at 0
  // after the pass means the sheet has no cells.
  Integer minRow = MaxRows + 1, maxRow = 0, minCol = MaxCols + 1, maxCol = 0;
  bool fits = true;
  ForEachCell([&](Integer row, Integer col, const TexBlock& b, Integer r, Integer c) {
    // A fault does not stop the pass; the bounds are still gathered and Emit fails after it.
    if (row < 1 || row > MaxRows || col < 1 || col > MaxCols) fits = false;
    if (b.Kind(r, c) == TexBlock::TKind::Text && b.Text(r, c).size() > MaxTextBytes) fits = false;
    minRow = std::min(minRow, row);
    maxRow = std::max(maxRow, row);
    minCol = std::min(minCol, col);
    maxCol = std::max(maxCol, col);
  });
  if (!fits) return false;
  // Column letters are worked out once for the used columns and indexed directly by column number.
  std::vector<std::string> names(static_cast<std::size_t>(maxCol) + 1);
  for (Integer c = minCol; c <= maxCol; ++c)
    names[static_cast<std::size_t>(c)] = ColumnName(static_cast<std::uint32_t>(c));

  out << XmlDeclaration << WorksheetStart << "<dimension ref=\"";
  // An empty sheet declares A1 as its range. A single cell gives only "B2", and a larger range
  // gives a form such as "B2:D7".
  if (maxRow == 0) {
    out << "A1";
  } else {
    out << names[static_cast<std::size_t>(minCol)];
    out.Unsigned(static_cast<std::uint64_t>(minRow));
    if (minRow != maxRow || minCol != maxCol) {
      out << ":" << names[static_cast<std::size_t>(maxCol)];
      out.Unsigned(static_cast<std::uint64_t>(maxRow));
    }
  }
  out << "\"/><sheetViews><sheetView " << (selected ? "tabSelected=\"1\" " : "")
      << "workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
  if (!FColumns.empty()) {
    out << "<cols>";
    for (const auto& [first, cols] : FColumns) {
      out << "<col min=\"";
      out.Unsigned(static_cast<std::uint64_t>(first));
      out << "\" max=\"";
      out.Unsigned(static_cast<std::uint64_t>(cols.Last));
      out << "\" width=\"";
      out.Number(StoredWidth(cols.Width));
      // customWidth depends on the width as given, not on the rounded StoredWidth.
      out << (cols.Width != DefaultWidth ? "\" customWidth=\"1\"/>" : "\"/>");
    }
    out << "</cols>";
  }
  if (maxRow == 0) {
    out << "<sheetData/>" << WorksheetEnd;
    return true;
  }
  out << "<sheetData>";
  Integer current = 0;
  // rowText holds the digits of the current row, and rowRef views them for every cell in that row.
  // Rows are at most 1048576, which is 7 digits, once the fit check has passed.
  char rowText[16];
  std::string_view rowRef;
  ForEachCell([&](Integer row, Integer col, const TexBlock& b, Integer r, Integer c) {
    if (row != current) {
      // Rows without cells get no row element at all. The last row is closed after the pass.
      if (current != 0) out << "</row>";
      current = row;
      rowRef = std::string_view(
          rowText, static_cast<std::size_t>(std::to_chars(rowText, rowText + sizeof rowText, row).ptr - rowText));
      out << "<row r=\"" << rowRef << "\">";
    }
    out << "<c r=\"" << names[static_cast<std::size_t>(col)] << rowRef;
    switch (b.Kind(r, c)) {
      case TexBlock::TKind::Number:
        out << "\"><v>";
        out.Number(b.Number(r, c));
        out << "</v></c>";
        break;
      case TexBlock::TKind::Date:
        // s="1" picks cellXfs index 1 in StylesPart, the d/mm/yyyy format, and the value is the
        // date's number as stored.
        out << "\" s=\"1\"><v>";
        out.Number(b.Number(r, c));
        out << "</v></c>";
        break;
      case TexBlock::TKind::Text: {
        const std::string& text = b.Text(r, c);
        // Spaces at either end are kept only when the cell says so.
        out << (SpaceAtEnd(text.front()) || SpaceAtEnd(text.back())
                    ? "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                    : "\" t=\"inlineStr\"><is><t>");
        out.Text(text);
        out << "</t></is></c>";
        break;
      }
      case TexBlock::TKind::Empty:
        break;
    }
  });
  out << "</row></sheetData>" << WorksheetEnd;
  return true;
}

bool TXlsxWorkbook::Create(const std::filesystem::path& file) {
  // Any unfinished earlier package is abandoned first.
  Discard();
  FZip = std::make_unique<TZipWriter>();
  if (!FZip->Open(file)) {
    // The writer is dropped on a failed open, so AddSheet and Close see no workbook and fail.
    FZip.reset();
    return false;
  }
  // Recorded here and written by CorePart at Close.
  FCreated = std::time(nullptr);
  FFailed = false;
  FActive = 0;
  FEmitted = 0;
  return true;
}

TXlsxWorkbook::TXlsxWorkbook() = default;

TXlsxWorkbook::~TXlsxWorkbook() { Discard(); }

bool TXlsxWorkbook::EmitLast() {
  // Only the newest sheet can still be unwritten. Its part number is FSheets.size(), which matches
  // the numbering in XlsxParts.
  if (FSheets.size() > FEmitted) {
    TXlsxSheet& sheet = *FSheets.back();
    FZip->Begin("xl/worksheets/sheet" + std::to_string(FSheets.size()) + ".xml");
    {
      // The sink goes out of scope inside this block, before End closes the part.
      TXmlSink out(*FZip);
      // The sheet is marked selected when its index equals FActive, which is why Activate must
      // come before the next AddSheet.
      if (!sheet.Emit(out, FEmitted == FActive)) FFailed = true;
    }
    FZip->End();
    ++FEmitted;
    // The written sheet's blocks are freed, and shrink_to_fit requests that their capacity be
    // released too.
    sheet.FBlocks.clear();
    sheet.FBlocks.shrink_to_fit();
  }
  // The zip writer's state is checked even when no sheet was waiting, so a zip failure turns
  // AddSheet and Close into failures.
  if (FZip->Failed()) FFailed = true;
  return !FFailed;
}

TXlsxSheet* TXlsxWorkbook::AddSheet(const std::string& name) {
  // The previous sheet is written before the name is checked, so a refused name still leaves that
  // sheet written. After any failure, every later AddSheet returns nullptr because FFailed stays
  // set.
  if (!FZip || !EmitLast()) return nullptr;
  if (!ValidSheetName(name, FSheets)) return nullptr;
  // new is used because the constructor is private, and only TXlsxWorkbook is a friend of the
  // sheet.
  FSheets.push_back(std::unique_ptr<TXlsxSheet>(new TXlsxSheet(name)));
  return FSheets.back().get();
}

void TXlsxWorkbook::AddPart(const std::string& name, std::string_view text) {
  FZip->Begin(name);
  FZip->Write(text);
  FZip->End();
}

bool TXlsxWorkbook::Close() {
  if (!FZip) return false;
  if (!EmitLast()) {
    Discard();
    return false;
  }
  std::vector<std::string> names;
  for (const auto& sheet : FSheets) names.push_back(sheet->Name());
  AddPart("[Content_Types].xml", ContentTypesPart(names.size()));
  AddPart("_rels/.rels", PackageRelsPart());
  AddPart("xl/_rels/workbook.xml.rels", WorkbookRelsPart(names.size()));
  // An FActive beyond the last sheet falls back to the first sheet.
  AddPart("xl/workbook.xml", WorkbookPart(names, FActive < names.size() ? FActive : 0));
  AddPart("xl/theme/theme1.xml", ThemePart());
  AddPart("xl/styles.xml", StylesPart());
  AddPart("docProps/core.xml", CorePart(FCreated));
  AddPart("docProps/app.xml", AppPart(names));
  // The sheets are released whether or not the zip closes cleanly.
  const bool ok = FZip->Close();
  FZip.reset();
  FSheets.clear();
  return ok;
}

void TXlsxWorkbook::Discard() {
  // FFailed is left as it is here; Create resets it.
  if (FZip) FZip->Abandon();
  FZip.reset();
  FSheets.clear();
  FEmitted = 0;
}

}  // namespace verda
