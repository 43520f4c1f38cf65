// The plant set: identity, notes, leaf photosynthesis parameters and the plant parameter record.
#include "io/ParamSetDocument.h"
#include "io/ParamSetFields.h"
#include "io/ParamSetFiles.h"

namespace verda {

namespace {

// Compared with the build part of the set's version text: a set saved at build 139 is read through
// the PlantPasture flag, and one saved at 140 through PlantKind.
constexpr int BuildPlantKind = 140;      // PlantKind replaced PlantPasture
// For sets from builds below 108, GrazePref_live is set to 1 after reading, whatever the file
// holds.
constexpr int BuildGrazePrefLive = 108;  // GrazePref_live first stored
// Notes equal to this word are not written, though the Notes element is still appended, empty.
constexpr const char* EmptyNotes = "empty";

// Shared by the save and load of the PLeafParameters element, as PlantFields is for Parameters, so
// both directions use the same keys in the same order.
template <typename V, typename L>
void LeafFields(V& v, L& p) {
  v.S("lam_al", p.lam_al);
  v.S("gam_al", p.gam_al);
  v.S("th", p.th);
  v.S("fN_ref", p.fN_ref);
  v.S("T_ref", p.T_ref);
  v.S("al_amb_15", p.al_amb_15);
  v.S("Pm_ref", p.Pm_ref);
  v.S("T_Pm_mn", p.T_Pm_mn);
  v.S("T_Pm_opt_amb", p.T_Pm_opt_amb);
  v.S("q_Pm", p.q_Pm);
  v.S("gam_Pm", p.gam_Pm);
  v.S("fN_Pm_mx", p.fN_Pm_mx);
  v.S("fC_mx", p.fC_mx);
  v.S("fC_2Ca", p.fC_2Ca);
  v.S("Rd_ref", p.Rd_ref);
  v.S("Q10_Rd", p.Q10_Rd);
}

template <typename V, typename P>
void PlantFields(V& v, P& p) {
  const char* E = "TElArrayS";
  v.S("Wsh_0", p.Wsh_0);
  v.S("Wr_0", p.Wr_0);
  v.S("Wr_0_annual", p.Wr_0_annual);
  v.S("fLive_0", p.fLive_0);
  v.S("Wr_depth_mx", p.Wr_depth_mx);
  v.S("Wr_depth_zh", p.Wr_depth_zh);
  v.S("Wr_depth_q", p.Wr_depth_q);
  v.S("Wr_depth_0_annual", p.Wr_depth_0_annual);
  v.S("gam_sheath_sf", p.gam_sheath_sf);
  v.S("gam_Dead2litter", p.gam_Dead2litter);
  v.S("gam_Root_ref", p.gam_Root_ref);
  v.S("rho_shoot_ref", p.rho_shoot_ref);
  v.S("rho_leaf_ref", p.rho_leaf_ref);
  v.S("rho_leaf_0", p.rho_leaf_0);
  v.S("LAI_mn", p.LAI_mn);
  v.S("Yw", p.Yw);
  v.S("Yp", p.Yp);
  v.S("m_coeff_ref", p.m_coeff_ref);
  v.S("Nup_resp_coeff", p.Nup_resp_coeff);
  v.S("Nfix_resp_coeff", p.Nfix_resp_coeff);
  v.S("sigma_ref", p.sigma_ref);
  v.S("k_light", p.k_light);
  v.S("mu_ref", p.mu_ref);
  v.S("th_r_coeff", p.th_r_coeff);
  v.S("th_sat_coeff", p.th_sat_coeff);
  v.S("transp_comp_coeff", p.transp_comp_coeff);
  v.I("transp_loops", p.transp_loops);
  v.B("CutProRata", p.CutProRata);
  v.S("NoLeaves", p.NoLeaves);
  v.S("Leaf_interval_ref", p.Leaf_interval_ref);
  v.S("LAR_Tmn", p.LAR_Tmn);
  v.S("LAR_Topt", p.LAR_Topt);
  v.S("LAR_q", p.LAR_q);
  v.S("gam_leaf_glfw_0", p.gam_leaf_glfw_0);
  v.S("gam_leaf_glfw_mn", p.gam_leaf_glfw_mn);
  v.S("gam_leaf_glfw_q", p.gam_leaf_glfw_q);
  v.I("mn_emergence", p.mn_emergence);
  v.I("dy_emergence", p.dy_emergence);
  v.I("mn_anthesis", p.mn_anthesis);
  v.I("dy_anthesis", p.dy_anthesis);
  v.I("days2maturity", p.days2maturity);
  v.I("days2anthesis", p.days2anthesis);
  v.W("dy_maturity", p.dy_maturity);
  v.W("mn_maturity", p.mn_maturity);
  v.S("th_fc_frac_germ", p.th_fc_frac_germ);
  v.I("vernTcrit", p.vernTcrit);
  v.I("vern_Tsum", p.vern_Tsum);
  v.I("verndays_req", p.verndays_req);
  v.I("days2emergence", p.days2emergence);
  v.I("Tsum_base", p.Tsum_base);
  v.I("veg2se_Tsum", p.veg2se_Tsum);
  v.I("se2b_Tsum", p.se2b_Tsum);
  v.I("b2a_Tsum", p.b2a_Tsum);
  v.I("a2sd_Tsum", p.a2sd_Tsum);
  v.I("sd2m_Tsum", p.sd2m_Tsum);
  v.I("veg2a_Tsum", p.veg2a_Tsum);
  v.I("a2m_Tsum", p.a2m_Tsum);
  v.I("mn_sow", p.mn_sow);
  v.I("dy_sow", p.dy_sow);
  v.B("vernalize", p.vernalize);
  // fN_ref and T_ref also appear in LeafFields; they go to a different element, so the keys do not
  // clash.
  v.S("fN_ref", p.fN_ref);
  v.S("T_ref", p.T_ref);
  v.L("fNu_leaf_opt", E, p.fNu_leaf_opt);
  v.L("fNu_leaf_mx", E, p.fNu_leaf_mx);
  v.S("fNq", p.fNq);
  v.S("fNu_sheath_sf", p.fNu_sheath_sf);
  v.S("fNu_root_sf", p.fNu_root_sf);
  v.L("fNu_sheath_opt", E, p.fNu_sheath_opt);
  v.L("fNu_sheath_mx", E, p.fNu_sheath_mx);
  v.L("fNu_root_opt", E, p.fNu_root_opt);
  v.L("fNu_root_mx", E, p.fNu_root_mx);
  v.L("fNu_remob", E, p.fNu_remob);
  v.S("gamNu_dead", p.gamNu_dead);
  v.S("ht_mx", p.ht_mx);
  v.S("LAI_ht_h", p.LAI_ht_h);
  v.S("Temp_mn_low", p.Temp_mn_low);
  v.S("Temp_mn_high", p.Temp_mn_high);
  v.S("Temp_mx_low", p.Temp_mx_low);
  v.S("Temp_mx_high", p.Temp_mx_high);
  v.S("Low_temp_crit_Tsum", p.Low_temp_crit_Tsum);
  v.S("High_temp_crit_Tsum", p.High_temp_crit_Tsum);
  v.B("Implement_low_temps", p.Implement_low_temps);
  v.B("Implement_high_temps", p.Implement_high_temps);
  v.L("lam_nu", "TCsArrayS", p.lam_nu);
  v.S("digF_live_GLFw1", p.digF_live_GLFw1);
  v.S("digF_dead", p.digF_dead);
  v.S("digP", p.digP);
  v.S("digS", p.digS);
  v.S("fS_live", p.fS_live);
  v.S("fS_dead", p.fS_dead);
  v.S("GrazePref", p.GrazePref);
  v.S("GrazePref_leaf", p.GrazePref_leaf);
  v.S("GrazePref_live", p.GrazePref_live);
}

}  // namespace

bool SavePlantToXML(pugi::xml_node element, const TFileProps& props, const TKWPlant& plant) {
  if (!element) return false;
  // The set name written is Names().at(0), the index at which a loaded plant receives its name.
  if (!WriteFileProps(element.append_child("Properties"), props, plant.Names().at(0))) return false;
  pugi::xml_node notes = element.append_child("Notes");
  if (plant.Notes() != EmptyNotes) XMLWriteString(notes, "Notes", plant.Notes());
  pugi::xml_node type = element.append_child("PlantType");
  // The kind is written as the integer PlantKind, the form read for builds from 140 on.
  XMLWriteInteger(type, "PlantKind", plant.PlantKind());
  XMLWriteInteger(type, "CropKind", plant.CropKind());
  XMLWriteBoolean(type, "C3", plant.C3());
  XMLWriteBoolean(type, "Annual", plant.Annual());
  XMLWriteBoolean(type, "Legume", plant.Legume());
  TXmlFieldWriter leaf(element.append_child("PLeafParameters"));
  LeafFields(leaf, plant.Leaf().Params());
  TXmlFieldWriter params(element.append_child("Parameters"));
  PlantFields(params, plant.Params());
  return true;
}

Integer LoadPlantFromXML(pugi::xml_node element, TFileProps& props, TKWPlant& plant) {
  const pugi::xml_node propsNode = element.child("Properties");
  const pugi::xml_node typeNode = element.child("PlantType");
  const pugi::xml_node leafNode = element.child("PLeafParameters");
  const pugi::xml_node paramsNode = element.child("Parameters");
  // All four of these children are required, while Notes is optional; a missing one returns before
  // anything changes.
  if (!propsNode || !typeNode || !leafNode || !paramsNode) return psMissingElement;
  TFileProps readProps = props;
  // The name starts empty rather than from the caller's plant, unlike the nutrient loader.
  std::string name;
  ReadFileProps(propsNode, readProps, name);

  // The parts start at 0, so a version the parse leaves unset is read as older than both build
  // thresholds.
  int major = 0, minor = 0, release = 0, build = 0;
  ParseVersion(readProps.vst, major, minor, release, build);
  // Pasture is the starting kind in both branches.
  Integer kind = pkPasture;
  if (build >= BuildPlantKind) {
    XMLReadInteger(typeNode, "PlantKind", kind);
  } else {
    bool pasture = true;
    XMLReadBoolean(typeNode, "PlantPasture", pasture);
    kind = pasture ? pkPasture : pkCrop;
  }
  // Kinds other than pasture and crop do not exist; such a set is damaged.
  if (kind != pkPasture && kind != pkCrop) throw EConvertError("'" + std::to_string(kind) + "' is not a plant kind");

  // A fresh plant of the read kind supplies the defaults, and each value read below overlays one
  // of them; the caller's plant is untouched until the final Assign.
  TKWPlant read(0, kind);
  if (const pugi::xml_node notes = element.child("Notes")) {
    std::string text;
    XMLReadString(notes, "Notes", text);
    read.SetNotes(text);
  }
  // Crop kind and the C3, annual and legume flags are seeded from the fresh plant's values before
  // their reads.
  Integer cropKind = read.CropKind();
  XMLReadInteger(typeNode, "CropKind", cropKind);
  read.SetCropKind(cropKind);
  read.SetName(0, name);
  bool c3 = read.C3(), annual = read.Annual(), legume = read.Legume();
  XMLReadBoolean(typeNode, "C3", c3);
  XMLReadBoolean(typeNode, "Annual", annual);
  XMLReadBoolean(typeNode, "Legume", legume);
  read.SetC3(c3);
  read.SetAnnual(annual);
  read.SetLegume(legume);

  // The leaf parameters are read over the fresh plant's own values and stored back as a whole.
  TPleaf_Params leaf = read.Leaf().Params();
  TXmlFieldReader leafReader(leafNode);
  LeafFields(leafReader, leaf);
  read.SetLeafParams(leaf);

  TPlantParams params = read.Params();
  TXmlFieldReader paramsReader(paramsNode);
  PlantFields(paramsReader, params);
  // Applied after the field read, so that any GrazePref_live value in an old file is replaced.
  if (build < BuildGrazePrefLive) params.GrazePref_live = 1;
  read.SetParams(params);

  // Only here are plant and props changed, so a missing element or the kind exception above leaves
  // both as they were.
  plant.Assign(&read);
  props = readProps;
  return psOK;
}

bool SavePlantFile(const std::string& fileName, const TFileProps& props, const TKWPlant& plant) {
  // The shared document code handles the file; this passes the plant element name and the body
  // writer.
  return SaveSetDocument(fileName, kwPlantElement, [&](pugi::xml_node e) { return SavePlantToXML(e, props, plant); });
}

bool LoadPlantFile(const std::string& fileName, const std::string& elementName, TFileProps& props, TKWPlant& plant,
                   std::string* error) {
  // As with the nutrient loader, the element name looked for comes from the caller.
  return LoadSetDocument(
      fileName, elementName, [&](pugi::xml_node e) { return LoadPlantFromXML(e, props, plant); }, error);
}

}  // namespace verda
