// The soil nutrient set: every field of the organic matter and mineral nutrient parameter record.
#include "io/ParamSetDocument.h"
#include "io/ParamSetFields.h"
#include "io/ParamSetFiles.h"

namespace verda {

namespace {

// One field list serves both directions: with a TXmlFieldWriter it writes p, and with a
// TXmlFieldReader it fills p. Key names and order are therefore identical on save and load, and a
// field added here is added to both.
template <typename V, typename P>
void NutrientFields(V& v, P& p) {
  // These strings are type labels passed along with the array fields, kept as they appear in the
  // files.
  const char* E = "TElArrayS";
  const char* Pools = "TOMPoolArrayS";
  // The species profiles carry the horizon label in the files.
  const char* Profile = "THorizonArrayS";
  const char* Species = "TCSArrayS";
  v.S("WLitter_0", p.WLitter_0);
  v.L("fNuLitter_0", E, p.fNuLitter_0);
  v.S("WDung_0", p.WDung_0);
  v.L("fNuDung_0", E, p.fNuDung_0);
  v.L("Cppm0_0", Pools, p.Cppm0_0);
  v.L("Cppm0_b", Pools, p.Cppm0_b);
  v.L("Cppm0_zh", Pools, p.Cppm0_zh);
  v.L("Cppm0_q", Pools, p.Cppm0_q);
  v.P("fNuOrg_0", "TOMPoolElArrayS", p.fNuOrg_0);
  v.L("fNuBM", E, p.fNuBM);
  v.L("Nu_top", Profile, p.Nu_top);
  v.L("Nu_zh", Profile, p.Nu_zh);
  v.L("Nu_q", Profile, p.Nu_q);
  v.L("Nu_b", Profile, p.Nu_b);
  v.L("Nu_d", Profile, p.Nu_d);
  v.L("Nu_sig", Profile, p.Nu_sig);
  v.S("kLitter_ref", p.kLitter_ref);
  v.S("kDung", p.kDung);
  v.S("kFS", p.kFS);
  v.S("kF_ref", p.kF_ref);
  v.S("kS_ref", p.kS_ref);
  v.S("digLitter_ref", p.digLitter_ref);
  v.S("kLitter2soil", p.kLitter2soil);
  v.S("kDung2soil", p.kDung2soil);
  v.S("dUrine2soil", p.dUrine2soil);
  v.S("Y_Litter", p.Y_Litter);
  v.S("Y_Dung", p.Y_Dung);
  v.S("Y_BM", p.Y_BM);
  v.S("Y_fast_ref", p.Y_fast_ref);
  v.S("Y_slow", p.Y_slow);
  v.S("th_sat_coeff", p.th_sat_coeff);
  v.S("th_q", p.th_q);
  v.S("Temp_mn", p.Temp_mn);
  v.S("Temp_opt", p.Temp_opt);
  v.S("Temp_q", p.Temp_q);
  v.S("SoilTestDepth", p.SoilTestDepth);
  v.L("NuAd_mx", Species, p.NuAd_mx);
  v.L("NuAd_al", Species, p.NuAd_al);
  v.S("vMx_Nitr", p.vMx_Nitr);
  v.S("K_Nitr", p.K_Nitr);
  v.S("vMx_DeNitr", p.vMx_DeNitr);
  v.S("K_DeNitr", p.K_DeNitr);
  v.S("q_DeNitr", p.q_DeNitr);
  v.S("phi_mn_N2O", p.phi_mn_N2O);
  v.S("phi_mn_N2", p.phi_mn_N2);
  v.S("phi_mx_N2O", p.phi_mx_N2O);
  v.S("k_DeNitr_nitrif", p.k_DeNitr_nitrif);
  v.S("UreaVolat_frac", p.UreaVolat_frac);
  v.S("Evap_volat_ref", p.Evap_volat_ref);
  v.S("K_volat", p.K_volat);
  v.S("k_Pab", p.k_Pab);
  v.S("lam_Pbuffer", p.lam_Pbuffer);
  v.S("lam_Pbuffer_0", p.lam_Pbuffer_0);
  v.L("Atm_Nu_input", E, p.Atm_Nu_input);
  // The file key is "lam_P" while the field is lam_p; changing the key would stop existing files
  // from setting this field.
  v.S("lam_P", p.lam_p);
}

}  // namespace

bool SaveNutrientToXML(pugi::xml_node element, const TFileProps& props, const TKWnutrient& nutrient) {
  // A null element fails before anything is appended.
  if (!element) return false;
  // The properties carry the set's user name; if they cannot be written, no parameters are written
  // either.
  if (!WriteFileProps(element.append_child("Properties"), props, nutrient.UserSetName())) return false;
  TXmlFieldWriter params(element.append_child("Parameters"));
  NutrientFields(params, nutrient.Params());
  return true;
}

Integer LoadNutrientFromXML(pugi::xml_node element, TFileProps& props, TKWnutrient& nutrient) {
  const pugi::xml_node propsNode = element.child("Properties");
  const pugi::xml_node paramsNode = element.child("Parameters");
  // Both children must be present; otherwise props and nutrient stay unchanged.
  if (!propsNode || !paramsNode) return psMissingElement;
  // Reading goes into copies seeded from the current props, name and parameters, which are stored
  // back only after every field has been read.
  TFileProps readProps = props;
  std::string name = nutrient.UserSetName();
  ReadFileProps(propsNode, readProps, name);
  TNuParams params = nutrient.Params();
  TXmlFieldReader reader(paramsNode);
  NutrientFields(reader, params);
  nutrient.SetUserSetName(name);
  nutrient.SetParams(params);
  props = readProps;
  return psOK;
}

bool SaveNutrientFile(const std::string& fileName, const TFileProps& props, const TKWnutrient& nutrient) {
  // The shared document code supplies the file handling; this passes the nutrient element name and
  // the body writer.
  return SaveSetDocument(fileName, kwNutrientElement,
                         [&](pugi::xml_node e) { return SaveNutrientToXML(e, props, nutrient); });
}

bool LoadNutrientFile(const std::string& fileName, const std::string& elementName, TFileProps& props,
                      TKWnutrient& nutrient, std::string* error) {
  // elementName comes from the caller, so the root element looked for is the caller's choice
  // rather than always kwNutrientElement.
  return LoadSetDocument(
      fileName, elementName, [&](pugi::xml_node e) { return LoadNutrientFromXML(e, props, nutrient); }, error);
}

}  // namespace verda
