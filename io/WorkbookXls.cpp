// Reads a legacy binary workbook (xls) through the reader program verda-xls-reader, started with
// posix_spawn for every file: it reads the file with libfreexl and sends the whole workbook back
// through a pipe, so a damaged file that upsets the library ends that process, never the program.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <system_error>

#include "io/WorkbookSources.h"
#include "io/XlsMessage.h"

extern char** environ;

namespace verda {

namespace {

constexpr const char* ReaderName = "verda-xls-reader";
constexpr const char* MsgNoReader = "the reader of legacy workbooks (verda-xls-reader) cannot be started";

bool IsProgram(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

// Closes a descriptor once, whatever way the function that holds it ends.
class TDescriptor {
 public:
  explicit TDescriptor(int fd = -1) : FFd(fd) {}
  ~TDescriptor() { Close(); }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return FFd; }
  void Close() {
    if (FFd >= 0) ::close(FFd);
    FFd = -1;
  }

 private:
  int FFd;
};

// The reader's standard output is the pipe, its standard input empty; it inherits no other
// descriptor, and its signals are the defaults whatever the program's threads block or ignore.
bool Spawn(const std::filesystem::path& reader, const std::filesystem::path& fileName, int output, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (::posix_spawn_file_actions_init(&actions) != 0) return false;
  if (::posix_spawnattr_init(&attributes) != 0) {
    ::posix_spawn_file_actions_destroy(&actions);
    return false;
  }
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  std::string readerText = reader.string(), fileText = fileName.string();
  char* argv[] = {readerText.data(), fileText.data(), nullptr};
  const bool ok = ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
                  ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO) == 0 &&
                  ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0 &&
                  ::posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
                  ::posix_spawnattr_setsigdefault(&attributes, &all) == 0 &&
                  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0 &&
                  ::posix_spawn(&pid, readerText.c_str(), &actions, &attributes, argv, environ) == 0;
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
  return ok;
}

// Everything the reader writes, up to the end of its output.
void ReadAll(int fd, std::string& message) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    message.append(buffer, static_cast<std::size_t>(n));
  }
}

// True when the reader ran to its end and said it sent its whole message.
bool WaitForReader(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The workbook as the reader sent it: every sheet already in memory.
class TXlsSource final : public TWorkbookSource {
 public:
  explicit TXlsSource(TXlsBook book) : FBook(std::move(book)) {
    for (const TWorksheet& s : FBook.Sheets) FNames.push_back(s.Name());
  }
  const std::vector<std::string>& SheetNames() const override { return FNames; }
  bool ReadSheet(std::size_t index, TWorksheet& sheet, std::string& error) const override {
    if (index >= FBook.Sheets.size() || !FBook.Errors[index].empty()) {
      error = index < FBook.Errors.size() ? FBook.Errors[index] : "the worksheet is damaged";
      return false;
    }
    sheet = FBook.Sheets[index];
    return true;
  }

 private:
  TXlsBook FBook;
  std::vector<std::string> FNames;
};

}  // namespace

std::filesystem::path XlsReaderProgram() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && IsProgram(self.parent_path() / ReaderName)) return self.parent_path() / ReaderName;
#ifdef VERDA_XLS_READER_BUILD_PATH
  if (IsProgram(VERDA_XLS_READER_BUILD_PATH)) return VERDA_XLS_READER_BUILD_PATH;
#endif
  return {};
}

std::unique_ptr<TWorkbookSource> OpenXlsSource(const std::filesystem::path& fileName, std::string& error,
                                               const std::filesystem::path& reader) {
  int fds[2];
  if (reader.empty() || ::pipe2(fds, O_CLOEXEC) != 0) {
    error = MsgNoReader;
    return nullptr;
  }
  TDescriptor in(fds[0]), out(fds[1]);
  pid_t pid = 0;
  if (!Spawn(reader, fileName, out.Get(), pid)) {
    error = MsgNoReader;
    return nullptr;
  }
  out.Close();
  // The reader is waited for whatever happens here: closing the pipe early ends its writing.
  std::string message;
  bool whole = true;
  try {
    ReadAll(in.Get(), message);
  } catch (const std::bad_alloc&) {
    whole = false;
  }
  in.Close();
  if (!WaitForReader(pid) || !whole) {
    error = XlsDamagedReason;
    return nullptr;
  }
  TXlsBook book;
  if (!DecodeXlsMessage(message, book, error)) return nullptr;
  return std::make_unique<TXlsSource>(std::move(book));
}

}  // namespace verda
