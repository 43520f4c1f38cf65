/*
 * Tests a settings store that keeps backslash key paths and typed values in a JSON file. Values
 * written under a key come back after the store is reopened, and keys move and delete together
 * with their subkeys and values. An unreadable file reads as an empty store. Only the program's
 * own store, found through XDG_CONFIG_HOME, is set aside as a ".damaged" copy when it is
 * unreadable; any other file stays as it was. Each test works in its own folder, which is removed
 * before and after the test.
 */
#include "io/SettingsRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "EnvGuard.h"

namespace verda {
namespace {

class SettingsRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the process id and the test name, so tests and parallel test runs
    // never share a store.
    dir = std::filesystem::temp_directory_path() /
          ("verda-reg-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removing the folder first clears anything a killed earlier run left behind; the store file
    // itself is only named here, so every test starts from a missing file.
    std::filesystem::remove_all(dir);
    file = dir / "registry.json";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir, file;
};

TEST_F(SettingsRegistryTest, TypedValuesSurviveReopening) {
  {
    TSettingsRegistry r(file);
    // Without the create flag, opening a key that is absent fails; with it, the whole path is
    // made, every level included.
    ASSERT_FALSE(r.OpenKey("\\Software\\Corvane\\rvs5", false));
    ASSERT_TRUE(r.OpenKey("\\Software\\Corvane\\rvs5", true));
    r.WriteString("Name", "Dalby");
    r.WriteInteger("Count", -7);
    r.WriteBool("Flag", true);
    r.WriteFloat("Scale", 0.1f);
    r.CloseKey();
  }
  // The inner block has ended the first store's life, so this second store reads only what reached
  // the file.
  TSettingsRegistry r(file);
  // The path is spelled in other letter cases than when it was written, and it still finds the
  // key: key names are matched without regard to case.
  ASSERT_TRUE(r.OpenKeyReadOnly("\\software\\corvane\\RVS5"));
  EXPECT_EQ(r.ReadString("Name"), "Dalby");
  EXPECT_EQ(r.ReadInteger("Count"), -7);
  EXPECT_EQ(r.ReadBool("Flag"), true);
  // "Count" holds the integer -7, and reading it as a bool gives true.
  EXPECT_EQ(r.ReadBool("Count"), true);  // any non-zero integer reads as true
  float single = 0;
  r.Read("Scale", single);
  EXPECT_EQ(single, 0.1f);  // widened to double on writing, rounded back to single on reading
  // A value of another type, or a missing one, leaves the field as it was.
  std::string s = "kept";
  // "Count" holds an integer, so reading it into a string leaves "kept" in place.
  r.Read("Count", s);
  EXPECT_EQ(s, "kept");
  std::int32_t i = 3;
  r.Read("Missing", i);
  EXPECT_EQ(i, 3);
  // The key was opened read-only, so the write is refused and returns false.
  EXPECT_FALSE(r.WriteString("Name", "x"));  // read-only
}

TEST_F(SettingsRegistryTest, KeysDeleteAndMoveWithContents) {
  TSettingsRegistry r(file);
  ASSERT_TRUE(r.OpenKey("\\A\\B\\C", true));
  r.WriteInteger("v", 1);
  r.CloseKey();
  EXPECT_TRUE(r.KeyExists("\\A\\B"));
  // Moving "\A\B" to "\A\D" carries the subkey C and its value "v" along, which the reads below
  // confirm.
  EXPECT_TRUE(r.MoveKey("\\A\\B", "\\A\\D"));
  EXPECT_FALSE(r.KeyExists("\\A\\B\\C"));
  ASSERT_TRUE(r.OpenKey("\\A\\D\\C", false));
  EXPECT_EQ(r.ReadInteger("v"), 1);
  EXPECT_TRUE(r.DeleteValue("v"));
  EXPECT_FALSE(r.ValueExists("v"));
  r.CloseKey();
  // Deleting "\A" also removes every key below it, down to "\A\D\C".
  EXPECT_TRUE(r.DeleteKey("\\A"));
  EXPECT_FALSE(r.KeyExists("\\A\\D\\C"));
}

TEST_F(SettingsRegistryTest, DamagedStoreReadsAsEmpty) {
  // The program's own store: the one of its configuration folder.
  const test::EnvGuard config("XDG_CONFIG_HOME", dir.c_str());
  file = TSettingsRegistry::DefaultFile();
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "{not json";
  // The file holds broken JSON, so the store opens as empty and the broken file is set aside
  // beside it under the ".damaged" suffix.
  TSettingsRegistry r(file);
  EXPECT_FALSE(r.KeyExists("\\Software"));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
  ASSERT_TRUE(r.OpenKey("\\Software", true));
  EXPECT_TRUE(r.WriteInteger("x", 1));
  r.CloseKey();
  // A fresh store reads the value the first one wrote, so writing after the set-aside produces a
  // readable file again.
  TSettingsRegistry again(file);
  ASSERT_TRUE(again.OpenKey("\\Software", false));
  EXPECT_EQ(again.ReadInteger("x"), 1);
}

// Only the program's own damaged store, a regular file, is set aside; any other file (a simulation
// named as the store, a store read only to be shown, a folder) is left as it is and never written.
TEST_F(SettingsRegistryTest, AnyOtherUnreadableStoreIsLeftAsItIs) {
  const test::EnvGuard config("XDG_CONFIG_HOME", (dir / "config").c_str());
  // Each row names a file, whether the store is switched to read-only, and whether a folder takes
  // the file's place.
  struct Row {
    const char* Name;
    std::filesystem::path File;
    bool ReadOnly;
    bool Folder;
  };
  const Row rows[] = {
      {"a file that is not the program's store", dir / "s.rvsx", false, false},
      {"the own store read only to be shown", TSettingsRegistry::DefaultFile(), true, false},
      {"a folder in the store's place", TSettingsRegistry::DefaultFile(), false, true},
  };
  // Each row begins by removing the whole test folder, so no file or folder from the previous row
  // remains.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(r.File.parent_path());
    if (r.Folder) std::filesystem::create_directories(r.File);
    else std::ofstream(r.File) << "<Verda/>";
    {
      // The inner block ends this store's life before the file is checked.
      TSettingsRegistry reg(r.File);
      reg.SetReadOnly(r.ReadOnly);
      EXPECT_FALSE(reg.KeyExists("\\Software"));
      // Opening with create still succeeds on these files, and the write goes ahead, yet the
      // checks below find the file unchanged.
      ASSERT_TRUE(reg.OpenKey("\\Software", true));
      reg.WriteInteger("x", 1);
      reg.CloseKey();
    }
    EXPECT_FALSE(std::filesystem::exists(r.File.string() + ".damaged"));
    if (!r.Folder) {
      std::ifstream in(r.File);
      // The file still holds exactly "<Verda/>", so neither the write nor the failed read changed
      // it.
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<Verda/>");
    }
  }
}

TEST_F(SettingsRegistryTest, WithoutHomeTheStoreIsInAFolderOfTheUserAlone) {
  // Passing nullptr removes the variable for the guard's lifetime, so DefaultFile has neither
  // XDG_CONFIG_HOME nor HOME to build on.
  const test::EnvGuard config("XDG_CONFIG_HOME", nullptr);
  const test::EnvGuard home("HOME", nullptr);
  const std::filesystem::path file = TSettingsRegistry::DefaultFile();
  ASSERT_FALSE(file.empty());
  // The store's grandparent is the folder made for the user; it must be neither the shared
  // temporary folder itself nor open to anyone but its owner, which means mode owner_all (0700)
  // exactly.
  const std::filesystem::path folder = file.parent_path().parent_path();
  EXPECT_NE(folder, std::filesystem::temp_directory_path());
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace verda
