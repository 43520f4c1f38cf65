// verda-cli options: prints the options object of a model variant as read from the settings store.
#include <iostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/cli/Commands.h"
#include "io/VDFrmOptions.h"

namespace verda::cli {

namespace {

struct OptionsArgs {
  int variant = 1;
  bool json = false;
  std::string registry;
};

using ojson = nlohmann::ordered_json;

// The low byte of c becomes the first hex pair, the next byte the second and the third byte the
// last, so c = 0x0000FF prints "#FF0000"; any bits above the third byte are dropped.
std::string ColourText(TColor c) { return fmt::format("#{:02X}{:02X}{:02X}", c & 255, (c >> 8) & 255, (c >> 16) & 255); }

// Only '/' counts as a separator, so "/data/rye.plx" gives "rye.plx", while a path with no '/'
// (including one using backslashes) comes back unchanged.
std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Getgr_id takes 1-based indices; the outer index i runs 1..3 and each inner list holds its three
// ids, so graph_ids is three lists of three, e.g. [[a,b,c],[d,e,f],[g,h,i]].
ojson LayoutJson(const TVDFrmLayout& l) {
  ojson ids = ojson::array();
  for (int i = 1; i <= 3; ++i) ids.push_back({l.Getgr_id(i, 1), l.Getgr_id(i, 2), l.Getgr_id(i, 3)});
  return {{"name", l.Name()}, {"graph_ids", ids}};
}

// ordered_json keeps keys in insertion order, so the JSON groups come out in the order they are
// assigned here rather than sorted.
ojson ToJson(TVDFrmOptions& o) {
  ojson j;
  j["identity"] = {{"model_no", o.ModelNo()},        {"main_prog_name", o.MainProgName()},
                   {"prog_name", o.ProgName()},      {"prog_name_full", o.ProgNameFull()},
                   {"reg_key", o.RegKey()},          {"default_file_name", o.DefaultFileName()},
                   {"untitled_file_name", o.UntitledFileName()}, {"dlg_ext", o.DlgExt()},
                   {"dlg_filter", o.DlgFilter()},    {"animal_sys_no", o.GetAnimalSysNo()}};
  j["settings_file"] = o.RegistryFile().string();
  j["developer"] = o.kw();
  j["folders"] = {{"user_file_path", o.UserFilePath()},
                  {"current_dir", o.CurrentDir()},
                  {"current_climate_dir", o.CurrentClimateDir()}};
  j["user_sets"] = {{"pasture", o.UserPastureFileNames()}, {"crop", o.UserCropFileNames()},
                    {"water", o.UserWaterFileNames()},     {"nutrient", o.UserNutrientFileNames()},
                    {"animal", o.UserAnimalFileNames()}};
  j["main_form"] = {{"left", o.MainFormLeft()}, {"top", o.MainFormTop()},
                    {"width", o.MainFormWidth()}, {"height", o.MainFormHeight()}};
  j["switches"] = {{"milk_units_L", o.MilkUnits_L()}, {"show_pdk_copy_dlg", o.ShowPdkCopyDlg()},
                   {"show_feed_copy_dlg", o.ShowFeedCopyDlg()}};
  ojson devices = ojson::array();
  // Graph device indices are 1-based: 1 is reported as "screen" and 2 as "copy", the same labels
  // PrintText uses.
  for (int d = 1; d <= 2; ++d)
    devices.push_back({{"device", d == 1 ? "screen" : "copy"}, {"line_wd", o.GetGrLineWd(d)},
                       {"title_font", o.GetGrTitleFontSize(d)}, {"legend_font", o.GetGrLegendFontSize(d)},
                       {"number_font", o.GetGrNumberFontSize(d)}, {"key_font", o.GetGrKeyFontSize(d)},
                       {"width_sf", o.GetGrWidthSf(d)}, {"height_sf", o.GetGrHeightSf(d)}});
  ojson colours = ojson::array();
  // Curve colours are read from indices 1 to 10 and stored as #RRGGBB text, the same as in the
  // text output.
  for (int c = 1; c <= 10; ++c) colours.push_back(ColourText(o.GetLC(c)));
  j["graph"] = {{"devices", devices}, {"copy_include_border", o.GrCopyIncludeBorder()}, {"curve_colours", colours}};
  const TClimateFileParamsExcel& p = o.ClimateFileConfig().Params();
  j["climate_worksheet"] = {{"worksheet", p.ClimateWS}, {"col_dt", p.col_dt},     {"col_rain", p.col_rain},
                            {"col_RS", p.col_RS},       {"col_Tmn", p.col_Tmn},   {"col_Tmx", p.col_Tmx},
                            {"col_VP", p.col_VP},       {"col_WS", p.col_WS},     {"col_CO2", p.col_CO2},
                            {"col_FAO56", p.col_FAO56}, {"vp_kPa", p.vp_kPa},     {"auto_read", p.AutoRead}};
  ojson layouts = ojson::array();
  // Layout indices run from 0 to GetLayout_count() - 1, unlike the 1-based device and colour
  // indices; "current" is reported as the raw index GetLayout_current() returns.
  for (Integer i = 0; i < o.GetLayout_count(); ++i) layouts.push_back(LayoutJson(o.GetLayout(i)));
  j["layouts"] = {{"current", o.GetLayout_current()}, {"items", layouts}};
  ojson mru = ojson::array();
  // The two recent-file lists are read in step by index k over the size of mru_FileList, so
  // mru_FileNameList needs at least as many entries; empty entries are kept here, whereas
  // PrintText skips them.
  for (std::size_t k = 0; k < o.mru_FileList().size(); ++k)
    mru.push_back({{"file", o.mru_FileList()[k]}, {"shown", o.mru_FileNameList()[k]}});
  j["recent_files"] = mru;
  return j;
}

void PrintText(TVDFrmOptions& o) {
  const auto yesNo = [](bool b) { return b ? "yes" : "no"; };
  fmt::print("Variant {}: {} ({}), program {}\n", o.ModelNo(), o.ProgNameFull(), o.ProgName(), o.MainProgName());
  fmt::print("Settings key: {}  in {}\n", o.RegKey(), o.RegistryFile().string());
  fmt::print("Simulation files: *.{}  default {}  untitled \"{}\"\n", o.DlgExt(), o.DefaultFileName(), o.UntitledFileName());
  fmt::print("Dialog filter: {}\n", o.DlgFilter());
  fmt::print("Animal kinds offered: {}\n", o.GetAnimalSysNo());
  fmt::print("Developer key: {}\n", yesNo(o.kw()));
  fmt::print("\nUser parameter set folder: {}\n", o.UserFilePath());
  // Pointers to the vectors returned by the options object let one loop print all five kinds; they
  // are only used while o is alive.
  const std::pair<const char*, const std::vector<std::string>*> lists[] = {
      {"Pasture", &o.UserPastureFileNames()}, {"Crop", &o.UserCropFileNames()},
      {"Soil water", &o.UserWaterFileNames()}, {"Soil nutrient", &o.UserNutrientFileNames()},
      {"Animal", &o.UserAnimalFileNames()}};
  for (const auto& [kind, list] : lists) {
    fmt::print("  {} sets: {}", kind, list->size());
    // After the count, only the base name of each set file is printed, so two sets with the same
    // name in different folders look alike.
    for (const std::string& f : *list) fmt::print("  {}", BaseName(f));
    fmt::print("\n");
  }
  fmt::print("Simulation folder: {}\n", o.CurrentDir());
  fmt::print("Climate folder: {}\n", o.CurrentClimateDir());
  fmt::print("\nMain window: left {} top {} width {} height {}\n", o.MainFormLeft(), o.MainFormTop(),
             o.MainFormWidth(), o.MainFormHeight());
  fmt::print("Milk shown as: {}\n", o.MilkUnits_L() ? "energy-corrected litres" : "milk solids");
  fmt::print("Confirm paddock copy: {}  confirm feed strategy copy: {}\n", yesNo(o.ShowPdkCopyDlg()),
             yesNo(o.ShowFeedCopyDlg()));
  // "copy  " is padded to the width of "screen" so the two device lines line up.
  for (int d = 1; d <= 2; ++d)
    fmt::print("Graphs on the {}: line {} px, fonts title {} legend {} numbers {} key {}, scale {} x {}\n",
               d == 1 ? "screen" : "copy  ", o.GetGrLineWd(d), o.GetGrTitleFontSize(d), o.GetGrLegendFontSize(d),
               o.GetGrNumberFontSize(d), o.GetGrKeyFontSize(d), o.GetGrWidthSf(d), o.GetGrHeightSf(d));
  fmt::print("Copied graphs have a border: {}\n", yesNo(o.GrCopyIncludeBorder()));
  fmt::print("Curve colours:");
  for (int c = 1; c <= 10; ++c) fmt::print(" {}", ColourText(o.GetLC(c)));
  const TClimateFileParamsExcel& p = o.ClimateFileConfig().Params();
  // The vp_kPa flag only chooses the unit word: true prints "kPa" and false "hPa".
  fmt::print("\n\nClimate worksheet \"{}\": columns date {} rain {} solar {} Tmn {} Tmx {} VP {} wind {} CO2 {} FAO56 {}; "
             "VP in {}; read automatically: {}\n",
             p.ClimateWS, p.col_dt, p.col_rain, p.col_RS, p.col_Tmn, p.col_Tmx, p.col_VP, p.col_WS, p.col_CO2,
             p.col_FAO56, p.vp_kPa ? "kPa" : "hPa", yesNo(p.AutoRead));
  fmt::print("\nResults layouts: {} (current {})\n", o.GetLayout_count(), o.GetLayout_current());
  for (Integer i = 0; i < o.GetLayout_count(); ++i) {
    const TVDFrmLayout& l = o.GetLayout(i);
    // The current layout gets a '*' before its 0-based index and the others a space, e.g. "  *0
    // \"Main\": 1 2 3 / 4 5 6 / 7 8 9".
    fmt::print("  {}{} \"{}\":", i == o.GetLayout_current() ? '*' : ' ', i, l.Name());
    for (int r = 1; r <= 3; ++r)
      fmt::print("{} {} {} {}", r == 1 ? "" : " /", l.Getgr_id(r, 1), l.Getgr_id(r, 2), l.Getgr_id(r, 3));
    fmt::print("\n");
  }
  fmt::print("\nRecent files:\n");
  bool any = false;
  // Numbering uses k + 1 even when earlier entries are skipped, so the numbers keep each file's
  // position in the list; "(none)" appears when the list is empty or every mru_FileList entry is
  // empty.
  for (std::size_t k = 0; k < o.mru_FileNameList().size(); ++k) {
    if (o.mru_FileList()[k].empty()) continue;
    fmt::print("  {} {}\n", k + 1, o.mru_FileNameList()[k]);
    any = true;
  }
  if (!any) fmt::print("  (none)\n");
}

int RunOptions(const OptionsArgs& args) {
  // The settings file is chosen and read-only mode switched on before ReadFromReg, so the read
  // uses the --registry file when one is given; the start message goes to stderr so that --json
  // output on stdout stays valid JSON.
  TVDFrmOptions options(args.variant);
  if (!args.registry.empty()) options.SetRegistryFile(args.registry);
  options.SetRegistryReadOnly(true);
  if (!options.StartMessage().empty()) std::cerr << options.StartMessage() << '\n';
  options.ReadFromReg();
  if (args.json) {
    std::cout << ToJson(options).dump(2) << '\n';
  } else {
    PrintText(options);
  }
  return 0;
}

// args is held by a shared_ptr so that CLI11's option bindings and the returned closure point at
// the same object, which outlives this lambda; parsing fills it in and the closure runs RunOptions
// afterwards, always returning 0.
const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto args = std::make_shared<OptionsArgs>();
  CLI::App* sub = app.add_subcommand("options", "Print the options of a model variant as read from the settings store");
  sub->add_option("--variant", args->variant, "Model variant: 0 Verda, 1 RVS Vavezed Izuvu, 2 Milvera")
      ->check(CLI::Range(0, 2))
      ->capture_default_str();
  sub->add_flag("--json", args->json, "Print as JSON");
  sub->add_option("--registry", args->registry, "Settings file to read instead of the user's");
  return [args] { return RunOptions(*args); };
});

}  // namespace

}  // namespace verda::cli
