// Reading a simulation or parameter-set file into an XML document, refusing a character reference
// to NUL (&#0;), which XML does not allow and the parser would silently take for the end of the
// name or value holding it.
#pragma once

#include <filesystem>
#include <string>

#include <pugixml.hpp>

namespace verda {

struct TXmlFileLoad {
  bool Ok = false;
  bool NotFound = false;
  std::string Problem;  // why the file was not read, when it was not
};

TXmlFileLoad LoadXmlFile(const std::filesystem::path& file, pugi::xml_document& doc);

// The line (from 1) of the first character reference to NUL in text; 0 when there is none.
int LineOfNulReference(const std::string& text);

}  // namespace verda
