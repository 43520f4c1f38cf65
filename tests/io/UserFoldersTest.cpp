/*
 * Tests the path helpers for the user's folders. They find the documents and application-data
 * folders from HOME and the XDG variables, create nested folders, show paths inside the documents
 * folder under "My Documents", strip folder and extension from names, list files by a wildcard
 * mask and copy files. Environment changes go through EnvGuard: a value sets the variable and
 * nullptr removes it, and nested scopes change it for a part of a test. The fixture tests each
 * work in a folder named from the process id and the test name.
 */
#include "io/UserFolders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "io/EnvGuard.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

using test::EnvGuard;

class UserFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("verda-folders-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Parent folders are created first, so a file can go anywhere below the test folder.
  void Touch(const fs::path& p, const std::string& text = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  fs::path dir;
};

// The documents folder comes, in order, from XDG_DOCUMENTS_DIR, then from the user-dirs.dirs file
// below HOME/.config, then HOME/Documents; XDG_CONFIG_HOME is removed so that the file is looked
// for below HOME.
TEST_F(UserFoldersTest, DocumentsFolderFromEnvironmentUserDirsOrHome) {
  const std::string home = dir.string();
  EnvGuard h("HOME", home.c_str());
  EnvGuard c("XDG_CONFIG_HOME", nullptr);
  {
    EnvGuard d("XDG_DOCUMENTS_DIR", "/data/papers/");
    // The trailing slash of "/data/papers/" is dropped.
    EXPECT_EQ(DocumentsFolder(), "/data/papers");
  }
  EnvGuard d("XDG_DOCUMENTS_DIR", nullptr);
  EXPECT_EQ(DocumentsFolder(), home + "/Documents");
  // Only the XDG_DOCUMENTS_DIR line of the file is used, and its $HOME is replaced with HOME's
  // value.
  Touch(dir / ".config" / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(DocumentsFolder(), home + "/Dokumente");
  EnvGuard noHome("HOME", nullptr);
  // Without HOME the result is empty, although the user-dirs file still exists.
  EXPECT_EQ(DocumentsFolder(), "");
}

TEST_F(UserFoldersTest, ApplicationDataFolderAndItsCreation) {
  const std::string home = dir.string();
  EnvGuard h("HOME", home.c_str());
  {
    EnvGuard x("XDG_DATA_HOME", nullptr);
    // Without XDG_DATA_HOME the folder falls back to HOME/.local/share.
    EXPECT_EQ(ApplicationDataFolder(), home + "/.local/share");
    EnvGuard noHome("HOME", nullptr);
    EXPECT_EQ(ApplicationDataFolder(), "");
  }
  const std::string data = (dir / "data").string();
  EnvGuard x("XDG_DATA_HOME", data.c_str());
  EXPECT_EQ(ApplicationDataFolder(), data);
  // Both missing levels are created, and a trailing slash is accepted.
  EXPECT_TRUE(ForceFolders(data + "/Corvane/Verda/"));
  EXPECT_TRUE(FolderExists(data + "/Corvane/Verda"));
  Touch(dir / "plain");
  EXPECT_FALSE(ForceFolders((dir / "plain" / "below").string()));  // a file stands in the way
  EXPECT_FALSE(ForceFolders(""));
}

// A path is shortened only when it lies inside the documents folder: the prefix must match with
// case and must end at a path separator.
TEST(UserFolders, MyDocumentsDisplayName) {
  struct Case {
    const char* path;
    const char* shown;
  } cases[] = {
      {"/home/u/Documents/Farm/a.rvsx", "My Documents/Farm/a.rvsx"},
      {"/home/u/Documents/a.rvsx", "My Documents/a.rvsx"},
      {"/home/u/farms/a.rvsx", "/home/u/farms/a.rvsx"},
      {"/home/u/documents/a.rvsx", "/home/u/documents/a.rvsx"},  // compared with case
      {"/home/u/Documents2/a.rvsx", "/home/u/Documents2/a.rvsx"},  // a sibling, not inside
  };
  for (const Case& c : cases) EXPECT_EQ(MyDocumentsDisplayName(c.path, "/home/u/Documents"), c.shown) << c.path;
  // An empty documents folder leaves every path as it is.
  EXPECT_EQ(MyDocumentsDisplayName("/home/u/a.rvsx", ""), "/home/u/a.rvsx");
}

TEST(UserFolders, FileNameWithoutExt) {
  // Only the last extension is removed; a dot in a folder name does not count, and a name that is
  // only an extension gives an empty string.
  EXPECT_EQ(FileNameWithoutExt("/a/b/Ryegrass 2.plx"), "Ryegrass 2");
  EXPECT_EQ(FileNameWithoutExt("/a/b.d/Ryegrass"), "Ryegrass");
  EXPECT_EQ(FileNameWithoutExt("v1.2.plx"), "v1.2");
  EXPECT_EQ(FileNameWithoutExt("/a/.plx"), "");
}

TEST_F(UserFoldersTest, FilesMatchingMaskAndCopy) {
  Touch(dir / "Phalaris.plx");
  Touch(dir / "wheat.crx");
  Touch(dir / "old.plx.bak");
  Touch(dir / "Upper.PLX");
  fs::create_directories(dir / "folder.plx");
  auto files = FilesMatching(dir.string(), "*.plx");
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, std::vector<std::string>{(dir / "Phalaris.plx").string()});
  // "?" stands for a single character, so "?heat.*" matches wheat.crx.
  EXPECT_EQ(FilesMatching(dir.string(), "?heat.*").size(), 1u);
  // A missing folder gives an empty list, not an error.
  EXPECT_TRUE(FilesMatching((dir / "missing").string(), "*").empty());

  // The copy creates the missing "out" folder for its target.
  EXPECT_TRUE(CopyFileTo((dir / "wheat.crx").string(), (dir / "out" / "copy.crx").string()));
  std::ifstream in(dir / "out" / "copy.crx");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "x");
  // A copy from a missing source fails and leaves no target behind.
  EXPECT_FALSE(CopyFileTo((dir / "missing.crx").string(), (dir / "copy2.crx").string()));
  EXPECT_FALSE(FileExists((dir / "copy2.crx").string()));
  // FileExists is false for a folder, even one named like a file.
  EXPECT_FALSE(FileExists((dir / "folder.plx").string()));
}

}  // namespace
}  // namespace verda
