/*
 * Builds the XML text of workbook parts in a string buffer and hands it to the zip writer's
 * current entry each time an append brings the buffer to FlushSize, and once more on destruction.
 * The sink methods and the free helpers EscapedText and AppendAttribute share one escaping
 * routine, so text escaped either way is identical. NumberText and ColumnName give a cell's number
 * text and its column letters.
 */
#include "io/XlsxXml.h"

#include <charconv>
#include <cmath>

#include "io/XlsxZip.h"

namespace verda {

namespace {

// & < > as entities; in an attribute also ", in cell text the control characters other than tab
// and newline as _xHHHH_.
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  for (const char ch : text) {
    const auto u = static_cast<unsigned char>(ch);
    if (ch == '&') {
      out += "&amp;";
    } else if (ch == '<') {
      out += "&lt;";
    } else if (ch == '>') {
      out += "&gt;";
    } else if (attribute && ch == '"') {
      out += "&quot;";
    } else if (!attribute && u < 0x20 && ch != '\t' && ch != '\n') {
      out += "_x00";
      out += Hex[u >> 4];
      out += Hex[u & 0xF];
      out += '_';
    } else {
      out += ch;
    }
  }
}

void AppendText(std::string& out, std::string_view text) { AppendEscaped(out, text, false); }

}  // namespace

// Room is kept past the threshold because the size is checked only after an append, so the buffer
// can overshoot FlushSize before it is flushed.
TXmlSink::TXmlSink(TZipWriter& zip) : FZip(zip) { FBuffer.reserve(FlushSize + 4096); }

void TXmlSink::Flush() {
  FZip.Write(FBuffer);
  FBuffer.clear();
}

void TXmlSink::Unsigned(std::uint64_t value) {
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  *this << std::string_view(text, static_cast<std::size_t>(end - text));
}

void TXmlSink::Number(double value) {
  char text[NumberTextSize];
  *this << std::string_view(text, static_cast<std::size_t>(NumberText(text, value) - text));
}

void TXmlSink::Text(std::string_view text) {
  AppendText(FBuffer, text);
  if (FBuffer.size() >= FlushSize) Flush();
}

void TXmlSink::Attribute(std::string_view text) {
  AppendAttribute(FBuffer, text);
  if (FBuffer.size() >= FlushSize) Flush();
}

void AppendAttribute(std::string& out, std::string_view text) { AppendEscaped(out, text, true); }

char* NumberText(char* text, double value) {
  // Whole numbers below 10^15 (not -0) print as their digits, which the integer conversion gives
  // much faster: dates, years, days and the many zeros.
  if (value == std::trunc(value) && std::fabs(value) < 1e15 && !(value == 0 && std::signbit(value)))
    return std::to_chars(text, text + NumberTextSize, static_cast<std::int64_t>(value)).ptr;
  char* const end = std::to_chars(text, text + NumberTextSize, value, std::chars_format::general, 16).ptr;
  for (char* p = text; p != end; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  return end;
}

std::string ColumnName(std::uint32_t col) {
  std::string name;
  // Bijective base 26: col 28 gives (27 % 26) 'B', then col 1 gives 'A', so the result is "AB";
  // col 0 gives an empty name.
  for (; col > 0; col = (col - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (col - 1) % 26));
  return name;
}

std::string EscapedText(std::string_view text) {
  std::string out;
  AppendText(out, text);
  return out;
}

}  // namespace verda
