// The soil water editor's parameter table: water contents in %v, depths in cm, water stores in mm,
// litter masses in t dry weight per ha (carbon × 22.222221).
#include "ui/editors/WaterFields.h"

namespace verda::ui {

namespace {

// Each macro makes a lambda that captures nothing, so it converts to the At function pointer.
// HORIZON returns element h of a water parameter array, SOIL returns element h of a soil parameter
// array, and SINGLE returns a single water parameter and ignores h.
#define HORIZON(field) [](TWaterParams& p, TSoilParams&, int h) -> Single* { return &p.field[h]; }
#define SOIL(field) [](TWaterParams&, TSoilParams& s, int h) -> Single* { return &s.field[h]; }
#define SINGLE(field) [](TWaterParams& p, TSoilParams&, int) -> Single* { return &p.field; }

using T = TWaterFieldType;
// Short names for the page and group that many rows share. Profile rows have one control per
// horizon; Initial rows have a single control.
constexpr const char* Profile = WaterPageProfile;
constexpr const char* Initial = WaterGroupInitial;
// The Factor of the litter evaporation row. A stored 0.45 shows as 0.45 × 22.222221 ≈ 10.0 t/ha,
// and the Min, Max and Increment of 0.01, 20 and 0.1 are in those displayed units.
constexpr double LitterMass = 22.222221;

}  // namespace

// Callers read controls' names, limits and accessors from this table. A stored value times Factor
// gives the displayed value; for example, field capacity 0.3 × 100 shows as 30 %v.
const std::vector<TWaterField>& WaterFields() {
  // A function-local static, built on the first call and shared by every caller, so references to
  // it and to its rows stay valid for the life of the program. The Redraw column, not the page,
  // decides which illustration a change redraws: both interception capacities carry wrLitter, and
  // the dispersion coefficient redraws nothing.
  static const std::vector<TWaterField> fields = {
      {"SSE_BD", Profile, "Bulk density, g/cm3", T::Float, true, SOIL(H_BD), 0.001, 0.5, 2.5, 0.01, wrProfile},
      {"ISE_th_ad", Profile, "Air dry water content, %v", T::Whole, true, HORIZON(H_th_ad), 100, 0, 100, 1,
       wrProfile},
      {"ISE_th_w", Profile, "Wilting point, %v", T::Whole, true, HORIZON(H_th_w), 100, 0, 100, 1, wrProfile},
      {"ISE_th_fc", Profile, "Field capacity, %v", T::Whole, true, HORIZON(H_th_fc), 100, 0, 100, 1, wrProfile},
      {"Lbl_th_sat", Profile, "Sat water content, %v", T::Shown, true, HORIZON(H_th_sat), 100, 0, 100, 1, wrProfile},
      {"SSE_Ksat", Profile, "Ksat, cm / day", T::Float, true, HORIZON(H_Ksat), 100, 0, 100, 0.1, wrProfile},
      {"ISE_fClay", Profile, "Clay composition, %", T::Whole, true, SOIL(H_fClay), 100, 0, 100, 1, wrProfile},
      {"ISE_th_top", Initial, "Surface water content, %v", T::Whole, false, SINGLE(th_top), 100, 0, 100, 1, wrProfile},
      {"ISE_th_base", Initial, "Basal water content, %v", T::Whole, false, SINGLE(th_base), 100, 0, 100, 1,
       wrProfile},
      {"ISE_th_zh", Initial, "Scale depth, cm", T::Whole, false, SINGLE(th_zh), 100, 1, 300, 1, wrProfile},
      {"SSE_th_q", Initial, "Curvature coefficient", T::Float, false, SINGLE(th_q), 1, 0.1, 50, 0.1, wrProfile},
      {"ISE_mm_surface_bare", WaterPageRunoff, "Bare soil surface water storage capacity (detention), mm", T::Whole,
       false, SINGLE(m_surface_bare), 1000, 0, 30, 1, wrRunoff},
      {"SSE_runoff_lam_0", WaterPageRunoff, "Bare soil flow constant, /sec", T::Float, false, SINGLE(runoff_lam_0), 1, 0,
       100, 0.1, wrRunoff},
      {"SSE_runoff_lam_mx", WaterPageRunoff, "Full ground cover flow constant, /sec", T::Float, false,
       SINGLE(runoff_lam_mx), 1, 0, 100, 0.1, wrRunoff},
      {"SSE_Inclination", WaterPageRunoff, "Profile inclination, % (illustration only)", T::Float, false,
       SINGLE(inclination), 100, 0, 100, 0.1, wrRunoff},
      {"SSE_Wlitter_evap_h", WaterPageLitter, "Litter dwt (t/ha) for 50% reduction in evaporation", T::Float, false,
       SINGLE(Wlitter_evap_h), LitterMass, 0.01, 20, 0.1, wrLitter},
      {"SSE_mm_LAI_mx", WaterPageInterception, "Maximum LAI water storage capacity, mm water / LAI", T::Float, false,
       SINGLE(m_LAI_mx), 1000, 0, 5, 0.01, wrLitter},
      {"SSE_mm_litter_mx", WaterPageInterception, "Litter water storage capacity, mm water / ( t / ha )", T::Float,
       false, SINGLE(m_litter_mx), 45, 0, 10, 0.01, wrLitter},
      {"SSE_zh_evap", WaterPageSoilEvap, "Depth for 50% reduction in potential evaporation, cm", T::Float, false,
       SINGLE(zh_evap), 100, 0.1, 100, 0.1, wrEvapDepth},
      {"SSE_disp_coeff", WaterPageLeaching, "Dispersion coefficient (0 to 1)", T::Float, false, SINGLE(disp_coeff), 1,
       0, 1, 0.01, wrNone},
  };
  // Callers get the same vector on every call.
  return fields;
}

#undef HORIZON
#undef SOIL
#undef SINGLE

}  // namespace verda::ui
