// The forage crops of the rotation's crop paddock: crop 1 in slot 7 and crop 2 in slot 8, sown,
// grazed (a cereal before stem elongation, another kind some days after sowing), completed by
// grazing or harvest, and crop 2 sown at once when crop 1 completes.
#include "farm/KWSim.h"
#include "farm/ScheduleRules.h"

namespace verda {

namespace {

constexpr Integer CropSlot(Integer c) { return 6 + c; }
constexpr Single PerHa = 10000;  // kg m-2 to kg/ha

// The phase at which a crop not grazed to completion is harvested, by completion option.
Integer HarvestPhase(Integer option) {
  switch (option) {
    case 1:
      return 4;  // booting
    case 2:
      return 6;  // soft dough
    case 3:
      return 7;  // maturity
    default:
      return 0;
  }
}

}  // namespace

bool TKWsim::CropOnPaddock(Integer p) const {
  return ValidPaddock(p) && (crop_growing[p][1] || crop_growing[p][2]);
}

// The crop paddock's crop slots start the run switched off, the crops' plants initialised as the
// paddock initialises its own, so that each sowing starts from a plant set up for this soil.
void TKWsim::InitForageCrops() {
  const Integer cp = FCropGrazePdk;
  if (FManOption != moMP_Graze || !ValidPaddock(cp) || !FImplementPaddock[cp]) return;
  if (!FCropGrazeParams[1].ImplementGrazeCrop && !FCropGrazeParams[2].ImplementGrazeCrop) return;
  TKWPaddock& pdk = *FPaddocks[cp];
  for (Integer ps = 6; ps <= MaxSpecies; ++ps) pdk.SetImplement_ps(false, ps);
  for (Integer c = 1; c <= 2; ++c)
    if (FCropGrazeParams[c].ImplementGrazeCrop) pdk.Plant(CropSlot(c)).Init(1);
}

void TKWsim::SowForageCrop(Integer c) {
  TKWPaddock& pdk = *FPaddocks[FCropGrazePdk];
  pdk.DoSowing(CropSlot(c));
  crop_growing[FCropGrazePdk][c] = true;
  crop_days_since_sowing[c] = 0;
  FAllocateToCut[FCropGrazePdk] = false;
  FCutAllocateDays[FCropGrazePdk] = 0;
  pdk.SetCropPdk(true);
  pdk.SetImplement_ps(true, CropSlot(c));
}

void TKWsim::ManageForageCrops() {
  const Integer cp = FCropGrazePdk;
  if (!ValidPaddock(cp) || !FImplementPaddock[cp]) return;
  TKWPaddock& pdk = *FPaddocks[cp];
  auto& growing = crop_growing[cp];
  auto& grazing = crop_grazing[cp];
  const TCropGrazeParams& crop1 = FCropGrazeParams[1];
  const TCropGrazeParams& crop2 = FCropGrazeParams[2];

  if (crop1.ImplementGrazeCrop && IsDayAndMonth(crop1.dy_sow, crop1.mn_sow, FToday)) {
    if (grazing[1] || grazing[2]) {
      grazing[1] = grazing[2] = false;
      reset_MPgraze = true;
    }
    crop_days_since_sowing[1] = 0;
    pdk.Cut(0);
    // A second crop still growing ends here: its slot goes with it.
    if (growing[2]) pdk.SetImplement_ps(false, CropSlot(2));
    growing[2] = false;
    SowForageCrop(1);
  } else if (!crop1.ImplementGrazeCrop && crop2.ImplementGrazeCrop &&
             IsDayAndMonth(crop2.dy_sow, crop2.mn_sow, FToday)) {
    growing[1] = false;
    if (grazing[2]) {
      grazing[2] = false;
      reset_MPgraze = true;
    }
    crop_days_since_sowing[2] = 0;
    pdk.Cut(0);
    SowForageCrop(2);
  }

  TBoundArray<bool, 1, 2> complete{};
  for (Integer c = 1; c <= 2; ++c) {
    if (!growing[c]) continue;
    crop_days_since_sowing[c] += 1;
    const TCropGrazeParams& p = FCropGrazeParams[c];
    const TKWPlant& plant = pdk.Plant(CropSlot(c));
    const Single W = pdk.Vars().Wtot[elC][0];
    const bool cereal = plant.CropKind() == ckCereal;
    if (cereal && !(p.Include_graze && plant.Phase() < 3)) continue;
    if (!grazing[c]) {
      grazing[c] = cereal ? W > p.Wcrop_graze : crop_days_since_sowing[c] >= p.days2graze;
    } else if (!(W > (cereal ? p.Wcrop_res : p.Wcrop_res_brassica))) {
      grazing[c] = false;
      reset_MPgraze = true;
      complete[c] = true;
    }
  }

  for (Integer c = 1; c <= 2; ++c) {
    if (!growing[c]) continue;
    const TCropGrazeParams& p = FCropGrazeParams[c];
    const Integer phase = pdk.Plant(CropSlot(c)).Phase();
    if (phase >= 3) {
      if (p.Harvest_option == 0) {
        grazing[c] = pdk.Vars().Wtot[elC][0] > p.Wcrop_moveon;
        complete[c] = complete[c] || !grazing[c];
        reset_MPgraze = complete[c];
      } else {
        if (grazing[c]) {
          grazing[c] = false;
          reset_MPgraze = true;
        }
        const Integer at = HarvestPhase(p.Harvest_option);
        if (at > 0 && phase >= at) complete[c] = true;
      }
    }
    if (!complete[c]) continue;
    if (grazing[c]) {
      grazing[c] = false;
      reset_MPgraze = true;
    }
    pdk.Harvest(0);
    if (phase == 7) FCropYieldDay = pdk.CropYield();
    growing[c] = false;
    pdk.SetImplement_ps(false, CropSlot(c));
    pdk.SetCropPdk(false);
  }

  if (complete[1] && crop2.ImplementGrazeCrop) SowForageCrop(2);
}

// A crop being grazed holds the stock on the crop paddock, crop 1 before crop 2; a cereal is
// grazed down to its residual, another kind completely.
void TKWsim::PlaceStockOnCrop() {
  const Integer cp = FCropGrazePdk;
  const Integer c = crop_grazing[cp][1] ? 1 : 2;
  FMP_CurrentGrazePdk = cp;
  const bool cereal = FPaddocks[cp]->Plant(CropSlot(c)).CropKind() == ckCereal;
  const double residual = cereal ? PerHa * double(FCropGrazeParams[c].Wcrop_res) : 0.0;
  const Integer cat = AnimalCat();
  for (int n = 1; n <= MaxAnimalSystems; ++n)
    if (FImplementAnimalSysNo[cat][n]) FAnimals[n]->SetWPasResidual(static_cast<Single>(residual));
}

}  // namespace verda
