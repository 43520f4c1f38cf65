// The soil water set: the horizon values of the soil profile and the water parameter record.
#include "io/ParamSetDocument.h"
#include "io/ParamSetFields.h"
#include "io/ParamSetFiles.h"

namespace verda {

namespace {

// The type name written with every horizon list.
constexpr const char* Horizons = "THorizonArrayS";
constexpr int MinorDispersion = 2;  // sets of version 5.2 and later store disp_coeff

// The one field list serves both directions: V is a writer when saving and a reader when loading.
// Names and order therefore always match between file and record.
template <typename V, typename S>
void SoilFields(V& v, S& s) {
  v.L("HorizonDepths", Horizons, s.HorizonDepths);
  v.L("H_BD", Horizons, s.H_BD);
  v.L("H_fClay", Horizons, s.H_fClay);
}

// disp_coeff is always written but only read when withDispersion is true. Otherwise the record
// keeps the value it already had.
template <typename V, typename P>
void WaterFields(V& v, P& p, bool withDispersion) {
  v.L("H_th_ad", Horizons, p.H_th_ad);
  v.L("H_th_w", Horizons, p.H_th_w);
  v.L("H_th_fc", Horizons, p.H_th_fc);
  v.L("H_th_sat", Horizons, p.H_th_sat);
  v.L("H_Ksat", Horizons, p.H_Ksat);
  v.S("th_top", p.th_top);
  v.S("th_base", p.th_base);
  v.S("th_zh", p.th_zh);
  v.S("th_q", p.th_q);
  v.S("zh_evap", p.zh_evap);
  v.S("m_surface_bare", p.m_surface_bare);
  v.S("m_LAI_mx", p.m_LAI_mx);
  v.S("m_Litter_mx", p.m_litter_mx);
  v.S("Wlitter_evap_h", p.Wlitter_evap_h);
  v.S("drip_rate", p.drip_rate);
  v.S("runoff_lam_0", p.runoff_lam_0);
  v.S("runoff_lam_mx", p.runoff_lam_mx);
  v.S("inclination", p.inclination);
  v.S("LatFlowLength", p.LatFlowLength);
  if (withDispersion) v.S("disp_coeff", p.disp_coeff);
}

}  // namespace

// Fails on a null element or when the properties cannot be written. The children are appended in
// the order Properties, SoilParameters, Parameters.
bool SaveWaterToXML(pugi::xml_node element, const TFileProps& props, const TKWwater& water) {
  if (!element) return false;
  if (!WriteFileProps(element.append_child("Properties"), props, water.UserSetName())) return false;
  TXmlFieldWriter soil(element.append_child("SoilParameters"));
  SoilFields(soil, water.SoilParams());
  TXmlFieldWriter params(element.append_child("Parameters"));
  WaterFields(params, water.Params(), true);
  return true;
}

Integer LoadWaterFromXML(pugi::xml_node element, TFileProps& props, TKWwater& water) {
  const pugi::xml_node propsNode = element.child("Properties");
  const pugi::xml_node soilNode = element.child("SoilParameters");
  const pugi::xml_node paramsNode = element.child("Parameters");
  // All three children are required; when one is missing, neither water nor props is touched.
  if (!propsNode || !soilNode || !paramsNode) return psMissingElement;
  // Reading goes into copies; water and props change only once every part has been read.
  TFileProps readProps = props;
  std::string name = water.UserSetName();
  ReadFileProps(propsNode, readProps, name);
  int major = 0, minor = 0, release = 0, build = 0;
  // A version that does not parse leaves minor at 0, so disp_coeff is not read.
  const bool parsed = ParseVersion(readProps.vst, major, minor, release, build);

  TKWwater read(water);
  read.SetUserSetName(name);
  TSoilParams soil = read.SoilParams();
  TXmlFieldReader soilReader(soilNode);
  SoilFields(soilReader, soil);
  read.SetSoilParams(soil);
  TWaterParams params = read.Params();
  TXmlFieldReader paramsReader(paramsNode);
  // Version "5.2" reads disp_coeff, while "5.1" leaves the value copied from water in place.
  WaterFields(paramsReader, params, parsed && minor >= MinorDispersion);
  read.SetParams(params);

  // The single point where the loaded values reach the caller's set.
  water.Assign(&read);
  props = readProps;
  return psOK;
}

bool SaveWaterFile(const std::string& fileName, const TFileProps& props, const TKWwater& water) {
  // The lambda captures props and water by reference and only runs inside SaveSetDocument.
  return SaveSetDocument(fileName, kwWaterElement, [&](pugi::xml_node e) { return SaveWaterToXML(e, props, water); });
}

bool LoadWaterFile(const std::string& fileName, const std::string& elementName, TFileProps& props, TKWwater& water,
                   std::string* error) {
  return LoadSetDocument(
      fileName, elementName, [&](pugi::xml_node e) { return LoadWaterFromXML(e, props, water); }, error);
}

}  // namespace verda
