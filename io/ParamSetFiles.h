// Parameter sets of plants, soil water, soil nutrients and animals as XML: the element that holds
// one set (also embedded in simulation files) and the parameter set file around it.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "io/XmlValues.h"
#include "model/KWNutrient.h"
#include "model/KWPlant.h"
#include "model/KWanimal.h"
#include "model/KWwater.h"

namespace verda {

// Results of the set readers.
constexpr Integer psOK = 0;
constexpr Integer psMissingElement = 3;

// The set elements, also the Module attribute of a parameter set file.
constexpr const char* kwPlantElement = "kwPlant";
constexpr const char* kwWaterElement = "kwWater";
constexpr const char* kwNutrientElement = "kwNutrient";
constexpr const char* kwAnimalElement = "kwAnimal";

// Writers fill an element the caller has created and named; props gives Model, Version, Author
// and DateAndTime, the set's name is entry 0 of the component's name list.
bool SavePlantToXML(pugi::xml_node element, const TFileProps& props, const TKWPlant& plant);
bool SaveWaterToXML(pugi::xml_node element, const TFileProps& props, const TKWwater& water);
bool SaveNutrientToXML(pugi::xml_node element, const TFileProps& props, const TKWnutrient& nutrient);
bool SaveAnimalToXML(pugi::xml_node element, const TFileProps& props, const TKWanimal& animal);

// Readers return psOK or psMissingElement (nothing read). The target and props change only when
// the whole set was read: a value that does not parse throws EConvertError and leaves both as
// they were.
Integer LoadPlantFromXML(pugi::xml_node element, TFileProps& props, TKWPlant& plant);
Integer LoadWaterFromXML(pugi::xml_node element, TFileProps& props, TKWwater& water);
Integer LoadNutrientFromXML(pugi::xml_node element, TFileProps& props, TKWnutrient& nutrient);
Integer LoadAnimalFromXML(pugi::xml_node element, TFileProps& props, TKWanimal& animal);

// A document "Verda" whose Module attribute names the one set element it holds, written through
// a temporary file; false when the set or the file cannot be written.
bool SavePlantFile(const std::string& fileName, const TFileProps& props, const TKWPlant& plant);
bool SaveWaterFile(const std::string& fileName, const TFileProps& props, const TKWwater& water);
bool SaveNutrientFile(const std::string& fileName, const TFileProps& props, const TKWnutrient& nutrient);
bool SaveAnimalFile(const std::string& fileName, const TFileProps& props, const TKWanimal& animal);

// Reads the child elementName of the document element; true when the file parses, the element
// is there and the set reads. On false the target is unchanged and error (when given) says why.
bool LoadPlantFile(const std::string& fileName, const std::string& elementName, TFileProps& props, TKWPlant& plant,
                   std::string* error = nullptr);
bool LoadWaterFile(const std::string& fileName, const std::string& elementName, TFileProps& props, TKWwater& water,
                   std::string* error = nullptr);
bool LoadNutrientFile(const std::string& fileName, const std::string& elementName, TFileProps& props,
                      TKWnutrient& nutrient, std::string* error = nullptr);
bool LoadAnimalFile(const std::string& fileName, const std::string& elementName, TFileProps& props, TKWanimal& animal,
                    std::string* error = nullptr);

}  // namespace verda
