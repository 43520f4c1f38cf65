// Helpers shared by the sections of the simulation file: dated lists with their bounds, and the
// groups of the simulation section.
#pragma once

#include <string>

#include "io/KWSimFileHandling.h"

namespace verda::simfile {

inline std::string Num(const char* name, Integer n) { return name + std::to_string(n); }

// The count of a dated list; a negative count or one beyond what the record holds stops the
// reading (what the list describes would otherwise be lost or made up).
Integer ReadDatedCount(pugi::xml_node p, const char* name, Integer current, Integer capacity);
// Dates as whole day numbers.
void WriteDayList(pugi::xml_node p, const char* name, const TScheduleDateArray& dates, Integer count);
void ReadDayList(pugi::xml_node p, const char* name, TScheduleDateArray& dates, Integer count);

// Groups of the simulation section, in the order they are written.
void SaveAnimalSystems(pugi::xml_node sim, TKWsim& s);
void LoadAnimalSystems(pugi::xml_node sim, TKWsim& s, bool versionParses, int build);
void SaveSinglePaddockManagement(pugi::xml_node sim, TKWsim& s);
void LoadSinglePaddockManagement(pugi::xml_node sim, TKWsim& s, int build);
void SaveRotation(pugi::xml_node sim, TKWsim& s);
void LoadRotation(pugi::xml_node sim, TKWsim& s, bool versionParses, int major, int minor, int release);
void SaveFeeding(pugi::xml_node sim, TKWsim& s);
void LoadFeeding(pugi::xml_node sim, TKWsim& s);
void SaveSchedules(pugi::xml_node sim, TKWsim& s);
void LoadSchedules(pugi::xml_node sim, TKWsim& s);

}  // namespace verda::simfile
