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

std::string ParseDateRange(const std::string& start, const std::string& end, TSimDates& range) {
  if (!start.empty() && !ParseIsoDate(start, range.dt_start))
    return "Invalid date: " + start + " (the dates are yyyy-mm-dd)";
  if (!end.empty() && !ParseIsoDate(end, range.dt_end)) return "Invalid date: " + end + " (the dates are yyyy-mm-dd)";
  if (range.dt_start > range.dt_end)
    return "The start " + IsoDate(range.dt_start) + " is after the end " + IsoDate(range.dt_end);
  return {};
}

std::string Printable(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c < 0x20 || c == 0x7F) {
      out += fmt::format("\\x{:02X}", c);
    } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
      // The C1 control characters in UTF-8, which terminals also obey.
      out += fmt::format("\\u{:04X}", next);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

namespace {

bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  return std::filesystem::absolute(a, ec).lexically_normal() == std::filesystem::absolute(b, ec).lexically_normal();
}

}  // namespace

std::string OutputOverInput(const std::string& output, const std::vector<std::string>& inputs) {
  if (output.empty()) return {};
  for (const std::string& input : inputs)
    if (!input.empty() && SamePath(output, input))
      return "The output " + output + " is an input of this command; nothing was written";
  return {};
}

std::string ExistingWithoutForce(const std::string& output, bool force) {
  std::error_code ec;
  if (force || !std::filesystem::exists(std::filesystem::symlink_status(output, ec))) return {};
  return "The file " + output + " exists; give --force to replace it";
}

}  // namespace verda::cli
