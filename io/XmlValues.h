// Typed value elements of the simulation and parameter-set files: each model value is one element
// named after the value, lists are delimited text, and every section carries its file properties.
#pragma once

#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "model/KWStuff.h"

namespace verda {

// A number, integer or date in a file that does not parse; the document reader stops there.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TFileProps {
  std::string ModelName;
  std::string vst;
  std::string Author;
  std::string dtStr;
};

// Number and date texts: numbers always with a full stop, 15 significant digits; dates d/mm/yyyy.
std::string SingleToText(double x);
double TextToFloat(const std::string& text);  // accepts a full stop or a comma; throws EConvertError
std::int32_t TextToInteger(const std::string& text);
bool TextToBoolean(const std::string& text);
std::string DateToText(TDateTime d);
TDateTime TextToDate(const std::string& text);  // d/m/yyyy or yyyy-mm-dd; throws EConvertError

void XMLWriteString(pugi::xml_node parent, const char* name, const std::string& text);
void XMLWriteSingle(pugi::xml_node parent, const char* name, double x);
void XMLWriteInteger(pugi::xml_node parent, const char* name, std::int32_t n);
void XMLWriteBoolean(pugi::xml_node parent, const char* name, bool b);
void XMLWriteDate(pugi::xml_node parent, const char* name, TDateTime d);
void XMLWriteIntArray(pugi::xml_node parent, const char* name, const char* typeLabel,
                      const std::int32_t* values, int count);
void XMLWriteSingleArray(pugi::xml_node parent, const char* name, const char* typeLabel,
                         const float* values, int count);
void XMLWriteBoolArray(pugi::xml_node parent, const char* name, const char* typeLabel,
                       const bool* values, int count);
void XMLWritePoolElArray(pugi::xml_node parent, const char* name, const char* typeLabel,
                         const TOMPoolElArrayS& values);

// Readers leave the target unchanged when the parent is absent or the child is missing.
void XMLReadString(pugi::xml_node parent, const char* name, std::string& text);
void XMLReadSingle(pugi::xml_node parent, const char* name, float& x);
void XMLReadInteger(pugi::xml_node parent, const char* name, std::int32_t& n);
void XMLReadBoolean(pugi::xml_node parent, const char* name, bool& b);
void XMLReadDate(pugi::xml_node parent, const char* name, TDateTime& d);
// List readers fill at most count entries; positions without an entry keep their value.
void XMLReadIntArray(pugi::xml_node parent, const char* name, std::int32_t* values, int count);
void XMLReadSingleArray(pugi::xml_node parent, const char* name, float* values, int count);
void XMLReadBoolArray(pugi::xml_node parent, const char* name, bool* values, int count);
void XMLReadPoolElArray(pugi::xml_node parent, const char* name, TOMPoolElArrayS& values);

// Array types of the model keep their index ranges; these write and read all their elements.
template <typename A>
void XMLWriteSingleArray(pugi::xml_node parent, const char* name, const char* typeLabel, const A& a) {
  XMLWriteSingleArray(parent, name, typeLabel, a.v.data(), A::Count);
}
template <typename A>
void XMLReadSingleArray(pugi::xml_node parent, const char* name, A& a) {
  XMLReadSingleArray(parent, name, a.v.data(), A::Count);
}

bool WriteFileProps(pugi::xml_node properties, const TFileProps& props, const std::string& name);
bool ReadFileProps(pugi::xml_node properties, TFileProps& props, std::string& name);
// Splits "major.minor.release.build"; false (build 0) unless all four parse.
bool ParseVersion(const std::string& text, int& major, int& minor, int& release, int& build);

}  // namespace verda
