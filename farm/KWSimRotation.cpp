// The multi-paddock rotation's day: paddocks ordered by pasture mass, the forage crops, the
// rotation rule of the phase in force, the mobs grazing one paddock, the paddocks' day and cutting.
#include "farm/KWSim.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

constexpr Single PerHa = 10000;  // kg m-2 to kg/ha

}  // namespace

void TKWsim::RunMP_Graze() {
  OrderPaddocks();
  FCropYieldDay = TPlantCropYieldVars{};
  ManageForageCrops();

  if (CropOnPaddock(FCropGrazePdk) &&
      (crop_grazing[FCropGrazePdk][1] || crop_grazing[FCropGrazePdk][2])) {
    PlaceStockOnCrop();
  } else {
    if (CropOnPaddock(FCropGrazePdk)) {
      // A paddock carrying a crop is grazed only as a crop: it goes to the end of the order.
      Integer at = 0;
      for (Integer i = 1; i <= FNoPaddocks; ++i)
        if (pdk_order[i] == FCropGrazePdk) at = i;
      if (at > 0) {
        for (Integer i = at; i < FNoPaddocks; ++i) pdk_order[i] = pdk_order[i + 1];
        pdk_order[FNoPaddocks] = FCropGrazePdk;
      }
    }
    switch (FMP_GrazeParams.MP_GrazeOption) {
      case 0:
        RotateFixedTime();
        break;
      case 3:
        RotateByWeight();
        break;
      case 4:
        RotateByLeafStage();
        break;
      default:
        break;
    }
    const Integer rule = FMP_GrazeParams.MP_GrazeOption;
    if (rule == 3 || rule == 4) {
      const Single residual = rule == 3 ? FMP_GrazeParams.MP_GrazeParams_Wt.Wpas_residual
                                        : FMP_GrazeParams.MP_GrazeParams_LeafStage.Wpas_residual;
      const Integer cat = AnimalCat();
      for (int n = 1; n <= MaxAnimalSystems; ++n)
        if (FImplementAnimalSysNo[cat][n]) FAnimals[n]->SetWPasResidual(static_cast<Single>(PerHa * double(residual)));
    }
  }
  change_MP_phase = false;

  const bool mobsTookPart = GrazeRotation();
  ForEachPaddock([this](int p) { FPaddocks[p]->RunOneDay(); });
  if (ValidPaddock(FCropGrazePdk)) FPaddocks[FCropGrazePdk]->SetCropYield(FCropYieldDay);
  CutForConservation(mobsTookPart);
}

// The implemented paddocks by pasture mass, heaviest first; those shut up for cutting last, the
// lightest of them first; equal masses keep paddock order.
void TKWsim::OrderPaddocks() {
  TSimPdkArray<double> key{};
  Integer count = 0;
  for (Integer p = 1; p <= MaxPaddocks; ++p) {
    if (!FImplementPaddock[p]) continue;
    const double W = FPaddocks[p]->Vars().Wtot[elC][0];
    const double k = FAllocateToCut[p] ? -W : W;
    Integer i = ++count;
    while (i > 1 && key[i - 1] < k) {
      key[i] = key[i - 1];
      pdk_order[i] = pdk_order[i - 1];
      --i;
    }
    key[i] = k;
    pdk_order[i] = p;
  }
  FNoPaddocks = count;
  for (Integer i = count + 1; i <= MaxPaddocks; ++i) pdk_order[i] = 0;
}

void TKWsim::RotateFixedTime() {
  const TMP_GrazeParams_FixedTime& f = FMP_GrazeParams.MP_GrazeParams_FixedTime;
  if (FMP_DaysOnPdk <= f.DaysOnPdk && !reset_MPgraze && !change_MP_phase) {
    FMP_DaysOnPdk += 1;
    return;
  }
  reset_MPgraze = false;
  if (f.Sequence) {
    Integer p = FMP_CurrentGrazePdk;
    for (int step = 0; step < MaxPaddocks; ++step) {
      p = p % MaxPaddocks + 1;
      if (FImplementPaddock[p] && !CropOnPaddock(p)) break;
    }
    FMP_CurrentGrazePdk = p;
  } else if (FNoPaddocks > 0) {
    const Integer first = pdk_order[1];
    FMP_CurrentGrazePdk = first == FCropGrazePdk && CropOnPaddock(first) && FNoPaddocks > 1 ? pdk_order[2] : first;
  }
  FMP_DaysOnPdk = 1;
}

void TKWsim::RotateByWeight() {
  const TMP_GrazeParams_Wt& w = FMP_GrazeParams.MP_GrazeParams_Wt;
  MoveByMass(w.Wpas_graze, w.Wpas_moveon, w.Wpas_crit, w.ChaseFeed, 0, false);
}

void TKWsim::RotateByLeafStage() {
  const TMP_GrazeParams_LeafStage& l = FMP_GrazeParams.MP_GrazeParams_LeafStage;
  MoveByMass(l.Wpas_graze, l.Wpas_moveon, l.Wpas_crit, l.ChaseFeed, l.LeafStage, true);
}

// The weight rule, and with byLeafStage the leaf-stage rule: the stock stay until the paddock
// falls below the move-on mass, then go to the first paddock of the order when it is ready, else
// to the first paddock shut up for cutting, else by the secondary condition or to the holding paddock.
void TKWsim::MoveByMass(Single Wpas_graze, Single Wpas_moveon, Single Wpas_crit, bool ChaseFeed,
                        Single LeafStage, bool byLeafStage) {
  const Integer o = FMP_CurrentGrazePdk;
  const auto Wtot = [this](Integer p) { return FPaddocks[p]->Vars().Wtot[elC][0]; };
  if ((FSimDay <= 1 || Wtot(o) >= Wpas_moveon) && !reset_MPgraze && !change_MP_phase) return;
  reset_MPgraze = false;
  if (FNoPaddocks <= 0) return;
  const Integer first = pdk_order[1];
  const bool ready = Wtot(first) >= Wpas_graze ||
                     (byLeafStage && FPaddocks[first]->Vars().LeafStage[0] >= LeafStage);
  Integer shutUp = 0;
  for (Integer i = 1; i <= FNoPaddocks && shutUp == 0; ++i)
    if (FAllocateToCut[pdk_order[i]]) shutUp = pdk_order[i];
  if (ready) {
    FMP_CurrentGrazePdk = first;
  } else if (shutUp > 0) {
    FMP_CurrentGrazePdk = shutUp;
    FAllocateToCut[shutUp] = false;
    FCutAllocateDays[shutUp] = 0;
  } else {
    const Integer tested = byLeafStage ? first : o;
    FMP_CurrentGrazePdk = ChaseFeed && Wtot(tested) > Wpas_crit ? first : FMP_HoldingPdk;
  }
  if (FMP_CurrentGrazePdk != o) {
    FRotationRelease[o] = true;
    FPaddocks[o]->ReSetLeafStage();
  }
}

// The mobs' day on the paddock grazed; mobs whose feed plan omits pasture stay on the holding
// paddock. Returns whether a mob took part.
bool TKWsim::GrazeRotation() {
  const Integer cat = AnimalCat();
  const Integer g = FMP_CurrentGrazePdk;
  const Integer h = FMP_HoldingPdk;
  TKWPaddock& grazed = *FPaddocks[g];
  TKWPaddock& holding = *FPaddocks[h];
  const double areaG = grazed.Params().area;
  const double areaH = holding.Params().area;
  bool any = false;
  for (int n = 1; n <= MaxAnimalSystems; ++n) {
    if (!TakesPart(cat, n)) continue;
    any = true;
    TKWanimal& mob = *FAnimals[n];
    OfferPasture(mob, grazed);
    mob.InitDay();
    bool pasture = false;
    for (int i = 1; i <= 6; ++i) pasture = pasture || mob.FeedMan_an().FeedOrder[i] == 1;
    mob.SetOnPdk(pasture);
    mob.SetSD(static_cast<Single>(double(FNoAnimals[cat][n]) / areaG));
    mob.SetSD_tot(static_cast<Single>(double(Fan_no_tot) / areaG));
  }
  if (!any) return false;
  // Each mob stands at its own density on the grazed paddock, so it removes, and returns there,
  // its own intake and excreta per hectare; off pasture it returns them over the holding paddock.
  for (int n = 1; n <= MaxAnimalSystems; ++n) {
    if (!TakesPart(cat, n)) continue;
    TKWanimal& mob = *FAnimals[n];
    mob.RunOneDay();
    if (mob.OnPdk()) {
      GrazePaddock(grazed, mob, 1);
      ReturnExcreta(grazed, mob, 1);
    } else {
      ReturnExcreta(holding, mob, static_cast<Single>(areaH > 0 ? areaG / areaH : 0.0));
    }
  }
  return true;
}

void TKWsim::CutForConservation(bool mobsTookPart) {
  const TMP_CutParams& c = FMP_CutParams;
  const bool open = c.Implement && (!c.ApplydtRange || InDateRange(c.dy_start, c.mn_start, c.dy_end, c.mn_end, FToday));
  for (Integer p = 1; p <= MaxPaddocks; ++p) {
    if (!FImplementPaddock[p] || !c.ImplementCut_pdk[p] || CropOnPaddock(p)) continue;
    if (!open) {
      FAllocateToCut[p] = false;
      FCutAllocateDays[p] = 0;
      continue;
    }
    if (p == FMP_CurrentGrazePdk && mobsTookPart) continue;
    TKWPaddock& pdk = *FPaddocks[p];
    const Single W = pdk.Vars().Wtot[elC][0];
    FAllocateToCut[p] = W >= c.Wallocate2cut;
    // The days shut up count from the day of allocation: a paddock that drops out starts afresh.
    if (!FAllocateToCut[p]) FCutAllocateDays[p] = 0;
    if (FAllocateToCut[p] && (W >= c.Wcut || FCutAllocateDays[p] >= c.days2cut)) {
      pdk.Cut(c.Residual);
      FAllocateToCut[p] = false;
      FCutAllocateDays[p] = 0;
    }
  }
}

}  // namespace verda
