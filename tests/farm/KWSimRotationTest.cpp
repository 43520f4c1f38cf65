#include <gtest/gtest.h>

#include <vector>

#include "SimFixture.h"
#include "farm/KWSim.h"
#include "model/KWUtils.h"

namespace verda {
namespace {

using test::MakeSim;
using test::RunDays;

const TDateTime Day1 = EncodeDate(2004, 1, 1);

// A rotation over paddocks 1..n with the weight rule of phase 1 tuned by the caller and cutting off.
std::unique_ptr<TKWsim> RotationFarm(int n, int years = 1) {
  auto sim = MakeSim(moMP_Graze, 2004, years);
  for (int p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p <= n);
  TMP_CutParams c = sim->MP_CutParams();
  c.Implement = false;
  sim->SetMP_CutParams(c);
  return sim;
}

void SetRule(TKWsim& sim, Integer rule, Single graze, Single moveon, Single crit, bool chase) {
  TMP_GrazeParams g = sim.MP_GrazeParams_array(1);
  g.MP_GrazeOption = rule;
  g.MP_GrazeParams_Wt = {graze, 0.01f, moveon, crit, chase};
  g.MP_GrazeParams_LeafStage = {1000, graze, 0.01f, moveon, crit, chase};
  sim.SetMP_GrazeParams_array(1, g);
}

// Cuts each paddock down to the given pasture mass (kg C m-2).
void SetMasses(TKWsim& sim, const std::vector<Single>& W) {
  for (std::size_t i = 0; i < W.size(); ++i) sim.Paddock(static_cast<Integer>(i + 1)).Cut(W[i]);
}

// Paddocks of equal mass keep number order; with none ready to graze the stock move to the first
// paddock shut up for cutting in the order (the lightest of them: they come last, lightest first),
// which leaves cutting; the paddock they graze is not shut up while they are on it.
TEST(KWSimRotationTest, ShutUpPaddockReturnsToGrazing) {
  auto sim = RotationFarm(4);
  SetRule(*sim, 3, 0.2f, 0.2f, 0.0675f, false);
  TMP_CutParams c = sim->MP_CutParams();
  c.Implement = true;
  c.Wallocate2cut = 0.02f;
  c.Wcut = 1;
  c.days2cut = 1000;
  sim->SetMP_CutParams(c);
  sim->Init();
  {
    auto equal = RotationFarm(4);
    equal->Init();
    RunDays(*equal, Day1, Day1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(equal->PdkOrder(i), i);  // equal masses at the start
  }
  ASSERT_GT(sim->Paddock(1).Vars().Wtot[elC][0], 0.03f);
  SetMasses(*sim, {0.01f, 0.025f, 0.015f, 0.03f});
  RunDays(*sim, Day1, Day1);
  EXPECT_EQ(sim->MP_CurrentGrazePdk(), 1);  // the first day keeps the stock where they are
  EXPECT_TRUE(sim->AllocateToCut(2));       // paddocks 2 and 4 shut up; the grazed paddock 1 is not
  EXPECT_TRUE(sim->AllocateToCut(4));
  EXPECT_FALSE(sim->AllocateToCut(1));
  EXPECT_FALSE(sim->AllocateToCut(3));

  RunDays(*sim, Day1 + 1, Day1 + 1);
  EXPECT_EQ((std::vector<Integer>{sim->PdkOrder(1), sim->PdkOrder(2), sim->PdkOrder(3), sim->PdkOrder(4)}),
            (std::vector<Integer>{3, 1, 2, 4}));
  EXPECT_EQ(sim->MP_CurrentGrazePdk(), 2);
  EXPECT_FALSE(sim->AllocateToCut(2));
  EXPECT_EQ(sim->CutAllocateDays(2), 0);
  EXPECT_TRUE(sim->AllocateToCut(4));
  EXPECT_TRUE(sim->RotationRelease(1));
}

// A paddock shut up, dropped from the allocation and shut up again within the season counts its
// days afresh: it is cut days2cut days after it was last allocated, not at once.
TEST(KWSimRotationTest, PaddockShutUpAgainIsCutOnlyAfterItsDays) {
  auto sim = RotationFarm(3);
  SetRule(*sim, 3, 0.2f, 0.0f, 0.0675f, false);  // the stock stay on paddock 1
  TMP_CutParams c = sim->MP_CutParams();
  c.Implement = true;
  c.Wallocate2cut = 0.02f;
  c.Wcut = 1;
  c.days2cut = 5;
  c.Residual = 0.01f;
  sim->SetMP_CutParams(c);
  sim->Init();
  SetMasses(*sim, {0.03f, 0.03f, 0.01f});
  RunDays(*sim, Day1, Day1 + 3);  // shut up on the first day, four days ago
  ASSERT_TRUE(sim->AllocateToCut(2));
  EXPECT_EQ(sim->CutAllocateDays(2), 3);
  TMP_CutParams out = c;
  out.Wallocate2cut = 1;
  sim->SetMP_CutParams(out);
  RunDays(*sim, Day1 + 4, Day1 + 4);  // dropped from the allocation
  EXPECT_FALSE(sim->AllocateToCut(2));
  EXPECT_EQ(sim->CutAllocateDays(2), 0);
  sim->SetMP_CutParams(c);
  TDateTime cut = 0;
  RunDays(*sim, Day1 + 5, Day1 + 20, [&](TDateTime day) {
    if (cut == 0 && sim->Paddock(2).CutYield() > 0) cut = day;
  });
  EXPECT_EQ(cut, Day1 + 5 + c.days2cut);  // shut up again on day 6, cut five days later
}

// No paddock ready and none shut up, with the secondary condition: the weight rule chases the
// heaviest paddock while the paddock being left is above the critical mass, else the stock go to
// the holding paddock; the leaf-stage rule asks the same of the heaviest paddock's mass.
TEST(KWSimRotationTest, SecondaryConditionOrHoldingPaddock) {
  struct TCase {
    Integer rule;
    std::vector<Single> W;  // paddocks 1 (grazed so far) .. 4 (holding)
    Integer to;
  };
  const TCase cases[] = {
      {3, {0.025f, 0.03f, 0.0125f, 0.01f}, 2}, {3, {0.015f, 0.03f, 0.0125f, 0.01f}, 4},
      {4, {0.025f, 0.03f, 0.0125f, 0.01f}, 2}, {4, {0.015f, 0.03f, 0.0125f, 0.01f}, 2},
      {4, {0.015f, 0.0175f, 0.0125f, 0.01f}, 4}, {3, {0.015f, 0.0175f, 0.0125f, 0.01f}, 4},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.rule * 1000 + c.W[0] * 100 + c.W[1] * 1000);
    auto sim = RotationFarm(4);
    SetRule(*sim, c.rule, 0.2f, 0.2f, 0.02f, true);
    sim->SetMP_HoldingPdk(4);
    sim->Init();
    RunDays(*sim, Day1, Day1);
    SetMasses(*sim, c.W);
    RunDays(*sim, Day1 + 1, Day1 + 1);
    EXPECT_EQ(sim->MP_CurrentGrazePdk(), c.to);
    EXPECT_TRUE(sim->RotationRelease(1));
    EXPECT_FLOAT_EQ(sim->Animal(1).WPasResidual(), 100.0f);  // the rule's residual, kg C/ha
  }
}

// The fixed-time rule keeps the stock DaysOnPdk + 1 days on a paddock, then moves them in number
// order (in sequence) or to the heaviest paddock; a phase starting today requests a move.
TEST(KWSimRotationTest, FixedTimeRotation) {
  for (const bool sequence : {true, false}) {
    SCOPED_TRACE(sequence);
    auto sim = RotationFarm(3);
    TMP_GrazeParams g = sim->MP_GrazeParams_array(1);
    g.MP_GrazeOption = 0;
    g.MP_GrazeParams_FixedTime = {2, sequence};
    g.dy_start = 1;
    g.mn_start = 12;
    sim->SetMP_GrazeParams_array(1, g);
    g.mn_start = 2;
    sim->SetMP_GrazeParams_array(2, g);
    sim->SetMP_implement_phase(2, true);
    sim->Init();
    std::vector<Integer> grazed;
    RunDays(*sim, Day1, Day1 + 9, [&](TDateTime) { grazed.push_back(sim->MP_CurrentGrazePdk()); });
    EXPECT_EQ(std::vector<Integer>(grazed.begin(), grazed.begin() + 3), (std::vector<Integer>{1, 1, 1}));
    if (sequence) {
      EXPECT_EQ(grazed, (std::vector<Integer>{1, 1, 1, 2, 2, 2, 3, 3, 3, 1}));
    } else {
      EXPECT_NE(grazed[3], 1);  // grazing took paddock 1 below the others
    }
    RunDays(*sim, Day1 + 10, EncodeDate(2004, 1, 31));
    const Integer before = sim->MP_DaysOnPdk();
    RunDays(*sim, EncodeDate(2004, 2, 1), EncodeDate(2004, 2, 1));
    EXPECT_EQ(sim->MP_phase(), 2);
    EXPECT_EQ(sim->MP_DaysOnPdk(), 1) << before;
  }
}

// Mobs whose feed plan of the day omits pasture stay on the holding paddock and return their
// excreta there at their own head over its area; the others graze and return theirs on the paddock.
TEST(KWSimRotationTest, MobsOffPastureReturnExcretaToTheHoldingPaddock) {
  auto sim = RotationFarm(3);
  TMP_GrazeParams g = sim->MP_GrazeParams_array(1);
  g.MP_GrazeOption = 0;
  g.MP_GrazeParams_FixedTime = {100, false};
  sim->SetMP_GrazeParams_array(1, g);
  sim->SetMP_HoldingPdk(3);
  TPaddockParams pp = sim->Paddock(3).Params();
  pp.area = 4;
  sim->Paddock(3).SetParams(pp);
  sim->SetManOption_stock(1, 2);
  for (int n = 1; n <= MaxAnimalSystems; ++n) sim->SetImplementAnimalSysNo(1, n, n == 5 || n == 6);
  TFeedMan_an forageOnly{};
  forageOnly.FeedOrder[1] = 6;
  forageOnly.Frg_an_mx = 0.9f;
  for (int mn = 1; mn <= 12; ++mn) {
    sim->AnimalSystemsRef().FeedMan_Mature[1][mn] = forageOnly;
    sim->AnimalSystemsRef().FeedMan_Lact[1][mn] = forageOnly;
    sim->AnimalSystemsRef().FeedMan_Preg[1][mn] = forageOnly;
  }
  sim->Init();
  RunDays(*sim, EncodeDate(2004, 7, 14), EncodeDate(2004, 7, 20), [&](TDateTime day) {
    const TKWanimal& dam = sim->Animal(5);
    const TKWanimal& kid = sim->Animal(6);
    EXPECT_EQ(sim->MP_CurrentGrazePdk(), 1);
    EXPECT_FALSE(dam.OnPdk());
    const double area1 = sim->Paddock(1).Params().area;
    const double hold = 1e-4 * sim->NoAnimals(1, 5) / 4.0 * dam.Outputs().Resp_C;
    EXPECT_NEAR(sim->Paddock(3).BalVars().Cresp_An_pdk_C, hold, 1e-6 * hold);
    EXPECT_NEAR(sim->Paddock(2).BalVars().Cresp_An_pdk_C, 0, 1e-12);
    const double grazed = sim->NoAnimals(1, 6) > 0 ? 1e-4 * sim->NoAnimals(1, 6) / area1 * kid.Outputs().Resp_C : 0.0;
    EXPECT_NEAR(sim->Paddock(1).BalVars().Cresp_An_pdk_C, grazed, 1e-6 * grazed + 1e-12);
    if (day >= EncodeDate(2004, 7, 15)) {
      EXPECT_TRUE(kid.OnPdk());
      EXPECT_GT(kid.Intake().Intake_pas_an[elC], 0);
      EXPECT_NEAR(sim->Paddock(1).AnIntake_pas(), kid.Intake().Intake_pas_ha[elC],
                  1e-6 * kid.Intake().Intake_pas_ha[elC]);
    }
  });
}

// A leafy forage crop on the crop paddock is grazed from some days after sowing until it is eaten
// down; that day the stock move on, the crop is harvested and crop 2 is sown at once. Crop 1's next
// sowing ends crop 2 (here a leafy crop never grazed that cannot reach its completion stage).
TEST(KWSimRotationTest, ForageCropGrazedCompletedAndFollowed) {
  auto sim = RotationFarm(3, 2);
  SetRule(*sim, 3, 0.01f, 0.005f, 0.0f, false);
  TKWPlant leafy(6, pkCrop);
  sim->Paddock(2).Plant(7).Assign(&leafy);
  sim->Paddock(2).Plant(8).Assign(&leafy);
  TCropGrazeParams c1 = sim->CropGrazeParams(1);
  c1.ImplementGrazeCrop = true;
  c1.dy_sow = 2;
  c1.mn_sow = 1;
  c1.days2graze = 10;
  c1.Wcrop_res_brassica = 0.045f;
  sim->SetCropGrazeParams(1, c1);
  TCropGrazeParams c2 = sim->CropGrazeParams(2);
  c2.ImplementGrazeCrop = true;
  c2.days2graze = 1000;
  c2.Harvest_option = 3;
  sim->SetCropGrazeParams(2, c2);
  sim->Init();
  ASSERT_EQ(sim->Paddock(2).Plant(7).CropKind(), ckLeafy);
  const TDateTime sown = EncodeDate(2004, 1, 2);
  RunDays(*sim, Day1, sown);
  EXPECT_TRUE(sim->CropGrowing(2, 1));
  EXPECT_TRUE(sim->Paddock(2).CropPdk());
  EXPECT_TRUE(sim->Paddock(2).Implement_ps(7));
  EXPECT_EQ(sim->PdkOrder(3), 2);  // the crop paddock is last in the rotation order
  RunDays(*sim, sown + 1, sown + 8);
  EXPECT_FALSE(sim->CropGrazing(2, 1));
  EXPECT_NE(sim->MP_CurrentGrazePdk(), 2);
  RunDays(*sim, sown + 9, sown + 9);
  EXPECT_TRUE(sim->CropGrazing(2, 1));
  EXPECT_EQ(sim->MP_CurrentGrazePdk(), 2);
  EXPECT_FLOAT_EQ(sim->Animal(1).WPasResidual(), 0);
  RunDays(*sim, sown + 10, sown + 10);  // eaten down: completed, followed by crop 2
  EXPECT_FALSE(sim->CropGrazing(2, 1));
  EXPECT_FALSE(sim->CropGrowing(2, 1));
  EXPECT_TRUE(sim->CropGrowing(2, 2));
  EXPECT_FALSE(sim->Paddock(2).Implement_ps(7));
  EXPECT_TRUE(sim->Paddock(2).Implement_ps(8));
  EXPECT_TRUE(sim->Paddock(2).CropPdk());
  EXPECT_NE(sim->MP_CurrentGrazePdk(), 2);
  EXPECT_TRUE(sim->RotationRelease(2));

  RunDays(*sim, sown + 11, EncodeDate(2005, 1, 1));
  ASSERT_TRUE(sim->CropGrowing(2, 2));
  RunDays(*sim, EncodeDate(2005, 1, 2), EncodeDate(2005, 1, 2));
  EXPECT_TRUE(sim->CropGrowing(2, 1));
  EXPECT_FALSE(sim->CropGrowing(2, 2));
  EXPECT_FALSE(sim->Paddock(2).Implement_ps(8));
}

// A wheat crop grazed before stem elongation is completed and harvested on the day its grazing
// ends, and the stock move on that day; one not grazed and harvested at maturity shows its yield
// on the crop paddock on that day only.
TEST(KWSimRotationTest, CerealCompletedByGrazingOrAtMaturity) {
  for (const bool grazed : {true, false}) {
    SCOPED_TRACE(grazed);
    auto sim = RotationFarm(3, 2);
    SetRule(*sim, 3, 0.01f, 0.005f, 0.0f, false);
    TCropGrazeParams c1 = sim->CropGrazeParams(1);
    c1.ImplementGrazeCrop = true;
    c1.Include_graze = grazed;
    c1.Wcrop_graze = 0.01f;
    c1.Wcrop_res = 0.005f;
    c1.Harvest_option = grazed ? 0 : 3;
    sim->SetCropGrazeParams(1, c1);
    sim->Init();
    TDateTime ended = 0;
    std::vector<TDateTime> yields;
    bool wasGrazing = false;
    Integer phase = 0;
    RunDays(*sim, Day1, EncodeDate(2005, 3, 1), [&](TDateTime day) {
      if (ended > 0) return;
      const bool grazing = sim->CropGrazing(2, 1);
      EXPECT_TRUE(grazed || !grazing);
      if (grazing) {
        EXPECT_EQ(sim->MP_CurrentGrazePdk(), 2);
      }
      if (sim->Paddock(2).CropYield().Wgrain[elC] > 0) yields.push_back(day);
      if (day > EncodeDate(2004, 3, 15) && !sim->CropGrowing(2, 1)) {
        ended = day;
        EXPECT_FALSE(sim->Paddock(2).Implement_ps(7));
        EXPECT_FALSE(sim->Paddock(2).CropPdk());
        if (grazed) {
          EXPECT_TRUE(wasGrazing);
          EXPECT_NE(sim->MP_CurrentGrazePdk(), 2);
          if (phase < 3) {
            EXPECT_EQ(sim->Paddock(2).Plant(7).Phase(), 0);
          }
        } else {
          EXPECT_GE(phase, 6);  // mature by the start of the day, harvested the same day
          EXPECT_EQ(yields, std::vector<TDateTime>{day});
        }
      }
      wasGrazing = grazing;
      phase = sim->Paddock(2).Plant(7).Phase();
    });
    EXPECT_GT(ended, 0);
    if (!grazed) {
      RunDays(*sim, ended + 1, ended + 1);
      EXPECT_FLOAT_EQ(sim->Paddock(2).CropYield().Wgrain[elC], 0);
    }
  }
}

}  // namespace
}  // namespace verda
