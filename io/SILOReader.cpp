// Parsing of the SILO daily text layout and its transfer into the climate store.
#include "io/SILOReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "io/InputLimits.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

constexpr int FirstDataStamp = 19010101;
constexpr std::size_t LatitudeLine = 13;   // the 14th line
constexpr std::size_t ElevationLine = 14;  // the 15th line
constexpr std::size_t FieldCount = 18;

bool IsBlankChar(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlankChar(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlankChar(s.back())) s.remove_suffix(1);
  return s;
}

bool IsBlank(std::string_view s) { return Trim(s).empty(); }

// The whole text must be the number; numbers never depend on the locale.
bool ParseInt(std::string_view s, int& value) {
  const auto res = std::from_chars(s.data(), s.data() + s.size(), value);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// A decimal of at most 15 digits without exponent (-?digits[.digits]) read from p: its digits as an
// exact integer divided by an exact power of ten, one correctly rounded division, which is the
// nearest double that from_chars gives too. Returns where the reading stopped; valid tells whether
// the characters up to there make such a decimal.
inline const char* ScanShortDecimal(const char* p, const char* end, double& value, bool& valid) {
  static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  valid = false;
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  const char* const first = p;
  // Unsigned so that a run of too many digits wraps harmlessly before it is refused.
  std::uint64_t digits = 0;
  while (p != end && static_cast<unsigned>(*p - '0') <= 9) digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
  const auto whole = p - first;
  if (whole == 0) return p;
  std::ptrdiff_t decimals = 0;
  if (p != end && *p == '.') {
    const char* const point = ++p;
    while (p != end && static_cast<unsigned>(*p - '0') <= 9) digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
    decimals = p - point;
    if (decimals == 0) return p;
  }
  if (whole + decimals > 15) return p;
  const double v = static_cast<double>(digits) / PowersOfTen[decimals];
  value = negative ? -v : v;
  valid = true;
  return p;
}

// The whole text is such a short decimal.
inline bool ParseShortDecimal(std::string_view s, double& value) {
  bool valid = false;
  double v = 0;
  const char* const end = s.data() + s.size();
  if (ScanShortDecimal(s.data(), end, v, valid) != end || !valid) return false;
  value = v;
  return true;
}

inline bool ParseNumber(std::string_view s, double& value) {
  if (ParseShortDecimal(s, value)) return true;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), value);
  return res.ec == std::errc() && res.ptr == s.data() + s.size() && std::isfinite(value);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The latitude: from the character before the first "-" to the end, trimmed, up to the next space.
// It is therefore negative and preceded by a space.
bool ParseLatitude(std::string_view line, Single& lat) {
  const std::size_t minus = line.find('-');
  if (minus == std::string_view::npos) return false;
  std::string_view s = Trim(line.substr(minus == 0 ? 0 : minus - 1));
  s = s.substr(0, s.find(' '));
  double v = 0;
  if (!ParseNumber(s, v)) return false;
  lat = static_cast<Single>(v);
  return std::isfinite(lat);
}

// The elevation: after the first ":", trimmed, up to the first "m", a whole number of metres.
bool ParseElevation(std::string_view line, Single& elevation) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view s = Trim(line.substr(colon + 1));
  const std::size_t m = s.find('m');
  if (m == std::string_view::npos) return false;
  int v = 0;
  if (!ParseInt(s.substr(0, m), v)) return false;
  elevation = static_cast<Single>(v);
  return true;
}

bool IsDataLine(std::string_view line) {
  int stamp = 0;
  return line.size() >= 8 && ParseInt(line.substr(0, 8), stamp) && stamp >= FirstDataStamp;
}

// The date yyyymmdd of the first eight characters.
bool ParseDate(std::string_view line, TDateTime& date) {
  if (line.size() < 8) return false;
  int stamp = 0;
  bool digits = true;
  for (std::size_t i = 0; i < 8 && digits; ++i) {
    const unsigned digit = static_cast<unsigned char>(line[i]) - static_cast<unsigned>('0');
    digits = digit <= 9;
    stamp = stamp * 10 + static_cast<int>(digit);
  }
  if (digits) return TryEncodeDate(stamp / 10000, stamp / 100 % 100, stamp % 100, date);
  int y = 0, m = 0, d = 0;
  return ParseInt(line.substr(0, 4), y) && ParseInt(line.substr(4, 2), m) && ParseInt(line.substr(6, 2), d) &&
         TryEncodeDate(y, m, d, date);
}

// The heading's names of the fields a day takes its values from (1-based field numbers).
struct TSILOField {
  std::size_t Number;
  const char* Name;
};
constexpr TSILOField ValueFields[] = {{4, "T.Max"}, {6, "T.Min"}, {8, "Rain"}, {12, "Radn"}, {14, "VP"}, {18, "FAO56"}};
constexpr std::size_t ValueCount = std::size(ValueFields);

// For each 1-based field number, the index of the value it holds in ValueFields, or -1.
constexpr auto ValueOfField = [] {
  std::array<int, FieldCount + 1> slots{};
  slots.fill(-1);
  for (std::size_t k = 0; k < ValueCount; ++k) slots[ValueFields[k].Number] = static_cast<int>(k);
  return slots;
}();

// Spaces and tabs separate the fields of a data line.
bool IsFieldSeparator(char c) { return c == ' ' || c == '\t'; }

// A line is scanned sixteen characters at a time: bit i is set when character i from p is a
// separator; characters past the end of the line count as separators.
std::uint32_t SeparatorBits(const char* p, std::size_t available) {
  char padded[16];
  if (available < 16) {
    std::memset(padded, ' ', sizeof padded);
    std::memcpy(padded, p, available);
    p = padded;
  }
#if defined(__SSE2__)
  const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i separators =
      _mm_or_si128(_mm_cmpeq_epi8(chars, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(chars, _mm_set1_epi8('\t')));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(separators));
#else
  std::uint32_t bits = 0;
  for (unsigned i = 0; i < 16; ++i) bits |= static_cast<std::uint32_t>(IsFieldSeparator(p[i])) << i;
  return bits;
#endif
}

// The field that starts at start: its characters up to the next separator or the end of the line.
std::string_view FieldAt(const char* start, const char* end) {
  const char* stop = start;
  while (stop != end && !IsFieldSeparator(*stop)) ++stop;
  return {start, static_cast<std::size_t>(stop - start)};
}

// The number of the field that starts at start, and the field; a short decimal is read as the
// field is found, anything else through ParseNumber.
bool ParseField(const char* start, const char* end, double& value, std::string_view& field) {
  bool valid = false;
  const char* const stop = ScanShortDecimal(start, end, value, valid);
  if (stop == end || IsFieldSeparator(*stop)) {
    field = std::string_view(start, static_cast<std::size_t>(stop - start));
    if (valid) return true;
  } else {
    field = FieldAt(start, end);
  }
  return ParseNumber(field, value);
}

// Fields 4, 6, 8, 12, 14 and 18 of exactly FieldCount whitespace-separated fields, converted to
// the store's units. A line with a field more or less than the heading would shift every later
// value into the wrong column, so it is refused. problem says which field failed. The line is
// scanned once; only the six fields a day keeps are converted.
bool ParseDay(std::string_view line, TSILODay& day, std::string& problem) {
  const char* starts[ValueCount] = {};
  std::size_t count = 0;
  const char* const text = line.data();
  const std::size_t size = line.size();
  std::uint32_t solidBefore = 0;  // bit 0: the character before the sixteen is no separator
  for (std::size_t base = 0; base < size; base += 16) {
    const std::uint32_t solid = ~SeparatorBits(text + base, size - base) & 0xFFFFU;
    // A field starts at every character that is no separator and follows one (or the line's start).
    std::uint32_t first = solid & ~((solid << 1) | solidBefore);
    solidBefore = solid >> 15;
    for (; first != 0; first &= first - 1) {
      ++count;
      if (count <= FieldCount && ValueOfField[count] >= 0)
        starts[ValueOfField[count]] = text + base + static_cast<std::size_t>(std::countr_zero(first));
    }
  }
  if (count != FieldCount) {
    problem = std::to_string(count) + " fields where the heading has " + std::to_string(FieldCount);
    return false;
  }
  double values[ValueCount] = {};
  for (std::size_t k = 0; k < ValueCount; ++k)
    if (std::string_view field; !ParseField(starts[k], text + size, values[k], field)) {
      problem = std::string("field ") + std::to_string(ValueFields[k].Number) + " (" + ValueFields[k].Name +
                ") \"" + std::string(field) + "\" is not a number";
      return false;
    }
  day.Tmx = static_cast<Single>(values[0]);
  day.Tmn = static_cast<Single>(values[1]);
  day.Rain = static_cast<Single>(values[2]);
  day.RS = static_cast<Single>(values[3] * 1000000.0);   // MJ to J
  day.VP = static_cast<Single>(values[4] * 1000.0 / 10.0);  // hPa to Pa
  day.FAO56 = static_cast<Single>(values[5]);
  // A value beyond the range of a float is no usable number either.
  const Single stored[] = {day.Tmx, day.Tmn, day.Rain, day.RS, day.VP, day.FAO56};
  for (std::size_t k = 0; k < ValueCount; ++k)
    if (!std::isfinite(stored[k])) {
      problem = std::string("field ") + std::to_string(ValueFields[k].Number) + " (" + ValueFields[k].Name +
                ") is out of range";
      return false;
    }
  return true;
}

bool ReadWholeFile(const std::filesystem::path& fileName, std::string& text) {
  if (!InputTooLarge(fileName, TInputKind::SILOClimate).empty()) return false;
  std::ifstream in(fileName, std::ios::binary | std::ios::ate);
  if (!in) return false;
  // A regular file is read in one piece; anything else through the stream's buffer.
  std::error_code ec;
  if (const std::streamoff size = in.tellg(); size >= 0 && std::filesystem::is_regular_file(fileName, ec)) {
    std::string whole(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    try {
      if (in.read(whole.data(), size) && in.gcount() == size && in.peek() == std::char_traits<char>::eof()) {
        text = std::move(whole);
        return true;
      }
    } catch (const std::ios_base::failure&) {
      return false;
    }
    in.clear();
    in.seekg(0);
    if (!in) return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return false;
  text = std::move(buffer).str();
  return true;
}

// The text last read into a store, the mark that read left on the store and the day the store was
// left on. A store that still carries the mark holds exactly what reading the same text again would
// give it, its generator included (only the derivation of the hours of rain draws from it).
struct TLastRead {
  std::string Text;
  std::uint64_t Stamp = 0;
  TDateTime LastDay = 0;
};

std::mutex LastReadMutex;
TLastRead LastRead;
std::uint64_t StampCount = 0;

// Whether the file holds exactly text, compared piece by piece as it is read; false for anything
// but a regular file and for a file that cannot be read to its end.
bool FileHolds(const std::filesystem::path& fileName, std::string_view text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec)) return false;
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return false;
  std::array<char, 16384> piece;
  std::size_t done = 0;
  try {
    while (in) {
      in.read(piece.data(), piece.size());
      const auto got = static_cast<std::size_t>(in.gcount());
      if (got > text.size() - done || text.compare(done, got, piece.data(), got) != 0) return false;
      done += got;
    }
  } catch (const std::ios_base::failure&) {
    return false;
  }
  return !in.bad() && done == text.size();
}

// Leaves the store as a new read of the file would when the store still holds what the last read
// put in it and the file still holds the text that read came from; false otherwise.
bool KeepLastRead(TClimate& climate, const std::filesystem::path& fileName) {
  const std::lock_guard lock(LastReadMutex);
  if (climate.SourceStamp() == 0 || climate.SourceStamp() != LastRead.Stamp || !FileHolds(fileName, LastRead.Text))
    return false;
  climate.SetToday(LastRead.LastDay);
  return true;
}

void RememberRead(TClimate& climate, std::string&& text, TDateTime lastDay) {
  const std::lock_guard lock(LastReadMutex);
  LastRead.Text = std::move(text);
  LastRead.Stamp = ++StampCount;
  LastRead.LastDay = lastDay;
  climate.SetSourceStamp(LastRead.Stamp);
}

Integer SummaryResult(const TClimate& climate) {
  return climate.Summary().GoodSummary ? SILOReadGood : SILOReadNoSummary;
}

}  // namespace

bool ParseSILOText(std::string_view text, TSILOData& data, std::string* problem) {
  std::string detail;
  auto fail = [&](std::size_t line, const std::string& what) {
    if (problem != nullptr) *problem = (line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + what;
    return false;
  };
  std::vector<std::string_view> lines = SplitLines(text);
  while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
  if (lines.size() <= ElevationLine) return fail(0, "the file ends before its latitude and elevation");
  TSILOData r;
  if (!ParseLatitude(lines[LatitudeLine], r.lat)) return fail(LatitudeLine + 1, "no latitude");
  if (!ParseElevation(lines[ElevationLine], r.elevation)) return fail(ElevationLine + 1, "no elevation");

  std::size_t first = 0;
  while (first < lines.size() && !IsDataLine(lines[first])) ++first;
  if (first == lines.size()) return fail(0, "no daily data");
  if (lines.size() - first > static_cast<std::size_t>(MaxClimateDays))
    return fail(0, "more days than the climate store holds");

  const TDateTime lastAllowed = EncodeDate(LastClimateYear, 12, 31);
  r.Days.reserve(lines.size() - first);
  for (std::size_t i = first; i < lines.size(); ++i) {
    TDateTime date = 0;
    TSILODay day;
    if (!ParseDate(lines[i], date)) return fail(i + 1, "no valid date yyyymmdd");
    if (date > lastAllowed) return fail(i + 1, "a date after " + std::to_string(LastClimateYear));
    if (!ParseDay(lines[i], day, detail)) return fail(i + 1, detail);
    if (i == first) {
      r.dt_start = date;
    } else if (date != r.dt_start + static_cast<double>(r.Days.size())) {
      // A gap or a repeated day would leave days without weather.
      return fail(i + 1, "the date is not the day after the line before");
    }
    r.Days.push_back(day);
  }
  data = std::move(r);
  return true;
}

Integer ReadSILOFile(TClimate& climate, const std::filesystem::path& fileName, std::string* problem) {
  // The window reads the file again at every run: unchanged text into an unchanged store is kept.
  if (KeepLastRead(climate, fileName)) return SummaryResult(climate);
  std::string text;
  if (!ReadWholeFile(fileName, text)) {
    if (problem != nullptr) *problem = "the file cannot be read";
    return SILOReadFailed;
  }
  TSILOData data;
  if (!ParseSILOText(text, data, problem)) return SILOReadFailed;

  TClimateParams params = climate.Params();
  params.lat = data.lat;
  params.elevation = data.elevation;
  climate.SetParams(params);
  TClimateDates dates = climate.Dates();
  dates.dt_start = data.dt_start;
  climate.SetDates(dates);
  // Day i of the file is the store's day i + 1; Today is left on the last day.
  Integer slot = 1;
  for (const TSILODay& day : data.Days) climate.SetDayInputs(slot++, day);
  const TDateTime lastDay = data.dt_start + static_cast<double>(data.Days.size()) - 1;
  if (!data.Days.empty()) climate.SetToday(lastDay);
  dates.dt_end = lastDay;
  climate.SetDates(dates);
  climate.Init();
  climate.CalcSummary();
  RememberRead(climate, std::move(text), dates.dt_end);
  return SummaryResult(climate);
}

}  // namespace verda
