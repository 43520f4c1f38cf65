// The parameter set file around one set element: a document "Verda" whose Module attribute names
// the element, written through a temporary file, and its reading back.
#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>

#include "model/KWStuff.h"

namespace verda {

// Builds the document, lets write fill the set element and saves it; false when write fails or
// the file cannot be written.
bool SaveSetDocument(const std::string& fileName, const char* module, const std::function<bool(pugi::xml_node)>& write);

// Parses the file and hands the child elementName of the document element to read; true when
// read returns 0. A failure is described in error when given.
bool LoadSetDocument(const std::string& fileName, const std::string& elementName,
                     const std::function<Integer(pugi::xml_node)>& read, std::string* error);

}  // namespace verda
