/*
 * Builds the data for the graphs of the animal parameter editor. Each function works on a copy of
 * the animal and leaves the caller's animal unchanged. Growth runs the simple growth step day by
 * day and stores weight, composition and energy points at a fixed stride. Intake samples the scale
 * functions across digestibility, pasture mass and age. Lactation runs one year of daily steps
 * with pregnancy and lactation switched on and off by day. Trampling sweeps stock density. All of
 * them fill TIllustration values through Graph and AddPoint.
 */
#include "model/AnimalIllustrations.h"

#include "model/KWMath.h"
#include "model/KWUtils.h"
#include "model/KWanimalConst.h"

namespace verda {

namespace {

// The growth animal: intake scale, excess fat allowance, then birth or maturity and the intake
// rule of simple growth.
TKWanimal PrepareGrowthAnimal(const TKWanimal& animal, const TGrowthSettings& s) {
  TKWanimal a = animal;
  a.SetMEintake_sf(static_cast<Single>(s.IntakeScalePct / 100.0));
  if (!s.Mature && s.ExcessFat) {
    TAnimalParams p = a.Params();
    // Moves the maximum fat fraction away from its optimum by the intake scale. For example, opt
    // 0.3, mx 0.5 and a scale of 1.2 give 0.3 + 0.2 × 1.2 = 0.54.
    p.fFmx_mx = static_cast<Single>(p.fFmx_opt + (double(p.fFmx_mx) - p.fFmx_opt) * a.MEintake_sf());
    a.SetParams(p);
  }
  a.Init();
  a.SetPreg(false);
  a.SetLact(false);
  if (s.Mature) {
    a.DoMaturity();
  } else {
    a.DoBirth();
  }
  // Strategy 3 is used for a mature animal, 2 for excess fat, and 1 otherwise.
  a.SetMEintakeStrategy(s.Mature ? 3 : (s.ExcessFat ? 2 : 1));
  return a;
}

// Makes one empty curve per key, in the order given; AddPoint fills them in that order.
TIllustration Graph(std::string x, std::string y, std::initializer_list<const char*> keys) {
  TIllustration g{std::move(x), std::move(y), {}, {}};
  for (const char* k : keys) g.Curves.push_back({k, {}});
  return g;
}

// The y values go to the curves by position, so each call must pass no more values than the graph
// has curves.
void AddPoint(TIllustration& g, double x, std::initializer_list<double> ys) {
  g.X.push_back(x);
  std::size_t i = 0;
  for (double y : ys) g.Curves[i++].Y.push_back(y);
}

}  // namespace

Integer DefaultGrowthDays(const TAnimalParams& p, bool mature) {
  if (mature) return 365;
  return p.Wmx_opt >= 120 ? 1500 : 400;
}

TGrowthIllustration GrowthIllustration(const TKWanimal& animal, const TGrowthSettings& s) {
  TKWanimal a = PrepareGrowthAnimal(animal, s);
  const Integer dy_mx = s.Days > 0 ? s.Days : DefaultGrowthDays(animal.Params(), s.Mature);
  // Stride of stored days, keeping about 400 points at most. 1500 days give a stride of 4 and 375
  // stored days; 400 days give a stride of 2.
  const Integer dy_inc = dy_mx / 400 + 1;
  const std::string xLegend = s.WeightView ? "Animal weight, kg" : "Days since birth";
  TGrowthIllustration r;
  // In the weight view x is already the live weight, so the Total curve is left out.
  r.Weight = s.WeightView ? Graph(xLegend, "Weight, kg", {"Protein", "Water", "Fat"})
                          : Graph(xLegend, "Weight, kg", {"Total", "Protein", "Water", "Fat"});
  r.Fractions = Graph(xLegend, "Weight components, %", {"Protein", "Water", "Fat"});
  r.Energy = s.ShowComponents ? Graph(xLegend, "ME, MJ / day", {"Intake", "Pmaint", "Pgrowth", "Fat", "Activity", "Maint"})
                              : Graph(xLegend, "ME, MJ / day", {"Intake", "Growth", "Maint"});

  const auto store = [&](double day) {
    const TAnimalVars& v = a.Vars();
    const double x = s.WeightView ? v.W : day;
    if (s.WeightView) {
      AddPoint(r.Weight, x, {v.W_P, v.W_H, v.W_F});
    } else {
      AddPoint(r.Weight, x, {v.W, v.W_P, v.W_H, v.W_F});
    }
    AddPoint(r.Fractions, x, {100.0 * v.W_P / v.W, 100.0 * v.W_H / v.W, 100.0 * v.W_F / v.W});
    const double maint = double(v.ME_travel) + v.ME_P_maint_net;
    if (s.ShowComponents) {
      AddPoint(r.Energy, x, {a.Intake().ME_intake_an, v.ME_P_maint_net, v.ME_P_growth, v.ME_F, v.ME_travel, maint});
    } else {
      // Growth energy adds fat energy only when it is positive, so fat loss never lowers the
      // growth curve.
      const double growth = v.ME_P_growth + (v.ME_F > 0 ? v.ME_F : 0.0);
      AddPoint(r.Energy, x, {a.Intake().ME_intake_an, growth, maint});
    }
  };
  store(0);
  for (Integer day = 1; day <= dy_mx; ++day) {
    a.GrowSimple();
    if (day % dy_inc == 0) store(day);
    // The 10- and 16-month labels are set only in the day view, and only when the run reaches day
    // 301 or 571.
    if (!s.WeightView && day == 301) r.Label10Months = "10 months: " + std::to_string(Trunc(a.Vars().W));
    if (!s.WeightView && day == 571) r.Label16Months = "16 months: " + std::to_string(Trunc(a.Vars().W));
  }
  // Day 0 is stored before any growth step, so its energy points are replaced by those of the
  // first stored step.
  if (r.Energy.X.size() > 1) {
    for (TIllustrationCurve& c : r.Energy.Curves) c.Y[0] = c.Y[1];
  }
  return r;
}

TIntakeIllustration IntakeIllustration(const TKWanimal& animal) {
  TIntakeIllustration r;
  TKWanimal a = animal;
  r.Digestibility = Graph("Digestibility, %", "Scale factor", {"Intake digestibility scale factor"});
  for (int i = 0; i <= 50; ++i) {
    // Digestibility runs from 0 to 0.8 in 51 steps and is plotted in percent.
    const double d = 0.8 * i / 50;
    AddPoint(r.Digestibility, 100 * d, {a.fn_I_dig_sf(static_cast<Single>(d))});
  }
  // The mature intake label comes from a copy prepared with default growth settings: 100 % intake
  // scale, not mature, no excess fat.
  const TKWanimal grown = PrepareGrowthAnimal(animal, TGrowthSettings{});
  r.LabelMatureIntake =
      "Mature intake:  " + FormatValue(animal::C2DW * grown.I_Wref().Imx_pas_ref, 1) + " kg dwt / day";

  r.PastureMass = Graph("Pasture dry weight", "Scale factor", {"Intake dry weight scale factor"});
  for (int i = 0; i <= 400; ++i) {
    const double W = 1800.0 * i / 400;
    // Pasture weight runs from 0 to 1800 in 401 steps; x is that weight divided by 450, so W = 900
    // plots at 2.
    AddPoint(r.PastureMass, W / 450, {a.fn_I_Wpas_sf(static_cast<Single>(W))});
  }

  a.SetMature(false);
  r.Age = Graph("Days since birth", "Scale factor", {"Intake age scale factor"});
  // The age axis rounds intake_days_mx down to tens and adds ten: 125 gives 130 days.
  const Integer n = (a.Params().intake_days_mx / 10) * 10 + 10;
  for (Integer day = 0; day <= n; ++day) AddPoint(r.Age, day, {a.fn_Iage(day)});
  return r;
}

TLactationIllustration LactationIllustration(const TKWanimal& animal, const TLactationSettings& s) {
  TKWanimal a = animal;
  // Percent settings become fractions: 50 % NDF is passed as 0.5.
  a.SetForage(TAnimalSupp{static_cast<Single>(s.ForageNDFPct / 100.0), static_cast<Single>(s.ForageProteinPct / 100.0), 0,
                          static_cast<Single>(s.ForageNDFDigPct / 100.0), 0});
  TFeedMan_an rules{};
  rules.Frg_an_mx = 1000;
  rules.Implement_Itot_mx = false;
  rules.FeedOrder[1] = 6;
  a.SetFeedMan_Lact(rules);
  a.SetFeedMan_Preg(rules);
  a.SetFeedMan_Mature(rules);
  a.SetFeedMan_wt(TFeedMan_Wt_an{true, 0, 0, 0, 0});
  a.Init();
  // The animal starts mature, lactating and not pregnant; the daily loop later switches pregnancy
  // on and lactation off.
  a.DoMaturity();
  a.SetPreg(false);
  a.SetLact(true);

  TLactationIllustration r;
  const std::string x = "Days since parturition";
  r.Foetus = Graph(x, "Foetus weight, kg", {"Foetus weight"});
  r.IntakeFat = Graph(x, "Scale function", {"Intake", "Fat"});
  r.Milk = Graph(x, "Milk, L / day", {"Milk"});
  r.CumulativeMilk = Graph(x, "Total milk, L", {"Total milk"});
  r.Weight = Graph(x, "Weight, kg", {"Total", "Protein", "Water", "Fat", "Foetus"});
  r.Energy = Graph(x, "ME, MJ / d", {"Total", "Lact", "Preg", "Maint", "Growth"});
  r.Intake = Graph(x, "Intake, kg / day", {"Intake"});
  r.FCE = Graph(x, "FCE, L / kg", {"FCE"});
  {
    const TAnimalVars& v = a.Vars();
    AddPoint(r.Weight, 0, {v.W, v.W_P, v.W_H, v.W_F, v.W_foetus});
    r.WeightRangeMn = double(v.W) + 1;
    r.EnergyRangeMn = a.MEintakeMature_req();
    r.ForageDigestibility = a.Forage().digTot;
  }

  // Conception falls tau_Preg days before day 365: a tau_Preg of 283 gives day 82, after which
  // W_foetus counts.
  const Integer conception = 365 - a.Params().tau_Preg;
  const TDateTime day0 = EncodeDate(2000, 12, 31);
  double cumulative = 0;
  for (Integer p = 1; p <= 365; ++p) {
    a.SetToday(day0 + p);
    if (p == conception) a.SetPreg(true);
    // Lactation stops the day after lact_days.
    if (p == a.Params().lact_days + 1) a.SetLact(false);
    a.InitDay();
    a.RunOneDay();
    const TAnimalVars& v = a.Vars();
    const double dwIntake = animal::C2DW * a.Intake().Intake_tot_an[elC];
    AddPoint(r.Foetus, p, {a.Preg() ? v.W_foetus : 0.0});
    AddPoint(r.IntakeFat, p, {a.fn_ILact(p), a.fn_FLact(p)});
    AddPoint(r.Milk, p, {v.Milk});
    cumulative += v.Milk;
    AddPoint(r.CumulativeMilk, p, {cumulative});
    // While pregnant, the Total weight includes the foetus.
    AddPoint(r.Weight, p, {a.Preg() ? double(v.W) + v.W_foetus : v.W, v.W_P, v.W_H, v.W_F, v.W_foetus});
    AddPoint(r.Energy, p, {a.Intake().ME_intake_an, v.ME_lact, v.ME_preg, double(v.ME_travel) + v.ME_P_maint_net,
                           double(v.ME_P_growth) + v.ME_F});
    AddPoint(r.Intake, p, {dwIntake});
    AddPoint(r.FCE, p, {dwIntake > 0 ? v.Milk / dwIntake : 0.0});
    r.TotalMilk += v.Milk;
    // Intake is summed only over days with milk, so FCE is litres of milk per kg eaten while
    // milking.
    if (v.Milk > 0) r.TotalIntake += dwIntake;
  }
  r.LabelTotalMilk = "Total milk produced:  " + std::to_string(Round(r.TotalMilk)) + " litres";
  r.LabelFCE = r.TotalIntake > 0 ? "Net feed conversion efficiency (FCE):  " +
                                       FormatFixed(r.TotalMilk / r.TotalIntake, 4, 2) + " litres / kg"
                                 : "Net feed conversion efficiency (FCE):  0 litres / kg";
  return r;
}

TIllustration TrampleIllustration(const TKWanimal& animal) {
  TKWanimal a = animal;
  a.SetOnPdk(true);
  TIllustration g = Graph("Stock density, animals / ha", "% dead trampled / day", {"Trampling function"});
  const double sd2 = a.Params().tf_sd_2;
  for (int i = 0; i <= 400; ++i) {
    // Stock density sweeps from 0 to twice tf_sd_2 in 401 steps. The x value is read back through
    // SD(), so it matches what the animal holds.
    a.SetSD(static_cast<Single>(i * 2 * sd2 / 400));
    // fn_trample gives a fraction per day, plotted here as a percent.
    AddPoint(g, a.SD(), {100.0 * a.fn_trample()});
  }
  return g;
}

}  // namespace verda
