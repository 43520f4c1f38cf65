// The multi-paddock rotation of the simulation section: holding paddock, the four grazing phases,
// cutting for conservation, the single paddock and the two grazed forage crops.
#include "io/KWSimFileHandlingParts.h"

namespace verda::simfile {

namespace {

void SaveMoveMasses(pugi::xml_node e, Single graze, Single residual, Single moveon, Single crit, bool chase) {
  XMLWriteSingle(e, "Wpas_graze", graze);
  XMLWriteSingle(e, "Wpas_residual", residual);
  XMLWriteSingle(e, "Wpas_moveon", moveon);
  XMLWriteSingle(e, "Wpas_crit", crit);
  XMLWriteBoolean(e, "ChaseFeed", chase);
}

void LoadMoveMasses(pugi::xml_node e, Single& graze, Single& residual, Single& moveon, Single& crit, bool& chase) {
  XMLReadSingle(e, "Wpas_graze", graze);
  XMLReadSingle(e, "Wpas_residual", residual);
  XMLReadSingle(e, "Wpas_moveon", moveon);
  XMLReadSingle(e, "Wpas_crit", crit);
  XMLReadBoolean(e, "ChaseFeed", chase);
}

void SavePhase(pugi::xml_node e, const TMP_GrazeParams& g) {
  XMLWriteInteger(e, "MP_GrazeOption", g.MP_GrazeOption);
  XMLWriteInteger(e, "dy_start", g.dy_start);
  XMLWriteInteger(e, "mn_start", g.mn_start);
  pugi::xml_node fixed = e.append_child("MP_GrazeParams_FixedTime");
  XMLWriteInteger(fixed, "DaysOnPdk", g.MP_GrazeParams_FixedTime.DaysOnPdk);
  XMLWriteBoolean(fixed, "Sequence", g.MP_GrazeParams_FixedTime.Sequence);
  const TMP_GrazeParams_Wt& w = g.MP_GrazeParams_Wt;
  SaveMoveMasses(e.append_child("MP_GrazeParams_Wt"), w.Wpas_graze, w.Wpas_residual, w.Wpas_moveon, w.Wpas_crit,
                 w.ChaseFeed);
  const TMP_GrazeParams_LeafStage& l = g.MP_GrazeParams_LeafStage;
  pugi::xml_node leaf = e.append_child("MP_GrazeParams_LeafStage");
  XMLWriteSingle(leaf, "LeafStage", l.LeafStage);
  SaveMoveMasses(leaf, l.Wpas_graze, l.Wpas_residual, l.Wpas_moveon, l.Wpas_crit, l.ChaseFeed);
}

void LoadPhase(pugi::xml_node e, TMP_GrazeParams& g, bool olderWeightOption) {
  XMLReadInteger(e, "MP_GrazeOption", g.MP_GrazeOption);
  // Rotation by pasture weight was option 3 before the leaf-stage rule took its place.
  if (olderWeightOption && g.MP_GrazeOption == 3) g.MP_GrazeOption = 4;
  XMLReadInteger(e, "dy_start", g.dy_start);
  XMLReadInteger(e, "mn_start", g.mn_start);
  if (pugi::xml_node fixed = e.child("MP_GrazeParams_FixedTime")) {
    XMLReadInteger(fixed, "DaysOnPdk", g.MP_GrazeParams_FixedTime.DaysOnPdk);
    XMLReadBoolean(fixed, "Sequence", g.MP_GrazeParams_FixedTime.Sequence);
  }
  if (pugi::xml_node wt = e.child("MP_GrazeParams_Wt")) {
    TMP_GrazeParams_Wt& w = g.MP_GrazeParams_Wt;
    LoadMoveMasses(wt, w.Wpas_graze, w.Wpas_residual, w.Wpas_moveon, w.Wpas_crit, w.ChaseFeed);
  }
  if (pugi::xml_node leaf = e.child("MP_GrazeParams_LeafStage")) {
    TMP_GrazeParams_LeafStage& l = g.MP_GrazeParams_LeafStage;
    XMLReadSingle(leaf, "LeafStage", l.LeafStage);
    LoadMoveMasses(leaf, l.Wpas_graze, l.Wpas_residual, l.Wpas_moveon, l.Wpas_crit, l.ChaseFeed);
  }
}

void SaveCropGraze(pugi::xml_node e, const TCropGrazeParams& c) {
  XMLWriteBoolean(e, "ImplementGrazeCrop", c.ImplementGrazeCrop);
  XMLWriteInteger(e, "dy_sow", c.dy_sow);
  XMLWriteInteger(e, "mn_sow", c.mn_sow);
  XMLWriteBoolean(e, "Include_graze", c.Include_graze);
  XMLWriteSingle(e, "Wcrop_graze", c.Wcrop_graze);
  XMLWriteSingle(e, "Wcrop_res", c.Wcrop_res);
  XMLWriteSingle(e, "Wcrop_moveon", c.Wcrop_moveon);
  XMLWriteInteger(e, "Harvest_option", c.Harvest_option);
  XMLWriteInteger(e, "days2graze", c.days2graze);
  XMLWriteSingle(e, "Wcrop_res_brassica", c.Wcrop_res_brassica);
}

void LoadCropGraze(pugi::xml_node e, TCropGrazeParams& c) {
  XMLReadBoolean(e, "ImplementGrazeCrop", c.ImplementGrazeCrop);
  XMLReadInteger(e, "dy_sow", c.dy_sow);
  XMLReadInteger(e, "mn_sow", c.mn_sow);
  XMLReadBoolean(e, "Include_graze", c.Include_graze);
  XMLReadSingle(e, "Wcrop_graze", c.Wcrop_graze);
  XMLReadSingle(e, "Wcrop_res", c.Wcrop_res);
  XMLReadSingle(e, "Wcrop_moveon", c.Wcrop_moveon);
  XMLReadInteger(e, "Harvest_option", c.Harvest_option);
  XMLReadInteger(e, "days2graze", c.days2graze);
  XMLReadSingle(e, "Wcrop_res_brassica", c.Wcrop_res_brassica);
}

Integer ReadPaddockNo(pugi::xml_node e, const char* name, Integer current) {
  Integer p = current;
  XMLReadInteger(e, name, p);
  if (!ValidPaddock(p)) throw EConvertError(std::string(name) + " names paddock " + std::to_string(p));
  return p;
}

}  // namespace

void SaveRotation(pugi::xml_node sim, TKWsim& s) {
  XMLWriteInteger(sim.append_child("MPHoldingPdk"), "HoldingPdk", s.MP_HoldingPdk());
  for (Integer n = 1; n <= MaxMPPhases; ++n) {
    SavePhase(sim.append_child(Num("MPgrazeParams", n).c_str()), s.MP_GrazeParams_array(n));
    XMLWriteBoolean(sim.append_child(Num("MPimplementPhase", n).c_str()), "MP_ImplementPhase",
                    s.MP_implement_phase(n));
  }
  pugi::xml_node cut = sim.append_child("MPCutParams");
  const TMP_CutParams& c = s.MP_CutParams();
  XMLWriteBoolean(cut, "Implement", c.Implement);
  XMLWriteBoolArray(cut, "ImplementCut_pdk", "Bool array", c.ImplementCut_pdk.v.data(), c.ImplementCut_pdk.Count);
  XMLWriteBoolean(cut, "ApplydtRange", c.ApplydtRange);
  XMLWriteInteger(cut, "dy_start", c.dy_start);
  XMLWriteInteger(cut, "mn_start", c.mn_start);
  XMLWriteInteger(cut, "dy_end", c.dy_end);
  XMLWriteInteger(cut, "mn_end", c.mn_end);
  XMLWriteSingle(cut, "Wallocate2cut", c.Wallocate2cut);
  XMLWriteSingle(cut, "Wcut", c.Wcut);
  XMLWriteInteger(cut, "days2cut", c.days2cut);
  XMLWriteSingle(cut, "Residual", c.Residual);
  XMLWriteInteger(sim.append_child("Single_pdk"), "Single_pdk", s.Single_pdk());
  for (Integer n = 1; n <= 2; ++n) SaveCropGraze(sim.append_child(Num("CropGrazeParams", n).c_str()), s.CropGrazeParams(n));
  XMLWriteInteger(sim.append_child("CropGrazePdk"), "CropGrazePdk", s.CropGrazePdk());
}

void LoadRotation(pugi::xml_node sim, TKWsim& s, bool versionParses, int major, int minor, int release) {
  // The rotation always gathers the stock on paddock 1.
  s.SetMP_HoldingPdk(1);
  const bool olderWeightOption = versionParses && major <= 5 && minor == 0 && release <= 41;
  for (Integer n = 1; n <= MaxMPPhases; ++n) {
    if (pugi::xml_node e = sim.child(Num("MPimplementPhase", n).c_str())) {
      bool implement = s.MP_implement_phase(n);
      XMLReadBoolean(e, "MP_ImplementPhase", implement);
      s.SetMP_implement_phase(n, implement);
    }
    if (pugi::xml_node e = sim.child(Num("MPgrazeParams", n).c_str())) {
      TMP_GrazeParams g = s.MP_GrazeParams_array(n);
      LoadPhase(e, g, olderWeightOption);
      s.SetMP_GrazeParams_array(n, g);
    }
  }
  if (pugi::xml_node cut = sim.child("MPCutParams")) {
    TMP_CutParams c = s.MP_CutParams();
    XMLReadBoolean(cut, "Implement", c.Implement);
    XMLReadBoolArray(cut, "ImplementCut_pdk", c.ImplementCut_pdk.v.data(), c.ImplementCut_pdk.Count);
    XMLReadBoolean(cut, "ApplydtRange", c.ApplydtRange);
    XMLReadInteger(cut, "dy_start", c.dy_start);
    XMLReadInteger(cut, "mn_start", c.mn_start);
    XMLReadInteger(cut, "dy_end", c.dy_end);
    XMLReadInteger(cut, "mn_end", c.mn_end);
    XMLReadSingle(cut, "Wallocate2cut", c.Wallocate2cut);
    XMLReadSingle(cut, "Wcut", c.Wcut);
    XMLReadInteger(cut, "days2cut", c.days2cut);
    XMLReadSingle(cut, "Residual", c.Residual);
    s.SetMP_CutParams(c);
  }
  if (pugi::xml_node e = sim.child("Single_pdk")) s.SetSingle_pdk(ReadPaddockNo(e, "Single_pdk", s.Single_pdk()));
  for (Integer n = 1; n <= 2; ++n) {
    if (pugi::xml_node e = sim.child(Num("CropGrazeParams", n).c_str())) {
      TCropGrazeParams c = s.CropGrazeParams(n);
      LoadCropGraze(e, c);
      s.SetCropGrazeParams(n, c);
    }
  }
  if (pugi::xml_node e = sim.child("CropGrazePdk")) s.SetCropGrazePdk(ReadPaddockNo(e, "CropGrazePdk", s.CropGrazePdk()));
}

}  // namespace verda::simfile
