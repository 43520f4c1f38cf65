/*
 * Prepares the environment and then creates one process-wide QGuiApplication on demand. The
 * environment has to be set first, because Qt reads the platform choice and the runtime folder
 * when the application starts.
 */
#include "graph/GuiApplication.h"

#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>

namespace verda::graph {

namespace {

bool Set(const char* name) {
  const char* v = std::getenv(name);
  // An empty variable counts as unset.
  return v != nullptr && *v != '\0';
}

}  // namespace

void ChoosePlatformFromEnvironment() {
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Without a session (a terminal or CI job) the toolkit wants a private runtime folder of its own.
  if (!Set("XDG_RUNTIME_DIR")) {
    const std::string dir = "/tmp/runtime-verda-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    struct stat st {};
    // The folder is used only if it is a directory owned by this user with no group or other
    // permissions, so a folder made beforehand by another user is not taken.
    if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0)
      setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
}

void EnsureGuiApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  ChoosePlatformFromEnvironment();
  // argc and argv are static because QGuiApplication keeps references to them for its whole
  // lifetime. The static application lives until the process exits.
  static int argc = 1;
  static char name[] = "verda";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

}  // namespace verda::graph
