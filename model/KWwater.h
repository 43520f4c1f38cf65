// Water balance of one paddock's soil profile with the water held on the canopy, in the litter and
// on the surface: sub-stepped infiltration, drainage, evaporation, transpiration, runoff and the
// movement of dissolved nitrate and ammonium.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "model/KWClass.h"
#include "model/KWwaterTypes.h"

namespace verda {

class TKWwater : public TKWclass {
 public:
  // Index is the built-in soil type: 0 System, 1 Light, 2 Medium, 3 Heavy, 4 Duplex, 5 and 6
  // unnamed.
  explicit TKWwater(Integer Index = 0);

  static constexpr Integer WaterTypeCount = 7;
  static std::string_view WaterTypeName(Integer Index);

  void Assign(const TKWclass* source) override;
  void SetDefs() override;
  void SetVDOptions(const TVDOptions& value) override;
  void Init() override;
  void SetToday(TDateTime value) override;
  void SetSoilParams(const TSoilParams& value) override;

  Integer WaterType() const { return FWaterType; }
  void SetWaterType(Integer value) { FWaterType = value; }
  // Name of the user-defined set (entry 0 of the name list).
  const std::string& UserSetName() const { return FUserSetName; }
  void SetUserSetName(const std::string& value) { FUserSetName = value; }
  std::string_view Name() const { return WaterTypeName(FWaterType); }
  bool UsePMeqn() const { return FUsePMeqn; }
  void SetUsePMeqn(bool value) { FUsePMeqn = value; }

  const TWaterParams& Params() const { return FParams; }
  void SetParams(const TWaterParams& value);
  const TWaterVars& Vars() const { return FVars; }
  void SetVars(const TWaterVars& value) { FVars = value; }
  const TWaterPlantInfo& PlantInfo() const { return FPlantInfo; }
  void SetPlantInfo(const TWaterPlantInfo& value) { FPlantInfo = value; }
  const TWater_Env& Env() const { return FEnv; }
  void SetEnv(const TWater_Env& value);
  // Mineral nitrogen amounts and solutes of the soil as the water last left them.
  const TWaterNuVars& NuVars() const { return FNuVars; }
  void SetNuVars(const TWaterNuVars& value);
  // The day's mineral nitrogen from the nutrient component, handed without a copy of the record:
  // amounts, amounts in solution, and the urine patches' share of the area.
  void SetNuInputs(const TCSPatchLayerArrayS& W, const TCSPatchLayerArrayS& soln, Single fa_urine);

  void ApplyIrrig(Single Amount, Integer hour_start, Integer hour_end);
  void RunOneDay();
  void InitSWC();
  void CalcTotalWater();

  Single fnWater2Depth(Single z) const;
  static Single fn_q_th(Single th, Single Ksat, Single thSat, Single sigma);
  Single fn_EvapDepth(Single z) const;
  Single fn_LitterEvap(Single Wlitter) const;
  Single fnRunoffSpeed(Single Cover, Single m_surface) const;

  // Element of the 1-based hourly arrays that feeds sub-step i of N.
  static Integer SubStepHour(Integer i, Integer N) { return ((i - 1) * 24) / N + 1; }

  Integer dt_steps_wetday() const { return Fdt_steps_wetday; }
  Integer dt_steps() const { return Fdt_steps; }
  Integer Lmx_Wr() const { return FLmx_Wr; }
  Integer p_mx() const { return Fp_mx; }
  const TSubDayArrayS& IrrigSubDay() const { return FIrrigSubDay; }

 private:
  void SetSoilType();
  Integer StepsFor(double m) const;
  Integer ChooseSteps() const;
  void StartDay(Integer N);
  void RunStep(Integer i, Integer N);
  void MoveSolutes(const TLayerArrayS& f);
  // Writes the mobile species' solution and amounts of FNuVars from their partition in the water.
  void CompleteNuVars();
  void Evaporate();
  Single EvapShare(int L, Single th) const;
  static TLayerArrayS NaNLayers() {
    TLayerArrayS a{};
    a.Fill(std::numeric_limits<Single>::quiet_NaN());
    return a;
  }

  Integer FWaterType = 0;
  std::string FUserSetName = "System";
  bool FUsePMeqn = true;
  bool LocalDefsSet = false;
  TWaterParams FParams{};
  TWaterVars FVars{};
  TWaterPlantInfo FPlantInfo{};
  TWater_Env FEnv{};
  TWaterNuVars FNuVars{};
  TCSPatchLayerArrayS Nu_W_Soln_free{};
  TCSPatchLayerArrayS Nu_W_Soln_inert{};
  TCSPatchLayerArrayS Nu_W_adsorbed{};
  TSubDayArrayS FIrrigSubDay{};
  TLayerArrayS sigma{};
  TLayerArrayS EvapDepthW{};  // fn_EvapDepth at each layer's mid-depth EvapDepthAt_zm
  // The half depth and mid-depths the depth weights were formed for (NaN: not yet formed).
  Single EvapDepthAt_zh = std::numeric_limits<Single>::quiet_NaN();
  TLayerArrayS EvapDepthAt_zm = NaNLayers();
  Single LitterEvapDay = 1;  // today's fn_LitterEvap of the litter
  // Today's evaporation share of each layer (EvapShareAt) for the water content it was formed at
  // (EvapThAt): a layer whose water does not change between sub-steps keeps its share.
  TLayerArrayS EvapThAt{};
  TLayerArrayS EvapShareAt{};
  TBoundArray<double, 0, MaxSoilLayers> NdzDay{};  // N * dz of today's sub-steps
  bool LayersRegular = false;  // today every layer's thickness is a positive finite number
  Integer FLmx_Wr = 1;
  Integer Fp_mx = 1;
  Integer Fdt_steps_wetday = 24;
  Integer Fdt_steps = 24;
  Single PotEvap_dt = 0;
  Single inc_coeff = 0;
};

}  // namespace verda
