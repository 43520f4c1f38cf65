// The parts of a workbook package besides its sheets: content types, relationships, the list of
// sheets, the styles (plain cells and dates as d/mm/yyyy), the theme and the document properties.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace verda {

std::string ContentTypesPart(std::size_t sheets);
std::string PackageRelsPart();
std::string WorkbookRelsPart(std::size_t sheets);
// The sheets by name; the sheet shown when the workbook opens is active (0 the first).
std::string WorkbookPart(const std::vector<std::string>& names, std::size_t active);
std::string_view StylesPart();
std::string_view ThemePart();
std::string CorePart(std::time_t created);
std::string AppPart(const std::vector<std::string>& names);

// The frame of every sheet part: the declaration, the worksheet element and its closing.
inline constexpr std::string_view XmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
inline constexpr std::string_view WorksheetStart =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
inline constexpr std::string_view WorksheetEnd =
    "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";

}  // namespace verda
