// The built-in species library: each pasture species and crop applies its parent's values first
// and then its own; leaf photosynthesis changes go straight to the leaf object.
#include "model/KWPlant.h"

namespace verda {

namespace {

// Assigned to FNotes by pasture types 15 and 16.
constexpr char PlantainChicoryNote[] =
    "Set developed by the forage herbs programme, funded by its pastoral industry partners.";

}  // namespace

// Sets only the nitrogen entries; callers set the P, S and K limits themselves.
void TKWPlant::SetLeafNLimits(Single opt, Single mx) {
  FParams.fNu_leaf_opt[elN] = opt;
  FParams.fNu_leaf_mx[elN] = mx;
}

// Base set for the default pasture and for the cereal crop base. Fields it does not assign keep
// whatever values they already hold.
void TKWPlant::SetGenericC3() {
  TPlantParams& p = FParams;
  p.NoLeaves = 3;
  p.Leaf_interval_ref = 8;
  p.LAR_q = 2;
  p.LAR_Tmn = 3;
  p.LAR_Topt = 20;
  p.Wr_depth_mx = 0.5f;
  p.Wr_depth_zh = 0.15f;
  p.Wr_depth_q = 3;
  p.rho_leaf_ref = 0.7f;
  p.gam_sheath_sf = 0.8f;
  p.gam_Dead2litter = 0.1f;
  p.gam_Root_ref = 0.02f;
  // The optimum is read from p.fN_ref, so fN_ref must already hold its value when this runs.
  SetLeafNLimits(p.fN_ref, 0.1111111f);
  p.fNu_leaf_opt[elP] = p.fNu_leaf_opt[elS] = 0.0088889f;
  p.fNu_leaf_mx[elP] = p.fNu_leaf_mx[elS] = 0.0111111f;
  p.fNu_leaf_opt[elK] = 0.0222222f;
  p.fNu_leaf_mx[elK] = 0.0266667f;
  p.digF_live_GLFw1 = 0.65f;
  p.digF_dead = 0.4f;
  p.Temp_mn_low = 0;
  p.Temp_mn_high = 5;
  p.Low_temp_crit_Tsum = 100;
  // With both stress flags off, CalcTempStress builds no stress series for this species.
  p.Implement_low_temps = false;
  p.Temp_mx_low = 30;
  p.Temp_mx_high = 35;
  p.High_temp_crit_Tsum = 100;
  p.Implement_high_temps = false;
}

// Base for pasture type 3 and, through it, types 5, 6, 13 and 14. Unlike C3, it sets rho_shoot_ref
// and turns low-temperature stress on.
void TKWPlant::SetGenericC4() {
  TPlantParams& p = FParams;
  p.NoLeaves = 5;
  p.Leaf_interval_ref = 10;
  p.LAR_q = 2;
  p.LAR_Tmn = 10;
  p.LAR_Topt = 25;
  p.Wr_depth_mx = 1.0f;
  p.Wr_depth_zh = 0.25f;
  p.Wr_depth_q = 3;
  p.rho_shoot_ref = 0.7f;
  p.rho_leaf_ref = 0.6f;
  p.gam_sheath_sf = 0.8f;
  p.gam_Dead2litter = 0.1f;
  p.gam_Root_ref = 0.02f;
  SetLeafNLimits(p.fN_ref, 0.0888889f);
  p.fNu_leaf_opt[elP] = p.fNu_leaf_opt[elS] = 0.0066667f;
  p.fNu_leaf_mx[elP] = p.fNu_leaf_mx[elS] = 0.0088889f;
  p.fNu_leaf_opt[elK] = 0.0222222f;
  p.fNu_leaf_mx[elK] = 0.0266667f;
  p.digF_live_GLFw1 = 0.6f;
  p.digF_dead = 0.3f;
  p.Temp_mn_low = 3;
  p.Temp_mn_high = 7;
  p.Low_temp_crit_Tsum = 100;
  p.Implement_low_temps = true;
  p.Temp_mx_low = 35;
  p.Temp_mx_high = 38;
  p.High_temp_crit_Tsum = 100;
  p.Implement_high_temps = false;
}

// Each case first applies its parent type by recursion, then overrides. The parents are: 2 from 1;
// 4, 9, 10, 15 and 16 from 1; 5, 13 and 14 from 3; 6 from 5; 7 from 1; 8 from 7; 11 from 2; 12
// from 11. Type 1 and any unknown type get SetGenericC3. Parameters a parent sets and the child
// does not touch pass down unchanged.
void TKWPlant::SetPastureDefaults(Integer type) {
  TPlantParams& p = FParams;
  // The fields Native C3 and Native C4 share.
  const auto native = [&p] {
    p.NoLeaves = 4;
    p.GrazePref_live = 2;
    p.rho_shoot_ref = 0.7f;
    p.rho_leaf_ref = 0.3f;
    p.fNu_leaf_opt[elP] = p.fNu_leaf_opt[elS] = 0.0044444f;
    p.fNu_leaf_mx[elP] = p.fNu_leaf_mx[elS] = 0.0055556f;
    p.fNu_leaf_opt[elK] = 0.0111111f;
    p.fNu_leaf_mx[elK] = 0.0133333f;
    p.digF_live_GLFw1 = 0.55f;
    p.digF_dead = 0.2f;
    p.sigma_ref = 35.5556f;
    p.Leaf_interval_ref = 20;
    p.Wr_depth_mx = 1.0f;
    p.Wr_depth_zh = 0.2f;
    p.Wr_depth_q = 3;
    p.gam_Dead2litter = 0.01f;
    p.gam_Root_ref = 0.01f;
    p.transp_comp_coeff = 0.5f;
  };
  // Only the cases that break (4, 9, 13, 15, 16) reach SetParams below. Each of them copies
  // Pleaf.Params() after its parent call, so leaf fields it leaves alone keep their current values
  // instead of the zeroed defaults. Cases that return leave the leaf object untouched.
  TPleaf_Params leaf{};
  switch (type) {
    case 2:
      SetPastureDefaults(1);
      // Type 2 and its descendants 11 and 12 become legumes, which makes CalcNuUptake fix any
      // nitrogen shortfall.
      FLegume = true;
      p.k_light = 0.7f;
      p.fNu_leaf_opt[elN] = 0.1f;
      p.digF_dead = 0.5f;
      // Only the nitrate and ammonium uptake coefficients change; P, S and K uptake keep the
      // parent's values.
      p.lam_nu[csNO3] = p.lam_nu[csNH4] = 0.000222222f;
      p.GrazePref = 1.5f;
      p.GrazePref_leaf = 1.5f;
      return;
    case 3:
      SetGenericC4();
      return;
    case 4:
      SetPastureDefaults(1);
      // Native C3 gets the shared native fields over type 1's values, then its own N limits and
      // leaf temperature optimum.
      native();
      SetLeafNLimits(0.0488889f, 0.0555556f);
      leaf = Pleaf.Params();
      leaf.T_Pm_opt_amb = 25;
      break;
    case 5:
      SetPastureDefaults(3);
      native();
      SetLeafNLimits(0.0444444f, 0.0511111f);
      return;
    case 6:
      SetPastureDefaults(5);
      SetLeafNLimits(0.04f, 0.0444444f);
      p.digF_live_GLFw1 = 0.45f;
      p.sigma_ref = 33.3333f;
      p.gam_Dead2litter = 0.005f;
      p.rho_leaf_ref = 0.2f;
      p.fNu_sheath_sf = 0.3f;
      p.GrazePref = 0.5f;
      return;
    case 7:
    case 8:
      // Type 8 builds on 7, which builds on 1. So type 8 gets 7's digestibility and rooting and
      // additionally becomes annual; type 7 only sets FAnnual if it was already set.
      SetPastureDefaults(type == 8 ? 7 : 1);
      if (type == 8) FAnnual = true;
      p.digF_live_GLFw1 = 0.75f;
      p.digF_dead = 0.45f;
      p.Wr_depth_mx = 0.4f;
      p.Wr_depth_zh = 0.15f;
      return;
    case 9:
      SetPastureDefaults(1);
      p.rho_leaf_ref = 0.65f;
      p.NoLeaves = 4;
      p.gam_Dead2litter = 0.02f;
      p.Leaf_interval_ref = 10;
      SetLeafNLimits(0.0844444f, 0.1f);
      p.Wr_depth_mx = 1.2f;
      p.Wr_depth_zh = 0.3f;
      p.Implement_high_temps = true;
      p.digF_live_GLFw1 = 0.6f;
      leaf = Pleaf.Params();
      leaf.T_Pm_opt_amb = 25;
      break;
    case 10:
      SetPastureDefaults(1);
      SetLeafNLimits(0.0777778f, 0.1f);
      p.Wr_depth_mx = 1.2f;
      p.Wr_depth_zh = 0.4f;
      return;
    case 11:
      SetPastureDefaults(2);
      p.digF_live_GLFw1 = 0.75f;
      p.digF_dead = 0.55f;
      p.rho_shoot_ref = 0.7f;
      p.Wr_depth_mx = 0.4f;
      p.Wr_depth_zh = 0.15f;
      p.ht_mx = 20;
      return;
    case 12:
      // The chain 12, 11, 2, 1 makes an annual legume with type 11's digestibility and height but
      // its own rooting and days2maturity.
      SetPastureDefaults(11);
      FAnnual = true;
      p.Wr_depth_mx = 0.5f;
      p.Wr_depth_zh = 0.15f;
      p.days2maturity = 30;
      return;
    case 13:
      SetPastureDefaults(3);
      SetLeafNLimits(0.0666667f, 0.0777778f);
      p.rho_leaf_ref = 0.45f;
      p.ht_mx = 40;
      p.Wr_depth_mx = 1.2f;
      p.Wr_depth_zh = 0.3f;
      leaf = Pleaf.Params();
      leaf.T_Pm_mn = 10;
      leaf.T_Pm_opt_amb = 32;
      break;
    case 14:
      SetPastureDefaults(3);
      SetLeafNLimits(0.0622222f, 0.0777778f);
      p.rho_leaf_ref = 0.4f;
      p.sigma_ref = 40;
      p.Leaf_interval_ref = 15;
      p.gam_Dead2litter = 0.02f;
      p.ht_mx = 60;
      p.Wr_depth_mx = 1.5f;
      p.Wr_depth_zh = 0.4f;
      return;
    case 15:
      SetPastureDefaults(1);
      FNotes = PlantainChicoryNote;
      p.rho_shoot_ref = 0.83f;
      p.rho_leaf_ref = 0.66f;
      p.sigma_ref = 42.2222f;
      p.NoLeaves = 6;
      SetLeafNLimits(0.0533333f, 0.0733333f);
      p.fNu_sheath_sf = 0.63f;
      p.fNu_root_sf = 0.85f;
      p.ht_mx = 55;
      p.LAI_ht_h = 5;
      p.Leaf_interval_ref = 4;
      p.LAR_Tmn = 5;
      p.LAR_Topt = 23;
      p.LAR_q = 1.2f;
      p.Wr_depth_mx = 0.7f;
      p.Wr_depth_zh = 0.15f;
      p.Wr_depth_q = 4;
      p.k_light = 0.6f;
      p.GrazePref = 1.3f;
      p.GrazePref_leaf = 1.1f;
      leaf = Pleaf.Params();
      leaf.Pm_ref = 24;
      leaf.T_Pm_mn = 5;
      leaf.T_Pm_opt_amb = 24;
      leaf.q_Pm = 0.5f;
      break;
    case 16:
      SetPastureDefaults(1);
      FNotes = PlantainChicoryNote;
      p.rho_shoot_ref = 0.85f;
      p.rho_leaf_ref = 0.8f;
      p.sigma_ref = 53.3333f;
      p.NoLeaves = 15;
      SetLeafNLimits(0.0822222f, 0.1111111f);
      p.fNu_sheath_sf = 0.6f;
      p.fNu_root_sf = 0.45f;
      p.ht_mx = 40;
      p.LAI_ht_h = 10;
      p.Leaf_interval_ref = 4;
      p.LAR_Tmn = 5;
      p.LAR_Topt = 24;
      p.LAR_q = 2;
      p.Wr_depth_mx = 0.5f;
      p.Wr_depth_zh = 0.1f;
      p.Wr_depth_q = 2;
      p.k_light = 0.66f;
      p.GrazePref = 1;
      p.GrazePref_leaf = 1.2f;
      p.Temp_mn_low = 6;
      p.Temp_mn_high = 9;
      p.Low_temp_crit_Tsum = 50;
      p.Implement_low_temps = true;
      leaf = Pleaf.Params();
      leaf.Pm_ref = 21;
      leaf.T_Pm_mn = 5;
      leaf.T_Pm_opt_amb = 27;
      leaf.q_Pm = 0.4f;
      break;
    default:
      SetGenericC3();
      return;
  }
  // Reached only by the breaking cases, after all their leaf edits.
  Pleaf.SetParams(leaf);
}

// Type 1 and unknown types give the cereal base. Types 3, 4 and 5 build on 2, which builds on 1; 6
// builds on 1 and 7 on 6. Each child then overrides sowing date and thermal-time sums.
void TKWPlant::SetCropDefaults(Integer type) {
  TPlantParams& p = FParams;
  switch (type) {
    case 2:
      SetCropDefaults(1);
      p.mn_sow = 5;
      p.dy_sow = 15;
      p.vernalize = false;
      p.veg2se_Tsum = 500;
      p.se2b_Tsum = 100;
      p.b2a_Tsum = 250;
      p.a2sd_Tsum = 200;
      p.sd2m_Tsum = 300;
      return;
    case 3:
      SetCropDefaults(2);
      p.veg2se_Tsum = 400;
      return;
    case 4:
      SetCropDefaults(2);
      p.mn_sow = 11;
      p.dy_sow = 15;
      p.Tsum_base = 6;
      p.Implement_low_temps = true;
      p.veg2se_Tsum = 600;
      p.se2b_Tsum = 200;
      p.b2a_Tsum = 300;
      p.a2sd_Tsum = 200;
      p.sd2m_Tsum = 200;
      return;
    case 5:
      SetCropDefaults(2);
      // The bulb kind uses veg2a_Tsum and a2m_Tsum. The cereal stage sums inherited from type 2
      // remain set but unchanged.
      FCropKind = ckBulb;
      p.mn_sow = 12;
      p.dy_sow = 1;
      p.veg2a_Tsum = 1500;
      p.a2m_Tsum = 200;
      return;
    case 6:
    case 7:
      // For type 7 the recursive call already applies all of type 6's leafy settings. The early
      // return then keeps those settings from being reapplied over type 7's own N limits and
      // thermal-time sums.
      SetCropDefaults(type == 7 ? 6 : 1);
      if (type == 7) {
        SetLeafNLimits(0.0666667f, 0.0777778f);
        p.fNu_sheath_sf = 0.4f;
        p.veg2a_Tsum = 600;
        p.a2m_Tsum = 800;
        return;
      }
      FCropKind = ckLeafy;
      p.rho_shoot_ref = 0.85f;
      p.rho_leaf_ref = 0.85f;
      p.NoLeaves = 8;
      SetLeafNLimits(0.0777778f, 0.0888889f);
      p.fNu_sheath_sf = 0.8f;
      p.ht_mx = 100;
      p.mn_sow = 1;
      p.veg2a_Tsum = 500;
      p.a2m_Tsum = 700;
      return;
    default:
      // Starts from the generic C3 pasture, so crops inherit its leaf, digestibility and
      // temperature-stress settings unless a case changes them.
      SetGenericC3();
      FCropKind = ckCereal;
      FAnnual = true;
      p.Leaf_interval_ref = 15;
      p.Wr_depth_mx = 1.0f;
      p.Wr_depth_zh = 0.35f;
      p.Wr_depth_q = 3;
      p.vernalize = true;
      p.vernTcrit = 10;
      p.vern_Tsum = 300;
      p.verndays_req = 10;
      p.th_fc_frac_germ = 0.85f;
      p.days2emergence = 10;
      p.Tsum_base = 5;
      p.veg2se_Tsum = 200;
      p.se2b_Tsum = 100;
      p.b2a_Tsum = 250;
      p.a2sd_Tsum = 200;
      p.sd2m_Tsum = 300;
      p.mn_sow = 3;
      p.dy_sow = 15;
      p.gam_Dead2litter = 0.05f;
      return;
  }
}

}  // namespace verda
