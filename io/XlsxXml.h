// The text of a workbook part as it is written: markup, escaped cell text and numbers, collected
// in a buffer that goes to the zip package's current entry whenever it grows large.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace verda {

class TZipWriter;

class TXmlSink {
 public:
  explicit TXmlSink(TZipWriter& zip);
  ~TXmlSink() { Flush(); }
  TXmlSink(const TXmlSink&) = delete;
  TXmlSink& operator=(const TXmlSink&) = delete;

  TXmlSink& operator<<(std::string_view markup) {
    FBuffer.append(markup);
    if (FBuffer.size() >= FlushSize) Flush();
    return *this;
  }
  void Unsigned(std::uint64_t value);
  // The text of NumberText.
  void Number(double value);
  // Cell text: & < > escaped, and control characters other than tab and newline written as _xHHHH_.
  void Text(std::string_view text);
  // An attribute value: & < > " escaped.
  void Attribute(std::string_view text);
  // Sends what is buffered to the zip entry.
  void Flush();

 private:
  static constexpr std::size_t FlushSize = 1 << 18;
  TZipWriter& FZip;
  std::string FBuffer;
};

inline constexpr std::size_t NumberTextSize = 48;
// Writes a cell's number as the C library prints "%.16G" (16 significant digits, an upper-case
// exponent, INF and NAN) into text (NumberTextSize bytes at least); returns the end of the text.
char* NumberText(char* text, double value);
// "A" for column 1, "Z" for 26, "AA" for 27 ...
std::string ColumnName(std::uint32_t col);
// Cell text as written by TXmlSink::Text.
std::string EscapedText(std::string_view text);
// Appends an attribute value as written by TXmlSink::Attribute.
void AppendAttribute(std::string& out, std::string_view text);

}  // namespace verda
