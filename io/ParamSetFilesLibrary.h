// The user's parameter set library: bringing sets embedded in a simulation into it, refreshing
// the paddocks' sets from it, and the editors' save, delete, export and import, each returning
// the message to show instead of showing it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "farm/KWPaddock.h"
#include "io/ParamSetFiles.h"
#include "io/VDFrmOptions.h"

namespace verda {

// Kinds of set, in the order the import messages list them.
enum TSetKind : Integer { skPlant = 0, skWater = 1, skNutrient = 2, skAnimal = 3 };

// Results of ImportUserSet.
constexpr Integer isNothing = 0;   // built-in set, or the library already holds it
constexpr Integer isImported = 1;  // written under its own name
constexpr Integer isRenamed = 2;   // written under a free name N_j, which the set now carries
constexpr Integer isRefused = 3;   // its name cannot be a file name of the library; nothing written
constexpr Integer isNotSaved = 4;  // the library file could not be written

// Line break of the system's multi-line messages.
constexpr const char* MsgBreak = "\n\r";

// The file properties of a set or simulation saved now: the variant's short name, the program
// version, the user's login name and the local time "d/m/yyyy; h.m.s".
TFileProps NewFileProps(const TVDFrmOptions& options);
std::string FormatDateAndTime(int year, int month, int day, int hour, int minute, int second);

// Empty when name (without a leading "*") can be the file name of a library set: letters, digits,
// spaces, full stops and the "_" of renamed sets, no "..", no full stop or space first and no space
// last; otherwise the message saying why not.
std::string CheckSetName(const std::string& name);

// Brings a user-defined set read from a simulation file into the library. The plant variant files
// the set under the options' current plant kind, which the caller sets for the slot. The kind's
// list is refilled in every case.
Integer ImportUserSet(TVDFrmOptions& options, TKWPlant& plant, const TFileProps& props);
Integer ImportUserSet(TVDFrmOptions& options, TKWwater& water, const TFileProps& props);
Integer ImportUserSet(TVDFrmOptions& options, TKWnutrient& nutrient, const TFileProps& props);
Integer ImportUserSet(TVDFrmOptions& options, TKWanimal& animal, const TFileProps& props);

// Collects the results of the imports of one opening and words the information messages.
class TImportReport {
 public:
  void Add(TSetKind kind, Integer result, const std::string& name);
  // Imported sets, renamed sets, then sets that could not be brought in; only those not empty.
  std::vector<std::string> Messages() const;

 private:
  std::vector<std::string> FNames[3][4];  // by outcome (imported, renamed, failed) and kind
};

// The user-defined sets of one paddock; null entries are skipped.
struct TPaddockSets {
  TBoundArray<TKWPlant*, 1, MaxSpecies> Plants{};  // slots 6 to 8 hold crops
  TKWwater* Water = nullptr;
  TKWnutrient* Nutrient = nullptr;
};

// Re-reads every user-defined plant, soil water and soil nutrient set from the library; a set
// that cannot be read becomes the default built-in set and is named in message. False when any
// set was replaced.
bool RefreshUserSets(TVDFrmOptions& options, const std::vector<TPaddockSets>& paddocks, std::string& message);
// The same for the paddocks themselves (paddocks 1 to 30 of a simulation).
TPaddockSets SetsOfPaddock(TKWPaddock& paddock);
bool RefreshUserSets(TVDFrmOptions& options, const std::vector<TKWPaddock*>& paddocks, std::string& message);

// Makes the component a user-defined set of that name (a leading "*" dropped).
void MakeUserSet(TKWPlant& plant, const std::string& name);
void MakeUserSet(TKWwater& water, const std::string& name);
void MakeUserSet(TKWnutrient& nutrient, const std::string& name);
void MakeUserSet(TKWanimal& animal, const std::string& name);

// An editor's Save: the set becomes the user-defined set name and is written to the library with
// props; the list is refilled. Returns the message to show, empty on success. A plant is filed
// under its own kind.
std::string SaveSetToLibrary(TVDFrmOptions& options, TKWPlant& plant, const std::string& name, const TFileProps& props);
std::string SaveSetToLibrary(TVDFrmOptions& options, TKWwater& water, const std::string& name, const TFileProps& props);
std::string SaveSetToLibrary(TVDFrmOptions& options, TKWnutrient& nutrient, const std::string& name,
                             const TFileProps& props);
std::string SaveSetToLibrary(TVDFrmOptions& options, TKWanimal& animal, const std::string& name,
                             const TFileProps& props);

// The editors' questions before overwriting and deleting a library set.
std::string OverwriteQuestion(const std::string& name, const TFileProps& existing, bool withDateAndModel);
std::string DeleteQuestion(TSetKind kind, const std::string& name);

// Deletes the library set name of a kind (the options' current plant kind for plants).
std::string DeleteUserSet(TVDFrmOptions& options, TSetKind kind, const std::string& name);
// Copies the library file of a set byte for byte to target.
std::string ExportUserSet(const TVDFrmOptions& options, TSetKind kind, const std::string& name,
                          const std::string& target);

// Asked while the imported set's name is taken: shown the file, the name and the set's properties,
// returns the name to use (the same name overwrites) or nothing to cancel.
using TAskImportName = std::function<std::optional<std::string>(const std::string& file, const std::string& name,
                                                                const TFileProps& props)>;

// An editor's Import of a set file into the library; the set read becomes the component. Returns
// the message to show, empty on success or when the user cancelled (cancelled is then set).
std::string ImportSetFile(TVDFrmOptions& options, const std::string& file, TKWPlant& plant,
                          const TAskImportName& askName, bool* cancelled = nullptr);
std::string ImportSetFile(TVDFrmOptions& options, const std::string& file, TKWwater& water,
                          const TAskImportName& askName, bool* cancelled = nullptr);
std::string ImportSetFile(TVDFrmOptions& options, const std::string& file, TKWnutrient& nutrient,
                          const TAskImportName& askName, bool* cancelled = nullptr);
std::string ImportSetFile(TVDFrmOptions& options, const std::string& file, TKWanimal& animal,
                          const TAskImportName& askName, bool* cancelled = nullptr);

}  // namespace verda
