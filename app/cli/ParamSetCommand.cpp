// verda-cli paramset list|export|import: the built-in and user parameter sets of each kind, a set
// written to a parameter set file, and a set file brought into the user's library.
#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/CliSupport.h"
#include "app/cli/Commands.h"
#include "io/ParamSetFilesLibrary.h"
#include "io/UserFolders.h"

namespace verda::cli {

namespace {

// Key is the word matched on the command line, Title labels the listing and Ext is the suffix
// KindOfFile uses to recognise a file's kind.
struct TKindInfo {
  const char* Key;
  const char* Title;
  const char* Ext;
};

// A kind's position here is its index everywhere else in this file: 0 pasture, 1 crop, 2 water, 3
// nutrient, 4 animal; indices 0 and 1 are both plant kinds.
constexpr TKindInfo Kinds[] = {{"pasture", "Pasture", ".plx"},
                               {"crop", "Crop", ".crx"},
                               {"water", "Soil water", ".hyx"},
                               {"nutrient", "Soil nutrient", ".nux"},
                               {"animal", "Animal", ".anx"}};

// All three subcommands share this one struct, and each reads only the fields it binds.
struct ParamSetArgs {
  int variant = 1;
  std::string kind, name, file, newName;
  bool overwrite = false;
  bool force = false;
};

// Matching is exact and case-sensitive, so "Pasture" is not found.
std::optional<int> KindIndex(const std::string& key) {
  for (int k = 0; k < 5; ++k)
    if (key == Kinds[k].Key) return k;
  return std::nullopt;
}

// Matches by suffix, case-sensitive, and the name must be longer than the extension: "rye.plx"
// gives 0, while "RYE.PLX" and a bare ".plx" give nothing.
std::optional<int> KindOfFile(const std::string& file) {
  for (int k = 0; k < 5; ++k) {
    const std::string ext = Kinds[k].Ext;
    if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0) return k;
  }
  return std::nullopt;
}

// Built-in set names of a kind, index 1 first.
std::vector<std::string> BuiltInNames(int kind) {
  std::vector<std::string> names;
  if (kind <= 1) {
    const TKWPlant plant(1, kind);
    names.assign(plant.Names().begin() + 1, plant.Names().end());
  } else if (kind == 2) {
    for (Integer t = 1; t < TKWwater::WaterTypeCount && !TKWwater::WaterTypeName(t).empty(); ++t)
      names.emplace_back(TKWwater::WaterTypeName(t));
  } else if (kind == 3) {
    names.assign(std::begin(TKWnutrient::Names) + 1, std::end(TKWnutrient::Names));
  } else {
    const TKWanimal animal(1);
    names.assign(animal.Names().begin() + 1, animal.Names().end());
  }
  return names;
}

// Only the pasture and crop kinds change the options object; the other kinds leave it as it is.
void SelectKind(TVDFrmOptions& options, int kind) {
  if (kind <= 1) options.SetPlantKind(kind);
}

// The default branch covers the animal kind (4) and any other index.
const std::vector<std::string>& UserFiles(const TVDFrmOptions& options, int kind) {
  switch (kind) {
    case 0: return options.UserPastureFileNames();
    case 1: return options.UserCropFileNames();
    case 2: return options.UserWaterFileNames();
    case 3: return options.UserNutrientFileNames();
    default: return options.UserAnimalFileNames();
  }
}

// The system's messages break lines with a line feed and a carriage return; a terminal needs the feed.
int FailWith(const std::string& message) {
  std::string text;
  for (std::size_t i = 0; i < message.size(); ++i)
    if (!(message[i] == '\r' && i > 0 && message[i - 1] == '\n')) text += message[i];
  return Fail(text);
}

// Both plant kinds map to skPlant, and the rest shift down by one: water 2 gives TSetKind 1,
// nutrient 3 gives 2, animal 4 gives 3.
TSetKind SetKindOf(int kind) { return kind <= 1 ? skPlant : static_cast<TSetKind>(kind - 1); }

int List(const ParamSetArgs& a) {
  TVDFrmOptions options(a.variant);
  std::optional<int> only;
  // only is assigned inside the condition, so it stays empty when --kind is not given, and an
  // unknown kind fails before anything is printed.
  if (!a.kind.empty() && !(only = KindIndex(a.kind))) return Fail("Unknown kind \"" + a.kind + "\"");
  fmt::print("Library folder: {}\n", options.UserFilePath());
  for (int k = 0; k < 5; ++k) {
    if (only && *only != k) continue;
    fmt::print("\n{} sets ({})\n", Kinds[k].Title, Kinds[k].Ext);
    const auto builtIn = BuiltInNames(k);
    for (std::size_t i = 0; i < builtIn.size(); ++i) fmt::print("  {:<24} built-in {}\n", builtIn[i], i + 1);
    for (const std::string& file : UserFiles(options, k)) {
      pugi::xml_document doc;
      TFileProps props;
      std::string name = FileNameWithoutExt(file);
      // A file that does not load is still listed, under its file name without extension and with
      // empty properties; otherwise the properties come from the "Properties" child of the root
      // element's first child.
      if (doc.load_file(file.c_str()))
        ReadFileProps(doc.document_element().first_child().child("Properties"), props, name);
      fmt::print("  {:<24} user     {} ({}), {}, saved {}\n", Printable(name), Printable(props.ModelName),
                 Printable(props.vst), props.Author.empty() ? "no author" : Printable(props.Author), Printable(props.dtStr));
    }
  }
  return 0;
}

// A built-in set of that name (with or without its "*") made a user-defined set and written to
// the file; a user set's library file copied there.
int Export(const ParamSetArgs& a) {
  // Checked first, so an existing file is left untouched unless --force is given.
  if (const std::string refused = ExistingWithoutForce(a.file, a.force); !refused.empty()) return Fail(refused);
  TVDFrmOptions options(a.variant);
  const std::optional<int> kind = KindIndex(a.kind);
  if (!kind) return Fail("Unknown kind \"" + a.kind + "\"");
  SelectKind(options, *kind);
  // One leading '*' is removed and the built-in names are compared against "*" + bare, so "P
  // ryegrass" and "*P ryegrass" both find the built-in set; a name with no match is treated as a
  // user set and passed on unchanged.
  const std::string bare = !a.name.empty() && a.name[0] == '*' ? a.name.substr(1) : a.name;
  const auto builtIn = BuiltInNames(*kind);
  Integer type = 0;
  // The loop does not stop at the first match, so if two built-in names are equal the later one
  // wins; type is 1-based, and 0 means no built-in match.
  for (std::size_t i = 0; i < builtIn.size(); ++i)
    if (builtIn[i] == "*" + bare) type = static_cast<Integer>(i + 1);
  if (type == 0) {
    const std::string message = ExportUserSet(options, SetKindOf(*kind), a.name, a.file);
    return message.empty() ? 0 : FailWith(message);
  }
  const TFileProps props = NewFileProps(options);
  bool saved = false;
  if (*kind <= 1) {
    TKWPlant plant(type, *kind);
    // The exported set is renamed to the bare name, without the '*'.
    MakeUserSet(plant, bare);
    saved = SavePlantFile(a.file, props, plant);
  } else if (*kind == 2) {
    TKWwater water(type);
    water.SetDefs();
    MakeUserSet(water, bare);
    saved = SaveWaterFile(a.file, props, water);
  } else if (*kind == 3) {
    TKWnutrient nutrient(type);
    MakeUserSet(nutrient, bare);
    saved = SaveNutrientFile(a.file, props, nutrient);
  } else {
    TKWanimal animal(type);
    MakeUserSet(animal, bare);
    saved = SaveAnimalFile(a.file, props, animal);
  }
  return saved ? 0 : Fail("Error saving file");
}

int Import(const ParamSetArgs& a) {
  TVDFrmOptions options(a.variant);
  // An explicit --kind takes precedence over the file's extension.
  const std::optional<int> kind = a.kind.empty() ? KindOfFile(a.file) : KindIndex(a.kind);
  if (!kind) return Fail("The kind of set in " + a.file + " is not known: give --kind");
  SelectKind(options, *kind);
  bool answered = false;
  // Only the first question gets an answer: --name gives the new name, otherwise --overwrite
  // reuses the set's own name, otherwise the answer is empty; every later call also gets an empty
  // answer.
  const TAskImportName ask = [&](const std::string&, const std::string& name, const TFileProps&) {
    std::optional<std::string> answer;
    if (!answered && !a.newName.empty()) answer = a.newName;
    if (!answered && a.newName.empty() && a.overwrite) answer = name;
    answered = true;
    return answer;
  };
  bool cancelled = false;
  std::string message, name;
  // The constructor argument only sets up the object; ImportSetFile fills it, and the name
  // reported afterwards is read from the filled object.
  if (*kind <= 1) {
    TKWPlant plant(1, *kind);
    message = ImportSetFile(options, a.file, plant, ask, &cancelled);
    name = plant.Names()[0];
  } else if (*kind == 2) {
    TKWwater water(0);
    message = ImportSetFile(options, a.file, water, ask, &cancelled);
    name = water.UserSetName();
  } else if (*kind == 3) {
    TKWnutrient nutrient(0);
    message = ImportSetFile(options, a.file, nutrient, ask, &cancelled);
    name = nutrient.UserSetName();
  } else {
    TKWanimal animal(0);
    message = ImportSetFile(options, a.file, animal, ask, &cancelled);
    name = animal.Names()[0];
  }
  // Cancellation is checked before the message, and the hint about --name and --overwrite is given
  // only when --name was not used.
  if (cancelled) {
    const std::string hint = a.newName.empty() ? " Give --name NEW or --overwrite." : "";
    return Fail("A parameter set with this name already exists." + hint);
  }
  if (!message.empty()) return FailWith(message);
  fmt::print("Imported \"{}\" into {}\n", Printable(name), options.UserFilePath());
  return 0;
}

const CommandRegistrar registrar([](CLI::App& app) -> std::function<int()> {
  auto a = std::make_shared<ParamSetArgs>();
  CLI::App* cmd = app.add_subcommand("paramset", "The parameter set library: list, export and import sets");
  // Exactly one of list, export or import is required, so the closure can treat "neither list nor
  // export" as import; --variant belongs to the parent and applies to all three.
  cmd->require_subcommand(1);
  cmd->add_option("--variant", a->variant, "Model variant: 0 Verda, 1 RVS Vavezed Izuvu, 2 Milvera")
      ->check(CLI::Range(0, 2))
      ->capture_default_str();
  CLI::App* list = cmd->add_subcommand("list", "List the built-in and user sets of each kind");
  list->add_option("--kind", a->kind, "Only this kind: pasture, crop, water, nutrient or animal");
  CLI::App* exp = cmd->add_subcommand("export", "Write a built-in or user set to a parameter set file");
  exp->add_option("kind", a->kind, "pasture, crop, water, nutrient or animal")->required();
  exp->add_option("name", a->name, "The set's name, e.g. \"*P ryegrass\"")->required();
  exp->add_option("file", a->file, "The file to write")->required();
  exp->add_flag("--force", a->force, "Replace an existing file");
  CLI::App* imp = cmd->add_subcommand("import", "Bring a parameter set file into the user's library");
  imp->add_option("file", a->file, "The parameter set file")->required();
  imp->add_option("--kind", a->kind, "The kind of set, when the file's extension does not say");
  imp->add_option("--name", a->newName, "The name to use when the set's own name is taken");
  imp->add_flag("--overwrite", a->overwrite, "Replace the library set of the same name");
  return [a, list, exp] {
    if (list->parsed()) return List(*a);
    if (exp->parsed()) return Export(*a);
    return Import(*a);
  };
});

}  // namespace
}  // namespace verda::cli
