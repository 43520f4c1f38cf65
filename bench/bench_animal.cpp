// Speed of one mob-day of the animal model: the driver's calls for a grazing mob with supplements.
#include <benchmark/benchmark.h>

#include "model/KWUtils.h"
#include "model/KWanimal.h"

namespace {

using namespace verda;

// Five species whose carbon grows with the index (w = 100 to 500) and whose N is a fixed fraction
// of C; Wpasture_tot sums 1 + 0.8 + 0.5 + 0.5 = 2.8 w per species, so 2.8 × 1500 = 4200.
TAnimalPastureInputs Offer() {
  TAnimalPastureInputs p{};
  p.NoSp = 5;
  for (int i = 1; i <= 5; ++i) {
    const Single w = 100.0f * i;
    p.Wpasture_live_leaf[elC][i] = w;
    p.Wpasture_live_sheath[elC][i] = 0.8f * w;
    p.Wpasture_dead_leaf[elC][i] = 0.5f * w;
    p.Wpasture_dead_sheath[elC][i] = 0.5f * w;
    p.Wpasture_live_leaf[elN][i] = 0.05f * w;
    p.Wpasture_live_sheath[elN][i] = 0.03f * w;
    p.Wpasture_dead_leaf[elN][i] = 0.01f * w;
    p.Wpasture_dead_sheath[elN][i] = 0.01f * w;
    p.pref_sp[i] = 1;
    p.pref_sp_live[i] = 2;
    p.pref_sp_leaf[i] = 1.5f;
    p.fF_leaf_live[i] = p.fF_sheath_live[i] = 0.45f;
    p.fF_leaf_dead[i] = p.fF_sheath_dead[i] = 0.6f;
    p.fP_leaf_live[i] = p.fP_sheath_live[i] = 0.2f;
    p.fP_leaf_dead[i] = p.fP_sheath_dead[i] = 0.08f;
    p.fS_leaf_live[i] = p.fS_sheath_live[i] = 0.35f;
    p.fS_leaf_dead[i] = p.fS_sheath_dead[i] = 0.32f;
    p.digF_pas_live[i] = 0.7f;
    p.digF_pas_dead[i] = 0.4f;
    p.Wpasture_tot += 2.8f * w;
  }
  return p;
}

// A lactating, pregnant dairy cow on pasture, concentrate and forage.
void BM_MobDay(benchmark::State& state) {
  // All setup happens outside the timed loop, and the same ration is given for lactation,
  // pregnancy and maturity.
  TKWanimal a(3);
  a.Init();
  a.DoMaturity();
  TFeedMan_an r{};
  r.Conc_an_mn = 1.8f;
  r.Conc_an_mx = 4.5f;
  r.Frg_an_mx = 6.75f;
  r.Itot_mx = 11.25f;
  r.Implement_Itot_mx = true;
  r.FeedOrder[1] = 2;
  r.FeedOrder[2] = 1;
  r.FeedOrder[3] = 3;
  r.FeedOrder[4] = 6;
  a.SetFeedMan_Lact(r);
  a.SetFeedMan_Preg(r);
  a.SetFeedMan_Mature(r);
  a.SetLact(true);
  a.SetPreg(true);
  const TAnimalPastureInputs offer = Offer();
  // A snapshot of the state after setup, restored on every 200th iteration.
  const TAnimalVars start = a.Vars();
  TDateTime day = EncodeDate(2001, 1, 1);
  int n = 0;
  for (auto _ : state) {
    if (++n == 200) {  // keep the cow in mid lactation and pregnancy
      n = 0;
      a.SetLact(true);
      a.SetPreg(true);
      a.SetVars(start);
    }
    // Every iteration makes the same per-day calls, in this order, before RunOneDay.
    a.SetToday(day);
    a.SetPastureInputs(offer);
    a.SetSD(2);
    a.SetSD_tot(2);
    a.SetOnPdk(true);
    a.InitDay();
    a.RunOneDay();
    // DoNotOptimize keeps the outputs and the trampling result from being optimised away.
    benchmark::DoNotOptimize(a.Outputs());
    benchmark::DoNotOptimize(a.fn_trample());
    day += 1;
  }
  // One item is one mob-day, so the rate reads as mob-days per second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MobDay);

// Times repeated Init calls on one object, reported in milliseconds.
void BM_Init(benchmark::State& state) {
  TKWanimal a(2);
  for (auto _ : state) {
    a.Init();
    benchmark::DoNotOptimize(a.I_Wref());
  }
}
BENCHMARK(BM_Init)->Unit(benchmark::kMillisecond);

}  // namespace
