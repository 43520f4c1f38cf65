// The lists of exportable quantities: greenhouse gases, stock, paddocks and soil profiles.
#include "io/VerdaExcelExport.h"

#include "model/KWMath.h"

namespace verda {

namespace {

// One table row: a heading, a kind, the stored item and the factor by which every exported value
// is multiplied.
struct TQuantity {
  const char* Heading;
  TexKind Kind;
  Integer Item;
  double Scale;
};

// Puts the heading into slot 0 of every heading list (whole farm and each paddock), so a
// single-curve quantity has the same heading everywhere. It returns the new entry so callers can
// add to it. The reference stays valid as the list grows, because each entry lives behind its own
// unique_ptr. The scale is narrowed to Single.
TexInfo& Add(TexInfoList& list, const std::string& heading, Integer kind, Integer item, double scale) {
  auto info = std::make_unique<TexInfo>();
  for (auto& headings : info->txt) headings[0] = heading;
  info->exKind = kind;
  info->CrvID[0] = item;
  info->sf = static_cast<Single>(scale);
  list.push_back(std::move(info));
  return *list.back();
}

// Molar mass ratios: carbon to CO2 44/12 (about 3.667), carbon to CH4 16/12 (about 1.333),
// nitrogen to N2O 44/28 (about 1.571).
constexpr double C2CO2 = 44.0 / 12.0, C2CH4 = 16.0 / 12.0, N2N2O = 44.0 / 28.0;

}  // namespace

// The CH4 and N2O to CO2e factors are taken from the simulation when the list is built, so the
// list must be rebuilt after they change. Annual rows use a factor of 1/1000 to turn kg into t.
// The soil C rows use a negative scale, so a fall in soil organic C shows as a positive emission.
// For example, a change of -500 kg C/ha gives 0.5 t C, or 500 × 44/12 / 1000 ≈ 1.833 t CO2e.
void TVerdaExcelExport::InitExportGHG() {
  exInfo_GHG.clear();
  const TGHGfactors& g = exKWsim->GHGfactors();
  const double c = g.CH4toCO2e, n = g.N2OtoCO2e;
  // The CH4 items are scaled from carbon by 16/12 and the N2O items from nitrogen by 44/28. The
  // "as CO2e" rows then multiply by c or n. For example, 100 kg C of stock methane gives 133.3 kg
  // CH4, times c.
  const TQuantity table[] = {
      {"Annual net CO2e emission ( t CO2e / ha ) / yr", exAnnual, stpCO2e, 0.001},
      {"Annual soil C emission, ( t C / ha ) / yr", exAnnual, stpdWOrgC, -0.001},
      {"Annual soil C emission as CO2e, ( t CO2e / ha ) / yr", exAnnual, stpdWOrgC, -C2CO2 / 1000},
      {"Annual stock CH4 emission, ( t CH4 / ha ) / yr", exAnnual, stpCresp_An_CH4, C2CH4 / 1000},
      {"Annual stock CH4 emission as CO2e, ( t CO2e / ha ) / yr", exAnnual, stpCresp_An_CH4, c * C2CH4 / 1000},
      {"Annual soil N2O emission, ( t N / ha ) / yr", exAnnual, stpDeNitrN2O, 0.001},
      {"Annual soil N2O emission as CO2e, ( t CO2e / ha ) / yr", exAnnual, stpDeNitrN2O, n * N2N2O / 1000},
      {"Annual fire CH4 emission, ( t CH4 / ha ) / yr", exAnnual, stpFire_CH4, C2CH4 / 1000},
      {"Annual fire CH4 emission as CO2e, ( t CO2e / ha ) / yr", exAnnual, stpFire_CH4, c * C2CH4 / 1000},
      {"Annual fire N2O emission, ( t N / ha ) / yr", exAnnual, stpFire_N2O, 0.001},
      {"Annual fire N2O emission as CO2e, ( t CO2e / ha ) / yr", exAnnual, stpFire_N2O, n * N2N2O / 1000},
      {"Daily net CO2e emission ( kg CO2e / ha ) / d", exDaily, stpCO2e, 1},
      {"Daily soil C emission, ( kg C / ha ) / d", exDaily, stpdWOrgC, -1},
      {"Daily soil C emission as CO2e, ( kg CO2e / ha ) / d", exDaily, stpdWOrgC, -C2CO2},
      {"Daily stock CH4 emission as CO2e, ( kg CO2e / ha ) / d", exDaily, stpCresp_An_CH4, c * C2CH4},
      {"Daily soil N2O emission as CO2e, ( kg CO2e / ha ) / d", exDaily, stpDeNitrN2O, n * N2N2O},
      {"Daily fire CH4 emission as CO2e, ( kg CO2e / ha ) / d", exDaily, stpFire_CH4, c * C2CH4},
      {"Daily fire N2O emission as CO2e, ( kg CO2e / ha ) / d", exDaily, stpFire_N2O, n * N2N2O},
  };
  for (const TQuantity& q : table) Add(exInfo_GHG, q.Heading, q.Kind, q.Item, q.Scale);
  // The count holds the index of the last entry, -1 for an empty list.
  ex_count_GHG = static_cast<Integer>(exInfo_GHG.size()) - 1;
}

// The milk solids factor comes from animal 1's parameters at build time. It turns the litre rows
// into kg of solids per animal.
void TVerdaExcelExport::InitExportAn() {
  exInfo_an.clear();
  const double m = exKWsim->Animal(1).Params().fMilkSolids;
  const TQuantity table[] = {
      {"Intake, ( kg / animal ) / yr", exAnnual, staIntake_tot, 1},
      {"Pasture intake, ( kg / animal ) / yr", exAnnual, staIntake_pas, 1},
      {"Concentrate intake, ( kg / animal ) / yr", exAnnual, staIntake_conc, 1},
      {"MR intake, ( kg / animal ) / yr", exAnnual, staIntake_MR, 1},
      {"Forage intake, ( kg / animal ) / yr", exAnnual, staIntake_frg, 1},
      {"Lactation, ( L / animal ) / year", exAnnual, staMilk, 1},
      {"Lactation, ( kg solids / animal ) / year", exAnnual, staMilk, m},
      {"Lactation, ( L / animal ) / day, daily stats", exDoy, staMilk, 1},
      {"Lactation, ( kg solids / animal ) / day, daily stats", exDoy, staMilk, m},
      {"Intake, ( kg / animal ) / day", exDaily, staIntake_tot, 1},
      {"Pasture intake, ( kg / animal ) / day", exDaily, staIntake_pas, 1},
      {"Concentrate intake, ( kg / animal ) / day", exDaily, staIntake_conc, 1},
      {"MR intake, ( kg / animal ) / day", exDaily, staIntake_MR, 1},
      {"Forage intake, ( kg / animal ) / day", exDaily, staIntake_frg, 1},
      {"ME intake, ( MJ / animal ) / day", exDaily, staME_intake, 1},
      {"Pasture intake digestibility, %", exDaily, staDig_pas, 100},
      {"Lactation, ( L / animal ) / day", exDaily, staMilk, 1},
      {"Lactation, ( kg solids / animal ) / day", exDaily, staMilk, m},
      {"Animal weight, kg", exDaily, staW, 1},
      {"Animal weight: protein, kg", exDaily, staW_P, 1},
      {"Animal weight: water, kg", exDaily, staW_H, 1},
      {"Animal weight: fat, kg", exDaily, staW_F, 1},
  };
  for (const TQuantity& q : table) Add(exInfo_an, q.Heading, q.Kind, q.Item, q.Scale);
  ex_count_an = static_cast<Integer>(exInfo_an.size()) - 1;
}

// Items here are raw store numbers. The species step below picks rows 16 (total dwt), 23 (LAI
// live), 28 (growth rate) and 31 (shoot N%) by position, so adding or removing a row above them
// changes which quantities get species curves. Factors of 1000 turn kg into g, or t into kg for
// grain yield. Factors of 100 turn fractions into percentages.
void TVerdaExcelExport::InitExportPdk() {
  exInfo_pdk.clear();
  const TQuantity table[] = {
      {"Net phys, ( t C / ha ) / yr", exAnnual, 19, 0.001},
      {"Intake, ( t dwt / ha ) / yr", exAnnual, 102, 0.001},
      {"Cut yield, ( t dwt / ha ) / yr", exAnnual, 13, 1},
      {"Annual grain yield, ( kg / ha ) / year", exAnnual, 103, 1000},  // stored in t/ha
      {"Grain yield harvest index, ( kg grain / kg dwt )", exAnnual, 104, 1},
      {"Grain protein, %", exAnnual, 105, 100},
      {"C to soil, ( t C / ha ) / yr", exAnnual, 17, 0.001},
      {"N fixed, ( kg N / ha ) / yr", exAnnual, 20, 1},
      {"Cut growth rate, ( kg dwt / ha ) / day, monthly stats", exMonthly, 14, 1},
      {"N fixed, ( kg N / ha ) / month, monthly stats", exMonthly, 20, 1},
      {"Net phys, ( kg C / ha ) / day, daily stats", exDoy, 19, 1},
      {"Intake, ( kg dwt / ha ) / day, daily stats", exDoy, 102, 1},
      {"C to soil, ( kg C / ha ) / day, daily stats", exDoy, 17, 1},
      {"GLF water, daily stats", exDoy, 18, 1},
      {"GLF N, daily stats", exDoy, 90, 1},
      {"Stock density, animals / ha", exDaily, 159, 1},
      {"Total dwt, t / ha", exDaily, 0, 1},
      {"Live dwt, t / ha", exDaily, 1, 1},
      {"Dead dwt, t / ha", exDaily, 2, 1},
      {"Leaf dwt, t / ha", exDaily, 3, 1},
      {"Sheath dwt, t / ha", exDaily, 4, 1},
      {"Grain dwt, t / ha", exDaily, 5, 1},
      {"Root dwt, t / ha", exDaily, 7, 1},
      {"LAI live", exDaily, 9, 1},
      {"LAI dead", exDaily, 10, 1},
      {"LAI tot", exDaily, 8, 1},
      {"Cut yield, t / ha", exDaily, 13, 1},
      {"Net phys, ( kg C / ha ) / day", exDaily, 19, 1},
      {"Growth rate, ( kg / ha ) / d", exDaily, 15, 1},
      {"Net pos growth rate, ( kg / ha ) / d", exDaily, 16, 1},
      {"GLF water", exDaily, 18, 1},
      {"Shoot N%", exDaily, 78, 1},
      {"Live shoot N%", exDaily, 79, 1},
      {"Dead shoot N%", exDaily, 80, 1},
      {"Root N%", exDaily, 81, 1},
      {"GLF N", exDaily, 90, 1},
      {"Total digestibility, %", exDaily, 99, 100},
      {"Live digestibility, %", exDaily, 100, 100},
      {"Dead digestibility, %", exDaily, 101, 100},
      {"Dead to litter, % / day", exDaily, 21, 100},
      {"Annual ET, mm / year", exAnnual, 106, 1},
      {"Annual transp, mm / year", exAnnual, 108, 1},
      {"Annual evap, mm / year", exAnnual, 107, 1},
      {"Annual runoff, mm / year", exAnnual, 109, 1},
      {"Annual drainage, mm / year", exAnnual, 110, 1},
      {"Monthly ET, mm / month, monthly stats", exMonthly, 106, 1},
      {"Monthly transp, mm / month, monthly stats", exMonthly, 108, 1},
      {"Monthly evap, mm / month, monthly stats", exMonthly, 107, 1},
      {"Monthly runoff, mm / month, monthly stats", exMonthly, 109, 1},
      {"Monthly drainage, mm / month, monthly stats", exMonthly, 110, 1},
      {"ET, mm / day", exDaily, 106, 1},
      {"Transp, mm / day", exDaily, 108, 1},
      {"Evap, mm / day", exDaily, 107, 1},
      {"Runoff, mm / day", exDaily, 109, 1},
      {"Irrigation, mm / day", exDaily, 111, 1},
      {"Drainage, mm / day", exDaily, 110, 1},
      {"Annual soil C balance, ( t C / ha ) / yr", exAnnual, 169, 0.001},
      {"Annual fast soil C balance, ( t C / ha ) / yr", exAnnual, 170, 0.001},
      {"Annual slow soil C balance, ( t C / ha ) / yr", exAnnual, 171, 0.001},
      {"Fast pool half-life, yr", exAnnual, 172, 1},
      {"Slow pool half-life, yr", exAnnual, 173, 1},
      {"Annual N leach, ( kg N / ha ) / yr", exAnnual, 115, 1},
      {"Annual N2O denitr, ( kg N / ha ) / yr", exAnnual, 118, 1},
      {"Annual N2 denitr, ( kg N / ha ) / yr", exAnnual, 117, 1},
      {"Annual total denitr, ( kg N / ha ) / yr", exAnnual, 119, 1},
      {"Annual volat, ( kg N / ha ) / yr", exAnnual, 116, 1},
      {"Annual N mineralization, ( kg N / ha ) / yr", exAnnual, 174, 1},
      {"Annual dung C inputs, ( kg C / ha ) / yr", exAnnual, 154, 1},
      {"Annual dung N inputs, ( kg N / ha ) / yr", exAnnual, 155, 1},
      {"Annual urine N inputs, ( kg N / ha ) / yr", exAnnual, 156, 1},
      {"Annual fert N, ( kg N / ha ) / yr", exAnnual, 157, 1},
      {"Monthly N leach, ( kg N / ha ) / month, monthly stats", exMonthly, 115, 1},
      {"Monthly N2O denitr, ( g N / ha ) / month, monthly stats", exMonthly, 118, 1000},
      {"Monthly total denitr, ( g N / ha ) / month, monthly stats", exMonthly, 119, 1000},
      {"Monthly volat, ( g N / ha ) / month, monthly stats", exMonthly, 116, 1000},
      {"Monthly N mineralization, ( g N / ha ) / month, monthly stats", exMonthly, 174, 1000},
      {"Monthly fert N, ( kg N / ha ) / month, monthly stats", exMonthly, 157, 1},
      {"Monthly dung C, ( kg C / ha ) / month, monthly stats", exMonthly, 154, 1},
      {"Monthly dung N, ( kg N / ha ) / month, monthly stats", exMonthly, 155, 1},
      {"Monthly urine N, ( kg N / ha ) / month, monthly stats", exMonthly, 156, 1},
      {"Daily fert N, ( kg N / ha ) / d", exDaily, 157, 1},
      {"Dung C inputs, ( kg C / ha ) / d", exDaily, 154, 1},
      {"Dung N inputs, ( kg N / ha ) / d", exDaily, 155, 1},
      {"Urine N inputs, ( kg N / ha ) / d", exDaily, 156, 1},
      {"Litter, t / ha", exDaily, 121, 1},
      {"Dung, t / ha", exDaily, 120, 1},
      {"Total soil C 0-30cm, %", exDaily, 133, 1},
      {"Fast soil C 0-30cm, %", exDaily, 134, 1},
      {"Slow soil C 0-30cm, %", exDaily, 135, 1},
      {"Inert soil C 0-30cm, %", exDaily, 136, 1},
      {"Total soil C 0-30cm, t / ha", exDaily, 137, 1},
      {"Fast soil C 0-30cm, t / ha", exDaily, 138, 1},
      {"Slow soil C 0-30cm, t / ha", exDaily, 139, 1},
      {"Inert soil C 0-30cm, t / ha", exDaily, 140, 1},
      {"Soil C 0-10cm, %", exDaily, 123, 1},
      {"Soil C 10-20cm, %", exDaily, 124, 1},
      {"Soil C 20-30cm, %", exDaily, 125, 1},
      {"Soil C 30-40cm, %", exDaily, 126, 1},
      {"Soil C 40-50cm, %", exDaily, 127, 1},
      {"Soil C 0-10cm, t / ha", exDaily, 128, 1},
      {"Soil C 10-20cm, t / ha", exDaily, 129, 1},
      {"Soil C 20-30cm, t / ha", exDaily, 130, 1},
      {"Soil C 30-40cm, t / ha", exDaily, 131, 1},
      {"Soil C 40-50cm, t / ha", exDaily, 132, 1},
      {"C:N (30 cm), total", exDaily, 145, 1},
      {"C:N (30 cm), fast + slow", exDaily, 146, 1},
      {"C:N (30 cm), fast", exDaily, 147, 1},
      {"C:N (30 cm), slow", exDaily, 148, 1},
      {"C:N (30 cm), inert", exDaily, 149, 1},
      {"Total soil carbon, t / ha", exDaily, 141, 1},
      {"Fast soil carbon, t / ha", exDaily, 142, 1},
      {"Slow soil carbon, t / ha", exDaily, 143, 1},
      {"Inert soil carbon, t / ha", exDaily, 144, 1},
      {"N leach, ( g N / ha ) / day", exDaily, 115, 1000},
      {"N2O denitr, ( g N / ha ) / day", exDaily, 118, 1000},
      {"N2 denitr, ( g N / ha ) / day", exDaily, 117, 1000},
      {"Total denitr, ( g N / ha ) / day", exDaily, 119, 1000},
      {"Volatilization, ( g N / ha ) / day", exDaily, 116, 1000},
      {"N mineralization, ( g N / ha ) / day", exDaily, 174, 1000},
  };
  for (const TQuantity& q : table) Add(exInfo_pdk, q.Heading, q.Kind, q.Item, q.Scale);

  // Four daily quantities also carry one curve per species slot, headed by the slot's plant set
  // when the slot is in use and "empty" otherwise (always for the whole farm).
  struct TSpecies {
    Integer Row, FirstItem;
  };
  // Each of the four rows gets one curve per species slot, and the items are read as consecutive
  // store entries. Slot sp reads FirstItem + sp - 1, so slot 3 reads FirstItem + 2.
  for (const TSpecies s : {TSpecies{16, stpWtot_sp}, TSpecies{23, stpLAI_live_sp}, TSpecies{28, stpdWnet_sp},
                           TSpecies{31, stpfN_shoot_sp}}) {
    TexInfo& info = *exInfo_pdk[static_cast<std::size_t>(s.Row)];
    // The heading is copied before the lists are resized. Entry 0 of every list keeps the heading
    // given by Add.
    const std::string heading = info.txt[0][0];
    info.CrvID.resize(MaxSpecies + 1);
    for (Integer sp = 1; sp <= MaxSpecies; ++sp) info.CrvID[static_cast<std::size_t>(sp)] = s.FirstItem + sp - 1;
    info.txt[0].resize(MaxSpecies + 1, "empty");
    for (Integer p = 1; p <= MaxPaddocks; ++p) {
      // Headings follow each paddock's species at the time of building, so the list must be
      // rebuilt after the species change.
      const TKWPaddock& paddock = exKWsim->Paddock(p);
      auto& headings = info.txt[static_cast<std::size_t>(p)];
      headings.resize(MaxSpecies + 1);
      for (Integer sp = 1; sp <= MaxSpecies; ++sp) {
        std::string& h = headings[static_cast<std::size_t>(sp)];
        if (paddock.GetSpeciesUsed_ps()[sp]) {
          const TKWPlant& plant = paddock.Plant(sp);
          const auto type = static_cast<std::size_t>(plant.PlantType());
          // A plant type outside its Names list gives the heading followed by ": " and no name.
          h = heading + ": " + (type < plant.Names().size() ? plant.Names()[type] : std::string());
        } else {
          h = "empty";
        }
      }
    }
  }
  // The count holds the index of the last entry, as in the other lists.
  ex_count_pdk = static_cast<Integer>(exInfo_pdk.size()) - 1;
}

// Three daily soil-profile quantities, each with its own sheet name and title. Their positions 0,
// 1 and 2 are what ex_id_pdk_water, ex_id_pdk_NO3 and ex_id_pdk_NH4 are reset to. The profile
// paddock and data option are reset to their defaults as well.
void TVerdaExcelExport::InitExportPdk_L() {
  exInfo_pdk_L.clear();
  // Without results set, the items for runs without patches are used.
  const bool patches = exStorage != nullptr && exStorage->IncludePatches();
  struct TProfile {
    const char* Name;
    const char* Title;
    Integer Item;
    double Scale;
  };
  const TProfile table[] = {
      {"Soil water", "Soil water content, % volume", stlth, 100},
      // With urine patches the layer holds the nitrate-N of the whole paddock, not a concentration.
      {"NO3", patches ? "NO3-N, kg N / ha" : "NO3 concentration, ppm", patches ? stlNO3 : stlNO3_ppm, 1},
      {"NH4", "NH4 concentration, ppm", patches ? stlNH4_ppm_0 : stlNH4_ppm, 1},
  };
  for (const TProfile& q : table) {
    TexInfo& info = Add(exInfo_pdk_L, q.Title, exDaily, q.Item, q.Scale);
    info.SheetName = q.Name;
    info.SheetTitle = q.Title;
  }
  ex_count_pdk_L = static_cast<Integer>(exInfo_pdk_L.size()) - 1;
  ex_id_pdk_water = 0;
  ex_id_pdk_NO3 = 1;
  ex_id_pdk_NH4 = 2;
  ex_L_pdkNo = 1;
  ex_L_Data_include = true;
}

// Needs exKWsim set. Each layer label is built from paddock 1's top and bottom depths times 100,
// rounded. For example, depths 0.1 and 0.2 give "10-20 cm". The gas, stock, paddock and profile
// lists are then rebuilt in that order.
void TVerdaExcelExport::InitExport() {
  const TSoilParams& soil = exKWsim->Paddock(1).SoilParams();
  slLayers.clear();
  for (Integer i = 1; i <= MaxSoilLayers; ++i)
    slLayers.push_back(std::to_string(Round(100.0 * soil.zt[i])) + "-" + std::to_string(Round(100.0 * soil.zb[i])) +
                       " cm");
  InitExportGHG();
  exInfo_an.clear();
  ex_count_an = -1;
  // The stock list is built only when at least one animal group is marked. Each call clears and
  // builds the same list, so the result does not depend on how many groups are marked. With none
  // marked, the list stays empty and its count stays -1.
  for (Integer n = 1; n <= MaxAnimalSystems; ++n)
    if (exAn[n]) InitExportAn();
  InitExportPdk();
  InitExportPdk_L();
}

}  // namespace verda
