// Daily CSV files of the result store, one per stored unit and family, with the item list.
#include <charconv>
#include <cmath>
#include <vector>

#include "farm/GHGFactorPresets.h"
#include "io/AtomicFile.h"
#include "io/StorageExport.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// NaN and both infinities are all written as "nan". to_chars without a precision gives the
// shortest text that reads back to the same float.
void AppendValue(std::string& s, Single v) {
  if (!std::isfinite(v)) {
    s += "nan";
    return;
  }
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  s.append(buf, res.ptr);
}

// yyyy-mm-dd
std::string IsoDate(TDateTime d) {
  const TDateParts p = DecodeDate(d);
  char buf[16];
  // Month and day are padded to two digits; the year is written without padding.
  auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
  const auto res = std::to_chars(buf, buf + sizeof buf, p.Year);
  return std::string(buf, res.ptr) + "-" + two(p.Month) + "-" + two(p.Day);
}

std::string CsvField(const std::string& text) {
  // Quotes only text containing a comma, quote or newline, and doubles inner quotes. For example,
  // a "b" becomes "a ""b""".
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string s = "\"";
  for (const char c : text) s += c == '"' ? std::string("\"\"") : std::string(1, c);
  return s + "\"";
}

// Points into the storage arrays. sub is 0 for family items and the layer number for layer items.
struct Column {
  const TSt_data* data;
  Integer sub;
};

// One row per simulated day of unit's columns.
std::string DailyCsv(const TStorage& storage, Integer unit, const std::vector<std::string>& names,
                     const std::vector<Column>& columns) {
  std::string s = "date";
  for (const std::string& n : names) s += "," + n;
  s += "\n";
  const TStorage_dates& d = storage.Dates();
  // One row for each day from dt_start to dt_end inclusive. Values are fetched by calendar year
  // and day of year.
  for (TDateTime x = d.dt_start; x <= d.dt_end; x += 1) {
    const Integer yr = YearOfDate(x), doy = DayOfYear(x);
    s += IsoDate(x);
    for (const Column& c : columns) {
      s += ',';
      AppendValue(s, c.data->Getx(unit, c.sub, yr, doy));
    }
    s += '\n';
  }
  return s;
}

std::string FamilyCsv(const TStorage& storage, Integer unit, const TSt_array& family,
                      const std::vector<TStItemInfo>& info) {
  std::vector<std::string> names;
  std::vector<Column> columns;
  // info is indexed by family position, so the two must list items in the same order.
  for (std::size_t i = 0; i < family.size(); ++i) {
    names.push_back(info[i].Name);
    columns.push_back({&family[i], 0});
  }
  return DailyCsv(storage, unit, names, columns);
}

std::string LayersCsv(const TStorage& storage, Integer unit, Integer layers) {
  const std::vector<TStItemInfo>& info = LayerItemInfo(storage.IncludePatches());
  std::vector<std::string> names;
  std::vector<Column> columns;
  // Columns are grouped by item, then layer: for two layers, item0_l1, item0_l2, item1_l1 and so
  // on.
  for (std::size_t i = 0; i < storage.St_pdk_L.size(); ++i)
    for (Integer L = 1; L <= layers; ++L) {
      names.push_back(info[i].Name + "_l" + std::to_string(L));
      columns.push_back({&storage.St_pdk_L[i], L});
    }
  return DailyCsv(storage, unit, names, columns);
}

std::string ItemsCsv(bool patches) {
  std::string s = "family,item,column,description,unit,kind,annual\n";
  auto add = [&](const char* family, const std::vector<TStItemInfo>& info) {
    // The item number is the item's position in its family, which matches its column order in the
    // daily files.
    for (std::size_t i = 0; i < info.size(); ++i)
      s += std::string(family) + "," + std::to_string(i) + "," + CsvField(info[i].Name) + "," +
           CsvField(info[i].Description) + "," + CsvField(info[i].Unit) + "," +
           (info[i].Kind == TStKind::Flux ? "flux" : "level") + "," + CsvField(info[i].Annual) + "\n";
  };
  add("paddock", PdkItemInfo());
  add("layer", LayerItemInfo(patches));
  add("animal", AnItemInfo());
  add("climate", ClmItemInfo());
  return s;
}

// The factors of the run's CO2e results, one gas a row.
std::string GHGFactorsCsv(const TGHGfactors& f) {
  const TGHGPreset* preset = GHGPresetOf(f);
  std::string tail = ",";
  // An unrecognised factor pair is written as "custom" with an empty source.
  tail += preset != nullptr ? preset->Name : "custom";
  tail += ',';
  tail += CsvField(preset != nullptr ? preset->Source : "");
  tail += '\n';
  // Both gas rows share one tail, e.g. "CH4,28,custom,\n".
  std::string s = "gas,kg_co2e_per_kg,preset,source\nCH4,";
  AppendValue(s, f.CH4toCO2e);
  s += tail + "N2O,";
  AppendValue(s, f.N2OtoCO2e);
  return s + tail;
}

}  // namespace

bool WriteStorageCsv(const TStorage& storage, const TKWsim& sim, const std::filesystem::path& folder,
                     std::string& error) {
  // Stops at the first file that cannot be written and puts its full path in error.
  auto write = [&](const std::string& name, const std::string& text) {
    if (WriteFileAtomically(folder / name, text)) return true;
    error = (folder / name).string();
    return false;
  };
  if (!write("items.csv", ItemsCsv(storage.IncludePatches()))) return false;
  if (!write("ghg_factors.csv", GHGFactorsCsv(sim.GHGfactors()))) return false;
  for (Integer k = 0; k <= storage.NoPdks(); ++k) {
    // Unit 0 is the whole farm and is written as paddock_0. Other storage indices map to paddock
    // numbers, so files are named by paddock number, not by index.
    const Integer p = k == 0 ? 0 : storage.fnPdkNo(k);
    const Integer layers = p == 0 ? sim.NoLayers() : sim.Paddock(p).SoilParams().NoSoilLayers;
    const std::string tag = std::to_string(p) + ".csv";
    if (!write("paddock_" + tag, FamilyCsv(storage, k, storage.St_pdk, PdkItemInfo())) ||
        !write("layers_" + tag, LayersCsv(storage, k, std::min<Integer>(layers, StLayerSubs))))
      return false;
  }
  for (Integer k = 0; k <= storage.NoAns(); ++k) {
    const Integer n = k == 0 ? 0 : storage.fnAnNo(k);
    if (!write("animal_" + std::to_string(n) + ".csv", FamilyCsv(storage, k, storage.St_an, AnItemInfo())))
      return false;
  }
  // Climate has one unit, 0, and is written once after all paddocks and animals.
  return write("climate.csv", FamilyCsv(storage, 0, storage.St_clm, ClmItemInfo()));
}

}  // namespace verda
