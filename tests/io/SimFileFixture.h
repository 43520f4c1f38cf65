// A test fixture for simulation files: a private temporary folder that also holds the user's
// parameter-set library and settings, and the options object of the running variant.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "EnvGuard.h"
#include "io/KWSimFileHandling.h"

namespace verda::test {

class SimFileFixture : public ::testing::Test {
 protected:
  explicit SimFileFixture(std::string folder) : folder_(std::move(folder)) {}
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / (folder_ + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    data = std::make_unique<EnvGuard>("XDG_DATA_HOME", (dir / "data").c_str());
    config = std::make_unique<EnvGuard>("XDG_CONFIG_HOME", (dir / "config").c_str());
    options = std::make_unique<TVDFrmOptions>(1);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  std::unique_ptr<EnvGuard> data, config;
  std::unique_ptr<TVDFrmOptions> options;

 private:
  std::string folder_;
};

}  // namespace verda::test
