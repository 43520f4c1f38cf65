/*
 * Checks the built-in species tables of TKWPlant: the names, pathway, life-form and crop kind of
 * each type, the default parameters, and how each species' own values sit on top of the parent it
 * descends from. Most species tests build the expected parameters from the parent, apply the
 * species' own values, and pass them through Derived. That lets one equality check cover every
 * field the species leaves alone. Later tests write parameters back with SetParams,
 * SetWaterParams, SetC3 or SetDefs_Tree and check the values those calls recompute.
 */
#include <gtest/gtest.h>

#include "model/KWPlant.h"

namespace verda {
namespace {

// The parent's parameters with the child's own values applied, derived values recomputed.
TPlantParams Derived(TKWPlant parent, const TPlantParams& p) {
  // The parent is taken by value, so the caller's plant is left unchanged.
  parent.SetParams(p);
  return parent.Params();
}

// The table covers ten of the pasture types. For each one it pins the short name, the full name,
// and the C3, annual and legume flags.
TEST(KWPlantParamsTest, IdentityOfTheBuiltInSpecies) {
  struct Row {
    Integer type;
    const char* name;
    const char* full;
    bool C3, annual, legume;
  };
  const Row pastures[] = {{1, "*C3", "Generic C3", true, false, false},
                          {2, "*C3 legume", "Generic C3 legume", true, false, true},
                          {3, "*C4", "Generic C4", false, false, false},
                          {6, "*Native C4 LQ", "Native C4 low quality", false, false, false},
                          {8, "*Ann ryegrass", "Annual ryegrass", true, true, false},
                          {11, "*White clover", "White clover", true, false, true},
                          {12, "*Sub clover", "Subterranean clover", true, true, true},
                          {13, "*Kikuyu", "Kikuyu", false, false, false},
                          {14, "*Rhodes", "Rhodes grass", false, false, false},
                          {16, "*Chicory", "Chicory", true, false, false}};
  for (const Row& r : pastures) {
    const TKWPlant p(r.type, pkPasture);
    EXPECT_EQ(p.Names().size(), 17u);
    // Names is indexed by type number, and a size of 17 means pasture types run from 0 to 16.
    EXPECT_EQ(p.Names()[static_cast<std::size_t>(r.type)], r.name);
    EXPECT_EQ(p.FullNames()[static_cast<std::size_t>(r.type)], r.full);
    EXPECT_EQ(p.C3(), r.C3) << r.name;
    // The leaf model's pathway must agree with the plant's own pathway flag.
    EXPECT_EQ(p.Leaf().C3(), r.C3) << r.name;
    EXPECT_EQ(p.Annual(), r.annual) << r.name;
    EXPECT_EQ(p.Legume(), r.legume) << r.name;
  }
  // The kinds are indexed by crop type minus one, so types 1 to 4 are cereals, type 5 is a bulb,
  // and types 6 and 7 are leafy.
  const Integer kinds[] = {ckCereal, ckCereal, ckCereal, ckCereal, ckBulb, ckLeafy, ckLeafy};
  for (Integer t = 1; t <= 7; ++t) {
    const TKWPlant c(t, pkCrop);
    EXPECT_EQ(c.Names().size(), 8u);
    EXPECT_EQ(c.CropKind(), kinds[t - 1]) << t;
    EXPECT_TRUE(c.Annual());
    EXPECT_FALSE(c.Legume());
    // Crop type 4 is the only C4 crop among types 1 to 7.
    EXPECT_EQ(c.C3(), t != 4);
  }
  EXPECT_EQ(TKWPlant(1, pkCrop).Names()[1], "*Winter wheat");
  // Type 0 gives the same parameters as type 1, both for pastures and for crops.
  EXPECT_EQ(TKWPlant(0, pkPasture).Params(), TKWPlant(1, pkPasture).Params());
  EXPECT_EQ(TKWPlant(0, pkCrop).Params(), TKWPlant(1, pkCrop).Params());
}

TEST(KWPlantParamsTest, GenericC3DefaultsAndPathwayNitrogen) {
  const TKWPlant c3(1, pkPasture), c4(3, pkPasture);
  const TPlantParams& p = c3.Params();
  EXPECT_FLOAT_EQ(p.Wsh_0, 0.045f);
  EXPECT_FLOAT_EQ(p.sigma_ref, 44.4444f);
  EXPECT_EQ(p.transp_loops, 3);
  EXPECT_FLOAT_EQ(p.fNu_leaf_opt[elN], 0.0888889f);
  EXPECT_FLOAT_EQ(c4.Params().fNu_leaf_opt[elN], 0.0666667f);
  EXPECT_FLOAT_EQ(c4.Params().fN_ref, 0.0666667f);
  EXPECT_FLOAT_EQ(c4.Params().T_ref, 25);
  // The sheath optimum for N is expected at half the leaf optimum.
  EXPECT_FLOAT_EQ(p.fNu_sheath_opt[elN], 0.0888889f * 0.5f);
  EXPECT_FLOAT_EQ(p.fNu_root_mx[elN], 0.1111111f * 0.5f);
  EXPECT_FLOAT_EQ(p.fNu_remob[elS], 0.2f);
  EXPECT_FLOAT_EQ(p.lam_nu[csNH4], 0.000444444f);
  // The leaf's maximum N for photosynthesis follows the plant's leaf optimum N. Crop type 4 is
  // expected to share the C4 pasture value.
  EXPECT_FLOAT_EQ(c3.Leaf().Params().fN_Pm_mx, p.fNu_leaf_opt[elN]);
  EXPECT_FLOAT_EQ(c4.Leaf().Params().fN_Pm_mx, 0.0666667f);
  EXPECT_FLOAT_EQ(TKWPlant(4, pkCrop).Params().fNu_leaf_opt[elN], 0.0666667f);
}

TEST(KWPlantParamsTest, KikuyuIsGenericC4WithItsOwnValues) {
  const TKWPlant c4(3, pkPasture), kikuyu(13, pkPasture);
  TPlantParams e = c4.Params();
  e.fNu_leaf_opt[elN] = 0.0666667f;
  e.fNu_leaf_mx[elN] = 0.0777778f;
  e.rho_leaf_ref = e.rho_leaf_0 = 0.45f;
  e.ht_mx = 40;
  e.Wr_depth_mx = 1.2f;
  e.Wr_depth_zh = 0.3f;
  // The whole struct is compared, so every field Kikuyu does not set here must equal generic C4's
  // value after derivation.
  EXPECT_EQ(kikuyu.Params(), Derived(c4, e));
  TPleaf_Params leaf = c4.Leaf().Params();
  leaf.T_Pm_mn = 10;
  leaf.T_Pm_opt_amb = 32;
  leaf.fN_Pm_mx = 0.0666667f;
  EXPECT_EQ(kikuyu.Leaf().Params(), leaf);
}

TEST(KWPlantParamsTest, PlantainIsGenericC3WithItsOwnValues) {
  const TKWPlant c3(1, pkPasture), plantain(15, pkPasture);
  TPlantParams e = c3.Params();
  e.rho_shoot_ref = 0.83f;
  e.rho_leaf_ref = e.rho_leaf_0 = 0.66f;
  e.sigma_ref = 42.2222f;
  e.NoLeaves = 6;
  e.fNu_leaf_opt[elN] = 0.0533333f;
  e.fNu_leaf_mx[elN] = 0.0733333f;
  e.fNu_sheath_sf = 0.63f;
  e.fNu_root_sf = 0.85f;
  e.ht_mx = 55;
  e.LAI_ht_h = 5;
  e.Leaf_interval_ref = 4;
  e.LAR_Tmn = 5;
  e.LAR_Topt = 23;
  e.LAR_q = 1.2f;
  e.Wr_depth_mx = 0.7f;
  e.Wr_depth_zh = 0.15f;
  e.Wr_depth_q = 4;
  e.k_light = 0.6f;
  e.GrazePref = 1.3f;
  e.GrazePref_leaf = 1.1f;
  // Derived recomputes the dependent fields, so Plantain's own leaf N passes through to root N.
  EXPECT_EQ(plantain.Params(), Derived(c3, e));
  // The root optimum is the leaf optimum times fNu_root_sf: 0.0533333 × 0.85.
  EXPECT_FLOAT_EQ(plantain.Params().fNu_root_opt[elN], 0.0533333f * 0.85f);
  TPleaf_Params leaf = c3.Leaf().Params();
  leaf.Pm_ref = 24;
  leaf.T_Pm_mn = 5;
  leaf.T_Pm_opt_amb = 24;
  leaf.q_Pm = 0.5f;
  leaf.fN_Pm_mx = 0.0533333f;
  EXPECT_EQ(plantain.Leaf().Params(), leaf);
  // Plantain carries notes of its own, while generic C3 keeps the notes tested on the next line.
  EXPECT_NE(plantain.Notes(), "empty");
  EXPECT_EQ(c3.Notes(), "empty");
}

TEST(KWPlantParamsTest, KaleIsWinterWheatWithItsOwnValues) {
  const TKWPlant wheat(1, pkCrop), kale(6, pkCrop), rape(7, pkCrop);
  TPlantParams e = wheat.Params();
  e.rho_shoot_ref = 0.85f;
  e.rho_leaf_ref = 0.85f;
  e.NoLeaves = 8;
  e.fNu_leaf_opt[elN] = 0.0777778f;
  e.fNu_leaf_mx[elN] = 0.0888889f;
  e.fNu_sheath_sf = 0.8f;
  e.ht_mx = 100;
  e.mn_sow = 1;
  e.veg2a_Tsum = 500;
  e.a2m_Tsum = 700;
  EXPECT_EQ(kale.Params(), Derived(wheat, e));
  // Kale keeps wheat's vernalisation requirement.
  EXPECT_TRUE(kale.Params().vernalize);
  TPleaf_Params leaf = wheat.Leaf().Params();
  leaf.fN_Pm_mx = 0.0777778f;
  EXPECT_EQ(kale.Leaf().Params(), leaf);
  // Rape continues from Kale's expected values rather than from wheat. It therefore shares Kale's
  // densities, leaf count, height and sowing month, and overrides only the fields below.
  e.fNu_leaf_opt[elN] = 0.0666667f;
  e.fNu_leaf_mx[elN] = 0.0777778f;
  e.fNu_sheath_sf = 0.4f;
  e.veg2a_Tsum = 600;
  e.a2m_Tsum = 800;
  EXPECT_EQ(rape.Params(), Derived(wheat, e));
  EXPECT_EQ(rape.CropKind(), ckLeafy);
}

TEST(KWPlantParamsTest, LeafChangesFollowTheLineOfDescent) {
  const TKWPlant c4(3, pkPasture), nativeC3(4, pkPasture), nativeC4(5, pkPasture), lq(6, pkPasture);
  EXPECT_FLOAT_EQ(nativeC3.Leaf().Params().T_Pm_opt_amb, 25);
  // Native C4 descends from generic C4, so the Native C3 leaf change is not its own.
  EXPECT_FLOAT_EQ(nativeC4.Leaf().Params().T_Pm_opt_amb, c4.Leaf().Params().T_Pm_opt_amb);
  EXPECT_FLOAT_EQ(nativeC4.Params().rho_shoot_ref, 0.7f);
  EXPECT_FLOAT_EQ(nativeC4.Params().fNu_leaf_opt[elN], 0.0444444f);
  EXPECT_FLOAT_EQ(nativeC4.Params().sigma_ref, 35.5556f);
  EXPECT_FLOAT_EQ(lq.Params().sigma_ref, 33.3333f);
  EXPECT_FLOAT_EQ(lq.Params().Leaf_interval_ref, 20);
  const TKWPlant white(11, pkPasture), sub(12, pkPasture);
  EXPECT_FLOAT_EQ(sub.Params().k_light, 0.7f);
  EXPECT_FLOAT_EQ(sub.Params().fNu_leaf_opt[elN], 0.1f);
  EXPECT_FLOAT_EQ(sub.Params().Wr_depth_mx, 0.5f);
  EXPECT_FLOAT_EQ(sub.Params().digF_dead, white.Params().digF_dead);
  const TKWPlant maize(4, pkCrop), spring(2, pkCrop);
  EXPECT_FALSE(spring.Params().vernalize);
  // Maize's vegetative thermal time is expected to equal the three parts written in the sum.
  EXPECT_EQ(maize.Params().veg_Tsum, 600 + 200 + 300);
  EXPECT_EQ(maize.Params().rep_Tsum, 400);
  EXPECT_EQ(TKWPlant(3, pkCrop).Params().veg2se_Tsum, 400);
}

TEST(KWPlantParamsTest, AnnualDatesFromEmergenceAnthesisAndMaturity) {
  struct Case {
    Integer mnE, dyE, mnA, dyA, d2m;
    Integer days2anthesis, days2maturity, mnM, dyM;
  };
  // Worked example for the first case: from 1 April to 1 December is 244 days, and 45 days after 1
  // December is 15 January.
  const Case cases[] = {
      {4, 1, 12, 1, 45, 244, 45, 1, 15},   // maturity in the next year
      {4, 1, 3, 1, 10, 334, 10, 3, 11},    // anthesis before emergence moves a year on
      {4, 1, 3, 31, 45, 360, 5, 4, 1},     // anthesis capped at 360 days, maturity at 365
      {1, 1, 2, 29, 0, 59, 0, 3, 1},       // 29 February is 1 March of 1901
  };
  for (const Case& c : cases) {
    // Type 8 is the annual ryegrass from the table above. Being annual, it uses these dates.
    TKWPlant p(8, pkPasture);
    TPlantParams pp = p.Params();
    pp.mn_emergence = c.mnE;
    pp.dy_emergence = c.dyE;
    pp.mn_anthesis = c.mnA;
    pp.dy_anthesis = c.dyA;
    pp.days2maturity = c.d2m;
    p.SetParams(pp);
    // The stream output labels a failing case by its anthesis date.
    EXPECT_EQ(p.Params().days2anthesis, c.days2anthesis) << c.mnA << "/" << c.dyA;
    EXPECT_EQ(p.Params().days2maturity, c.days2maturity) << c.mnA << "/" << c.dyA;
    EXPECT_EQ(p.Params().mn_maturity, c.mnM) << c.mnA << "/" << c.dyA;
    EXPECT_EQ(p.Params().dy_maturity, c.dyM) << c.mnA << "/" << c.dyA;
  }
}

TEST(KWPlantParamsTest, WritingParamsDerivesNitrogenLimitsAtOnce) {
  TKWPlant p(1, pkPasture);
  TPlantParams pp = p.Params();
  // Only the N entry of fNu_leaf_opt is expected to spread to the sheath, root and leaf values.
  // The P entry written on the next line leaves the sheath and root P optima at 0.
  pp.fNu_leaf_opt[elN] = 0.07f;
  pp.fNu_leaf_opt[elP] = 0.02f;
  p.SetParams(pp);
  // With sheath_sf at 0.5, the sheath optimum is 0.07 × 0.5 = 0.035. The root optimum comes out
  // the same.
  EXPECT_FLOAT_EQ(p.Params().fNu_sheath_opt[elN], 0.035f);
  EXPECT_FLOAT_EQ(p.Params().fNu_root_opt[elN], 0.035f);
  EXPECT_FLOAT_EQ(p.Leaf().Params().fN_Pm_mx, 0.07f);
  EXPECT_FLOAT_EQ(p.Params().fNu_sheath_opt[elP], 0);
  EXPECT_FLOAT_EQ(p.Params().fNu_root_opt[elP], 0);
}

TEST(KWPlantParamsTest, WaterLimitsDeriveTheOnsetOfStressInRootedLayers) {
  TKWPlant p(7, pkPasture);  // rooting depth 0.4 m
  // LayerB gives the soil layer that the 0.4 m rooting depth reaches. Lmx_Wr must equal it once
  // the water parameters are set.
  const Integer last = p.LayerB(0.4f);
  TPlant_WaterParams w{};
  for (int L = 1; L <= MaxSoilLayers; ++L) {
    w.thW[L] = 0.1f;
    w.thFC[L] = 0.3f;
  }
  p.SetWaterParams(w);
  EXPECT_EQ(p.Lmx_Wr(), last);
  // 0.26 lies 80% of the way from wilting point 0.1 to field capacity 0.3. Every rooted layer gets
  // this value, and the first layer below the roots gets 0.
  EXPECT_FLOAT_EQ(p.WaterParams().thR[1], 0.26f);
  EXPECT_FLOAT_EQ(p.WaterParams().thR[last], 0.26f);
  EXPECT_FLOAT_EQ(p.WaterParams().thR[last + 1], 0);
}

TEST(KWPlantParamsTest, ChangingThePathwayGivesADefaultLeaf) {
  TKWPlant p(13, pkPasture);
  // Changing the pathway drops Kikuyu's own leaf values in favour of the default leaf for the new
  // pathway.
  p.SetC3(true);
  EXPECT_TRUE(p.Leaf().C3());
  EXPECT_EQ(p.Leaf().Params(), TPleaf::DefaultParams(true));
}

TEST(KWPlantParamsTest, TreeDefaults) {
  TKWPlant tree(1, pkPasture);
  tree.SetDefs_Tree(0.2f);
  // The tree defaults set a rooting depth of 1.0 m. Lmx_Wr then follows the layer that depth
  // reaches.
  EXPECT_FLOAT_EQ(tree.Params().Wr_depth_mx, 1.0f);
  EXPECT_FLOAT_EQ(tree.Params().Wr_depth_zh, 0.35f);
  EXPECT_NEAR(tree.Params().Wr_0, 0.4 / 22.2222, 1e-7);
  EXPECT_EQ(tree.Lmx_Wr(), tree.LayerB(1.0f));
}

}  // namespace
}  // namespace verda
