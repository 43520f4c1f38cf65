#include "io/SettingsRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace verda {
namespace {

class SettingsRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("verda-reg-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    file = dir / "registry.json";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir, file;
};

TEST_F(SettingsRegistryTest, TypedValuesSurviveReopening) {
  {
    TSettingsRegistry r(file);
    ASSERT_FALSE(r.OpenKey("\\Software\\Corvane\\rvs5", false));
    ASSERT_TRUE(r.OpenKey("\\Software\\Corvane\\rvs5", true));
    r.WriteString("Name", "Dalby");
    r.WriteInteger("Count", -7);
    r.WriteBool("Flag", true);
    r.WriteFloat("Scale", 0.1f);
    r.CloseKey();
  }
  TSettingsRegistry r(file);
  ASSERT_TRUE(r.OpenKeyReadOnly("\\software\\corvane\\RVS5"));
  EXPECT_EQ(r.ReadString("Name"), "Dalby");
  EXPECT_EQ(r.ReadInteger("Count"), -7);
  EXPECT_EQ(r.ReadBool("Flag"), true);
  EXPECT_EQ(r.ReadBool("Count"), true);  // any non-zero integer reads as true
  float single = 0;
  r.Read("Scale", single);
  EXPECT_EQ(single, 0.1f);  // widened to double on writing, rounded back to single on reading
  // A value of another type, or a missing one, leaves the field as it was.
  std::string s = "kept";
  r.Read("Count", s);
  EXPECT_EQ(s, "kept");
  std::int32_t i = 3;
  r.Read("Missing", i);
  EXPECT_EQ(i, 3);
  EXPECT_FALSE(r.WriteString("Name", "x"));  // read-only
}

TEST_F(SettingsRegistryTest, KeysDeleteAndMoveWithContents) {
  TSettingsRegistry r(file);
  ASSERT_TRUE(r.OpenKey("\\A\\B\\C", true));
  r.WriteInteger("v", 1);
  r.CloseKey();
  EXPECT_TRUE(r.KeyExists("\\A\\B"));
  EXPECT_TRUE(r.MoveKey("\\A\\B", "\\A\\D"));
  EXPECT_FALSE(r.KeyExists("\\A\\B\\C"));
  ASSERT_TRUE(r.OpenKey("\\A\\D\\C", false));
  EXPECT_EQ(r.ReadInteger("v"), 1);
  EXPECT_TRUE(r.DeleteValue("v"));
  EXPECT_FALSE(r.ValueExists("v"));
  r.CloseKey();
  EXPECT_TRUE(r.DeleteKey("\\A"));
  EXPECT_FALSE(r.KeyExists("\\A\\D\\C"));
}

TEST_F(SettingsRegistryTest, DamagedStoreReadsAsEmpty) {
  std::filesystem::create_directories(dir);
  std::ofstream(file) << "{not json";
  TSettingsRegistry r(file);
  EXPECT_FALSE(r.KeyExists("\\Software"));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
  ASSERT_TRUE(r.OpenKey("\\Software", true));
  EXPECT_TRUE(r.WriteInteger("x", 1));
  r.CloseKey();
  TSettingsRegistry again(file);
  ASSERT_TRUE(again.OpenKey("\\Software", false));
  EXPECT_EQ(again.ReadInteger("x"), 1);
}

}  // namespace
}  // namespace verda
