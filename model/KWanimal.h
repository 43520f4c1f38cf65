// One mob of identical grazing animals (sheep, beef cattle or dairy cows), modelled as one head:
// diet selection, intake in a fixed feed order, growth of protein, fat and foetus, milk, excreta.
#pragma once

#include <string>
#include <vector>

#include "model/KWClass.h"
#include "model/KWanimalTypes.h"

namespace verda {

// Within a day, SetToday clears the pasture inputs, SetPastureInputs and the supplement setters
// supply the feed, and InitDay then reads the pasture weight and supplement digestibilities to set
// the day's capacity and requirements.
class TKWanimal : public TKWclass {
 public:
  // index: 1 sheep, 2 beef cattle, 3 dairy (0 behaves as sheep).
  explicit TKWanimal(Integer index = 1);

  // Copies parameters, state, feeding plans and the day's diet composition from another animal.
  void Assign(const TKWclass* source) override;
  void SetDefs() override;
  void SetVDOptions(const TVDOptions& value) override;
  void Init() override;
  void SetToday(TDateTime value) override;

  // Clears the day's variables but keeps the body pools, foetus weight and Milk_mx. It also
  // records body C and N, chooses the feeding plan, updates the supplement switch, adds a day of
  // age, and computes capacity and requirements.
  void InitDay();
  Single CalcIntake();
  void CalcIntakePastureComponents();
  void RunOneDay();
  void Grow();
  bool GrowLact();
  void GrowSimple();
  void CalcDynamics();
  void DoBirth();
  void DoMaturity();

  // Response functions, also drawn by the parameter editor.
  Single fn_Iphi(Single& dig, Single& ECH4_coeff, Single fF, Single digF, Single fP, Single fS) const;
  Single fn_ECH4_coeff(Single dig, Single fF) const;
  // A mature animal always gets 1.
  Single fn_Iage(Integer days) const;
  // Looks the intake up in FI_Wref by protein weight.
  Single fn_IWref(Single WP) const;
  Single fn_I_dig_sf(Single dig) const;
  Single fn_I_Wpas_sf(Single Wpasture) const;
  // 0 before lactation day 1.
  Single fn_ILact(Integer dy) const;
  Single fn_FLact(Integer dy) const;
  Single fn_trample() const;
  Single CalcMEtravel(Single W) const;
  Single Calc_dW_P_pot(Single W_P) const;

  const TAnimalParams& Params() const { return FParams; }
  void SetParams(const TAnimalParams& value);
  const TAnimalVars& Vars() const { return FVars; }
  void SetVars(const TAnimalVars& value) { FVars = value; }
  const TAnimalIntake& Intake() const { return FIntake; }
  void SetIntake(const TAnimalIntake& value) { FIntake = value; }
  const TAnimalOutputs& Outputs() const { return FOutputs; }
  const TAnimalPastureInputs& PastureInputs() const { return FPasInputs; }
  // Stores the inputs and derives the preference-weighted pasture composition and the pasture ME
  // factor from them.
  void SetPastureInputs(const TAnimalPastureInputs& value);
  const TAnimalSupp& Conc() const { return FConc; }
  void SetConc(const TAnimalSupp& value);
  const TAnimalSupp& MR() const { return FMR; }
  void SetMR(const TAnimalSupp& value);
  const TAnimalSupp& Forage() const { return FForage; }
  void SetForage(const TAnimalSupp& value);
  bool Preg() const { return FPreg; }
  // Restarts the day count; true sets the starting foetus weight and false zeroes it.
  void SetPreg(bool value);
  bool Lact() const { return FLact; }
  // Restarts the day count and zeroes Milk_mx.
  void SetLact(bool value);
  const TAnimalI_Wref& I_Wref() const { return FI_Wref; }

  const TFeedMan_an& FeedMan_Lact() const { return FFeedMan_Lact; }
  void SetFeedMan_Lact(const TFeedMan_an& value) { FFeedMan_Lact = value; }
  const TFeedMan_an& FeedMan_Preg() const { return FFeedMan_Preg; }
  void SetFeedMan_Preg(const TFeedMan_an& value) { FFeedMan_Preg = value; }
  const TFeedMan_an& FeedMan_Growing() const { return FFeedMan_Growing; }
  void SetFeedMan_Growing(const TFeedMan_an& value) { FFeedMan_Growing = value; }
  const TFeedMan_an& FeedMan_Mature() const { return FFeedMan_Mature; }
  void SetFeedMan_Mature(const TFeedMan_an& value) { FFeedMan_Mature = value; }
  const TFeedMan_Wt_an& FeedMan_wt() const { return FFeedMan_wt; }
  void SetFeedMan_wt(const TFeedMan_Wt_an& value) { FFeedMan_wt = value; }
  // The plan InitDay chose for today: growing, else lactating, else pregnant, else mature.
  const TFeedMan_an& FeedMan_an() const { return FFeedMan_an; }

  Integer AnimalType() const { return FAnimalType; }
  void SetAnimalType(Integer value) { FAnimalType = value; }
  Integer CoreAnimalType() const { return FCoreAnimalType; }
  void SetCoreAnimalType(Integer value) { FCoreAnimalType = value; }
  const std::vector<std::string>& Names() const { return FNames; }
  void SetName(Integer index, const std::string& value);
  Single SD() const { return FSD; }
  void SetSD(Single value) { FSD = value; }
  Single SD_tot() const { return FSD_tot; }
  void SetSD_tot(Single value) { FSD_tot = value; }
  bool OnPdk() const { return FOnPdk; }
  void SetOnPdk(bool value) { FOnPdk = value; }
  Single WPasResidual() const { return FWPasResidual; }
  void SetWPasResidual(Single value) { FWPasResidual = value; }
  Integer Age() const { return FAge; }
  void SetAge(Integer value) { FAge = value; }
  Integer MEintakeStrategy() const { return FMEintakeStrategy; }
  void SetMEintakeStrategy(Integer value) { FMEintakeStrategy = value; }
  bool IncludeGrowth() const { return FIncludeGrowth; }
  void SetIncludeGrowth(bool value) { FIncludeGrowth = value; }
  Single MEintake_sf() const { return FMEintake_sf; }
  void SetMEintake_sf(Single value) { FMEintake_sf = value; }
  bool Mature() const { return FMature; }
  // Sets the flag only; DoMaturity also resets the body pools and the age.
  void SetMature(bool value) { FMature = value; }
  Single MEintakeMature_req() const { return FMEintakeMature_req; }
  Single MEintakePregMx_req() const { return FMEintakePregMx_req; }
  Integer PregDay() const { return FPregDay; }
  Integer LactDay() const { return FLactDay; }

  // The day's working values, read by the driver's reports and by tests.
  bool FeedSupp() const { return FeedSupp_; }
  Single I_an_pas() const { return I_an_pas_; }
  Single I_supp_tot() const { return I_supp_tot_; }
  Single FI_an_WPref() const { return FI_an_WPref_; }
  Single pref_sum() const { return pref_sum_; }
  Single phi_pas_ME() const { return phi_pas_ME_; }
  Single phi_conc_ME() const { return phi_conc_ME_; }
  Single phi_MR_ME() const { return phi_MR_ME_; }
  Single phi_frg_ME() const { return phi_frg_ME_; }
  Single fn_ILact_sf() const { return fn_ILact_sf_; }
  Single ME_fat_avail() const { return ME_fat_avail_; }
  Single WF_opt() const { return WF_opt_; }

 private:
  // Protein not formed for want of N (shortfall < 0) after the day's growth; lowers Cr by its carbon.
  void LimitProteinToNitrogen(double shortfall, double& Cr);
  void SetDefsSheep();
  void SetDefsCattle();
  void SetDefsDairy();
  void BuildReferenceIntake();
  Single CalcOptimalFat() const;
  void CalcMErequirements();
  void CalcSuppComponents();
  Single SumMEintake() const;
  void CalcIntakeCapacity();
  void ScaleCapacity(Single f);
  Single TotalIntakeExcess();
  bool CeilingBinds();
  void ApplyCeiling(Single& intake, Single& ME, Single phi);
  void ApplyTotalCap(Single& intake, Single& ME, Single phi, bool supplement);
  void EatPasture();
  void EatSupplement(Single wanted, Single& intake, Single& ME, Single& capacity, Single phi);
  void EatConcToMin();
  void EatConcToMax();
  void EatMRToMin();
  void EatMRToMax();
  void EatForage();
  void DrinkMilk();

  Integer FAnimalType = 1;
  Integer FCoreAnimalType = 1;
  std::vector<std::string> FNames;
  TAnimalParams FParams{};
  TAnimalVars FVars{};
  Single FSD = 0;
  Single FSD_tot = 0;
  Integer FAge = 0;
  TAnimalIntake FIntake{};
  TAnimalOutputs FOutputs{};
  bool FOnPdk = false;
  TAnimalI_Wref FI_Wref{};
  TAnimalPastureInputs FPasInputs{};
  Single FWPasResidual = 0;
  Integer FMEintakeStrategy = 0;
  bool FIncludeGrowth = true;
  Single FMEintake_sf = 1;
  bool FMature = false;
  Single FMEintakeMature_req = 0;
  Single FMEintakePregMx_req = 0;
  bool FPreg = false;
  Integer FPregDay = 0;
  bool FLact = false;
  // Days since SetLact, advanced by SetToday while lactating.
  Integer FLactDay = 0;
  TAnimalSupp FConc{}, FMR{}, FForage{};
  TFeedMan_an FFeedMan_Lact{}, FFeedMan_Preg{}, FFeedMan_Growing{}, FFeedMan_Mature{};
  TFeedMan_Wt_an FFeedMan_wt{};
  TFeedMan_an FFeedMan_an{};
  // While true, InitDay leaves the intake capacities as they are.
  bool RunningGrowSimple = false;
  Single WF_mn_ = 0, WF_mx_ = 0, WF_opt_ = 0, ME_fat_avail_ = 0;
  // Carries over from day to day, as the on/off state that InitDay's thresholds act on.
  bool FeedSupp_ = true;
  Single pref_sum_ = 0;
  Single FI_an_WPref_ = 0;
  bool StopFeeding = false;
  TStep2ArrayS I_an_conc_{}, I_an_MR_{};
  Single I_an_conc_mx_ = 0, I_an_MR_mx_ = 0, I_an_frg_ = 0, I_an_frg_mx_ = 0;
  Single I_supp_tot_ = 0, I_an_pas_ = 0, I_an_tot_ = 0;
  Single fn_ILact_sf_ = 0;
  Single fF_pas_net_ = 0, fP_pas_net_ = 0, fS_pas_net_ = 0;
  Single phi_pas_ME_ = 0, phi_conc_ME_ = 0, phi_MR_ME_ = 0, phi_frg_ME_ = 0;
  Single ECH4_coeff_pas_ = 0, ECH4_coeff_conc_ = 0, ECH4_coeff_MR_ = 0, ECH4_coeff_frg_ = 0;
  // C and N in protein and fat at the start of the day.
  TElArrayS W_start{};
};

}  // namespace verda
