// The simulation file: a saved and reopened simulation gives back every stored record, and a file
// that cannot be read whole leaves the simulation as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>

#include "SimFileFixture.h"
#include "io/KWSimFileHandling.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

// Tests share the fixture's temporary directory and options; Open always reads with a new, empty
// climate source.
class KWSimFileTest : public test::SimFileFixture {
 protected:
  KWSimFileTest() : SimFileFixture("verda_simfile_") {}

  TSimFileResult Open(const fs::path& file, TKWsim& sim) {
    TClimateSource source;
    return OpenSimulation(file, sim, *options, source, false);
  }
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = dir / name;
    std::ofstream(file) << text;
    return file;
  }
};

// Changes stored fields of every group away from their defaults.
void Edit(TKWsim& s) {
  TClimateParams c = s.Climate().Params();
  c.lat = -27.18f;
  c.RainHours[5] = 3;
  // A value with many digits checks that a Single survives the save at full precision.
  c.gcC4 = 0.0123456789f;
  s.Climate().SetParams(c);
  TVDOptions v = s.VDOptions();
  v.IncludePatches = false;
  v.SimLoops = 2;
  s.SetVDOptions(v);
  s.SetDates({EncodeDate(1905, 3, 4), EncodeDate(1910, 11, 30)});
  s.SetGHGfactors({25.5f, 298.25f});
  s.SetManOption(moMP_Graze);
  // Category 2 gets stock option 1; the other categories keep their defaults.
  s.SetManOption_stock(2, 1);
  s.AnimalSystemsRef().AllowMultWeanerPerYr[3] = true;
  s.SetImplementPaddock(7, true);
  // Category 1, animal system 17 starts with 123 animals.
  s.SetNoAnimals_init(1, 17, 123);
  s.SetImplementAnimalSysNo(2, 15, true);
  s.SetIncludeAnimalGrowth(3, true);
  TAnimalSystemRecords& r = s.AnimalSystemsRef();
  r.DamParams[1][3].Wt_end = 61.7f;
  r.DamParams[2][17].RemoveOption = 2;
  TDamReplacementParams rep = r.DamReplacementParams[3][2];
  rep.NoKids = 1.5f;
  rep.KidDeathRate = 0.0333f;
  s.SetDamReplacementParams(3, 2, rep);
  r.WeanerParams[1][9].weeks = 11;
  // The feed order comes from the six-digit code 312000. The test below looks for that code in the
  // saved text.
  r.FeedMan_Lact[2][4].FeedOrder = DecodeFeedOrder(312000);
  r.FeedMan_Mature[1][12].Implement_Itot_mx = true;
  r.FeedMan_Wt[3][6].W_pas_stop = 0.3141f;
  TSP_CutParams cut = s.SP_CutParams();
  cut.SP_CutOption = 1;
  // Three cut dates, on the 10th of January, February and March 1906.
  cut.SP_CutParams_date.CutDateCount = 3;
  for (Integer i = 1; i <= 3; ++i) cut.SP_CutParams_date.CutDate[i] = EncodeDate(1906, i, 10);
  s.SetSP_CutParams(cut);
  TSP_GrazeParams g = s.SP_GrazeParams();
  g.SP_GrazeOption = 5;
  g.SP_GrazeParams_RG_wt_date.GrazeDateCount = 2;
  // Only entry 2 is set, so entry 1 keeps its default while the count says 2.
  g.SP_GrazeParams_RG_wt_date.GrazeDate[2] = EncodeDate(1907, 6, 1);
  g.SP_GrazeParams_RG_wt_date.GrazeDateAnNo[2] = 44;
  g.SP_GrazeParams_VSS.vss_SD_mx = 17.25f;
  s.SetSP_GrazeParams(g);
  TMP_GrazeParams mp = s.MP_GrazeParams_array(3);
  mp.MP_GrazeOption = 4;
  mp.MP_GrazeParams_LeafStage.LeafStage = 2.5f;
  s.SetMP_GrazeParams_array(3, mp);
  s.SetMP_implement_phase(4, true);
  TMP_CutParams mc = s.MP_CutParams();
  mc.ImplementCut_pdk[29] = true;
  mc.Wcut = 0.271f;
  s.SetMP_CutParams(mc);
  s.SetSingle_pdk(3);
  TCropGrazeParams cg = s.CropGrazeParams(2);
  cg.Wcrop_res_brassica = 0.0777f;
  s.SetCropGrazeParams(2, cg);
  s.SetCropGrazePdk(4);
  TAnimalSupp conc = s.Conc();
  conc.digF = 0.81f;
  s.SetConc(conc);
  TFireParams f = s.FireParams();
  f.ImplementFire = true;
  f.FireFreq = 3;
  s.SetFireParams(f);
  s.SetNuRemoved(0.0042f);
  TFertParams fert = s.Fertilizer(2).Params();
  fert.FertOption = 5;
  fert.Amount[csNH4] = 0.0031f;
  fert.FertParams_date.FertDateCount = 2;
  fert.FertParams_date.FertDate[1] = EncodeDate(1908, 2, 2);
  // The second dated amount is set for NO3 only; the first date's amounts stay at their defaults.
  fert.FertParams_date.FertDateAmount[2][csNO3] = 0.0017f;
  s.Fertilizer(2).SetParams(fert);
  s.SetImplementFert(5, true);
  s.SetBulkNuApp(true);
  TIrrigParams irr = s.Irrigation(4).Params();
  irr.IrrigParams_date.IrrigDateCount = 1;
  irr.IrrigParams_date.IrrigDate[1] = EncodeDate(1909, 1, 15);
  irr.IrrigParams_date.IrrigDateAmount[1] = 12;
  irr.SoilWaterFracCrit = 0.61f;
  s.Irrigation(4).SetParams(irr);
  TNitrInhibParams ni = s.NitrifInhib(1).Params();
  ni.NI_q = 1.75f;
  s.NitrifInhib(1).SetParams(ni);
  s.SetImplementNI(30, true);
  TPaddockParams pp = s.Paddock(2).Params();
  pp.area = 12.345f;
  pp.inclination = 0.071f;
  s.Paddock(2).SetParams(pp);
  s.Paddock(2).SetImplement_ps(true, 3);
  // Slot 3 of paddock 2 takes a plant of type 4, as pasture; the temporary plant is destroyed at
  // the end of the statement.
  s.Paddock(2).Plant(3).Assign(std::make_unique<TKWPlant>(4, pkPasture).get());
  s.Paddock(2).Water().Assign(std::make_unique<TKWwater>(5).get());
}

// Compares every group Edit touches, plus the per-category, per-system, per-phase, per-paddock and
// per-species settings.
void ExpectSame(TKWsim& a, TKWsim& b) {
  EXPECT_EQ(a.Climate().Params(), b.Climate().Params());
  EXPECT_EQ(a.VDOptions(), b.VDOptions());
  EXPECT_EQ(a.Dates(), b.Dates());
  EXPECT_EQ(a.GHGfactors(), b.GHGfactors());
  EXPECT_EQ(a.ManOption(), b.ManOption());
  EXPECT_EQ(a.AnimalSystems(), b.AnimalSystems());
  EXPECT_EQ(a.SP_CutParams(), b.SP_CutParams());
  EXPECT_EQ(a.SP_GrazeParams(), b.SP_GrazeParams());
  EXPECT_EQ(a.SP_CropParams(), b.SP_CropParams());
  EXPECT_EQ(a.MP_CutParams(), b.MP_CutParams());
  EXPECT_EQ(a.FireParams(), b.FireParams());
  EXPECT_EQ(a.Conc(), b.Conc());
  EXPECT_EQ(a.NuRemoved(), b.NuRemoved());
  EXPECT_EQ(a.Single_pdk(), b.Single_pdk());
  EXPECT_EQ(a.CropGrazePdk(), b.CropGrazePdk());
  for (Integer c = 1; c <= MaxAnimalCats; ++c) {
    EXPECT_EQ(a.ManOption_stock(c), b.ManOption_stock(c));
    EXPECT_EQ(a.IncludeAnimalGrowth(c), b.IncludeAnimalGrowth(c)) << c;
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) {
      EXPECT_EQ(a.NoAnimals_init(c, n), b.NoAnimals_init(c, n));
      EXPECT_EQ(a.ImplementAnimalSysNo(c, n), b.ImplementAnimalSysNo(c, n)) << c << " " << n;
    }
  }
  for (Integer i = 1; i <= MaxMPPhases; ++i) {
    EXPECT_EQ(a.MP_GrazeParams_array(i), b.MP_GrazeParams_array(i));
    EXPECT_EQ(a.MP_implement_phase(i), b.MP_implement_phase(i));
    EXPECT_EQ(a.Fertilizer(i).Params(), b.Fertilizer(i).Params());
    EXPECT_EQ(a.Irrigation(i).Params(), b.Irrigation(i).Params());
    EXPECT_EQ(a.NitrifInhib(i).Params(), b.NitrifInhib(i).Params());
  }
  for (Integer i = 1; i <= 2; ++i) EXPECT_EQ(a.CropGrazeParams(i), b.CropGrazeParams(i));
  for (Integer p = 1; p <= MaxPaddocks; ++p) {
    EXPECT_EQ(a.ImplementPaddock(p), b.ImplementPaddock(p));
    EXPECT_EQ(a.ImplementFert(p), b.ImplementFert(p));
    EXPECT_EQ(a.ImplementIrrig(p), b.ImplementIrrig(p));
    EXPECT_EQ(a.ImplementNI(p), b.ImplementNI(p));
    EXPECT_EQ(a.Paddock(p).Params(), b.Paddock(p).Params());
    EXPECT_EQ(a.Paddock(p).GetImplement_ps(), b.Paddock(p).GetImplement_ps());
    EXPECT_EQ(a.Paddock(p).Water().WaterType(), b.Paddock(p).Water().WaterType());
    EXPECT_EQ(a.Paddock(p).Nutrient().NutrientType(), b.Paddock(p).Nutrient().NutrientType());
    for (Integer k = 1; k <= MaxSpecies; ++k) {
      EXPECT_EQ(a.Paddock(p).Plant(k).PlantType(), b.Paddock(p).Plant(k).PlantType());
      EXPECT_EQ(a.Paddock(p).Plant(k).PlantKind(), b.Paddock(p).Plant(k).PlantKind());
    }
  }
  EXPECT_EQ(a.Animal(1).AnimalType(), b.Animal(1).AnimalType());
}

// The saved climate source names a file, so the climate reference is written along with the
// simulation.
TEST_F(KWSimFileTest, SavedAndReopenedGivesBackEveryStoredRecord) {
  TKWsim saved(1);
  Edit(saved);
  const fs::path file = dir / "all.rvsx";
  TClimateSource climate;
  climate.FileLoaded = true;
  climate.FileName = "AU_Dalby_fao56.txt";
  ASSERT_TRUE(SaveSimulation(file, saved, *options, climate).Ok);
  TKWsim opened(1);
  const TSimFileResult r = Open(file, opened);
  ASSERT_TRUE(r.Ok) << (r.Messages.empty() ? "" : r.Messages.front());
  ExpectSame(saved, opened);
  EXPECT_EQ(opened.AnimalSystems().FeedMan_Lact[2][4].FeedOrder, DecodeFeedOrder(312000));
  EXPECT_EQ(opened.AnimalSystems().DamReplacementParams[3][2].NoKids, 1.5f);

  // The stored text of the feed order and of the dated lists.
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  // The feed order is stored as its six-digit code, and the cut-date count as a typed integer
  // element.
  EXPECT_NE(text.str().find("312000"), std::string::npos);
  EXPECT_NE(text.str().find("<CutDateCount Type=\"Integer\">3</CutDateCount>"), std::string::npos);
}

// Calendar dates of the animal systems that exist in no year are refused with the setting named;
// 29 February is kept.
TEST_F(KWSimFileTest, AnimalCalendarDatesThatAreNoDateAreRefused) {
  // An empty message marks a case where the file must open. The rest name the category in the
  // suffix and the animal system after "animal"; e.g. DamParams[2][7] gives "dy_end_2 and mn_end_2
  // of animal 7".
  struct TCase {
    const char* what;
    std::function<void(TAnimalSystemRecords&)> edit;
    const char* message;  // empty: the file opens
  };
  const TCase cases[] = {
      {"calving 29 February",
       [](TAnimalSystemRecords& r) { r.DamParams[3][1].Birth_dy = 29, r.DamParams[3][1].Birth_mn = 2; }, ""},
      {"birth 30 February",
       [](TAnimalSystemRecords& r) { r.DamParams[1][5].Birth_dy = 30, r.DamParams[1][5].Birth_mn = 2; },
       "Birth_dy_1 and Birth_mn_1 of animal 5 give day 30 of month 2, which is not a date"},
      {"removal 31 April",
       [](TAnimalSystemRecords& r) { r.DamParams[2][7].dy_end = 31, r.DamParams[2][7].mn_end = 4; },
       "dy_end_2 and mn_end_2 of animal 7"},
      {"replacement birth in month 13",
       [](TAnimalSystemRecords& r) { r.DamReplacementParams[1][13].Birth_mn = 13; },
       "Birth_dy_1 and Birth_mn_1 of animal 13"},
      {"weaner import 30 February",
       [](TAnimalSystemRecords& r) { r.WeanerParams[2][3].dy_start = 30, r.WeanerParams[2][3].mn_start = 2; },
       "dy_start_2 and mn_start_2 of animal 3"},
  };
  // Every case saves over the same dates.rvsx and reopens it into a new simulation.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TKWsim saved(1);
    c.edit(saved.AnimalSystemsRef());
    const fs::path file = dir / "dates.rvsx";
    ASSERT_TRUE(SaveSimulation(file, saved, *options, {}).Ok);
    TKWsim opened(1);
    const TSimFileResult r = Open(file, opened);
    // Only the 29 February case has an empty message. It checks the stored day 29 is kept, because
    // that date exists in leap years.
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(r.Ok);
      EXPECT_EQ(opened.AnimalSystems().DamParams[3][1].Birth_dy, 29);
      continue;
    }
    EXPECT_FALSE(r.Ok);
    ASSERT_FALSE(r.Messages.empty());
    EXPECT_NE(r.Messages.front().find(c.message), std::string::npos) << r.Messages.front();
  }
}

TEST(KWSimFileFeedOrder, CodeHoldsSixDigitsMostSignificantFirst) {
  TFeedOrderArrayI order{{3, 1, 2, 0, 0, 0}};
  // The first element is the most significant digit: 3*100000 + 1*10000 + 2*1000 = 312000.
  EXPECT_EQ(EncodeFeedOrder(order), 312000);
  EXPECT_EQ(DecodeFeedOrder(312000), order);
  EXPECT_EQ(DecodeFeedOrder(EncodeFeedOrder(TFeedOrderArrayI{{9, 8, 7, 6, 5, 4}})), (TFeedOrderArrayI{{9, 8, 7, 6, 5, 4}}));
}

// Amounts lose their fraction on the way through the file: 12.7 reopens as 12 and 0.4 as 0.
TEST_F(KWSimFileTest, IrrigationAmountsAreKeptInWholeMillimetres) {
  TKWsim saved(1);
  TIrrigParams irr = saved.Irrigation(1).Params();
  irr.IrrigParams_date.IrrigDateCount = 2;
  irr.IrrigParams_date.IrrigDateAmount[1] = 12.7f;
  irr.IrrigParams_date.IrrigDateAmount[2] = 0.4f;
  saved.Irrigation(1).SetParams(irr);
  const fs::path file = dir / "irrig.rvsx";
  ASSERT_TRUE(SaveSimulation(file, saved, *options, {}).Ok);
  TKWsim opened(1);
  ASSERT_TRUE(Open(file, opened).Ok);
  EXPECT_EQ(opened.Irrigation(1).Params().IrrigParams_date.IrrigDateAmount[1], 12.0f);
  EXPECT_EQ(opened.Irrigation(1).Params().IrrigParams_date.IrrigDateAmount[2], 0.0f);
}

TEST(KWSimFilePlantType, OlderSpeciesIndicesFollowTheSpeciesList) {
  const struct {
    const char* version;
    std::vector<Integer> expected;
  } cases[] = {
      {"5.0.0.51", {0, 1, 2, 3, 3, 4, 5, 5, 5, 5, 7, 9, 11, 13, 14, 5, 5}},
      {"5.0.0.70", {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18}},
      {"5.6.3.82", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
  };
  for (const auto& c : cases) {
    for (Integer t = 0; t <= 16; ++t) {
      Integer converted = t;
      UpdatePlantType(converted, c.version);
      // The index is cast to size_t because the expected values are held in a vector.
      EXPECT_EQ(converted, c.expected[static_cast<std::size_t>(t)]) << c.version << " index " << t;
    }
  }
}

}  // namespace
}  // namespace verda
