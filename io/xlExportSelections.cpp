// Saved export selections: the list of names, each selection's flags in the settings store, and
// the conversion of selections saved with the older paddock list.
#include <algorithm>
#include <cctype>

#include "io/ProgramVersion.h"
#include "io/SettingsRegistry.h"
#include "io/xlExport.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// Compares byte by byte, ignoring case, so "all VARIABLES" matches "All variables"; texts of
// different lengths never match.
bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Strips only space characters, not tabs. A name made only of spaces becomes empty, and
// SaveSelectionAs then refuses it.
std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// One flag per quantity, in list order; this is the order TakeFlags reads back.
std::vector<bool> Flags(const TexInfoList& list) {
  std::vector<bool> flags;
  for (const auto& info : list) flags.push_back(info->exInclude);
  return flags;
}

// Stored flags in list order; quantities beyond the stored list are selected.
void TakeFlags(TexInfoList& list, const std::vector<bool>& flags) {
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->exInclude = i < flags.size() ? flags[i] : true;
}

void SelectAll(TexInfoList& list) {
  for (auto& info : list) info->exInclude = true;
}

// Length of the all-false stock list stored when the management option is moSP_Cut, since there
// are no stock quantities to read then.
constexpr std::size_t StockListLength = 22;
// The most saved selections read; a larger stored count is taken as this many.
constexpr Integer MaxSelections = 1000;

}  // namespace

int VersionBuild(const std::string& version) {
  std::size_t at = 0;
  for (int dots = 0; dots < 3; ++dots) {
    at = version.find('.', at);
    if (at == std::string::npos) return -1;
    ++at;
  }
  if (at >= version.size()) return -1;
  int build = 0;
  for (std::size_t i = at; i < version.size(); ++i) {
    // The limit is checked before each multiply, so build stays below about 1.0e9 and cannot
    // overflow an int.
    if (!std::isdigit(static_cast<unsigned char>(version[i])) || build > 100000000) return -1;
    build = build * 10 + (version[i] - '0');
  }
  return build;
}

std::vector<bool> ConvertOldPaddockList(std::vector<bool> flags) {
  // An old list gains three unselected entries after its third flag, then one more at index 19 of
  // the lengthened list. For example, 20 old flags become 24. The min keeps both inserts inside a
  // short list; an empty list becomes four false flags.
  flags.insert(flags.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, flags.size())), 3, false);
  flags.insert(flags.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(19, flags.size())), false);
  return flags;
}

// Everything is reset to the lone "All variables" entry first, so a missing key leaves just that
// entry with current 0.
void TxlExport::ReadSelectionList() {
  TSettingsRegistry reg(FOptions.RegistryFile());
  ex_count = 0;
  ex_current = 0;
  ex_names.assign(1, AllVariablesName);
  if (!reg.OpenKeyReadOnly(ListKey())) return;
  // A missing or negative count gives no selections; a count above MaxSelections reads only that
  // many names. A missing name reads as an empty string.
  ex_count = std::clamp<Integer>(reg.ReadInteger("ex_count").value_or(0), 0, MaxSelections);
  ex_current = reg.ReadInteger("ex_current").value_or(0);
  for (Integer k = 1; k <= ex_count; ++k) ex_names.push_back(reg.ReadString("ex_name" + std::to_string(k)).value_or(""));
  // A stored current index outside 0..ex_count falls back to "All variables".
  if (ex_current < 0 || ex_current > ex_count) ex_current = 0;
  reg.CloseKey();
}

void TxlExport::SaveSelectionList() {
  TSettingsRegistry reg(FOptions.RegistryFile());
  if (!reg.OpenKey(ListKey(), true)) return;
  reg.WriteInteger("ex_count", ex_count);
  reg.WriteInteger("ex_current", ex_current);
  // Only names 1..ex_count are written; DeleteSelection removes the value that falls past the end.
  for (Integer k = 1; k <= ex_count; ++k) reg.WriteString("ex_name" + std::to_string(k), ex_names[static_cast<std::size_t>(k)]);
  reg.CloseKey();
}

void TxlExport::ApplySelection(Integer k) {
  TVerdaExcelExport& e = xlExport;
  // Under moSP_Cut the stock flags are neither read nor reset, so exInfo_an keeps whatever it
  // held.
  const bool stock = e.KWsim()->ManOption() != moSP_Cut;
  TSettingsRegistry reg(FOptions.RegistryFile());
  // "All variables", and a selection whose key has gone, select everything.
  if (k <= 0 || !reg.OpenKeyReadOnly(LayoutKey(k))) {
    SelectAll(e.exInfo_GHG);
    if (stock) SelectAll(e.exInfo_an);
    SelectAll(e.exInfo_pdk);
    SelectAll(e.exInfo_pdk_L);
    e.ex_L_Data_include = true;
    return;
  }
  const auto list = [&reg](const char* name) { return TextToBoolList(reg.ReadString(name).value_or("")); };
  std::vector<bool> pdk = list("exInclude_pdk");
  // A selection without "Version" counts as build 93, which is below PaddockListBuild, so its
  // paddock flags get converted. An unreadable version gives -1 and is converted too.
  if (VersionBuild(reg.ReadString("Version").value_or(OldSelectionVersion)) < PaddockListBuild)
    pdk = ConvertOldPaddockList(std::move(pdk));
  TakeFlags(e.exInfo_GHG, list("exInclude_GHG"));
  if (stock) TakeFlags(e.exInfo_an, list("exInclude_an"));
  TakeFlags(e.exInfo_pdk, pdk);
  const bool swc = reg.ReadBool("exInclude_SWC").value_or(true);
  // One stored N flag drives both the NO3 and NH4 profile quantities. Ids outside
  // 0..ex_count_pdk_L are skipped by setProfile.
  const bool n = reg.ReadBool("exInclude_N").value_or(true);
  auto setProfile = [&e](Integer id, bool value) {
    if (id >= 0 && id <= e.ex_count_pdk_L) e.exInfo_pdk_L[static_cast<std::size_t>(id)]->exInclude = value;
  };
  setProfile(e.ex_id_pdk_water, swc);
  setProfile(e.ex_id_pdk_NO3, n);
  setProfile(e.ex_id_pdk_NH4, n);
  // The profile paddock defaults to 1 and is clamped to 1..MaxPaddocks, whatever was stored.
  e.ex_L_pdkNo = std::clamp<Integer>(reg.ReadInteger("ex_L_pdkNo").value_or(1), 1, MaxPaddocks);
  e.ex_L_Data_include = reg.ReadBool("ex_L_Data_include").value_or(true);
  reg.CloseKey();
}

void TxlExport::SaveSelection(Integer k) {
  const TVerdaExcelExport& e = xlExport;
  TSettingsRegistry reg(FOptions.RegistryFile());
  if (!reg.OpenKey(LayoutKey(k), true)) return;
  // Stamping the running version means a later ApplySelection reads the paddock list as is,
  // without conversion.
  reg.WriteString("Version", ProgramVersion().Text);
  reg.WriteString("exInclude_GHG", BoolListToText(Flags(e.exInfo_GHG)));
  const bool stock = e.KWsim()->ManOption() != moSP_Cut;
  reg.WriteString("exInclude_an", BoolListToText(stock ? Flags(e.exInfo_an) : std::vector<bool>(StockListLength, false)));
  reg.WriteString("exInclude_pdk", BoolListToText(Flags(e.exInfo_pdk)));
  auto profile = [&e](Integer id) {
    return id >= 0 && id <= e.ex_count_pdk_L && e.exInfo_pdk_L[static_cast<std::size_t>(id)]->exInclude;
  };
  // The N flag is taken from NO3 alone; ApplySelection then copies it to NH4 as well.
  reg.WriteBool("exInclude_SWC", profile(e.ex_id_pdk_water));
  reg.WriteBool("exInclude_N", profile(e.ex_id_pdk_NO3));
  reg.WriteInteger("ex_L_pdkNo", e.ex_L_pdkNo);
  reg.WriteBool("ex_L_Data_include", e.ex_L_Data_include);
  reg.CloseKey();
}

// The order matters: the current index is set before the list is saved, so the stored ex_current
// remembers the choice.
void TxlExport::ChooseSelection(Integer k) {
  ex_current = k;
  ApplySelection(k);
  SaveSelectionList();
}

TxlExport::TSaveOutcome TxlExport::SaveSelectionAs(const std::string& typed, std::string& message, Integer& existing) {
  const std::string name = Trimmed(typed);
  message.clear();
  existing = 0;
  if (name.empty()) {
    message = MsgEmptyProfileName;
    return TSaveOutcome::Refused;
  }
  if (SameText(name, AllVariablesName)) {
    message = std::string(AllVariablesName) + MsgCantOverwrite;
    return TSaveOutcome::Refused;
  }
  // A name clash is reported, not saved; the caller asks the user and then calls
  // OverwriteSelection with existing.
  for (Integer k = 1; k <= ex_count; ++k)
    if (SameText(name, ex_names[static_cast<std::size_t>(k)])) {
      existing = k;
      message = MsgOverwriteProfile;
      return TSaveOutcome::Exists;
    }
  // The new selection goes at index ex_count + 1. Its flags are stored before the list that names
  // it, and it becomes current.
  ++ex_count;
  ex_names.push_back(name);
  SaveSelection(ex_count);
  ex_current = ex_count;
  SaveSelectionList();
  return TSaveOutcome::Saved;
}

// Only the flags are rewritten here; ex_current changes in memory and the stored list is not
// saved.
void TxlExport::OverwriteSelection(Integer k) {
  SaveSelection(k);
  ex_current = k;
}

bool TxlExport::DeleteSelection(Integer k, std::string& message) {
  message.clear();
  if (k <= 0) {
    message = MsgCantDeleteAll;
    return false;
  }
  // An index past the list returns false with an empty message.
  if (k > ex_count) return false;
  {
    TSettingsRegistry reg(FOptions.RegistryFile());
    reg.DeleteKey(LayoutKey(k));
    // Later layout keys each move down one place, so key k again matches ex_names[k] after the
    // erase. The last name value is removed because SaveSelectionList only rewrites 1..ex_count.
    for (Integer j = k + 1; j <= ex_count; ++j) reg.MoveKey(LayoutKey(j), LayoutKey(j - 1));
    if (reg.OpenKey(ListKey(), true)) {
      reg.DeleteValue("ex_name" + std::to_string(ex_count));
      reg.CloseKey();
    }
  }
  ex_names.erase(ex_names.begin() + k);
  --ex_count;
  ex_current = 0;
  SaveSelectionList();
  // After deleting, the list is read back and "All variables" is applied and current.
  ReadSelectionList();
  ApplySelection(0);
  return true;
}

}  // namespace verda
