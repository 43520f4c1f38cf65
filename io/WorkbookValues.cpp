// Reading numbers and dates from cells and recognising date number formats.
#include "io/WorkbookValues.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "model/KWUtils.h"

namespace verda {

namespace {

// The casts to unsigned char keep bytes above 127 from reaching isspace as negative values.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

// Reads the digits at pos (1 to maxDigits of them) as a number and moves pos past them.
bool ReadDigits(std::string_view s, std::size_t& pos, std::size_t maxDigits, int& value) {
  // Fails when no digit is read or when another digit follows the last one allowed, so "12345"
  // with maxDigits 4 is refused rather than split; pos has moved even on failure.
  const std::size_t start = pos;
  value = 0;
  while (pos < s.size() && pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos])))
    value = value * 10 + (s[pos++] - '0');
  return pos > start && (pos >= s.size() || !std::isdigit(static_cast<unsigned char>(s[pos])));
}

}  // namespace

// Reads the first section one character at a time, skipping quoted text, escapes and bracketed
// sections; the first date letter left decides. "0.00" gives false, while "[Red]d-mmm" skips the
// bracket and returns true at d.
bool IsDateFormatCode(std::string_view code) {
  // Only the first section (positive numbers) decides how a date serial is shown.
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    // A section end reached before any date letter decides false, so later sections are never
    // examined.
    if (c == ';') return false;
    if (c == '"') {
      const std::size_t end = code.find('"', i + 1);
      // An unterminated quote or bracket makes the code count as showing no date.
      if (end == std::string_view::npos) return false;
      i = end;
    } else if (c == '\\' || c == '_' || c == '*') {
      ++i;  // an escaped character, a space as wide as a character, a fill character
    } else if (c == '[') {
      const std::size_t end = code.find(']', i + 1);
      if (end == std::string_view::npos) return false;
      // Elapsed times [h], [mm], [ss] show times; colours, conditions and locales show nothing.
      const std::string_view inner = code.substr(i + 1, end - i - 1);
      // "[h]" and "[mm]" pass both tests and give true; "[Red]" fails the first letter and is
      // skipped.
      if (!inner.empty() && (std::tolower(static_cast<unsigned char>(inner[0])) == 'h' ||
                             std::tolower(static_cast<unsigned char>(inner[0])) == 'm' ||
                             std::tolower(static_cast<unsigned char>(inner[0])) == 's') &&
          inner.find_first_not_of("hHmMsS") == std::string_view::npos)
        return true;
      i = end;
    } else if (StartsWithNoCase(code.substr(i), "AM/PM")) {
      // Together with the loop's ++i this passes over all five characters of "AM/PM" (three of
      // "A/P"), so the M is not taken for a month.
      i += 4;
    } else if (StartsWithNoCase(code.substr(i), "A/P")) {
      i += 2;
    } else {
      switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'd': case 'm': case 'y': case 'h': case 's': case 'e': case 'g':
          // "General" would otherwise stop at its G (or its e) and be taken for a date.
          if (std::tolower(static_cast<unsigned char>(c)) == 'g' && StartsWithNoCase(code.substr(i), "General"))
            return false;
          // "0.00E+00" passes the E and scanning goes on; an e with no sign after it counts as a
          // date letter.
          if (std::tolower(static_cast<unsigned char>(c)) == 'e' &&
              i + 1 < code.size() && (code[i + 1] == '+' || code[i + 1] == '-'))
            break;  // a scientific exponent
          return true;
        default:
          break;
      }
    }
  }
  return false;
}

// A fixed set of id ranges; any other id, negatives included, gives false.
bool IsBuiltinDateFormat(int id) {
  return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
         (id >= 50 && id <= 58) || (id >= 71 && id <= 81);
}

bool ParseNumberText(std::string_view text, double& value) {
  text = Trim(text);
  if (text.empty()) return false;
  // from_chars rejects a leading '+', so it is removed here.
  if (text.front() == '+') text.remove_prefix(1);
  std::string s(text);
  if (s.find('.') == std::string::npos) {
    const std::size_t comma = s.find(',');
    // One comma turns into the decimal point: "3,5" gives 3.5 and "1,234" gives 1.234, while
    // "1,234,5" and "1,234.5" keep their commas and fail below.
    if (comma != std::string::npos && s.find(',', comma + 1) == std::string::npos) s[comma] = '.';
  }
  double v = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be consumed, and isfinite refuses the "inf" and "nan" spellings from_chars
  // accepts.
  if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool ParseDateText(std::string_view text, TDateTime& date) {
  text = Trim(text);
  std::size_t pos = 0;
  int a = 0, b = 0, c = 0;
  if (!ReadDigits(text, pos, 4, a) || pos >= text.size()) return false;
  const char sep = text[pos];
  if (sep != '-' && sep != '/' && sep != '.') return false;
  // Four digits before the separator mean year first: "2001-01-31" reads a = 2001, b = 1, c = 31,
  // while "31.01.2001" reads the year into c; range checks are left to TryEncodeDate.
  const bool yearFirst = pos == 4;
  ++pos;
  if (!ReadDigits(text, pos, 2, b) || pos >= text.size() || text[pos] != sep) return false;
  ++pos;
  const std::size_t yearStart = pos;
  if (!ReadDigits(text, pos, yearFirst ? 2 : 4, c)) return false;
  if (!yearFirst && pos - yearStart != 4) return false;  // a two-digit year names no century
  // "2001.01.31" is refused: only day-first dates may use full stops.
  if (yearFirst && sep == '.') return false;
  // What follows the space or T is not parsed, so a time after the date never makes it fail.
  if (pos < text.size() && text[pos] != ' ' && text[pos] != 'T') return false;
  return yearFirst ? TryEncodeDate(a, b, c, date) : TryEncodeDate(c, b, a, date);
}

bool DateTimeSerial(int year, int month, int day, int hour, int minute, double second, double& serial) {
  TDateTime d = 0;
  if (!TryEncodeDate(year, month, day, d)) return false;
  // The time is added as a fraction of a day without range checks: 12:30:00 adds 45000 / 86400 =
  // 0.52083.
  serial = d + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
  return std::isfinite(serial);
}

// Boolean, error and empty cells give false.
bool CellNumber(const TCell& cell, double& value) {
  switch (cell.Kind) {
    case TCellKind::Number:
    case TCellKind::Date:
      value = cell.Number;
      return std::isfinite(value);
    case TCellKind::Text:
      return ParseNumberText(cell.Text, value);
    default:
      return false;
  }
}

bool CellDate(const TCell& cell, TDateTime& date) {
  if (cell.Kind == TCellKind::Date) {
    // Serial numbers of a workbook span years 1 to 9999 at most.
    if (!std::isfinite(cell.Number) || cell.Number < -693593 || cell.Number > 2958465) return false;
    // floor drops the time; a negative serial moves to the earlier day, so -0.5 gives -1.
    date = std::floor(cell.Number);
    return true;
  }
  if (cell.Kind == TCellKind::Text) return ParseDateText(cell.Text, date);
  return false;
}

}  // namespace verda
