// File properties of a save, the check of set names, and the import of sets that arrive inside a
// simulation file, with the messages that report it.
#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "io/ParamSetKinds.h"
#include "io/ProgramVersion.h"

namespace verda {

namespace {

std::string Lower(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Looks up the effective user in the password database, then tries the USER environment variable,
// and falls back to an empty author.
std::string CurrentUserName() {
  if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_name != nullptr) return pw->pw_name;
  if (const char* user = std::getenv("USER")) return user;
  return "";
}

// True when the library file holds a set whose stamp is dtStr; a file that cannot be read holds
// another set.
template <typename C>
bool SameStamp(const TVDFrmOptions& options, const std::string& file, const std::string& dtStr) {
  using K = TSetKindTraits<C>;
  // Starts from a blank set and asks for no error text; any load failure makes the stamps count as
  // different, so ImportSet tries a numbered name rather than treating the file as the same set.
  C stored = K::Blank(options);
  TFileProps props;
  return K::Load(file, props, stored, nullptr) && props.dtStr == dtStr;
}

template <typename C>
Integer ImportSet(TVDFrmOptions& options, C& set, const TFileProps& props) {
  using K = TSetKindTraits<C>;
  // A built-in set is never written, and the list is not refilled for it.
  if (!K::IsUser(set)) return isNothing;
  // The folder is listed afresh so that a file written since the last listing is never overwritten.
  K::Refill(options);
  const std::string name = K::Name(set);
  Integer result = isNothing;
  // A name that fails the file-name rules is refused before any lookup or write.
  if (!CheckSetName(name).empty()) {
    result = isRefused;
  } else {
    const std::string file = K::FullName(options, name);
    const Integer i = ListIndexOf(K::List(options), file);
    if (i < 0) {
      result = K::Save(file, props, set) ? isImported : isNotSaved;
    } else if (!SameStamp<C>(options, K::List(options)[static_cast<std::size_t>(i)], props.dtStr)) {
      // j counts up from 1 until it finds a free name or a file with the same stamp. For example,
      // with "Rye" taken by another stamp and "Rye_1" free, the set is saved as Rye_1, renamed and
      // reported isRenamed; if Rye_1 holds the same stamp, the set is only renamed and isNothing
      // stays.
      for (int j = 1;; ++j) {
        const std::string nameJ = name + "_" + std::to_string(j);
        const std::string fileJ = K::FullName(options, nameJ);
        const Integer k = ListIndexOf(K::List(options), fileJ);
        if (k < 0) {
          if (K::Save(fileJ, props, set)) {
            K::SetName(set, nameJ);
            result = isRenamed;
          } else {
            result = isNotSaved;
          }
          break;
        }
        if (SameStamp<C>(options, K::List(options)[static_cast<std::size_t>(k)], props.dtStr)) {
          K::SetName(set, nameJ);
          break;
        }
      }
    }
  }
  // Refilled again so that a file written above appears in the list.
  K::Refill(options);
  return result;
}

// Indexed by TSetKind; the nutrient set is headed Soil and the animal set Stock.
const char* const KindHeadings[4] = {"Plant:", "Water:", "Soil:", "Stock:"};

}  // namespace

// The day comes before the month, and no field is zero-padded: minute 7 prints as "7", not "07".
std::string FormatDateAndTime(int year, int month, int day, int hour, int minute, int second) {
  return std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year) + "; " + std::to_string(hour) +
         "." + std::to_string(minute) + "." + std::to_string(second);
}

TFileProps NewFileProps(const TVDFrmOptions& options) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  ::localtime_r(&now, &local);
  TFileProps props;
  props.ModelName = options.ProgName();
  props.vst = ProgramVersion().Text;
  props.Author = CurrentUserName();
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  props.dtStr = FormatDateAndTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                  local.tm_sec);
  return props;
}

std::string CheckSetName(const std::string& name) {
  // Strips one leading "*", as built-in names carry it, before any rule applies.
  const std::string bare = !name.empty() && name[0] == '*' ? name.substr(1) : name;
  if (bare.empty()) return "Invalid name";
  // A name that starts with a full stop would be a hidden file, and spaces at either end are lost
  // on the way through a file name; neither names a set that can be found again.
  bool allowed = bare.find("..") == std::string::npos && bare.front() != '.' && bare.front() != ' ' &&
                 bare.back() != ' ';
  for (char c : bare) {
    const auto u = static_cast<unsigned char>(c);
    // The u < 128 test keeps out bytes that std::isalnum may accept as letters in some locales, so
    // only ASCII letters and digits pass.
    allowed = allowed && (std::isalnum(u) != 0 || c == ' ' || c == '.' || c == '_') && u < 128;
  }
  if (allowed) return "";
  // The name as it can be shown: a control character (a NUL among them) as \xNN.
  std::string shown;
  for (char c : bare) {
    const auto u = static_cast<unsigned char>(c);
    // For example, a tab (9) shows as \x09, since 9 >> 4 is 0 and 9 & 15 is 9; DEL (127) shows as
    // \x7F.
    if (u < 32 || u == 127) {
      static const char* digits = "0123456789ABCDEF";
      shown += std::string("\\x") + digits[u >> 4] + digits[u & 15];
    } else {
      shown += c;
    }
  }
  return std::string("Invalid name: ") + shown + MsgBreak +
         "A parameter set name holds only letters, digits, spaces, full stops and underscores, and no \"..\"; "
         "it starts with neither a full stop nor a space and does not end with a space";
}

Integer ListIndexOf(const std::vector<std::string>& list, const std::string& fullName) {
  // Compares whole paths, ignoring case; the first match wins, and -1 means absent.
  const std::string wanted = Lower(fullName);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (Lower(list[i]) == wanted) return static_cast<Integer>(i);
  return -1;
}

Integer ImportUserSet(TVDFrmOptions& options, TKWPlant& plant, const TFileProps& props) {
  return ImportSet(options, plant, props);
}
Integer ImportUserSet(TVDFrmOptions& options, TKWwater& water, const TFileProps& props) {
  return ImportSet(options, water, props);
}
Integer ImportUserSet(TVDFrmOptions& options, TKWnutrient& nutrient, const TFileProps& props) {
  return ImportSet(options, nutrient, props);
}
Integer ImportUserSet(TVDFrmOptions& options, TKWanimal& animal, const TFileProps& props) {
  return ImportSet(options, animal, props);
}

void TImportReport::Add(TSetKind kind, Integer result, const std::string& name) {
  // isImported goes to row 0 and isRenamed to row 1; isNothing is dropped; isRefused, isNotSaved
  // or any other value counts as failed in row 2.
  const int outcome = result == isImported ? 0 : result == isRenamed ? 1 : result == isNothing ? -1 : 2;
  if (outcome >= 0) FNames[outcome][kind].push_back(name);
}

std::vector<std::string> TImportReport::Messages() const {
  static const char* const One[3] = {
      "The following module has been imported:",
      "The following module has been imported and renamed to avoid parameter set conflict:",
      "The following module could not be saved in the parameter set library:"};
  static const char* const Several[3] = {
      "The following modules have been imported:",
      "The following modules have been imported and renamed to avoid parameter set conflict:",
      "The following modules could not be saved in the parameter set library:"};
  std::vector<std::string> messages;
  for (int outcome = 0; outcome < 3; ++outcome) {
    std::size_t count = 0;
    for (const auto& names : FNames[outcome]) count += names.size();
    if (count == 0) continue;
    // The wording is singular only when exactly one name, across all kinds, has that outcome; an
    // outcome with no names gives no message.
    std::string text = std::string(count == 1 ? One[outcome] : Several[outcome]) + MsgBreak + MsgBreak;
    // Kinds follow enum order, each with its heading, its names indented two spaces and a blank
    // line after. For example, one plant imported and two waters renamed give two messages, the
    // second in the plural.
    for (int kind = skPlant; kind <= skAnimal; ++kind) {
      if (FNames[outcome][kind].empty()) continue;
      text += std::string(KindHeadings[kind]) + MsgBreak;
      for (const std::string& name : FNames[outcome][kind]) text += "  " + name + MsgBreak;
      text += MsgBreak;
    }
    messages.push_back(text);
  }
  return messages;
}

}  // namespace verda
