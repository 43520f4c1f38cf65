#include <gtest/gtest.h>

#include <cmath>

#include "model/KWanimal.h"
#include "model/KWanimalConst.h"

namespace verda {
namespace {

struct DerivedCase {
  Integer kind;
  Integer core;
  Single SD;
  // W_Pb, W_Fb, W_Hb, W_Pmx, W_Fmx_opt, W_Fmx_mx, W_Hmx, D_Pg, W_kid_b, k_foetus, preg_E_fac,
  // fn_Ipas_mx, fn_Idig_mx, fMilkSolids, E_milk_L, E_milk_solids, fNu_milk C, fNu_milk N
  double v[18];
  bool milkCap;
};

// Values worked by hand from the default parameters, e.g. sheep W_Pb = 6 x 0.9 / 4.5 = 1.2,
// D_Pg = 0.04 / ln(10 / 1.2), k_foetus = ln 2 / (150 x 0.2), fn_Ipas_mx = 1 / (8 / 9).
const DerivedCase kDerived[] = {
    {1, 1, 10, {1.2, 0.6, 4.2, 10, 15, 22.164179, 35, 0.0188656, 6, 0.0231049, 30.737089, 1.125, 1.5102041, 0.1133,
                4.66384, 41.163636, 0.0973, 0.008}, false},
    {2, 2, 1, {11.75, 3, 35.25, 105, 180, 343.63636, 315, 0.00547918, 50, 0.0123776, 29.750587, 1.2070638, 1.5102041,
               0.07519, 3.251607, 43.245206, 0.0679, 0.0048}, true},
    {3, 3, 1, {11.75, 3, 35.25, 105, 180, 343.63636, 315, 0.00547918, 50, 0.0123776, 29.750587, 1.2070638, 1.5102041,
               0.07519, 3.251607, 43.245206, 0.0679, 0.0048}, false},
};

TEST(KWanimalParamsTest, DerivedParametersOfTheDefaultSets) {
  for (const DerivedCase& c : kDerived) {
    TKWanimal a(c.kind);
    const TAnimalParams& p = a.Params();
    const double got[18] = {p.W_Pb, p.W_Fb, p.W_Hb, p.W_Pmx, p.W_Fmx_opt, p.W_Fmx_mx, p.W_Hmx, p.D_Pg, p.W_kid_b,
                            p.k_foetus, p.preg_E_fac, p.fn_Ipas_mx, p.fn_Idig_mx, p.fMilkSolids, p.E_milk_L,
                            p.E_milk_solids, p.fNu_milk[elC], p.fNu_milk[elN]};
    for (int i = 0; i < 18; ++i) EXPECT_NEAR(got[i], c.v[i], 2e-6 * std::fabs(c.v[i]) + 1e-7) << c.kind << " #" << i;
    EXPECT_EQ(a.CoreAnimalType(), c.core);
    EXPECT_FLOAT_EQ(a.SD(), c.SD);
    EXPECT_EQ(p.Implement_milk_mx, c.milkCap) << c.kind;
    EXPECT_EQ(a.Names().size(), 4u);
    EXPECT_EQ(a.Names()[3], "*Dairy");
  }
}

TEST(KWanimalParamsTest, DairyDiffersFromCattleInItsLactationColumn) {
  const TAnimalParams c = TKWanimal(2).Params();
  TAnimalParams d = TKWanimal(3).Params();
  EXPECT_FLOAT_EQ(d.Ilact_al_1, 0.9f);
  EXPECT_FLOAT_EQ(d.Ilact_mx_sf, 2);
  EXPECT_EQ(d.Flact_dy0, 95);
  EXPECT_FLOAT_EQ(d.dWfd_lact_mx, 1.5f);
  EXPECT_EQ(d.lact_days, 300);
  d.Implement_milk_mx = c.Implement_milk_mx;
  d.Ilact_al_1 = c.Ilact_al_1;
  d.Ilact_mx_sf = c.Ilact_mx_sf;
  d.Flact_dy0 = c.Flact_dy0;
  d.dWfd_lact_mx = c.dWfd_lact_mx;
  d.lact_days = c.lact_days;
  EXPECT_EQ(d, c);
}

TEST(KWanimalParamsTest, IntakeScalesAreOneAtTheirReferences) {
  for (Integer kind : {1, 2, 3}) {
    TKWanimal a(kind);
    EXPECT_NEAR(a.fn_I_Wpas_sf(900), 1.0f, 1e-6) << kind;
    EXPECT_NEAR(a.fn_I_dig_sf(0.7f), 1.0f, 1e-6) << kind;
    EXPECT_EQ(a.fn_ILact(0), 0);
    EXPECT_NEAR(a.fn_ILact(a.Params().Ilact_dymx), a.Params().Ilact_mx_sf, 1e-6);
    EXPECT_LT(a.fn_ILact(a.Params().Ilact_dymx + 30), a.Params().Ilact_mx_sf);
  }
}

TEST(KWanimalParamsTest, WritingParamsRecomputesDerivedValues) {
  TKWanimal a(1);
  TAnimalParams p = a.Params();
  p.n_foetus = 2;
  p.Wpas_ref_I = 450;
  a.SetParams(p);
  EXPECT_FLOAT_EQ(a.Params().W_kid_b, 4);
  EXPECT_NEAR(a.Params().preg_E_fac, 2 * 30.737089, 1e-4);
  EXPECT_NEAR(a.fn_I_Wpas_sf(450), 1.0f, 1e-6);
}

TEST(KWanimalParamsTest, SupplementEnergyValues) {
  TKWanimal a(1);
  // The energy value is taken with the parameters in force when the supplement is written; the
  // farm writes its supplements after the mobs' parameters, as here.
  a.SetConc(a.Conc());
  // Concentrate: dig = 0.6 x 0.2 + 0.85 x 0.8 = 0.8.
  EXPECT_FLOAT_EQ(a.Conc().fS, 0.65f);
  EXPECT_FLOAT_EQ(a.Conc().digTot, 0.8f);
  const double ech4 = std::sqrt(0.2 / 0.65) * 18.45 * 0.8 * 0.09;
  const double phi = (18.45 * 0.8 - ech4 - (0.136 * 0.15 - 0.1 * 0.04) * 30) * 2.2222222;
  EXPECT_NEAR(a.phi_conc_ME(), phi, 1e-4);

  TAnimalSupp s{0.4f, 0.1f, 0.9f, 0.5f, 0};
  a.SetForage(s);
  EXPECT_FLOAT_EQ(a.Forage().fS, 0.5f);
  EXPECT_FLOAT_EQ(a.Forage().digTot, static_cast<Single>(0.5 * 0.4 + 0.85 * 0.6));

  // A negative fibre fraction has no energy value; its digestibility is kept.
  a.SetMR(TAnimalSupp{-0.1f, 0.2f, 0, 0.6f, 0});
  EXPECT_EQ(a.phi_MR_ME(), 0);
  EXPECT_NEAR(a.MR().digTot, 0.6 * -0.1 + 0.85 * 0.2 + 0.85 * 0.9, 1e-6);
}

TEST(KWanimalParamsTest, EmptyPaddockHasOnlyTheMicrobialNEnergy) {
  TKWanimal a(1);
  a.SetPastureInputs(TAnimalPastureInputs{});
  EXPECT_EQ(a.pref_sum(), 0);
  EXPECT_NEAR(a.phi_pas_ME(), 0.1 * 0.04 * 30 * 2.2222222, 1e-6);
}

TEST(KWanimalParamsTest, TramplingThroughItsTwoPoints) {
  struct Case {
    Integer kind;
    Single sd;
    Single f;
  };
  const Case cases[] = {{1, 10, 0.02f}, {1, 100, 0.1f}, {2, 2, 0.02f}, {2, 20, 0.1f}, {3, 20, 0.1f}};
  for (const Case& c : cases) {
    TKWanimal a(c.kind);
    a.SetOnPdk(true);
    a.SetSD(c.sd);
    EXPECT_NEAR(a.fn_trample(), c.f, 1e-6) << c.kind << " at " << c.sd;
  }
  TKWanimal a(1);
  a.SetSD(10);
  a.SetOnPdk(false);
  EXPECT_EQ(a.fn_trample(), 0);
  a.SetOnPdk(true);
  TAnimalParams p = a.Params();
  p.tf_f_1 = 0;
  a.SetParams(p);
  EXPECT_EQ(a.fn_trample(), 0);
  // Two points on a line through the origin give that line instead of a division by zero.
  p.tf_f_1 = 0.01f;
  a.SetParams(p);
  a.SetSD(50);
  EXPECT_NEAR(a.fn_trample(), 0.05f, 1e-6);
}

}  // namespace
}  // namespace verda
