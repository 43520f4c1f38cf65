// Simulation files of older builds read through their version gates, and files that cannot be
// read whole leaving the simulation untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "SimFileFixture.h"
#include "io/KWSimFileHandling.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

class KWSimFileOldTest : public test::SimFileFixture {
 protected:
  KWSimFileOldTest() : SimFileFixture("verda_simfile_old_") {}

  // Writes the text over old.rvsx in the fixture directory and opens it with a fresh climate
  // source, so each call sees only the text it was given.
  TSimFileResult Open(const std::string& text, TKWsim& sim) {
    const fs::path file = dir / "old.rvsx";
    std::ofstream(file) << text;
    TClimateSource source;
    return OpenSimulation(file, sim, *options, source, false);
  }
};

// Builds a minimal document: a Verda root with a Program attribute, a KWsim section carrying the
// version and the given body, and then any sibling sections in rest, such as a paddock or an
// animal.
std::string OldFile(const std::string& version, const std::string& simBody, const std::string& rest = "",
                    const std::string& program = "RVS Vavezed Izuvu") {
  return "<Verda Program=\"" + program + "\"><KWsim><Properties><Version>" + version + "</Version></Properties>" +
         simBody + "</KWsim>" + rest + "</Verda>";
}

// Paddock 1 with its own version and empty parameters. Plant slot 2 holds the given species type,
// marked as pasture and implemented, and water type 2 is included.
std::string PaddockWithSlot2(const std::string& version, Integer type) {
  return "<kwPaddock1><Properties><Version>" + version +
         "</Version></Properties><Parameters/><Plants><Plant2><PlantType>" + std::to_string(type) +
         "</PlantType><PlantPasture>True</PlantPasture><Implement>True</Implement></Plant2></Plants>"
         "<SoilWater><WaterType>2</WaterType></SoilWater></kwPaddock1>";
}

TEST_F(KWSimFileOldTest, RotationWeightOptionOfEarlyReleasesBecomesLeafStage) {
  const std::string phase = "<MPgrazeParams2><MP_GrazeOption>3</MP_GrazeOption></MPgrazeParams2>";
  for (const auto& [version, expected] : {std::pair{"5.0.40.60", 4}, std::pair{"5.6.3.165", 3}}) {
    TKWsim sim(1);
    ASSERT_TRUE(Open(OldFile(version, phase), sim).Ok);
    EXPECT_EQ(sim.MP_GrazeParams_array(2).MP_GrazeOption, expected) << version;
  }
}

// Under build 135, stored cut option 1 reads as 0 and its residual moves into the simple cut
// parameters. The graze-date animal numbers (9 and 9) are replaced by the first value of the
// initial herd list, 77. The holding paddock 3 reads as 1.
TEST_F(KWSimFileOldTest, Build135CutsMonthlyAndGrazesEachDateWithTheInitialHerd) {
  TKWsim sim(1);
  const std::string body =
      "<NoAnimals1><NoAnimals1>77; 5; </NoAnimals1></NoAnimals1>"
      "<SPcutParams><SP_CutOption>1</SP_CutOption><Residual>0.0625</Residual></SPcutParams>"
      "<SPgrazeParams><SP_GrazeParams_RG_wt_date><GrazeDateCount>2</GrazeDateCount>"
      "<GrazeDate>2000; 2100; </GrazeDate><GrazeDateAnNo>9; 9; </GrazeDateAnNo></SP_GrazeParams_RG_wt_date>"
      "</SPgrazeParams><MPHoldingPdk><HoldingPdk>3</HoldingPdk></MPHoldingPdk>";
  ASSERT_TRUE(Open(OldFile("5.0.0.135", body), sim).Ok);
  EXPECT_EQ(sim.SP_CutParams().SP_CutOption, 0);
  EXPECT_EQ(sim.SP_CutParams().SP_CutParams_simple.Residual, 0.0625f);
  const TSP_GrazeParams_RG_wt_date& d = sim.SP_GrazeParams().SP_GrazeParams_RG_wt_date;
  ASSERT_EQ(d.GrazeDateCount, 2);
  EXPECT_EQ(d.GrazeDate[2], 2100);
  EXPECT_EQ(d.GrazeDateAnNo[1], 77);
  EXPECT_EQ(d.GrazeDateAnNo[2], 77);
  EXPECT_EQ(sim.MP_HoldingPdk(), 1);
}

// Under build 100, the dam's birth day and the weaner weeks are read. The dam's NoKids and weeks
// lists are ignored, so they keep the values they had before opening.
TEST_F(KWSimFileOldTest, Build100ReadsWeanerEndingsButNotTheLaterDamLists) {
  TKWsim sim(1);
  const TDamParams before = sim.AnimalSystems().DamParams[1][1];
  const std::string body =
      "<DamParams1><Birth_dy_1>14; </Birth_dy_1><NoKids_1>3; </NoKids_1><weeks_1>9; </weeks_1></DamParams1>"
      "<WeanerParams1><weeks_1>6; </weeks_1></WeanerParams1>"
      "<ManOption_stock1><ManOption_stock1>2</ManOption_stock1><AllowMultWeanerPerYr1>True</AllowMultWeanerPerYr1>"
      "</ManOption_stock1>";
  ASSERT_TRUE(Open(OldFile("5.0.0.100", body), sim).Ok);
  const TDamParams& dam = sim.AnimalSystems().DamParams[1][1];
  EXPECT_EQ(dam.Birth_dy, 14);
  EXPECT_EQ(dam.NoKids, before.NoKids);
  EXPECT_EQ(dam.weeks, before.weeks);
  EXPECT_EQ(sim.AnimalSystems().WeanerParams[1][1].weeks, 6);
  EXPECT_EQ(sim.ManOption_stock(1), 2);
  EXPECT_TRUE(sim.AnimalSystems().AllowMultWeanerPerYr[1]);
}

TEST_F(KWSimFileOldTest, OlderLayoutsOfPaddocksAndSpecies) {
  TKWsim sim(1);
  const std::string body = "<NoPaddocks><NoPaddocks>5</NoPaddocks></NoPaddocks>";
  ASSERT_TRUE(Open(OldFile("5.0.0.51", body, PaddockWithSlot2("5.0.0.51", 11)), sim).Ok);
  for (Integer p = 1; p <= MaxPaddocks; ++p) EXPECT_EQ(sim.ImplementPaddock(p), p <= 5) << p;
  EXPECT_EQ(sim.Paddock(1).Plant(2).PlantType(), 9);
  EXPECT_EQ(sim.Paddock(1).Plant(2).PlantKind(), pkPasture);
  EXPECT_TRUE(sim.Paddock(1).Implement_ps(2));
  // A paddock absent from the file is rebuilt from defaults.
  TKWPaddock fresh;
  // Paddock 30 is absent from this file, so it must equal a freshly built paddock.
  EXPECT_EQ(sim.Paddock(30).Params(), fresh.Params());
}

// The older VDSim section is read in place of KWsim; stored management option 0 gives moSP_Cut.
TEST_F(KWSimFileOldTest, OlderSectionNameIsRead) {
  TKWsim sim(1);
  const std::string text = "<Verda Program=\"RVS Vavezed Izuvu\"><VDSim><Properties><Version>5.0.0.60</Version>"
                           "</Properties><Management><ManOption>0</ManOption></Management></VDSim></Verda>";
  ASSERT_TRUE(Open(text, sim).Ok);
  EXPECT_EQ(sim.ManOption(), moSP_Cut);
}

// The simulation and the options are both variant 2, while the file names the program of another
// variant. The file opens, but its animal section is skipped with a message.
TEST_F(KWSimFileOldTest, StockSetOfAnotherVariantIsNotRead) {
  const std::string animal = "<kwAnimal><AnimalType>2</AnimalType></kwAnimal>";
  TKWsim sim(2);
  // Replaced before Open, because Open dereferences the fixture's options.
  options = std::make_unique<TVDFrmOptions>(2);
  const Integer before = sim.Animal(1).AnimalType();
  const TSimFileResult r = Open(OldFile("5.6.3.165", "", animal), sim);
  ASSERT_TRUE(r.Ok);
  ASSERT_FALSE(r.Messages.empty());
  EXPECT_EQ(r.Messages.front(), "This is a simulation file for RVS Vavezed Izuvu.\n\rAnimal selection will not be read.");
  EXPECT_EQ(sim.Animal(1).AnimalType(), before);
}

// Each broken text starts from a file saved from default settings. The check is that the open
// fails with a message and leaves dates, the management option and the cut-date count at their
// defaults.
TEST_F(KWSimFileOldTest, FileThatCannotBeReadWholeChangesNothing) {
  TKWsim good(1);
  const fs::path saved = dir / "good.rvsx";
  ASSERT_TRUE(SaveSimulation(saved, good, *options, {}).Ok);
  std::stringstream whole;
  whole << std::ifstream(saved).rdbuf();
  const std::string text = whole.str();
  // Replaces the first occurrence of from. Each case depends on the saved file containing that
  // exact element text.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = text;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const std::string dates = "<dt_Start Type=\"TDateTime\">" + DateToText(good.Dates().dt_start) + "</dt_Start>";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"not XML", "this is not a simulation"},
      {"another kind of XML", "<Verda Module=\"kwPlant\"><kwPlant/></Verda>"},
      {"another document", "<html><body/></html>"},
      {"truncated", text.substr(0, text.size() / 2)},
      {"a number that does not parse",
       replaced("<ManOption Type=\"Integer\">1</ManOption>", "<ManOption Type=\"Integer\">0</ManOption>")},
      {"too many cut dates", replaced("<CutDateCount Type=\"Integer\">0</CutDateCount>",
                                      "<CutDateCount Type=\"Integer\">60000</CutDateCount>")},
      {"a negative count", replaced("<CutDateCount Type=\"Integer\">0</CutDateCount>",
                                    "<CutDateCount Type=\"Integer\">-2</CutDateCount>")},
      {"a bad date", replaced(dates, "<dt_Start Type=\"TDateTime\">31/02/19x1</dt_Start>")},
  };
  // Every case opens into a new simulation, so nothing carries over between cases.
  for (const auto& c : cases) {
    std::string t = c.text;
    // This case breaks two values: ManOption 1 becomes 0, and gcC3 becomes unparsable. Since
    // ManOption is still moSP_Graze after the failure, a value read before the failure must not be
    // kept.
    if (std::string(c.what) == "a number that does not parse") {
      // The management option changes first, then a later value fails.
      t.replace(t.find("<gcC3 Type=\"Single\">"), 20, "<gcC3 Type=\"Single\">abc");
    }
    TKWsim sim(1);
    const TSimDates datesBefore = sim.Dates();
    const TSimFileResult r = Open(t, sim);
    EXPECT_FALSE(r.Ok) << c.what;
    EXPECT_FALSE(r.Messages.empty()) << c.what;
    EXPECT_EQ(sim.Dates(), datesBefore) << c.what;
    EXPECT_EQ(sim.ManOption(), moSP_Graze) << c.what;
    EXPECT_EQ(sim.SP_CutParams().SP_CutParams_date.CutDateCount, 0) << c.what;
  }
}

// A value that does not parse names its element, and a paddock element that lacks a section is
// refused (the paddock the program held before is not kept in its place); the message follows the
// usual words.
TEST_F(KWSimFileOldTest, ProblemsNameTheElement) {
  TKWsim good(1);
  const fs::path saved = dir / "good.rvsx";
  ASSERT_TRUE(SaveSimulation(saved, good, *options, {}).Ok);
  std::stringstream whole;
  whole << std::ifstream(saved).rdbuf();
  const std::string text = whole.str();
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = text;
    // Unlike the helper in the test above, this one reports a missing target and leaves the text
    // unchanged.
    const auto at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) t.replace(at, from.size(), to);
    return t;
  };
  // Removes the first named section after the paddock's opening tag. The closing tag is
  // section.size() + 3 characters long; e.g. "</SoilWater>" is 9 + 3 = 12.
  const auto withoutSection = [&](const std::string& paddock, const std::string& section) {
    std::string t = text;
    const auto p = t.find("<" + paddock + ">");
    const auto a = t.find("<" + section + ">", p);
    const auto b = t.find("</" + section + ">", a);
    t.erase(a, b + section.size() + 3 - a);
    return t;
  };
  const struct {
    std::string Text;
    std::string Detail;
  } cases[] = {
      {replaced("<SimLoops Type=\"Integer\">", "<SimLoops Type=\"Integer\">x"),
       "/Verda/KWsim/VDOptions/SimLoops: 'x0' is not a valid integer value"},
      {replaced("<eps_fire Type=\"Single\">", "<eps_fire Type=\"Single\">q"),
       "/Verda/KWsim/FireParams/eps_fire: 'q0.949999988079071' is not a valid floating point value"},
      {withoutSection("kwPaddock3", "SoilWater"), "/Verda/kwPaddock3: the SoilWater section is missing"},
      {withoutSection("kwPaddock1", "Plants"), "/Verda/kwPaddock1: the Plants section is missing"},

      {replaced(">*P ryegrass<", ">*P rye&#x00;grass<"), "holds a NUL character (&#0;)"},
  };
  // The message quotes the whole element text, so the inserted character appears before the saved
  // value, as in 'x0'.
  for (const auto& c : cases) {
    TKWsim sim(1);
    TPaddockParams p = sim.Paddock(3).Params();
    p.area = 7.5f;
    sim.Paddock(3).SetParams(p);
    const TSimFileResult r = Open(c.Text, sim);
    EXPECT_FALSE(r.Ok) << c.Detail;
    ASSERT_EQ(r.Messages.size(), 1u) << c.Detail;
    // rfind with start 0 can only match at position 0, so this checks the message begins with that
    // prefix.
    EXPECT_EQ(r.Messages.front().rfind("There is a problem with file:", 0), 0u) << r.Messages.front();
    EXPECT_NE(r.Messages.front().find(c.Detail), std::string::npos) << r.Messages.front();
    EXPECT_EQ(sim.Paddock(3).Params().area, 7.5f);
  }
}

}  // namespace
}  // namespace verda
