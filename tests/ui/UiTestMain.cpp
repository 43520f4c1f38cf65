// The window tests' main: a private home for the settings store and the parameter-set library, the
// offscreen platform unless another was chosen, and one QApplication for every test.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
  namespace fs = std::filesystem;
  const fs::path home = fs::temp_directory_path() / ("verda_ui_tests_" + std::to_string(::getpid()));
  fs::create_directories(home / "config");
  fs::create_directories(home / "data");
  fs::create_directories(home / "runtime");
  fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  fs::remove_all(home, ignored);
  return result;
}
