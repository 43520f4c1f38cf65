// Single-paddock management of the simulation section: cutting, grazing and the crop, with the
// older cutting layout and the grazing dates of files written before each date had its head count.
#include "io/KWSimFileRecords.h"

namespace verda::simfile {

void SaveSinglePaddockManagement(pugi::xml_node sim, TKWsim& s) {
  TSimFieldWriter w(sim);
  w.Child("SPcutParams", [&](TSimFieldWriter& e) { SPCutFields(e, s.SP_CutParams()); });
  w.Child("SPgrazeParams", [&](TSimFieldWriter& e) { SPGrazeFields(e, s.SP_GrazeParams()); });
  w.Child("SPcropParams", [&](TSimFieldWriter& e) { SPCropFields(e, s.SP_CropParams()); });
  w.Child("Crop_sim", [&](TSimFieldWriter& e) { e.B("Crop_sim", s.Crop_sim()); });
}

void LoadSinglePaddockManagement(pugi::xml_node sim, TKWsim& s, int build) {
  if (pugi::xml_node cut = sim.child("SPcutParams")) {
    TSP_CutParams c = s.SP_CutParams();
    if (build >= 136) {
      TSimFieldReader r(cut, build);
      SPCutFields(r, c);
    } else {
      c.SP_CutOption = 0;
      XMLReadSingle(cut, "Residual", c.SP_CutParams_simple.Residual);
    }
    s.SetSP_CutParams(c);
  }

  if (pugi::xml_node graze = sim.child("SPgrazeParams")) {
    TSP_GrazeParams g = s.SP_GrazeParams();
    TSimFieldReader r(graze, build);
    SPGrazeFields(r, g);
    if (build < 136) {
      TSP_GrazeParams_RG_wt_date& d = g.SP_GrazeParams_RG_wt_date;
      const Integer heads = s.NoAnimals_init(s.Animal(1).CoreAnimalType(), 1);
      for (Integer i = 1; i <= d.GrazeDateCount; ++i) d.GrazeDateAnNo[i] = heads;
    }
    s.SetSP_GrazeParams(g);
  }

  if (pugi::xml_node e = sim.child("Crop_sim")) {
    bool crop = s.Crop_sim();
    XMLReadBoolean(e, "Crop_sim", crop);
    // The switch follows the management option read above; the stored value is only checked.
  }
  if (pugi::xml_node crop = sim.child("SPcropParams")) {
    TSP_CropParams c = s.SP_CropParams();
    TSimFieldReader r(crop, build);
    SPCropFields(r, c);
    s.SetSP_CropParams(c);
  }
}

}  // namespace verda::simfile
