// The results an OpenDocument content part keeps for its formula cells, for the cells liborcus
// leaves empty (it passes on number results only).
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>

#include "io/WorkbookSources.h"
#include "io/WorkbookValues.h"

namespace verda {

namespace {

// The part of a qualified XML name after its first colon, or the whole name when it has none, so
// "table:table-cell" gives "table-cell" whatever prefix the part binds.
std::string_view LocalName(std::string_view name) {
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The attribute of this local name, whatever its namespace prefix.
pugi::xml_attribute Attribute(const pugi::xml_node& node, std::string_view local) {
  // Returns the first match; when none matches, the empty pugi attribute is false in a test and
  // its value() is an empty string, which the callers rely on.
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
    if (LocalName(a.name()) == local) return a;
  return {};
}

int32_t Repeat(const pugi::xml_node& node, std::string_view local) {
  // An absent attribute gives 1 through the as_int default, and zero or negative counts are raised
  // to 1, so each element moves the row or column on by at least one.
  return std::max(1, Attribute(node, local).as_int(1));
}

// An ISO date and time, 2001-01-31 or 2001-01-31T12:30:00.
bool IsoDateSerial(const char* text, double& serial) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  double s = 0;
  // sscanf reports how many fields it converted, so "2001-01-31" converts three and keeps hour,
  // minute and second at zero (midnight); fewer than three fields is refused.
  const int n = std::sscanf(text, "%d-%d-%dT%d:%d:%lf", &y, &mo, &d, &h, &mi, &s);
  return n >= 3 && DateTimeSerial(y, mo, d, h, mi, s, serial);
}

// A duration PT12H30M00S as a fraction of a day.
bool DurationDays(const char* text, double& days) {
  int h = 0, mi = 0;
  double s = 0;
  // All three parts must be present: "PT12H30M00S" gives (43200 + 1800 + 0) / 86400 = 0.52083
  // days, while "PT30M" fails and days is left unset.
  if (std::sscanf(text, "PT%dH%dM%lfS", &h, &mi, &s) != 3) return false;
  days = (h * 3600.0 + mi * 60.0 + s) / 86400.0;
  return true;
}

std::string ParagraphText(const pugi::xml_node& cell) {
  std::string text;
  for (pugi::xml_node p = cell.first_child(); p; p = p.next_sibling()) {
    if (LocalName(p.name()) != "p") continue;
    if (!text.empty()) text += '\n';
    // The descendant text() query also collects text inside nested spans; p elements are joined by
    // newlines.
    for (const pugi::xpath_node& t : p.select_nodes(".//text()")) text += t.node().value();
  }
  return text;
}

// A missing or unknown value-type, or a number, date or time whose value does not parse, returns
// the cell as default-constructed.
TCell ResultOf(const pugi::xml_node& cell) {
  TCell result;
  const std::string_view type = Attribute(cell, "value-type").value();
  if (type == "float" || type == "percentage" || type == "currency") {
    if (ParseNumberText(Attribute(cell, "value").value(), result.Number)) result.Kind = TCellKind::Number;
  } else if (type == "date") {
    if (IsoDateSerial(Attribute(cell, "date-value").value(), result.Number)) result.Kind = TCellKind::Date;
  } else if (type == "time") {
    if (DurationDays(Attribute(cell, "time-value").value(), result.Number)) result.Kind = TCellKind::Date;
  } else if (type == "boolean") {
    result.Kind = TCellKind::Boolean;
    // Only the exact text "true" gives 1; anything else, an absent attribute included, gives 0.
    result.Number = std::string_view(Attribute(cell, "boolean-value").value()) == "true" ? 1 : 0;
  } else if (type == "string") {
    result.Kind = TCellKind::Text;
    const pugi::xml_attribute value = Attribute(cell, "string-value");
    result.Text = value ? value.value() : ParagraphText(cell);
  }
  return result;
}

bool HasFormula(const pugi::xml_node& row) {
  for (pugi::xml_node cell = row.first_child(); cell; cell = cell.next_sibling())
    if (Attribute(cell, "formula")) return true;
  return false;
}

void FillRow(const pugi::xml_node& row, int32_t rowNumber, TWorksheet& sheet) {
  // Columns are 1-based; covered cells of merged areas take up columns so that later cells keep
  // their place.
  int32_t column = 1;
  for (pugi::xml_node cell = row.first_child(); cell && column <= MaxSheetColumns; cell = cell.next_sibling()) {
    const std::string_view name = LocalName(cell.name());
    if (name != "table-cell" && name != "covered-table-cell") continue;
    // Clamped so column + repeat never passes MaxSheetColumns + 1: at column MaxSheetColumns - 1,
    // a repeat of 10 becomes 2.
    const int32_t repeat = std::min(Repeat(cell, "number-columns-repeated"), MaxSheetColumns - column + 1);
    if (Attribute(cell, "formula")) {
      const TCell result = ResultOf(cell);
      // Only cells still Empty are filled, so values the main reader already set are kept.
      for (int32_t k = 0; k < repeat; ++k)
        if (sheet.Cell(rowNumber, column + k).Kind == TCellKind::Empty) sheet.SetCell(rowNumber, column + k, result);
    }
    column += repeat;
  }
}

// Walks the rows of a table, inside row groups and header rows too, counting repeated rows.
void FillRows(const pugi::xml_node& parent, int32_t& rowNumber, TWorksheet& sheet) {
  // rowNumber is passed by reference through the recursion, so rows inside groups and header rows
  // continue the table's numbering.
  for (pugi::xml_node node = parent.first_child(); node && rowNumber <= MaxSheetRows; node = node.next_sibling()) {
    const std::string_view name = LocalName(node.name());
    if (name == "table-row") {
      const int32_t repeat = std::min(Repeat(node, "number-rows-repeated"), MaxSheetRows - rowNumber + 1);
      // Rows without a formula are only counted, so long repeated runs of plain rows cost no work
      // per row.
      if (HasFormula(node))
        for (int32_t k = 0; k < repeat; ++k) FillRow(node, rowNumber + k, sheet);
      rowNumber += repeat;
    } else if (name == "table-header-rows" || name == "table-row-group" || name == "table-rows") {
      FillRows(node, rowNumber, sheet);
    }
  }
}

}  // namespace

void FillOdsFormulaResults(const pugi::xml_document& content, std::vector<TWorksheet>& sheets) {
  std::size_t index = 0;
  // local-name() ignores namespace prefixes; tables are matched to sheets by position, and tables
  // beyond sheets.size() are dropped.
  for (pugi::xpath_node table : content.select_nodes("//*[local-name()='spreadsheet']/*[local-name()='table']")) {
    if (index >= sheets.size()) return;
    int32_t rowNumber = 1;
    FillRows(table.node(), rowNumber, sheets[index++]);
  }
}

}  // namespace verda
