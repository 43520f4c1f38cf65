/*
 * Tests the single-leaf photosynthesis model, whose gross rate follows light, temperature, CO2 and
 * leaf nitrogen through efficiency and light-saturated-rate factors held in a cache. Each setter
 * (SetEnv, SetPPF, SetfN, SetParams) is checked against worked values, limits and monotonic
 * responses. The tests also check that incremental updates give the same cache as a freshly built
 * leaf, and that a change of light alone recomputes nothing.
 */
#include "model/Pleaf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace verda {
namespace {

// Starts from the leaf's current environment so that fields not passed keep their values.
TPleaf_env EnvOf(const TPleaf& leaf, Single PPF, Single T, Single C) {
  TPleaf_env e = leaf.Env();
  e.PPF = PPF;
  e.T = T;
  e.C = C;
  return e;
}

// The efficiency and the light-saturated rate must each be the product of their cached factors
// after any update.
void ExpectInvariants(const TPleaf& leaf) {
  const TPleaf_Cache& c = leaf.Cache();
  EXPECT_FLOAT_EQ(c.Fal, c.al_TC * c.al_fN);
  EXPECT_FLOAT_EQ(c.FPmx, leaf.Params().Pm_ref * c.fPmx_TC * c.fPmx_fN);
}

TEST(PleafTest, WorkedValuesWithDefaults) {
  struct Case {
    bool C3;
    Single T, Pmx, Pg, Rd;
  };
  const Case cases[] = {
      {true, 22, 16.9f, 15.6f, 2.17f},
      {false, 22, 15.1f, 14.2f, 1.33f},
      {true, 20, 16, 0, 2},     // at T_ref the reference values return exactly
      {false, 25, 20, 0, 1.5f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << (k.C3 ? "C3" : "C4") << " at " << k.T);
    TPleaf leaf(k.C3);
    // The default environment is PPF 750, 22 C and 380 ppm, with leaf N at 0.0888889.
    EXPECT_EQ(leaf.Env(), (TPleaf_env{750, 22, 380}));
    EXPECT_FLOAT_EQ(leaf.fN(), 0.0888889f);
    leaf.SetEnv(EnvOf(leaf, 750, k.T, 380));
    EXPECT_NEAR(leaf.Pmx(), k.Pmx, 0.05);
    if (k.Pg > 0) {
      EXPECT_NEAR(leaf.Get_Pg_leaf(), k.Pg, 0.05);
    }
    EXPECT_NEAR(leaf.Get_Rd_leaf(), k.Rd, 0.005);
    EXPECT_FLOAT_EQ(leaf.Get_Pn_leaf(), leaf.Get_Pg_leaf() - leaf.Get_Rd_leaf());
    ExpectInvariants(leaf);
  }
}

TEST(PleafTest, PathwaySetsItsOwnDefaults) {
  const TPleaf c3(true), c4(false);
  EXPECT_TRUE(c3.C3());
  EXPECT_FALSE(c4.C3());
  EXPECT_EQ(c3.Params(), TPleaf::DefaultParams(true));
  EXPECT_EQ(c4.Params(), TPleaf::DefaultParams(false));
  EXPECT_FLOAT_EQ(c4.Params().fN_ref, 0.0666667f);
  EXPECT_FLOAT_EQ(c4.Params().T_ref, 25);
  // For C3, light-saturated photosynthesis stops at 33 C and peaks at 23 C by default.
  EXPECT_FLOAT_EQ(c3.Cache().FTmx_Pmx, 33);
  EXPECT_FLOAT_EQ(c3.Cache().FTopt_Pmx, 23);
}

TEST(PleafTest, CO2FactorPassesThroughAmbientAndDoubleAmbient) {
  for (bool C3 : {true, false}) {
    SCOPED_TRACE(C3 ? "C3" : "C4");
    TPleaf leaf(C3);
    const TPleaf_Params& p = leaf.Params();
    EXPECT_NEAR(leaf.fC(), 1, 1e-6);
    leaf.SetEnv(EnvOf(leaf, 750, 22, 760));
    EXPECT_NEAR(leaf.fC(), p.fC_2Ca, 1e-6);
    // Fal_Topt and the optimum of light-saturated photosynthesis move with the CO2 factor.
    EXPECT_NEAR(leaf.Cache().Fal_Topt, 15 + p.gam_al * (p.fC_2Ca - 1), 1e-5);
    EXPECT_NEAR(leaf.Cache().FTopt_Pmx, p.T_Pm_opt_amb + p.gam_Pm * (p.fC_2Ca - 1), 1e-5);
    leaf.SetEnv(EnvOf(leaf, 750, 22, 1e7));
    EXPECT_NEAR(leaf.fC(), p.fC_mx, 1e-3);
    leaf.SetEnv(EnvOf(leaf, 750, 22, 0));
    EXPECT_EQ(leaf.fC(), 0);
    EXPECT_EQ(leaf.Get_Pg_leaf(), 0);
  }
  TPleaf c3(true);
  c3.SetEnv(EnvOf(c3, 750, 22, 190));
  // Half of ambient CO2 gives 0.75 for C3.
  EXPECT_NEAR(c3.fC(), 0.75, 1e-6);
}

TEST(PleafTest, LightResponseRisesFromZeroToSaturation) {
  for (bool C3 : {true, false}) {
    SCOPED_TRACE(C3 ? "C3" : "C4");
    TPleaf leaf(C3);
    leaf.SetPPF(0);
    EXPECT_EQ(leaf.Get_Pg_leaf(), 0);
    leaf.SetPPF(1);
    // At PPF 1 the gross rate is close to the slope al. At very high light it approaches Pmx from
    // below.
    EXPECT_NEAR(leaf.Get_Pg_leaf(), leaf.al(), 0.01 * leaf.al());  // initial slope is Fal
    leaf.SetPPF(1e7);
    EXPECT_NEAR(leaf.Get_Pg_leaf(), leaf.Pmx(), 1e-3 * leaf.Pmx());
    Single previous = 0;
    for (Single ppf = 100; ppf <= 2500; ppf += 100) {
      leaf.SetPPF(ppf);
      EXPECT_GT(leaf.Get_Pg_leaf(), previous);
      EXPECT_LT(leaf.Get_Pg_leaf(), leaf.Pmx());
      previous = leaf.Get_Pg_leaf();
    }
  }
}

TEST(PleafTest, TemperatureResponse) {
  TPleaf c3(true);
  // 35 and 33 lie at or above the C3 maximum, and 3 and -5 lie below the minimum, so all give
  // zero.
  for (Single T : {35.f, 33.f, 3.f, -5.f}) {
    c3.SetEnv(EnvOf(c3, 750, T, 380));
    EXPECT_EQ(c3.Pmx(), 0) << T;
    EXPECT_EQ(c3.Get_Pg_leaf(), 0) << T;
  }
  c3.SetEnv(EnvOf(c3, 750, 23, 380));
  const Single peak = c3.Pmx();
  for (Single T : {21.f, 22.5f, 23.5f, 25.f}) {
    c3.SetEnv(EnvOf(c3, 750, T, 380));
    EXPECT_LT(c3.Pmx(), peak) << T;
  }
  // C3 efficiency declines above Fal_Topt (15 C at ambient CO2).
  c3.SetEnv(EnvOf(c3, 750, 30, 380));
  EXPECT_NEAR(c3.Cache().al_TC, 0.08 * (1 - 0.02 * 15), 1e-6);
  c3.SetEnv(EnvOf(c3, 750, 200, 380));
  EXPECT_FLOAT_EQ(c3.Cache().al_TC, 0.001f);

  // A C4 leaf keeps its optimum rate and efficiency above the optimum temperature.
  TPleaf c4(false);
  c4.SetEnv(EnvOf(c4, 750, 35, 380));
  const Single pg35 = c4.Get_Pg_leaf();
  EXPECT_GT(pg35, 0);
  c4.SetEnv(EnvOf(c4, 750, 45, 380));
  // The C4 leaf has a flat response above its optimum: 45 C gives the same rate as 35 C, while 12
  // C gives none.
  EXPECT_EQ(c4.Get_Pg_leaf(), pg35);
  EXPECT_FLOAT_EQ(c4.Cache().al_TC, 0.08f);
  c4.SetEnv(EnvOf(c4, 750, 12, 380));
  EXPECT_EQ(c4.Get_Pg_leaf(), 0);
}

TEST(PleafTest, LeafNitrogen) {
  for (bool C3 : {true, false}) {
    SCOPED_TRACE(C3 ? "C3" : "C4");
    TPleaf capped(C3), above(C3);
    const Single cap = capped.Params().fN_Pm_mx;
    capped.SetfN(cap);
    above.SetfN(cap * 1.5f);
    // N above fN_Pm_mx is treated as the cap, so the cache and the rates match exactly.
    EXPECT_EQ(above.Cache(), capped.Cache());
    EXPECT_EQ(above.Get_Pg_leaf(), capped.Get_Pg_leaf());
    EXPECT_EQ(above.Get_Rd_leaf(), capped.Get_Rd_leaf());

    TPleaf half(C3);
    half.SetfN(half.Params().fN_ref / 2);
    EXPECT_NEAR(half.Cache().al_fN, 0.75, 1e-6);
    EXPECT_NEAR(half.Cache().fPmx_fN, 0.5, 1e-6);
    ExpectInvariants(half);

    TPleaf none(C3);
    none.SetfN(0);
    EXPECT_FLOAT_EQ(none.al(), capped.al() / 2);  // efficiency at zero N is half
    EXPECT_EQ(none.Pmx(), 0);
    EXPECT_EQ(none.Get_Pg_leaf(), 0);
    EXPECT_EQ(none.Get_Rd_leaf(), 0);
  }
}

TEST(PleafTest, LightChangeAloneRecomputesNothing) {
  TPleaf leaf(true);
  leaf.SetEnv(EnvOf(leaf, 750, 27, 550));
  leaf.SetfN(0.05f);
  // Parameters written last leave the nitrogen factors as they were until leaf N is written, so
  // any recomputation would show in the cache.
  TPleaf_Params p = leaf.Params();
  p.fN_ref = 0.07f;
  p.Pm_ref = 20;
  // Parameters are written after the N so that the N factors stay stale; any recompute triggered
  // by light would therefore change the cache.
  leaf.SetParams(p);
  const TPleaf_Cache before = leaf.Cache();
  for (Single ppf : {0.f, 10.f, 525.f, 2000.f, 750.f}) {
    leaf.SetEnv(EnvOf(leaf, ppf, 27, 550));
    EXPECT_GE(leaf.Get_Pg_leaf(), 0);
    EXPECT_EQ(leaf.Cache(), before);
    leaf.SetPPF(ppf / 2);
    EXPECT_EQ(leaf.Cache(), before);
  }
  // A change of temperature or CO2 within 1e-6 is no change either.
  leaf.SetEnv(EnvOf(leaf, 750, 27 + 5e-7f, 550));
  EXPECT_EQ(leaf.Cache(), before);
}

TEST(PleafTest, IncrementalUpdatesMatchAFreshLeaf) {
  struct Step {
    Single PPF, T, C, fN;
  };
  const Step steps[] = {{300, 12, 380, 0.06f}, {300, 12, 700, 0.06f}, {900, 30, 700, 0.06f},
                        {900, 30, 700, 0.03f}, {50, 18, 300, 0.03f},  {50, 18, 300, 0.12f},
                        {1500, 40, 1000, 0.08f}};
  for (bool C3 : {true, false}) {
    TPleaf walked(C3);
    for (const Step& s : steps) {
      SCOPED_TRACE(::testing::Message() << (C3 ? "C3 " : "C4 ") << s.T << " C " << s.C << " N " << s.fN);
      walked.SetEnv(EnvOf(walked, s.PPF, s.T, s.C));
      walked.SetfN(s.fN);
      TPleaf fresh(C3);
      fresh.SetfN(s.fN);
      fresh.SetEnv(EnvOf(fresh, s.PPF, s.T, s.C));
      // Setters applied step by step, or in the opposite order on a new leaf, must give identical
      // caches.
      EXPECT_EQ(walked.Cache(), fresh.Cache());
      EXPECT_EQ(walked.Get_Pg_leaf(), fresh.Get_Pg_leaf());
      ExpectInvariants(walked);
    }
  }
}

TEST(PleafTest, ParamsWriterRecomputesFactors) {
  TPleaf leaf(false);
  TPleaf_Params p = leaf.Params();
  p.T_Pm_mn = 10;
  p.T_Pm_opt_amb = 32;
  p.fN_Pm_mx = 0.0622222f;
  leaf.SetParams(p);
  EXPECT_EQ(leaf.Params(), p);
  EXPECT_FLOAT_EQ(leaf.Cache().FTopt_Pmx, 32);
  // (2.5 × 32 - 10) / 1.5 = 46.67.
  EXPECT_NEAR(leaf.Cache().FTmx_Pmx, (2.5 * 32 - 10) / 1.5, 1e-4);
  ExpectInvariants(leaf);
  // The optimum never falls below the reference temperature.
  p.T_Pm_opt_amb = 15;
  leaf.SetParams(p);
  // An optimum of 15 falls below T_ref 25, so it is raised to 25.
  EXPECT_FLOAT_EQ(leaf.Cache().FTopt_Pmx, p.T_ref);

  // Rewriting the same N refreshes the N factors left stale by SetParams, so the leaf then matches
  // a fresh one.
  leaf.SetfN(leaf.fN());
  TPleaf fresh(false);
  fresh.SetParams(p);
  fresh.SetfN(leaf.fN());
  EXPECT_EQ(fresh.Cache(), leaf.Cache());
}

TEST(PleafTest, AssignCopiesEverything) {
  TPleaf source(false);
  TPleaf_Params p = source.Params();
  p.Pm_ref = 30;
  source.SetParams(p);
  source.SetfN(0.04f);
  source.SetEnv(EnvOf(source, 1200, 31, 600));

  TPleaf target(true);
  target.Assign(&source);
  // Assign also carries the pathway across. Assigning nullptr leaves the leaf unchanged.
  EXPECT_FALSE(target.C3());
  EXPECT_EQ(target.Params(), source.Params());
  EXPECT_EQ(target.Env(), source.Env());
  EXPECT_EQ(target.fN(), source.fN());
  EXPECT_EQ(target.Cache(), source.Cache());

  target.Assign(nullptr);
  EXPECT_EQ(target.Cache(), source.Cache());
}

TEST(PleafTest, CO2ResponseOutsideTheHyperbolaStaysFinite) {
  struct Case {
    Single fC_mx, fC_2Ca, at760;
  };
  // No CO2 response at all; equal factors; a double-ambient factor no hyperbola through
  // (380, 1) and (760, F2) towards Fm can draw: below the rectangular one (which is taken), above
  // the saturating level.
  const Case cases[] = {
      {1, 1, 1}, {1.3f, 1.3f, 1.3f}, {2, 1.2f, 4.f / 3}, {1.5f, 1.19f, 1.2f}, {1.5f, 1.6f, 1.5f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.fC_mx << " " << k.fC_2Ca);
    TPleaf leaf(true);
    TPleaf_Params p = leaf.Params();
    p.fC_mx = k.fC_mx;
    p.fC_2Ca = k.fC_2Ca;
    leaf.SetParams(p);
    EXPECT_NEAR(leaf.fC(), 1, 1e-6);
    Single previous = 0;
    for (Single C : {0.f, 100.f, 380.f, 760.f, 2000.f}) {
      leaf.SetEnv(EnvOf(leaf, 750, 22, C));
      EXPECT_TRUE(std::isfinite(leaf.Get_Pg_leaf()));
      EXPECT_GE(leaf.fC(), previous);
      EXPECT_LE(leaf.fC(), k.fC_mx + 1e-6);
      previous = leaf.fC();
      if (C == 760) {
        EXPECT_NEAR(leaf.fC(), k.at760, 1e-5);
      }
    }
  }
}

}  // namespace
}  // namespace verda
