#include "model/KWNutrientIllustration.h"

#include "model/KWUtils.h"

namespace verda {

namespace {

Single CtoN(double C, double N) { return N > 0 ? static_cast<Single>(C / N) : 0; }

TOMIllustrationDay Row(const TKWnutrient& nu, Integer day) {
  const TNuVars& v = nu.Vars();
  TOMIllustrationDay r{};
  r.Day = day;
  r.C_tot = static_cast<Single>(v.CppmTot[1] * 1e-4);
  r.C2N_tot = CtoN(v.WOrgTotL[elC][1], v.WOrgTotL[elN][1]);
  for (TOMPool p : {Fast, Slow, Inert}) {
    r.C[p] = static_cast<Single>(v.Cppm[p][1] * 1e-4);
    r.C2N[p] = CtoN(v.WOrg[p][elC][1], v.WOrg[p][elN][1]);
  }
  r.Nmnz = static_cast<Single>(v.WInorg_mnz[elN][1] * 1e4);
  return r;
}

}  // namespace

// The layer is the whole profile: one 10-cm horizon with the given bulk density and clay. Surface
// residues and mineral transformations are off; the soil stays at field capacity and 20 C, and
// the scale factor stands for the water and temperature effects on every pool.
std::vector<TOMIllustrationDay> RunOMIllustration(const TNuParams& params,
                                                  const TOMIllustrationInput& input) {
  TKWnutrient nu;
  TVDOptions o = nu.VDOptions();
  o.IncludePatches = false;
  nu.SetVDOptions(o);
  TSoilParams sp = nu.SoilParams();
  sp.dz[1] = 0.1f;
  sp.Horizons = 1;
  sp.HorizonDepths[1] = 0.1f;
  sp.H_BD.Fill(input.BD);
  sp.H_fClay.Fill(input.fClay);
  sp.LT10.Fill(1);
  sp.LB10.Fill(1);
  nu.SetSoilParams(sp);
  TNuParams p = params;
  p.WLitter_0 = 0;
  p.WDung_0 = 0;
  nu.SetParams(p);
  nu.SetIncludeInorg(false);
  nu.SetSoil_sf(input.RateScale);
  nu.Init();

  TNuEnv env{};
  env.thAD[1] = IllustrationWater.thAD;
  env.thW[1] = IllustrationWater.thW;
  env.thFC[1] = IllustrationWater.thFC;
  env.thSat[1] = IllustrationWater.thSat;
  env.th[1] = IllustrationWater.thFC;
  env.AirTemp = 20;
  env.NI_inhib = 1;
  nu.SetEnv(env);

  TNuPlantInputs in{};
  in.plWr_in[elC][1] = static_cast<Single>(input.Input * 0.45 * 1e-4);
  in.plWr_in[elN][1] = input.InputC2N > 0 ? static_cast<Single>(in.plWr_in[elC][1] / input.InputC2N) : 0;
  in.dig_Wr_in = static_cast<Single>(input.Digestibility * 0.01);

  std::vector<TOMIllustrationDay> rows;
  rows.reserve(static_cast<std::size_t>(input.Days > 0 ? input.Days + 1 : 1));
  nu.CompleteSummaries();
  rows.push_back(Row(nu, 0));
  const TDateTime start = EncodeDate(2001, 1, 1);
  for (Integer day = 1; day <= input.Days; ++day) {
    nu.SetToday(start + day - 1);
    nu.SetEnv(env);
    if (input.DailyInput || day == 1) nu.SetPlantInputs(in);
    nu.RunOneDay();
    nu.CompleteSummaries();
    rows.push_back(Row(nu, day));
  }
  return rows;
}

}  // namespace verda
