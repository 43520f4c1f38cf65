#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/AnalysisDefaults.h"
#include "model/KWwater.h"

namespace verda {
namespace {

bool Mentions(const std::string& help, const std::string& part) { return help.find(part) != std::string::npos; }

// The crop phenology analysis sows each built-in crop set on its own sowing date, and the help
// names that date for every set.
TEST(AnalysisDefaultsTest, CropPhenologySowsOnEachCropSetsDate) {
  struct TCase {
    const char* Name;
    TDayMonth Sowing;
  };
  const std::vector<TCase> cases{{"*Winter wheat", {15, 3}}, {"*Spring wheat", {15, 5}}, {"*Barley", {15, 5}},
                                 {"*Maize", {15, 11}},       {"*Turnip", {1, 12}},       {"*Kale", {15, 1}},
                                 {"*Rape", {15, 1}}};
  const TKWPlant names(0, pkCrop);
  ASSERT_EQ(names.Names().size(), cases.size() + 1);
  const std::string help = CropSowingDefaultHelp();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const TCase& c = cases[i];
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(names.Names()[i + 1], c.Name);
    EXPECT_EQ(CropSowingDefault(TKWPlant(static_cast<Integer>(i + 1), pkCrop)), c.Sowing);
    EXPECT_TRUE(Mentions(help, std::string(c.Name) + " " + std::to_string(c.Sowing.Day) + "/" +
                                   std::to_string(c.Sowing.Month)))
        << help;
  }
}

// The regrowth analysis, the soil water behaviour simulations and the organic matter illustration
// start alike for every built-in set; the illustration's soil is the nutrient set's own profile.
TEST(AnalysisDefaultsTest, SetIndependentAnalysesStartAlikeForEverySet) {
  const TRegrowthInputs r = RegrowthDefaults();
  EXPECT_EQ(r.Radiation, 20);
  EXPECT_EQ(r.DayLength, 12);
  EXPECT_EQ(r.Tmin, 8);
  EXPECT_EQ(r.Tmax, 18);
  EXPECT_EQ(r.CO2, 380);
  EXPECT_EQ(r.Residuals, (std::vector<Single>{1.0f, 1.5f, 2.0f, 2.5f}));
  EXPECT_EQ(r.Days, 30);

  const TSoilWaterBehaviourInputs w = SoilWaterBehaviourDefaults();
  EXPECT_EQ(w.Mode, TSoilWaterBehaviour::DryDown);
  EXPECT_EQ(w.Days, 10);
  EXPECT_EQ(w.PulseAmount, 25);
  EXPECT_EQ(w.PulseFrequency, 7);
  EXPECT_EQ(w.Hours, 4);

  for (Integer i = 1; i <= 3; ++i) {
    SCOPED_TRACE(TKWnutrient::Names[i]);
    const TKWnutrient set(i);
    const TOMIllustrationInput in = OMIllustrationDefaults(set);
    EXPECT_EQ(in.BD, set.SoilParams().H_BD[1]);
    EXPECT_EQ(in.BD, 1200);
    EXPECT_FLOAT_EQ(in.fClay, 0.3f);
    EXPECT_EQ(in.Days, 3650);
    EXPECT_TRUE(in.DailyInput);
  }
}

// The leaf's N starts at its pathway's reference: 4 % of dry weight for C3, 3 % for C4.
TEST(AnalysisDefaultsTest, LeafNitrogenIsThePathwaysReference) {
  struct TCase {
    bool C4;
    double LeafNPct;
  };
  for (const TCase& c : {TCase{false, 4.0}, TCase{true, 3.0}}) {
    const TLeafInputs in = LeafDefaults(c.C4);
    EXPECT_NEAR(in.LeafNPct, c.LeafNPct, 1e-5) << c.C4;
    EXPECT_EQ(in.PPF, 750);
    EXPECT_EQ(in.T, 22);
    EXPECT_EQ(in.C, 380);
  }
  EXPECT_TRUE(Mentions(LeafNDefaultHelp(), "4.0 C3, 3.0 C4")) << LeafNDefaultHelp();
}

// The animal editor's growth days and lactation forage for each built-in set, and the lactation
// totals they give (sheep: 85 litres at 0.55 litres / kg; a beef cow's milk is capped by what its
// calf takes, and the illustration has no calf).
TEST(AnalysisDefaultsTest, AnimalIllustrationsStartFromTheSetsForage) {
  struct TCase {
    Integer Set;
    const char* Name;
    Integer GrowingDays;
    TLactationSettings Forage;
    const char* TotalMilk;
    const char* FCE;
  };
  const std::vector<TCase> cases{
      {1, "*Sheep", 400, {20, 60, 55}, "Total milk produced:  85 litres",
       "Net feed conversion efficiency (FCE):  0.55 litres / kg"},
      {2, "*Cattle", 1500, {20, 60, 55}, "Total milk produced:  0 litres",
       "Net feed conversion efficiency (FCE):  0 litres / kg"},
      {3, "*Dairy", 1500, {20, 50, 60}, nullptr, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TKWanimal animal(c.Set);
    EXPECT_EQ(animal.Names()[static_cast<std::size_t>(c.Set)], c.Name);
    EXPECT_EQ(AnimalGrowthDefaults(animal, false).Days, c.GrowingDays);
    EXPECT_EQ(AnimalGrowthDefaults(animal, true).Days, 365);
    EXPECT_TRUE(AnimalGrowthDefaults(animal, true).Mature);
    const TLactationSettings f = AnimalLactationDefaults(animal);
    EXPECT_EQ(f.ForageProteinPct, c.Forage.ForageProteinPct);
    EXPECT_EQ(f.ForageNDFPct, c.Forage.ForageNDFPct);
    EXPECT_EQ(f.ForageNDFDigPct, c.Forage.ForageNDFDigPct);
    if (c.TotalMilk != nullptr) {
      const TLactationIllustration l = LactationIllustration(animal, f);
      EXPECT_EQ(l.LabelTotalMilk, c.TotalMilk);
      EXPECT_EQ(l.LabelFCE, c.FCE);
    }
  }
  EXPECT_TRUE(Mentions(AnimalGrowthDaysHelp(), "(*Cattle, *Dairy), else 400 (*Sheep)")) << AnimalGrowthDaysHelp();
  EXPECT_EQ(AnimalForageHelp(&TLactationSettings::ForageNDFPct), "50 for a dairy set (*Dairy), 60 for the others");
  EXPECT_EQ(AnimalForageHelp(&TLactationSettings::ForageProteinPct), "20 for every set");
}

}  // namespace
}  // namespace verda
