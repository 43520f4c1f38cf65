/*
 * Converts model values to and from typed XML elements. Each writer appends a child named after
 * the value, with a Type attribute and text made by SingleToText, DateToText or std::to_string,
 * and each reader finds that child, converts its text with a TextTo function and stores the
 * result. Conversion failures throw EConvertError, which AtElement rethrows with the element's
 * path prefixed. Lists are entries each followed by "; " and are split again by ListEntries; file
 * properties are untyped children, and ParseVersion splits a dotted version string.
 */
#include "io/XmlValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "model/KWUtils.h"

namespace verda {

namespace {

// Only space, tab, CR and LF at the ends are removed; inner blanks stay, so "1 2" still fails
// conversion.
std::string Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return std::string(s);
}

pugi::xml_node AddValue(pugi::xml_node parent, const char* name, const char* type, const std::string& text) {
  pugi::xml_node e = parent.append_child(name);
  if (type != nullptr) e.append_attribute("Type") = type;
  // Empty text adds no text node, so a zero-length string or list writes an empty element.
  if (!text.empty()) e.text().set(text.c_str());
  return e;
}

// Splits list text into entries: leading ";" and spaces are dropped, each entry ends at a ";".
std::vector<std::string> ListEntries(std::string text, int count) {
  std::vector<std::string> entries;
  while (static_cast<int>(entries.size()) < count) {
    while (!text.empty() && (text[0] == ';' || text[0] == ' ') && text.size() > 1) text.erase(0, 1);
    const auto p = text.find(';');
    if (p == std::string::npos || p == 0) break;
    entries.push_back(text.substr(0, p));
    text.erase(0, p + 1);
  }
  return entries;
}

}  // namespace

std::string SingleToText(double x) {
  if (x == 0) return "0";
  // NaN is neither above nor below zero, so it falls to "NAN"; zero of either sign has already
  // returned "0".
  if (!std::isfinite(x)) return x > 0 ? "INF" : (x < 0 ? "-INF" : "NAN");
  char buf[64];
  // 15 significant digits as d.dddddddddddddde±x, then laid out as the general format does.
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
  std::string s(buf, r.ptr);
  const auto epos = s.find('e');
  const int exp10 = std::stoi(s.substr(epos + 1));
  const bool negative = s[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < epos; ++i)
    if (s[i] != '.') digits += s[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  // Exponents below -5 or from 15 up use E notation with no plus sign or padding: 1.5e20 gives
  // "1.5E20", and 1e-7 gives "1E-7".
  if (exp10 < -5 || exp10 >= 15) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out.append(".").append(digits, 1);
    out.append("E").append(std::to_string(exp10));
  } else if (exp10 < 0) {
    // For 0.001234, exp10 is -3: "0." plus two zeros plus "1234" gives "0.001234".
    out.append("0.").append(static_cast<std::size_t>(-exp10 - 1), '0').append(digits);
  } else {
    // For 1234.5, digits "12345" and intLen 4 give "1234.5"; for 1200, digits "12" are padded to
    // "1200".
    const auto intLen = static_cast<std::size_t>(exp10 + 1);
    if (digits.size() <= intLen) {
      out.append(digits).append(intLen - digits.size(), '0');
    } else {
      out.append(digits, 0, intLen).append(".").append(digits, intLen);
    }
  }
  return out;
}

double TextToFloat(const std::string& text) {
  std::string t = Trimmed(text);
  // A comma becomes a full stop, so "1,5" reads 1.5, but "1,000.5" turns into "1.000.5" and fails.
  for (char& c : t)
    if (c == ',') c = '.';
  // from_chars takes no leading '+', so one is dropped here; it does accept INF and NAN in any
  // case, which SingleToText writes.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole trimmed text must be consumed, so "12abc" throws, and so does a value out of double
  // range.
  if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size())
    throw EConvertError("'" + text + "' is not a valid floating point value");
  return v;
}

std::int32_t TextToInteger(const std::string& text) {
  std::string t = Trimmed(text);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  std::int32_t v = 0;
  // Only decimal digits are read: "1.0" stops at the point and throws, as does a value outside the
  // 32-bit range.
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size())
    throw EConvertError("'" + text + "' is not a valid integer value");
  return v;
}

bool TextToBoolean(const std::string& text) {
  std::string t = Trimmed(text);
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // This never throws: any text other than TRUE in some case, such as "1" or "yes", reads as
  // false.
  return t == "TRUE";
}

std::string DateToText(TDateTime d) {
  const TDateParts p = DecodeDate(d);
  char buf[32];
  // The day is unpadded, the month two digits and the year four: day 5 of month 3 gives "5/03/"
  // followed by the year.
  std::snprintf(buf, sizeof buf, "%d/%02d/%04d", p.Day, p.Month, p.Year);
  return buf;
}

TDateTime TextToDate(const std::string& text) {
  const std::string t = Trimmed(text);
  int a = 0, b = 0, c = 0;
  // Succeeds only for exactly three non-empty integers separated by sep, and then stores them in
  // a, b and c.
  auto parse3 = [&](char sep) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
      const auto p = t.find(sep, start);
      const std::string piece = t.substr(start, p == std::string::npos ? std::string::npos : p - start);
      int v = 0;
      const auto r = std::from_chars(piece.data(), piece.data() + piece.size(), v);
      if (piece.empty() || r.ec != std::errc() || r.ptr != piece.data() + piece.size()) return false;
      parts.push_back(v);
      if (p == std::string::npos) break;
      start = p + 1;
    }
    if (parts.size() != 3) return false;
    a = parts[0];
    b = parts[1];
    c = parts[2];
    return true;
  };
  TDateTime result = 0;
  bool ok = false;
  // A '-' separator means year first, and '/' or '.' means day first; a false result from
  // TryEncodeDate throws, like text matching no form.
  if (parse3('-')) {
    ok = TryEncodeDate(a, b, c, result);  // yyyy-mm-dd
  } else if (parse3('/') || parse3('.')) {
    ok = TryEncodeDate(c, b, a, result);  // d/m/yyyy
  }
  if (!ok) throw EConvertError("'" + text + "' is not a valid date");
  return result;
}

void XMLWriteString(pugi::xml_node parent, const char* name, const std::string& text) {
  AddValue(parent, name, "String", text);
}
void XMLWriteSingle(pugi::xml_node parent, const char* name, double x) {
  AddValue(parent, name, "Single", SingleToText(x));
}
void XMLWriteInteger(pugi::xml_node parent, const char* name, std::int32_t n) {
  AddValue(parent, name, "Integer", std::to_string(n));
}
void XMLWriteBoolean(pugi::xml_node parent, const char* name, bool b) {
  AddValue(parent, name, "Boolean", b ? "True" : "False");
}
void XMLWriteDate(pugi::xml_node parent, const char* name, TDateTime d) {
  AddValue(parent, name, "TDateTime", DateToText(d));
}

void XMLWriteIntArray(pugi::xml_node parent, const char* name, const char* typeLabel,
                      const std::int32_t* values, int count) {
  std::string text;
  // Every entry, the last included, ends in "; ", so {1, 2} gives "1; 2; " and ListEntries finds
  // the last entry's ';'.
  for (int i = 0; i < count; ++i) text += std::to_string(values[i]) + "; ";
  AddValue(parent, name, typeLabel, text);
}

void XMLWriteSingleArray(pugi::xml_node parent, const char* name, const char* typeLabel,
                         const float* values, int count) {
  std::string text;
  // The float is widened before conversion, so 0.1f is written as "0.100000001490116".
  for (int i = 0; i < count; ++i) text += SingleToText(values[i]) + "; ";
  AddValue(parent, name, typeLabel, text);
}

void XMLWriteBoolArray(pugi::xml_node parent, const char* name, const char* typeLabel,
                       const bool* values, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += values[i] ? "true; " : "false; ";
  AddValue(parent, name, typeLabel, text);
}

void XMLWritePoolElArray(pugi::xml_node parent, const char* name, const char* typeLabel,
                         const TOMPoolElArrayS& values) {
  pugi::xml_node e = AddValue(parent, name, typeLabel, "");
  // Indexed by the enum values from Fast to Inert, which therefore must run 0 to 2 to match these
  // three names.
  static const char* const pools[3] = {"PoolFast", "PoolSlow", "PoolInert"};
  for (int p = Fast; p <= Inert; ++p) {
    pugi::xml_node pool = e.append_child(pools[p]);
    XMLWriteSingleArray(pool, "el", "TElArrayS", values[p].v.data(), TElArrayS::Count);
  }
}

namespace {

// Converts the text of element e, naming the element's path in the message of a failed conversion
// ("/Verda/KWsim/Options/SimLoops: 'x' is not a valid integer value").
template <typename F>
auto AtElement(pugi::xml_node e, F convert) -> decltype(convert()) {
  try {
    return convert();
  } catch (const EConvertError& error) {
    throw EConvertError(e.path() + ": " + error.what());
  }
}

}  // namespace

void XMLReadString(pugi::xml_node parent, const char* name, std::string& text) {
  if (!parent) return;
  // text().get() gives "" for an element without text, so a present but empty element clears the
  // string.
  if (pugi::xml_node e = parent.child(name)) text = e.text().get();
}
void XMLReadSingle(pugi::xml_node parent, const char* name, float& x) {
  if (!parent) return;
  if (pugi::xml_node e = parent.child(name)) x = AtElement(e, [&] { return static_cast<float>(TextToFloat(e.text().get())); });
}
void XMLReadInteger(pugi::xml_node parent, const char* name, std::int32_t& n) {
  if (!parent) return;
  if (pugi::xml_node e = parent.child(name)) n = AtElement(e, [&] { return TextToInteger(e.text().get()); });
}
void XMLReadBoolean(pugi::xml_node parent, const char* name, bool& b) {
  if (!parent) return;
  if (pugi::xml_node e = parent.child(name)) b = AtElement(e, [&] { return TextToBoolean(e.text().get()); });
}
void XMLReadDate(pugi::xml_node parent, const char* name, TDateTime& d) {
  if (!parent) return;
  if (pugi::xml_node e = parent.child(name)) d = AtElement(e, [&] { return TextToDate(e.text().get()); });
}

void XMLReadIntArray(pugi::xml_node parent, const char* name, std::int32_t* values, int count) {
  if (!parent) return;
  pugi::xml_node e = parent.child(name);
  if (!e) return;
  const auto entries = ListEntries(e.text().get(), count);
  // Entries beyond count are never parsed, and a bad entry throws after the earlier ones are
  // already stored in values.
  for (std::size_t i = 0; i < entries.size(); ++i) values[i] = AtElement(e, [&] { return TextToInteger(entries[i]); });
}

void XMLReadSingleArray(pugi::xml_node parent, const char* name, float* values, int count) {
  if (!parent) return;
  pugi::xml_node e = parent.child(name);
  if (!e) return;
  const auto entries = ListEntries(e.text().get(), count);
  for (std::size_t i = 0; i < entries.size(); ++i) values[i] = AtElement(e, [&] { return static_cast<float>(TextToFloat(entries[i])); });
}

void XMLReadBoolArray(pugi::xml_node parent, const char* name, bool* values, int count) {
  if (!parent) return;
  pugi::xml_node e = parent.child(name);
  if (!e) return;
  const auto entries = ListEntries(e.text().get(), count);
  for (std::size_t i = 0; i < entries.size(); ++i) values[i] = AtElement(e, [&] { return TextToBoolean(entries[i]); });
}

void XMLReadPoolElArray(pugi::xml_node parent, const char* name, TOMPoolElArrayS& values) {
  if (!parent) return;
  pugi::xml_node e = parent.child(name);
  if (!e) return;
  // Unlike the other readers, all pools are zeroed once the element exists, so a missing pool
  // child reads as zeros rather than keeping old values.
  values.Fill(0.0f);
  static const char* const pools[3] = {"PoolFast", "PoolSlow", "PoolInert"};
  for (int p = Fast; p <= Inert; ++p)
    if (pugi::xml_node pool = e.child(pools[p]))
      XMLReadSingleArray(pool, "el", values[p].v.data(), TElArrayS::Count);
}

bool WriteFileProps(pugi::xml_node properties, const TFileProps& props, const std::string& name) {
  if (!properties) return false;
  // Properties are written without a Type attribute; ReadFileProps leaves alone any field whose
  // child is missing.
  auto plain = [&](const char* n, const std::string& t) { properties.append_child(n).text().set(t.c_str()); };
  plain("Model", props.ModelName);
  plain("Version", props.vst);
  plain("Author", props.Author);
  plain("DateAndTime", props.dtStr);
  plain("Name", name);
  return true;
}

bool ReadFileProps(pugi::xml_node properties, TFileProps& props, std::string& name) {
  if (!properties) return false;
  auto plain = [&](const char* n, std::string& t) {
    if (pugi::xml_node e = properties.child(n)) t = e.text().get();
  };
  plain("Model", props.ModelName);
  plain("Version", props.vst);
  plain("Author", props.Author);
  plain("DateAndTime", props.dtStr);
  plain("Name", name);
  return true;
}

bool ParseVersion(const std::string& text, int& major, int& minor, int& release, int& build) {
  int parts[4] = {0, 0, 0, 0};
  std::size_t start = 0;
  bool ok = true;
  for (int i = 0; i < 4 && ok; ++i) {
    // The first three pieces must end at a '.', and the fourth runs to the end, so "1.2.3.4.5"
    // fails on "4.5" and "2.1" fails for lack of a dot.
    const auto p = i < 3 ? text.find('.', start) : std::string::npos;
    if (i < 3 && p == std::string::npos) {
      ok = false;
      break;
    }
    const std::string piece = Trimmed(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
    const auto r = std::from_chars(piece.data(), piece.data() + piece.size(), parts[i]);
    ok = !piece.empty() && r.ec == std::errc() && r.ptr == piece.data() + piece.size();
    start = p + 1;
  }
  if (!ok) {
    // Only build is reset on failure; major, minor and release keep their previous values.
    build = 0;
    return false;
  }
  major = parts[0];
  minor = parts[1];
  release = parts[2];
  build = parts[3];
  return true;
}

}  // namespace verda
