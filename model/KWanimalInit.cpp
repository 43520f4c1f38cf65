// Initialisation: the reference intake table, built by growing the animal from birth to maturity
// on its requirements and tabulating the intake of a reference feed at 101 points of growth.
#include <algorithm>
#include <cmath>

#include "model/KWMath.h"
#include "model/KWanimal.h"
#include "model/KWanimalConst.h"

namespace verda {

namespace {

// Caps the growth days, so the loop ends even if protein never reaches 99.5% of its mature value.
constexpr int MaxGrowthSteps = 5001;

}  // namespace

void TKWanimal::Init() {
  TKWclass::Init();
  RunningGrowSimple = false;
  FI_Wref = TAnimalI_Wref{};
  FPasInputs = TAnimalPastureInputs{};
  FWPasResidual = 0;
  FOutputs = TAnimalOutputs{};
  FIntake = TAnimalIntake{};
  FOnPdk = false;
  FeedSupp_ = true;
  FMEintakeStrategy = 1;
  const bool includeGrowth = FIncludeGrowth;
  // Growth is forced on with strategy 1 and the animal neither pregnant nor lactating, so the
  // table grows on its requirements. FMEintakeMature_req is taken from the state the table leaves.
  FIncludeGrowth = true;
  SetParams(FParams);
  SetPreg(false);
  SetLact(false);
  FSD = 1;
  BuildReferenceIntake();
  FMEintakeMature_req = FVars.ME_intake_opt_req;
  FMEintakePregMx_req = static_cast<Single>(double(FParams.preg_E_fac) * FParams.k_foetus * FParams.Wb);
  // Strategy 0 afterwards makes GrowSimple give zero intake energy.
  FMEintakeStrategy = 0;
  FAge = 0;
  FIncludeGrowth = includeGrowth;
  if (FCoreAnimalType == 3) FParams.Implement_milk_mx = false;
  FVars.Balance.Fill(0.0f);
}

void TKWanimal::BuildReferenceIntake() {
  const TAnimalParams& p = FParams;
  TAnimalI_Wref& t = FI_Wref;
  TAnimalVars& v = FVars;

  DoBirth();
  CalcMErequirements();
  int n = 0;
  // The first pass counts the days to 99.5% of mature protein. The second regrows from birth for
  // the same number of days and samples.
  while (0.995 * p.W_Pmx > v.W_P && n < MaxGrowthSteps) {
    GrowSimple();
    ++n;
  }

  DoBirth();
  CalcMErequirements();
  // The reference feed's fibre is what remains after protein and soluble matter, and its fibre
  // digestibility makes total digestibility equal dig_ref.
  const Single fF = static_cast<Single>(1.0 - p.fP_crit - p.fS_pas_ref);
  const Single digF = static_cast<Single>((double(p.dig_ref) - animal::DigProtein * p.fP_crit -
                                           animal::DigProtein * p.fS_pas_ref) /
                                          fF);
  Single ech4 = 0;
  t.phi_ref = fn_Iphi(v.dig_tot, ech4, fF, digF, p.fP_crit, p.fS_pas_ref);
  const auto intakeOf = [&]() {
    return t.phi_ref > 0 ? static_cast<Single>(double(v.ME_intake_opt_req) / t.phi_ref) : 0.0f;
  };

  int k = 0;
  double d = 0;
  t.arrWP[0] = v.W_P;
  t.arrW[0] = v.W;
  t.arr_I_pas_ref[0] = intakeOf();
  const double span = double(p.W_Pmx) - p.W_Pb;
  for (int step = 0; step < n; ++step) {
    GrowSimple();
    // x is the percent of growth from birth to mature protein. Point k keeps the day whose x lies
    // nearest k, and the index advances by at most one a day.
    const double x = 100.0 * (double(v.W_P) - p.W_Pb) / span;
    const double r = static_cast<double>(Round(x));
    if (r > k && k < 100) {
      ++k;
      d = std::fabs(r - x);
      t.arrWP[k] = v.W_P;
      t.arrW[k] = v.W;
      t.arr_I_pas_ref[k] = intakeOf();
    } else if (std::fabs(r - x) < d) {
      t.arrWP[k] = v.W_P;
      t.arrW[k] = v.W;
      t.arr_I_pas_ref[k] = std::max(t.arr_I_pas_ref[k], intakeOf());
    }
  }
  // Points that were not reached take mature weights and the last intake.
  for (int i = k + 1; i <= 100; ++i) {
    t.arrWP[i] = p.W_Pmx;
    t.arrW[i] = p.Wmx_opt;
    t.arr_I_pas_ref[i] = t.arr_I_pas_ref[k];
  }
  t.Imx_pas_ref = static_cast<Single>(1.1 * t.arr_I_pas_ref[100]);
}

}  // namespace verda
