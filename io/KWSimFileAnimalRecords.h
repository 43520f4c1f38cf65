// The field lists of the feeding and animal records of the simulation file, in file order, walked
// by the writer to save a record and by the reader to load it (as in KWSimFileRecords.h).
#pragma once

#include <string>

#include "io/KWSimFileFields.h"

namespace verda::simfile {

template <typename V, typename R>
void SuppFields(V& v, const std::string& prefix, R& s) {
  v.S((prefix + "fF").c_str(), s.fF);
  v.S((prefix + "fP").c_str(), s.fP);
  v.S((prefix + "digF").c_str(), s.digF);
}

// A monthly feeding plan; the feed order of each month is one decimal code.
template <typename V, typename R>
void FeedPlanFields(V& v, R& m) {
  using TPlan = TFeedMan_an;
  v.SList("Conc_an_mn", "Month array", 12, Each(m, &TPlan::Conc_an_mn));
  v.SList("Conc_an_mx", "Month array", 12, Each(m, &TPlan::Conc_an_mx));
  v.SList("MR_an_mn", "Month array", 12, Each(m, &TPlan::MR_an_mn));
  v.SList("MR_an_mx", "Month array", 12, Each(m, &TPlan::MR_an_mx));
  v.SList("Frg_an_mx", "Month array", 12, Each(m, &TPlan::Frg_an_mx));
  v.SList("Itot_mx", "Month array", 12, Each(m, &TPlan::Itot_mx));
  v.BList("Implement_Itot_mx", "Bool month array", 12, Each(m, &TPlan::Implement_Itot_mx));
  TBoundArray<Integer, 1, 12> codes;
  for (Integer i = 1; i <= 12; ++i) codes[i] = EncodeFeedOrder(m[i].FeedOrder);
  v.IA("FeedOrder", "Int array", codes);
  if constexpr (V::Reading) {
    for (Integer i = 1; i <= 12; ++i) {
      if (codes[i] < 0 || codes[i] > 999999) throw EConvertError("Feed order " + std::to_string(codes[i]) + " is not six digits");
      m[i].FeedOrder = DecodeFeedOrder(codes[i]);
    }
  }
}

template <typename V, typename R>
void FeedWtFields(V& v, R& m) {
  using TWt = TFeedMan_Wt_an;
  v.BList("AlwaysAvailable", "Month array", 12, Each(m, &TWt::AlwaysAvailable));
  v.SList("W_an_start", "Month array", 12, Each(m, &TWt::W_an_start));
  v.SList("W_an_stop", "Month array", 12, Each(m, &TWt::W_an_stop));
  v.SList("W_pas_start", "Month array", 12, Each(m, &TWt::W_pas_start));
  v.SList("W_pas_stop", "Month array", 12, Each(m, &TWt::W_pas_stop));
}

// The dams of category c over the 17 systems; the lists after the lactation length came with build 119.
template <typename V, typename R>
void DamFields(V& v, Integer c, R& r) {
  using T = TDamParams;
  constexpr Integer n = MaxAnimalSystems;
  v.IList(Num("Birth_dy_", c), "Int array", n, Each(r, &T::Birth_dy));
  v.IList(Num("Birth_mn_", c), "Int array", n, Each(r, &T::Birth_mn));
  v.IList(Num("LactDays_", c), "Int array", n, Each(r, &T::LactDays));
  if (!v.Has(119)) return;
  v.IList(Num("NoKids_", c), "Int array", n, Each(r, &T::NoKids));
  v.IList(Num("dy_end_", c), "Int array", n, Each(r, &T::dy_end));
  v.IList(Num("mn_end_", c), "Int array", n, Each(r, &T::mn_end));
  v.SList(Num("Wt_end_", c), "Single array", n, Each(r, &T::Wt_end));
  v.IList(Num("months_", c), "Int_array", n, Each(r, &T::months));
  v.IList(Num("weeks_", c), "Int_array", n, Each(r, &T::weeks));
  v.IList(Num("RemoveOption_", c), "Int_array", n, Each(r, &T::RemoveOption));
}

template <typename V, typename R>
void ReplacementFields(V& v, Integer c, R& r) {
  using T = TDamReplacementParams;
  constexpr Integer n = MaxAnimalSystems;
  v.IList(Num("Birth_dy_", c), "Int array", n, Each(r, &T::Birth_dy));
  v.IList(Num("Birth_mn_", c), "Int array", n, Each(r, &T::Birth_mn));
  v.IList(Num("LactDays_", c), "Int array", n, Each(r, &T::LactDays));
  // Numbers of young that may have a fraction, under the label the lists have always carried.
  v.SList(Num("NoKids_", c), "Int array", n, Each(r, &T::NoKids));
  v.IList(Num("dy_end_", c), "Int array", n, Each(r, &T::dy_end));
  v.IList(Num("mn_end_", c), "Int array", n, Each(r, &T::mn_end));
  v.SList(Num("Wt_end_", c), "Single array", n, Each(r, &T::Wt_end));
  v.IList(Num("months_", c), "Int_array", n, Each(r, &T::months));
  v.IList(Num("weeks_", c), "Int_array", n, Each(r, &T::weeks));
  v.IList(Num("RemoveOption_", c), "Int_array", n, Each(r, &T::RemoveOption));
  v.SList(Num("KidFemaleFrac_", c), "Single array", n, Each(r, &T::KidFemaleFrac));
  v.SList(Num("ReplacementRate_", c), "Single array", n, Each(r, &T::ReplacementRate));
  v.SList(Num("KidDeathRate_", c), "Single array", n, Each(r, &T::KidDeathRate));
  v.IList(Num("ReplacementAge_", c), "Int_array", n, Each(r, &T::ReplacementAge));
  v.IList(Num("NoMother_", c), "Int_array", n, Each(r, &T::NoMother));
  v.IList(Num("NoKidsReplace_", c), "Int_array", n, Each(r, &T::NoKidsReplace));
}

// The weaners of category c; the lists after the end date came with build 80.
template <typename V, typename R>
void WeanerFields(V& v, Integer c, R& r) {
  using T = TWeanerParams;
  constexpr Integer n = MaxAnimalSystems;
  v.SList(Num("Wt_start_", c), "Single array", n, Each(r, &T::Wt_start));
  v.SList(Num("Wt_end_", c), "Single array", n, Each(r, &T::Wt_end));
  v.IList(Num("dy_start_", c), "Int array", n, Each(r, &T::dy_start));
  v.IList(Num("mn_start_", c), "Int array", n, Each(r, &T::mn_start));
  v.IList(Num("dy_end_", c), "Int array", n, Each(r, &T::dy_end));
  v.IList(Num("mn_end_", c), "Int array", n, Each(r, &T::mn_end));
  if (!v.Has(80)) return;
  v.IList(Num("months_", c), "Int_array", n, Each(r, &T::months));
  v.IList(Num("weeks_", c), "Int_array", n, Each(r, &T::weeks));
  v.IList(Num("RemoveOption_", c), "Int_array", n, Each(r, &T::RemoveOption));
}

}  // namespace verda::simfile
