// Annual totals of a run as JSON and the annual summary table of the command-line run.
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "farm/GHGFactorPresets.h"
#include "io/StorageExport.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// The float's shortest decimal text read back as a double, so 0.1f prints as 0.1.
nlohmann::ordered_json Number(Single v) {
  // Values that are not finite are written as JSON null, since JSON has no NaN or infinity; 32
  // characters hold the shortest text of any float.
  if (!std::isfinite(v)) return nullptr;
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  double d = 0;
  std::from_chars(buf, res.ptr, d);
  return d;
}

// Month and day get a leading zero below 10, so 7 March 2021 gives "2021-03-07".
std::string IsoDate(TDateTime d) {
  const TDateParts p = DecodeDate(d);
  return FormatFixed(p.Year, 4, 0) + "-" + (p.Month < 10 ? "0" : "") + std::to_string(p.Month) + "-" +
         (p.Day < 10 ? "0" : "") + std::to_string(p.Day);
}

// Builds one array per item of the family, keyed by the item's name from info at the same index,
// with one value for each calendar year from yr_start to yr_end of the given unit; info needs at
// least as many entries as family.
nlohmann::ordered_json AnnualOfUnit(const TStorage& s, const TSt_array& family, const std::vector<TStItemInfo>& info,
                            Integer unit) {
  nlohmann::ordered_json annual = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < family.size(); ++i) {
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (Integer y = s.Dates().yr_start; y <= s.Dates().yr_end; ++y) values.push_back(Number(family[i].Getx(unit, 0, y, 0)));
    annual[info[i].Name] = std::move(values);
  }
  return annual;
}

// Days of calendar year y inside the run.
Integer StoredDays(const TStorage_dates& d, Integer y) {
  // first is passed only to fill DaysInRun's third parameter; only the returned day count is used.
  Integer first = 0;
  return DaysInRun(d, y, first);
}

// A year is partial when it lies before the first full year or after the last, e.g. a run from
// mid-2019 to the end of 2022 with full years 2020 to 2022 marks only 2019.
bool PartialYear(const TStorage_dates& d, Integer y) { return y < d.yr_start_full || y > d.yr_end_full; }

// What the annual values of each item are: flux or level, the statistic and the whole farm's rule.
nlohmann::ordered_json ItemKinds(const std::vector<TStItemInfo>& info) {
  // Items are keyed by name, so a later item with the same name replaces an earlier one.
  nlohmann::ordered_json items = nlohmann::ordered_json::object();
  for (const TStItemInfo& i : info)
    items[i.Name] = {{"kind", i.Kind == TStKind::Flux ? "flux" : "level"},
                     {"annual", i.Annual},
                     {"unit", i.Unit},
                     {"whole", i.Whole}};
  return items;
}

}  // namespace

// The arrays "years", "days" and "complete" are filled in the same year order, so index i of each
// describes the same year, and each unit's annual arrays follow that order too.
std::string StorageAnnualJson(const TStorage& s) {
  nlohmann::ordered_json j;
  j["start"] = IsoDate(s.Dates().dt_start);
  j["end"] = IsoDate(s.Dates().dt_end);
  nlohmann::ordered_json years = nlohmann::ordered_json::array();
  for (Integer y = s.Dates().yr_start; y <= s.Dates().yr_end; ++y) years.push_back(y);
  j["years"] = years;
  nlohmann::ordered_json days = nlohmann::ordered_json::array(), complete = nlohmann::ordered_json::array();
  for (Integer y = s.Dates().yr_start; y <= s.Dates().yr_end; ++y) {
    days.push_back(StoredDays(s.Dates(), y));
    complete.push_back(!PartialYear(s.Dates(), y));
  }
  j["days"] = days;
  j["complete"] = complete;
  // The GHG block is written only when the storage has a simulation; factors that match no preset
  // are labelled "custom".
  if (const TKWsim* sim = s.stKWsim()) {
    const TGHGfactors& f = sim->GHGfactors();
    const TGHGPreset* preset = GHGPresetOf(f);
    j["ghg_factors"] = {{"preset", preset != nullptr ? preset->Name : "custom"},
                        {"ch4_kg_co2e_per_kg", f.CH4toCO2e},
                        {"n2o_kg_co2e_per_kg", f.N2OtoCO2e}};
  }
  j["items"] = {{"paddock", ItemKinds(PdkItemInfo())}, {"animal", ItemKinds(AnItemInfo())}};
  nlohmann::ordered_json pdks = nlohmann::ordered_json::array();
  // The loop includes NoPdks, so there are NoPdks + 1 entries; unit 0 is listed with paddock
  // number 0, the others with fnPdkNo(k).
  for (Integer k = 0; k <= s.NoPdks(); ++k)
    pdks.push_back({{"unit", k}, {"paddock", k == 0 ? 0 : s.fnPdkNo(k)},
                    {"annual", AnnualOfUnit(s, s.St_pdk, PdkItemInfo(), k)}});
  j["paddocks"] = pdks;
  nlohmann::ordered_json ans = nlohmann::ordered_json::array();
  for (Integer k = 0; k <= s.NoAns(); ++k)
    ans.push_back({{"unit", k}, {"animal", k == 0 ? 0 : s.fnAnNo(k)}, {"annual", AnnualOfUnit(s, s.St_an, AnItemInfo(), k)}});
  j["animals"] = ans;
  // Indented by one space per level and ended with a newline.
  return j.dump(1) + "\n";
}

std::string RunSummaryText(const TStorage& s, const TKWsim& sim, bool milkUnitsL) {
  const TStorage_dates& d = s.Dates();
  auto annual = [&](const TSt_array& family, Integer item, Integer y) {
    return static_cast<double>(family[static_cast<std::size_t>(item)].Getx(0, 0, y, 0));
  };
  // Animal columns need both an animal simulation and at least one animal.
  const bool stock = sim.AnimalSim() && s.NoAns() > 0;
  // A dairy herd is summed up by its milk, other stock by their live weight.
  const bool milk = stock && sim.AnimalCat() == 3;
  // In litres milk values are shown as stored; as solids they are multiplied by fMilkSolids of
  // animal 1, e.g. 5000 × 0.08 gives 400.
  const double milkScale = milkUnitsL ? 1.0 : static_cast<double>(sim.Animal(1).Params().fMilkSolids);

  struct Col {
    std::string head;
    int decimals;
  };
  // Columns and the values of each row are built under the same conditions in the same order,
  // since value i is shown under cols[i + 1]; the "Year" column has no entry in v.
  std::vector<Col> cols{{"Year", 0}, {"Net growth t/ha", 2}};
  if (sim.ManOption() == moSP_Cut) cols.push_back({"Cut t/ha", 2});
  if (sim.ManOption() == moSP_Crop) cols.push_back({"Grain t/ha", 2});
  if (sim.AnimalSim()) cols.push_back({"Intake t/ha", 2});
  cols.push_back({"ET mm", 1});
  cols.push_back({"Drainage mm", 1});
  cols.push_back({"N leached kg/ha", 2});
  if (stock) {
    if (milk)
      cols.push_back(milkUnitsL ? Col{"Milk L/head", 0} : Col{"Milk kg solids/head", 1});
    else
      cols.push_back({"Live weight kg", 1});
    cols.push_back({"Methane kg C/head", 2});
  }
  // A year the run covers only in part is marked after its number and named below the table.
  std::string out = "Year ";
  // "Year " is written by hand: four digits plus the partial-year marker.
  for (std::size_t i = 1; i < cols.size(); ++i) out += "  " + cols[i].head;
  out += "\n";
  std::string partial;
  for (Integer y = d.yr_start; y <= d.yr_end; ++y) {
    std::vector<double> v;
    // Divided by 1000 to match the t/ha heading, as is the intake below.
    v.push_back(annual(s.St_pdk, stpdWnet, y) / 1000);
    if (sim.ManOption() == moSP_Cut) v.push_back(annual(s.St_pdk, stpCutYield, y));
    if (sim.ManOption() == moSP_Crop) v.push_back(annual(s.St_pdk, stpGrainYield, y));
    if (sim.AnimalSim()) v.push_back(annual(s.St_pdk, stpIntake_pas, y) / 1000);
    v.push_back(annual(s.St_pdk, stpET, y));
    v.push_back(annual(s.St_pdk, stpDrainage, y));
    v.push_back(annual(s.St_pdk, stpNleach, y));
    if (stock) {
      v.push_back(milk ? annual(s.St_an, staMilk, y) * milkScale : annual(s.St_an, staW, y));
      v.push_back(annual(s.St_an, staCH4, y));
    }
    const std::string year = FormatFixed(y, 4, 0);
    // A space in place of "*" keeps full-year rows aligned with marked ones.
    out += year + (PartialYear(d, y) ? "*" : " ");
    if (PartialYear(d, y))
      partial += (partial.empty() ? "" : ", ") + year + " (" + std::to_string(StoredDays(d, y)) + " days)";
    for (std::size_t i = 0; i < v.size(); ++i) {
      const Col& col = cols[i + 1];
      // No "-0.00": values that round to zero print as zero.
      const double shown = std::fabs(v[i]) < 0.5 * std::pow(10.0, -col.decimals) ? 0.0 : v[i];
      // Each value is as wide as its heading, e.g. 5 characters under "ET mm", so it lines up
      // under it.
      out += "  " + FormatFixed(shown, static_cast<int>(col.head.size()), col.decimals);
    }
    out += "\n";
  }
  // The footnote appears only when at least one year was partial.
  if (!partial.empty()) out += "* Part of the year only: " + partial + "\n";
  return out;
}

}  // namespace verda
