#include "app/cli/CliSupport.h"

#include <charconv>

#include <fmt/format.h>

#include "model/KWUtils.h"

namespace verda::cli {

std::filesystem::path DefaultClimatePath() {
  constexpr const char* file = "AU_Dalby_fao56.txt";
  std::error_code ec;
  const std::filesystem::path source = std::filesystem::path(VERDA_EXAMPLES_DIR) / file;
  if (std::filesystem::exists(source, ec)) return source;
  return std::filesystem::path("examples") / file;
}

std::string PlainLines(std::string text) {
  for (std::size_t at = text.find("\n\r"); at != std::string::npos; at = text.find("\n\r", at + 1))
    text.erase(at + 1, 1);
  return text;
}

bool ParseIsoDate(const std::string& text, TDateTime& date) {
  int y = 0, m = 0, d = 0;
  const char* b = text.data();
  const char* e = b + text.size();
  auto r = std::from_chars(b, e, y);
  if (r.ec != std::errc() || r.ptr == e || *r.ptr != '-') return false;
  r = std::from_chars(r.ptr + 1, e, m);
  if (r.ec != std::errc() || r.ptr == e || *r.ptr != '-') return false;
  r = std::from_chars(r.ptr + 1, e, d);
  if (r.ec != std::errc() || r.ptr != e) return false;
  return TryEncodeDate(y, m, d, date);
}

std::string IsoDate(TDateTime d) {
  const TDateParts p = DecodeDate(d);
  return fmt::format("{:04}-{:02}-{:02}", p.Year, p.Month, p.Day);
}

}  // namespace verda::cli
