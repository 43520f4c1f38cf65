/*
 * Tests that plant, water, nutrient and animal parameter sets come back unchanged after being
 * saved to XML and read again. They also check that the readers apply version gates and that
 * incomplete or unparsable input fails without touching the target. The element-level tests save
 * into a SetDoc and edit its XML to imitate an older or damaged set. They then load into a target
 * built with a different type or kind, so any field that was not read stays visibly different. The
 * file-level tests work in the LibraryFolder fixture's temporary folder and check the error text
 * each failure reports.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "io/ParamSetFiles.h"
#include "io/ParamSetTestSupport.h"

namespace verda {
namespace {

using test::AwkwardPlant;
using test::DefaultWater;

// Props stamped on every save. Later checks show the second field is the version (vst), the third
// the Author and the fourth the date string (dtStr). The round trips expect every gated field to
// be read under this version.
const TFileProps Current{"RVS", "5.7.0.200", "tester", "7/3/2016; 14.5.9"};

// The set element of a freshly written set, for editing into an older or damaged form.
struct SetDoc {
  // Declared before set, so it is constructed first; set's initializer appends into it.
  pugi::xml_document doc;
  pugi::xml_node set;
  // The named element becomes the document's top element, and the savers write their children into
  // it.
  explicit SetDoc(const char* element) : set(doc.append_child(element)) {}
  // Overwrites the saved version so the loader treats the set as coming from that build. If
  // Properties or Version is absent, pugixml's null nodes make this do nothing.
  void SetVersion(const char* v) { set.child("Properties").child("Version").text().set(v); }
  pugi::xml_node Params() { return set.child("Parameters"); }
};

// Compares the stored bytes rather than using ==, so the check passes only if the decimal text
// restores the identical float.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(ParamSetFilesTest, PlantSetRoundTripsBitForBit) {
  const TKWPlant plant = AwkwardPlant("Ryegrass 2");
  SetDoc d(kwPlantElement);
  ASSERT_TRUE(SavePlantToXML(d.set, Current, plant));
  // Built with a different type and kind from the saved plant, so the checks below pass only if
  // the loader overwrote them.
  TKWPlant read(3, pkCrop);
  TFileProps props;
  ASSERT_EQ(LoadPlantFromXML(d.set, props, read), psOK);
  EXPECT_EQ(read.Params(), plant.Params());
  EXPECT_EQ(read.Leaf().Params(), plant.Leaf().Params());
  EXPECT_TRUE(SameBits(read.Params().k_light, 0.123456789f));
  // AwkwardPlant constructs type 7, but the test expects type 0 from a user-made set.
  EXPECT_EQ(read.PlantType(), 0);
  EXPECT_EQ(read.PlantKind(), pkPasture);
  EXPECT_EQ(read.Names()[0], "Ryegrass 2");
  EXPECT_EQ(read.Notes(), "Grown on the river flats");
  EXPECT_EQ(read.C3(), plant.C3());
  EXPECT_TRUE(read.Legume());
  EXPECT_EQ(props.dtStr, Current.dtStr);
  EXPECT_EQ(props.vst, Current.vst);
  // 0.1f is written as its exact single-precision value to fifteen significant digits, not as
  // "0.1". That is why it reads back bit for bit.
  EXPECT_STREQ(d.Params().child("Wsh_0").text().get(), "0.100000001490116");
  // Integer parameters carry a Type attribute of "Integer".
  EXPECT_STREQ(d.Params().child("dy_maturity").attribute("Type").value(), "Integer");
  EXPECT_FALSE(d.Params().child("veg_Tsum"));
}

TEST(ParamSetFilesTest, CropSetKeepsItsKindAndPathway) {
  TKWPlant maize(4, pkCrop);
  maize.SetName(0, "Silage maize");
  maize.SetPlantType(0);
  SetDoc d(kwPlantElement);
  ASSERT_TRUE(SavePlantToXML(d.set, Current, maize));
  // A pasture target, so reading crop kind and the crop's pathway must come from the file.
  TKWPlant read(1, pkPasture);
  TFileProps props;
  ASSERT_EQ(LoadPlantFromXML(d.set, props, read), psOK);
  EXPECT_EQ(read.PlantKind(), pkCrop);
  EXPECT_FALSE(read.C3());
  EXPECT_EQ(read.CropKind(), maize.CropKind());
  EXPECT_EQ(read.Params(), maize.Params());
  EXPECT_EQ(read.Leaf().Params(), maize.Leaf().Params());
}

TEST(ParamSetFilesTest, NotesEmptyAreNotWrittenAndReadBackEmpty) {
  TKWPlant plant(1, pkPasture);
  // A new plant's notes hold the placeholder "empty".
  ASSERT_EQ(plant.Notes(), "empty");
  SetDoc d(kwPlantElement);
  ASSERT_TRUE(SavePlantToXML(d.set, Current, plant));
  // The Notes element is still written, but with no inner Notes child; reading that gives ""
  // rather than the placeholder.
  EXPECT_TRUE(d.set.child("Notes"));
  EXPECT_FALSE(d.set.child("Notes").child("Notes"));
  TFileProps props;
  ASSERT_EQ(LoadPlantFromXML(d.set, props, plant), psOK);
  EXPECT_EQ(plant.Notes(), "");
}

TEST(ParamSetFilesTest, PlantVersionGates) {
  struct Case {
    const char* version;
    const char* pastureFlag;  // PlantPasture written when not null
    Integer plantKind;        // PlantKind written
    Integer kind;             // expected
    bool grazePrefRead;
  };
  const Case cases[] = {
      {"5.0.40.100", "False", pkPasture, pkCrop, false},  // old: PlantPasture decides, GrazePref_live is 1
      {"5.0.40.100", nullptr, pkCrop, pkPasture, false},  // old without PlantPasture: pasture
      {"5.1.0.108", "True", pkCrop, pkPasture, true},    {"5.2.0.139", "False", pkPasture, pkCrop, true},
      {"5.3.0.140", "True", pkCrop, pkCrop, true},  // PlantKind decides from build 140
      {"5.6", "False", pkPasture, pkCrop, false},   // unparsed version: build 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    TKWPlant plant(1, pkPasture);
    TPlantParams p = plant.Params();
    // 3 differs from the value 1 the loader leaves when GrazePref_live is not read, so the check
    // can tell the two apart.
    p.GrazePref_live = 3;
    plant.SetParams(p);
    SetDoc d(kwPlantElement);
    ASSERT_TRUE(SavePlantToXML(d.set, Current, plant));
    // The version is set after saving, because the saver stamps Current's version.
    d.SetVersion(c.version);
    pugi::xml_node type = d.set.child("PlantType");
    type.child("PlantKind").text().set(c.plantKind);
    if (c.pastureFlag != nullptr) type.append_child("PlantPasture").text().set(c.pastureFlag);
    TKWPlant read(1, pkPasture);
    TFileProps props;
    ASSERT_EQ(LoadPlantFromXML(d.set, props, read), psOK);
    EXPECT_EQ(read.PlantKind(), c.kind);
    // Exact float comparison: a read value must be the 3 that was saved.
    EXPECT_EQ(read.Params().GrazePref_live, c.grazePrefRead ? 3.0f : 1.0f);
  }
}

TEST(ParamSetFilesTest, WaterSetRoundTripsAndGatesDispersion) {
  TKWwater water = DefaultWater(3);
  // Marks the water set as user-defined under this name, which each reload must recover.
  MakeUserSet(water, "River clay");
  TSoilParams soil = water.SoilParams();
  soil.H_BD[2] = 1234.567f;
  soil.H_fClay[3] = 0.3333333f;
  water.SetSoilParams(soil);
  TWaterParams p = water.Params();
  p.H_Ksat[2] = 0.0123457f;
  p.disp_coeff = 0.3f;
  p.m_litter_mx = 0.0111111f;
  water.SetParams(p);
  SetDoc d(kwWaterElement);
  ASSERT_TRUE(SaveWaterToXML(d.set, Current, water));
  // The element name's capitalisation, m_Litter_mx, differs from the field m_litter_mx. H_sigma is
  // not written at all.
  EXPECT_TRUE(d.Params().child("m_Litter_mx"));
  EXPECT_FALSE(d.Params().child("H_sigma"));

  struct Case {
    const char* version;
    bool dispersionRead;
  };
  for (const Case c : {Case{"5.7.0.200", true}, Case{"5.2.1.90", true}, Case{"5.1.9.89", false}, Case{"5.2", false}}) {
    SCOPED_TRACE(c.version);
    d.SetVersion(c.version);
    // A fresh target each time, so nothing read in an earlier case carries over.
    TKWwater read = DefaultWater(1);
    TFileProps props;
    ASSERT_EQ(LoadWaterFromXML(d.set, props, read), psOK);
    EXPECT_EQ(read.UserSetName(), "River clay");
    EXPECT_EQ(read.SoilParams(), water.SoilParams());
    TWaterParams expected = water.Params();
    // When dispersion is gated out, the target keeps its own default for it, and every other value
    // must still match.
    if (!c.dispersionRead) expected.disp_coeff = DefaultWater(1).Params().disp_coeff;
    EXPECT_EQ(read.Params(), expected);
  }
}

TEST(ParamSetFilesTest, NutrientSetRoundTripsBitForBit) {
  TKWnutrient nutrient(1);
  MakeUserSet(nutrient, "Peat");
  TNuParams p = nutrient.Params();
  p.fNuOrg_0[Slow][elN] = 0.0714286f;
  p.Cppm0_q[Inert] = 2.5f;
  p.NuAd_al[csNH4] = 1.0f / 9.0f;
  p.lam_p = 3.3e-6f;
  nutrient.SetParams(p);
  SetDoc d(kwNutrientElement);
  ASSERT_TRUE(SaveNutrientToXML(d.set, Current, nutrient));
  // The element name is lam_P although the field is lam_p.
  EXPECT_TRUE(d.Params().child("lam_P"));
  // The topsoil nutrient values are written as one element typed THorizonArrayS.
  EXPECT_STREQ(d.Params().child("Nu_top").attribute("Type").value(), "THorizonArrayS");
  // Built as type 3 so a target untouched by the load would differ.
  TKWnutrient read(3);
  TFileProps props;
  ASSERT_EQ(LoadNutrientFromXML(d.set, props, read), psOK);
  EXPECT_EQ(read.Params(), nutrient.Params());
  EXPECT_EQ(read.UserSetName(), "Peat");
}

TEST(ParamSetFilesTest, AnimalSetRoundTripsAndGatesMuBAndDigRef) {
  TKWanimal animal(0);
  MakeUserSet(animal, "Merino wether");
  animal.SetCoreAnimalType(1);
  TAnimalParams p = animal.Params();
  p.Wmx_opt = 55.5555f;
  p.muB = 0.0412345f;
  p.dig_ref = 0.7234567f;
  p.tau_Preg = 147;
  animal.SetParams(p);
  SetDoc d(kwAnimalElement);
  ASSERT_TRUE(SaveAnimalToXML(d.set, Current, animal));
  // Apart from the full-precision text, these checks fix the element order: fS_pas_ref follows
  // digP and dig_ref follows digS.
  EXPECT_STREQ(d.Params().child("digP").text().get(), "0.850000023841858");
  EXPECT_STREQ(d.Params().child("digP").next_sibling().name(), "fS_pas_ref");
  EXPECT_STREQ(d.Params().child("digS").next_sibling().name(), "dig_ref");

  // What the target keeps for a gated-out value.
  const TAnimalParams defaults = TKWanimal(0).Params();
  struct Case {
    const char* version;
    bool muB, digRef;
  };
  // Within 5.0.40, build 80 reads muB but not dig_ref, build 87 reads both and build 77 neither.
  // "5.1" has no build and reads neither.
  for (const Case c : {Case{"5.7.0.200", true, true}, Case{"5.0.40.80", true, false}, Case{"5.0.40.77", false, false},
                       Case{"5.0.40.87", true, true}, Case{"5.1", false, false}}) {
    SCOPED_TRACE(c.version);
    d.SetVersion(c.version);
    TKWanimal read(3);
    TFileProps props;
    ASSERT_EQ(LoadAnimalFromXML(d.set, props, read), psOK);
    // The core type set to 1 above does not change the saved animal type, which reads back as 0.
    EXPECT_EQ(read.AnimalType(), 0);
    EXPECT_EQ(read.Names()[0], "Merino wether");
    EXPECT_EQ(read.Params().Wmx_opt, p.Wmx_opt);
    EXPECT_EQ(read.Params().muB, c.muB ? p.muB : defaults.muB);
    EXPECT_EQ(read.Params().dig_ref, c.digRef ? p.dig_ref : defaults.dig_ref);
    // The whole parameter block is compared only when no field was gated out.
    if (c.muB && c.digRef) {
      EXPECT_EQ(read.Params(), animal.Params());
    }
  }
}

// A built-in animal is saved as only its name, marked with a leading "*", with no Properties or
// Parameters. The loader rebuilds its type, core type and parameters from that name.
TEST(ParamSetFilesTest, BuiltInAnimalIsStoredByItsTypeAlone) {
  TKWanimal cattle(2);
  SetDoc d(kwAnimalElement);
  ASSERT_TRUE(SaveAnimalToXML(d.set, Current, cattle));
  EXPECT_STREQ(d.set.child("Name").text().get(), "*Cattle");
  EXPECT_FALSE(d.set.child("Properties"));
  EXPECT_FALSE(d.set.child("Parameters"));
  TKWanimal read(0);
  TFileProps props = Current;
  ASSERT_EQ(LoadAnimalFromXML(d.set, props, read), psOK);
  EXPECT_EQ(read.AnimalType(), 2);
  EXPECT_EQ(read.CoreAnimalType(), 2);
  EXPECT_EQ(read.Params(), cattle.Params());
}

// Removing any one required child must make the load return psMissingElement. The target must keep
// its own type and parameters, so the loader checks for every child before writing anything.
TEST(ParamSetFilesTest, MissingChildLeavesTheTargetUntouched) {
  const TKWPlant plant = AwkwardPlant("Ryegrass 2");
  for (const char* child : {"Properties", "PlantType", "PLeafParameters", "Parameters"}) {
    SCOPED_TRACE(child);
    SetDoc d(kwPlantElement);
    ASSERT_TRUE(SavePlantToXML(d.set, Current, plant));
    d.set.remove_child(child);
    TKWPlant target(2, pkPasture);
    TFileProps props;
    EXPECT_EQ(LoadPlantFromXML(d.set, props, target), psMissingElement);
    EXPECT_EQ(target.PlantType(), 2);
    EXPECT_EQ(target.Params(), TKWPlant(2, pkPasture).Params());
  }
  SetDoc w(kwWaterElement);
  ASSERT_TRUE(SaveWaterToXML(w.set, Current, DefaultWater(2)));
  w.set.remove_child("SoilParameters");
  TKWwater water = DefaultWater(1);
  // Reused for the remaining loads; only the return codes and targets are checked.
  TFileProps props;
  EXPECT_EQ(LoadWaterFromXML(w.set, props, water), psMissingElement);
  EXPECT_EQ(water.Params(), DefaultWater(1).Params());
  SetDoc n(kwNutrientElement);
  ASSERT_TRUE(SaveNutrientToXML(n.set, Current, TKWnutrient(1)));
  n.set.remove_child("Properties");
  TKWnutrient nutrient(3);
  EXPECT_EQ(LoadNutrientFromXML(n.set, props, nutrient), psMissingElement);
  SetDoc a(kwAnimalElement);
  ASSERT_TRUE(SaveAnimalToXML(a.set, Current, TKWanimal(0)));
  a.set.remove_child("Properties");
  TKWanimal animal(2);
  EXPECT_EQ(LoadAnimalFromXML(a.set, props, animal), psMissingElement);
  EXPECT_EQ(animal.AnimalType(), 2);
}

// A value that fails to parse must throw EConvertError. Neither the target nor props may change,
// so the loader writes nothing until every value has parsed.
TEST(ParamSetFilesTest, ValueThatDoesNotParseChangesNothing) {
  SetDoc d(kwPlantElement);
  ASSERT_TRUE(SavePlantToXML(d.set, Current, AwkwardPlant("Ryegrass 2")));
  d.Params().child("GrazePref").text().set("1.5x");
  TKWPlant target(2, pkPasture);
  TFileProps props = Current;
  props.dtStr = "untouched";
  EXPECT_THROW(LoadPlantFromXML(d.set, props, target), EConvertError);
  EXPECT_EQ(target.PlantType(), 2);
  EXPECT_EQ(target.Params(), TKWPlant(2, pkPasture).Params());
  EXPECT_EQ(props.dtStr, "untouched");

  SetDoc a(kwAnimalElement);
  ASSERT_TRUE(SaveAnimalToXML(a.set, Current, TKWanimal(0)));
  // An AnimalType of 42 is rejected with the same exception, and the animal keeps type 2.
  a.set.child("AnimalType").text().set("42");
  TKWanimal animal(2);
  EXPECT_THROW(LoadAnimalFromXML(a.set, props, animal), EConvertError);
  EXPECT_EQ(animal.AnimalType(), 2);
}

class ParamSetFileTest : public test::LibraryFolder {};

// A file wraps one set under a "Verda" root whose Module attribute names the set's kind.
TEST_F(ParamSetFileTest, FileHoldsOneModuleAndReadsBack) {
  const std::string file = (dir / "Ryegrass 2.plx").string();
  const TKWPlant plant = AwkwardPlant("Ryegrass 2");
  ASSERT_TRUE(SavePlantFile(file, Current, plant));
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(file.c_str()));
  EXPECT_STREQ(doc.document_element().name(), "Verda");
  EXPECT_STREQ(doc.document_element().attribute("Module").value(), "kwPlant");
  TKWPlant read(1, pkPasture);
  TFileProps props;
  std::string error;
  // The element name says which kind of set the file must hold; failures are explained in error.
  ASSERT_TRUE(LoadPlantFile(file, kwPlantElement, props, read, &error)) << error;
  EXPECT_EQ(read.Params(), plant.Params());
  EXPECT_EQ(props.Author, "tester");

  const std::string animalFile = (dir / "Merino.anx").string();
  TKWanimal animal(0);
  MakeUserSet(animal, "Merino");
  ASSERT_TRUE(SaveAnimalFile(animalFile, Current, animal));
  TKWanimal animalRead(2);
  // The error string is optional.
  ASSERT_TRUE(LoadAnimalFile(animalFile, kwAnimalElement, props, animalRead));
  EXPECT_EQ(animalRead.Params(), animal.Params());
}

// Each case must fail with a message containing why, and must leave a type 4 default target
// exactly as it was.
TEST_F(ParamSetFileTest, MissingOrDamagedFilesAreReported) {
  const std::string good = (dir / "Light.hyx").string();
  TKWwater water = DefaultWater(1);
  MakeUserSet(water, "Light");
  ASSERT_TRUE(SaveWaterFile(good, Current, water));
  const std::string text = ReadText(good);
  // Binary mode writes the bytes unchanged; the lambda returns the path so cases can use it
  // directly.
  const auto write = [&](const char* name, const std::string& contents) {
    std::ofstream((dir / name).string(), std::ios::binary) << contents;
    return (dir / name).string();
  };
  struct Case {
    std::string file;
    const char* element;
    const char* why;
  };
  // The th_q case replaces the first character after its 20-character opening tag with '#'. The
  // NUL case swaps the 11 characters "<Name>Light" for a NUL character reference inside the name.
  const Case cases[] = {
      {(dir / "absent.hyx").string(), kwWaterElement, "Can't find file"},
      {write("text.hyx", "this is not XML"), kwWaterElement, "not a readable XML file"},
      {write("cut.hyx", text.substr(0, text.size() / 2)), kwWaterElement, "not a readable XML file"},
      {good, kwNutrientElement, "holds no kwNutrient"},
      {write("bad.hyx", std::string(text).replace(text.find("<th_q Type=\"Single\">") + 20, 1, "#")), kwWaterElement,
       "is not a valid floating point value"},

      // The parser would cut the name at the NUL and the set would be filed as "Li".
      {write("nul.hyx", std::string(text).replace(text.find("<Name>Light<"), 11, "<Name>Li&#0;ght")), kwWaterElement,
       "holds a NUL character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TKWwater target = DefaultWater(4);
    TFileProps props;
    std::string error;
    EXPECT_FALSE(LoadWaterFile(c.file, c.element, props, target, &error));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    EXPECT_EQ(target.Params(), DefaultWater(4).Params());
    EXPECT_EQ(target.WaterType(), 4);
  }
}

// A plain file stands where the save expects a folder, so the path below cannot be created. The
// save must return false and leave the blocking file untouched.
TEST_F(ParamSetFileTest, SaveThatCannotWriteReportsFalse) {
  const std::string blocker = (dir / "blocker").string();
  std::ofstream(blocker) << "a file where a folder should be";
  TKWnutrient nutrient(1);
  MakeUserSet(nutrient, "Peat");
  EXPECT_FALSE(SaveNutrientFile(blocker + "/Peat.nux", Current, nutrient));
  EXPECT_EQ(ReadText(blocker), "a file where a folder should be");
}

}  // namespace
}  // namespace verda
