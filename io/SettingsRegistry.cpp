/*
 * Keeps a per-user tree of settings keys in memory as JSON and writes it back to one file. Load
 * reads the file lazily on first use and checks that every key holds "keys" and "values" objects.
 * An unreadable file is renamed aside when it is the program's own default store; any other file
 * is left untouched and never written. Find walks paths split on "\" or "/" and matches names
 * without regard to case, optionally creating missing keys. OpenKey records only a path, and each
 * read or write walks that path again. Changes set a dirty flag, and Flush, called by CloseKey and
 * the destructor, rewrites the whole tree atomically.
 */
#include "io/SettingsRegistry.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "io/AtomicFile.h"

namespace verda {

namespace {

using nlohmann::json;

// Either separator splits the path and empty segments are dropped, so "\A\\B\" and "A/B" both give
// {"A","B"}. An empty path, or one of separators only, gives no parts, which Find takes to mean
// the root.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values; such
// bytes compare as the current locale lowers them.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Names of keys and values match without regard to case, as in the platform's store.
json* Child(json& object, const std::string& name) {
  // Linear scan returning the first match in the object's iteration order.
  for (auto it = object.begin(); it != object.end(); ++it)
    if (SameName(it.key(), name)) return &it.value();
  return nullptr;
}

const json* Child(const json& object, const std::string& name) {
  for (auto it = object.begin(); it != object.end(); ++it)
    if (SameName(it.key(), name)) return &it.value();
  return nullptr;
}

// The shape every key has; Find uses it for each key it creates and Load uses it for an empty
// root.
json NewKey() { return json{{"keys", json::object()}, {"values", json::object()}}; }

// Every key of the tree is an object holding the objects "keys" (its subkeys) and "values".
bool WellFormedTree(const json& root) {
  // Depth-first walk with an explicit stack, so a deeply nested file does not deepen the call
  // stack. Only the key structure is checked here; OpenValue rejects a malformed value entry when
  // it is read.
  std::vector<const json*> pending{&root};
  while (!pending.empty()) {
    const json& key = *pending.back();
    pending.pop_back();
    if (!key.is_object()) return false;
    const auto keys = key.find("keys");
    const auto values = key.find("values");
    if (keys == key.end() || values == key.end() || !keys->is_object() || !values->is_object()) return false;
    for (const json& subkey : *keys) pending.push_back(&subkey);
  }
  return true;
}

// A folder of the shared temporary directory that only this user can have made: created with
// owner-only access, or found as a real folder owned by the user with no access for others.
std::filesystem::path PrivateTempFolder() {
  std::error_code ec;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path(ec) / ("verda-" + std::to_string(::getuid()));
  ::mkdir(folder.c_str(), 0700);
  struct stat st {};
  // lstat does not follow a symlink, so a link at this name fails S_ISDIR. The mask 077 requires
  // that no group or other permission bits are set.
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
      (st.st_mode & 077) != 0)
    return {};
  return folder;
}

// Copies the double's 8 bytes in memory order and writes each byte as two lowercase hex digits,
// high nibble first, giving 16 characters. For example, 1.0 on a little-endian host gives
// "000000000000f03f".
std::string ToHex(double value) {
  unsigned char bytes[8];
  std::memcpy(bytes, &value, 8);
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (unsigned char b : bytes) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

// Inverse of ToHex; accepts either case of digit and returns nothing for any length other than 16
// or any non-hex character.
std::optional<double> FromHex(const std::string& s) {
  if (s.size() != 16) return std::nullopt;
  unsigned char bytes[8];
  for (int i = 0; i < 8; ++i) {
    auto nibble = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    const int hi = nibble(s[2 * i]), lo = nibble(s[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = static_cast<unsigned char>(hi * 16 + lo);
  }
  double v;
  std::memcpy(&v, bytes, 8);
  return v;
}

}  // namespace

// DefaultFile may be empty; Load then keeps the store in memory only.
TSettingsRegistry::TSettingsRegistry() : TSettingsRegistry(DefaultFile()) {}

TSettingsRegistry::TSettingsRegistry(std::filesystem::path file) : FFile(std::move(file)) {}

// Pending changes are written here; a failed write is not reported.
TSettingsRegistry::~TSettingsRegistry() { Flush(); }

std::filesystem::path TSettingsRegistry::DefaultFile() {
  std::filesystem::path base;
  // XDG_CONFIG_HOME is used only when it is absolute. A relative or empty value falls through to
  // HOME/.config, and then to the private temporary folder.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x != nullptr && *x == '/') {
    base = x;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0) {
    base = std::filesystem::path(home) / ".config";
  } else {
    base = PrivateTempFolder();
    if (base.empty()) return {};
  }
  return base / "Corvane" / "registry.json";
}

bool TSettingsRegistry::SetAsideAllowed() const {
  namespace fs = std::filesystem;
  std::error_code ec;
  // symlink_status means a symlink at the store's name is not a regular file here, so it is never
  // renamed.
  if (FReadOnlyStore || !fs::is_regular_file(fs::symlink_status(FFile, ec))) return false;
  const fs::path own = DefaultFile();
  // Both sides are made absolute and lexically normalised, so different spellings of the same path
  // match; symlinks in parent folders are not resolved.
  return !own.empty() && fs::absolute(FFile, ec).lexically_normal() == fs::absolute(own, ec).lexically_normal();
}

void TSettingsRegistry::Load() {
  // FLoaded is set before any parsing, so a failed load is not retried. FRoot starts as an empty
  // key, so callers work from defaults.
  if (FLoaded) return;
  FLoaded = true;
  FRoot = NewKey();
  std::error_code ec;
  if (FFile.empty()) {
    // Having no file means memory only; FKeepFile stops Flush from writing to an empty path.
    FKeepFile = true;
    return;
  }
  // A missing file is normal. FKeepFile stays false, so the first Flush creates the file.
  if (!std::filesystem::exists(FFile, ec)) return;
  bool good = false;
  if (std::filesystem::is_regular_file(FFile, ec)) {
    std::ifstream in(FFile, std::ios::binary);
    try {
      json j = json::parse(in);
      // A file that parses but lacks the key structure is treated the same as one that does not
      // parse.
      if (WellFormedTree(j)) {
        FRoot = std::move(j);
        good = true;
      }
    } catch (const std::exception&) {
      good = false;
    }
  }
  if (good) return;
  // Static, so the warning is printed at most once per process, across all registry instances.
  static bool told = false;
  // The program's own damaged store is set aside, not overwritten; any other file is left as it is
  // and never written over. Either way the program goes on from its defaults.
  if (!SetAsideAllowed()) {
    FKeepFile = true;
    if (!told) {
      told = true;
      std::cerr << "The settings file " << FFile.string()
                << " could not be read; it is left as it is and the default settings are used.\n";
    }
    return;
  }
  const std::filesystem::path aside = FFile.string() + ".damaged";
  // Rename errors go to ec and are only reported. FKeepFile stays false, so the next Flush writes
  // a fresh store under the original name.
  std::filesystem::rename(FFile, aside, ec);
  if (!told) {
    told = true;
    std::cerr << "The settings file " << FFile.string() << " could not be read; ";
    if (ec)
      std::cerr << "it could not be set aside as " << aside.string() << " (" << ec.message() << ")";
    else
      std::cerr << "it was set aside as " << aside.string();
    std::cerr << " and the default settings are used.\n";
  }
}

// Each part is looked up among the current key's subkeys. With create, a missing part is added
// under the spelling given and the store is marked dirty. No parts returns the root.
json* TSettingsRegistry::Find(const std::string& path, bool create) {
  Load();
  json* node = &FRoot;
  for (const std::string& part : SplitPath(path)) {
    json& keys = (*node)["keys"];
    json* next = Child(keys, part);
    if (next == nullptr) {
      if (!create) return nullptr;
      keys[part] = NewKey();
      next = &keys[part];
      FDirty = true;
    }
    node = next;
  }
  return node;
}

bool TSettingsRegistry::OpenKey(const std::string& path, bool create) {
  // Flushes the changes made under the previous key before switching.
  CloseKey();
  if (Find(path, create) == nullptr) return false;
  // Only the path is kept. If the key is deleted while open, later reads return nothing and writes
  // fail.
  FOpenPath = path;
  FOpen = true;
  FReadOnly = false;
  return true;
}

bool TSettingsRegistry::OpenKeyReadOnly(const std::string& path) {
  CloseKey();
  if (Find(path, false) == nullptr) return false;
  FOpenPath = path;
  FOpen = true;
  FReadOnly = true;
  return true;
}

void TSettingsRegistry::CloseKey() {
  Flush();
  FOpen = false;
  FOpenPath.clear();
}

// Loads the store if needed but never creates keys.
bool TSettingsRegistry::KeyExists(const std::string& path) { return Find(path, false) != nullptr; }

bool TSettingsRegistry::ValueExists(const std::string& name) const {
  return OpenValue(name, nullptr) != nullptr;
}

const json* TSettingsRegistry::OpenValue(const std::string& name, const char* type) const {
  if (!FOpen) return nullptr;
  // This const walk relies on every key having "keys" and "values", which Load's check and NewKey
  // guarantee.
  const json* node = &FRoot;
  for (const std::string& part : SplitPath(FOpenPath)) {
    node = Child((*node)["keys"], part);
    if (node == nullptr) return nullptr;
  }
  const json* v = Child((*node)["values"], name);
  // A null type matches any type, which is how ValueExists uses it.
  if (v == nullptr || !v->is_object() || !v->contains("type") || !v->contains("data")) return nullptr;
  if (type != nullptr && (*v)["type"] != type) return nullptr;
  return &(*v)["data"];
}

std::optional<std::string> TSettingsRegistry::ReadString(const std::string& name) const {
  const json* d = OpenValue(name, "string");
  if (d == nullptr || !d->is_string()) return std::nullopt;
  return d->get<std::string>();
}

std::optional<std::int32_t> TSettingsRegistry::ReadInteger(const std::string& name) const {
  const json* d = OpenValue(name, "integer");
  if (d == nullptr || !d->is_number_integer()) return std::nullopt;
  // Read as 64 bits so that out-of-range data, e.g. 3000000000, gives nothing instead of wrapping.
  const auto v = d->get<std::int64_t>();
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::optional<bool> TSettingsRegistry::ReadBool(const std::string& name) const {
  // Booleans are integer entries, and any non-zero value is true; for example, 2 reads as true.
  const auto v = ReadInteger(name);
  if (!v) return std::nullopt;
  return *v != 0;
}

std::optional<double> TSettingsRegistry::ReadFloat(const std::string& name) const {
  // Floats are "binary" entries holding ToHex's 16 hex digits.
  const json* d = OpenValue(name, "binary");
  if (d == nullptr || !d->is_string()) return std::nullopt;
  return FromHex(d->get<std::string>());
}

// The field is assigned only on success, so callers set defaults first.
void TSettingsRegistry::Read(const std::string& name, std::string& field) const {
  if (auto v = ReadString(name)) field = *v;
}
void TSettingsRegistry::Read(const std::string& name, std::int32_t& field) const {
  if (auto v = ReadInteger(name)) field = *v;
}
void TSettingsRegistry::Read(const std::string& name, bool& field) const {
  if (auto v = ReadBool(name)) field = *v;
}
void TSettingsRegistry::Read(const std::string& name, double& field) const {
  if (auto v = ReadFloat(name)) field = *v;
}
void TSettingsRegistry::Read(const std::string& name, float& field) const {
  if (auto v = ReadFloat(name)) field = static_cast<float>(*v);
}

bool TSettingsRegistry::Write(const std::string& name, const char* type, json data) {
  // Fails without an open key, or when the key was opened read-only.
  if (!FOpen || FReadOnly) return false;
  json* node = Find(FOpenPath, false);
  if (node == nullptr) return false;
  json& values = (*node)["values"];
  json* existing = Child(values, name);
  json entry{{"type", type}, {"data", std::move(data)}};
  // A name matching in another case is replaced in place and keeps its stored spelling. For
  // example, writing "Width" over "width" leaves the key "width".
  if (existing != nullptr) {
    *existing = std::move(entry);
  } else {
    values[name] = std::move(entry);
  }
  FDirty = true;
  return true;
}

bool TSettingsRegistry::WriteString(const std::string& name, const std::string& value) {
  return Write(name, "string", value);
}
bool TSettingsRegistry::WriteInteger(const std::string& name, std::int32_t value) {
  return Write(name, "integer", value);
}
bool TSettingsRegistry::WriteBool(const std::string& name, bool value) {
  // Stored as 1 or 0 under "integer", so ReadInteger reads it too.
  return Write(name, "integer", value ? 1 : 0);
}
bool TSettingsRegistry::WriteFloat(const std::string& name, double value) {
  return Write(name, "binary", ToHex(value));
}

bool TSettingsRegistry::DeleteValue(const std::string& name) {
  if (!FOpen || FReadOnly) return false;
  json* node = Find(FOpenPath, false);
  if (node == nullptr) return false;
  json& values = (*node)["values"];
  // Returns right after erase because the iterator is no longer valid.
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (SameName(it.key(), name)) {
      values.erase(it);
      FDirty = true;
      return true;
    }
  }
  return false;
}

bool TSettingsRegistry::DeleteKey(const std::string& path) {
  std::vector<std::string> parts = SplitPath(path);
  if (parts.empty()) return false;
  const std::string last = parts.back();
  parts.pop_back();
  std::string parentPath;
  // Rebuilds the parent path with "\"; for example, "A/B/C" gives parent "\A\B" and last part "C".
  // No open key is needed, and the open path is not changed.
  for (const auto& p : parts) parentPath += "\\" + p;
  json* parent = Find(parentPath, false);
  if (parent == nullptr) return false;
  json& keys = (*parent)["keys"];
  for (auto it = keys.begin(); it != keys.end(); ++it) {
    if (SameName(it.key(), last)) {
      keys.erase(it);
      FDirty = true;
      return true;
    }
  }
  return false;
}

bool TSettingsRegistry::MoveKey(const std::string& oldPath, const std::string& newPath) {
  json* source = Find(oldPath, false);
  if (source == nullptr || Find(newPath, false) != nullptr) return false;
  // The subtree is copied first because source points into the tree that DeleteKey erases.
  json copy = *source;
  DeleteKey(oldPath);
  // create also makes missing parents of the new path; for example, a move to "X\Y" creates "X".
  json* target = Find(newPath, true);
  *target = std::move(copy);
  FDirty = true;
  return true;
}

void TSettingsRegistry::Flush() {
  if (!FDirty || FReadOnlyStore || FKeepFile) return;
  // dump(1) indents by one space. FDirty stays set when the write fails, so a later Flush retries.
  if (WriteFileAtomically(FFile, FRoot.dump(1))) FDirty = false;
}

}  // namespace verda
