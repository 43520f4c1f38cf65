/*
 * Tests the parameter-set library that keeps user-defined plant, crop, water, nutrient and animal
 * sets as files in one folder. It covers saving sets to that folder, importing sets embedded in a
 * file under the stamp-based rename rules, refusing unsafe names, and grouping import messages. It
 * also covers refreshing the sets that paddocks point to, the editor's delete, export and import,
 * and the stamps written on save. Every test works through the fixture's `options`, `folder` and
 * `dir`, which come from `test::LibraryFolder`. Most checks compare the files on disk with the
 * options' user file lists.
 */
#include <gtest/gtest.h>

#include <deque>

#include "io/ParamSetFilesLibrary.h"
#include "io/ParamSetTestSupport.h"

namespace verda {
namespace {

using test::AwkwardPlant;
using test::DefaultWater;
namespace fs = std::filesystem;

class ParamSetLibraryTest : public test::LibraryFolder {
 protected:
  // Writes a user-defined pasture set to the library as the editors do.
  void Store(const std::string& name, const std::string& stamp, Integer type = 7) {
    // The options are switched to pasture before saving; the tests do the same before reading
    // `UserPlantFileNames`.
    options->SetPlantKind(pkPasture);
    TKWPlant plant(type, pkPasture);
    // `SaveSetToLibrary` returns an empty message on success. A failed `ASSERT` here only returns
    // from this helper, so the calling test carries on.
    ASSERT_EQ(SaveSetToLibrary(*options, plant, name, Props(stamp)), "");
  }
  std::size_t FilesInFolder() const {
    // Counts every entry in the folder whatever its extension, so it equals the number of set
    // files only while nothing else is written there.
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
  }
  static std::string Stamp(const std::string& file) {
    pugi::xml_document doc;
    // pugixml yields empty text for absent nodes, so a missing or damaged file gives an empty
    // stamp instead of failing.
    doc.load_file(file.c_str());
    return doc.document_element().first_child().child("Properties").child("DateAndTime").text().get();
  }
};

TEST_F(ParamSetLibraryTest, PastureAndCropSetsOfOneNameCoexist) {
  TKWPlant pasture = AwkwardPlant("x");
  TKWPlant crop(2, pkCrop);
  ASSERT_EQ(SaveSetToLibrary(*options, pasture, "Ryegrass 2", Props("1/1/2020; 1.1.1")), "");
  ASSERT_EQ(SaveSetToLibrary(*options, crop, "Ryegrass 2", Props("1/1/2020; 1.1.1")), "");
  // One name can hold both kinds at once because the kinds are kept apart by extension: `.plx` for
  // pasture, `.crx` for crop.
  EXPECT_TRUE(fs::exists(folder + "Ryegrass 2.plx"));
  EXPECT_TRUE(fs::exists(folder + "Ryegrass 2.crx"));
  // Saving turns the crop into a user set: its type becomes 0 and its first name becomes the set
  // name.
  EXPECT_EQ(crop.PlantType(), 0);
  EXPECT_EQ(crop.Names()[0], "Ryegrass 2");
  EXPECT_EQ(options->UserCropFileNames().size(), 1u);
  options->SetPlantKind(pkPasture);
  EXPECT_EQ(options->UserPlantFileNames().size(), 1u);
}

TEST_F(ParamSetLibraryTest, EmbeddedSetsAreImportedRenamedOrRecognised) {
  const std::string embedded = "1/2/2015; 10.3.7";
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> library;  // name, stamp
    Integer result;
    const char* nameAfter;
    bool writes;
  };
  // In "other stamp", `Dryland` already holds 9.0.0 while the embedded set carries 10.3.7, so the
  // import writes `Dryland_1`. In "_1 taken" both names hold foreign stamps, so it goes on to
  // `Dryland_2`. In "imported earlier", `Dryland_1` already holds the embedded stamp, so nothing
  // is written and the plant takes that name.
  const Case cases[] = {
      {"new name", {}, isImported, "Dryland", true},
      {"same stamp", {{"Dryland", embedded}}, isNothing, "Dryland", false},
      {"other stamp", {{"Dryland", "3/4/2016; 9.0.0"}}, isRenamed, "Dryland_1", true},
      {"imported earlier", {{"Dryland", "3/4/2016; 9.0.0"}, {"Dryland_1", embedded}}, isNothing, "Dryland_1", false},
      {"_1 taken", {{"Dryland", "3/4/2016; 9.0.0"}, {"Dryland_1", "5/5/2017; 1.2.3"}}, isRenamed, "Dryland_2", true},
      {"damaged library file kept", {{"Dryland", ""}}, isRenamed, "Dryland_1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, stamp] : c.library) {
      // An empty stamp stands for a damaged library file: an unclosed XML document, which the
      // import renames around and does not overwrite.
      if (stamp.empty()) {
        std::ofstream(folder + name + ".plx") << "<Verda><kwPlant>";
      } else {
        Store(name, stamp);
      }
    }
    // Counted after seeding, so the check below sees only the file this import writes.
    const std::size_t before = FilesInFolder();
    TKWPlant plant = AwkwardPlant("Dryland");
    options->SetPlantKind(pkPasture);
    EXPECT_EQ(ImportUserSet(*options, plant, Props(embedded)), c.result);
    EXPECT_EQ(plant.Names()[0], c.nameAfter);
    EXPECT_EQ(FilesInFolder(), before + (c.writes ? 1 : 0));
    const std::string file = folder + c.nameAfter + ".plx";
    // Whichever file the plant ends up named after carries the embedded stamp, whether it was
    // written now or in the seeding.
    EXPECT_EQ(Stamp(file), embedded);
    EXPECT_EQ(options->UserPlantFileNames().size(), FilesInFolder());
  }
}

TEST_F(ParamSetLibraryTest, ImportIgnoresBuiltInSetsAndRefusesUnsafeNames) {
  TKWPlant builtIn(7, pkPasture);
  // Sets never made user sets are left alone, whatever their kind.
  EXPECT_EQ(ImportUserSet(*options, builtIn, Props("1/1/2020; 1.1.1")), isNothing);
  TKWanimal sheep(1);
  EXPECT_EQ(ImportUserSet(*options, sheep, Props("1/1/2020; 1.1.1")), isNothing);
  // The explicit length keeps the embedded NUL; built from a plain literal, the string would stop
  // at it.
  const std::string nul("P rye\0grass", 11);  // a name a library caller holds whole, NUL and all
  for (const std::string& name :
       std::vector<std::string>{"../escape", "a/b", "a\\b", "bell\x07", "", "*", "two..dots", "semi;colon", nul}) {
    SCOPED_TRACE(name);
    const std::string refused = CheckSetName(name);
    EXPECT_NE(refused, "");
    // Shown with its control characters escaped, never raw.
    EXPECT_EQ(refused.find_first_of(std::string("\x07\0", 2)), std::string::npos);
    TKWwater water = DefaultWater(2);
    MakeUserSet(water, name);
    EXPECT_EQ(ImportUserSet(*options, water, Props("1/1/2020; 1.1.1")), isRefused);
    TKWnutrient nutrient(2);
    EXPECT_NE(SaveSetToLibrary(*options, nutrient, name, Props("1/1/2020; 1.1.1")), "");
  }
  // Each unsafe name was refused both for import and for save, so no file was written, not even
  // one outside the folder through `../`.
  EXPECT_EQ(FilesInFolder(), 0u);
  EXPECT_FALSE(fs::exists(dir / "data" / "Corvane" / "escape.hyx"));
  // The NUL is shown as `\x00` in the refusal message.
  EXPECT_NE(CheckSetName(nul).find("P rye\\x00grass"), std::string::npos) << CheckSetName(nul);
  // Spaces, a leading asterisk, single dots and underscores pass, although a bare `*` and a double
  // dot are refused.
  for (const char* name : {"Ryegrass 2", "*Medium", "v5.2 trial", "Dryland_1"})
    EXPECT_EQ(CheckSetName(name), "") << name;
}

TEST_F(ParamSetLibraryTest, ImportMessagesListTheSetsByKind) {
  TImportReport none;
  EXPECT_TRUE(none.Messages().empty());

  TImportReport one;
  one.Add(skPlant, isImported, "Dryland");
  // `isNothing` entries produce no message, so one imported set gives one singular message.
  one.Add(skWater, isNothing, "Clay");
  ASSERT_EQ(one.Messages().size(), 1u);
  EXPECT_EQ(one.Messages()[0], "The following module has been imported:\n\r\n\rPlant:\n\r  Dryland\n\r\n\r");

  TImportReport several;
  several.Add(skAnimal, isRenamed, "Merino_1");
  several.Add(skPlant, isImported, "Dryland");
  several.Add(skNutrient, isImported, "Peat");
  several.Add(skPlant, isImported, "Lucerne");
  const auto messages = several.Messages();
  // Messages are grouped by result, not by order of adding: the renamed set was added first yet
  // its message comes second. Within a kind, names keep the order they were added. Nutrient sets
  // are listed as Soil and animal sets as Stock.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            "The following modules have been imported:\n\r\n\r"
            "Plant:\n\r  Dryland\n\r  Lucerne\n\r\n\rSoil:\n\r  Peat\n\r\n\r");
  EXPECT_EQ(messages[1],
            "The following module has been imported and renamed to avoid parameter set conflict:\n\r\n\r"
            "Stock:\n\r  Merino_1\n\r\n\r");
}

TEST_F(ParamSetLibraryTest, EveryKindImportsIntoItsOwnList) {
  TKWwater water = DefaultWater(3);
  MakeUserSet(water, "Clay");
  TKWnutrient nutrient(1);
  MakeUserSet(nutrient, "Peat");
  TKWanimal animal(0);
  MakeUserSet(animal, "Merino");
  TKWPlant crop(5, pkCrop);
  MakeUserSet(crop, "Turnip");
  // The crop only goes to the crop list while the options are set to crop.
  options->SetPlantKind(pkCrop);
  EXPECT_EQ(ImportUserSet(*options, water, Props("1/1/2020; 1.1.1")), isImported);
  EXPECT_EQ(ImportUserSet(*options, nutrient, Props("1/1/2020; 1.1.1")), isImported);
  EXPECT_EQ(ImportUserSet(*options, animal, Props("1/1/2020; 1.1.1")), isImported);
  EXPECT_EQ(ImportUserSet(*options, crop, Props("1/1/2020; 1.1.1")), isImported);
  EXPECT_EQ(options->UserWaterFileNames(), std::vector<std::string>{folder + "Clay.hyx"});
  EXPECT_EQ(options->UserNutrientFileNames(), std::vector<std::string>{folder + "Peat.nux"});
  EXPECT_EQ(options->UserAnimalFileNames(), std::vector<std::string>{folder + "Merino.anx"});
  EXPECT_EQ(options->UserCropFileNames(), std::vector<std::string>{folder + "Turnip.crx"});
  // A nutrient of another type is read back, so equal parameters can only come from the file.
  TKWnutrient back(3);
  TFileProps props;
  ASSERT_TRUE(LoadNutrientFile(folder + "Peat.nux", kwNutrientElement, props, back));
  EXPECT_EQ(back.Params(), nutrient.Params());
}

TEST_F(ParamSetLibraryTest, RefreshRereadsSetsAndReplacesMissingOnes) {
  TKWPlant edited = AwkwardPlant("x");
  ASSERT_EQ(SaveSetToLibrary(*options, edited, "Dryland", Props("1/1/2020; 1.1.1")), "");
  TKWwater water = DefaultWater(1);
  ASSERT_EQ(SaveSetToLibrary(*options, water, "Sand", Props("1/1/2020; 1.1.1")), "");

  // A deque keeps its earlier elements at their addresses as more are added, so the pointers below
  // stay valid.
  std::deque<TKWPlant> plants;
  plants.emplace_back(7, pkPasture);  // a slot whose user set is in the library
  MakeUserSet(plants.back(), "Dryland");
  plants.emplace_back(7, pkPasture);  // a slot whose user set was deleted
  MakeUserSet(plants.back(), "Gone");
  plants.emplace_back(3, pkPasture);  // a built-in set, untouched
  TKWwater paddockWater = DefaultWater(4);
  MakeUserSet(paddockWater, "Sand");
  TKWnutrient nutrient(1);
  MakeUserSet(nutrient, "Lost");
  std::vector<TPaddockSets> paddocks(2);
  paddocks[0].Plants[1] = &plants[0];
  paddocks[0].Plants[2] = &plants[2];
  paddocks[0].Water = &paddockWater;
  paddocks[1].Plants[4] = &plants[1];
  paddocks[1].Nutrient = &nutrient;

  std::string message;
  // Returns false when any set is missing. The missing plant falls back to pasture type 1 and the
  // missing nutrient to type 2, while the built-in slot is left as it was.
  EXPECT_FALSE(RefreshUserSets(*options, paddocks, message));
  EXPECT_EQ(plants[0].Params(), edited.Params());
  EXPECT_EQ(plants[0].Names()[0], "Dryland");
  EXPECT_EQ(plants[1].PlantType(), 1);
  EXPECT_EQ(plants[1].PlantKind(), pkPasture);
  EXPECT_EQ(plants[2].PlantType(), 3);
  EXPECT_EQ(paddockWater.Params(), water.Params());
  EXPECT_EQ(nutrient.NutrientType(), 2);
  EXPECT_EQ(message, "There are problems with files: \n\r\n\rGone.plx\n\rLost.nux\n\r\n\rDefaults will be used");

  // With the second paddock emptied, no set is missing, so the refresh succeeds and clears the old
  // message.
  paddocks[1] = TPaddockSets{};
  EXPECT_TRUE(RefreshUserSets(*options, paddocks, message));
  EXPECT_EQ(message, "");
}

TEST_F(ParamSetLibraryTest, RefreshReadsCropSlotsFromTheCropList) {
  TKWPlant crop(3, pkCrop);
  ASSERT_EQ(SaveSetToLibrary(*options, crop, "Barley 2", Props("1/1/2020; 1.1.1")), "");
  TKWPlant slot6(1, pkCrop);
  MakeUserSet(slot6, "Barley 2");
  TKWPlant slot1(1, pkPasture);
  MakeUserSet(slot1, "Barley 2");
  std::vector<TPaddockSets> paddocks(1);
  paddocks[0].Plants[6] = &slot6;
  paddocks[0].Plants[1] = &slot1;
  std::string message;
  // Slot 6 is read from the crop list, while slot 1 looks for `Barley 2.plx`, which does not
  // exist; one missing file gives the singular wording.
  EXPECT_FALSE(RefreshUserSets(*options, paddocks, message));
  EXPECT_EQ(slot6.PlantKind(), pkCrop);
  EXPECT_EQ(slot6.Params(), crop.Params());
  EXPECT_EQ(slot1.PlantType(), 1);
  EXPECT_EQ(message, "There is a problem with the file: \n\r\n\rBarley 2.plx\n\r\n\rDefaults will be used");
}

TEST_F(ParamSetLibraryTest, RefreshWorksOnThePaddocks) {
  TKWPlant edited = AwkwardPlant("x");
  ASSERT_EQ(SaveSetToLibrary(*options, edited, "Dryland", Props("1/1/2020; 1.1.1")), "");
  TKWPaddock paddock;
  paddock.Plant(1).Assign(&edited);
  MakeUserSet(paddock.Plant(1), "Dryland");
  TPlantParams p = paddock.Plant(1).Params();
  p.k_light = 0.9f;
  // This local edit of `k_light` is expected to be replaced by the library's parameters.
  paddock.Plant(1).SetParams(p);
  MakeUserSet(paddock.Water(), "Gone");
  std::string message;
  // A null entry in the paddock list is accepted alongside a real paddock.
  EXPECT_FALSE(RefreshUserSets(*options, std::vector<TKWPaddock*>{&paddock, nullptr}, message));
  EXPECT_EQ(paddock.Plant(1).Params(), edited.Params());
  EXPECT_EQ(paddock.Water().WaterType(), 2);
  EXPECT_EQ(message, "There is a problem with the file: \n\r\n\rGone.hyx\n\r\n\rDefaults will be used");
}

TEST_F(ParamSetLibraryTest, EditorDeleteAndExport) {
  TKWanimal animal(2);
  ASSERT_EQ(SaveSetToLibrary(*options, animal, "*Cattle", Props("1/1/2020; 1.1.1")), "");
  // The leading asterisk is dropped from the saved name and the animal becomes a user set of type
  // 0.
  EXPECT_EQ(animal.AnimalType(), 0);
  EXPECT_EQ(animal.Names()[0], "Cattle");
  const std::string target = (dir / "out" / "Cattle copy.anx").string();
  fs::create_directories(dir / "out");
  // The lower-case name still finds `Cattle.anx`.
  EXPECT_EQ(ExportUserSet(*options, skAnimal, "cattle", target), "");
  EXPECT_EQ(ReadText(target), ReadText(folder + "Cattle.anx"));
  EXPECT_EQ(ExportUserSet(*options, skAnimal, "Bison", target), "Can't find file: " + folder + "Bison.anx");

  EXPECT_EQ(DeleteQuestion(skAnimal, "Cattle"), "Delete 'Cattle' animal parameter set?");
  EXPECT_EQ(DeleteQuestion(skPlant, "Dryland"), "Delete 'Dryland' plant parameter set?");
  EXPECT_EQ(DeleteUserSet(*options, skAnimal, "*Sheep"), "System defaults cannot be deleted");
  EXPECT_EQ(DeleteUserSet(*options, skAnimal, "Cattle"), "");
  EXPECT_FALSE(fs::exists(folder + "Cattle.anx"));
  EXPECT_TRUE(options->UserAnimalFileNames().empty());
  // A path in the name is not followed out of the folder: the delete reports the file as missing
  // and the exported copy survives.
  EXPECT_EQ(DeleteUserSet(*options, skAnimal, "../out/Cattle copy"),
            "Can't find file: " + folder + "../out/Cattle copy.anx");
  EXPECT_TRUE(fs::exists(target));

  // With `true`, the question also lists the author and the model taken from the props.
  EXPECT_EQ(OverwriteQuestion("Dryland", Props("1/2/2015; 10.3.7"), true),
            "Overwrite the existing parameter set?\n\r\n\r    Name: Dryland\n\r    Author: tester\n\r"
            "    Last saved: 1/2/2015; 10.3.7\n\r    Model: RVS (5.7.0.200)");
}

TEST_F(ParamSetLibraryTest, EditorImportAsksWhileTheNameIsTaken) {
  Store("Dryland", "3/4/2016; 9.0.0", 1);
  Store("Dryland 2", "3/4/2016; 9.0.0", 1);
  const std::string file = (dir / "Dryland.plx").string();
  ASSERT_TRUE(SavePlantFile(file, Props("1/2/2015; 10.3.7"), AwkwardPlant("Dryland")));

  struct Case {
    const char* what;
    std::vector<std::optional<std::string>> answers;
    const char* writtenAs;  // null: cancelled
  };
  const Case cases[] = {
      {"cancel", {std::nullopt}, nullptr},
      {"overwrite", {"dryland"}, "Dryland"},
      {"taken again, then free", {"Dryland 2", "Dryland 3"}, "Dryland 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The library file is rewritten with the old stamp before each case, so an earlier overwrite
    // does not carry into the next case.
    Store("Dryland", "3/4/2016; 9.0.0", 1);
    std::size_t asked = 0;
    std::vector<std::string> shown;
    const TAskImportName ask = [&](const std::string& f, const std::string& name, const TFileProps& props) {
      EXPECT_EQ(f, "Dryland.plx");
      EXPECT_EQ(props.dtStr, "1/2/2015; 10.3.7");
      shown.push_back(name);
      // `at` throws if the import asks more often than the case scripted.
      return c.answers.at(asked++);
    };
    TKWPlant working(2, pkPasture);
    bool cancelled = false;
    EXPECT_EQ(ImportSetFile(*options, file, working, ask, &cancelled), "");
    EXPECT_EQ(asked, c.answers.size());
    EXPECT_EQ(shown.front(), "Dryland");
    EXPECT_EQ(cancelled, c.writtenAs == nullptr);
    if (c.writtenAs == nullptr) {
      EXPECT_EQ(working.PlantType(), 2);
      EXPECT_EQ(Stamp(folder + "Dryland.plx"), "3/4/2016; 9.0.0");
      continue;
    }
    EXPECT_EQ(working.Names()[0], c.writtenAs);
    EXPECT_EQ(working.Params(), AwkwardPlant("x").Params());
    EXPECT_EQ(Stamp(folder + c.writtenAs + ".plx"), "1/2/2015; 10.3.7");
  }
  TKWPlant working(2, pkPasture);
  // The callback may be null when the file fails before any question is asked.
  EXPECT_EQ(ImportSetFile(*options, (dir / "none.plx").string(), working, nullptr),
            "Can't find file: " + (dir / "none.plx").string());
  std::ofstream((dir / "junk.plx").string()) << "junk";
  EXPECT_EQ(ImportSetFile(*options, (dir / "junk.plx").string(), working, nullptr).rfind("Error opening Plant file\n\r", 0),
            0u);
}

TEST_F(ParamSetLibraryTest, NewFilePropertiesStampTheSave) {
  const TFileProps props = NewFileProps(*options);
  EXPECT_EQ(props.ModelName, "RVS");
  int major = 0, minor = 0, release = 0, build = 0;
  EXPECT_TRUE(ParseVersion(props.vst, major, minor, release, build));
  EXPECT_GT(build, 140);
  EXPECT_NE(props.dtStr.find("; "), std::string::npos);
  // The date and time are written without zero padding, day first, as `d/m/yyyy; h.m.s`.
  EXPECT_EQ(FormatDateAndTime(2016, 3, 7, 14, 5, 9), "7/3/2016; 14.5.9");
}

}  // namespace
}  // namespace verda
