#include "io/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace verda {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("verda-atomic-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
  }
  std::filesystem::path dir;
};

TEST_F(AtomicFileTest, ReplacesTheOldFileAndCreatesMissingFolders) {
  const auto file = dir / "a" / "b" / "sim.rvsx";
  ASSERT_TRUE(WriteFileAtomically(file, "first"));
  ASSERT_TRUE(WriteFileAtomically(file, "second"));
  EXPECT_EQ(Contents(file), "second");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

// A save that cannot finish reports false, leaves the previous file as it was and no temporary file.
TEST_F(AtomicFileTest, AFailedSaveKeepsThePreviousFile) {
  const auto blocker = dir / "plain-file";
  ASSERT_TRUE(WriteFileAtomically(blocker, "keep me"));
  EXPECT_FALSE(WriteFileAtomically(blocker / "inside.rvsx", "x"));  // the folder is a file
  EXPECT_EQ(Contents(blocker), "keep me");

  const auto target = dir / "target";
  std::filesystem::create_directories(target / "occupied");  // a folder cannot be replaced by a file
  EXPECT_FALSE(WriteFileAtomically(target, "x"));
  EXPECT_TRUE(std::filesystem::is_directory(target / "occupied"));
  EXPECT_EQ(Entries(), 2u);  // blocker and target only: no temporary file left behind
}

// A failed save says why, in the system's words.
TEST_F(AtomicFileTest, AFailedSaveSaysWhy) {
  const auto blocker = dir / "plain-file";
  ASSERT_TRUE(WriteFileAtomically(blocker, "keep me"));
  std::string why;
  EXPECT_FALSE(WriteFileAtomically(blocker / "inside.rvsx", "x", &why));
  EXPECT_EQ(why, "Not a directory");
  const auto target = dir / "target";
  std::filesystem::create_directories(target / "occupied");
  EXPECT_FALSE(WriteFileAtomically(target, "x", &why));
  EXPECT_EQ(why, "Is a directory");
}

// A file saved again keeps the permissions its owner gave it; a new file is an ordinary one.
TEST_F(AtomicFileTest, ASavedFileKeepsItsPermissions) {
  namespace fs = std::filesystem;
  const auto file = dir / "private.rvsx";
  ASSERT_TRUE(WriteFileAtomically(file, "first"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
  fs::permissions(file, fs::perms(0600));
  ASSERT_TRUE(WriteFileAtomically(file, "second"));
  EXPECT_EQ(Contents(file), "second");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
  fs::permissions(file, fs::perms(0664));
  ASSERT_TRUE(WriteFileAtomically(file, "third"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0664));
}

}  // namespace
}  // namespace verda
