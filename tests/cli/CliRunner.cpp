/*
 * Gives each command-line test a fresh temporary folder and runs the program there as a forked
 * child. Run sends the child's standard output and error to two hidden files in the folder, then
 * collects them with the exit status and deletes them. The destructor removes the folder and
 * everything in it.
 */
#include "cli/CliRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace verda::test {

namespace fs = std::filesystem;

TCliFolder::TCliFolder() {
  std::string pattern = (fs::temp_directory_path() / "verda-cli-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place and creates a folder with a unique name, which is why the
  // pattern is held in a writable string.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  FDir = pattern;
}

TCliFolder::~TCliFolder() {
  std::error_code ec;
  // Owner permissions are added back first so that files or folders a test made unreadable or
  // read-only can still be removed. Errors go to ec and are ignored, because a destructor that
  // throws would terminate the test run.
  fs::permissions(FDir, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(FDir, ec);
}

TCliResult TCliFolder::Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                           const std::string& stdoutPath, const std::string& program,
                           const std::string& interruptOn) const {
  const std::string path = program.empty() ? std::string(VERDA_CLI) : program;
  const fs::path out = FDir / ".stdout", err = FDir / ".stderr";
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Codes 126 and 127 mark a failed chdir or execv in the child, so these failures show up as
    // the exit status in the parent.
    if (::chdir(FDir.c_str()) != 0) ::_exit(126);
    std::map<std::string, std::string> vars{{"HOME", FDir.string()},
                                            {"XDG_CONFIG_HOME", (FDir / ".config").string()},
                                            {"XDG_DATA_HOME", (FDir / ".local").string()},
                                            {"XDG_DOCUMENTS_DIR", (FDir / "Documents").string()},
                                            {"QT_QPA_PLATFORM", "offscreen"}};
    for (const auto& [k, v] : env) vars[k] = v;
    // Entries of env override the defaults above. An empty value unsets the variable instead of
    // setting it to empty text.
    for (const auto& [k, v] : vars)
      if (v.empty()) ::unsetenv(k.c_str());
      else ::setenv(k.c_str(), v.c_str(), 1);
    const int o = ::open(stdoutPath.empty() ? out.c_str() : stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(o, 1);
    ::dup2(e, 2);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  // With no interruptOn the polling loop is skipped and the wait below blocks. Otherwise the loop
  // reads standard error every 2 ms. If the child exits first, waitpid with WNOHANG has already
  // filled status and no second wait is made.
  bool interrupted = interruptOn.empty();
  while (!interrupted && ::waitpid(pid, &status, WNOHANG) == 0) {
    if (Read(".stderr").find(interruptOn) != std::string::npos) {
      ::kill(pid, SIGINT);
      interrupted = true;
    } else {
      ::usleep(2000);
    }
  }
  if (interrupted) ::waitpid(pid, &status, 0);
  TCliResult r;
  // A child killed by a signal reports 128 plus the signal's number, so SIGINT (2) gives 130.
  r.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.Out = stdoutPath.empty() ? Read(".stdout") : std::string();
  r.Err = Read(".stderr");
  fs::remove(out);
  fs::remove(err);
  return r;
}

void TCliFolder::Write(const std::string& name, const std::string& bytes) const {
  fs::create_directories((FDir / name).parent_path());
  std::ofstream(FDir / name, std::ios::binary) << bytes;
}

std::string TCliFolder::Read(const std::string& name) const {
  std::ifstream in(FDir / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void TCliFolder::Copy(const fs::path& from, const std::string& name) const {
  fs::create_directories((FDir / name).parent_path());
  fs::copy_file(from, FDir / name, fs::copy_options::overwrite_existing);
}

std::map<std::string, std::string> Snapshot(const TCliFolder& folder, const std::vector<std::string>& names) {
  std::map<std::string, std::string> bytes;
  // A missing file maps to <absent>, so that it differs from an empty one.
  for (const std::string& n : names) bytes[n] = fs::exists(folder / n) ? folder.Read(n) : std::string("<absent>");
  return bytes;
}

fs::path ExamplesDir() { return fs::path(VERDA_SOURCE_DIR) / "examples"; }

}  // namespace verda::test
