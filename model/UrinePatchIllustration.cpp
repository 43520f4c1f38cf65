#include "model/UrinePatchIllustration.h"

#include "model/KWUtils.h"

namespace verda {

namespace {

// Mineral N of zone 2 above zone 1, summed over the layers in use (kg N m-2 of patch).
double PatchExcess(const TKWnutrient& nu) {
  const TNuVars& v = nu.Vars();
  double sum = 0;
  for (int L = 1; L <= nu.SoilParams().NoSoilLayers; ++L)
    for (TChemSpecies cs : {csNO3, csNH4})
      sum += static_cast<double>(v.WInorg[2][cs][L]) - v.WInorg[1][cs][L];
  return sum;
}

TUrinePatchDay Row(const TKWnutrient& nu, Integer day) {
  const double fa = nu.Vars().fa_patch;
  const double excess = PatchExcess(nu);
  TUrinePatchDay r;
  r.Day = day;
  r.AreaPct = static_cast<Single>(100 * fa);
  r.PatchN = static_cast<Single>(excess * 1e4);
  r.PaddockN = static_cast<Single>(fa * excess * 1e4);
  return r;
}

}  // namespace

// One head per ha urinating once on an area that wets the chosen fraction; the first patch of a
// patch-free paddock covers wetted + (1 - wetted) x wetted, and the urine N is set so that this
// area receives the chosen amount.
TUrinePatchIllustration RunUrinePatchIllustration(const TNuParams& params, const TUrinePatchInput& input) {
  TKWnutrient nu;
  TSoilParams sp = nu.SoilParams();
  sp.H_BD.Fill(input.BD);
  sp.H_fClay.Fill(input.fClay);
  nu.SetSoilParams(sp);
  nu.SetParams(params);
  nu.SetIncludeInorg(false);
  nu.Init();
  TNuEnv env{};
  env.NI_inhib = 1;
  nu.SetEnv(env);

  const double s = 1e-4;
  const double wetted = input.Wetted;
  const double fa = wetted + (1 - wetted) * wetted;
  TNuAnimalInputs urine{};
  urine.an_ha = 1;
  urine.anUrine_events = 1;
  urine.anUrine_area = static_cast<Single>(wetted / s);
  urine.anUrine_in[elN] = static_cast<Single>(input.PatchN * 1e-4 * fa / s);
  const TDateTime start = EncodeDate(2001, 1, 2);
  nu.SetToday(start);
  nu.SetEnv(env);
  nu.SetAnimalInputs(urine);
  nu.CompleteSummaries();

  TUrinePatchIllustration out;
  const TNuVars& v = nu.Vars();
  for (int L = 1; L <= nu.SoilParams().NoSoilLayers; ++L) {
    double ppm = 0;
    for (TChemSpecies cs : {csNO3, csNH4}) ppm += static_cast<double>(v.Inorg_ppm[2][cs][L]) - v.Inorg_ppm[1][cs][L];
    out.LayerPpm.push_back(static_cast<Single>(ppm));
    out.LayerDepth.push_back(nu.SoilParams().zm[L]);
  }
  out.Days.reserve(static_cast<std::size_t>(input.Days > 0 ? input.Days + 1 : 1));
  out.Days.push_back(Row(nu, 0));
  for (Integer day = 1; day <= input.Days; ++day) {
    nu.SetToday(start + day);
    nu.CompleteSummaries();
    out.Days.push_back(Row(nu, day));
  }
  return out;
}

}  // namespace verda
