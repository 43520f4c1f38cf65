/*
 * Runs stand-alone analyses of one plant on private copies (AnalysisCopy), so the caller's plant
 * is never changed. The canopy analysis sets the shoot, builds one constant clear day and
 * evaluates a single day's physiology. The regrowth analysis grows a fresh copy for a fixed
 * settling period, grazes it to each residual and records daily curves. The crop analysis sows the
 * crop each year of a climate record and notes the first day each stage is reached. It borrows the
 * climate's current day and restores it afterwards.
 */
#include "model/PlantAnalyses.h"

#include <algorithm>

#include "model/Climate.h"
#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

constexpr double DryWeightPerC = 22.222222222222222222;  // t d.wt/ha per kg C m-2
// Scales a daily change in kg C m-2 to kg dry weight per ha per day; for example, 0.0009 kg C m-2
// in one day gives 20.
constexpr double RateScale = 2.2222222222222222222 * 10000;  // kg d.wt/ha per kg C m-2
constexpr int RegrowthStartDays = 51;
// Residuals beyond the fourth are ignored.
constexpr int MaxResiduals = 4;

// A private copy of a plant for an analysis: its own canopy, water and nitrogen not limiting, no
// link to a simulation's climate.
TKWPlant AnalysisCopy(const TKWPlant& plant) {
  TKWPlant p = plant;
  p.SetClimate(nullptr);
  p.SetImplementMono(true);
  TVDOptions o = p.VDOptions();
  o.IncludeSoilWater = false;
  o.IncludeNutrient = false;
  p.SetVDOptions(o);
  return p;
}

// Grazes the shoot down to the residual, taking leaf over stem and live over dead by the species'
// preferences.
void GrazeToResidual(TKWPlant& p, Single residual) {
  const TPlantVars& v = p.Vars();
  // The amount to remove, E, is never negative. If the shoot is already at or below the residual,
  // every intake is zero.
  const double E = std::max(0.0, static_cast<double>(v.Wshoot[elC]) - residual);
  const double a = p.Params().GrazePref_leaf, b = p.Params().GrazePref_live;
  // Each weight combines the preference factors with the pool's carbon. Dead sheath carries
  // neither factor, live leaf carries both.
  const double w[4] = {a * b * v.Wleaf_live[elC], b * v.Wsheath_live[elC], a * v.Wleaf_dead[elC],
                       static_cast<double>(v.Wsheath_dead[elC])};
  const double sum = w[0] + w[1] + w[2] + w[3];
  // With no grazeable material, Graze is not called at all.
  if (sum <= 0) return;
  // Each pool takes E in proportion to its weight, so the four intakes sum to E. For example, E =
  // 0.03 with weights 2, 1, 1, 0 gives 0.015, 0.0075, 0.0075 and 0.
  const auto part = [&](int i) { return static_cast<Single>(std::max(0.0, E * w[i] / sum)); };
  TPlantGraze g{};
  g.Intake_live_leaf[elC] = part(0);
  g.Intake_live_sheath[elC] = part(1);
  g.Intake_dead_leaf[elC] = part(2);
  g.Intake_dead_sheath[elC] = part(3);
  p.Graze(g);
}

// A clear day: 70 % of the photon flux as direct beam while the sun is up.
TPlant_env ConstantDay(double ppf, double L, Single Tmin, Single Tmax, Single CO2) {
  TPlant_env e{};
  e.DayLength = static_cast<Single>(L);
  e.SunSecs = e.DayLength;
  e.JsPPF = static_cast<Single>(0.7 * ppf);
  e.JdPPF = static_cast<Single>(ppf - e.JsPPF);
  e.Tmn = Tmin;
  e.Tmx = Tmax;
  e.Tmean = static_cast<Single>((static_cast<double>(Tmin) + Tmax) / 2);
  e.Tday = static_cast<Single>((static_cast<double>(e.Tmean) + e.Tmx) / 2);
  e.Tnight = static_cast<Single>((static_cast<double>(e.Tmn) + e.Tmean) / 2);
  e.C = CO2;
  return e;
}

}  // namespace

TPlant_env RegrowthEnvironment(const TRegrowthInputs& in) {
  // Converts the day length from hours to seconds. The photon flux is then the day's radiation
  // spread over those seconds.
  const double L = static_cast<double>(in.DayLength) * 3600;
  // A zero or negative day length gives no light rather than a division by zero.
  const double ppf = L > 0 ? in.Radiation * 1e6 * 0.45 * 4.5871559633027522936 / L : 0;
  return ConstantDay(ppf, L, in.Tmin, in.Tmax, in.CO2);
}

TCanopyDay CanopyDayAnalysis(const TKWPlant& plant, const TCanopyDayInputs& in) {
  TKWPlant p = AnalysisCopy(plant);
  p.SetAnnual(false);
  TPlantParams pp = p.Params();
  // Converts t/ha to kg C m-2; for example, 2 t/ha gives 0.09.
  const double shoot = in.DryWeight / DryWeightPerC;
  // The initial root is scaled with the shoot so the parameter set's root to shoot ratio is kept.
  // For example, Wsh_0 0.05 and Wr_0 0.03 with a new shoot of 0.09 give a root of 0.054. A zero
  // initial shoot makes the root equal to the shoot.
  pp.Wr_0 = static_cast<Single>(pp.Wsh_0 > 0 ? shoot * pp.Wr_0 / pp.Wsh_0 : shoot);
  pp.Wsh_0 = static_cast<Single>(shoot);
  p.SetParams(pp);
  p.SetEnv(ConstantDay(in.PPF, static_cast<double>(in.DayLength) * 3600, in.Tmean - 5, in.Tmean + 5, in.CO2));
  // Parameters and environment are written before Init, so the single day starts from the
  // requested sward.
  p.Init(1);
  p.CalcPhys();
  const TPlantVars& v = p.Vars();
  return {v.LAI_live, v.Pg_day, v.Pn_day, v.Rm, v.Rg, v.Rd};
}

TRegrowthResult RunRegrowthAnalysis(const TKWPlant& plant, const TRegrowthInputs& in) {
  TRegrowthResult r;
  // Annual species get only the message; Available stays false and there are no curves.
  if (plant.Annual()) {
    r.Message = RegrowthAnnualMessage;
    return r;
  }
  r.Available = true;
  const TKWPlant base = AnalysisCopy(plant);
  const TPlant_env env = RegrowthEnvironment(in);
  // A negative day count is treated as zero, which gives one-point curves of zeros.
  const Integer n = std::max<Integer>(0, in.Days);
  const std::size_t curves = std::min<std::size_t>(in.Residuals.size(), MaxResiduals);
  for (std::size_t k = 0; k < curves; ++k) {
    // Each residual starts from the same base copy, so the curves do not affect one another.
    TKWPlant p = base;
    p.SetEnv(env);
    p.Init(1);
    TRegrowthCurve c;
    c.Residual = in.Residuals[k];
    const Single residual = static_cast<Single>(c.Residual / DryWeightPerC);
    TDateTime d = EncodeDate(2001, 1, 1);
    // Grows the sward for a fixed settling period before grazing.
    for (int day = 0; day < RegrowthStartDays; ++day) {
      p.SetToday(d++);
      p.RunOneDay();
    }
    GrazeToResidual(p, residual);
    // The shoot left after grazing is the base of the mean growth rate.
    const double start = p.Vars().Wshoot[elC];
    c.DryWeight.assign(static_cast<std::size_t>(n) + 1, 0.0f);
    // All four series start as n + 1 zeros.
    c.GrowthRate = c.MeanGrowthRate = c.LAI = c.DryWeight;
    for (Integer s = 1; s <= n; ++s) {
      p.SetToday(d++);
      p.RunOneDay();
      const auto i = static_cast<std::size_t>(s);
      c.DryWeight[i] = static_cast<Single>(p.Vars().Wshoot[elC] * DryWeightPerC);
      c.GrowthRate[i] = static_cast<Single>(p.Vars().dWsh[elC] * RateScale);
      // Mean growth since grazing. For example, a start of 0.0675 and 0.0765 after 10 days give
      // 0.009 × 22222 / 10 = 20 kg/ha/d.
      c.MeanGrowthRate[i] = static_cast<Single>((p.Vars().Wshoot[elC] - start) * RateScale / s);
      c.LAI[i] = p.Vars().LAI_live;
    }
    // Point 0 copies day 1, so it does not show the grazed state.
    if (n >= 1) {
      c.DryWeight[0] = c.DryWeight[1];
      c.GrowthRate[0] = c.GrowthRate[1];
      c.MeanGrowthRate[0] = c.MeanGrowthRate[1];
      c.LAI[0] = c.LAI[1];
    }
    r.Curves.push_back(std::move(c));
  }
  return r;
}

TCropPhenologyResult RunCropPhenologyAnalysis(const TKWPlant& crop, TClimate& climate, Integer sowDay,
                                              Integer sowMonth) {
  TCropPhenologyResult r;
  // Without a climate record, the result is empty and ClimateAvailable stays false.
  if (!climate.ClimateSet()) return r;
  r.ClimateAvailable = true;
  TKWPlant p = AnalysisCopy(crop);
  TPlant_env env = p.Env();
  // The soil is held at field capacity, so water never limits development.
  env.th = p.WaterParams().thFC;

  // Stage names with the phase that marks them; phase 0 stands for vernalisation.
  const bool cereal = p.CropKind() == ckCereal;
  std::vector<std::pair<const char*, Integer>> stages;
  if (p.Params().vernalize) stages.emplace_back("Vernalisation", 0);
  if (cereal) {
    for (const auto& s : {std::pair<const char*, Integer>{"Emergence", 2}, {"Stem elongation", 3}, {"Booting", 4},
                          {"Anthesis", 5}, {"Soft dough", 6}, {"Maturity", 7}})
      stages.push_back(s);
  } else {
    for (const auto& s : {std::pair<const char*, Integer>{"Emergence", 2}, {"Anthesis", 3}, {"Maturity", 4}})
      stages.push_back(s);
  }
  // The phase number that ends a season.
  const Integer maturity = cereal ? 7 : 4;
  std::vector<double> sumDays(stages.size(), 0);
  std::vector<Integer> count(stages.size(), 0);
  bool incomplete = false;

  const TDateTime saved = climate.Today();
  const TClimateDates dates = climate.Dates();
  for (Integer y = YearOfDate(dates.dt_start); y <= YearOfDate(dates.dt_end); ++y) {
    TDateTime sow = 0;
    // Only 29 February may fail to encode; in other years it moves to 1 March. Any other invalid
    // day or month stops the loop before any year is counted.
    if (!TryEncodeDate(y, sowMonth, sowDay, sow)) {
      if (!(sowMonth == 2 && sowDay == 29)) break;
      sow = EncodeDate(y, 3, 1);
    }
    // A sowing outside the record is skipped and not counted in Years.
    if (sow < dates.dt_start || sow > dates.dt_end) continue;
    ++r.Years;
    p.Init(1);
    p.DoSowing();
    TCropSeason& season = r.Seasons.emplace_back();
    season.Sown = sow;
    season.DaysAfterSowing.assign(stages.size(), -1);
    // A season ends at maturity, at the end of the record, or 366 days after sowing, whichever
    // comes first.
    for (TDateTime d = sow + 1; d <= dates.dt_end && d <= sow + 366 && p.Phase() != maturity; d += 1) {
      climate.SetToday(d);
      env.Tmn = climate.GetTmn();
      env.Tmx = climate.GetTmx();
      env.Tmean = climate.GetTmean();
      env.Tday = climate.GetTday();
      env.Tnight = climate.GetTnight();
      p.SetEnv(env);
      p.SetToday(d);
      for (std::size_t i = 0; i < stages.size(); ++i) {
        const Integer phase = stages[i].second;
        // Vernalisation counts once vswitch is set; every other stage counts once the phase
        // reaches its number.
        const bool now = phase == 0 ? p.Vars().vswitch : p.Phase() >= phase;
        // Only the first day a stage is reached is kept; later days leave it unchanged.
        if (now && season.DaysAfterSowing[i] < 0) {
          season.DaysAfterSowing[i] = static_cast<Integer>(d - sow);
          sumDays[i] += d - sow;
          ++count[i];
        }
      }
    }
    // Any season that stops short of maturity adds the incomplete-cycle warning.
    if (p.Phase() != maturity) incomplete = true;
  }
  // Restores the day the climate had before the analysis.
  climate.SetToday(saved);

  bool missing = false;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    TCropStage s;
    s.Name = stages[i].first;
    s.Years = count[i];
    if (count[i] > 0) {
      s.MeanDaysAfterSowing = sumDays[i] / count[i];
      TDateTime reference = 0;
      // The mean is placed in a fixed non-leap year, where 29 February falls back to 1 March as in
      // the sowing loop.
      if (!TryEncodeDate(2001, sowMonth, sowDay, reference)) reference = EncodeDate(2001, 3, 1);
      // Rounds the mean days before adding them to the sowing date to get the calendar day and
      // month.
      const TDateParts date = DecodeDate(reference + static_cast<double>(Round(s.MeanDaysAfterSowing)));
      s.MeanDay = date.Day;
      s.MeanMonth = date.Month;
    } else {
      // A stage reached in no year keeps a zero mean and date, and raises the missing-dates
      // warning.
      missing = true;
    }
    r.Stages.push_back(s);
  }
  if (incomplete) r.Warnings.emplace_back(CropCycleIncompleteMessage);
  if (missing) r.Warnings.emplace_back(StageDatesMissingMessage);
  return r;
}

}  // namespace verda
