/*
 * Saves by writing a hidden temporary file next to the target, flushing it to disk and renaming it
 * over the target. Each step runs only if the previous one succeeded, and the first error number
 * is kept. On failure the temporary file is removed.
 */
#include "io/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace verda {

namespace {

bool Fail(std::string* why, int error) {
  if (why != nullptr) *why = std::strerror(error);
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string* why) {
  std::error_code ec;
  // A bare name has no parent, so the temporary file goes in the current folder; rename needs the
  // temporary file and the target on the same file system.
  const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder, ec);
  std::string name = ".";
  // For "plan.json" the template is ".plan.json.XXXXXX", and mkstemp replaces the X's in place,
  // which is why tmpl is a writable string.
  name.append(file.filename().string()).append(".XXXXXX");
  std::string tmpl = (folder / name).string();
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) return Fail(why, errno);
  // mkstemp makes the file private: give it the old file's permissions, or an ordinary file's.
  struct stat old {};
  const mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
  const char* p = contents.data();
  std::size_t left = contents.size();
  while (error == 0 && left > 0) {
    const ssize_t n = ::write(fd, p, left);
    // A write of 0 bytes would make this loop spin forever, so it is counted as an I/O error.
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // fsync runs before rename so the new name never points at data that is still only in memory.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // close runs even after an earlier error, so the descriptor is always released.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(tmpl.c_str(), file.c_str()) != 0) error = errno;
  if (error == 0) return true;
  std::remove(tmpl.c_str());
  return Fail(why, error);
}

}  // namespace verda
