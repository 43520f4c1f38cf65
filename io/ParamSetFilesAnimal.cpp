// The animal set: a built-in set by its type alone, a user-defined set with its parameter record.
#include "io/ParamSetDocument.h"
#include "io/ParamSetFields.h"
#include "io/ParamSetFiles.h"

namespace verda {

namespace {

// Builds from which muB and dig_ref are stored; older sets keep the values the freshly constructed
// animal starts with.
constexpr int BuildMuB = 78;     // muB first stored
constexpr int BuildDigRef = 87;  // dig_ref first stored
// The single value written under both digP and digS.
constexpr Single StoredDig = 0.85f;
// Types 1 to 3 are built-in sets known by their type alone; a type not above 0 is saved and loaded
// as a user-defined set with its parameters.
constexpr Integer BuiltInAnimalTypes = 3;

// The fields of a user-defined set; gates say which of the gated fields are read or written.
template <typename V, typename P>
void AnimalFields(V& v, P& p, bool withMuB, bool withDigRef, bool writing) {
  // Type label for the element array; the writer stores it and the reader's L ignores it.
  const char* E = "TElArrayS";
  v.S("Wb", p.Wb);
  v.S("Wmx_opt", p.Wmx_opt);
  v.S("fFmn", p.fFmn);
  v.S("fFmx_opt", p.fFmx_opt);
  v.S("fFmx_mx", p.fFmx_mx);
  v.S("W_H2P", p.W_H2P);
  v.S("dW_F_mx_mature", p.dW_F_mx_mature);
  v.S("mu_Pg", p.mu_Pg);
  v.S("D_Pg", p.D_Pg);
  v.S("k_P", p.k_P);
  v.S("k_Fd", p.k_Fd);
  v.S("k_Fg", p.k_Fg);
  v.S("al_travel", p.al_travel);
  v.S("E_P", p.E_P);
  v.S("E_F", p.E_F);
  v.S("Y_Pg", p.Y_Pg);
  v.S("Y_Fg", p.Y_Fg);
  v.S("Y_Pd", p.Y_Pd);
  v.S("Y_Fd", p.Y_Fd);
  v.S("E_UN", p.E_UN);
  if (withMuB) v.S("muB", p.muB);
  v.S("lamCH4ref", p.lamCH4ref);
  v.S("fBN", p.fBN);
  v.I("Urine_events", p.Urine_events);
  v.S("Urine_area", p.Urine_area);
  v.S("W_kid_b", p.W_kid_b);
  v.I("tau_Preg", p.tau_Preg);
  v.S("lam_Preg", p.lam_Preg);
  v.S("preg_E_fac", p.preg_E_fac);
  v.S("k_foetus", p.k_foetus);
  v.S("gam_Preg", p.gam_Preg);
  v.I("n_foetus", p.n_foetus);
  v.S("E_milk_L", p.E_milk_L);
  v.S("E_milk_solids", p.E_milk_solids);
  v.S("Y_L", p.Y_L);
  v.S("Ilact_al_1", p.Ilact_al_1);
  v.S("Ilact_al_2", p.Ilact_al_2);
  v.I("Ilact_dymx", p.Ilact_dymx);
  v.S("Ilact_mx_sf", p.Ilact_mx_sf);
  v.I("Flact_dy0", p.Flact_dy0);
  v.S("dWfd_lact_mx", p.dWfd_lact_mx);
  v.I("lact_days", p.lact_days);
  v.S("fProtein_milk", p.fProtein_milk);
  v.S("fFat_milk", p.fFat_milk);
  v.S("fLactose_milk", p.fLactose_milk);
  v.S("rho_milk", p.rho_milk);
  v.L("fNu_milk", E, p.fNu_milk);
  v.S("dig_milk", p.dig_milk);
  v.S("fP_crit", p.fP_crit);
  // Digestibilities of protein and soluble matter: written for older readers, never read.
  Single dig = StoredDig;
  if (writing) v.S("digP", dig);
  v.S("fS_pas_ref", p.fS_pas_ref);
  if (writing) v.S("digS", dig);
  if (withDigRef) v.S("dig_ref", p.dig_ref);
  v.S("dig_h", p.dig_h);
  v.S("q_dig_I", p.q_dig_I);
  v.S("Wpas_ref_I", p.Wpas_ref_I);
  v.S("Wpas_h_I", p.Wpas_h_I);
  v.S("q_pas_I", p.q_pas_I);
  v.I("intake_days_mx", p.intake_days_mx);
  v.S("intake_days_sf", p.intake_days_sf);
  v.S("gam_sub", p.gam_sub);
  v.S("fF_mn", p.fF_mn);
  v.I("tf_sd_1", p.tf_sd_1);
  v.I("tf_sd_2", p.tf_sd_2);
  v.S("tf_f_1", p.tf_f_1);
  v.S("tf_f_2", p.tf_f_2);
}

// Picks the name-list entry of the animal's type when it lies in 1..size-1, otherwise entry 0. A
// user-defined set (type 0) or a type beyond the list therefore gets the set's own name, and at()
// throws std::out_of_range on an empty list.
const std::string& NameOfType(const TKWanimal& animal) {
  const auto& names = animal.Names();
  const Integer t = animal.AnimalType();
  return names.at(t > 0 && t < static_cast<Integer>(names.size()) ? static_cast<std::size_t>(t) : 0);
}

}  // namespace

// Type, name and core type are written for every set. A built-in set stops there, while a
// user-defined one adds Properties named after entry 0 and a Parameters element with every gated
// field switched on.
bool SaveAnimalToXML(pugi::xml_node element, const TFileProps& props, const TKWanimal& animal) {
  if (!element) return false;
  XMLWriteInteger(element, "AnimalType", animal.AnimalType());
  XMLWriteString(element, "Name", NameOfType(animal));
  XMLWriteInteger(element, "CoreAnimalType", animal.CoreAnimalType());
  if (animal.AnimalType() > 0) return true;
  if (!WriteFileProps(element.append_child("Properties"), props, animal.Names().at(0))) return false;
  TXmlFieldWriter params(element.append_child("Parameters"));
  AnimalFields(params, animal.Params(), true, true, true);
  return true;
}

Integer LoadAnimalFromXML(pugi::xml_node element, TFileProps& props, TKWanimal& animal) {
  Integer type = 0;
  XMLReadInteger(element, "AnimalType", type);
  // Types above the built-in sets do not exist; such a set is damaged.
  if (type > BuiltInAnimalTypes) throw EConvertError("'" + std::to_string(type) + "' is not an animal type");
  // Everything is staged in a fresh animal of the read type; for a built-in type, its constructed
  // values are all that is copied into animal.
  TKWanimal read(type);
  if (type > 0) {
    animal.Assign(&read);
    return psOK;
  }
  const pugi::xml_node propsNode = element.child("Properties");
  if (!propsNode) return psMissingElement;
  // props is assigned only at the end, so a missing Properties element (psMissingElement) or a
  // throw from a field leaves both animal and props untouched.
  TFileProps readProps = props;
  std::string name = read.Names().at(0);
  ReadFileProps(propsNode, readProps, name);
  int major = 0, minor = 0, release = 0, build = 0;
  // When the version does not parse, both gates are off. Build 80 reads muB but not dig_ref, and
  // build 90 reads both.
  const bool parsed = ParseVersion(readProps.vst, major, minor, release, build);
  read.SetName(0, name);
  Integer core = read.CoreAnimalType();
  XMLReadInteger(element, "CoreAnimalType", core);
  read.SetCoreAnimalType(core);
  TAnimalParams params = read.Params();
  TXmlFieldReader reader(element.child("Parameters"));
  AnimalFields(reader, params, parsed && build >= BuildMuB, parsed && build >= BuildDigRef, false);
  read.SetParams(params);
  animal.Assign(&read);
  props = readProps;
  return psOK;
}

bool SaveAnimalFile(const std::string& fileName, const TFileProps& props, const TKWanimal& animal) {
  return SaveSetDocument(fileName, kwAnimalElement,
                         [&](pugi::xml_node e) { return SaveAnimalToXML(e, props, animal); });
}

bool LoadAnimalFile(const std::string& fileName, const std::string& elementName, TFileProps& props, TKWanimal& animal,
                    std::string* error) {
  // The caller's element name selects the set, and an EConvertError from the reader becomes the
  // error text through LoadSetDocument.
  return LoadSetDocument(
      fileName, elementName, [&](pugi::xml_node e) { return LoadAnimalFromXML(e, props, animal); }, error);
}

}  // namespace verda
