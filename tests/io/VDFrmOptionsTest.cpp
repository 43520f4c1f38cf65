/*
 * Tests the options object of each program variant: the fixed identity a variant number selects,
 * the settings it reads from and saves to its key in the settings store, its list of graph
 * layouts, its ten recent files and its lists of parameter files in the user's library folder.
 * Every test points XDG_DATA_HOME and XDG_DOCUMENTS_DIR into a private folder and gives each
 * options object a registry file there through SetRegistryFile, so the library folder is a path
 * below that folder's "data". Make builds an options object on that store; Read also loads it from
 * the store.
 */
#include "io/VDFrmOptions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "io/EnvGuard.h"

namespace verda {
namespace {

namespace fs = std::filesystem;
using test::EnvGuard;

// Variant 1's own key, and the key below it that holds the layouts.
constexpr const char* RvsKey = "\\Software\\Corvane\\rvs5";
constexpr const char* LayoutsKey = "\\Software\\Corvane\\rvs5\\LayoutSummary";

class VDFrmOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("verda-options-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    // Kept in optionals so that TearDown can end the guards before it removes the folder they
    // point into.
    data.emplace("XDG_DATA_HOME", (dir / "data").c_str());
    docs.emplace("XDG_DOCUMENTS_DIR", (dir / "docs").c_str());
    regFile = dir / "registry.json";
    // Ends with a slash, as UserFilePath returns it.
    userFolder = (dir / "data" / "Corvane" / "Verda").string() + "/";
  }
  void TearDown() override {
    docs.reset();
    data.reset();
    fs::remove_all(dir);
  }
  // The registry file is set before anything is read or saved, so the test folder's store is the
  // only one used.
  std::unique_ptr<TVDFrmOptions> Make(int variant = 1) {
    auto o = std::make_unique<TVDFrmOptions>(variant);
    o->SetRegistryFile(regFile);
    return o;
  }
  std::unique_ptr<TVDFrmOptions> Read(int variant = 1) {
    auto o = Make(variant);
    o->ReadFromReg();
    return o;
  }
  // Returns the path as a string, since recent-file entries for missing files are dropped and the
  // list therefore needs real files.
  std::string Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
    return p.string();
  }

  fs::path dir, regFile;
  std::string userFolder;
  std::optional<EnvGuard> data, docs;
};

// Variants 0, 1 and 2 each have their own names, extension, key, filter and number of animal
// kinds; an unknown number such as 7 gives empty strings and zero kinds, while the main program
// name, the untitled name and the library folder are shared by all.
TEST_F(VDFrmOptionsTest, EachVariantHasItsIdentity) {
  struct Case {
    int model;
    const char *prog, *full, *defaultFile, *ext, *key, *filter;
    int animalKinds, firstAnimalSet;
  } cases[] = {
      {0, "VD", "Verda", "default.vdsx", "vdsx", "\\Software\\Corvane\\Verda",
       "Verda simulation|*.vdsx|Milvera simulation|*.mvsx|RVS simulation|*.rvsx", 3, 1},
      {1, "RVS", "RVS Vavezed Izuvu", "default.rvsx", "rvsx", RvsKey, "RVS simulation (*.rvsx)|*.rvsx", 2, 1},
      {2, "MV", "Milvera", "default.mvsx", "mvsx", "\\Software\\Corvane\\vo5",
       "Milvera simulation (*.mvsx)|*.mvsx", 1, 3},
      {7, "", "", "", "", "", "", 0, 1},
  };
  for (const Case& c : cases) {
    TVDFrmOptions o(c.model);
    SCOPED_TRACE(c.model);
    EXPECT_EQ(o.ModelNo(), c.model);
    EXPECT_EQ(o.MainProgName(), "Verda");
    EXPECT_EQ(o.ProgName(), c.prog);
    EXPECT_EQ(o.ProgNameFull(), c.full);
    EXPECT_EQ(o.DefaultFileName(), c.defaultFile);
    EXPECT_EQ(o.DlgExt(), c.ext);
    EXPECT_EQ(o.RegKey(), c.key);
    EXPECT_EQ(o.DlgFilter(), c.filter);
    EXPECT_EQ(o.UntitledFileName(), "Untitled");
    EXPECT_EQ(o.GetAnimalSysNo(), c.animalKinds);
    EXPECT_EQ(o.GetAnimalTypeModel(1), c.firstAnimalSet);
    // GetAnimalTypeModel turns form index 1 into a model set, and GetAnimalTypeFrm turns that set
    // back into 1.
    EXPECT_EQ(o.GetAnimalTypeFrm(c.firstAnimalSet), 1);
    EXPECT_EQ(o.UserFilePath(), userFolder);  // the same library for every variant
    EXPECT_EQ(o.StartMessage(), "");
  }
  // Constructing an options object creates the library folder.
  EXPECT_TRUE(fs::is_directory(userFolder));
}

TEST_F(VDFrmOptionsTest, FirstStartHasDefaultsAndCreatesAnEmptyKey) {
  // The registry file does not exist yet, so every value read is a built-in default.
  auto o = Read();
  EXPECT_FALSE(o->kw());
  EXPECT_EQ(o->CurrentDir(), "");
  // Window bounds that were never stored read as -1.
  EXPECT_EQ(o->MainFormLeft(), -1);
  EXPECT_EQ(o->MainFormHeight(), -1);
  EXPECT_TRUE(o->MilkUnits_L());
  EXPECT_TRUE(o->ShowPdkCopyDlg());
  EXPECT_TRUE(o->ShowFeedCopyDlg());
  EXPECT_FALSE(o->ShowBal());
  EXPECT_FALSE(o->EscPressed());
  for (int d = 1; d <= 2; ++d) {
    EXPECT_EQ(o->GetGrLineWd(d), 2);
    EXPECT_EQ(o->GetGrTitleFontSize(d), 10);
    EXPECT_EQ(o->GetGrLegendFontSize(d), 9);
    EXPECT_EQ(o->GetGrNumberFontSize(d), 8);
    EXPECT_EQ(o->GetGrKeyFontSize(d), 8);
    EXPECT_EQ(o->GetGrWidthSf(d), 1.0f);
    EXPECT_EQ(o->GetGrHeightSf(d), 1.0f);
  }
  EXPECT_FALSE(o->GrCopyIncludeBorder());
  EXPECT_EQ(o->GetLC(1), 51 + 128 * 256 + 51 * 65536);
  EXPECT_EQ(o->GetLC(6), 255 + 153 * 256 + 51 * 65536);
  EXPECT_EQ(o->GetLC(10), 255 * 65536);
  // The defaults hold a single layout, "Cut trial", and it is the current one.
  ASSERT_EQ(o->GetLayout_count(), 1);
  EXPECT_EQ(o->GetLayout_current(), 0);
  const TVDFrmLayout& cut = o->GetCurrentLayout();
  EXPECT_EQ(cut.Name(), "Cut trial");
  const int ids[3][3] = {{5, 6, 0}, {114, 111, 102}, {101, 100, 112}};
  // Graph ids are kept in a 3 by 3 grid and addressed with 1-based row and column.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(cut.Getgr_id(i, j), ids[i - 1][j - 1]);
  // Both recent-file lists always hold ten entries, which are empty strings on a first start.
  EXPECT_EQ(o->mru_FileList(), std::vector<std::string>(10));
  EXPECT_EQ(o->mru_FileNameList(), std::vector<std::string>(10));
  EXPECT_EQ(o->ClimateFileConfig().Params(), TClimateFileParamsExcel());

  TSettingsRegistry reg(regFile);
  ASSERT_TRUE(reg.OpenKeyReadOnly(RvsKey));
  // Reading on a first start creates the variant's key but writes no values into it and no layouts
  // key.
  EXPECT_FALSE(reg.ValueExists("CurrentDir"));
  EXPECT_FALSE(reg.KeyExists(LayoutsKey));
}

TEST_F(VDFrmOptionsTest, SavedOptionsComeBackWithTheStoreTypes) {
  // The recent file must exist, since missing files are dropped from the list.
  const std::string farm = Touch(dir / "farms" / "a.rvsx");
  {
    auto o = Make();
    o->SetCurrentDir("/sims");
    o->SetCurrentClimateDir("/climate");
    o->SetMainFormBounds(10, 20, 800, 600);
    o->SetMilkUnits_L(false);
    o->SetShowPdkCopyDlg(false);
    o->SetShowFeedCopyDlg(false);
    o->SetShowBal(true);
    // Values differ between the two diagrams (line width 3 and 4, heights 0.5 and 1.0), so a swap
    // of the two sets would be caught.
    for (int d = 1; d <= 2; ++d) {
      o->SetGrLineWd(d, 2 + d);
      o->SetGrTitleFontSize(d, 11 + d);
      o->SetGrLegendFontSize(d, 13 + d);
      o->SetGrNumberFontSize(d, 15 + d);
      o->SetGrKeyFontSize(d, 17 + d);
      o->SetGrHeightSf(d, 0.5f * d);
    }
    o->SetGrWidthSf(1, 0.85f);
    o->SetGrWidthSf(2, 1.25f);
    o->SetGrCopyIncludeBorder(true);
    TVDFrmLayout grazing;
    grazing.SetName("Grazing");
    // The value comes first, then row and column; only cell (2, 3) differs from the defaults.
    grazing.Setgr_id(640, 2, 3);
    // Adding a layout makes it the current one, which gives a count of 2 and index 1.
    o->AddLayout(grazing);
    o->Update_mru(farm);
    // Everything is written in this single call, at the end of the block.
    o->SaveToReg();
  }
  auto o = Read();
  EXPECT_EQ(o->CurrentDir(), "/sims");
  EXPECT_EQ(o->CurrentClimateDir(), "/climate");
  EXPECT_EQ(o->MainFormLeft(), 10);
  EXPECT_EQ(o->MainFormTop(), 20);
  EXPECT_EQ(o->MainFormWidth(), 800);
  EXPECT_EQ(o->MainFormHeight(), 600);
  EXPECT_FALSE(o->MilkUnits_L());
  EXPECT_FALSE(o->ShowPdkCopyDlg());
  EXPECT_FALSE(o->ShowFeedCopyDlg());
  // ShowBal was set to true before saving, yet it reads back false.
  EXPECT_FALSE(o->ShowBal());  // never stored
  for (int d = 1; d <= 2; ++d) {
    EXPECT_EQ(o->GetGrLineWd(d), 2 + d);
    EXPECT_EQ(o->GetGrTitleFontSize(d), 11 + d);
    EXPECT_EQ(o->GetGrLegendFontSize(d), 13 + d);
    EXPECT_EQ(o->GetGrNumberFontSize(d), 15 + d);
    EXPECT_EQ(o->GetGrKeyFontSize(d), 17 + d);
    EXPECT_EQ(o->GetGrHeightSf(d), 0.5f * d);
  }
  EXPECT_EQ(o->GetGrWidthSf(1), 0.85f);
  EXPECT_EQ(o->GetGrWidthSf(2), 1.25f);
  EXPECT_TRUE(o->GrCopyIncludeBorder());
  ASSERT_EQ(o->GetLayout_count(), 2);
  EXPECT_EQ(o->GetLayout_current(), 1);
  // The built-in first layout is stored and read back equal to a default-constructed layout.
  EXPECT_EQ(o->GetLayout(0), TVDFrmLayout());
  EXPECT_EQ(o->GetCurrentLayout().Name(), "Grazing");
  EXPECT_EQ(o->GetCurrentLayout().Getgr_id(2, 3), 640);
  // The added layout started from the default ids, so cells other than (2, 3) keep them.
  EXPECT_EQ(o->GetCurrentLayout().Getgr_id(1, 1), 5);
  EXPECT_EQ(o->mru_FileList()[0], farm);
  EXPECT_EQ(o->mru_FileList()[1], "");

  // The store holds the values under their names with their types.
  TSettingsRegistry reg(regFile);
  ASSERT_TRUE(reg.OpenKeyReadOnly(RvsKey));
  // The float is stored as a double, so the value read is 0.85f widened, which is not exactly
  // 0.85.
  EXPECT_EQ(reg.ReadFloat("GrWidthSf1"), static_cast<double>(0.85f));
  // Bools are stored as the integers 0 and 1.
  EXPECT_EQ(reg.ReadInteger("MilkUnits_L"), 0);
  EXPECT_EQ(reg.ReadInteger("GrCopyIncludeBorder"), 1);
  EXPECT_EQ(reg.ReadInteger("GrKeyFontSize2"), 19);
  EXPECT_EQ(reg.ReadString("CurrentClimateDir"), "/climate");
  EXPECT_FALSE(reg.ValueExists("ShowBal"));
  ASSERT_TRUE(reg.OpenKeyReadOnly(LayoutsKey));
  EXPECT_EQ(reg.ReadInteger("Layout_count"), 2);
  EXPECT_EQ(reg.ReadInteger("Layout_current"), 1);
  ASSERT_TRUE(reg.OpenKeyReadOnly(std::string(LayoutsKey) + "\\Layout1"));
  EXPECT_EQ(reg.ReadString("Name"), "Grazing");
  EXPECT_EQ(reg.ReadInteger("gr_2_3"), 640);
  // 112 is the default id of cell (3, 3), so every cell of the layout is written, the unchanged
  // ones too.
  EXPECT_EQ(reg.ReadInteger("gr_3_3"), 112);
  ASSERT_TRUE(reg.OpenKeyReadOnly(std::string(RvsKey) + "\\MRU Items"));
  EXPECT_EQ(reg.ReadString("F0"), farm);
  // Unused recent-file slots are stored as empty strings up to F9.
  EXPECT_EQ(reg.ReadString("F9"), "");
  EXPECT_FALSE(reg.KeyExists(std::string(RvsKey) + "\\Climate file"));  // only its own button writes it
}

// SaveClimateFileConfig writes only the climate subkey, and nothing of the layouts.
TEST_F(VDFrmOptionsTest, ClimateConfigurationIsWrittenOnItsOwn) {
  {
    auto o = Make();
    TClimateFileParamsExcel p;
    p.ClimateWS = "Dalby";
    p.col_FAO56 = 12;
    p.vp_kPa = true;
    p.AutoRead = true;
    o->ClimateFileConfig().SetParams(p);
    o->SaveClimateFileConfig();
  }
  {
    TSettingsRegistry reg(regFile);
    EXPECT_FALSE(reg.KeyExists(LayoutsKey));
    ASSERT_TRUE(reg.OpenKeyReadOnly(std::string(RvsKey) + "\\Climate file"));
    // In the store, the fields go under names of their own with spaces, such as "Column: FAO56"
    // and "VP kPa".
    EXPECT_EQ(reg.ReadInteger("Column: FAO56"), 12);
    EXPECT_EQ(reg.ReadInteger("VP kPa"), 1);
  }
  auto o = Read();
  EXPECT_EQ(o->ClimateFileConfig().Params().ClimateWS, "Dalby");
  EXPECT_EQ(o->ClimateFileConfig().Params().col_FAO56, 12);
  // col_rain was never set, so its default of 2 comes back.
  EXPECT_EQ(o->ClimateFileConfig().Params().col_rain, 2);
  EXPECT_TRUE(o->ClimateFileConfig().Params().vp_kPa);
  EXPECT_TRUE(o->ClimateFileConfig().Params().AutoRead);

  // An empty worksheet name gives "Site"; a column of another type keeps its value.
  {
    TSettingsRegistry reg(regFile);
    // The climate key is reopened to put values of the wrong content in place of the saved ones.
    ASSERT_TRUE(reg.OpenKey(std::string(RvsKey) + "\\Climate file", false));
    reg.WriteString("Climate worksheet", "");
    reg.WriteString("Column: rain", "3");
  }
  o = Read();
  EXPECT_EQ(o->ClimateFileConfig().Params().ClimateWS, "Site");
  // The rain column now holds the string "3", so the integer field keeps 2.
  EXPECT_EQ(o->ClimateFileConfig().Params().col_rain, 2);
  EXPECT_EQ(o->ClimateFileConfig().Params().col_FAO56, 12);
}

// Each value in the store has the wrong type, the right type or a marked special case, to show
// field by field what reading does with it.
TEST_F(VDFrmOptionsTest, MissingOrIllTypedValuesKeepTheFields) {
  {
    TSettingsRegistry reg(regFile);
    ASSERT_TRUE(reg.OpenKey(RvsKey, true));
    reg.WriteInteger("CurrentDir", 5);
    reg.WriteString("CurrentClimateDir", "/c");
    reg.WriteString("MainFormLeft", "12");
    reg.WriteInteger("MainFormTop", 30);
    reg.WriteInteger("GrWidthSf1", 1);
    reg.WriteFloat("GrLineWd2", 4.0);
    reg.WriteString("MilkUnits_L", "0");
    reg.WriteInteger("ShowPdkCopyDlg", 7);  // any non-zero integer is true
    reg.WriteInteger("ShowFeedCopyDlg", 0);
    reg.WriteInteger("GrTitleFontSize1", 14);
  }
  auto o = Make();
  o->SetCurrentDir("/keep");
  o->SetCurrentClimateDir("/old");
  o->ReadFromReg();
  // CurrentDir holds an integer, so the stored "/c" is not read either; the climate folder ends
  // empty and the old "/old" is gone.
  EXPECT_EQ(o->CurrentDir(), "/keep");  // a folder of another type stops the folders' step
  EXPECT_EQ(o->CurrentClimateDir(), "");
  // The string "12" is ignored for an integer field, which keeps -1; an integer 30 where 30
  // belongs is read.
  EXPECT_EQ(o->MainFormLeft(), -1);
  EXPECT_EQ(o->MainFormTop(), 30);
  // The integer 1 is not read into the float field, and the float 4.0 is not read into the integer
  // line width.
  EXPECT_EQ(o->GetGrWidthSf(1), 1.0f);
  EXPECT_EQ(o->GetGrLineWd(2), 2);
  // The string "0" is not a bool, so MilkUnits_L stays true.
  EXPECT_TRUE(o->MilkUnits_L());
  EXPECT_TRUE(o->ShowPdkCopyDlg());
  EXPECT_FALSE(o->ShowFeedCopyDlg());
  EXPECT_EQ(o->GetGrTitleFontSize(1), 14);
  // Only diagram 1's title font size was stored; diagram 2 keeps its default of 10.
  EXPECT_EQ(o->GetGrTitleFontSize(2), 10);

  // A missing folder value reads as empty.
  {
    TSettingsRegistry reg(regFile);
    ASSERT_TRUE(reg.OpenKey(RvsKey, false));
    reg.DeleteValue("CurrentDir");
  }
  o->ReadFromReg();
  // With CurrentDir gone, the folder reads as empty and the climate folder "/c" is now read as
  // well.
  EXPECT_EQ(o->CurrentDir(), "");
  EXPECT_EQ(o->CurrentClimateDir(), "/c");
}

// Writes a layouts key: the count and current index (when given) and the listed layout subkeys.
void WriteLayouts(const fs::path& file, std::optional<int> count, std::optional<int> current,
                  const std::vector<int>& subkeys) {
  // A single store serves the whole call; each OpenKey moves the current key to the next layout's
  // subkey.
  TSettingsRegistry reg(file);
  reg.OpenKey(LayoutsKey, true);
  if (count) reg.WriteInteger("Layout_count", *count);
  if (current) reg.WriteInteger("Layout_current", *current);
  for (int j : subkeys) {
    reg.OpenKey(std::string(LayoutsKey) + "\\Layout" + std::to_string(j), true);
    // Builds "L0" for subkey 0; subkey 2 gets no name at all.
    if (j != 2) reg.WriteString("Name", std::string(1, 'L') += std::to_string(j));
    // Each subkey stores 600 plus its number in cell (2, 2), so the check can tell which subkey a
    // layout was read from.
    reg.WriteInteger("gr_2_2", 600 + j);
  }
  reg.CloseKey();
}

TEST_F(VDFrmOptionsTest, LayoutsReadFromTheStore) {
  // Three layouts with subkeys for layouts 0 and 2 only; layout 2 has no name.
  WriteLayouts(regFile, 3, 2, {0, 2});
  auto o = Read();
  ASSERT_EQ(o->GetLayout_count(), 3);
  EXPECT_EQ(o->GetLayout_current(), 2);
  EXPECT_EQ(o->GetLayout(0).Name(), "L0");
  EXPECT_EQ(o->GetLayout(0).Getgr_id(2, 2), 600);
  EXPECT_EQ(o->GetLayout(0).Getgr_id(1, 1), 5);  // ids not stored keep the "Cut trial" ones
  // Layout 1 has no subkey and is therefore a default layout.
  EXPECT_EQ(o->GetLayout(1), TVDFrmLayout());
  // Layout 2 has a subkey without a name, so its name reads as empty and not as "Cut trial".
  EXPECT_EQ(o->GetLayout(2).Name(), "");
  EXPECT_EQ(o->GetLayout(2).Getgr_id(2, 2), 602);

  // A count of 0 or less discards the stored layouts and removes the key; a current index outside
  // the count becomes 0 with the key kept; a count that is too large is cut to MaxLayouts and
  // keeps a current index within it.
  struct Case {
    const char* what;
    std::optional<int> count, current;
    int layouts, currentRead;
    bool keyKept;
  } cases[] = {
      {"count 0", 0, 0, 1, 0, false},
      {"negative count", -2, 0, 1, 0, false},
      {"current beyond the count", 2, 7, 2, 0, true},
      {"negative current", 2, -1, 2, 0, true},
      {"no count, no current", std::nullopt, std::nullopt, 1, 0, true},
      {"absurd count", 2000000000, 1, TVDFrmOptions::MaxLayouts, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      TSettingsRegistry reg(regFile);
      // Each case starts with the layouts key deleted, so nothing of the previous case is read.
      reg.DeleteKey(LayoutsKey);
    }
    WriteLayouts(regFile, c.count, c.current, {0});
    auto read = Read();
    EXPECT_EQ(read->GetLayout_count(), c.layouts);
    EXPECT_EQ(read->GetLayout_current(), c.currentRead);
    TSettingsRegistry reg(regFile);
    EXPECT_EQ(reg.KeyExists(LayoutsKey), c.keyKept);
    if (!c.keyKept) {
      // With the key removed, layout 0 is the default although subkey 0 held "L0".
      EXPECT_EQ(read->GetLayout(0), TVDFrmLayout());
    }
  }
}

TEST_F(VDFrmOptionsTest, DeletingLayouts) {
  auto o = Make();
  // Deleting the only layout does nothing, and no registry file is created.
  o->DeleteCurrentLayout();  // the only layout stays, and nothing is stored
  EXPECT_EQ(o->GetLayout_count(), 1);
  EXPECT_FALSE(fs::exists(regFile));

  for (const char* name : {"B", "C"}) {
    TVDFrmLayout l;
    l.SetName(name);
    o->AddLayout(l);
  }
  // Each AddLayout makes the new layout current, so after two adds the index is 2.
  EXPECT_EQ(o->GetLayout_current(), 2);
  o->SetLayout_current(0);
  // The reference is taken before the deletion so that the object's address can be compared after
  // it.
  TVDFrmLayout& second = o->GetLayout(1);
  o->DeleteCurrentLayout();
  ASSERT_EQ(o->GetLayout_count(), 2);
  EXPECT_EQ(o->GetLayout(0).Name(), "B");
  EXPECT_EQ(o->GetLayout(1).Name(), "C");
  EXPECT_EQ(&second, &o->GetLayout(1));  // the layouts that stay are the same objects
  // Index 0 was current and was deleted, so index 0, now "B", becomes current.
  EXPECT_EQ(o->GetLayout_current(), 0);

  // The deletion is stored at once.
  auto stored = Read();
  ASSERT_EQ(stored->GetLayout_count(), 2);
  EXPECT_EQ(stored->GetLayout(0).Name(), "B");
  EXPECT_EQ(stored->GetLayout(1).Name(), "C");
  {
    TSettingsRegistry reg(regFile);
    // The store no longer holds a subkey for the third layout, so the removal reached the store
    // and not only the count.
    EXPECT_FALSE(reg.KeyExists(std::string(LayoutsKey) + "\\Layout2"));
  }

  o->SetLayout_current(1);
  // Deleting the last layout, at index 1, leaves "B" as the single and current one.
  o->DeleteCurrentLayout();
  ASSERT_EQ(o->GetLayout_count(), 1);
  EXPECT_EQ(o->GetCurrentLayout().Name(), "B");

  // Replacing the current layout takes the new name as given.
  TVDFrmLayout renamed = o->GetCurrentLayout();
  renamed.SetName("b");
  renamed.Setgr_id(700, 3, 3);
  // Replacing keeps the count at one, and the layout's content, the lowercase name included, is
  // copied as given.
  o->SetCurrentLayout(renamed);
  EXPECT_EQ(o->GetLayout_count(), 1);
  EXPECT_EQ(o->GetCurrentLayout(), renamed);
}

TEST_F(VDFrmOptionsTest, RecentFilesMoveToTheHead) {
  std::vector<std::string> f;
  // Eleven existing files, f0 to f10, are made, one more than the list holds.
  for (int i = 0; i <= 10; ++i) f.push_back(Touch(dir / "farms" / (std::string(1, 'f') += std::to_string(i) + ".rvsx")));
  auto o = Make();
  // They are added from f9 down, so f0 ends at the head.
  for (int i = 9; i >= 0; --i) o->Update_mru(f[i]);
  ASSERT_EQ(o->mru_FileList(), std::vector<std::string>(f.begin(), f.begin() + 10));

  o->Update_mru(f[2]);  // third moves to the head, the first two move down, the rest stay
  EXPECT_EQ(o->mru_FileList(),
            (std::vector<std::string>{f[2], f[0], f[1], f[3], f[4], f[5], f[6], f[7], f[8], f[9]}));
  o->Update_mru(f[10]);  // a new file drops the tenth
  EXPECT_EQ(o->mru_FileList(),
            (std::vector<std::string>{f[10], f[2], f[0], f[1], f[3], f[4], f[5], f[6], f[7], f[8]}));
  // Adding the head again changes nothing.
  o->Update_mru(f[10]);
  EXPECT_EQ(o->mru_FileList()[0], f[10]);
  EXPECT_EQ(o->mru_FileList()[1], f[2]);

  // A file that has gone becomes an empty entry when the names are rebuilt.
  fs::remove(f[3]);
  // Rebuilding turns the entry of the removed f3, now at index 4, into an empty string while the
  // list keeps ten entries.
  o->Update_mru(f[10]);
  EXPECT_EQ(o->mru_FileList()[4], "");
  EXPECT_EQ(o->mru_FileNameList()[4], "");
  EXPECT_EQ(o->mru_FileList().size(), 10u);
  // A file outside the documents folder is shown by its full path.
  EXPECT_EQ(o->mru_FileNameList()[1], f[2]);

  // A file of the documents folder is shown below "My Documents".
  const std::string inDocs = Touch(dir / "docs" / "Farm" / "a.rvsx");
  o->Update_mru(inDocs);
  // SetUp pointed XDG_DOCUMENTS_DIR at dir/docs, so this file lies inside the documents folder.
  EXPECT_EQ(o->mru_FileNameList()[0], "My Documents/Farm/a.rvsx");
  EXPECT_EQ(o->mru_FileList()[0], inDocs);

  // Stored and read back; a file removed meanwhile reads as an empty entry.
  o->SaveToReg();
  fs::remove(f[10]);
  auto read = Read();
  EXPECT_EQ(read->mru_FileList()[0], inDocs);
  // f10 was deleted after saving, so its slot at index 1 reads as empty.
  EXPECT_EQ(read->mru_FileList()[1], "");
  EXPECT_EQ(read->mru_FileNameList()[0], "My Documents/Farm/a.rvsx");

  // An entry of another type reads as empty.
  {
    TSettingsRegistry reg(regFile);
    ASSERT_TRUE(reg.OpenKey(std::string(RvsKey) + "\\MRU Items", false));
    reg.WriteInteger("F0", 3);
  }
  read = Read();
  EXPECT_EQ(read->mru_FileList()[0], "");
  // The other entries keep their places, so f2 is still at index 2.
  EXPECT_EQ(read->mru_FileList()[2], f[2]);
}

TEST_F(VDFrmOptionsTest, DeveloperKeyAndAssign) {
  {
    TSettingsRegistry reg(regFile);
    // The KW key is only created and holds no values, and its existence alone turns kw() on.
    reg.OpenKey("\\Software\\Corvane\\KW", true);
  }
  auto o = Read();
  EXPECT_TRUE(o->kw());
  o->SetCurrentDir("/sims");
  o->SetGrLineWd(2, 5);
  o->SetLC(3, 42);
  o->SetMilkUnits_L(false);
  o->SetShowBal(true);
  TVDFrmLayout extra;
  extra.SetName("Extra");
  o->AddLayout(extra);
  TClimateFileParamsExcel p;
  p.ClimateWS = "Elsewhere";
  o->ClimateFileConfig().SetParams(p);

  TVDFrmOptions copy(0);
  // Assign copies variant 1's identity (model number, key, names, extension) and its registry file
  // into an object built as variant 0.
  copy.Assign(*o);
  EXPECT_EQ(copy.ModelNo(), 1);
  EXPECT_EQ(copy.RegKey(), RvsKey);
  EXPECT_EQ(copy.ProgNameFull(), "RVS Vavezed Izuvu");
  EXPECT_EQ(copy.DlgExt(), "rvsx");
  EXPECT_EQ(copy.CurrentDir(), "/sims");
  EXPECT_EQ(copy.GetGrLineWd(2), 5);
  EXPECT_EQ(copy.GetLC(3), 42);
  EXPECT_FALSE(copy.MilkUnits_L());
  EXPECT_TRUE(copy.ShowBal());
  EXPECT_TRUE(copy.kw());
  EXPECT_EQ(copy.RegistryFile(), regFile);
  EXPECT_EQ(copy.GetLayout_count(), 1);  // layouts and climate configuration are not copied
  EXPECT_EQ(copy.ClimateFileConfig().Params().ClimateWS, "Site");
}

TEST_F(VDFrmOptionsTest, UserLibraryLists) {
  // notes.txt matches no list; "Ryegrass 2" exists both as pasture (.plx) and as crop (.crx).
  for (const char* name : {"b.plx", "A.plx", "C.plx", "Ryegrass 2.plx", "Ryegrass 2.crx", "soil.hyx",
                           "nu.nux", "ewe.anx", "notes.txt"})
    Touch(fs::path(userFolder) / name);
  auto o = Make();
  // After construction the plant kind is 1, and crop files use the .crx extension.
  EXPECT_EQ(o->PlantKind(), 1);  // the crop list is filled last
  EXPECT_EQ(o->PlantExt(), ".crx");
  EXPECT_EQ(o->UserPlantFileNames(), std::vector<std::string>{userFolder + "Ryegrass 2.crx"});
  // The pasture list is sorted without regard to case: A, b, C.
  EXPECT_EQ(o->UserPastureFileNames(),
            (std::vector<std::string>{userFolder + "A.plx", userFolder + "b.plx", userFolder + "C.plx",
                                      userFolder + "Ryegrass 2.plx"}));
  EXPECT_EQ(o->UserWaterFileNames(), std::vector<std::string>{userFolder + "soil.hyx"});
  EXPECT_EQ(o->UserNutrientFileNames(), std::vector<std::string>{userFolder + "nu.nux"});
  EXPECT_EQ(o->UserAnimalFileNames(), std::vector<std::string>{userFolder + "ewe.anx"});
  // A leading "*" resolves the name into the library folder with the current kind's extension; the
  // file need not exist, and Phalaris was never made.
  EXPECT_EQ(o->GetFullPlantFileName("*Phalaris"), userFolder + "Phalaris.crx");
  // Names are looked up without regard to case, by their index in the current kind's list, and the
  // crop list holds only "Ryegrass 2".
  EXPECT_EQ(o->GetPlantFileID("ryegrass 2"), 0);

  o->SetPlantKind(0);
  EXPECT_EQ(o->GetFullPlantFileName("*Phalaris"), userFolder + "Phalaris.plx");
  EXPECT_EQ(o->GetFullAnimalFileName("Ewe"), userFolder + "Ewe.anx");
  // With kind 0 the pasture list applies: "c" is at index 2, and a name not in the list gives -1.
  EXPECT_EQ(o->GetPlantFileID("c"), 2);
  EXPECT_EQ(o->GetPlantFileID("Phalaris"), -1);
  EXPECT_EQ(o->GetWaterFileID("SOIL"), 0);

  // Removing deletes the file and the entry, so the later entries move down and "b" becomes index
  // 0.
  o->RemoveUserPlantFile(0);
  EXPECT_FALSE(fs::exists(userFolder + "A.plx"));
  EXPECT_EQ(o->UserPastureFileNames().size(), 3u);
  EXPECT_EQ(o->GetPlantFileID("b"), 0);
  // An index beyond the list is ignored, and the crop list is not touched.
  o->RemoveUserPlantFile(9);  // no such entry
  EXPECT_EQ(o->UserPastureFileNames().size(), 3u);
  EXPECT_EQ(o->UserCropFileNames().size(), 1u);

  Touch(fs::path(userFolder) / "clay.hyx");
  EXPECT_EQ(o->UserWaterFileNames().size(), 1u);  // lists change only when refilled
  o->SetUserWaterFileNames();
  // After the refill, clay.hyx sorts before soil.hyx.
  EXPECT_EQ(o->UserWaterFileNames().front(), userFolder + "clay.hyx");
}

TEST_F(VDFrmOptionsTest, UnreachableUserFolderIsReported) {
  // XDG_DATA_HOME names a regular file, so the library folder cannot be made: the start message
  // reports it, the path is still built, and the lists stay empty.
  Touch(dir / "plain");
  EnvGuard blocked("XDG_DATA_HOME", (dir / "plain").c_str());
  TVDFrmOptions o(1);
  EXPECT_EQ(o.StartMessage(), "Unable to access local roaming directory");
  EXPECT_EQ(o.UserFilePath(), (dir / "plain").string() + "/Corvane/Verda/");
  EXPECT_TRUE(o.UserPastureFileNames().empty());

  EnvGuard noData("XDG_DATA_HOME", nullptr);
  EnvGuard noHome("HOME", nullptr);
  // With neither XDG_DATA_HOME nor HOME there is no library path, and no message either.
  TVDFrmOptions nowhere(1);
  EXPECT_EQ(nowhere.UserFilePath(), "");
  EXPECT_EQ(nowhere.StartMessage(), "");
}

}  // namespace
}  // namespace verda
