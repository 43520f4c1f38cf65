// A temporary data folder holding the parameter set library, and sets with awkward values, for the
// parameter set file tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "io/EnvGuard.h"
#include "io/ParamSetFilesLibrary.h"

namespace verda::test {

namespace fs = std::filesystem;

class LibraryFolder : public ::testing::Test {
 protected:
  // The folder name joins the process id and test name so concurrent runs do not collide, and any
  // leftover is removed first. XDG_DATA_HOME is pointed into it before the options are built, so
  // the options see the temporary data folder.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("verda-paramsets-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    data.emplace("XDG_DATA_HOME", (dir / "data").c_str());
    options.emplace(1);
    folder = options->UserFilePath();
  }
  // Reverse of SetUp: the options go before the environment variable is restored, and the folder
  // is removed last.
  void TearDown() override {
    options.reset();
    data.reset();
    fs::remove_all(dir);
  }
  static TFileProps Props(const std::string& stamp, const std::string& version = "5.7.0.200") {
    return TFileProps{"RVS", version, "tester", stamp};
  }
  // Whole file as bytes; yields "" if the file cannot be opened.
  static std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir;
  std::string folder;
  std::optional<EnvGuard> data;
  std::optional<TVDFrmOptions> options;
};

// A user-defined perennial ryegrass set with values that need all fifteen digits.
inline TKWPlant AwkwardPlant(const std::string& name) {
  // Type 7 and later made user-defined; the values below have no short decimal form.
  TKWPlant plant(7, pkPasture);
  MakeUserSet(plant, name);
  TPlantParams p = plant.Params();
  p.Wsh_0 = 0.1f;
  p.k_light = 0.123456789f;
  p.sigma_ref = 1.0f / 3.0f;
  p.lam_nu[csNH4] = 1.234567e-7f;
  p.fNu_remob[elN] = 0.7071068f;
  p.GrazePref_live = 1.75f;
  p.transp_loops = 4;
  p.CutProRata = false;
  p.vernalize = true;
  p.mn_anthesis = 11;
  plant.SetParams(p);
  TPleaf_Params leaf = plant.Leaf().Params();
  leaf.Pm_ref = 23.456789f;
  leaf.Q10_Rd = 2.0f / 7.0f;
  plant.SetLeafParams(leaf);
  plant.SetNotes("Grown on the river flats");
  plant.SetLegume(true);
  return plant;
}

// SetDefs is applied after construction to give the water set its default values.
inline TKWwater DefaultWater(Integer type) {
  TKWwater w(type);
  w.SetDefs();
  return w;
}

}  // namespace verda::test
