#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TestData.h"
#include "fuzz/FuzzEntries.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

// The inputs kept from fuzzing each reader (seeds and every input that once crashed it) and the
// fuzzing corpus kept beside the fuzzing programs are read again through the fuzzing entry point:
// each must be refused or read, never crash or hang.
struct TFuzzedReader {
  const char* Folder;
  void (*Entry)(std::string_view);
};

class FuzzRegressionTest : public ::testing::TestWithParam<TFuzzedReader> {};

void ReplayFolder(const fs::path& folder, void (*entry)(std::string_view)) {
  for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
    SCOPED_TRACE(file.path().filename().string());
    std::ifstream in(file.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_NO_THROW(entry(bytes.str()));
  }
}

TEST_P(FuzzRegressionTest, KeptInputsAreReadWithoutCrashing) {
  const fs::path folder = test::FixtureDir() / "fuzz" / GetParam().Folder;
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  ReplayFolder(folder, GetParam().Entry);
}

TEST_P(FuzzRegressionTest, KeptCorpusIsReadWithoutCrashing) {
  const fs::path folder = test::FixtureDir().parent_path().parent_path() / "fuzz" / "corpus" / GetParam().Folder;
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  ReplayFolder(folder, GetParam().Entry);
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzRegressionTest,
                         ::testing::Values(TFuzzedReader{"silo", fuzz::ReadSILOBytes},
                                           TFuzzedReader{"paramsets", fuzz::ReadParamSetBytes},
                                           TFuzzedReader{"workbook", fuzz::ReadWorkbookBytes},
                                           TFuzzedReader{"settings", fuzz::ReadSettingsBytes},
                                           TFuzzedReader{"simfile", fuzz::ReadSimFileBytes}),
                         [](const ::testing::TestParamInfo<TFuzzedReader>& info) {
                           return std::string(info.param.Folder);
                         });

}  // namespace
}  // namespace verda
