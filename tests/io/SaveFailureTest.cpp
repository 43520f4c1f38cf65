// Saves that cannot be written, into a full disk or a folder the user may not write: each reports
// the failure, keeps the previous file byte for byte and leaves no temporary file behind. The save
// runs in a child process so that its file-size limit or its dropped privileges end with it.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SimFileFixture.h"
#include "TestData.h"
#include "io/ParamSetFiles.h"
#include "io/SILOReader.h"
#include "io/VerdaExcelExport.h"
#include "io/xlExport.h"
#include "model/KWUtils.h"
#include "results/RunController.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

enum class TObstacle { FullDisk, ReadOnlyFolder };

// Runs save in a child process under the obstacle: a disk that takes no more than 64 bytes of any
// file, or a folder without write permission (as an unprivileged user when the tests run as root).
// True when the child's save reported failure.
bool SaveFailsInChild(TObstacle obstacle, const std::function<bool()>& save) {
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (obstacle == TObstacle::FullDisk) {
      std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
      const rlimit limit{64, 64};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    } else if (::geteuid() == 0) {
      const uid_t nobody = 65534;
      if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(3);
    }
    ::_exit(save() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SaveFailureTest : public test::SimFileFixture {
 protected:
  SaveFailureTest() : SimFileFixture("verda-savefail-") {}
  void SetUp() override {
    SimFileFixture::SetUp();
    work = dir / "work";
    fs::create_directories(work);
  }
  void TearDown() override {
    fs::permissions(work, fs::perms::owner_all, fs::perm_options::add);
    SimFileFixture::TearDown();
  }

  // The save fails under each obstacle; the previous file and the folder's listing stay as they were.
  void ExpectPreviousFileKept(const fs::path& file, const std::function<bool()>& save) {
    const std::string previous = "the user's previous file\n";
    std::ofstream(file, std::ios::binary) << previous;
    for (const TObstacle obstacle : {TObstacle::FullDisk, TObstacle::ReadOnlyFolder}) {
      SCOPED_TRACE(obstacle == TObstacle::FullDisk ? "full disk" : "read-only folder");
      if (obstacle == TObstacle::ReadOnlyFolder)
        fs::permissions(work, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
      EXPECT_TRUE(SaveFailsInChild(obstacle, save));
      fs::permissions(work, fs::perms::owner_all, fs::perm_options::add);
      EXPECT_EQ(Contents(file), previous);
      EXPECT_EQ(std::distance(fs::directory_iterator(work), {}), 1) << "a temporary file was left";
    }
    EXPECT_TRUE(save()) << "the same save succeeds without the obstacle";
    EXPECT_NE(Contents(file), previous);
  }

  fs::path work;  // the folder saved into
};

TEST_F(SaveFailureTest, SimulationFileReportsTheFailure) {
  TKWsim sim(1);
  const fs::path file = work / "farm.rvsx";
  ExpectPreviousFileKept(file, [&] {
    const TSimFileResult r = SaveSimulation(file, sim, *options, TClimateSource{});
    // The message says why: a write past the disk's room, or a folder the user may not write.
    const std::string prefix = "Unable to write the file: " + file.string();
    if (!r.Ok)
      return !(r.Messages.size() == 1 && (r.Messages[0] == prefix + " (File too large)" ||
                                          r.Messages[0] == prefix + " (Permission denied)"));
    return true;
  });
}

TEST_F(SaveFailureTest, ParameterSetFileReportsTheFailure) {
  const TKWPlant plant(1, 0);
  const fs::path file = work / "ryegrass.rvpl";
  ExpectPreviousFileKept(file, [&] { return SavePlantFile(file.string(), TFileProps{}, plant); });
}

TEST_F(SaveFailureTest, WorkbookExportReportsTheFailure) {
  TKWsim sim(1);
  TStorage storage;
  sim.SetManOption(moSP_Graze);
  TRunController run(sim, storage);
  const fs::path climate = test::FixtureDir() / ".." / ".." / "examples" / "AU_Dalby_fao56.txt";
  run.SetSILOClimate([&](TClimate& c) { return ReadSILOFile(c, climate); });
  run.SetRunDates({EncodeDate(1911, 1, 1), EncodeDate(1911, 12, 31)});
  ASSERT_TRUE(run.RunSimulation().Completed);

  TVerdaExcelExport engine;
  engine.SetFrmOptions(options.get());
  engine.SetKWsim(&sim);
  engine.SetStorage(&storage);
  const fs::path file = work / "results.xlsx";
  engine.SetOutputFile(file);
  TxlExport dialog(engine, *options);
  dialog.Prepare();
  ExpectPreviousFileKept(file, [&] { return dialog.RunExport() == 0; });
}

}  // namespace
}  // namespace verda
