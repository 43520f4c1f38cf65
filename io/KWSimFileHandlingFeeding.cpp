// Supplements and the monthly feeding plans of the simulation section, the feed order of each
// month kept as one decimal code.
#include "io/KWSimFileAnimalRecords.h"

namespace verda::simfile {

namespace {

// Index i here matches case i of Plan, and Num adds the category, so plan 1 of category 2 is
// "FeedMan_Preg_2".
constexpr const char* PlanNames[4] = {"FeedMan_Lact_", "FeedMan_Preg_", "FeedMan_Growing_", "FeedMan_Mature_"};

// Returns a reference to the plan member for index i, const when the records are; any index other
// than 0, 1 or 2 yields FeedMan_Mature.
template <typename Records>
auto& Plan(Records& r, int i) {
  switch (i) {
    case 0: return r.FeedMan_Lact;
    case 1: return r.FeedMan_Preg;
    case 2: return r.FeedMan_Growing;
    default: return r.FeedMan_Mature;
  }
}

}  // namespace

void SaveFeeding(pugi::xml_node sim, TKWsim& s) {
  TSimFieldWriter w(sim);
  w.Child("Conc", [&](TSimFieldWriter& e) { SuppFields(e, "Conc_", s.Conc()); });
  w.Child("MR", [&](TSimFieldWriter& e) { SuppFields(e, "MR_", s.MR()); });
  w.Child("Forage", [&](TSimFieldWriter& e) { SuppFields(e, "Frg_", s.Forage()); });
  const TAnimalSystemRecords& r = s.AnimalSystemsRef();
  for (Integer c = 1; c <= MaxAnimalCats; ++c) {
    for (int i = 0; i < 4; ++i)
      w.Child(Num(PlanNames[i], c), [&](TSimFieldWriter& e) { FeedPlanFields(e, Plan(r, i)[c]); });
    w.Child(Num("FeedMan_Wt_", c), [&](TSimFieldWriter& e) { FeedWtFields(e, r.FeedMan_Wt[c]); });
  }
}

void LoadFeeding(pugi::xml_node sim, TKWsim& s) {
  // A supplement whose element is absent keeps its composition and is not set again.
  const auto supp = [&sim](const char* name, const char* prefix, TAnimalSupp value, auto set) {
    if (pugi::xml_node e = sim.child(name)) {
      TSimFieldReader r(e, 0);
      SuppFields(r, prefix, value);
      set(value);
    }
  };
  supp("Conc", "Conc_", s.Conc(), [&s](const TAnimalSupp& v) { s.SetConc(v); });
  supp("MR", "MR_", s.MR(), [&s](const TAnimalSupp& v) { s.SetMR(v); });
  supp("Forage", "Frg_", s.Forage(), [&s](const TAnimalSupp& v) { s.SetForage(v); });
  TAnimalSystemRecords& r = s.AnimalSystemsRef();
  for (Integer c = 1; c <= MaxAnimalCats; ++c) {
    TSimFieldReader reader(sim, 0);
    for (int i = 0; i < 4; ++i)
      reader.Child(Num(PlanNames[i], c), [&](TSimFieldReader& e) { FeedPlanFields(e, Plan(r, i)[c]); });
    reader.Child(Num("FeedMan_Wt_", c), [&](TSimFieldReader& e) { FeedWtFields(e, r.FeedMan_Wt[c]); });
  }
}

}  // namespace verda::simfile

namespace verda {

// Each entry becomes one decimal digit, with the first entry most significant: 1, 2, 0, 0, 0, 0
// gives 120000. The code decodes back only when every entry is 0 to 9.
Integer EncodeFeedOrder(const TFeedOrderArrayI& order) {
  Integer code = 0;
  for (Integer k = 1; k <= 6; ++k) code = code * 10 + order[k];
  return code;
}

TFeedOrderArrayI DecodeFeedOrder(Integer code) {
  TFeedOrderArrayI order{};
  Integer p = 100000;
  // Digit k is code / p taken modulo 10, with p falling from 100000 to 1. For 312000 and k = 2, p
  // is 10000, and 31 - 10 * 3 gives 1.
  for (Integer k = 1; k <= 6; ++k, p /= 10) order[k] = code / p - 10 * (code / (p * 10));
  return order;
}

}  // namespace verda
