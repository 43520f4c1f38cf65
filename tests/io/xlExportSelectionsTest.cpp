#include "io/xlExport.h"

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

#include "EnvGuard.h"
#include "io/ProgramVersion.h"
#include "io/SettingsRegistry.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

const std::string SelKey = "\\Software\\Corvane\\rvs5\\Export selection";
std::string LayoutKey(int k) { return SelKey + "\\exLayout" + std::to_string(k); }

std::vector<bool> Flags(const TexInfoList& list) {
  std::vector<bool> f;
  for (const auto& q : list) f.push_back(q->exInclude);
  return f;
}

// The export dialog's selections over a grazing farm (so the stock list exists), with its own store.
class xlExportSelectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("verda-xlsel-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    data.emplace("XDG_DATA_HOME", (dir / "data").c_str());
    options = std::make_unique<TVDFrmOptions>(1);
    options->SetRegistryFile(dir / "registry.json");
    sim->SetManOption(moSP_Graze);
    dialog = Open();
  }
  void TearDown() override {
    dialog.reset();
    fs::remove_all(dir);
  }
  // A freshly opened dialog, as each opening of the window makes one.
  std::unique_ptr<TxlExport> Open() {
    engine = std::make_unique<TVerdaExcelExport>();
    engine->SetKWsim(sim.get());
    engine->SetFrmOptions(options.get());
    auto d = std::make_unique<TxlExport>(*engine, *options);
    d->Prepare();
    return d;
  }
  TSettingsRegistry Registry() { return TSettingsRegistry(dir / "registry.json"); }
  std::string ReadText(const std::string& key, const std::string& name) {
    TSettingsRegistry reg(dir / "registry.json");
    if (!reg.OpenKeyReadOnly(key)) return "<no key>";
    return reg.ReadString(name).value_or("<no value>");
  }

  fs::path dir;
  std::optional<test::EnvGuard> data;
  std::unique_ptr<TVDFrmOptions> options;
  std::unique_ptr<TKWsim> sim = std::make_unique<TKWsim>(1);
  std::unique_ptr<TVerdaExcelExport> engine;
  std::unique_ptr<TxlExport> dialog;
};

// A selection saved under a name with spaces round it comes back, flag for flag, in a dialog
// opened later; "All variables" selects everything again.
TEST_F(xlExportSelectionsTest, SavedSelectionRoundTrip) {
  ASSERT_EQ(engine->exInfo_an.size(), 22u);
  engine->exInfo_GHG[3]->exInclude = false;
  engine->exInfo_an[0]->exInclude = false;
  engine->exInfo_pdk[5]->exInclude = false;
  engine->exInfo_pdk[118]->exInclude = false;
  engine->exInfo_pdk_L[engine->ex_id_pdk_NO3]->exInclude = false;
  engine->exInfo_pdk_L[engine->ex_id_pdk_NH4]->exInclude = false;
  engine->ex_L_pdkNo = 3;
  engine->ex_L_Data_include = false;
  const auto ghg = Flags(engine->exInfo_GHG), an = Flags(engine->exInfo_an), pdk = Flags(engine->exInfo_pdk),
             soil = Flags(engine->exInfo_pdk_L);
  std::string message;
  Integer existing = -1;
  ASSERT_EQ(dialog->SaveSelectionAs("  Spring ", message, existing), TxlExport::TSaveOutcome::Saved);
  EXPECT_EQ(dialog->ex_names, (std::vector<std::string>{"All variables", "Spring"}));
  EXPECT_EQ(dialog->ex_current, 1);
  EXPECT_EQ(ReadText(SelKey, "ex_name1"), "Spring");
  EXPECT_EQ(ReadText(LayoutKey(1), "Version"), ProgramVersion().Text);
  EXPECT_EQ(ReadText(LayoutKey(1), "exInclude_GHG"), "18;1;1;1;0;1;1;1;1;1;1;1;1;1;1;1;1;1;1;");

  dialog = Open();
  EXPECT_EQ(dialog->ex_current, 1);
  EXPECT_EQ(Flags(engine->exInfo_GHG), ghg);
  EXPECT_EQ(Flags(engine->exInfo_an), an);
  EXPECT_EQ(Flags(engine->exInfo_pdk), pdk);
  EXPECT_EQ(Flags(engine->exInfo_pdk_L), soil);
  EXPECT_EQ(engine->ex_L_pdkNo, 3);
  EXPECT_FALSE(engine->ex_L_Data_include);

  dialog->ChooseSelection(0);
  for (const auto* list : {&engine->exInfo_GHG, &engine->exInfo_an, &engine->exInfo_pdk, &engine->exInfo_pdk_L})
    EXPECT_EQ(Flags(*list), std::vector<bool>(list->size(), true));
  EXPECT_TRUE(engine->ex_L_Data_include);
  EXPECT_EQ(Open()->ex_current, 0);  // the choice is remembered
}

// In a cutting trial the stock list is stored all unselected and left alone when applied.
TEST_F(xlExportSelectionsTest, CuttingTrialStoresNoStock) {
  sim->SetManOption(moSP_Cut);
  dialog = Open();
  EXPECT_TRUE(engine->exInfo_an.empty());
  std::string message;
  Integer existing = 0;
  ASSERT_EQ(dialog->SaveSelectionAs("Cut", message, existing), TxlExport::TSaveOutcome::Saved);
  EXPECT_EQ(ReadText(LayoutKey(1), "exInclude_an"), "22;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
  sim->SetManOption(moSP_Graze);
  dialog = Open();
  EXPECT_EQ(Flags(engine->exInfo_an), std::vector<bool>(22, false));
}

// A paddock list saved before build 94 (or without a version) gains three unselected entries at
// position 3 and one at position 19; from build 94 on it is read as stored. Only "1" counts as
// true, and entries beyond a short stored list are selected.
TEST_F(xlExportSelectionsTest, OldPaddockListsAreConverted) {
  std::vector<bool> stored;
  for (int i = 0; i < 115; ++i) stored.push_back(i % 3 != 0);
  struct Case {
    const char* version;  // nullptr: no "Version" value
    bool converted;
  };
  for (const Case c : {Case{nullptr, true}, Case{"5.1.16.93", true}, Case{"5.2.1.94", false}, Case{"5.7.0.200", false}}) {
    {
      TSettingsRegistry reg = Registry();
      ASSERT_TRUE(reg.OpenKey(LayoutKey(1), true));
      if (c.version != nullptr) reg.WriteString("Version", c.version);
      reg.WriteString("exInclude_pdk", BoolListToText(stored));
      reg.WriteString("exInclude_GHG", "2;1;2;");
      reg.CloseKey();
      if (c.version == nullptr) {
        ASSERT_TRUE(reg.OpenKey(LayoutKey(1), false));
        reg.DeleteValue("Version");
        reg.CloseKey();
      }
    }
    dialog->ApplySelection(1);
    const auto flags = Flags(engine->exInfo_pdk);
    ASSERT_EQ(flags.size(), 119u);
    std::vector<bool> expected = stored;
    if (c.converted) {
      expected.insert(expected.begin() + 3, 3, false);
      expected.insert(expected.begin() + 19, false);
    }
    expected.resize(119, true);
    EXPECT_EQ(flags, expected) << (c.version ? c.version : "no version");
    if (c.converted) {
      EXPECT_EQ(flags[2], stored[2]);
      EXPECT_FALSE(flags[3] || flags[4] || flags[5] || flags[19]);
      EXPECT_EQ(flags[6], stored[3]);
      EXPECT_EQ(flags[18], stored[15]);
      EXPECT_EQ(flags[20], stored[16]);
      EXPECT_EQ(flags[118], stored[114]);
    }
    const auto ghg = Flags(engine->exInfo_GHG);
    EXPECT_TRUE(ghg[0]);
    EXPECT_FALSE(ghg[1]);
    EXPECT_EQ(std::count(ghg.begin(), ghg.end(), true), 17);
    // Missing soil profile values select all three, paddock 1, with its profile.
    EXPECT_EQ(Flags(engine->exInfo_pdk_L), std::vector<bool>(3, true));
    EXPECT_EQ(engine->ex_L_pdkNo, 1);
  }
  EXPECT_EQ(ConvertOldPaddockList({true, true}), (std::vector<bool>{true, true, false, false, false, false}));
  EXPECT_EQ(VersionBuild("5.1.16.93"), 93);
  EXPECT_EQ(VersionBuild("5.1.16"), -1);
  EXPECT_EQ(VersionBuild("a.b.c.x"), -1);
}

// Names: trimmed, never empty, never "All variables" in any case; an existing name (any case)
// asks before it is overwritten; "All variables" cannot be deleted.
TEST_F(xlExportSelectionsTest, NamesAreCheckedBeforeSaving) {
  std::string message;
  Integer existing = 0;
  EXPECT_EQ(dialog->SaveSelectionAs("   ", message, existing), TxlExport::TSaveOutcome::Refused);
  EXPECT_EQ(message, "You must enter a name for the export profile");
  EXPECT_EQ(dialog->SaveSelectionAs(" all VARIABLES ", message, existing), TxlExport::TSaveOutcome::Refused);
  EXPECT_EQ(message, "All variables can't be overwritten");
  EXPECT_EQ(dialog->ex_count, 0);

  ASSERT_EQ(dialog->SaveSelectionAs("Dry", message, existing), TxlExport::TSaveOutcome::Saved);
  ASSERT_EQ(dialog->SaveSelectionAs("Wet", message, existing), TxlExport::TSaveOutcome::Saved);
  engine->ex_L_pdkNo = 4;
  EXPECT_EQ(dialog->SaveSelectionAs("dry", message, existing), TxlExport::TSaveOutcome::Exists);
  EXPECT_EQ(message, "Overwrite existing export profile?");
  EXPECT_EQ(existing, 1);
  dialog->OverwriteSelection(existing);
  EXPECT_EQ(dialog->ex_current, 1);
  EXPECT_EQ(dialog->ex_names[1], "Dry");
  {
    TSettingsRegistry reg = Registry();
    ASSERT_TRUE(reg.OpenKeyReadOnly(LayoutKey(1)));
    EXPECT_EQ(reg.ReadInteger("ex_L_pdkNo").value_or(0), 4);
  }
  EXPECT_FALSE(dialog->DeleteSelection(0, message));
  EXPECT_EQ(message, "You can't delete the 'All variables' export selection. ");
  EXPECT_EQ(dialog->DeleteQuestion(2), "Are you sure you want to delete the export selection: Wet");
}

// Deleting selection 2 of 12 moves the keys of selections 3..12 down one place and removes the
// twelfth name; "All variables" becomes current. A current selection whose key has gone reads as
// "All variables".
TEST_F(xlExportSelectionsTest, DeletingMovesLaterSelectionsDown) {
  std::string message;
  Integer existing = 0;
  for (int k = 1; k <= 12; ++k) {
    engine->ex_L_pdkNo = k;
    ASSERT_EQ(dialog->SaveSelectionAs("S" + std::to_string(k), message, existing), TxlExport::TSaveOutcome::Saved);
  }
  ASSERT_TRUE(dialog->DeleteSelection(2, message));
  EXPECT_EQ(dialog->ex_count, 11);
  EXPECT_EQ(dialog->ex_current, 0);
  EXPECT_EQ(dialog->ex_names[2], "S3");
  EXPECT_EQ(dialog->ex_names[11], "S12");
  TSettingsRegistry reg = Registry();
  for (int k = 1; k <= 11; ++k) {
    ASSERT_TRUE(reg.OpenKeyReadOnly(LayoutKey(k))) << k;
    EXPECT_EQ(reg.ReadInteger("ex_L_pdkNo").value_or(0), k < 2 ? k : k + 1) << k;
    reg.CloseKey();
  }
  EXPECT_FALSE(reg.KeyExists(LayoutKey(12)));
  ASSERT_TRUE(reg.OpenKeyReadOnly(SelKey));
  EXPECT_EQ(reg.ReadInteger("ex_count").value_or(0), 11);
  EXPECT_EQ(reg.ReadString("ex_name11").value_or(""), "S12");
  EXPECT_FALSE(reg.ValueExists("ex_name12"));
  reg.CloseKey();

  engine->exInfo_pdk[0]->exInclude = false;
  reg.DeleteKey(LayoutKey(5));
  reg.Flush();
  dialog->ApplySelection(5);
  EXPECT_TRUE(engine->exInfo_pdk[0]->exInclude);
}

}  // namespace
}  // namespace verda
