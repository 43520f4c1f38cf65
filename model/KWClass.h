// Base of every model component: the current date, the model switches, the soil profile with its
// derived layer geometry, and the six virtual operations each component overrides.
#pragma once

#include "model/KWStuff.h"

namespace verda {

class TKWclass {
 public:
  TKWclass() = default;
  virtual ~TKWclass() = default;
  TKWclass(const TKWclass&) = default;
  TKWclass& operator=(const TKWclass&) = default;

  // Copies the base state from source; nothing happens when source is null.
  virtual void Assign(const TKWclass* source);
  virtual void SetDefs();
  virtual void SetVDOptions(const TVDOptions& value);
  virtual void Init();
  virtual void SetToday(TDateTime value);
  virtual void SetSoilParams(const TSoilParams& value);

  TDateTime Today() const { return FToday; }
  Integer ResetICs() const { return FResetICs; }
  void SetResetICs(Integer value) { FResetICs = value; }
  const TVDOptions& VDOptions() const { return FVDOptions; }
  const TSoilParams& SoilParams() const { return FSoilParams; }

  Integer LayerT(Single z) const;
  Integer LayerB(Single z) const;
  Single LayerDepthT(Integer LT) const;
  Single LayerDepthB(Integer LB) const;
  void HorizonParamsToProfile(const THorizonArrayS& HorizonParams, TLayerArrayS& ProfileParams) const;

 protected:
  TDateTime FToday = 0;
  Integer FResetICs = 0;
  TVDOptions FVDOptions{};
  TSoilParams FSoilParams{};
};

}  // namespace verda
