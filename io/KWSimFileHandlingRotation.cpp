// The multi-paddock rotation of the simulation section: holding paddock, the four grazing phases,
// cutting for conservation, the single paddock and the two grazed forage crops.
#include "io/KWSimFileRecords.h"

namespace verda::simfile {

namespace {

// The current number is the default when the element holds none; a number that ValidPaddock
// refuses throws with the element's name and that number.
Integer ReadPaddockNo(pugi::xml_node e, const char* name, Integer current) {
  Integer p = current;
  XMLReadInteger(e, name, p);
  if (!ValidPaddock(p)) throw EConvertError(std::string(name) + " names paddock " + std::to_string(p));
  return p;
}

}  // namespace

// Every value sits in its own child element named after it, with phase elements numbered 1 to
// MaxMPPhases.
void SaveRotation(pugi::xml_node sim, TKWsim& s) {
  TSimFieldWriter w(sim);
  w.Child("MPHoldingPdk", [&](TSimFieldWriter& e) { e.I("HoldingPdk", s.MP_HoldingPdk()); });
  for (Integer n = 1; n <= MaxMPPhases; ++n) {
    w.Child(Num("MPgrazeParams", n), [&](TSimFieldWriter& e) { MPPhaseFields(e, s.MP_GrazeParams_array(n)); });
    w.Child(Num("MPimplementPhase", n), [&](TSimFieldWriter& e) { e.B("MP_ImplementPhase", s.MP_implement_phase(n)); });
  }
  w.Child("MPCutParams", [&](TSimFieldWriter& e) { MPCutFields(e, s.MP_CutParams()); });
  w.Child("Single_pdk", [&](TSimFieldWriter& e) { e.I("Single_pdk", s.Single_pdk()); });
  for (Integer n = 1; n <= 2; ++n)
    w.Child(Num("CropGrazeParams", n), [&](TSimFieldWriter& e) { CropGrazeFields(e, s.CropGrazeParams(n)); });
  w.Child("CropGrazePdk", [&](TSimFieldWriter& e) { e.I("CropGrazePdk", s.CropGrazePdk()); });
}

void LoadRotation(pugi::xml_node sim, TKWsim& s, bool versionParses, int major, int minor, int release) {
  // The rotation always gathers the stock on paddock 1.
  s.SetMP_HoldingPdk(1);
  // True only for a parsed version with major up to 5, minor 0 and release up to 41: 5.0.41
  // qualifies, while 5.0.42 and 5.1.3 do not.
  const bool olderWeightOption = versionParses && major <= 5 && minor == 0 && release <= 41;
  for (Integer n = 1; n <= MaxMPPhases; ++n) {
    // The switch and the parameters of a phase are read independently, and a missing element keeps
    // the current value.
    if (pugi::xml_node e = sim.child(Num("MPimplementPhase", n).c_str())) {
      bool implement = s.MP_implement_phase(n);
      XMLReadBoolean(e, "MP_ImplementPhase", implement);
      s.SetMP_implement_phase(n, implement);
    }
    if (pugi::xml_node e = sim.child(Num("MPgrazeParams", n).c_str())) {
      TMP_GrazeParams g = s.MP_GrazeParams_array(n);
      TSimFieldReader r(e, 0);
      MPPhaseFields(r, g);
      // Rotation by pasture weight was option 3 before the leaf-stage rule took its place.
      if (olderWeightOption && g.MP_GrazeOption == 3) g.MP_GrazeOption = 4;
      s.SetMP_GrazeParams_array(n, g);
    }
  }
  if (pugi::xml_node cut = sim.child("MPCutParams")) {
    // Cut parameters and crop-grazing records are read over copies of the current ones and set
    // back whole.
    TMP_CutParams c = s.MP_CutParams();
    TSimFieldReader r(cut, 0);
    MPCutFields(r, c);
    s.SetMP_CutParams(c);
  }
  // Paddock numbers pass ReadPaddockNo before being set, so a refused number throws with the
  // earlier settings already changed but not this one.
  if (pugi::xml_node e = sim.child("Single_pdk")) s.SetSingle_pdk(ReadPaddockNo(e, "Single_pdk", s.Single_pdk()));
  for (Integer n = 1; n <= 2; ++n) {
    if (pugi::xml_node e = sim.child(Num("CropGrazeParams", n).c_str())) {
      TCropGrazeParams c = s.CropGrazeParams(n);
      TSimFieldReader r(e, 0);
      CropGrazeFields(r, c);
      s.SetCropGrazeParams(n, c);
    }
  }
  if (pugi::xml_node e = sim.child("CropGrazePdk")) s.SetCropGrazePdk(ReadPaddockNo(e, "CropGrazePdk", s.CropGrazePdk()));
}

}  // namespace verda::simfile
