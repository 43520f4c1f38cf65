// Supplements and the monthly feeding plans of the simulation section, the feed order of each
// month kept as one decimal code.
#include "io/KWSimFileHandlingParts.h"

namespace verda::simfile {

namespace {

using TMonths = TBoundArray<TFeedMan_an, 1, 12>;
using TWtMonths = TBoundArray<TFeedMan_Wt_an, 1, 12>;

template <typename R>
void WriteMonthSingles(pugi::xml_node e, const char* name, const TBoundArray<R, 1, 12>& m, Single R::*f) {
  TBoundArray<float, 1, 12> a;
  for (Integer i = 1; i <= 12; ++i) a[i] = m[i].*f;
  XMLWriteSingleArray(e, name, "Month array", a.v.data(), a.Count);
}
template <typename R>
void ReadMonthSingles(pugi::xml_node e, const char* name, TBoundArray<R, 1, 12>& m, Single R::*f) {
  TBoundArray<float, 1, 12> a;
  for (Integer i = 1; i <= 12; ++i) a[i] = m[i].*f;
  XMLReadSingleArray(e, name, a.v.data(), a.Count);
  for (Integer i = 1; i <= 12; ++i) m[i].*f = a[i];
}
template <typename R>
void WriteMonthBools(pugi::xml_node e, const char* name, const char* label, const TBoundArray<R, 1, 12>& m,
                     bool R::*f) {
  TBoundArray<bool, 1, 12> a;
  for (Integer i = 1; i <= 12; ++i) a[i] = m[i].*f;
  XMLWriteBoolArray(e, name, label, a.v.data(), a.Count);
}
template <typename R>
void ReadMonthBools(pugi::xml_node e, const char* name, TBoundArray<R, 1, 12>& m, bool R::*f) {
  TBoundArray<bool, 1, 12> a;
  for (Integer i = 1; i <= 12; ++i) a[i] = m[i].*f;
  XMLReadBoolArray(e, name, a.v.data(), a.Count);
  for (Integer i = 1; i <= 12; ++i) m[i].*f = a[i];
}

void SavePlan(pugi::xml_node e, const TMonths& m) {
  WriteMonthSingles(e, "Conc_an_mn", m, &TFeedMan_an::Conc_an_mn);
  WriteMonthSingles(e, "Conc_an_mx", m, &TFeedMan_an::Conc_an_mx);
  WriteMonthSingles(e, "MR_an_mn", m, &TFeedMan_an::MR_an_mn);
  WriteMonthSingles(e, "MR_an_mx", m, &TFeedMan_an::MR_an_mx);
  WriteMonthSingles(e, "Frg_an_mx", m, &TFeedMan_an::Frg_an_mx);
  WriteMonthSingles(e, "Itot_mx", m, &TFeedMan_an::Itot_mx);
  WriteMonthBools(e, "Implement_Itot_mx", "Bool month array", m, &TFeedMan_an::Implement_Itot_mx);
  TBoundArray<Integer, 1, 12> codes;
  for (Integer i = 1; i <= 12; ++i) codes[i] = EncodeFeedOrder(m[i].FeedOrder);
  XMLWriteIntArray(e, "FeedOrder", "Int array", codes.v.data(), codes.Count);
}

void LoadPlan(pugi::xml_node e, TMonths& m) {
  ReadMonthSingles(e, "Conc_an_mn", m, &TFeedMan_an::Conc_an_mn);
  ReadMonthSingles(e, "Conc_an_mx", m, &TFeedMan_an::Conc_an_mx);
  ReadMonthSingles(e, "MR_an_mn", m, &TFeedMan_an::MR_an_mn);
  ReadMonthSingles(e, "MR_an_mx", m, &TFeedMan_an::MR_an_mx);
  ReadMonthSingles(e, "Frg_an_mx", m, &TFeedMan_an::Frg_an_mx);
  ReadMonthSingles(e, "Itot_mx", m, &TFeedMan_an::Itot_mx);
  ReadMonthBools(e, "Implement_Itot_mx", m, &TFeedMan_an::Implement_Itot_mx);
  TBoundArray<Integer, 1, 12> codes;
  for (Integer i = 1; i <= 12; ++i) codes[i] = EncodeFeedOrder(m[i].FeedOrder);
  XMLReadIntArray(e, "FeedOrder", codes.v.data(), codes.Count);
  for (Integer i = 1; i <= 12; ++i) {
    if (codes[i] < 0 || codes[i] > 999999) throw EConvertError("Feed order " + std::to_string(codes[i]) + " is not six digits");
    m[i].FeedOrder = DecodeFeedOrder(codes[i]);
  }
}

void SaveSupp(pugi::xml_node e, const char* prefix, const TAnimalSupp& s) {
  XMLWriteSingle(e, (std::string(prefix) + "fF").c_str(), s.fF);
  XMLWriteSingle(e, (std::string(prefix) + "fP").c_str(), s.fP);
  XMLWriteSingle(e, (std::string(prefix) + "digF").c_str(), s.digF);
}

bool LoadSupp(pugi::xml_node e, const char* prefix, TAnimalSupp& s) {
  if (!e) return false;
  XMLReadSingle(e, (std::string(prefix) + "fF").c_str(), s.fF);
  XMLReadSingle(e, (std::string(prefix) + "fP").c_str(), s.fP);
  XMLReadSingle(e, (std::string(prefix) + "digF").c_str(), s.digF);
  return true;
}

constexpr const char* PlanNames[4] = {"FeedMan_Lact_", "FeedMan_Preg_", "FeedMan_Growing_", "FeedMan_Mature_"};

TCatMonthArray<TFeedMan_an>& Plan(TAnimalSystemRecords& r, int i) {
  switch (i) {
    case 0: return r.FeedMan_Lact;
    case 1: return r.FeedMan_Preg;
    case 2: return r.FeedMan_Growing;
    default: return r.FeedMan_Mature;
  }
}

}  // namespace

void SaveFeeding(pugi::xml_node sim, TKWsim& s) {
  SaveSupp(sim.append_child("Conc"), "Conc_", s.Conc());
  SaveSupp(sim.append_child("MR"), "MR_", s.MR());
  SaveSupp(sim.append_child("Forage"), "Frg_", s.Forage());
  TAnimalSystemRecords& r = s.AnimalSystemsRef();
  for (Integer c = 1; c <= MaxAnimalCats; ++c) {
    for (int i = 0; i < 4; ++i) SavePlan(sim.append_child(Num(PlanNames[i], c).c_str()), Plan(r, i)[c]);
    pugi::xml_node wt = sim.append_child(Num("FeedMan_Wt_", c).c_str());
    const TWtMonths& m = r.FeedMan_Wt[c];
    WriteMonthBools(wt, "AlwaysAvailable", "Month array", m, &TFeedMan_Wt_an::AlwaysAvailable);
    WriteMonthSingles(wt, "W_an_start", m, &TFeedMan_Wt_an::W_an_start);
    WriteMonthSingles(wt, "W_an_stop", m, &TFeedMan_Wt_an::W_an_stop);
    WriteMonthSingles(wt, "W_pas_start", m, &TFeedMan_Wt_an::W_pas_start);
    WriteMonthSingles(wt, "W_pas_stop", m, &TFeedMan_Wt_an::W_pas_stop);
  }
}

void LoadFeeding(pugi::xml_node sim, TKWsim& s) {
  TAnimalSupp supp = s.Conc();
  if (LoadSupp(sim.child("Conc"), "Conc_", supp)) s.SetConc(supp);
  supp = s.MR();
  if (LoadSupp(sim.child("MR"), "MR_", supp)) s.SetMR(supp);
  supp = s.Forage();
  if (LoadSupp(sim.child("Forage"), "Frg_", supp)) s.SetForage(supp);
  TAnimalSystemRecords& r = s.AnimalSystemsRef();
  for (Integer c = 1; c <= MaxAnimalCats; ++c) {
    for (int i = 0; i < 4; ++i)
      if (pugi::xml_node e = sim.child(Num(PlanNames[i], c).c_str())) LoadPlan(e, Plan(r, i)[c]);
    if (pugi::xml_node wt = sim.child(Num("FeedMan_Wt_", c).c_str())) {
      TWtMonths& m = r.FeedMan_Wt[c];
      ReadMonthBools(wt, "AlwaysAvailable", m, &TFeedMan_Wt_an::AlwaysAvailable);
      ReadMonthSingles(wt, "W_an_start", m, &TFeedMan_Wt_an::W_an_start);
      ReadMonthSingles(wt, "W_an_stop", m, &TFeedMan_Wt_an::W_an_stop);
      ReadMonthSingles(wt, "W_pas_start", m, &TFeedMan_Wt_an::W_pas_start);
      ReadMonthSingles(wt, "W_pas_stop", m, &TFeedMan_Wt_an::W_pas_stop);
    }
  }
}

}  // namespace verda::simfile

namespace verda {

Integer EncodeFeedOrder(const TFeedOrderArrayI& order) {
  Integer code = 0;
  for (Integer k = 1; k <= 6; ++k) code = code * 10 + order[k];
  return code;
}

TFeedOrderArrayI DecodeFeedOrder(Integer code) {
  TFeedOrderArrayI order{};
  Integer p = 100000;
  for (Integer k = 1; k <= 6; ++k, p /= 10) order[k] = code / p - 10 * (code / (p * 10));
  return order;
}

}  // namespace verda
