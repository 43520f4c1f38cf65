// The desktop program starts as the variant its command line names, else as the one its settings
// keep from the last start; the window is then that variant's throughout: settings key, file
// extension, caption, farm, and the rule for another variant's stock.
#include "ui/main/StartArguments.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <QTest>
#include <gtest/gtest.h>

#include "ScriptedPrompter.h"
#include "io/SettingsRegistry.h"
#include "ui/main/FrmVerda.h"

namespace verda::ui {
namespace {

namespace fs = std::filesystem;
using test::ScriptedPrompter;

fs::path Examples() { return fs::path(VERDA_TEST_DATA).parent_path().parent_path() / "examples"; }

class StartVariantTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(Store().parent_path());
    Folder = fs::temp_directory_path() / ("verda_start_" + std::to_string(::getpid()));
    fs::remove_all(Folder);
    fs::create_directories(Folder);
  }
  void TearDown() override {
    fs::remove_all(Folder);
    fs::remove_all(Store().parent_path());
  }
  static fs::path Store() { return TSettingsRegistry::DefaultFile(); }
  // The variant the settings keep, as the last window to close left it.
  static void KeepVariant(Integer variant) {
    TVDFrmOptions options(variant);
    options.SaveStartVariant();
  }

  ScriptedPrompter Prompter;
  fs::path Folder;
};

TEST_F(StartVariantTest, CommandLineAndSettingsChooseTheVariant) {
  struct Case {
    const char* Name;
    QStringList Args;
    Integer Kept;  // -1: the settings keep none
    Integer Variant;
    QStringList Files;
    bool Refused;
  };
  const std::vector<Case> cases{
      {"a first start is the RVS variant", {"verda"}, -1, 1, {}, false},
      {"--variant 2 with a file", {"verda", "--variant", "2", "farm.mvsx"}, -1, 2, {"farm.mvsx"}, false},
      {"the settings keep Milvera", {"verda", "farm.mvsx"}, 2, 2, {"farm.mvsx"}, false},
      {"--variant overrides the settings", {"verda", "--variant", "0"}, 2, 0, {}, false},
      {"a variant that does not exist", {"verda", "--variant", "3"}, -1, 1, {}, true},
      {"--variant without its number", {"verda", "--variant"}, -1, 1, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove_all(Store().parent_path());
    if (c.Kept >= 0) KeepVariant(c.Kept);
    const TStartArguments a = ReadStartArguments(c.Args, Store());
    EXPECT_EQ(a.Problem.isEmpty(), !c.Refused) << a.Problem.toStdString();
    if (!c.Refused) {
      EXPECT_EQ(a.Variant, c.Variant);
    }
    EXPECT_EQ(a.Files, c.Files);
  }
}

// "--variant 2" starts the window as Milvera: its settings key, extension, caption and a dairy farm
// of thirty paddocks; closing it keeps the variant, so the next plain start is Milvera again.
TEST_F(StartVariantTest, VariantTwoStartsTheWindowAsMilvera) {
  for (const QStringList& args : {QStringList{"verda", "--variant", "2"}, QStringList{"verda"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const TStartArguments a = ReadStartArguments(args, Store());
    ASSERT_TRUE(a.Problem.isEmpty());
    auto window = std::make_unique<TFrmVerda>(a.Variant, a.Files);
    TFrmVerda& w = *window;
    EXPECT_EQ(w.FrmOptions().ModelNo(), 2);
    EXPECT_EQ(w.FrmOptions().RegKey(), "\\Software\\Corvane\\vo5");
    EXPECT_EQ(w.windowTitle(), "Untitled - Milvera");
    EXPECT_EQ(w.KWsim().Model(), 2);
    EXPECT_EQ(w.KWsim().AnimalCat(), 3);
    EXPECT_EQ(w.KWsim().GetNoPaddocks(), 30);

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Prompter.ChooseFileNext(QString::fromStdString((Folder / ("farm" + std::to_string(args.size()) + ".mvsx")).string()));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Prompter.FileRequests.size(), 1u);
    EXPECT_EQ(Prompter.FileRequests.back().DefaultSuffix, "mvsx");
    EXPECT_TRUE(Prompter.FileRequests.back().Filter.contains("*.mvsx"));
    EXPECT_FALSE(Prompter.FileRequests.back().Filter.contains("*.rvsx"));
    Prompter.FileRequests.clear();
    window.reset();
  }
}

// An RVS file opened in the Milvera window: the farm is read, the stock is not, with the message
// naming the file's program.
TEST_F(StartVariantTest, AnotherVariantsFileKeepsTheStock) {
  fs::copy_file(Examples() / "default.rvsx", Folder / "farm.rvsx");
  fs::copy_file(Examples() / "AU_Dalby_fao56.txt", Folder / "AU_Dalby_fao56.txt");
  const TStartArguments a = ReadStartArguments({"verda", "--variant", "2"}, Store());
  TFrmVerda w(a.Variant);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  Prompter.ChooseFileNext(QString::fromStdString((Folder / "farm.rvsx").string()));
  QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(Prompter.Messages().size(), 1u);
  EXPECT_EQ(Prompter.Messages()[0].Kind, TMessageKind::Information);
  EXPECT_EQ(Prompter.Messages()[0].Text,
            "This is a simulation file for RVS Vavezed Izuvu.\n\rAnimal selection will not be read.");
  EXPECT_EQ(w.FileName(), QString::fromStdString((Folder / "farm.rvsx").string()));
  EXPECT_EQ(w.KWsim().AnimalCat(), 3);
  EXPECT_EQ(w.windowTitle(), "farm.rvsx - Milvera");
}

}  // namespace
}  // namespace verda::ui
