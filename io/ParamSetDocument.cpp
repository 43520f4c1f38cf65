/*
 * Wraps one parameter set in an XML document and reads it back. Saving adds the declaration and a
 * Verda root whose Module attribute and child element both take the module name. The callback
 * fills that child, and the result is serialized to a string and written through
 * WriteFileAtomically. Loading parses the file, finds the caller's element under the document
 * element, calls the reader and turns each failure or exception into false with a message.
 */
#include "io/ParamSetDocument.h"

#include <sstream>

#include "io/AtomicFile.h"
#include "io/XmlFile.h"
#include "io/XmlValues.h"

namespace verda {

bool SaveSetDocument(const std::string& fileName, const char* module,
                     const std::function<bool(pugi::xml_node)>& write) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child("Verda");
  root.append_attribute("Module") = module;
  if (!write(root.append_child(module))) return false;
  std::ostringstream text;
  doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return WriteFileAtomically(fileName, text.str());
}

bool LoadSetDocument(const std::string& fileName, const std::string& elementName,
                     const std::function<Integer(pugi::xml_node)>& read, std::string* error) {
  const auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  pugi::xml_document doc;
  const TXmlFileLoad loaded = LoadXmlFile(fileName, doc);
  if (loaded.NotFound) return fail("Can't find file: " + fileName);
  if (!loaded.Ok) return fail(fileName + " is not a readable XML file: " + loaded.Problem);
  pugi::xml_node set = doc.document_element().child(elementName.c_str());
  if (!set) return fail(fileName + " holds no " + elementName + " parameter set");
  try {
    // A nonzero result such as psMissingElement counts as an incomplete set.
    if (read(set) != 0) return fail(fileName + ": the " + elementName + " parameter set is incomplete");
  } catch (const EConvertError& e) {
    return fail(fileName + ": " + e.what());
  } catch (const std::exception&) {
    return fail(fileName + ": the " + elementName + " parameter set cannot be read");
  }
  return true;
}

}  // namespace verda
