// The per-user settings store: a tree of keys with typed named values (string, integer, Boolean
// stored as integer, float as 8 bytes of an IEEE double), kept in one JSON file written atomically.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace verda {

class TSettingsRegistry {
 public:
  // The store in $XDG_CONFIG_HOME/Corvane/registry.json (default ~/.config/...).
  TSettingsRegistry();
  explicit TSettingsRegistry(std::filesystem::path file);
  ~TSettingsRegistry();
  TSettingsRegistry(const TSettingsRegistry&) = delete;
  TSettingsRegistry& operator=(const TSettingsRegistry&) = delete;

  // The program's own store. Without a home or configuration folder it lies in a folder of the
  // shared temporary directory that belongs to the user alone; empty when none can be made.
  static std::filesystem::path DefaultFile();
  const std::filesystem::path& File() const { return FFile; }

  // A store opened for reading only is never written, created or set aside.
  void SetReadOnly(bool value) { FReadOnlyStore = value; }

  // Opens a key by its "\"-separated path; with create, missing keys are made; false when absent.
  bool OpenKey(const std::string& path, bool create);
  bool OpenKeyReadOnly(const std::string& path);
  // Saves any change and closes the open key.
  void CloseKey();

  bool KeyExists(const std::string& path);
  bool ValueExists(const std::string& name) const;

  // Readers return nothing when there is no open key, no such value or a value of another type.
  std::optional<std::string> ReadString(const std::string& name) const;
  std::optional<std::int32_t> ReadInteger(const std::string& name) const;
  std::optional<bool> ReadBool(const std::string& name) const;
  std::optional<double> ReadFloat(const std::string& name) const;

  // Readers in the callers' style: the field keeps its value when the value cannot be read.
  void Read(const std::string& name, std::string& field) const;
  void Read(const std::string& name, std::int32_t& field) const;
  void Read(const std::string& name, bool& field) const;
  void Read(const std::string& name, double& field) const;
  void Read(const std::string& name, float& field) const;

  bool WriteString(const std::string& name, const std::string& value);
  bool WriteInteger(const std::string& name, std::int32_t value);
  bool WriteBool(const std::string& name, bool value);
  bool WriteFloat(const std::string& name, double value);

  bool DeleteValue(const std::string& name);
  // Deletes a key with all its subkeys.
  bool DeleteKey(const std::string& path);
  // Moves a key with its contents to a new path; false when the source is missing or the target exists.
  bool MoveKey(const std::string& oldPath, const std::string& newPath);

  // Writes the store now when it has changed.
  void Flush();

 private:
  void Load();
  // Only the program's own store, a regular file, is set aside when damaged.
  bool SetAsideAllowed() const;
  nlohmann::json* Find(const std::string& path, bool create);
  const nlohmann::json* OpenValue(const std::string& name, const char* type) const;
  bool Write(const std::string& name, const char* type, nlohmann::json data);

  std::filesystem::path FFile;
  nlohmann::json FRoot;
  bool FLoaded = false;
  bool FDirty = false;
  bool FReadOnlyStore = false;
  // A store that could not be read and was left in place is never written over.
  bool FKeepFile = false;
  std::string FOpenPath;
  bool FOpen = false;
  bool FReadOnly = false;
};

}  // namespace verda
