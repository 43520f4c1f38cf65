/*
 * Helpers shared by the commands: finding the default climate file, reading and writing dates and
 * date ranges, making text safe to print, and refusing outputs that would overwrite an input or an
 * existing file. Date ranges are filled in two steps: ParseDateRange replaces only the ends that
 * were given, leaving the defaults already in the range, and OutsideRecord then checks the result
 * against the climate record. VariantOfFile and ReadUserOptions together pick the model variant of
 * a simulation file and load that variant's user options.
 */
#include "app/cli/CliSupport.h"

#include <charconv>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "io/InputLimits.h"
#include "io/VDFrmOptions.h"
#include "model/KWUtils.h"

namespace verda::cli {

std::filesystem::path DefaultClimatePath() {
  namespace fs = std::filesystem;
  constexpr const char* file = "AU_Dalby_fao56.txt";
  std::error_code ec;
  // An installed program finds it in the data folder beside its own, a built one in the source tree.
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // The installed layout puts the data folder beside the program's bin folder:
    // prefix/bin/verda-cli gives prefix/data-subdir/examples.
    const fs::path installed = program.parent_path().parent_path() / VERDA_DATA_SUBDIR / "examples" / file;
    if (fs::exists(installed, ec)) return installed;
  }
  const fs::path source = fs::path(VERDA_EXAMPLES_DIR) / file;
  if (fs::exists(source, ec)) return source;
  // The last fallback is relative to the working directory and is returned even if it does not
  // exist.
  return fs::path("examples") / file;
}

std::string PlainLines(std::string text) {
  // Drops a carriage return that follows a line feed: a\n\rb becomes a\nb; the search resumes
  // after the kept line feed.
  for (std::size_t at = text.find("\n\r"); at != std::string::npos; at = text.find("\n\r", at + 1))
    text.erase(at + 1, 1);
  return text;
}

bool ParseIsoDate(const std::string& text, TDateTime& date) {
  int y = 0, m = 0, d = 0;
  const char* b = text.data();
  const char* e = b + text.size();
  // from_chars reads any number of digits, so 2020-1-5 is accepted as well as 2020-01-05; the
  // calendar check is left to TryEncodeDate.
  auto r = std::from_chars(b, e, y);
  if (r.ec != std::errc() || r.ptr == e || *r.ptr != '-') return false;
  r = std::from_chars(r.ptr + 1, e, m);
  if (r.ec != std::errc() || r.ptr == e || *r.ptr != '-') return false;
  r = std::from_chars(r.ptr + 1, e, d);
  // Anything after the day makes the date invalid.
  if (r.ec != std::errc() || r.ptr != e) return false;
  return TryEncodeDate(y, m, d, date);
}

std::string IsoDate(TDateTime d) {
  const TDateParts p = DecodeDate(d);
  // Zero-padded, so 5 January 2020 prints as 2020-01-05.
  return fmt::format("{:04}-{:02}-{:02}", p.Year, p.Month, p.Day);
}

namespace {

// "yyyy-mm-dd", or "yyyy" for 1 January (31 December at the end of a range).
bool ParseRangeDate(const std::string& text, bool end, TDateTime& date) {
  int y = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), y);
  // Exactly four characters read wholly as a number are a year: 2019 is 2019-01-01 as a start and
  // 2019-12-31 as an end.
  if (text.size() == 4 && r.ec == std::errc() && r.ptr == text.data() + text.size())
    return TryEncodeDate(y, end ? 12 : 1, end ? 31 : 1, date);
  return ParseIsoDate(text, date);
}

}  // namespace

std::string ParseDateRange(const std::string& start, const std::string& end, TSimDates& range) {
  // An empty start or end leaves the value already in the range, so callers fill range with
  // defaults first.
  if (!start.empty() && !ParseRangeDate(start, false, range.dt_start))
    return "Invalid date: " + start + " (dates are yyyy-mm-dd, or yyyy for a whole year)";
  if (!end.empty() && !ParseRangeDate(end, true, range.dt_end))
    return "Invalid date: " + end + " (dates are yyyy-mm-dd, or yyyy for a whole year)";
  // Checked after both ends are set, so a single day, with start equal to end, is allowed.
  if (range.dt_start > range.dt_end)
    return "The start " + IsoDate(range.dt_start) + " is after the end " + IsoDate(range.dt_end);
  return {};
}

std::string OutsideRecord(const TSimDates& range, const TClimateDates& record) {
  // Both ends are inclusive: a range ending on the record's last day is within it.
  if (range.dt_start >= record.dt_start && range.dt_end <= record.dt_end) return {};
  return "The dates " + IsoDate(range.dt_start) + " to " + IsoDate(range.dt_end) + " are not within the climate record, " +
         IsoDate(record.dt_start) + " to " + IsoDate(record.dt_end);
}

void AddDateOptions(CLI::App* sub, std::string& start, std::string& end, const std::string& defaults) {
  sub->add_option("--start,--from", start, "First day, yyyy-mm-dd or yyyy (default: " + defaults + ")");
  sub->add_option("--end,--to", end, "Last day, yyyy-mm-dd or yyyy (default: " + defaults + ")");
}

std::string Printable(const std::string& text, bool keepLineEnds) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    // With keepLineEnds only the line feed survives; a carriage return is still escaped.
    if (keepLineEnds && c == '\n') {
      out += '\n';
    } else if (c < 0x20 || c == 0x7F) {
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
  // equivalent catches two names for the same existing file, such as through a symlink.
  if (std::filesystem::equivalent(a, b, ec)) return true;
  // For a file that does not exist yet equivalent fails, so the normalised absolute paths are
  // compared instead.
  return std::filesystem::absolute(a, ec).lexically_normal() == std::filesystem::absolute(b, ec).lexically_normal();
}

}  // namespace

std::string OutputOverInput(const std::string& output, const std::vector<std::string>& inputs) {
  // No output means nothing to protect; empty inputs are skipped below.
  if (output.empty()) return {};
  for (const std::string& input : inputs)
    if (!input.empty() && SamePath(output, input))
      return "The output " + output + " is an input of this command; nothing was written";
  return {};
}

int VariantOfFile(const std::string& file, int fallback) {
  pugi::xml_document doc;
  // A missing, too large or unreadable file gives the fallback rather than an error.
  if (file.empty() || !InputTooLarge(file, TInputKind::Simulation).empty() || !doc.load_file(file.c_str()))
    return fallback;
  const std::string program = doc.document_element().attribute("Program").value();
  // Matches the root's Program attribute against the full program name of each of the three
  // variants.
  for (int v = 0; v <= 2; ++v)
    if (TVDFrmOptions(v).ProgNameFull() == program) return v;
  return fallback;
}

std::unique_ptr<TVDFrmOptions> ReadUserOptions(int variant) {
  auto options = std::make_unique<TVDFrmOptions>(variant);
  // Marked read-only before reading, as the flag's name says, so loading the stored options does
  // not write them back.
  options->SetRegistryReadOnly(true);
  options->ReadFromReg();
  return options;
}

std::string VariantHelp(const std::string& defaultText) {
  return "Model variant: 0 Verda, 1 RVS Vavezed Izuvu, 2 Milvera (default: " + defaultText + ")";
}

std::string ExistingWithoutForce(const std::string& output, bool force) {
  std::error_code ec;
  // symlink_status also finds a link whose target is missing, so a dangling link needs --force
  // too.
  if (force || !std::filesystem::exists(std::filesystem::symlink_status(output, ec))) return {};
  return "The file " + output + " exists; give --force to replace it";
}

}  // namespace verda::cli
