/*
 * Checks the table of global warming potential presets. The table holds four presets in report
 * order. Each preset's help text carries its whole-number CH4 and N2O factors, each preset is
 * found again from its factors, and the first preset is a new simulation's default. Lookup by name
 * ignores case, and factor text names a preset only on an exact match.
 */
#include "farm/GHGFactorPresets.h"

#include <gtest/gtest.h>

#include <string>

#include "farm/KWSim.h"

namespace verda {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The presets in report order, each help naming its values and its report; AR2 is the default.
TEST(GHGFactorPresetsTest, PresetsNameTheirValuesAndSources) {
  const auto& all = GHGPresets();
  ASSERT_EQ(all.size(), 4u);
  const char* names[] = {"AR2", "AR4", "AR5", "AR6"};
  for (std::size_t i = 0; i < all.size(); ++i) {
    const TGHGPreset& p = all[i];
    SCOPED_TRACE(p.Name);
    EXPECT_STREQ(p.Name, names[i]);
    EXPECT_TRUE(Contains(p.Source, "IPCC")) << p.Source;
    EXPECT_TRUE(Contains(p.Help, "IPCC")) << p.Help;
    // The factors are truncated to int, so the help text must carry their whole-number part.
    EXPECT_TRUE(Contains(p.Help, "CH4 " + std::to_string(static_cast<int>(p.Factors.CH4toCO2e)))) << p.Help;
    EXPECT_TRUE(Contains(p.Help, "N2O " + std::to_string(static_cast<int>(p.Factors.N2OtoCO2e)))) << p.Help;
    EXPECT_EQ(GHGPresetOf(p.Factors), &p);
  }
  EXPECT_EQ(TKWsim(1).GHGfactors(), all.front().Factors);
}

TEST(GHGFactorPresetsTest, LookupAndTextOfPresetAndCustomFactors) {
  ASSERT_NE(FindGHGPreset("ar5"), nullptr);
  EXPECT_EQ(FindGHGPreset("ar5")->Factors, (TGHGfactors{28, 265}));
  EXPECT_EQ(FindGHGPreset("AR3"), nullptr);
  EXPECT_EQ(FindGHGPreset(""), nullptr);
  // Factors one unit off AR5's N2O value match no preset.
  EXPECT_EQ(GHGPresetOf({28, 266}), nullptr);
  EXPECT_EQ(GHGFactorsText({21, 310}), "GWP AR2: CH4 21, N2O 310");
  EXPECT_EQ(GHGFactorsText({29.5f, 265}), "GWP: CH4 29.5, N2O 265");
}

}  // namespace
}  // namespace verda
