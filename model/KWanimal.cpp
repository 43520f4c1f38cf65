/*
 * Builds the animal with its defaults, copies one animal into another, and moves the daily
 * life-stage state. SetToday advances the pregnancy and lactation day counts and clears the day's
 * pasture inputs. SetPreg, SetLact, DoBirth and DoMaturity reset the body pools and stage flags at
 * the changes of stage.
 */
#include "model/KWanimal.h"

#include <cmath>

namespace verda {

// FNames is indexed like the constructor's argument, 0..3.
TKWanimal::TKWanimal(Integer index) : FAnimalType(index), FNames{"System", "*Sheep", "*Cattle", "*Dairy"} {
  SetDefs();
}

void TKWanimal::Assign(const TKWclass* source) {
  TKWclass::Assign(source);
  // From any other class only the base-class fields are copied.
  const auto* a = dynamic_cast<const TKWanimal*>(source);
  if (a == nullptr) return;
  FAnimalType = a->FAnimalType;
  FCoreAnimalType = a->FCoreAnimalType;
  FNames = a->FNames;
  FParams = a->FParams;
  FVars = a->FVars;
  FSD = a->FSD;
  FSD_tot = a->FSD_tot;
  FAge = a->FAge;
  FIntake = a->FIntake;
  FOutputs = a->FOutputs;
  FOnPdk = a->FOnPdk;
  FI_Wref = a->FI_Wref;
  FPasInputs = a->FPasInputs;
  FWPasResidual = a->FWPasResidual;
  FMEintakeStrategy = a->FMEintakeStrategy;
  FIncludeGrowth = a->FIncludeGrowth;
  FMEintake_sf = a->FMEintake_sf;
  FMature = a->FMature;
  FMEintakeMature_req = a->FMEintakeMature_req;
  FMEintakePregMx_req = a->FMEintakePregMx_req;
  FPreg = a->FPreg;
  FPregDay = a->FPregDay;
  FLact = a->FLact;
  FLactDay = a->FLactDay;
  FConc = a->FConc;
  FMR = a->FMR;
  FForage = a->FForage;
  FFeedMan_Lact = a->FFeedMan_Lact;
  FFeedMan_Preg = a->FFeedMan_Preg;
  FFeedMan_Growing = a->FFeedMan_Growing;
  FFeedMan_Mature = a->FFeedMan_Mature;
  FFeedMan_wt = a->FFeedMan_wt;
  WF_mn_ = a->WF_mn_;
  WF_mx_ = a->WF_mx_;
  WF_opt_ = a->WF_opt_;
  ME_fat_avail_ = a->ME_fat_avail_;
  pref_sum_ = a->pref_sum_;
  fF_pas_net_ = a->fF_pas_net_;
  fP_pas_net_ = a->fP_pas_net_;
  W_start = a->W_start;
}

void TKWanimal::SetVDOptions(const TVDOptions& value) { TKWclass::SetVDOptions(value); }

void TKWanimal::SetName(Integer index, const std::string& value) {
  if (index >= 0 && index < static_cast<Integer>(FNames.size())) FNames[static_cast<std::size_t>(index)] = value;
}

void TKWanimal::SetToday(TDateTime value) {
  TKWclass::SetToday(value);
  if (FPreg) {
    // The day count runs past tau_Preg once before pregnancy ends. With tau_Preg 150 it reaches
    // 151, and the next call ends it.
    if (FPregDay > FParams.tau_Preg) {
      SetPreg(false);
    } else {
      ++FPregDay;
    }
  }
  if (FLact) {
    ++FLactDay;
    // The lactation intake scale follows the new day number and is multiplied into the intake
    // capacity.
    fn_ILact_sf_ = fn_ILact(FLactDay);
  }
  // The day's pasture inputs are cleared here, so SetPastureInputs has to come after SetToday.
  FPasInputs = TAnimalPastureInputs{};
}

void TKWanimal::SetPreg(bool value) {
  FPreg = value;
  FPregDay = 0;
  if (value) {
    // The foetus starts at W_kid_b * exp(-k_foetus * tau_Preg).
    FVars.W_foetus = static_cast<Single>(FParams.W_kid_b * std::exp(-double(FParams.k_foetus) * FParams.tau_Preg));
  } else {
    FVars.W_foetus = 0;
  }
}

void TKWanimal::SetLact(bool value) {
  FLact = value;
  FLactDay = 0;
  FVars.Milk_mx = 0;
}

void TKWanimal::DoBirth() {
  // Newborn pools are scaled by 2/(n_foetus+1): 1 for a single and 2/3 for twins.
  const double x = 2.0 / (FParams.n_foetus + 1.0);
  FVars.W_P = static_cast<Single>(x * FParams.W_Pb);
  FVars.W_F = static_cast<Single>(x * FParams.W_Fb);
  FVars.W_H = static_cast<Single>(x * FParams.W_Hb);
  FVars.W = static_cast<Single>(x * FParams.Wb);
  FMature = false;
  FPreg = false;
  FLact = false;
}

void TKWanimal::DoMaturity() {
  FVars.W_P = FParams.W_Pmx;
  FVars.W_F = FParams.W_Fmx_opt;
  FVars.W_H = FParams.W_Hmx;
  FVars.W = static_cast<Single>(double(FVars.W_P) + FVars.W_F + FVars.W_H);
  // Pregnancy and lactation are switched off while requirements are computed, so
  // FMEintakeMature_req holds the mature, dry, non-pregnant requirement. The flags are restored
  // afterwards.
  const bool preg = FPreg;
  const bool lact = FLact;
  FPreg = false;
  FLact = false;
  CalcMErequirements();
  FMEintakeMature_req = FVars.ME_intake_opt_req;
  FMature = true;
  FPreg = preg;
  FLact = lact;
  FAge = 0;
}

}  // namespace verda
