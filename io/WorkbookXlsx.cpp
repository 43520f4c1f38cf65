// Reads an Office Open XML workbook package (xlsx, xlsm) directly with liborcus's zip reader and
// pugixml: the workbook's list of worksheets, the shared strings, the number formats of the cell
// styles and the cells of a worksheet part.
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>
#include <pugixml.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "io/WorkbookSources.h"
#include "io/WorkbookValues.h"

namespace verda {

namespace {

constexpr double Date1904Offset = 1462;  // 1 January 1904 as a serial of the 1900 date system

// "x:sheet" and "sheet" both give "sheet", so parts written with or without a namespace prefix
// read alike.
std::string_view LocalName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The first child with this local name, whatever the namespace prefix of the part.
pugi::xml_node Child(const pugi::xml_node& node, std::string_view local) {
  // Only element nodes match. A missing child is pugixml's empty node, and chained Child and
  // attribute calls on it give empty results, so absent XML yields empty values rather than
  // errors.
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && LocalName(c) == local) return c;
  return {};
}

// Calls f in document order, which sets the indices of sheets, styles and shared strings.
template <typename F>
void ForEachChild(const pugi::xml_node& node, std::string_view local, F f) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && LocalName(c) == local) f(c);
}

// The attribute r:id of a relationship reference, whatever its prefix.
std::string_view RelationshipId(const pugi::xml_node& node) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    const std::string_view name = a.name();
    // The first attribute whose name ends in ":id" wins; a node without one gives an empty id.
    if (name.size() > 3 && name.substr(name.size() - 3) == ":id") return a.value();
  }
  return {};
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

int ParseInt(std::string_view s, int fallback) {
  int v = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be an integer, so "12x", empty text or an out-of-range value give
  // fallback.
  return res.ec == std::errc() && res.ptr == s.data() + s.size() ? v : fallback;
}

// A part name relative to the folder of the part that refers to it; absolute targets start at
// the package root.
std::string ResolveTarget(std::string_view baseFolder, std::string_view target) {
  // Base "xl/worksheets/" and target "../sharedStrings.xml" join to
  // "xl/worksheets/../sharedStrings.xml", which the loop reduces to "xl/sharedStrings.xml"; a ".."
  // at the root is dropped.
  std::string path = target.starts_with('/') ? std::string(target.substr(1)) : std::string(baseFolder) + std::string(target);
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The <= also takes the last segment after the final slash, and handles an empty path.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

std::string FolderOf(std::string_view part) {
  const std::size_t slash = part.rfind('/');
  // The trailing slash is kept so ResolveTarget can append a target directly; a name without a
  // slash is at the root, "".
  return slash == std::string_view::npos ? std::string() : std::string(part.substr(0, slash + 1));
}

std::string RelsOf(std::string_view part) {
  const std::size_t slash = part.rfind('/');
  const std::string_view folder = slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
  const std::string_view file = slash == std::string_view::npos ? part : part.substr(slash + 1);
  // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and the empty part gives "_rels/.rels",
  // the package's own relationships read first by Load.
  return std::string(folder) + "_rels/" + std::string(file) + ".rels";
}

// "AB12" as column 28, row 12; false when the reference is malformed.
bool ParseCellRef(std::string_view ref, int32_t& row, int32_t& column) {
  std::size_t i = 0;
  int64_t col = 0;
  while (i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i]))) {
    // Letters count in base 26 with A = 1, so "AB" is 1 * 26 + 2 = 28; checking inside the loop
    // stops a long run of letters before col can overflow.
    col = col * 26 + (std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
    if (col > MaxSheetColumns) return false;
    ++i;
  }
  if (i == 0) return false;
  // Everything after the letters must be the row number, so "A", "A0" and "A1x" all fail.
  const int r = ParseInt(ref.substr(i), 0);
  if (r < 1 || r > MaxSheetRows) return false;
  row = r;
  column = static_cast<int32_t>(col);
  return true;
}

// The text of a string item: its t element, or the t elements of its runs (phonetic runs aside).
std::string ItemText(const pugi::xml_node& item) {
  std::string text;
  for (pugi::xml_node c = item.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (LocalName(c) == "t") {
      text += c.text().get();
    } else if (LocalName(c) == "r") {
      // Only the first t of each run is taken.
      if (const pugi::xml_node t = Child(c, "t")) text += t.text().get();
    }
  }
  return text;
}

// One entry per xf of cellXfs, in order, found through a cell's s attribute: the code copied into
// the cell and whether its numbers are dates.
struct TCellStyle {
  std::string Format;
  bool IsDate = false;
};

std::string BuiltinFormatCode(int id) {
  static const std::map<int, const char*> codes = {
      {0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"}, {10, "0.00%"},
      {11, "0.00E+00"}, {12, "# ?/?"}, {13, "# ?\?/??"}, {14, "mm-dd-yy"}, {15, "d-mmm-yy"},
      {16, "d-mmm"}, {17, "mmm-yy"}, {18, "h:mm AM/PM"}, {19, "h:mm:ss AM/PM"}, {20, "h:mm"},
      {21, "h:mm:ss"}, {22, "m/d/yy h:mm"}, {37, "#,##0 ;(#,##0)"}, {38, "#,##0 ;[Red](#,##0)"},
      {39, "#,##0.00;(#,##0.00)"}, {40, "#,##0.00;[Red](#,##0.00)"}, {45, "mm:ss"},
      {46, "[h]:mm:ss"}, {47, "mmss.0"}, {48, "##0.0E+0"}, {49, "@"}};
  const auto it = codes.find(id);
  // Ids missing from the table give an empty code.
  return it == codes.end() ? std::string() : it->second;
}

// Load must run once after construction and before SheetNames or ReadSheet; it fills the sheet
// list, styles and shared strings that ReadSheet and ReadCell then only read. Each ReadSheet
// parses its worksheet part again.
class TXlsxSource final : public TWorkbookSource {
 public:
  // Members start in declaration order: FBytes takes the bytes before FStream points into them and
  // FArchive wraps FStream, so these three fields must keep their order.
  explicit TXlsxSource(std::string bytes)
      : FBytes(std::move(bytes)),
        FStream(reinterpret_cast<const uint8_t*>(FBytes.data()), FBytes.size()),
        FArchive(&FStream) {}

  bool Load(std::string& error);
  const std::vector<std::string>& SheetNames() const override { return FSheetNames; }
  bool ReadSheet(std::size_t index, TWorksheet& sheet, std::string& error) const override;

 private:
  // Parses the part in place: the buffer holds the document's text as long as the document lives.
  bool LoadXml(const std::string& name, std::vector<unsigned char>& buffer, pugi::xml_document& doc) const;
  // Relationship id to (type, resolved target) of a part.
  std::map<std::string, std::pair<std::string, std::string>> Relationships(const std::string& part) const;
  void LoadStyles(const std::string& part);
  void LoadSharedStrings(const std::string& part);
  bool ReadCell(const pugi::xml_node& c, TCell& cell) const;

  std::string FBytes;
  orcus::zip_archive_stream_blob FStream;
  orcus::zip_archive FArchive;
  std::vector<std::string> FSheetNames;
  // The resolved part of each sheet, index for index with FSheetNames.
  std::vector<std::string> FSheetParts;
  std::vector<std::string> FSharedStrings;
  std::vector<TCellStyle> FStyles;
  // Set from workbookPr in Load; ReadCell shifts every number shown as a date when it is set.
  bool FDate1904 = false;
};

bool TXlsxSource::LoadXml(const std::string& name, std::vector<unsigned char>& buffer, pugi::xml_document& doc) const {
  try {
    // Exceptions from the zip reader for damaged entries become a plain false, so a bad part
    // counts as missing.
    if (!FArchive.read_file_entry(name, buffer)) return false;
  } catch (const std::exception&) {
    return false;
  }
  return static_cast<bool>(doc.load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default | pugi::parse_embed_pcdata));
}

// A missing or unparsable rels part gives an empty map; external targets name no part of the
// package and are left out; a repeated Id keeps its last entry.
std::map<std::string, std::pair<std::string, std::string>> TXlsxSource::Relationships(const std::string& part) const {
  std::map<std::string, std::pair<std::string, std::string>> rels;
  std::vector<unsigned char> buffer;
  pugi::xml_document doc;
  if (!LoadXml(RelsOf(part), buffer, doc)) return rels;
  const std::string folder = FolderOf(part);
  ForEachChild(Child(doc, "Relationships"), "Relationship", [&](const pugi::xml_node& r) {
    if (std::string_view(r.attribute("TargetMode").value()) == "External") return;
    rels[r.attribute("Id").value()] = {r.attribute("Type").value(), ResolveTarget(folder, r.attribute("Target").value())};
  });
  return rels;
}

bool TXlsxSource::Load(std::string& error) {
  try {
    FArchive.load();
  } catch (const std::exception&) {
    error = "the file is damaged or is not a workbook";
    return false;
  }
  std::string workbookPart;
  // The last officeDocument relationship wins; without one the usual location is tried.
  for (const auto& [id, rel] : Relationships(""))
    if (EndsWith(rel.first, "/officeDocument")) workbookPart = rel.second;
  if (workbookPart.empty()) workbookPart = "xl/workbook.xml";

  std::vector<unsigned char> buffer;
  pugi::xml_document doc;
  if (!LoadXml(workbookPart, buffer, doc) || !Child(doc, "workbook")) {
    error = "the file is damaged or is not a workbook";
    return false;
  }
  const pugi::xml_node workbook = Child(doc, "workbook");
  const std::string_view date1904 = Child(workbook, "workbookPr").attribute("date1904").value();
  // Only "1" or "true" choose the 1904 system; a missing workbookPr gives empty text and the 1900
  // system.
  FDate1904 = date1904 == "1" || date1904 == "true";

  const auto rels = Relationships(workbookPart);
  for (const auto& [id, rel] : rels) {
    // Without these relationships FStyles and FSharedStrings stay empty: style numbers are then
    // passed over, and shared string cells with a value make ReadCell fail.
    if (EndsWith(rel.first, "/styles")) LoadStyles(rel.second);
    if (EndsWith(rel.first, "/sharedStrings")) LoadSharedStrings(rel.second);
  }
  ForEachChild(Child(workbook, "sheets"), "sheet", [&](const pugi::xml_node& s) {
    const auto it = rels.find(std::string(RelationshipId(s)));
    if (it == rels.end() || !EndsWith(it->second.first, "/worksheet")) return;  // charts and dialogs
    FSheetNames.emplace_back(s.attribute("name").value());
    FSheetParts.push_back(it->second.second);
  });
  return true;
}

void TXlsxSource::LoadStyles(const std::string& part) {
  std::vector<unsigned char> buffer;
  pugi::xml_document doc;
  if (!LoadXml(part, buffer, doc)) return;
  const pugi::xml_node styleSheet = Child(doc, "styleSheet");
  std::map<int, std::string> custom;
  ForEachChild(Child(styleSheet, "numFmts"), "numFmt", [&](const pugi::xml_node& f) {
    // A custom code takes precedence over the built-in one of the same id; a numFmt without an id
    // is filed under -1.
    custom[f.attribute("numFmtId").as_int(-1)] = f.attribute("formatCode").value();
  });
  ForEachChild(Child(styleSheet, "cellXfs"), "xf", [&](const pugi::xml_node& xf) {
    const int id = xf.attribute("numFmtId").as_int(0);
    TCellStyle style;
    const auto it = custom.find(id);
    if (it != custom.end()) {
      style.Format = it->second;
      style.IsDate = IsDateFormatCode(style.Format);
    } else {
      style.Format = BuiltinFormatCode(id);
      style.IsDate = IsBuiltinDateFormat(id);
    }
    // Pushed in document order so that an xf's position is its style number.
    FStyles.push_back(std::move(style));
  });
}

void TXlsxSource::LoadSharedStrings(const std::string& part) {
  std::vector<unsigned char> buffer;
  pugi::xml_document doc;
  if (!LoadXml(part, buffer, doc)) return;
  ForEachChild(Child(doc, "sst"), "si", [&](const pugi::xml_node& si) { FSharedStrings.push_back(ItemText(si)); });
}

// Returns false only for content that cannot be read (a shared string index out of range, a bad
// date text or number); a cell without a v element keeps its kind unchanged and still returns
// true.
bool TXlsxSource::ReadCell(const pugi::xml_node& c, TCell& cell) const {
  const std::string_view type = c.attribute("t").value();
  const pugi::xml_node v = Child(c, "v");
  const char* value = v.text().get();
  if (type == "s") {
    const int index = ParseInt(value, -1);
    if (!v) return true;
    if (index < 0 || static_cast<std::size_t>(index) >= FSharedStrings.size()) return false;
    cell.Kind = TCellKind::Text;
    cell.Text = FSharedStrings[static_cast<std::size_t>(index)];
  } else if (type == "inlineStr") {
    cell.Kind = TCellKind::Text;
    cell.Text = ItemText(Child(c, "is"));
  } else if (type == "str") {
    if (!v) return true;
    cell.Kind = TCellKind::Text;
    cell.Text = value;
  } else if (type == "b") {
    if (!v) return true;
    cell.Kind = TCellKind::Boolean;
    // Any nonzero integer is true; text that is not an integer gives false.
    cell.Number = ParseInt(value, 0) != 0 ? 1 : 0;
  } else if (type == "e") {
    cell.Kind = TCellKind::Error;
    cell.Text = value;
  } else if (type == "d") {
    if (!v) return true;
    TDateTime date = 0;
    if (!ParseDateText(value, date)) return false;
    cell.Kind = TCellKind::Date;
    cell.Number = date;
  } else {
    if (!v) return true;
    double number = 0;
    const std::string_view text = value;
    // Numbers in the part are read exactly as written, without the comma handling of
    // ParseNumberText.
    const auto res = std::from_chars(text.data(), text.data() + text.size(), number);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(number)) return false;
    cell.Kind = TCellKind::Number;
    cell.Number = number;
  }
  const int style = c.attribute("s").as_int(0);
  // Style numbers from 1 to FStyles.size() - 1 are applied; a date style turns a number into a
  // date with the same serial.
  if (style > 0 && static_cast<std::size_t>(style) < FStyles.size()) {
    const TCellStyle& s = FStyles[static_cast<std::size_t>(style)];
    cell.Format = s.Format;
    if (cell.Kind == TCellKind::Number && s.IsDate) cell.Kind = TCellKind::Date;
  }
  // Serials of number cells are shifted here, while "d" cells already went through ParseDateText:
  // in the 1904 system 0 becomes 1462, and in the 1900 system 59 becomes 60 while 61 stays 61.
  if (cell.Kind == TCellKind::Date && type != "d") {
    if (FDate1904) {
      cell.Number += Date1904Offset;
    } else if (cell.Number < 61) {
      cell.Number += 1;  // the 1900 system counts a 29 February 1900 that never was
    }
  }
  return true;
}

bool TXlsxSource::ReadSheet(std::size_t index, TWorksheet& sheet, std::string& error) const {
  std::vector<unsigned char> buffer;
  pugi::xml_document doc;
  if (index >= FSheetParts.size() || !LoadXml(FSheetParts[index], buffer, doc) || !Child(doc, "worksheet")) {
    error = "the worksheet is damaged";
    return false;
  }
  TWorksheet result(FSheetNames[index]);
  // Starts at 0 so that a first row without r is row 1.
  int32_t row = 0;
  bool ok = true;
  ForEachChild(Child(Child(doc, "worksheet"), "sheetData"), "row", [&](const pugi::xml_node& r) {
    // A row without its number follows the one before; numbers beyond the sheet are passed over.
    row = r.attribute("r").as_int(row < MaxSheetRows ? row + 1 : MaxSheetRows + 1);
    // Reset for each row: a cell without r takes the column after the previous cell, so the first
    // such cell is column 1.
    int32_t column = 0;
    ForEachChild(r, "c", [&](const pugi::xml_node& c) {
      int32_t cellRow = row;
      const std::string_view ref = c.attribute("r").value();
      if (ref.empty()) {
        ++column;
      } else if (!ParseCellRef(ref, cellRow, column)) {
        ok = false;
        // A malformed reference skips only this cell; the rest are still read, but the sheet is
        // refused at the end.
        return;
      }
      TCell cell;
      if (!ReadCell(c, cell)) ok = false;
      result.SetCell(cellRow, column, std::move(cell));
    });
  });
  if (!ok) {
    error = "the worksheet is damaged";
    return false;
  }
  sheet = std::move(result);
  return true;
}

}  // namespace

// Returns null with the message Load set when the package or its workbook part cannot be read.
std::unique_ptr<TWorkbookSource> OpenXlsxSource(std::string bytes, std::string& error) {
  auto source = std::make_unique<TXlsxSource>(std::move(bytes));
  if (!source->Load(error)) return nullptr;
  return source;
}

}  // namespace verda
