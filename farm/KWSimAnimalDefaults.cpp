/*
 * Fills the animal-system records with default monthly feeding rules and per-system calendars.
 * SetAnimalSystemDefaults clears the whole record, then for each category sets the feeding rules
 * and, for every system, the dam, replacement and weaner parameters. Sheep (category 1), dairy (3)
 * and other stock get different feed limits and weights.
 */
#include "farm/KWSimAnimalTypes.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// Only month lengths are read from this year; as a common year its February has 28 days.
constexpr int CommonYear = 1902;

// FeedOrder is filled from index 1 in the order given; later entries keep the zero from
// value-initialisation, and the total-intake limit starts switched off.
TFeedMan_an FeedRule(Single conc_mn, Single conc_mx, Single mr_mn, Single mr_mx, Single frg_mx,
                     Single itot_mx, std::initializer_list<Integer> order) {
  TFeedMan_an f{};
  f.Conc_an_mn = conc_mn;
  f.Conc_an_mx = conc_mx;
  f.MR_an_mn = mr_mn;
  f.MR_an_mx = mr_mx;
  f.Frg_an_mx = frg_mx;
  f.Itot_mx = itot_mx;
  f.Implement_Itot_mx = false;
  int i = 1;
  for (const Integer step : order) f.FeedOrder[i++] = step;
  return f;
}

void SetFeedDefaults(TAnimalSystemRecords& r, int cat) {
  const bool sheep = cat == 1;
  const bool dairy = cat == 3;
  TFeedMan_an stage{};
  TFeedMan_an lact{};
  TFeedMan_Wt_an wt{};
  if (sheep) {
    stage = FeedRule(0, 0.9f, 0, 0.9f, 0.9f, 0.9f, {1});
    lact = FeedRule(0, 0.9f, 0, 0.9f, 0.9f, 1.125f, {1, 6});
    wt = {false, 40, 50, 450, 900};
  } else if (dairy) {
    stage = FeedRule(0, 2.7f, 0, 2.7f, 6.75f, 6.75f, {1});
    lact = FeedRule(1.8f, 4.5f, 0, 2.7f, 6.75f, 11.25f, {2, 1, 3, 6});
    wt = {false, 450, 500, 450, 900};
  } else {
    stage = FeedRule(0, 2.7f, 0, 2.7f, 4.5f, 6.75f, {1});
    lact = FeedRule(0, 2.7f, 0, 2.7f, 2.7f, 6.75f, {1, 6});
    wt = {false, 450, 500, 450, 900};
  }
  // Mature and pregnant stock share the growing rule with step 6 added second in the feeding
  // order.
  TFeedMan_an mature = stage;
  mature.FeedOrder[2] = 6;
  for (int mn = 1; mn <= 12; ++mn) {
    r.FeedMan_Growing[cat][mn] = stage;
    r.FeedMan_Mature[cat][mn] = mature;
    r.FeedMan_Preg[cat][mn] = mature;
    r.FeedMan_Lact[cat][mn] = lact;
    r.FeedMan_Wt[cat][mn] = wt;
  }
}

void SetSystemDefaults(TAnimalSystemRecords& r, int cat, int n) {
  const bool sheep = cat == 1;
  TDamParams& d = r.DamParams[cat][n];
  d.Birth_dy = 15;
  // Systems 9 and 11 give birth in August and the others in July; systems 7 and 11 have twins.
  d.Birth_mn = n == 9 || n == 11 ? 8 : 7;
  d.LactDays = 300;
  d.NoKids = n == 7 || n == 11 ? 2 : 1;
  d.dy_end = 15;
  d.mn_end = 1;
  d.Wt_end = sheep ? 40.0f : 170.0f;
  d.months = 6;
  d.weeks = 24;
  d.RemoveOption = 0;

  TDamReplacementParams& rp = r.DamReplacementParams[cat][n];
  rp = TDamReplacementParams{};
  rp.Birth_dy = d.Birth_dy;
  rp.Birth_mn = d.Birth_mn;
  rp.LactDays = d.LactDays;
  rp.NoKids = static_cast<Single>(d.NoKids);
  rp.dy_end = d.dy_end;
  rp.mn_end = d.mn_end;
  rp.Wt_end = d.Wt_end;
  rp.months = d.months;
  rp.weeks = d.weeks;
  rp.RemoveOption = d.RemoveOption;
  rp.KidFemaleFrac = 0.5f;
  rp.ReplacementRate = 0.2f;
  rp.KidDeathRate = 0.05f;
  rp.ReplacementAge = sheep ? 2 : 3;

  TWeanerParams& w = r.WeanerParams[cat][n];
  w.Wt_start = sheep ? 20.0f : 180.0f;
  w.Wt_end = sheep ? 45.0f : 400.0f;
  w.dy_start = 1;
  // For example, n = 3 starts in April and ends in October for sheep, or in January for cattle;
  // the end day is that month's last.
  w.mn_start = (n + 1) % 12 + 1;
  w.mn_end = sheep ? (n + 6) % 12 + 1 : (n + 9) % 12 + 1;
  w.dy_end = DaysOfMonth(CommonYear, w.mn_end);
  w.months = sheep ? 6 : 9;
  w.weeks = sheep ? 24 : 36;
  w.RemoveOption = 0;
}

}  // namespace

void SetAnimalSystemDefaults(TAnimalSystemRecords& r) {
  r = TAnimalSystemRecords{};
  for (int cat = 1; cat <= MaxAnimalCats; ++cat) {
    r.AllowMultWeanerPerYr[cat] = true;
    SetFeedDefaults(r, cat);
    for (int n = 1; n <= MaxAnimalSystems; ++n) SetSystemDefaults(r, cat, n);
  }
}

}  // namespace verda
