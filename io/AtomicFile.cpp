#include "io/AtomicFile.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace verda {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  std::error_code ec;
  const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder, ec);
  std::string name = ".";
  name.append(file.filename().string()).append(".XXXXXX");
  std::string tmpl = (folder / name).string();
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) return false;
  const char* p = contents.data();
  std::size_t left = contents.size();
  bool ok = true;
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) {
    // mkstemp makes the file private; give it the ordinary permissions of a user's file.
    ::chmod(tmpl.c_str(), 0644);
    ok = std::rename(tmpl.c_str(), file.c_str()) == 0;
  }
  if (!ok) std::remove(tmpl.c_str());
  return ok;
}

}  // namespace verda
