// Reading the nutrient state is a pure read: the summaries a change asks for are completed by its
// owner, and any number of threads may then read the same component at once.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>

#include "model/KWNutrient.h"
#include "tests/model/KWNutrientFixture.h"

namespace verda {
namespace {

bool SameState(const TNuVars& a, const TNuVars& b) { return std::memcmp(&a, &b, sizeof(TNuVars)) == 0; }

TEST(KWNutrientReadThreadTest, TwoThreadsReadAfterAFertilizerApplication) {
  TKWnutrient nu;
  test::StartNutrient(nu, EncodeDate(2005, 1, 1));
  TCSArrayS fert{};
  fert[csNO3] = 0.002f;
  fert[csNH4] = 0.004f;
  nu.ApplyFert(fert);
  EXPECT_TRUE(nu.SummariesDue());
  nu.CompleteSummaries();
  ASSERT_FALSE(nu.SummariesDue());

  const TKWnutrient& reader = nu;
  auto first = std::make_unique<TNuVars>();
  auto second = std::make_unique<TNuVars>();
  std::thread a([&] { *first = reader.Vars(); });
  std::thread b([&] { *second = reader.Vars(); });
  a.join();
  b.join();
  EXPECT_TRUE(SameState(*first, *second));
  EXPECT_TRUE(SameState(*first, nu.Vars()));
  EXPECT_GT(first->Inorg_ppm[0][csNH4][1], 0);
}

// A copy takes over the summaries its source still has due and completes them itself, leaving the
// source as it was.
TEST(KWNutrientReadThreadTest, AssignLeavesTheSourceUntouched) {
  TKWnutrient source;
  test::StartNutrient(source, EncodeDate(2005, 1, 1));
  TCSArrayS fert{};
  fert[csNH4] = 0.004f;
  source.ApplyFert(fert);
  ASSERT_TRUE(source.SummariesDue());
  TKWnutrient copy;
  copy.Assign(&source);
  EXPECT_TRUE(source.SummariesDue());
  copy.CompleteSummaries();
  source.CompleteSummaries();
  EXPECT_TRUE(SameState(copy.Vars(), source.Vars()));
}

}  // namespace
}  // namespace verda
