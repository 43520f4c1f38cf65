// Every reader of outside input, fed a valid file cut short at every length of its first 64 bytes
// and at points through the rest of it (a truncated download, a half-copied file): each read ends
// in the reader's own result, and a refusal carries a message; nothing is thrown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "EnvGuard.h"
#include "TestData.h"
#include "WorkbookWriter.h"
#include "io/ExcelClimate.h"
#include "io/KWSimFileHandling.h"
#include "io/ParamSetFiles.h"
#include "io/SILOReader.h"
#include "io/SettingsRegistry.h"
#include "io/Workbook.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

struct TOutcome {
  bool Read = false;
  std::string Message;  // why the file was refused
};

struct TReader {
  const char* Name;
  fs::path Fixture;
  std::function<TOutcome(const fs::path&)> Read;
};

TOutcome ReadClimateWorkbook(const fs::path& file) {
  auto climate = std::make_unique<TClimate>();
  const TExcelLoadResult r = LoadExcelClimate(*climate, file, TClimateFileParamsExcel{});
  return {r.Loaded, r.Message};
}

TOutcome ReadSILO(const fs::path& file) {
  auto climate = std::make_unique<TClimate>();
  const TSILOLoadResult r = LoadSILOClimate(*climate, file);
  return {r.Loaded, r.Message};
}

TOutcome ReadSimulation(const fs::path& file) {
  TVDFrmOptions options(1);
  auto sim = std::make_unique<TKWsim>(1);
  TClimateSource climate;
  const TSimFileResult r = OpenSimulation(file, *sim, options, climate, false);
  return {r.Ok, r.Messages.empty() ? std::string() : r.Messages.front()};
}

TOutcome ReadWaterSet(const fs::path& file) {
  TKWwater water;
  water.SetDefs();  // as every component the program reads a set into
  TFileProps props;
  TOutcome out;
  out.Read = LoadWaterFile(file.string(), kwWaterElement, props, water, &out.Message);
  return out;
}

std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The settings store goes on from its defaults when it cannot read its file, and tells so on the
// standard error; the file is kept as it was (or set aside when it is the program's own store).
TOutcome ReadSettings(const fs::path& file) {
  const std::string before = FileText(file);
  TOutcome out;
  {
    TSettingsRegistry reg(file);
    out.Read = reg.OpenKeyReadOnly("\\Software\\Corvane\\rvs5") && reg.ReadString("Name").has_value();
  }
  if (!out.Read && (FileText(file) == before || fs::exists(file.string() + ".damaged"))) out.Message = "kept";
  return out;
}

class TruncatedInputTest : public ::testing::TestWithParam<TReader> {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempFolder("verda-truncated");
    data_ = std::make_unique<test::EnvGuard>("XDG_DATA_HOME", (dir_ / "data").c_str());
    config_ = std::make_unique<test::EnvGuard>("XDG_CONFIG_HOME", (dir_ / "config").c_str());
  }
  void TearDown() override {
    data_.reset();
    config_.reset();
    fs::remove_all(dir_);
  }

  fs::path dir_;
  std::unique_ptr<test::EnvGuard> data_, config_;
};

TEST_P(TruncatedInputTest, EveryCutIsReadOrRefusedWithAMessage) {
  const TReader& reader = GetParam();
  std::string bytes;
  {
    std::ifstream in(reader.Fixture, std::ios::binary);
    ASSERT_TRUE(in) << reader.Fixture;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(bytes.size(), 64u);
  ASSERT_TRUE(reader.Read(reader.Fixture).Read) << "the whole fixture must be readable";

  std::vector<std::size_t> cuts;
  for (std::size_t n = 0; n <= 64; ++n) cuts.push_back(n);
  for (std::size_t n = 65; n < bytes.size(); n += bytes.size() / 23 + 1) cuts.push_back(n);
  for (const std::size_t n : cuts) {
    SCOPED_TRACE(std::string(reader.Name) + " cut at " + std::to_string(n));
    const fs::path file = dir_ / ("cut" + std::to_string(n) + reader.Fixture.extension().string());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(n));
    TOutcome out;
    EXPECT_NO_THROW(out = reader.Read(file));
    if (!out.Read) {
      EXPECT_FALSE(out.Message.empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Readers, TruncatedInputTest,
    ::testing::Values(TReader{"xlsx", test::FixtureDir() / "climate_openpyxl.xlsx", ReadClimateWorkbook},
                      TReader{"ods", test::FixtureDir() / "climate_hand.ods", ReadClimateWorkbook},
                      TReader{"xls", test::FixtureDir() / "climate_biff8.xls", ReadClimateWorkbook},
                      TReader{"csv", test::FixtureDir() / "Site.csv", ReadClimateWorkbook},
                      TReader{"silo", test::FixtureDir() / "silo_small.txt", ReadSILO},
                      TReader{"simulation", test::FixtureDir() / ".." / ".." / "examples" / "default.rvsx",
                              ReadSimulation},
                      TReader{"paramset", test::FixtureDir() / "fuzz" / "paramsets" / "seed-water.xml", ReadWaterSet},
                      TReader{"settings", test::FixtureDir() / "fuzz" / "settings" / "seed-registry.json",
                              ReadSettings}),
    [](const ::testing::TestParamInfo<TReader>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace verda
