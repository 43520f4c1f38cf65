// Instantaneous photosynthesis of one unit of leaf area (C3 or C4) from light, temperature, CO2
// and leaf nitrogen. Factors that depend on temperature, CO2 and nitrogen are cached, so a change
// of light alone only evaluates the light response.
#pragma once

#include "model/KWStuff.h"

namespace verda {

// Leaf parameters; nitrogen per unit carbon (kg N / kg C), temperatures in degrees C.
struct TPleaf_Params {
  Single lam_al = 0;        // decline of efficiency per degree above Fal_Topt (C3 only), 1/C
  Single gam_al = 0;        // rise of Fal_Topt per unit rise of the CO2 factor above 1, C
  Single th = 0;            // curvature of the leaf light response
  Single fN_ref = 0;        // reference leaf N
  Single T_ref = 0;         // reference temperature
  Single al_amb_15 = 0;     // efficiency at 15 C, ambient CO2, non-limiting N, umol CO2/umol photons
  Single Pm_ref = 0;        // light-saturated rate at T_ref, ambient CO2, fN_ref, umol m-2 s-1
  Single T_Pm_mn = 0;       // minimum temperature of light-saturated photosynthesis
  Single T_Pm_opt_amb = 0;  // optimum temperature of light-saturated photosynthesis, ambient CO2
  Single q_Pm = 0;          // curvature of the temperature response
  Single gam_Pm = 0;        // rise of the optimum temperature per unit rise of the CO2 factor
  Single fN_Pm_mx = 0;      // leaf N above which N has no further effect
  Single fC_mx = 0;         // CO2 factor at saturating CO2
  Single fC_2Ca = 0;        // CO2 factor at double ambient CO2 (760 ppm)
  Single Rd_ref = 0;        // dark respiration at T_ref and fN_ref, umol m-2 s-1
  Single Q10_Rd = 0;        // Q10 of dark respiration
  bool operator==(const TPleaf_Params&) const = default;
};

// Environment of the leaf: photon flux (umol m-2 s-1), leaf temperature (C), CO2 (ppm).
struct TPleaf_env {
  Single PPF = 0;
  Single T = 0;
  Single C = 0;
  bool operator==(const TPleaf_env&) const = default;
};

// Derived factors kept between evaluations. Invariants: Fal = al_TC * al_fN and
// FPmx = Pm_ref * fPmx_TC * fPmx_fN.
struct TPleaf_Cache {
  Single FfC = 0;        // CO2 factor
  Single Fal_Topt = 0;   // temperature above which efficiency declines
  Single Fal = 0;        // effective photosynthetic efficiency
  Single FTopt_Pmx = 0;  // optimum temperature of light-saturated photosynthesis at current CO2
  Single FTmx_Pmx = 0;   // maximum temperature of light-saturated photosynthesis
  Single FPmx = 0;       // effective light-saturated photosynthesis, umol CO2 m-2 s-1
  Single al_TC = 0;      // temperature-and-CO2 part of the efficiency
  Single al_fN = 0;      // nitrogen part of the efficiency
  Single fPmx_TC = 0;    // temperature-and-CO2 factor of light-saturated photosynthesis
  Single fPmx_fN = 0;    // nitrogen factor of light-saturated photosynthesis
  bool operator==(const TPleaf_Cache&) const = default;
};

class TPleaf {
 public:
  static constexpr Single AmbientCO2 = 380;

  // A leaf of the given pathway with its defaults (SetDefs).
  explicit TPleaf(bool C3 = true);

  // The default parameters of a pathway.
  static TPleaf_Params DefaultParams(bool C3);

  // Pathway defaults, leaf N 0.0888889, environment (750, 22, 380); every factor recomputed.
  void SetDefs();
  // Copies environment, pathway, parameters, leaf N and every cached factor; null does nothing.
  void Assign(const TPleaf* source);

  bool C3() const { return FC3; }

  const TPleaf_env& Env() const { return FEnv; }
  // Recomputes the CO2 factors when C changed, the temperature-and-CO2 factors when T or C
  // changed; a change of PPF alone recomputes nothing.
  void SetEnv(const TPleaf_env& value);
  // Writes Env with only the photon flux changed (the canopy integration's step).
  void SetPPF(Single value) { FEnv.PPF = value; }

  const TPleaf_Params& Params() const { return FParams; }
  // Recomputes every factor except the two nitrogen factors, which keep their stored values
  // until leaf N is next written.
  void SetParams(const TPleaf_Params& value);

  Single fN() const { return FfN; }
  // Leaf N, kg N / kg C: recomputes the nitrogen factors, Fal and FPmx.
  void SetfN(Single value);

  const TPleaf_Cache& Cache() const { return FCache; }
  Single fC() const { return FCache.FfC; }
  Single al() const { return FCache.Fal; }
  Single Pmx() const { return FCache.FPmx; }

  // Gross photosynthesis, dark respiration and net photosynthesis, umol CO2 m-2 s-1.
  Single Get_Pg_leaf() const;
  Single Get_Rd_leaf() const;
  Single Get_Pn_leaf() const;

 private:
  void CalcCO2Factors();
  void CalcTempCO2Factors();
  void CalcNFactors();

  bool FC3 = true;
  TPleaf_env FEnv{};
  TPleaf_Params FParams{};
  Single FfN = 0;
  TPleaf_Cache FCache{};
};

}  // namespace verda
