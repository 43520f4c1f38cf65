/*
 * Reads a file whole and rejects it if the raw text holds a numeric character reference to NUL.
 * Otherwise it parses the text into the given pugixml document, and reports a missing, unopenable,
 * NUL-bearing or malformed file through TXmlFileLoad's Problem text.
 */
#include "io/XmlFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace verda {

int LineOfNulReference(const std::string& text) {
  for (std::size_t at = text.find("&#"); at != std::string::npos; at = text.find("&#", at + 2)) {
    std::size_t i = at + 2;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    const std::size_t digits = i;
    bool zero = true;
    // Every digit must be 0 for a match, so &#0;, &#000; and &#x00; count while &#10; does not; at
    // least one digit and a closing ';' are required.
    for (; i < text.size() && (hex ? std::isxdigit(static_cast<unsigned char>(text[i])) != 0
                                   : std::isdigit(static_cast<unsigned char>(text[i])) != 0);
         ++i)
      zero = zero && text[i] == '0';
    if (i > digits && i < text.size() && text[i] == ';' && zero)
      return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  }
  return 0;
}

TXmlFileLoad LoadXmlFile(const std::filesystem::path& file, pugi::xml_document& doc) {
  TXmlFileLoad r;
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  // A directory is reported as not openable, and the error_code keeps the filesystem queries from
  // throwing.
  if (!in || std::filesystem::is_directory(file, ec)) {
    r.NotFound = !std::filesystem::exists(file, ec);
    r.Problem = r.NotFound ? "File was not found" : "File could not be opened";
    return r;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (const int line = LineOfNulReference(text); line > 0) {
    r.Problem = "Line " + std::to_string(line) + " holds a NUL character (&#0;), which no name or value may hold";
    return r;
  }
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    r.Problem = parsed.description();
    return r;
  }
  r.Ok = true;
  return r;
}

}  // namespace verda
