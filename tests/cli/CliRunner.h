// Runs verda-cli as a user would, in a private temporary folder that is also its home, and
// compares files byte for byte before and after, for the table-driven command-line tests.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace verda::test {

struct TCliResult {
  int Exit = -1;
  std::string Out, Err;
  std::string Text() const { return Out + Err; }
};

class TCliFolder {
 public:
  TCliFolder();
  ~TCliFolder();
  TCliFolder(const TCliFolder&) = delete;
  TCliFolder& operator=(const TCliFolder&) = delete;

  const std::filesystem::path& Dir() const { return FDir; }
  std::filesystem::path operator/(const std::string& name) const { return FDir / name; }

  // Runs the program with the folder as working folder, home, and configuration and data folders.
  // Environment entries with an empty value are removed; stdoutPath, when given, receives the
  // standard output (for instance /dev/full); program, when given, is run instead of the built one;
  // interruptOn, when given, sends the program one SIGINT (Ctrl-C) as soon as its standard error
  // holds that text.
  TCliResult Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
                 const std::string& stdoutPath = {}, const std::string& program = {},
                 const std::string& interruptOn = {}) const;

  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  // Copies a file into the folder under a name.
  void Copy(const std::filesystem::path& from, const std::string& name) const;

 private:
  std::filesystem::path FDir;
};

// The bytes of named files of a folder, to compare after a command.
std::map<std::string, std::string> Snapshot(const TCliFolder& folder, const std::vector<std::string>& names);

std::filesystem::path ExamplesDir();

}  // namespace verda::test
