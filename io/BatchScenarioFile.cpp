// Applying a scenario's settings to its base simulation file, each value checked against the type
// its element declares before the simulation file's reader sees it.
#include "io/BatchScenarioFile.h"

#include <cmath>
#include <sstream>

#include <pugixml.hpp>

#include "io/XmlValues.h"

namespace verda {

namespace {

// A value of the element's declared type, in the form the file writes it; false when it is not one.
bool TypedText(const std::string& type, const std::string& value, std::string& text) {
  // Floats must read as finite numbers and keep the user's own text, integers are converted only
  // to test them, Booleans are matched without regard to case and rewritten as "True" or "False",
  // and dates are read and written back in the file's date form; any other declared type,
  // including none, passes unchecked. A conversion that throws EConvertError gives false.
  try {
    if (type == "Single" || type == "Double") {
      const double x = TextToFloat(value);
      if (!std::isfinite(x)) return false;
      text = value;
    } else if (type == "Integer") {
      TextToInteger(value);
      text = value;
    } else if (type == "Boolean") {
      std::string t = value;
      for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (t != "true" && t != "false") return false;
      text = t == "true" ? "True" : "False";
    } else if (type == "TDateTime") {
      text = DateToText(TextToDate(value));
    } else {
      text = value;
    }
  } catch (const EConvertError&) {
    return false;
  }
  return true;
}

// Splits a list value on ';', trims blanks from each entry and drops empty ones, so "1; 2;;3; "
// gives the three entries 1, 2 and 3.
std::vector<std::string> ListEntries(const std::string& text) {
  std::vector<std::string> entries;
  std::stringstream in(text);
  for (std::string e; std::getline(in, e, ';');) {
    const auto first = e.find_first_not_of(" \t\r\n");
    if (first != std::string::npos) entries.push_back(e.substr(first, e.find_last_not_of(" \t\r\n") - first + 1));
  }
  return entries;
}

bool Apply(pugi::xml_node root, const TBatchSetting& set, std::string& error) {
  std::string path = set.Path;
  int index = -1;
  // Example: "KWsim/VDOptions/SimLoops[2]" gives index 2 and the path "KWsim/VDOptions/SimLoops";
  // "A[2]x", "A[]" and "A[-1]" are rejected because ']' must be the last character and only digits
  // may stand between the brackets.
  if (const auto open = path.find('['); open != std::string::npos) {
    const auto close = path.find(']', open);
    const std::string digits = close == std::string::npos ? "" : path.substr(open + 1, close - open - 1);
    if (close != path.size() - 1 || digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
      error = "the index is not a whole number in [ ] at the end of the path";
      return false;
    }
    index = std::stoi(digits);
    path.resize(open);
  }
  pugi::xml_node e = root;
  std::stringstream parts(path);
  // Each '/'-separated name selects the first child element of that name, so a duplicated element
  // is reached only at its first occurrence.
  for (std::string name; std::getline(parts, name, '/');) {
    e = e.child(name.c_str());
    if (!e) {
      error = "the simulation file has no element " + name + " there";
      return false;
    }
  }
  // An empty path leaves e at the root; an element whose first child is an element holds other
  // elements, not text.
  if (e == root || e.first_child().type() == pugi::node_element) {
    error = "the path names a section, not a value";
    return false;
  }
  std::string type = e.attribute("Type").value();
  // "Single array" is a list of "Single"; the length test keeps " array" alone from counting as a
  // list of nothing.
  const bool list = type.size() > 6 && type.ends_with(" array");
  if (list != (index >= 0)) {
    error = list ? "the value is a list (" + type + "): give the entry as [i] at the end of the path"
                 : "the value is not a list: an index does not apply";
    return false;
  }
  // A list declared "Int array" is checked as an "Integer"; any other element type keeps its own
  // name.
  if (list) type = type.substr(0, type.size() - 6) == "Int" ? "Integer" : type.substr(0, type.size() - 6);
  std::string text;
  if (!TypedText(type, set.Value, text)) {
    error = "\"" + set.Value + "\" is not a value of type " + type;
    return false;
  }
  if (!list) {
    e.text().set(text.c_str());
    return true;
  }
  // Example: "1; 2; 3; " with index 1 and value 5 becomes "1; 5; 3; ". Every entry is followed by
  // "; ", the last one included.
  std::vector<std::string> entries = ListEntries(e.text().get());
  if (static_cast<std::size_t>(index) >= entries.size()) {
    error = "the list has " + std::to_string(entries.size()) + " entries (0 to " +
            std::to_string(static_cast<int>(entries.size()) - 1) + ")";
    return false;
  }
  // Entries of Boolean lists are written in lower case, while a single Boolean value keeps "True"
  // or "False".
  if (type == "Boolean") text = text == "True" ? "true" : "false";
  entries[static_cast<std::size_t>(index)] = text;
  std::string joined;
  for (const std::string& s : entries) joined += s + "; ";
  e.text().set(joined.c_str());
  return true;
}

// The climate source named by its full path: the plan's climate file, or the simulation's own
// named from the simulation's folder.
bool NameClimate(pugi::xml_node root, const TBatchScenario& s, std::string& error) {
  // Missing ClimateFile elements are created, the outer one at the front of the root, so the three
  // elements written below always have a parent.
  pugi::xml_node outer = root.child("ClimateFile");
  if (!outer) outer = root.prepend_child("ClimateFile");
  pugi::xml_node source = outer.child("ClimateFile");
  if (!source) source = outer.append_child("ClimateFile");
  std::filesystem::path file = s.Climate;
  if (file.empty()) {
    // With no climate file in the plan, the base file must already use a loaded SILO file; its
    // name, if relative, is taken from the simulation file's folder.
    if (!TextToBoolean(source.child("UseSILO").text().get()) || !TextToBoolean(source.child("FileLoaded").text().get())) {
      error = "the simulation file names no SILO climate file: give \"climates\" in the plan";
      return false;
    }
    file = source.child("SILO_ClimateFileName").text().get();
    if (file.is_relative()) file = s.Simulation.parent_path() / file;
  }
  if (!std::filesystem::is_regular_file(file)) {
    error = "climate file not found: " + file.string();
    return false;
  }
  // The old children are cleared first, so only the three elements written here remain in the
  // source.
  source.remove_children();
  XMLWriteBoolean(source, "UseSILO", true);
  XMLWriteBoolean(source, "FileLoaded", true);
  XMLWriteString(source, "SILO_ClimateFileName", std::filesystem::absolute(file).lexically_normal().string());
  return true;
}

}  // namespace

bool ScenarioSimulationText(const TBatchScenario& s, std::string& text, std::string& error) {
  const std::string scenario = "Scenario " + std::to_string(s.Number) + ": ";
  pugi::xml_document doc;
  if (!std::filesystem::is_regular_file(s.Simulation)) {
    error = scenario + "simulation file not found: " + s.Simulation.string();
    return false;
  }
  if (!doc.load_file(s.Simulation.c_str()) || !doc.document_element()) {
    error = scenario + "the simulation file is not XML: " + s.Simulation.string();
    return false;
  }
  pugi::xml_node root = doc.document_element();
  // Settings are applied in plan order, so a later setting of the same path overwrites an earlier
  // one, and the first failure stops the scenario. The climate is named after all settings are
  // applied.
  for (const TBatchSetting& set : s.Settings) {
    std::string why;
    if (!Apply(root, set, why)) {
      error = scenario + "setting " + set.Path + ": " + why;
      return false;
    }
  }
  std::string why;
  if (!NameClimate(root, s, why)) {
    error = scenario + why;
    return false;
  }
  std::ostringstream out;
  // The file is written indented by two spaces, in UTF-8.
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  text = out.str();
  return true;
}

}  // namespace verda
